"""The step that renders art/: what it makes again, what it leaves behind, and what it refuses."""

import struct
import tempfile
import unittest
from pathlib import Path
from unittest import mock

from pipeline import pictures, store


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
    def family(self, template):
        folder = self.root / "tiles"
        folder.mkdir()
        (folder / "tile.svg").write_text(template)
        (folder / "pictures.toml").write_text('[[picture]]\npath = "tile.png"\ntemplate = "tile.svg"\nsize = [5, 2]')
        with mock.patch.object(pictures, "ART", self.root):
            return pictures.products()

    def test_every_density_has_its_name_and_size(self):
        self.update(*self.family('<rect width="{{ w }}" height="{{ h }}" fill="url(#gold)"/>'))

        sizes = {file.stem: struct.unpack_from(">II", file.read_bytes(), 16) for file in self.out.rglob("*.png")}
        self.assertEqual(sizes, {"tile": (5, 2), "tile@1_5x": (8, 3), "tile@2x": (10, 4), "tile@4x": (20, 8)})

    def test_refuses_a_reference_that_the_renderer_would_leave_blank(self):
        with self.assertRaisesRegex(ValueError, "tile.png.*no-such-paint"):
            self.family('<rect fill="url(#no-such-paint)"/>')


if __name__ == "__main__":
    unittest.main()
