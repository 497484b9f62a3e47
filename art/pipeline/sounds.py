"""Turns the voices and scores of sounds/sounds.toml into sox commands, and those into products."""

import json
import re
import subprocess
import tempfile
import tomllib
from collections.abc import Iterator
from dataclasses import dataclass
from pathlib import Path

from .store import Product

TABLE = Path(__file__).resolve().parent.parent / "sounds/sounds.toml"
SOX = ["sox", "-R", "-V1"]  # -R: the same noise on every run
RATE = 44100
CEILING = -3  # dB; leaves room for the overshoot of MP3
LAST_FRAMES = 0.06  # seconds of silence at the end, where a decoder may drop a frame
NOTE = re.compile(r"([A-G])(#?)(\d)")
SEMITONES_FROM_A = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


@dataclass(frozen=True)
class Sound:
    name: str
    tones: list[str]  # the sox effects that make each partial of each note
    finish: str  # the sox effects for their sum
    loudness: float

    def product(self) -> Product:
        recipe = json.dumps(vars(self)).encode() + Path(__file__).read_bytes()
        return Product(f"assets/sound/{self.name}.mp3", recipe, self._render)

    def _render(self, file: Path):
        with tempfile.TemporaryDirectory() as scratch:
            mix = Path(scratch) / "mix.wav"
            inputs = [f"|{' '.join(SOX)} -r {RATE} -c 1 -n -p {tone}" for tone in self.tones]
            self._sox("--combine", "mix", *inputs, mix, *self.finish.split())
            # "stats" leaves its first 250 ms out of the loudest window.
            statistics = self._sox(mix, "-n", "pad", "0.3", "stats")
            gain = min(self.loudness - _figure(statistics, "RMS Pk dB"), CEILING - _figure(statistics, "Pk lev dB"))
            self._sox(mix, "-C", "128", file, "gain", f"{gain:.2f}", "pad", "0", str(LAST_FRAMES))

    def _sox(self, *arguments) -> str:
        result = subprocess.run([*SOX, *arguments], stderr=subprocess.PIPE, text=True)
        if result.returncode != 0 or "FAIL" in result.stderr:
            raise ValueError(f"{self.name}: {result.stderr.strip()}")
        return result.stderr


def products() -> list[Product]:
    table = tomllib.loads(TABLE.read_text())
    return [_arrange(name, table["defaults"] | score, table["voice"]).product() for name, score in table["sound"].items()]


def _arrange(name: str, score: dict, voices: dict) -> Sound:
    tones = [
        _tone(partial, hertz, start, line.get("gain", 0))
        for line in score["lines"]
        for start, hertz in _notes(line["notes"], score["step"])
        for partial in voices[line["voice"]]
    ]
    # Every sound dies away inside its length, so a loop meets itself in silence, whatever padding MP3 adds.
    length = score["length"]
    finish = f"highpass 40 pad 0 {length} {score['room']} fade h 0 {length} {min(length / 3, 1.5):.3f}"
    return Sound(name, tones, finish, score["loudness"])


def _notes(text: str, step: float) -> Iterator[tuple[float, float]]:
    """The start, in seconds, and the frequency of each note."""
    for index, word in enumerate(text.replace("|", " ").split()):
        if word == ".":
            continue
        if not (note := NOTE.fullmatch(word)):
            raise ValueError(f"{word} is not a note")
        letter, sharp, octave = note.groups()
        yield index * step, 440 * 2 ** (int(octave) - 4 + (SEMITONES_FROM_A[letter] + len(sharp)) / 12)


def _tone(partial: dict, hertz: float, start: float, gain: float) -> str:
    wave, decay = partial.get("wave", "sine"), partial["decay"]
    return (
        f"synth {decay} {wave} {hertz * partial.get('ratio', 1):.2f} gain {gain + partial.get('gain', 0) - 6}"
        f" {partial.get('filter', '')} fade h {partial.get('attack', 0.002)} fade l 0 {decay} {decay} pad {start:.3f}"
    )


def _figure(statistics: str, label: str) -> float:
    return float(re.search(rf"^{label} +(\S+)", statistics, re.MULTILINE)[1])
