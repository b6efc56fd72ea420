"""Tests for tools/check_layers.py on a small repository laid out in a temporary folder."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

TOOLS = pathlib.Path(__file__).resolve().parents[2] / "tools"
sys.dont_write_bytecode = True
sys.path.insert(0, str(TOOLS))
import check_layers  # noqa: E402

LAYERS_CMAKE = """\
# The order of the layers, top first.
set(MENDWICK_PCH <vector>)
set(MENDWICK_LAYERS
  base platform # a comment inside the list
  engine board)
"""

ARCHITECTURE = """\
## Layers

| folder | holds |
|---|---|
| `base/` | the bottom; not `engine/` |
| `platform/`, `engine/` | the window and the scenes |
| `board/` | the game |

## Lifetime
| `gone/` | a table of another section |
"""


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.folder.name)
        self.write("cmake/Layers.cmake", LAYERS_CMAKE)
        self.write("docs/architecture.md", ARCHITECTURE)
        self.write("src/CMakeLists.txt", "")
        for layer in ["base", "platform", "engine", "board"]:
            (self.root / "src" / layer).mkdir()

    def tearDown(self):
        self.folder.cleanup()

    def write(self, name, text):
        path = self.root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")

    def violations(self):
        layers = check_layers.read_layers(self.root / "cmake" / "Layers.cmake")
        return list(check_layers.find_violations(self.root, layers))

    def test_reads_the_order_across_lines_and_comments(self):
        self.assertEqual(
            check_layers.read_layers(self.root / "cmake" / "Layers.cmake"), ["base", "platform", "engine", "board"]
        )

    def test_rejects_a_missing_or_repeating_list(self):
        for text in ["set(MENDWICK_PCH <vector>)\n", "set(MENDWICK_LAYERS base engine base)\n"]:
            with self.subTest(text=text):
                self.write("cmake/Layers.cmake", text)
                with self.assertRaises(ValueError):
                    check_layers.read_layers(self.root / "cmake" / "Layers.cmake")

    def test_judges_each_include_by_the_layer_order(self):
        cases = [
            ("engine", '#include "engine/Scene.h"', None),
            ("engine", '#include "base/Log.h"', None),
            ("engine", '  #  include "platform/Window.h"', None),
            ("engine", "#include <fmt/format.h>", None),
            ("engine", '#include "Local.h"', None),
            ("engine", '#include "board/model/Board.h"', "engine may not include board"),
            ("base", "#include <engine/Scene.h>", "base may not include engine"),
            ("board", '#include "model/Board.h"', "board may not include model"),
            ("platform", '#include "../engine/Scene.h"', "platform may not include .."),
        ]
        for layer, line, expected in cases:
            with self.subTest(layer=layer, line=line):
                self.write(f"src/{layer}/sub/Case.cpp", f"// first line\n{line}\n")
                found = self.violations()
                self.assertEqual(found, [] if expected is None else [f"src/{layer}/sub/Case.cpp:2: {expected}"])
                (self.root / f"src/{layer}/sub/Case.cpp").unlink()

    def test_leaves_tests_and_bench_alone_but_names_unknown_folders(self):
        self.write("tests/base/LogTest.cpp", '#include "board/model/Board.h"\n')
        self.write("bench/Sprites.cpp", '#include "board/model/Board.h"\n')
        self.write("src/gadgets/Gadget.cpp", '#include "board/model/Board.h"\n')
        self.assertEqual(self.violations(), ["src/gadgets: not a layer of cmake/Layers.cmake"])

    def test_names_a_layer_without_a_folder_and_a_table_that_differs(self):
        (self.root / "src" / "platform").rmdir()
        self.assertEqual(self.violations(), ["src/platform: a layer of cmake/Layers.cmake with no folder"])
        (self.root / "src" / "platform").mkdir()
        tables = [
            ("| `base/` | one |\n| `platform/`, `engine/` | two |\n", "base platform engine"),
            ("| `base/` | one |\n| `engine/`, `platform/` | two |\n| `board/` | three |\n", "base engine platform board"),
        ]
        for table, named in tables:
            with self.subTest(table=table):
                self.write("docs/architecture.md", f"## Layers\n\n{table}")
                self.assertEqual(
                    self.violations(),
                    [f"docs/architecture.md: the layer table names {named}, not the layers in order"],
                )
        (self.root / "docs" / "architecture.md").unlink()
        self.assertEqual(
            self.violations(), ["docs/architecture.md: the layer table names nothing, not the layers in order"]
        )

    def test_exit_status_and_output_of_the_program(self):
        self.write("src/base/Log.h", '#pragma once\n#include "engine/Scene.h"\n')
        run = subprocess.run(
            [sys.executable, str(TOOLS / "check_layers.py"), str(self.root)], capture_output=True, text=True
        )
        self.assertEqual(run.returncode, 1)
        self.assertIn("src/base/Log.h:2: base may not include engine\n", run.stdout)
        (self.root / "src/base/Log.h").unlink()
        run = subprocess.run([sys.executable, str(TOOLS / "check_layers.py"), str(self.root)], capture_output=True)
        self.assertEqual(run.returncode, 0)


if __name__ == "__main__":
    unittest.main()
