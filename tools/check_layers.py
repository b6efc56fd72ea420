#!/usr/bin/env python3
"""Checks that each layer folder of src/ includes only from itself and the layers above it.

The order is the MENDWICK_LAYERS list in cmake/Layers.cmake, first layer on top. Every
`#include "X/..."` in src/<layer>/ must name a layer X at or above <layer>; `<X/...>` is checked
the same way when X is a layer, and is taken as an outside header otherwise. tests/ and bench/
may include anything. Every folder of src/ is a layer and every layer a folder, and the layer
table of docs/architecture.md names the same folders in the same order. Prints one line per
violation and exits 1 when there is any.
"""

import pathlib
import re
import sys

LAYER_LIST = re.compile(r"\bset\s*\(\s*MENDWICK_LAYERS\s([^)]*)\)")
TABLE_FOLDER = re.compile(r"`([a-z_]+)/`")
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]*)"|<([^>]*)>)')
SOURCE_SUFFIXES = {".h", ".hh", ".hpp", ".cpp", ".cc", ".cxx", ".inl", ".ipp"}


def read_layers(cmake_file):
    """Returns the layer names in order; raises ValueError when the list is missing or repeats a name."""
    text = re.sub(r"#.*", "", cmake_file.read_text(encoding="utf-8"))
    match = LAYER_LIST.search(text)
    if not match:
        raise ValueError(f"{cmake_file}: found no set(MENDWICK_LAYERS ...)")
    layers = match.group(1).split()
    repeated = sorted({name for name in layers if layers.count(name) > 1})
    if not layers or repeated:
        raise ValueError(f"{cmake_file}: MENDWICK_LAYERS is empty or repeats {', '.join(repeated)}")
    return layers


def find_violations(root, layers):
    """Yields one message per include that reaches below its layer, per src/ folder that is no layer and per
    layer that has no folder, and one when the table of docs/architecture.md names other folders."""
    rank = {name: index for index, name in enumerate(layers)}
    src = root / "src"
    folders = sorted(path for path in src.iterdir() if path.is_dir())
    for folder in folders:
        if folder.name not in rank:
            yield f"src/{folder.name}: not a layer of cmake/Layers.cmake"
            continue
        for path in sorted(folder.rglob("*")):
            if path.suffix in SOURCE_SUFFIXES and path.is_file():
                yield from check_file(path, path.relative_to(root).as_posix(), folder.name, rank)
    present = {folder.name for folder in folders}
    for layer in layers:
        if layer not in present:
            yield f"src/{layer}: a layer of cmake/Layers.cmake with no folder"
    tabled = table_folders(root / "docs" / "architecture.md")
    if tabled != layers:
        yield f"docs/architecture.md: the layer table names {' '.join(tabled) or 'nothing'}, not the layers in order"


def table_folders(page):
    """The folders that the rows of the table under "## Layers" name in their first cell, in order."""
    try:
        lines = page.read_text(encoding="utf-8").splitlines()
    except OSError:
        return []
    folders, inside = [], False
    for line in lines:
        if line.startswith("## "):
            inside = line.strip() == "## Layers"
        elif inside and line.startswith("|"):
            folders += TABLE_FOLDER.findall(line.split("|")[1])
    return folders


def check_file(path, shown_path, layer, rank):
    lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
    for number, line in enumerate(lines, start=1):
        match = INCLUDE.match(line)
        if not match:
            continue
        quoted, angled = match.groups()
        included = quoted if quoted is not None else angled
        if "/" not in included:
            continue
        other = included.split("/", 1)[0]
        if angled is not None and other not in rank:
            continue
        if other not in rank or rank[other] > rank[layer]:
            yield f"{shown_path}:{number}: {layer} may not include {other}"


def main(argv):
    root = pathlib.Path(argv[1]) if len(argv) > 1 else pathlib.Path(__file__).resolve().parent.parent
    try:
        layers = read_layers(root / "cmake" / "Layers.cmake")
    except (OSError, ValueError) as error:
        print(f"check_layers: {error}", file=sys.stderr)
        return 2
    violations = list(find_violations(root, layers))
    for violation in violations:
        print(violation)
    if violations:
        print(f"{len(violations)} layer violation(s); the order is MENDWICK_LAYERS in cmake/Layers.cmake")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
