#!/usr/bin/env python3
"""Draws the tiles of the ground areas shown while a building is dragged: content/art/town/area_*.svg.

Each tile is one cell, white (the area's renderer tints it), with a soft fill and a brighter rim 12 pixels in from
every side that borders an empty cell. The picture's right edge is the cell's +x side and its top the +z side:
"side" has its empty neighbour on the right, "corner" on the right and below, "inner" an empty diagonal neighbour
above and to the left, "strip" on the right and the left, "end" everywhere but above. The area turns them for the
other sides.
"""
import pathlib

SIZE = 128
INSET = 12  # from the empty side to the outer edge of the rim
RIM = 12  # the rim's width
RADIUS = 40  # the outer corner's rounding, to the rim's outer edge
FILL = 'fill="#ffffff" fill-opacity="0.55"'
LINE = 'fill="#ffffff"'

OUT = pathlib.Path(__file__).resolve().parent.parent / "content" / "art" / "town"


def svg(body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
            f'viewBox="0 0 {SIZE} {SIZE}">\n{body}</svg>\n')


def centre():
    return svg(f'  <rect x="0" y="0" width="{SIZE}" height="{SIZE}" {FILL}/>\n')


def side():
    edge = SIZE - INSET
    return svg(f'  <rect x="0" y="0" width="{edge - RIM}" height="{SIZE}" {FILL}/>\n'
               f'  <rect x="{edge - RIM}" y="0" width="{RIM}" height="{SIZE}" {LINE}/>\n')


def corner():
    # Empty to the right and below: the rim runs down the right side and along the bottom, rounded between.
    e, r = SIZE - INSET, RADIUS
    i, ri = e - RIM, RADIUS - RIM
    outer = f"M0 0 L{e} 0 L{e} {e - r} A{r} {r} 0 0 1 {e - r} {e} L0 {e} Z"
    inner = f"M0 0 L{i} 0 L{i} {e - r} A{ri} {ri} 0 0 1 {e - r} {i} L0 {i} Z"
    return svg(f'  <path d="{inner}" {FILL}/>\n  <path d="{outer} {inner}" {LINE} fill-rule="evenodd"/>\n')


def inner():
    # Filled sides, an empty diagonal above and to the left: the rims of the two neighbours meet in a small arc
    # around the cell's top left corner.
    a, b = INSET, INSET + RIM
    ring = (f"M{a} 0 A{a} {a} 0 0 1 0 {a} L0 {b} A{b} {b} 0 0 0 {b} 0 Z")
    fill = f"M{b} 0 L{SIZE} 0 L{SIZE} {SIZE} L0 {SIZE} L0 {b} A{b} {b} 0 0 0 {b} 0 Z"
    return svg(f'  <path d="{fill}" {FILL}/>\n  <path d="{ring}" {LINE}/>\n')


def strip():
    # Empty on the right and on the left: a lane one cell wide.
    a, e = INSET, SIZE - INSET
    return svg(f'  <rect x="{a + RIM}" y="0" width="{e - a - 2 * RIM}" height="{SIZE}" {FILL}/>\n'
               f'  <rect x="{a}" y="0" width="{RIM}" height="{SIZE}" {LINE}/>\n'
               f'  <rect x="{e - RIM}" y="0" width="{RIM}" height="{SIZE}" {LINE}/>\n')


def end():
    # Empty on the right, below and on the left: the rounded end of a lane that goes on upwards.
    a, e, r = INSET, SIZE - INSET, RADIUS
    i, j, ri = a + RIM, e - RIM, RADIUS - RIM
    outer = f"M{a} 0 L{e} 0 L{e} {e - r} A{r} {r} 0 0 1 {e - r} {e} L{a + r} {e} A{r} {r} 0 0 1 {a} {e - r} Z"
    inner = f"M{i} 0 L{j} 0 L{j} {e - r} A{ri} {ri} 0 0 1 {e - r} {j} L{a + r} {j} A{ri} {ri} 0 0 1 {i} {e - r} Z"
    return svg(f'  <path d="{inner}" {FILL}/>\n  <path d="{outer} {inner}" {LINE} fill-rule="evenodd"/>\n')


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    tiles = (("centre", centre), ("side", side), ("corner", corner), ("inner", inner), ("strip", strip), ("end", end))
    for name, draw in tiles:
        (OUT / f"area_{name}.svg").write_text(draw())


if __name__ == "__main__":
    main()
