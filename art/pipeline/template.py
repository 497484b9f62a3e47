"""A small template language: {{ expression }}, {% for %}, {% if %}, {% set %}. Expressions are Python."""

import functools
import math
import re
from pathlib import Path

TAG = re.compile(r"\{\{(.+?)\}\}|\{%(.+?)%\}", re.DOTALL)
FUNCTIONS = {
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
    "sqrt": math.sqrt,
}


def expand(text: str, variables: dict) -> str:
    pieces = []
    exec(_compile(text), {**FUNCTIONS, **variables, "_write": pieces.append})
    return "".join(f"{round(piece, 3):g}" if isinstance(piece, float) else str(piece) for piece in pieces)


@functools.cache
def read(path: Path) -> str:
    return path.read_text(encoding="utf-8")


@functools.cache
def _compile(text: str):
    lines, depth, position = [], 0, 0

    def emit(code):
        lines.append(" " * depth + code)

    for tag in TAG.finditer(text):
        emit(f"_write({text[position:tag.start()]!r})")
        position = tag.end()
        if tag[1]:
            emit(f"_write(({tag[1]}))")
            continue
        keyword, _, rest = tag[2].strip().partition(" ")
        if keyword in ("elif", "else", "end"):
            depth -= 1
        if keyword == "set":
            emit(rest)
        elif keyword != "end":
            emit(f"{keyword} {rest}:")
            depth += 1
    emit(f"_write({text[position:]!r})")
    return compile("\n".join(lines), "<template>", "exec")
