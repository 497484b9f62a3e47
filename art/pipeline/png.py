"""Rewrites a large opaque PNG without row filters, which the app decodes about three times as fast.

The renderer predicts most rows from the pixels above and to the left, and undoing that prediction is the slowest part of
decoding a backdrop. Smooth gradients compress as well without it; a grainy texture does not, and keeps its filters.
"""

import struct
import zlib
from pathlib import Path

SIGNATURE = b"\x89PNG\r\n\x1a\n"
RGB = 2
LEAST_PIXELS = 250_000  # Below that, decoding is quick either way.
MOST_GROWTH = 1.25  # The file size that three times faster decoding is worth.


def may_unfilter(width: int, height: int) -> bool:
    return width * height >= LEAST_PIXELS


def unfilter_large_opaque(file: Path):
    data = file.read_bytes()
    chunks = list(_chunks(data))
    header = chunks[0][1]
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", header)
    if colour != RGB or depth != 8 or interlace or not may_unfilter(width, height):
        return
    compressed = b"".join(body for kind, body in chunks if kind == b"IDAT")
    rows = _unfiltered_rows(zlib.decompress(compressed), width * 3, height, 3)
    stream = zlib.compress(b"".join(b"\0" + row for row in rows), 9)
    others = [_chunk(kind, body) for kind, body in chunks if kind not in (b"IHDR", b"IDAT", b"IEND")]
    rewritten = SIGNATURE + _chunk(b"IHDR", header) + b"".join(others) + _chunk(b"IDAT", stream) + _chunk(b"IEND")
    if len(rewritten) <= len(data) * MOST_GROWTH:
        file.write_bytes(rewritten)


def _chunks(data: bytes):
    if not data.startswith(SIGNATURE):
        raise ValueError("not a PNG file")
    at = len(SIGNATURE)
    while at < len(data):
        (length,) = struct.unpack(">I", data[at : at + 4])
        yield data[at + 4 : at + 8], data[at + 8 : at + 8 + length]
        at += 12 + length


def _chunk(kind: bytes, body: bytes = b"") -> bytes:
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def _unfiltered_rows(raw: bytes, stride: int, height: int, step: int) -> list[bytes]:
    rows = []
    above = bytes(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, row = raw[start], bytearray(raw[start + 1 : start + 1 + stride])
        if kind == 1:
            for x in range(step, stride):
                row[x] = (row[x] + row[x - step]) & 0xFF
        elif kind == 2:
            row = bytearray((a + b) & 0xFF for a, b in zip(row, above))
        elif kind == 3:
            for x in range(stride):
                left = row[x - step] if x >= step else 0
                row[x] = (row[x] + ((left + above[x]) >> 1)) & 0xFF
        elif kind == 4:
            _unpaeth(row, above, step)
        elif kind != 0:
            raise ValueError(f"unknown row filter {kind}")
        rows.append(bytes(row))
        above = row
    return rows


def _unpaeth(row: bytearray, above: bytes, step: int):
    for x in range(len(row)):
        left, up = (row[x - step], above[x]) if x >= step else (0, above[x])
        corner = above[x - step] if x >= step else 0
        guess = left + up - corner
        to_left, to_up, to_corner = abs(guess - left), abs(guess - up), abs(guess - corner)
        if to_left <= to_up and to_left <= to_corner:
            predicted = left
        elif to_up <= to_corner:
            predicted = up
        else:
            predicted = corner
        row[x] = (row[x] + predicted) & 0xFF
