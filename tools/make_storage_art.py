#!/usr/bin/env python3
"""Draws the round buttons of the storage window as SVG files in content/art/ui/: the arrows to the previous and the
next storage, and the minus and plus of the goods picker. Each is 128 x 128 pixels, an amber disc lit from the upper
left with a darker rim, a soft highlight and a white sign outlined in the board's ink colour. The output is the same
on every run.

    tools/make_storage_art.py [--out DIR]
"""

import argparse
import os

INK = "#5b3a29"

DISC = """  <defs>
    <linearGradient id="amber" x1="0" y1="0" x2="0.6" y2="1">
      <stop offset="0" stop-color="#ffd978"/><stop offset="0.55" stop-color="#f5a623"/>
      <stop offset="1" stop-color="#c8741a"/>
    </linearGradient>
    <linearGradient id="rim" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#b8681a"/><stop offset="1" stop-color="#7a4010"/>
    </linearGradient>
  </defs>
  <circle cx="64" cy="68" r="56" fill="url(#rim)"/>
  <circle cx="64" cy="62" r="52" fill="url(#amber)" stroke="{ink}" stroke-width="5"/>
  <ellipse cx="48" cy="38" rx="26" ry="13" fill="#fff6d8" opacity="0.55" transform="rotate(-25 48 38)"/>
"""

SIGNS = {
    # An arrow pointing left: a triangular head and a short shaft.
    "storage_left": '<path d="M34 62 L62 36 L62 52 L92 52 L92 72 L62 72 L62 88 Z"/>',
    "storage_right": '<path d="M94 62 L66 36 L66 52 L36 52 L36 72 L66 72 L66 88 Z"/>',
    "storage_minus": '<rect x="34" y="52" width="60" height="20" rx="6"/>',
    "storage_plus": '<path d="M54 32 H74 V52 H94 V72 H74 V92 H54 V72 H34 V52 H54 Z"/>',
}


def picture(sign):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">\n'
            + DISC.format(ink=INK)
            + f'  <g fill="#ffffff" stroke="{INK}" stroke-width="6" stroke-linejoin="round">{sign}</g>\n</svg>\n')


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--out", default=os.path.join(here, "..", "content", "art", "ui"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name, sign in SIGNS.items():
        with open(os.path.join(args.out, name + ".svg"), "w", encoding="utf-8") as file:
            file.write(picture(sign))


if __name__ == "__main__":
    main()
