"""Tests for tools/make_town_art.py: it runs, and what it draws is the town art in content."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]


class MakeTownArtTest(unittest.TestCase):
    def test_it_redraws_every_picture_of_the_town_as_it_stands_in_content(self):
        with tempfile.TemporaryDirectory() as out:
            subprocess.run([sys.executable, "-B", str(ROOT / "tools" / "make_town_art.py"), "--out", out],
                           check=True, capture_output=True)
            made = sorted(pathlib.Path(out).glob("*.svg"))
            self.assertGreater(len(made), 0)
            for path in made:
                with self.subTest(path.name):
                    shipped = ROOT / "content" / "art" / "town" / path.name
                    self.assertTrue(shipped.exists(), "drawn but not in content")
                    self.assertEqual(path.read_text(), shipped.read_text(), "differs from content")


if __name__ == "__main__":
    unittest.main()
