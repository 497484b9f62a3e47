"""Contact sheets: many pictures side by side on one ground, for judging them by eye."""

import base64
import subprocess
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from .pictures import Picture
from .store import cached

WIDTH = 1800
GAP = 12
CAPTION_HEIGHT = 14
CAPTION_LETTER_WIDTH = 5


def write(pictures: list[Picture], density: float, ground: str, file: Path, jobs: int):
    with ThreadPoolExecutor(jobs) as pool:
        files = list(pool.map(lambda picture: cached(picture.product(density)), pictures))

    cells, x, y, right, bottom = [], GAP, GAP, 0, 0
    for picture, rendered in zip(pictures, files):
        width, height = round(picture.width * density), round(picture.height * density)
        caption = Path(picture.path).stem
        if x > GAP and x + width > WIDTH:
            x, y = GAP, bottom
        data = base64.b64encode(rendered.read_bytes()).decode()
        cells.append(
            f'<image x="{x}" y="{y}" width="{width}" height="{height}" href="data:image/png;base64,{data}"/>'
            f'<text x="{x}" y="{y + height + 11}" font-family="Liberation Sans" font-size="10" fill="#888">{caption}</text>'
        )
        x += max(width, len(caption) * CAPTION_LETTER_WIDTH) + GAP
        right, bottom = max(right, x), max(bottom, y + height + CAPTION_HEIGHT + GAP)

    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{right}" height="{bottom}">{"".join(cells)}</svg>'
    file.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["rsvg-convert", "--unlimited", "-b", ground, "-o", file], input=svg.encode(), check=True)
