"""Turns the tables and templates of the picture families into SVG documents, and those into products."""

import functools
import itertools
import math
import re
import subprocess
import tomllib
from collections.abc import Iterator
from dataclasses import dataclass
from pathlib import Path, PurePosixPath

from . import png
from .store import Product
from .template import expand, read

ART = Path(__file__).resolve().parent.parent
COMMON = ART / "common"
DENSITIES = {1: "", 1.5: "@1_5x", 2: "@2x", 3: "@3x", 4: "@4x"}
# Only a picture that is this large at 3x gets a 3x file: a smaller one is cheap to scale down from 4x when shown.
LARGE_AT_3X = 1_500_000
FONTS = {"Liberation Sans", "Liberation Serif", "WenQuanYi Micro Hei", "AR PL UKai TW", "Material Icons"}
REFERENCE = re.compile(r'(?:url\(|href=")#([\w-]+)')
IDENTIFIER = re.compile(r'\bid="([\w-]+)"')


@dataclass(frozen=True)
class Picture:
    path: str  # below assets/images/
    width: float
    height: float
    svg: str

    def product(self, density: float) -> Product:
        path = PurePosixPath("assets/images", self.path)
        size = math.ceil(self.width * density), math.ceil(self.height * density)
        encoding = " unfiltered" if png.may_unfilter(*size) else ""
        return Product(
            str(path.with_stem(path.stem + DENSITIES[density])),
            f"{size}{encoding}{self.svg}".encode(),
            lambda file: self._render(size, file),
        )

    def is_large(self) -> bool:
        """Whether its 3x pixels, at four bytes each, weigh as much as a backdrop's."""
        return self.width * 3 * self.height * 3 * 4 >= LARGE_AT_3X

    def _render(self, size: tuple[int, int], file: Path):
        _require_fonts()
        command = ["rsvg-convert", "-w", str(size[0]), "-h", str(size[1]), "-o", file]
        result = subprocess.run(command, input=self.svg.encode(), stderr=subprocess.PIPE)
        if result.returncode != 0:
            raise ValueError(f"{self.path}: {result.stderr.decode().strip()}")
        png.unfilter_large_opaque(file)


def families() -> list[str]:
    return sorted(table.parent.name for table in ART.glob("*/pictures.toml"))


def products() -> list[Product]:
    return [
        picture.product(density)
        for name in families()
        for picture in family(name)
        for density in DENSITIES
        if density != 3 or picture.is_large()
    ]


def family(name: str) -> Iterator[Picture]:
    folder = ART / name
    table = tomllib.loads(read(folder / "pictures.toml"))
    shared = tomllib.loads(read(COMMON / "palette.toml")) | table
    for entry in table["picture"]:
        for variables in _variants(entry, shared):
            try:
                yield _draw(folder, variables)
            except Exception as error:
                raise ValueError(f"{name}: {variables['path']}: {error!r}") from error


@functools.cache
def _require_fonts():
    """The renderer would silently take another font, and the cache would keep the result."""
    installed = subprocess.check_output(["fc-list", "--format", "%{family[0]}\n"], text=True).splitlines()
    if missing := FONTS.difference(installed):
        raise ValueError(f"missing fonts: {', '.join(sorted(missing))} (see scripts/packages.txt)")


def _variants(entry: dict, shared: dict) -> Iterator[dict]:
    """One set of variables for each row and each combination of the `each` lists."""
    lists = entry.get("each", {})
    axes = [eval(values, dict(shared)) if isinstance(values, str) else values for values in lists.values()]
    for row, *choice in itertools.product(entry.get("rows", [{}]), *axes):
        variables = shared | entry
        for name, value in zip(lists, choice):
            variables |= value if isinstance(value, dict) else {name: value}
        yield variables | row


def _draw(folder: Path, variables: dict) -> Picture:
    width, height = variables["size"]
    view_width, view_height = variables.get("view", (width, height))
    variables = variables | {"w": view_width, "h": view_height}
    body = _include(folder, variables, expand(variables["template"], variables))
    svg = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}"'
        f' viewBox="0 0 {view_width} {view_height}" preserveAspectRatio="none" color-interpolation-filters="sRGB">'
        f"<defs>{_definitions_used(folder, variables, body)}</defs>{body}</svg>"
    )
    return Picture(expand(variables["path"], variables), width, height, svg)


def _include(folder: Path, variables: dict, name: str) -> str:
    return _fill(folder, variables, read(folder / name if (folder / name).exists() else COMMON / name))


def _fill(folder: Path, variables: dict, text: str) -> str:
    def include(name, /, **overrides):
        return _include(folder, variables | overrides, name)

    return expand(text, variables | {"include": include})


def _definitions_used(folder: Path, variables: dict, body: str) -> str:
    """Only what the picture refers to, so that a change to one definition redraws no other picture."""
    used = ""
    while missing := set(REFERENCE.findall(body + used)) - set(IDENTIFIER.findall(body + used)):
        used += _fill(folder, variables, _definitions(folder)[min(missing)])
    return used


@functools.cache
def _definitions(folder: Path) -> dict[str, str]:
    """The elements that start in the first column of a defs*.svg, by id. A family's hide the common ones."""
    files = sorted(COMMON.glob("defs*.svg")) + sorted(folder.glob("defs*.svg"))
    elements = (element for file in files for element in re.split(r"\n(?=<[^/])", read(file)))
    return {found[1]: element.strip() for element in elements if (found := IDENTIFIER.search(element))}
