"""The step that renders art/: what it makes again, what it leaves behind, and what it refuses."""

import random
import struct
import tempfile
import unittest
import zlib
from pathlib import Path
from unittest import mock

from pipeline import pictures, png, store


class PipelineTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(mock.patch.object(store, "CACHE", self.root / "cache"))
        self.out = self.root / "out"

    def update(self, *products):
        return store.update(self.out, list(products), jobs=1)

    def contents(self):
        return {file.name: file.read_text() for file in self.out.glob("[!.]*")}


class Store(PipelineTest):
    @staticmethod
    def text(path, content):
        return store.Product(path, content.encode(), lambda file: file.write_text(content))

    def test_follows_changed_lost_and_dropped_files(self):
        kept, lost = self.text("kept", "1"), self.text("lost", "2")
        self.update(kept, lost, self.text("changed", "3"), self.text("dropped", "4"))
        (self.out / "lost").unlink()

        self.assertEqual(self.update(kept, lost, self.text("changed", "5")), 2)
        self.assertEqual(self.contents(), {"kept": "1", "lost": "2", "changed": "5"})

    def test_trusts_nothing_that_a_failed_run_wrote(self):
        def fail(file):
            file.write_text("half")
            raise ValueError

        self.update(self.text("a", "old"))
        with self.assertRaises(ValueError):
            self.update(self.text("a", "new"), store.Product("b", b"whole", fail))

        self.update(self.text("a", "old"), self.text("b", "whole"))
        self.assertEqual(self.contents(), {"a": "old", "b": "whole"})

    def test_refuses_two_sources_for_one_file(self):
        with self.assertRaisesRegex(ValueError, "two sources"):
            self.update(self.text("a", "1"), self.text("a", "2"))


class Pictures(PipelineTest):
    def family(self, template, size=(5, 2)):
        folder = self.root / "tiles"
        folder.mkdir()
        (folder / "tile.svg").write_text(template)
        table = f'[[picture]]\npath = "tile.png"\ntemplate = "tile.svg"\nsize = [{size[0]}, {size[1]}]'
        (folder / "pictures.toml").write_text(table)
        with mock.patch.object(pictures, "ART", self.root):
            return pictures.products()

    def test_every_density_has_its_name_and_size(self):
        self.update(*self.family('<rect width="{{ w }}" height="{{ h }}" fill="url(#gold)"/>'))

        sizes = {file.stem: struct.unpack_from(">II", file.read_bytes(), 16) for file in self.out.rglob("*.png")}
        self.assertEqual(sizes, {"tile": (5, 2), "tile@1_5x": (8, 3), "tile@2x": (10, 4), "tile@4x": (20, 8)})

    def test_a_backdrop_has_a_3x_file_too(self):
        self.update(*self.family('<rect width="{{ w }}" height="{{ h }}" fill="#123"/>', size=(200, 210)))

        sizes = {file.stem: struct.unpack_from(">II", file.read_bytes(), 16) for file in self.out.rglob("*.png")}
        self.assertEqual(sizes["tile@3x"], (600, 630))
        self.assertEqual(len(sizes), 5)

    def test_refuses_a_reference_that_the_renderer_would_leave_blank(self):
        with self.assertRaisesRegex(ValueError, "tile.png.*no-such-paint"):
            self.family('<rect fill="url(#no-such-paint)"/>')


def paeth(left, up, corner):
    guess = left + up - corner
    return min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))[2]


def filtered(row, above, kind, step):
    """The row as a PNG encoder writes it with filter `kind`."""
    predictions = {
        0: lambda x: 0,
        1: lambda x: row[x - step] if x >= step else 0,
        2: lambda x: above[x],
        3: lambda x: ((row[x - step] if x >= step else 0) + above[x]) // 2,
        4: lambda x: paeth(row[x - step] if x >= step else 0, above[x], above[x - step] if x >= step else 0),
    }
    return bytes([kind]) + bytes((value - predictions[kind](x)) & 0xFF for x, value in enumerate(row))


class UnfilteredBackdrops(PipelineTest):
    WIDTH, HEIGHT = 16, 20

    def write(self, rows, colour=png.RGB):
        step = 4 if colour == 6 else 3
        above, data = bytes(len(rows[0])), b""
        for y, row in enumerate(rows):
            data += filtered(row, above, y % 5, step)
            above = row
        chunk = png._chunk
        header = struct.pack(">IIBBBBB", len(rows[0]) // step, len(rows), 8, colour, 0, 0, 0)
        file = self.root / "picture.png"
        file.write_bytes(png.SIGNATURE + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(data)) + chunk(b"IEND"))
        return file

    def rows(self, step=3):
        # Few values, so that the predictions often tie, and the extremes, so that the sums wrap.
        noise = random.Random(7)
        return [bytes(noise.choice((0, 1, 2, 3, 255)) for _ in range(self.WIDTH * step)) for _ in range(self.HEIGHT)]

    def test_keeps_every_pixel_of_each_filter(self):
        rows = self.rows()
        file = self.write(rows)
        with mock.patch.object(png, "LEAST_PIXELS", 1), mock.patch.object(png, "MOST_GROWTH", 2):
            png.unfilter_large_opaque(file)

        idat = [body for kind, body in png._chunks(file.read_bytes()) if kind == b"IDAT"]
        self.assertEqual(zlib.decompress(b"".join(idat)), b"".join(b"\0" + row for row in rows))

    def test_leaves_small_translucent_and_grainy_pictures_alone(self):
        cases = {
            "small": (png.RGB, self.WIDTH * self.HEIGHT + 1, 2),
            "translucent": (6, 1, 2),
            "grainy": (png.RGB, 1, 0.5),
        }
        for name, (colour, least_pixels, most_growth) in cases.items():
            with self.subTest(name):
                file = self.write(self.rows(4 if colour == 6 else 3), colour)
                before = file.read_bytes()
                with mock.patch.object(png, "LEAST_PIXELS", least_pixels), mock.patch.object(
                    png, "MOST_GROWTH", most_growth
                ):
                    png.unfilter_large_opaque(file)
                self.assertEqual(file.read_bytes(), before)


if __name__ == "__main__":
    unittest.main()
