#!/usr/bin/env python3
"""Draws the flags of the settings window's language buttons as SVG files in content/art/ui/: a waving rectangle of
3:2 on a white rim, with a soft shade below and a highlight across the top, one for each language the game is
written in. English flies the crosses of the united kingdom in a simplified form, Russian its three stripes. The
output is the same on every run.

    tools/make_settings_art.py [--out DIR]
"""

import argparse
import os

WIDTH, HEIGHT = 144, 104
# The flag's field inside the rim; the wave bends the top and bottom edges.
LEFT, TOP, RIGHT, BOTTOM = 10, 10, 134, 90
WAVE = 5

FRAME = """<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">
  <defs>
    <clipPath id="field"><path d="{field}"/></clipPath>
    <linearGradient id="light" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.45"/>
      <stop offset="0.45" stop-color="#ffffff" stop-opacity="0"/>
      <stop offset="1" stop-color="#000000" stop-opacity="0.18"/>
    </linearGradient>
  </defs>
  <path d="{shade}" fill="#5b3a29" fill-opacity="0.35"/>
  <path d="{rim}" fill="#ffffff" stroke="#c9b79c" stroke-width="2"/>
  <g clip-path="url(#field)">
{body}
    <rect x="0" y="0" width="{w}" height="{h}" fill="url(#light)"/>
  </g>
  <path d="{field}" fill="none" stroke="#5b3a29" stroke-opacity="0.35" stroke-width="2"/>
</svg>
"""


def waving(left, top, right, bottom, wave, dy=0):
    """A rectangle whose top and bottom edges swing once up and once down across its width."""
    third = (right - left) / 3
    a, b = left + third, left + 2 * third
    return (f"M{left} {top + dy} C{a:g} {top - wave + dy} {b:g} {top + wave + dy} {right} {top + dy} "
            f"L{right} {bottom + dy} C{b:g} {bottom + wave + dy} {a:g} {bottom - wave + dy} {left} {bottom + dy} Z")


def english():
    cx, cy = WIDTH / 2, HEIGHT / 2
    return f"""    <rect x="0" y="0" width="{WIDTH}" height="{HEIGHT}" fill="#1f3f8f"/>
    <path d="M0 0 L{WIDTH} {HEIGHT} M{WIDTH} 0 L0 {HEIGHT}" stroke="#ffffff" stroke-width="20"/>
    <path d="M0 0 L{WIDTH} {HEIGHT} M{WIDTH} 0 L0 {HEIGHT}" stroke="#d3202f" stroke-width="7"/>
    <path d="M{cx} 0 V{HEIGHT} M0 {cy} H{WIDTH}" stroke="#ffffff" stroke-width="28"/>
    <path d="M{cx} 0 V{HEIGHT} M0 {cy} H{WIDTH}" stroke="#d3202f" stroke-width="16"/>"""


def russian():
    stripe = (BOTTOM - TOP) / 3
    rows = [("#ffffff", 0, TOP + stripe), ("#2a5cc4", TOP + stripe, TOP + 2 * stripe), ("#d8262e", TOP + 2 * stripe, HEIGHT)]
    return "\n".join(f'    <rect x="0" y="{y0:g}" width="{WIDTH}" height="{y1 - y0:g}" fill="{colour}"/>'
                     for colour, y0, y1 in rows)


FLAGS = {"flag_en": english, "flag_ru": russian}


def picture(body):
    return FRAME.format(w=WIDTH, h=HEIGHT, body=body(),
                        field=waving(LEFT, TOP, RIGHT, BOTTOM, WAVE),
                        rim=waving(LEFT - 6, TOP - 6, RIGHT + 6, BOTTOM + 6, WAVE),
                        shade=waving(LEFT - 4, TOP - 2, RIGHT + 4, BOTTOM + 8, WAVE, 2))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "content", "art", "ui"))
    out = parser.parse_args().out
    os.makedirs(out, exist_ok=True)
    for name, body in FLAGS.items():
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as file:
            file.write(picture(body))


if __name__ == "__main__":
    main()
