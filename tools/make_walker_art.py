#!/usr/bin/env python3
"""Draws the pictures of the town's vehicles as SVG, in the town's projection and with its drawing helpers.

Writes content/art/town/<name>.svg; with --manifest it prints the lines of content/art/sprites.json for them.
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_town_art import CREAM, INK, WOOD, WOOD_DARK, Picture, crate, fmt, iso  # noqa: E402


def wheel(pic, x, z):
    cx, cy = iso(x, 0.26, z)
    pic.raw(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="34" ry="38" fill="{WOOD_DARK}" stroke="{INK}" '
            f'stroke-width="6"/>', [iso(x, 0.0, z), iso(x, 0.52, z)], spread=40)


def trader_cart():
    """The trader's cart: a wooden box on two wheels under a striped cover, its shaft to the front (+x)."""
    pic = Picture("trader_cart")
    pic.atlas = "walkers"
    pic.ground_shadow(-0.6, 0.75, -0.4, 0.4, reach=0.3, opacity=0.2)
    wheel(pic, -0.2, 0.42)
    pic.box(-0.6, 0.45, -0.36, 0.36, 0.22, 0.62, WOOD)
    pic.box(0.45, 0.95, -0.05, 0.05, 0.28, 0.34, WOOD_DARK)
    crate(pic, -0.3, -0.1, 0.3, y=0.62)
    crate(pic, 0.08, 0.05, 0.26, y=0.62)
    for x in (-0.58, 0.41):
        pic.poly([(x, 0.62, -0.34), (x + 0.04, 0.62, -0.34), (x + 0.04, 1.05, -0.34), (x, 1.05, -0.34)], WOOD_DARK)
    for i, colour in enumerate(("#ef5347", CREAM, "#ef5347", CREAM)):
        x0 = -0.6 + i * 0.2625
        pic.poly([(x0, 1.05, -0.36), (x0 + 0.2625, 1.05, -0.36), (x0 + 0.2625, 1.25, 0.0), (x0, 1.25, 0.0)], colour)
    wheel(pic, -0.2, -0.42)
    return pic


BUILDERS = [trader_cart]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--out", default=os.path.join(root, "content", "art", "town"))
    parser.add_argument("--manifest", action="store_true")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for make in BUILDERS:
        pic = make()
        pic.write(args.out)
        if args.manifest:
            print(f'    "{pic.name}": {{ "atlas": "{pic.atlas}", "svg": "town/{pic.name}.svg", '
                  f'"pivot": [0.5, {pic.pivot[1]:.3f}] }},')
    return 0


if __name__ == "__main__":
    sys.exit(main())
