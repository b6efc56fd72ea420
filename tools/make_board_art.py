#!/usr/bin/env python3
"""Draws the merge board's elements as SVG files in content/art/board/: the product chains, the currency chains,
the tool boxes, the chest, the bubble and the looks of a boxed and a locked cell.

Every picture is 256 x 256, lit from the upper left like the town: a shape is its colour with a lighter upper left
and a darker lower right, and most have a small gloss. The links of a chain grow in size and richness so that they
read as a progression. The output is the same on every run.

    tools/make_board_art.py [--out DIR] [--manifest]

--manifest prints the sprites.json lines.
"""

import argparse
import math
import os
import sys


def hex_rgb(colour):
    colour = colour.lstrip("#")
    return [int(colour[i : i + 2], 16) for i in (0, 2, 4)]


def mix(a, b, t):
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(hex_rgb(a), hex_rgb(b)))


def light(c, t=0.35):
    return mix(c, "#ffffff", t)


def dark(c, t=0.25):
    return mix(c, "#3d2a3a", t)


class Icon:
    """One board picture: SVG elements on a 256 x 256 canvas, with one soft gradient per colour it uses."""

    def __init__(self, name):
        self.name = name
        self.items = []
        self.grads = {}

    def fill(self, colour):
        key = colour.lstrip("#")
        if key not in self.grads:
            self.grads[key] = (
                f'<radialGradient id="g{key}" cx="0.35" cy="0.3" r="0.8">'
                f'<stop offset="0" stop-color="{light(colour)}"/><stop offset="0.55" stop-color="{colour}"/>'
                f'<stop offset="1" stop-color="{dark(colour)}"/></radialGradient>'
            )
        return f"url(#g{key})"

    def add(self, text):
        self.items.append(text)

    def circle(self, x, y, r, colour, flat=False, extra=""):
        paint = colour if flat else self.fill(colour)
        self.add(f'<circle cx="{x:g}" cy="{y:g}" r="{r:g}" fill="{paint}"{extra}/>')

    def ellipse(self, x, y, rx, ry, colour, flat=False, extra=""):
        paint = colour if flat else self.fill(colour)
        self.add(f'<ellipse cx="{x:g}" cy="{y:g}" rx="{rx:g}" ry="{ry:g}" fill="{paint}"{extra}/>')

    def path(self, d, colour, flat=False, extra=""):
        paint = colour if flat else self.fill(colour)
        self.add(f'<path d="{d}" fill="{paint}"{extra}/>')

    def rect(self, x, y, w, h, r, colour, flat=False, extra=""):
        paint = colour if flat else self.fill(colour)
        self.add(f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r:g}" fill="{paint}"{extra}/>')

    def line(self, d, colour, width, extra=""):
        self.add(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width:g}" stroke-linecap="round" '
                 f'stroke-linejoin="round"{extra}/>')

    def gloss(self, x, y, rx, ry, opacity=0.55, angle=-30):
        self.add(f'<ellipse cx="{x:g}" cy="{y:g}" rx="{rx:g}" ry="{ry:g}" fill="#ffffff" fill-opacity="{opacity}" '
                 f'transform="rotate({angle} {x:g} {y:g})"/>')

    def group(self, transform, draw):
        self.add(f'<g transform="{transform}">')
        draw()
        self.add("</g>")

    def write(self, folder):
        svg = ['<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">']
        if self.grads:
            svg.append("  <defs>" + "".join(self.grads.values()) + "</defs>")
        svg += ["  " + item for item in self.items]
        svg.append("</svg>")
        with open(os.path.join(folder, self.name + ".svg"), "w") as out:
            out.write("\n".join(svg) + "\n")


# ------------------------------------------------------------------------------------------------ shared parts

LEAF = "#5fb83f"
POT = "#e07a4f"
SOIL = "#7a5234"
WOOD = "#c98a4e"
GOLD = "#ffc43d"
WICKER = "#d9a35a"


def leaf(ic, x, y, length, angle, colour=LEAF):
    ic.group(f"translate({x:g} {y:g}) rotate({angle:g})", lambda: (
        ic.path(f"M0 0 Q{length * 0.5:g} {-length * 0.32:g} {length:g} 0 Q{length * 0.5:g} {length * 0.32:g} 0 0 Z",
                colour),
        ic.line(f"M2 0 L{length * 0.8:g} 0", dark(colour, 0.2), 2.5, ' stroke-opacity="0.6"')))


def pot(ic, x, y, w, colour=POT):
    h = w * 0.78
    ic.path(f"M{x - w / 2:g} {y - h:g} L{x + w / 2:g} {y - h:g} L{x + w * 0.36:g} {y:g} Q{x:g} {y + 6:g} "
            f"{x - w * 0.36:g} {y:g} Z", colour)
    ic.rect(x - w / 2 - 6, y - h - 14, w + 12, 22, 8, light(colour, 0.12))
    ic.ellipse(x, y - h - 11, w / 2, 6, SOIL, flat=True)
    ic.gloss(x - w * 0.26, y - h * 0.55, 6, 16, 0.35, 10)


def tulip_head(ic, x, y, s, colour):
    ic.path(f"M{x - 22 * s:g} {y - 20 * s:g} Q{x - 26 * s:g} {y + 14 * s:g} {x:g} {y + 18 * s:g} "
            f"Q{x + 26 * s:g} {y + 14 * s:g} {x + 22 * s:g} {y - 20 * s:g} L{x + 11 * s:g} {y - 6 * s:g} "
            f"L{x:g} {y - 24 * s:g} L{x - 11 * s:g} {y - 6 * s:g} Z", colour)
    ic.gloss(x - 10 * s, y - 2 * s, 4 * s, 9 * s, 0.45, 15)


def daisy(ic, x, y, r, petals="#ffffff", centre="#ffc43d"):
    for k in range(8):
        a = k * math.pi / 4
        ic.ellipse(x + r * 0.9 * math.cos(a), y + r * 0.9 * math.sin(a), r * 0.55, r * 0.32, petals, True,
                   f' transform="rotate({math.degrees(a):g} {x + r * 0.9 * math.cos(a):g} '
                   f'{y + r * 0.9 * math.sin(a):g})"')
    ic.circle(x, y, r * 0.5, centre)


def basket(ic, x, y, w, h, colour=WICKER):
    ic.path(f"M{x - w / 2:g} {y - h:g} L{x + w / 2:g} {y - h:g} L{x + w * 0.4:g} {y:g} Q{x:g} {y + 8:g} "
            f"{x - w * 0.4:g} {y:g} Z", colour)
    for i in range(1, 4):
        yy = y - h + h * i / 4
        ic.line(f"M{x - w * 0.46 + i * 2:g} {yy:g} Q{x:g} {yy + 6:g} {x + w * 0.46 - i * 2:g} {yy:g}",
                dark(colour, 0.2), 4, ' stroke-opacity="0.7"')
    ic.rect(x - w / 2 - 6, y - h - 10, w + 12, 18, 9, dark(colour, 0.08))


def coin(ic, x, y, r):
    ic.ellipse(x, y + r * 0.12, r, r * 0.98, dark(GOLD, 0.35), True)
    ic.circle(x, y, r, GOLD)
    ic.circle(x, y, r * 0.72, dark(GOLD, 0.08), True, ' fill-opacity="0.55"')
    ic.rect(x - r * 0.14, y - r * 0.42, r * 0.28, r * 0.84, r * 0.1, light(GOLD, 0.5), True)
    ic.gloss(x - r * 0.45, y - r * 0.45, r * 0.18, r * 0.34, 0.6, 40)


def coin_edge(ic, x, y, r):
    """A coin lying flat, seen a little from above: for stacks."""
    ic.ellipse(x, y + r * 0.16, r, r * 0.42, dark(GOLD, 0.35), True)
    ic.ellipse(x, y, r, r * 0.42, GOLD)
    ic.ellipse(x, y, r * 0.68, r * 0.26, dark(GOLD, 0.1), True, ' fill-opacity="0.5"')


def gem(ic, x, y, s, colour="#4fb8f0"):
    top, mid, bottom = y - 30 * s, y - 10 * s, y + 34 * s
    ic.path(f"M{x - 22 * s:g} {top:g} L{x + 22 * s:g} {top:g} L{x + 40 * s:g} {mid:g} L{x:g} {bottom:g} "
            f"L{x - 40 * s:g} {mid:g} Z", colour)
    ic.path(f"M{x - 22 * s:g} {top:g} L{x + 22 * s:g} {top:g} L{x + 40 * s:g} {mid:g} L{x - 40 * s:g} {mid:g} Z",
            light(colour, 0.3))
    ic.path(f"M{x - 40 * s:g} {mid:g} L{x - 12 * s:g} {mid:g} L{x:g} {bottom:g} Z", light(colour, 0.15), True)
    ic.path(f"M{x + 12 * s:g} {mid:g} L{x + 40 * s:g} {mid:g} L{x:g} {bottom:g} Z", dark(colour, 0.15), True)
    ic.path(f"M{x - 14 * s:g} {top + 4 * s:g} L{x - 4 * s:g} {top + 4 * s:g} L{x - 18 * s:g} {mid - 2 * s:g} "
            f"L{x - 30 * s:g} {mid - 2 * s:g} Z", "#ffffff", True, ' fill-opacity="0.7"')


def bolt(ic, x, y, s, colour="#ffc43d"):
    ic.path(f"M{x + 8 * s:g} {y - 46 * s:g} L{x - 26 * s:g} {y + 6 * s:g} L{x - 2 * s:g} {y + 6 * s:g} "
            f"L{x - 10 * s:g} {y + 46 * s:g} L{x + 28 * s:g} {y - 8 * s:g} L{x + 4 * s:g} {y - 8 * s:g} Z", colour)
    ic.path(f"M{x + 8 * s:g} {y - 46 * s:g} L{x - 26 * s:g} {y + 6 * s:g} L{x - 14 * s:g} {y + 6 * s:g} "
            f"L{x + 2 * s:g} {y - 30 * s:g} Z", "#fff3c0", True, ' fill-opacity="0.8"')


def star(ic, x, y, r, colour="#ffc43d"):
    points = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.5
        points.append(f"{x + rr * math.cos(a):.1f} {y + rr * math.sin(a):.1f}")
    d = "M" + " L".join(points) + " Z"
    ic.add(f'<path d="{d}" fill="{ic.fill(colour)}" stroke="{light(colour, 0.2)}" stroke-width="{r * 0.16:g}" '
           f'stroke-linejoin="round"/>')
    ic.gloss(x - r * 0.3, y - r * 0.3, r * 0.12, r * 0.26, 0.6, 35)


def box3d(ic, x, y, w, h, colour, lid=None):
    """A box seen from the front and a little above: front face, top face."""
    d = w * 0.22
    ic.path(f"M{x - w / 2:g} {y - h:g} L{x - w / 2 + d:g} {y - h - d:g} L{x + w / 2 + d:g} {y - h - d:g} "
            f"L{x + w / 2:g} {y - h:g} Z", lid or light(colour, 0.15))
    ic.path(f"M{x + w / 2:g} {y - h:g} L{x + w / 2 + d:g} {y - h - d:g} L{x + w / 2 + d:g} {y - d:g} L{x + w / 2:g} "
            f"{y:g} Z", dark(colour, 0.2), True)
    ic.rect(x - w / 2, y - h, w, h, 6, colour)


# ----------------------------------------------------------------------------------------------- the chains


def garden():
    def seeds(ic):
        for x, y, a in ((100, 150, -20), (140, 136, 25), (128, 176, 70)):
            ic.group(f"translate({x} {y}) rotate({a})", lambda: (ic.ellipse(0, 0, 22, 15, "#9a6a3f"),
                                                                 ic.gloss(-7, -5, 5, 3, 0.5, 0)))

    def sprout(ic):
        ic.ellipse(128, 182, 74, 30, SOIL)
        ic.line("M128 170 Q126 140 130 118", "#4f9a3a", 8)
        leaf(ic, 130, 120, 46, -30)
        leaf(ic, 128, 126, 42, -160)

    def seedling(ic):
        pot(ic, 128, 214, 100)
        ic.line("M128 130 Q124 100 130 74", "#4f9a3a", 9)
        leaf(ic, 130, 96, 62, -25)
        leaf(ic, 128, 110, 58, -165)
        leaf(ic, 130, 78, 34, -70)

    def bud(ic):
        pot(ic, 128, 220, 96)
        ic.line("M128 136 Q122 96 128 66", "#4f9a3a", 9)
        leaf(ic, 128, 130, 64, -35)
        leaf(ic, 128, 136, 60, -150)
        ic.path("M114 70 Q128 18 142 70 Q128 84 114 70 Z", "#8fd16a")
        ic.path("M121 62 Q128 34 135 62 Z", "#ff8fa3", True, ' fill-opacity="0.7"')

    def tulip(ic):
        pot(ic, 128, 224, 92)
        ic.line("M128 142 Q122 100 128 78", "#4f9a3a", 9)
        leaf(ic, 128, 138, 62, -40)
        leaf(ic, 128, 142, 58, -145)
        tulip_head(ic, 128, 62, 1.5, "#ef5347")

    def bouquet(ic):
        for x, a, colour in ((92, -16, "#ff8fb1"), (164, 16, "#ffc43d"), (128, 0, "#ef5347")):
            ic.line(f"M128 200 L{x + (0 if a == 0 else a):g} 92", "#4f9a3a", 7)
        leaf(ic, 128, 150, 54, -60)
        leaf(ic, 128, 150, 54, -120)
        tulip_head(ic, 88, 92, 1.1, "#ff8fb1")
        tulip_head(ic, 168, 92, 1.1, "#ffc43d")
        tulip_head(ic, 128, 70, 1.25, "#ef5347")
        ic.path("M70 138 L186 138 L142 232 L114 232 Z", "#fff3dc")
        ic.path("M70 138 L128 138 L128 232 L114 232 Z", "#ffffff", True, ' fill-opacity="0.6"')
        ic.path("M104 178 L152 178 L146 196 L110 196 Z", "#5cc4f5")

    def flower_basket(ic):
        basket(ic, 128, 226, 170, 86)
        for x, y, c in ((72, 124, "#ef5347"), (184, 124, "#ff8fb1"), (128, 100, "#ffc43d")):
            tulip_head(ic, x, y, 1.0, c)
        for x, y in ((100, 128), (156, 128), (128, 140)):
            daisy(ic, x, y, 16)
        leaf(ic, 60, 142, 40, -160)
        leaf(ic, 196, 142, 40, -20)
        ic.add('<path d="M52 140 Q128 20 204 140" fill="none" stroke="#b8803e" stroke-width="12"/>')

    return [("garden_1", seeds), ("garden_2", sprout), ("garden_3", seedling), ("garden_4", bud),
            ("garden_5", tulip), ("garden_6", bouquet), ("garden_7", flower_basket)]


def bakery():
    def grains(ic):
        for x, y, a in ((104, 140, -30), (150, 130, 20), (124, 172, 80), (160, 170, -10)):
            ic.group(f"translate({x} {y}) rotate({a})", lambda: (ic.ellipse(0, 0, 20, 13, "#e9b44c"),
                                                                 ic.line("M-12 0 L12 0", "#c98a2e", 2.5)))

    def ear(ic, x=128, y=220, s=1.0, a=0):
        def draw():
            ic.line(f"M0 0 Q-4 {-70 * s:g} 0 {-120 * s:g}", "#c9963e", 6 * s)
            for k in range(5):
                yy = -60 * s - k * 16 * s
                for side in (-1, 1):
                    ic.ellipse(side * 11 * s, yy, 9 * s, 15 * s, "#f0c05a", False,
                               f' transform="rotate({side * 25} {side * 11 * s:g} {yy:g})"')
            ic.ellipse(0, -140 * s, 8 * s, 14 * s, "#f0c05a")
        ic.group(f"translate({x} {y}) rotate({a})", draw)

    def sheaf(ic):
        for a in (-22, -8, 8, 22):
            ear(ic, 128, 226, 0.95, a)
        ear(ic, 128, 230, 1.0, 0)
        ic.rect(100, 168, 56, 16, 6, "#ef5347")

    def sack(ic):
        ic.path("M66 226 Q54 150 84 112 L100 92 L156 92 L172 112 Q202 150 190 226 Q128 240 66 226 Z", "#f1dcb4")
        ic.path("M92 96 Q128 76 164 96 L160 70 Q128 84 96 70 Z", "#e2c08c")
        ic.rect(92, 84, 72, 14, 7, "#b9814f")
        ic.gloss(90, 150, 10, 30, 0.4, 10)
        ear(ic, 128, 200, 0.5, -20)
        ear(ic, 128, 200, 0.5, 20)

    def dough(ic):
        ic.path("M40 150 L216 150 Q208 220 128 226 Q48 220 40 150 Z", "#5cc4f5")
        ic.ellipse(128, 150, 88, 18, "#8fd8fa", True)
        ic.ellipse(128, 134, 66, 40, "#fbecd2")
        ic.gloss(104, 118, 14, 8, 0.7, -15)

    def loaf(ic):
        ic.path("M40 180 Q34 96 128 92 Q222 96 216 180 Q128 200 40 180 Z", "#d98a3a")
        ic.path("M52 170 Q50 110 128 106 Q206 110 204 170 Q128 184 52 170 Z", "#eda550", True)
        for x in (88, 128, 168):
            ic.line(f"M{x - 14} 150 Q{x} 120 {x + 14} 112", "#f8d49a", 8)
        ic.gloss(80, 124, 10, 20, 0.35, 40)

    def cake(ic):
        ic.ellipse(128, 220, 96, 18, "#ffffff", True)
        ic.rect(46, 150, 164, 66, 16, "#f8c9c4")
        ic.rect(70, 96, 116, 60, 14, "#fbe2d8")
        ic.path("M46 160 Q62 176 78 160 Q94 176 110 160 Q126 176 142 160 Q158 176 174 160 Q190 176 210 160 L210 156 "
                "L46 156 Z", "#ffffff", True)
        ic.path("M70 104 Q84 118 98 104 Q112 118 128 104 Q142 118 156 104 Q170 118 186 104 L186 100 L70 100 Z",
                "#ffffff", True)
        ic.circle(128, 84, 16, "#e8473c")
        ic.line("M128 70 Q132 56 142 50", "#4f9a3a", 4)
        ic.gloss(70, 184, 6, 18, 0.35, 0)

    return [("bakery_1", grains), ("bakery_2", lambda ic: ear(ic, 128, 232, 1.25, 12)), ("bakery_3", sheaf),
            ("bakery_4", sack), ("bakery_5", dough), ("bakery_6", loaf), ("bakery_7", cake)]


STEEL = "#9aa7b0"


def tools():
    def nail(ic):
        ic.group("rotate(35 128 128)", lambda: (ic.rect(120, 60, 16, 130, 4, STEEL),
                                                ic.path("M120 188 L136 188 L128 214 Z", STEEL),
                                                ic.rect(98, 48, 60, 16, 6, dark(STEEL, 0.05))))

    def bolt_nut(ic):
        def shank():
            ic.rect(116, 80, 24, 120, 6, STEEL)
            for y in range(100, 200, 12):
                ic.line(f"M116 {y} L140 {y - 6}", dark(STEEL, 0.3), 3)
            ic.path("M92 56 L164 56 L176 80 L80 80 Z", dark(STEEL, 0.05))

        ic.group("rotate(-30 128 128)", shank)
        ic.path("M150 164 L180 164 L196 190 L180 216 L150 216 L134 190 Z", "#c7cfd5")
        ic.circle(165, 190, 10, dark(STEEL, 0.35), True)

    def wrench(ic):
        ic.group("rotate(-40 128 128)", lambda: (
            ic.rect(116, 70, 24, 140, 12, STEEL),
            ic.path("M98 40 Q128 16 158 40 L158 76 Q128 96 98 76 Z", STEEL),
            ic.path("M116 22 L140 22 L140 52 L116 52 Z", "#fff6e3", True),
            ic.circle(128, 192, 8, dark(STEEL, 0.3), True)))

    def hammer(ic):
        ic.group("rotate(-35 128 128)", lambda: (
            ic.rect(116, 86, 26, 140, 12, WOOD),
            ic.rect(70, 44, 118, 50, 12, "#7d8a93"),
            ic.rect(70, 44, 30, 50, 8, "#aab6bd"),
            ic.gloss(110, 56, 30, 6, 0.4, 0)))

    def saw(ic):
        ic.group("rotate(-20 128 128)", lambda: (
            ic.path("M60 100 L200 84 L204 150 L64 150 Z", "#c7cfd5"),
            ic.path("M64 150 " + " ".join(f"L{64 + i * 10 + 5} 162 L{74 + i * 10} 150" for i in range(14)) + " Z",
                    "#9aa7b0"),
            ic.path("M196 70 Q240 70 236 110 L236 150 Q236 170 206 160 L200 84 Z", "#ef5347"),
            ic.path("M210 100 Q224 100 222 114 L222 138 Q214 144 208 136 Z", "#fff6e3", True),
            ic.gloss(110, 114, 40, 5, 0.5, -6)))

    def workbench(ic):
        ic.rect(56, 118, 16, 100, 5, dark(WOOD, 0.15))
        ic.rect(184, 118, 16, 100, 5, dark(WOOD, 0.15))
        ic.rect(60, 180, 136, 12, 5, dark(WOOD, 0.1))
        ic.rect(36, 104, 184, 26, 8, WOOD)
        ic.group("translate(54 -8) rotate(-70 90 90) scale(0.55)", lambda: hammer(ic))
        ic.group("translate(120 28) scale(0.4)", lambda: wrench(ic))
        ic.rect(150, 84, 40, 22, 4, "#5cc4f5")

    return [("tools_1", nail), ("tools_2", bolt_nut), ("tools_3", wrench), ("tools_4", hammer), ("tools_5", saw),
            ("tools_6", workbench)]


RED_APPLE = "#e8473c"


def apple(ic, x, y, r, colour=RED_APPLE):
    ic.path(f"M{x:g} {y - r * 0.7:g} Q{x - r * 0.9:g} {y - r * 1.15:g} {x - r:g} {y - r * 0.1:g} "
            f"Q{x - r * 0.9:g} {y + r:g} {x:g} {y + r * 0.86:g} Q{x + r * 0.9:g} {y + r:g} {x + r:g} {y - r * 0.1:g} "
            f"Q{x + r * 0.9:g} {y - r * 1.15:g} {x:g} {y - r * 0.7:g} Z", colour)
    ic.line(f"M{x:g} {y - r * 0.7:g} Q{x + 2:g} {y - r * 1.1:g} {x + r * 0.2:g} {y - r * 1.25:g}", "#7a5234",
            max(3, r * 0.1))
    leaf(ic, x + r * 0.2, y - r * 1.1, r * 0.6, -20)
    ic.gloss(x - r * 0.45, y - r * 0.3, r * 0.14, r * 0.3, 0.6, 20)


def orchard():
    def blossom(ic):
        ic.line("M40 200 Q120 170 210 90", "#8a5a36", 12)
        leaf(ic, 150, 150, 44, 40)
        leaf(ic, 100, 180, 40, 120)
        for x, y, r in ((128, 110, 30), (190, 84, 22)):
            for k in range(5):
                a = -math.pi / 2 + k * 2 * math.pi / 5
                ic.circle(x + r * 0.8 * math.cos(a), y + r * 0.8 * math.sin(a), r * 0.62, "#ffc9d6")
            ic.circle(x, y, r * 0.35, "#ffc43d")

    return [("orchard_1", blossom), ("orchard_2", lambda ic: apple(ic, 128, 140, 46, "#9bd14a")),
            ("orchard_3", lambda ic: apple(ic, 128, 140, 64)),
            ("orchard_4", lambda ic: (apple(ic, 92, 150, 52, "#f0a032"), apple(ic, 160, 150, 56))),
            ("orchard_5", lambda ic: (apple(ic, 96, 124, 36), apple(ic, 160, 124, 36, "#f0a032"),
                                      apple(ic, 128, 110, 38), basket(ic, 128, 222, 170, 80))),
            ("orchard_6", pie)]


def pie(ic):
    ic.ellipse(128, 196, 104, 32, "#5cc4f5")
    ic.ellipse(128, 176, 96, 40, "#d98a3a")
    ic.ellipse(128, 168, 84, 32, "#eda550")
    for k in range(-3, 4):
        ic.line(f"M{128 + k * 22 - 30} 146 L{128 + k * 22 + 30} 192", "#f8d49a", 9, ' stroke-opacity="0.9"')
    ic.ellipse(128, 168, 84, 32, "#000000", True, ' fill-opacity="0" stroke="#c47a30" stroke-width="8"')
    ic.path("M112 110 q-6 -16 6 -28 q10 -10 2 -24", "none", True, ' stroke="#ffffff" stroke-width="6" '
            'stroke-linecap="round" stroke-opacity="0.7"')
    ic.path("M146 112 q-6 -16 6 -28 q10 -10 2 -24", "none", True, ' stroke="#ffffff" stroke-width="6" '
            'stroke-linecap="round" stroke-opacity="0.7"')


TEA = "#4fae5a"
CHINA = "#fffaf0"


def cup(ic, x, y, s, colour="#5cc4f5"):
    ic.path(f"M{x + 40 * s:g} {y - 30 * s:g} Q{x + 74 * s:g} {y - 30 * s:g} {x + 62 * s:g} {y:g} "
            f"Q{x + 52 * s:g} {y + 20 * s:g} {x + 30 * s:g} {y + 14 * s:g}", "none", True,
            f' stroke="{CHINA}" stroke-width="{10 * s:g}"')
    ic.path(f"M{x - 50 * s:g} {y - 40 * s:g} L{x + 50 * s:g} {y - 40 * s:g} Q{x + 48 * s:g} {y + 30 * s:g} "
            f"{x:g} {y + 34 * s:g} Q{x - 48 * s:g} {y + 30 * s:g} {x - 50 * s:g} {y - 40 * s:g} Z", CHINA)
    ic.ellipse(x, y - 40 * s, 50 * s, 10 * s, "#b5763a", True)
    ic.rect(x - 46 * s, y - 14 * s, 92 * s, 12 * s, 4 * s, colour, True)


def tea():
    def tea_leaf(ic):
        leaf(ic, 56, 190, 150, -45, TEA)

    def sprig(ic):
        ic.line("M128 226 Q124 160 130 70", "#6b8e3a", 7)
        leaf(ic, 128, 180, 80, -30, TEA)
        leaf(ic, 128, 150, 76, -150, TEA)
        leaf(ic, 130, 110, 64, -40, TEA)
        leaf(ic, 130, 76, 40, -95, light(TEA, 0.2))

    def teacup(ic):
        cup(ic, 118, 150, 1.3)

    def steaming(ic):
        ic.ellipse(128, 206, 100, 22, CHINA)
        ic.ellipse(128, 202, 70, 12, dark(CHINA, 0.08), True)
        cup(ic, 118, 160, 1.1)
        for x in (98, 128):
            ic.line(f"M{x} 96 q-10 -16 0 -30 q10 -14 0 -30", "#ffffff", 7, ' stroke-opacity="0.8"')

    def teapot(ic, x=128, y=150, s=1.0):
        ic.path(f"M{x + 58 * s:g} {y - 10 * s:g} Q{x + 96 * s:g} {y - 20 * s:g} {x + 110 * s:g} {y - 50 * s:g} "
                f"L{x + 96 * s:g} {y - 46 * s:g} Q{x + 80 * s:g} {y - 4 * s:g} {x + 56 * s:g} {y + 24 * s:g} Z",
                "#5cc4f5")
        ic.path(f"M{x - 60 * s:g} {y - 30 * s:g} Q{x - 104 * s:g} {y - 30 * s:g} {x - 92 * s:g} {y + 6 * s:g} "
                f"Q{x - 84 * s:g} {y + 30 * s:g} {x - 56 * s:g} {y + 26 * s:g}", "none", True,
                f' stroke="{dark("#5cc4f5", 0.1)}" stroke-width="{12 * s:g}"')
        ic.ellipse(x, y + 10 * s, 72 * s, 60 * s, "#5cc4f5")
        ic.ellipse(x, y - 44 * s, 40 * s, 12 * s, dark("#5cc4f5", 0.1))
        ic.circle(x, y - 60 * s, 12 * s, "#ffc43d")
        daisy(ic, x - 14 * s, y + 14 * s, 16 * s)
        ic.gloss(x - 40 * s, y - 10 * s, 10 * s, 22 * s, 0.5, 30)

    def tea_set(ic):
        ic.ellipse(128, 212, 116, 26, "#b9814f")
        ic.ellipse(128, 206, 108, 20, light("#b9814f", 0.2), True)
        teapot(ic, 128, 140, 0.78)
        cup(ic, 50, 196, 0.5)
        cup(ic, 196, 196, 0.5)

    return [("tea_1", tea_leaf), ("tea_2", sprig), ("tea_3", teacup), ("tea_4", steaming),
            ("tea_5", lambda ic: teapot(ic)), ("tea_6", tea_set)]


def woodwork():
    def twig(ic):
        ic.line("M60 196 Q128 150 200 70", "#8a5a36", 10)
        ic.line("M136 140 Q150 110 144 84", "#8a5a36", 6)
        leaf(ic, 144, 86, 40, -80)

    def branch(ic):
        ic.line("M36 214 Q128 150 220 56", "#8a5a36", 16)
        ic.line("M110 160 Q100 110 120 76", "#8a5a36", 9)
        ic.line("M160 118 Q196 118 214 140", "#8a5a36", 8)
        for x, y, a in ((120, 78, -80), (214, 140, 30), (220, 58, -40), (96, 120, -150), (180, 90, -20)):
            leaf(ic, x, y, 46, a)

    def log(ic, x=128, y=140, s=1.0):
        ic.rect(x - 90 * s, y - 40 * s, 170 * s, 80 * s, 36 * s, "#a66e3e")
        for k in (-16, 4, 22):
            ic.line(f"M{x - 70 * s:g} {y + k * s:g} L{x + 60 * s:g} {y + k * s:g}", dark("#a66e3e", 0.2), 4 * s,
                    ' stroke-opacity="0.5"')
        ic.ellipse(x + 80 * s, y, 26 * s, 40 * s, "#e8c08a")
        ic.ellipse(x + 80 * s, y, 16 * s, 26 * s, "#000000", True,
                   f' fill-opacity="0" stroke="#c99a5e" stroke-width="{4 * s:g}"')
        ic.ellipse(x + 80 * s, y, 6 * s, 10 * s, "#c99a5e", True)

    def planks(ic, n=2):
        for i in range(n):
            y = 180 - i * 34
            ic.group(f"translate(0 {y}) rotate(-8 128 0)", lambda: (
                ic.rect(32, -16, 192, 30, 6, "#e0a86a"),
                ic.line("M50 -2 L206 -2", "#c58b4f", 3, ' stroke-opacity="0.7"'),
                ic.rect(32, -16, 192, 8, 4, "#ffffff", True, ' fill-opacity="0.25"')))

    def chair(ic):
        ic.rect(70, 40, 14, 176, 6, dark(WOOD, 0.1))
        ic.rect(160, 40, 14, 176, 6, dark(WOOD, 0.1))
        for y in (56, 84, 112):
            ic.rect(70, y, 104, 12, 5, WOOD)
        ic.path("M52 136 L196 136 L206 160 L42 160 Z", "#e0a86a")
        ic.rect(52, 160, 14, 62, 5, WOOD)
        ic.rect(180, 160, 14, 62, 5, WOOD)
        ic.rect(60, 132, 124, 10, 5, "#ef5347")

    return [("wood_1", twig), ("wood_2", branch), ("wood_3", lambda ic: log(ic)),
            ("wood_4", lambda ic: planks(ic, 2)), ("wood_5", lambda ic: (planks(ic, 4), log(ic, 118, 70, 0.45))),
            ("wood_6", chair)]


def currencies():
    def stack(ic, n, x=128, base=200, r=58):
        for i in range(n):
            coin_edge(ic, x + (i % 2) * 4 - 2, base - i * 14, r)

    def pile(ic):
        for x, y in ((80, 196), (176, 196), (128, 200), (104, 172), (152, 172), (128, 146)):
            coin_edge(ic, x, y, 44)
        coin(ic, 92, 118, 34)
        coin(ic, 170, 128, 30)

    def pouch(ic):
        ic.path("M58 218 Q40 140 96 108 L108 92 L148 92 L160 108 Q216 140 198 218 Q128 236 58 218 Z", "#b9814f")
        ic.rect(94, 82, 68, 18, 9, "#ef5347")
        ic.gloss(88, 150, 10, 26, 0.3, 10)
        coin(ic, 128, 170, 36)
        coin(ic, 88, 76, 24)
        coin(ic, 168, 70, 22)

    def gems2(ic):
        gem(ic, 96, 150, 1.0, "#b48cf0")
        gem(ic, 160, 136, 1.3)

    def crown(ic):
        ic.path("M44 200 L32 96 L86 140 L128 70 L170 140 L224 96 L212 200 Z", GOLD)
        ic.rect(44, 190, 168, 26, 8, dark(GOLD, 0.1))
        gem(ic, 128, 150, 0.55, "#ef5347")
        gem(ic, 76, 168, 0.38)
        gem(ic, 180, 168, 0.38, "#58b526")
        for x, y in ((32, 96), (128, 70), (224, 96)):
            ic.circle(x, y, 10, light(GOLD, 0.2))

    def jar(ic):
        ic.rect(66, 70, 124, 150, 34, "#bfe9fb", False, ' fill-opacity="0.85"')
        ic.rect(80, 52, 96, 26, 8, "#b9814f")
        bolt(ic, 128, 146, 1.2)
        ic.gloss(90, 110, 8, 36, 0.55, 0)

    def medal(ic):
        ic.path("M92 40 L120 40 L140 120 L112 120 Z", "#5cc4f5")
        ic.path("M164 40 L136 40 L116 120 L144 120 Z", "#2f9fe0")
        ic.circle(128, 160, 62, GOLD)
        star(ic, 128, 160, 42, light(GOLD, 0.25))

    def trophy(ic):
        ic.path("M72 52 L184 52 Q184 140 128 150 Q72 140 72 52 Z", GOLD)
        for side in (-1, 1):
            ic.path(f"M{128 + side * 56} 70 Q{128 + side * 100} 70 {128 + side * 86} 106 Q{128 + side * 76} 126 "
                    f"{128 + side * 44} 124", "none", True, f' stroke="{dark(GOLD, 0.1)}" stroke-width="12"')
        ic.rect(116, 146, 24, 34, 4, dark(GOLD, 0.15))
        ic.rect(80, 178, 96, 40, 10, "#b9814f")
        ic.rect(96, 190, 64, 16, 4, light(GOLD, 0.1))
        star(ic, 128, 96, 26, light(GOLD, 0.3))
        ic.gloss(92, 84, 8, 24, 0.5, 10)

    return [
        ("coins_1", lambda ic: coin(ic, 128, 132, 70)), ("coins_2", lambda ic: stack(ic, 3)),
        ("coins_3", lambda ic: stack(ic, 6, base=214)), ("coins_4", pile), ("coins_5", pouch),
        ("gems_1", lambda ic: gem(ic, 128, 128, 1.4)), ("gems_2", gems2),
        ("gems_3", lambda ic: (gem(ic, 80, 168, 0.9, "#b48cf0"), gem(ic, 176, 168, 0.9, "#58b526"),
                               gem(ic, 128, 118, 1.3))), ("gems_4", crown),
        ("bolts_1", lambda ic: bolt(ic, 128, 128, 1.4)),
        ("bolts_2", lambda ic: (bolt(ic, 96, 140, 1.3), bolt(ic, 164, 120, 1.4))),
        ("bolts_3", lambda ic: (ic.circle(128, 128, 92, "#5cc4f5"), bolt(ic, 128, 128, 1.5))), ("bolts_4", jar),
        ("exp_1", lambda ic: star(ic, 128, 132, 74)),
        ("exp_2", lambda ic: (star(ic, 98, 150, 60), star(ic, 168, 100, 50))), ("exp_3", medal), ("exp_4", trophy),
    ]


def boxes():
    def toolbox(colour, clasp=GOLD):
        def draw(ic):
            ic.path("M92 92 Q92 56 128 56 Q164 56 164 92", "none", True,
                    f' stroke="{dark(colour, 0.3)}" stroke-width="14" stroke-linecap="round"')
            ic.rect(36, 86, 184, 124, 22, colour)
            ic.rect(36, 86, 184, 40, 18, light(colour, 0.15))
            ic.rect(36, 122, 184, 8, 4, dark(colour, 0.25), True)
            ic.rect(110, 114, 36, 26, 6, clasp)
            ic.gloss(64, 104, 20, 7, 0.5, 0)
        return draw

    def chest(ic):
        ic.rect(36, 120, 184, 100, 14, "#b9814f")
        ic.path("M36 130 L36 110 Q36 54 128 54 Q220 54 220 110 L220 130 Z", "#cf9a68")
        for x in (64, 184):
            ic.rect(x - 10, 56, 20, 164, 4, GOLD)
        ic.rect(36, 122, 184, 14, 4, dark(GOLD, 0.1))
        ic.rect(110, 118, 36, 44, 8, GOLD)
        ic.circle(128, 136, 7, dark(GOLD, 0.5), True)
        ic.gloss(96, 76, 30, 8, 0.4, -8)

    def bubble(ic):
        ic.add('<defs><radialGradient id="film" cx="0.5" cy="0.5" r="0.5">'
               '<stop offset="0.7" stop-color="#dff6ff" stop-opacity="0.1"/>'
               '<stop offset="0.93" stop-color="#9fdcf7" stop-opacity="0.55"/>'
               '<stop offset="1" stop-color="#6cc9f2" stop-opacity="0.8"/></radialGradient></defs>')
        ic.circle(128, 128, 112, "url(#film)", True)
        ic.add('<path d="M60 96 Q72 56 112 46" fill="none" stroke="#ffffff" stroke-width="14" stroke-linecap="round" '
               'stroke-opacity="0.85"/>')
        ic.circle(190, 186, 9, "#ffffff", True, ' fill-opacity="0.7"')

    def boxed(ic):
        box3d(ic, 118, 220, 170, 140, "#d49a5e")
        ic.rect(110, 80, 18, 140, 3, "#e9c28f", True)
        ic.path("M70 66 L98 52 L192 52 L166 66 Z", "#e9c28f", True, ' fill-opacity="0"')
        ic.gloss(60, 120, 8, 26, 0.3, 0)

    def locked(ic):
        ic.path("M84 112 L84 84 Q84 40 128 40 Q172 40 172 84 L172 112", "none", True,
                ' stroke="#9aa7b0" stroke-width="22"')
        ic.rect(56, 104, 144, 116, 26, GOLD)
        ic.circle(128, 150, 16, dark(GOLD, 0.55), True)
        ic.rect(120, 154, 16, 36, 6, dark(GOLD, 0.55), True)
        ic.gloss(84, 128, 10, 26, 0.5, 10)

    return [("toolbox_small", toolbox("#ef5347")), ("toolbox_medium", toolbox("#2f9fe0")),
            ("toolbox_large", toolbox("#8f5bd8", "#ffe08a")), ("chest", chest), ("element_bubble", bubble),
            ("cell_boxed", boxed), ("cell_locked", locked)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--out", default=os.path.join(root, "content", "art", "board"))
    parser.add_argument("--manifest", action="store_true")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name, draw in garden() + bakery() + tools() + orchard() + tea() + woodwork() + currencies() + boxes():
        icon = Icon(name)
        draw(icon)
        icon.write(args.out)
        if args.manifest:
            print(f'    "{name}": {{ "atlas": "board", "svg": "board/{name}.svg" }},')
    return 0


if __name__ == "__main__":
    sys.exit(main())
