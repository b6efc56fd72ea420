#!/usr/bin/env python3
"""Draws the pictures of the bank's bundles as SVG files in content/art/bank/: chests of gems, purses of coins and
bottles of energy drink, each in the sizes the bank sells, the money box, the starter pack's basket, the pass with its wax seal, the advert block, and the white pill that badges are tinted from. Every
picture is 256 x 256 pixels, lit from the upper left, with a soft glow behind it and an outline in the board's ink
colour. The output is the same on every run.

    tools/make_bank_art.py [--out DIR]
"""

import argparse
import math
import os
import random

INK = "#5b3a29"


def fmt(value):
    return f"{value:.1f}".rstrip("0").rstrip(".")


def gradients():
    return """
  <defs>
    <radialGradient id="glow" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#fff6c9" stop-opacity="0.95"/>
      <stop offset="0.6" stop-color="#ffe08a" stop-opacity="0.35"/>
      <stop offset="1" stop-color="#ffd35a" stop-opacity="0"/>
    </radialGradient>
    <linearGradient id="wood" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#c98b52"/><stop offset="1" stop-color="#8a5a36"/>
    </linearGradient>
    <linearGradient id="woodLid" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#d99c60"/><stop offset="1" stop-color="#a56a3e"/>
    </linearGradient>
    <linearGradient id="gold" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#fff1a8"/><stop offset="0.45" stop-color="#ffc93c"/>
      <stop offset="1" stop-color="#c7801a"/>
    </linearGradient>
    <linearGradient id="gemA" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#b8f3ff"/><stop offset="0.5" stop-color="#3ec6f0"/>
      <stop offset="1" stop-color="#1a6fc0"/>
    </linearGradient>
    <linearGradient id="gemB" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#ffc7f1"/><stop offset="0.5" stop-color="#ef5fc6"/>
      <stop offset="1" stop-color="#a42389"/>
    </linearGradient>
    <linearGradient id="gemC" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#c9ffd0"/><stop offset="0.5" stop-color="#4fd872"/>
      <stop offset="1" stop-color="#1f8a47"/>
    </linearGradient>
    <linearGradient id="cloth" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#e88c6a"/><stop offset="0.55" stop-color="#c8553d"/>
      <stop offset="1" stop-color="#8e3426"/>
    </linearGradient>
    <linearGradient id="coin" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#ffe680"/><stop offset="1" stop-color="#e0a020"/>
    </linearGradient>
    <linearGradient id="coinEdge" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#d58e18"/><stop offset="1" stop-color="#9c5e0e"/>
    </linearGradient>
    <linearGradient id="glass" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#e8f7ff" stop-opacity="0.9"/><stop offset="0.5" stop-color="#bfe6ff" stop-opacity="0.55"/>
      <stop offset="1" stop-color="#7fb8e0" stop-opacity="0.8"/>
    </linearGradient>
    <linearGradient id="drink" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#c6ff6a"/><stop offset="0.5" stop-color="#6fd43a"/>
      <stop offset="1" stop-color="#2f8f2a"/>
    </linearGradient>
    <linearGradient id="drinkBlue" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#a6f0ff"/><stop offset="0.5" stop-color="#3aa8f0"/>
      <stop offset="1" stop-color="#1c54b0"/>
    </linearGradient>
    <linearGradient id="cap" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#ff8a7a"/><stop offset="0.5" stop-color="#e0443a"/>
      <stop offset="1" stop-color="#9c2420"/>
    </linearGradient>
  </defs>"""


def glow(cx=128, cy=128, r=124):
    return f'  <circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#glow)"/>\n'


def sparkle(x, y, size):
    s = size
    return (f'  <path d="M{fmt(x)} {fmt(y - s)} Q{fmt(x + s * 0.18)} {fmt(y - s * 0.18)} {fmt(x + s)} {fmt(y)} '
            f'Q{fmt(x + s * 0.18)} {fmt(y + s * 0.18)} {fmt(x)} {fmt(y + s)} Q{fmt(x - s * 0.18)} {fmt(y + s * 0.18)} '
            f'{fmt(x - s)} {fmt(y)} Q{fmt(x - s * 0.18)} {fmt(y - s * 0.18)} {fmt(x)} {fmt(y - s)}Z" fill="#ffffff"/>\n')


def gem(x, y, size, paint, angle=0):
    """A cut gem seen from the front: a crown of three facets over a pointed pavilion."""
    w = size
    h = size * 0.86
    parts = [f'  <g transform="translate({fmt(x)} {fmt(y)}) rotate({fmt(angle)})">']
    outline = (f"M{fmt(-w * 0.5)} {fmt(-h * 0.18)} L{fmt(-w * 0.28)} {fmt(-h * 0.5)} L{fmt(w * 0.28)} {fmt(-h * 0.5)} "
               f"L{fmt(w * 0.5)} {fmt(-h * 0.18)} L0 {fmt(h * 0.5)}Z")
    parts.append(f'    <path d="{outline}" fill="url(#{paint})" stroke="{INK}" stroke-width="{fmt(max(2.5, w * 0.06))}" '
                 'stroke-linejoin="round"/>')
    parts.append(f'    <path d="M{fmt(-w * 0.5)} {fmt(-h * 0.18)} L{fmt(w * 0.5)} {fmt(-h * 0.18)}" stroke="#ffffff" '
                 f'stroke-opacity="0.55" stroke-width="{fmt(w * 0.03)}"/>')
    parts.append(f'    <path d="M{fmt(-w * 0.28)} {fmt(-h * 0.5)} L{fmt(-w * 0.12)} {fmt(-h * 0.18)} L0 {fmt(h * 0.5)} '
                 f'L{fmt(-w * 0.5)} {fmt(-h * 0.18)}Z" fill="#ffffff" fill-opacity="0.35"/>')
    parts.append(f'    <path d="M{fmt(w * 0.28)} {fmt(-h * 0.5)} L{fmt(w * 0.12)} {fmt(-h * 0.18)} L0 {fmt(h * 0.5)} '
                 f'L{fmt(w * 0.5)} {fmt(-h * 0.18)}Z" fill="#000000" fill-opacity="0.18"/>')
    parts.append(f'    <path d="M{fmt(-w * 0.2)} {fmt(-h * 0.42)} L{fmt(-w * 0.05)} {fmt(-h * 0.42)} '
                 f'L{fmt(-w * 0.13)} {fmt(-h * 0.24)}Z" fill="#ffffff" fill-opacity="0.85"/>')
    parts.append("  </g>")
    return "\n".join(parts) + "\n"


def chest(heap):
    """An open chest of gems; `heap` is how many gems crown it (more for the dearer chests)."""
    rng = random.Random(heap)
    out = [glow()]
    # The lid stands open behind the heap.
    out.append(f'  <path d="M52 112 L66 48 Q128 24 190 48 L204 112Z" fill="url(#woodLid)" stroke="{INK}" '
               'stroke-width="6" stroke-linejoin="round"/>\n')
    out.append('  <path d="M66 48 Q128 24 190 48 L186 66 Q128 44 70 66Z" fill="#ffffff" fill-opacity="0.18"/>\n')
    for x in (92, 164):
        out.append(f'  <path d="M{x - 8} 36 L{x + 8} 34 L{x + 12} 112 L{x - 12} 112Z" fill="url(#gold)" '
                   f'stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n')
    # The heap of gems rises over the rim as a mound: the widest row lowest, drawn from the top row down so that
    # the lower gems overlap the ones behind them.
    paints = ["gemA", "gemB", "gemC"]
    rows = {4: [1, 3], 7: [3, 4], 11: [2, 4, 5]}[heap]
    placed = 0
    for level, count in enumerate(rows):
        y = 108 - 22 * (len(rows) - 1 - level)
        spread = 36 if count > 1 else 0
        for i in range(count):
            x = 128 + (i - (count - 1) / 2) * spread + rng.uniform(-4, 4)
            size = 38 + rng.random() * 10
            out.append(gem(x, y + rng.uniform(-3, 3), size, paints[(placed + level) % 3], rng.uniform(-16, 16)))
            placed += 1
    # The box, its planks and its gold bands and lock.
    out.append(f'  <path d="M40 122 L216 122 L206 222 Q128 234 50 222Z" fill="url(#wood)" stroke="{INK}" '
               'stroke-width="6" stroke-linejoin="round"/>\n')
    for y in (156, 190):
        out.append(f'  <path d="M{44 + (y - 122) * 0.1:.1f} {y} L{212 - (y - 122) * 0.1:.1f} {y}" stroke="{INK}" '
                   'stroke-opacity="0.45" stroke-width="3"/>\n')
    out.append(f'  <path d="M34 114 L222 114 L218 134 L38 134Z" fill="url(#gold)" stroke="{INK}" stroke-width="5" '
               'stroke-linejoin="round"/>\n')
    for x in (74, 182):
        out.append(f'  <path d="M{x - 9} 134 L{x + 9} 134 L{x + 8} 226 L{x - 8} 226Z" fill="url(#gold)" '
                   f'stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n')
    out.append(f'  <rect x="110" y="132" width="36" height="42" rx="8" fill="url(#gold)" stroke="{INK}" '
               'stroke-width="5"/>\n')
    out.append(f'  <path d="M128 146 a5 5 0 1 1 0.1 0 L132 162 L124 162Z" fill="{INK}"/>\n')
    out.append('  <path d="M50 140 Q52 180 58 214" stroke="#ffffff" stroke-opacity="0.25" stroke-width="8" '
               'stroke-linecap="round" fill="none"/>\n')
    for x, y, s in [(60, 60, 12), (206, 76, 9), (150, 30, 8)][: 1 + heap // 5]:
        out.append(sparkle(x, y, s))
    return "".join(out)


def coin(x, y, r, tilt=0.42):
    """A gold coin lying at a slant: its edge, then its face with a rim and a star."""
    ry = r * tilt
    edge = r * 0.22
    return (f'  <ellipse cx="{fmt(x)}" cy="{fmt(y + edge)}" rx="{fmt(r)}" ry="{fmt(ry)}" fill="url(#coinEdge)" '
            f'stroke="{INK}" stroke-width="3.5"/>\n'
            f'  <rect x="{fmt(x - r)}" y="{fmt(y)}" width="{fmt(2 * r)}" height="{fmt(edge)}" fill="url(#coinEdge)"/>\n'
            f'  <path d="M{fmt(x - r)} {fmt(y)} L{fmt(x - r)} {fmt(y + edge)} M{fmt(x + r)} {fmt(y)} '
            f'L{fmt(x + r)} {fmt(y + edge)}" stroke="{INK}" stroke-width="3.5"/>\n'
            f'  <ellipse cx="{fmt(x)}" cy="{fmt(y)}" rx="{fmt(r)}" ry="{fmt(ry)}" fill="url(#coin)" stroke="{INK}" '
            'stroke-width="3.5"/>\n'
            f'  <ellipse cx="{fmt(x)}" cy="{fmt(y)}" rx="{fmt(r * 0.72)}" ry="{fmt(ry * 0.72)}" fill="none" '
            'stroke="#c7801a" stroke-width="3"/>\n'
            f'  <ellipse cx="{fmt(x - r * 0.25)}" cy="{fmt(y - ry * 0.3)}" rx="{fmt(r * 0.3)}" ry="{fmt(ry * 0.22)}" '
            'fill="#ffffff" fill-opacity="0.55"/>\n')


def upright_coin(x, y, r):
    """A coin standing on its edge, face on, with a raised star."""
    star = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        d = r * (0.5 if i % 2 == 0 else 0.22)
        star.append(f"{fmt(x + d * math.cos(a))} {fmt(y + d * math.sin(a))}")
    return (f'  <circle cx="{fmt(x + 3)}" cy="{fmt(y + 2)}" r="{fmt(r)}" fill="url(#coinEdge)" stroke="{INK}" '
            'stroke-width="4"/>\n'
            f'  <circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(r)}" fill="url(#coin)" stroke="{INK}" stroke-width="4"/>\n'
            f'  <circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(r * 0.74)}" fill="none" stroke="#c7801a" stroke-width="3"/>\n'
            f'  <path d="M{" L".join(star)}Z" fill="#ffd54a" stroke="#b8741a" stroke-width="2.5" '
            'stroke-linejoin="round"/>\n'
            f'  <path d="M{fmt(x - r * 0.6)} {fmt(y - r * 0.35)} A{fmt(r * 0.7)} {fmt(r * 0.7)} 0 0 1 '
            f'{fmt(x - r * 0.1)} {fmt(y - r * 0.72)}" stroke="#ffffff" stroke-opacity="0.7" stroke-width="4" '
            'stroke-linecap="round" fill="none"/>\n')


def purse(size):
    """A cloth purse tied with a cord, coins spilling beside it; `size` is 1, 2 or 3."""
    out = [glow()]
    scale = 0.78 + 0.11 * size
    out.append(f'  <g transform="translate(128 136) scale({fmt(scale)}) translate(-128 -136)">\n')
    # The sack: a round body that narrows to a neck, then a ruffled top.
    out.append(f'  <path d="M100 92 Q54 120 52 172 Q52 224 128 226 Q204 224 204 172 Q202 120 156 92Z" '
               f'fill="url(#cloth)" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>\n')
    out.append('  <path d="M74 142 Q66 176 84 206" stroke="#ffffff" stroke-opacity="0.3" stroke-width="10" '
               'stroke-linecap="round" fill="none"/>\n')
    out.append(f'  <path d="M92 60 Q104 74 100 92 L156 92 Q152 74 164 60 Q150 70 140 58 Q128 72 116 58 Q106 70 92 60Z" '
               f'fill="url(#cloth)" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n')
    out.append(f'  <path d="M94 92 Q128 104 162 92" stroke="#f2c26a" stroke-width="9" stroke-linecap="round" '
               'fill="none"/>\n')
    out.append(f'  <path d="M94 92 Q128 104 162 92" stroke="{INK}" stroke-width="2.5" stroke-linecap="round" '
               'fill="none" stroke-opacity="0.6"/>\n')
    out.append(f'  <path d="M146 98 Q158 118 150 132 M146 98 Q140 120 132 128" stroke="#f2c26a" stroke-width="6" '
               'stroke-linecap="round" fill="none"/>\n')
    # The coin stamped on the cloth.
    out.append(upright_coin(128, 166, 30))
    out.append("  </g>\n")
    # Coins spilt in front, more for the bigger purses.
    spill = [(58, 214, 20), (200, 216, 22), (88, 228, 16), (176, 232, 17), (40, 190, 15), (218, 188, 16)]
    for x, y, r in spill[: 2 * size]:
        out.append(coin(x, y, r))
    if size >= 2:
        out.append(upright_coin(206, 168 if size == 3 else 180, 20))
    if size == 3:
        out.append(upright_coin(50, 160, 19))
    for x, y, s in [(196, 64, 11), (58, 84, 8), (214, 120, 7)][:size]:
        out.append(sparkle(x, y, s))
    return "".join(out)


def bolt(x, y, s):
    return (f'  <path d="M{fmt(x + 4 * s)} {fmt(y - 22 * s)} L{fmt(x - 12 * s)} {fmt(y + 3 * s)} L{fmt(x - 1 * s)} '
            f'{fmt(y + 3 * s)} L{fmt(x - 5 * s)} {fmt(y + 22 * s)} L{fmt(x + 12 * s)} {fmt(y - 4 * s)} '
            f'L{fmt(x + 1 * s)} {fmt(y - 4 * s)}Z" fill="#ffe14a" stroke="{INK}" stroke-width="{fmt(3 * s)}" '
            'stroke-linejoin="round"/>\n')


def bottle(cx, bottom, width, height, paint):
    """A round-shouldered glass bottle of drink with a red cap and a label bearing a bolt."""
    w = width / 2
    neck = w * 0.42
    shoulder = bottom - height * 0.62
    top = bottom - height
    out = []
    body = (f"M{fmt(cx - neck)} {fmt(top + height * 0.14)} L{fmt(cx - neck)} {fmt(shoulder - height * 0.1)} "
            f"Q{fmt(cx - w)} {fmt(shoulder - height * 0.02)} {fmt(cx - w)} {fmt(shoulder + height * 0.12)} "
            f"L{fmt(cx - w)} {fmt(bottom - 12)} Q{fmt(cx - w)} {fmt(bottom)} {fmt(cx - w + 12)} {fmt(bottom)} "
            f"L{fmt(cx + w - 12)} {fmt(bottom)} Q{fmt(cx + w)} {fmt(bottom)} {fmt(cx + w)} {fmt(bottom - 12)} "
            f"L{fmt(cx + w)} {fmt(shoulder + height * 0.12)} Q{fmt(cx + w)} {fmt(shoulder - height * 0.02)} "
            f"{fmt(cx + neck)} {fmt(shoulder - height * 0.1)} L{fmt(cx + neck)} {fmt(top + height * 0.14)}Z")
    # The drink fills the body up to the shoulder.
    level = shoulder + height * 0.06
    out.append(f'  <clipPath id="b{int(cx)}{int(height)}"><path d="{body}"/></clipPath>\n')
    out.append(f'  <path d="{body}" fill="url(#glass)"/>\n')
    out.append(f'  <rect x="{fmt(cx - w - 2)}" y="{fmt(level)}" width="{fmt(2 * w + 4)}" height="{fmt(bottom - level + 2)}" '
               f'fill="url(#{paint})" clip-path="url(#b{int(cx)}{int(height)})"/>\n')
    out.append(f'  <path d="M{fmt(cx - w)} {fmt(level)} Q{fmt(cx)} {fmt(level + 8)} {fmt(cx + w)} {fmt(level)}" '
               'stroke="#ffffff" stroke-opacity="0.6" stroke-width="3" fill="none" '
               f'clip-path="url(#b{int(cx)}{int(height)})"/>\n')
    for i, (bx, by, br) in enumerate([(-0.4, 0.82, 4), (0.3, 0.9, 3), (-0.1, 0.75, 2.5), (0.45, 0.7, 3.5)]):
        out.append(f'  <circle cx="{fmt(cx + bx * w)}" cy="{fmt(bottom - (bottom - level) * (1 - by) - 6 * i)}" '
                   f'r="{fmt(br)}" fill="#ffffff" fill-opacity="0.6"/>\n')
    out.append(f'  <path d="{body}" fill="none" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>\n')
    # The label and its bolt.
    label_top = shoulder + height * 0.2
    label_h = height * 0.32
    out.append(f'  <rect x="{fmt(cx - w)}" y="{fmt(label_top)}" width="{fmt(2 * w)}" height="{fmt(label_h)}" '
               f'fill="#fff3dc" stroke="{INK}" stroke-width="4"/>\n')
    out.append(f'  <rect x="{fmt(cx - w)}" y="{fmt(label_top + label_h - 8)}" width="{fmt(2 * w)}" height="8" '
               'fill="#e0443a" fill-opacity="0.85"/>\n')
    out.append(bolt(cx, label_top + label_h * 0.45, label_h / 58))
    # The cap.
    out.append(f'  <rect x="{fmt(cx - neck - 5)}" y="{fmt(top)}" width="{fmt(2 * neck + 10)}" height="{fmt(height * 0.16)}" '
               f'rx="6" fill="url(#cap)" stroke="{INK}" stroke-width="5"/>\n')
    for i in range(1, 4):
        x = cx - neck - 5 + (2 * neck + 10) * i / 4
        out.append(f'  <path d="M{fmt(x)} {fmt(top + 4)} L{fmt(x)} {fmt(top + height * 0.16 - 4)}" stroke="{INK}" '
                   'stroke-opacity="0.4" stroke-width="2.5"/>\n')
    # The shine down the glass.
    out.append(f'  <path d="M{fmt(cx - w + 10)} {fmt(shoulder + height * 0.1)} L{fmt(cx - w + 10)} {fmt(bottom - 18)}" '
               'stroke="#ffffff" stroke-opacity="0.65" stroke-width="7" stroke-linecap="round"/>\n')
    return "".join(out)


def drinks(count):
    out = [glow()]
    if count == 1:
        out.append(bottle(128, 228, 104, 196, "drink"))
        out.append(sparkle(200, 70, 12))
        out.append(sparkle(58, 104, 8))
    else:
        out.append(bottle(78, 218, 78, 150, "drinkBlue"))
        out.append(bottle(178, 218, 78, 150, "drinkBlue"))
        out.append(bottle(128, 234, 96, 186, "drink"))
        out.append(sparkle(34, 70, 10))
        out.append(sparkle(222, 60, 12))
        out.append(sparkle(200, 120, 7))
    return "".join(out)


def money_box():
    """A glazed pink pig with a coin slot on its back, a gold coin dropping in and gems heaped at its feet."""
    out = [glow()]
    out.append("""  <defs>
    <radialGradient id="pig" cx="0.35" cy="0.3" r="0.8">
      <stop offset="0" stop-color="#ffd6e2"/><stop offset="0.55" stop-color="#f59ab5"/>
      <stop offset="1" stop-color="#c9587e"/>
    </radialGradient>
    <linearGradient id="pigBelly" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#f7a8c0" stop-opacity="0"/><stop offset="1" stop-color="#b8486e" stop-opacity="0.55"/>
    </linearGradient>
  </defs>
""")
    # Legs first, so that the body covers their tops.
    for x in (76, 108, 150, 180):
        out.append(f'  <rect x="{x - 13}" y="178" width="26" height="38" rx="10" fill="url(#pig)" stroke="{INK}" '
                   'stroke-width="5"/>\n')
        out.append(f'  <path d="M{x - 11} 208 L{x + 11} 208" stroke="#a8456a" stroke-width="5" '
                   'stroke-linecap="round"/>\n')
    # The curly tail behind, the body, its shading and shine.
    out.append(f'  <path d="M206 138 q22 -6 18 -24 q-3 -12 -13 -6 q-8 6 2 12" stroke="{INK}" stroke-width="10" '
               'fill="none" stroke-linecap="round"/>\n')
    out.append('  <path d="M206 138 q22 -6 18 -24 q-3 -12 -13 -6 q-8 6 2 12" stroke="#f59ab5" stroke-width="5" '
               'fill="none" stroke-linecap="round"/>\n')
    out.append(f'  <ellipse cx="132" cy="146" rx="86" ry="62" fill="url(#pig)" stroke="{INK}" stroke-width="6"/>\n')
    out.append('  <ellipse cx="132" cy="160" rx="80" ry="44" fill="url(#pigBelly)"/>\n')
    out.append('  <path d="M78 112 Q100 92 134 90" stroke="#ffffff" stroke-opacity="0.7" stroke-width="9" '
               'stroke-linecap="round" fill="none"/>\n')
    # The ears, the snout with its nostrils and the eye.
    out.append(f'  <path d="M70 104 L62 70 L96 90Z" fill="url(#pig)" stroke="{INK}" stroke-width="5" '
               'stroke-linejoin="round"/>\n')
    out.append('  <path d="M70 96 L67 80 L84 91Z" fill="#d9698f"/>\n')
    out.append(f'  <path d="M104 92 L106 62 L130 88Z" fill="url(#pig)" stroke="{INK}" stroke-width="5" '
               'stroke-linejoin="round"/>\n')
    out.append(f'  <ellipse cx="50" cy="150" rx="20" ry="24" fill="#f7a3bd" stroke="{INK}" stroke-width="5"/>\n')
    out.append(f'  <ellipse cx="44" cy="142" rx="4" ry="6" fill="{INK}"/>\n')
    out.append(f'  <ellipse cx="56" cy="158" rx="4" ry="6" fill="{INK}"/>\n')
    out.append(f'  <circle cx="86" cy="126" r="8" fill="{INK}"/>\n')
    out.append('  <circle cx="83" cy="123" r="3" fill="#ffffff"/>\n')
    out.append('  <path d="M70 150 Q76 156 84 150" stroke="#c9587e" stroke-width="4" fill="none" '
               'stroke-linecap="round"/>\n')
    # The slot on its back and a coin on its way in.
    out.append(f'  <rect x="120" y="84" width="44" height="11" rx="5.5" fill="#6e2f45" stroke="{INK}" '
               'stroke-width="4"/>\n')
    out.append(upright_coin(142, 56, 22))
    # Gems and coins heaped in front.
    out.append(gem(186, 210, 44, "gemA", -14))
    out.append(coin(214, 224, 18))
    out.append(gem(52, 214, 38, "gemC", 12))
    out.append(sparkle(204, 56, 12))
    out.append(sparkle(36, 92, 9))
    return "".join(out)


def basket():
    """A wicker basket tied with a ribbon, holding a gem, a stack of coins and a bottle of drink: the starter pack."""
    out = [glow()]
    out.append("""  <defs>
    <linearGradient id="wicker" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#e8b06a"/><stop offset="1" stop-color="#a8692f"/>
    </linearGradient>
    <linearGradient id="ribbon" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#ff9ab0"/><stop offset="0.5" stop-color="#e8456e"/>
      <stop offset="1" stop-color="#a61f45"/>
    </linearGradient>
  </defs>
""")
    # The handle arches behind everything.
    out.append(f'  <path d="M58 130 Q58 30 128 30 Q198 30 198 130" stroke="{INK}" stroke-width="20" fill="none" '
               'stroke-linecap="round"/>\n')
    out.append('  <path d="M58 130 Q58 30 128 30 Q198 30 198 130" stroke="url(#wicker)" stroke-width="11" fill="none" '
               'stroke-linecap="round"/>\n')
    # What the basket holds: a bottle at the back, a big gem and coins in front of it.
    out.append(bottle(166, 150, 56, 112, "drink"))
    out.append(gem(96, 106, 62, "gemB", -12))
    out.append(upright_coin(134, 114, 20))
    # The basket, its weave and rim.
    body = "M36 126 L220 126 L200 224 Q198 232 190 232 L66 232 Q58 232 56 224Z"
    out.append(f'  <path d="{body}" fill="url(#wicker)" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>\n')
    for row in range(4):
        y = 146 + row * 22
        for col in range(8):
            x = 48 + col * 22 + (11 if row % 2 else 0)
            if 44 + (y - 126) * 0.2 < x < 212 - (y - 126) * 0.2:
                out.append(f'  <path d="M{fmt(x - 8)} {fmt(y)} Q{fmt(x)} {fmt(y - 7)} {fmt(x + 8)} {fmt(y)}" '
                           'stroke="#8a5226" stroke-width="3.5" fill="none" stroke-linecap="round"/>\n')
    out.append(f'  <rect x="28" y="118" width="200" height="22" rx="11" fill="url(#wicker)" stroke="{INK}" '
               'stroke-width="6"/>\n')
    out.append('  <path d="M44 124 L210 124" stroke="#ffffff" stroke-opacity="0.45" stroke-width="4" '
               'stroke-linecap="round"/>\n')
    # The ribbon's bow on the rim.
    out.append(f'  <path d="M128 140 Q96 118 92 144 Q96 168 128 146Z" fill="url(#ribbon)" stroke="{INK}" '
               'stroke-width="4.5" stroke-linejoin="round"/>\n')
    out.append(f'  <path d="M128 140 Q160 118 164 144 Q160 168 128 146Z" fill="url(#ribbon)" stroke="{INK}" '
               'stroke-width="4.5" stroke-linejoin="round"/>\n')
    out.append(f'  <path d="M120 146 L110 180 L122 174 L128 186 L134 150Z" fill="url(#ribbon)" stroke="{INK}" '
               'stroke-width="4" stroke-linejoin="round"/>\n')
    out.append(f'  <circle cx="128" cy="143" r="9" fill="#e8456e" stroke="{INK}" stroke-width="4"/>\n')
    out.append(coin(204, 222, 18))
    out.append(sparkle(212, 70, 12))
    out.append(sparkle(40, 84, 9))
    return "".join(out)


def crown(cx, cy, s):
    """A small gold crown with three points, each tipped with a gem."""
    out = [f'  <path d="M{fmt(cx - 30 * s)} {fmt(cy + 16 * s)} L{fmt(cx - 34 * s)} {fmt(cy - 18 * s)} '
           f'L{fmt(cx - 14 * s)} {fmt(cy - 2 * s)} L{fmt(cx)} {fmt(cy - 26 * s)} L{fmt(cx + 14 * s)} {fmt(cy - 2 * s)} '
           f'L{fmt(cx + 34 * s)} {fmt(cy - 18 * s)} L{fmt(cx + 30 * s)} {fmt(cy + 16 * s)}Z" fill="url(#gold)" '
           f'stroke="{INK}" stroke-width="{fmt(5 * s)}" stroke-linejoin="round"/>\n']
    out.append(f'  <rect x="{fmt(cx - 31 * s)}" y="{fmt(cy + 10 * s)}" width="{fmt(62 * s)}" height="{fmt(11 * s)}" '
               f'rx="{fmt(4 * s)}" fill="#e0a020" stroke="{INK}" stroke-width="{fmt(4 * s)}"/>\n')
    for x, y in ((-34, -18), (0, -26), (34, -18)):
        out.append(f'  <circle cx="{fmt(cx + x * s)}" cy="{fmt(cy + y * s)}" r="{fmt(6 * s)}" fill="#ef5fc6" '
                   f'stroke="{INK}" stroke-width="{fmt(3.5 * s)}"/>\n')
    return "".join(out)


def pass_scroll():
    """The innkeeper's pass: an unrolled parchment with gold lines, sealed with a red wax crown seal."""
    out = [glow()]
    out.append("""  <defs>
    <linearGradient id="parchment" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#fff6de"/><stop offset="0.6" stop-color="#f3dcae"/>
      <stop offset="1" stop-color="#d9b77a"/>
    </linearGradient>
    <radialGradient id="wax" cx="0.35" cy="0.3" r="0.8">
      <stop offset="0" stop-color="#ff8a7a"/><stop offset="0.6" stop-color="#d0352e"/>
      <stop offset="1" stop-color="#8a1a18"/>
    </radialGradient>
  </defs>
""")
    out.append(f'  <path d="M58 40 L198 40 Q214 40 214 56 L214 200 Q214 216 198 216 L58 216 Q42 216 42 200 L42 56 '
               f'Q42 40 58 40Z" fill="url(#parchment)" stroke="{INK}" stroke-width="6" transform="rotate(-6 128 128)"/>\n')
    # The rolls at top and bottom.
    for y in (40, 216):
        out.append(f'  <rect x="30" y="{y - 13}" width="196" height="26" rx="13" fill="url(#wood)" stroke="{INK}" '
                   'stroke-width="5" transform="rotate(-6 128 128)"/>\n')
    for i, width in enumerate((120, 136, 100, 128)):
        y = 82 + i * 24
        out.append(f'  <path d="M{68} {y} L{68 + width} {y}" stroke="#c7801a" stroke-width="7" stroke-linecap="round" '
                   'stroke-opacity="0.75" transform="rotate(-6 128 128)"/>\n')
    # The wax seal with its crown, and a ribbon under it.
    out.append(f'  <path d="M150 176 L140 236 L158 226 L170 242 L176 182Z" fill="#3a7fd8" stroke="{INK}" '
               'stroke-width="4.5" stroke-linejoin="round"/>\n')
    out.append(f'  <path d="M186 176 L198 232 L180 224 L168 240 L162 182Z" fill="#2a5fb0" stroke="{INK}" '
               'stroke-width="4.5" stroke-linejoin="round"/>\n')
    seal = []
    for k in range(16):
        a = k * math.pi / 8
        r = 40 if k % 2 == 0 else 35
        seal.append(f"{fmt(168 + r * math.cos(a))} {fmt(170 + r * math.sin(a))}")
    out.append(f'  <path d="M{" L".join(seal)}Z" fill="url(#wax)" stroke="{INK}" stroke-width="5" '
               'stroke-linejoin="round"/>\n')
    out.append('  <circle cx="168" cy="170" r="26" fill="none" stroke="#7a1212" stroke-width="3" stroke-opacity="0.6"/>\n')
    out.append(crown(168, 174, 0.55))
    out.append(sparkle(56, 38, 12))
    out.append(sparkle(222, 96, 9))
    return "".join(out)


def no_ads():
    """The advert block: a screen with a play mark, struck through in red."""
    out = [glow()]
    out.append(f'  <rect x="40" y="62" width="176" height="126" rx="18" fill="#3a4a6a" stroke="{INK}" '
               'stroke-width="7"/>\n')
    out.append('  <rect x="54" y="76" width="148" height="98" rx="10" fill="#7fb8e0"/>\n')
    out.append('  <path d="M60 82 L120 82" stroke="#ffffff" stroke-opacity="0.6" stroke-width="7" '
               'stroke-linecap="round"/>\n')
    out.append(f'  <path d="M110 100 L154 125 L110 150Z" fill="#ffffff" stroke="{INK}" stroke-width="5" '
               'stroke-linejoin="round"/>\n')
    out.append(f'  <rect x="102" y="188" width="52" height="18" fill="#3a4a6a" stroke="{INK}" stroke-width="5"/>\n')
    out.append(f'  <rect x="78" y="204" width="100" height="16" rx="8" fill="#3a4a6a" stroke="{INK}" '
               'stroke-width="5"/>\n')
    out.append(f'  <circle cx="128" cy="128" r="96" fill="none" stroke="{INK}" stroke-width="30"/>\n')
    out.append('  <circle cx="128" cy="128" r="96" fill="none" stroke="#e0443a" stroke-width="20"/>\n')
    out.append(f'  <path d="M60 60 L196 196" stroke="{INK}" stroke-width="30" stroke-linecap="round"/>\n')
    out.append('  <path d="M60 60 L196 196" stroke="#e0443a" stroke-width="20" stroke-linecap="round"/>\n')
    return "".join(out)


PICTURES = {
    "gems_small": lambda: chest(4),
    "gems_medium": lambda: chest(7),
    "gems_large": lambda: chest(11),
    "coins_small": lambda: purse(1),
    "coins_medium": lambda: purse(2),
    "coins_large": lambda: purse(3),
    "energy_pack": lambda: drinks(1),
    "energy_large": lambda: drinks(3),
    "moneybox": money_box,
    "starter_pack": basket,
    "pass": pass_scroll,
    "no_ads": no_ads,
}


PILL = """<svg xmlns="http://www.w3.org/2000/svg" width="160" height="64" viewBox="0 0 160 64">
  <defs>
    <linearGradient id="pill" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#d9d9d9"/>
    </linearGradient>
  </defs>
  <rect x="3" y="3" width="154" height="58" rx="29" fill="url(#pill)" stroke="#7a7a7a" stroke-width="4"/>
  <path d="M26 14 L134 14" stroke="#ffffff" stroke-width="6" stroke-linecap="round" stroke-opacity="0.8"/>
</svg>
"""


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--out", default=os.path.join(here, "..", "content", "art", "bank"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    # The white pill of badges and stickers, tinted by the image that shows it.
    with open(os.path.join(args.out, "pill.svg"), "w", encoding="utf-8") as file:
        file.write(PILL)
    for name, draw in PICTURES.items():
        svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">'
               + gradients() + "\n" + draw() + "</svg>\n")
        with open(os.path.join(args.out, name + ".svg"), "w", encoding="utf-8") as file:
            file.write(svg)


if __name__ == "__main__":
    main()
