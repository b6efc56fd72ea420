#!/usr/bin/env python3
"""Draws Mendwick's town as SVG files in content/art/town/: ground pieces, buildings, trees and props.

Everything shares one projection, that of the town camera (orthographic, pitch 30, yaw 45): one cell of the ground
is a 256 x 128 pixel diamond, one unit of height is 156.77 pixels, and world +x runs up and to the right on screen,
+z up and to the left. Faces are shaded by one light from the upper left. Ground pieces are drawn top-down and
projected by the SVG itself; standing things are drawn from 3D points. The output is the same on every run.

    tools/make_town_art.py [--out DIR] [--manifest]

--manifest prints the sprites.json lines of the standing sprites, whose pivots depend on the drawings.
"""

import argparse
import math
import os
import random
import sys

CELL_X = 128.0  # half the screen width of a cell
CELL_Y = 64.0  # half its screen height
HEIGHT = 156.77  # screen pixels per unit of height: 181.02 * cos(30)
OBJECT_SCALE = 0.75  # standing sprites are rasterised at 3/4 of the ground's pixels per unit
LIGHT = (-0.55, 1.0, -0.25)  # towards the light: up, to the left (-x) and a little to the right (-z)

INK = "#5b3a29"
WOOD = "#b9814f"
WOOD_DARK = "#8a5a36"
CREAM = "#fff3dc"
SAND = "#f1dcb4"
GLASS = "#7fd0f7"


def iso(x, y, z):
    return ((x - z) * CELL_X, -(x + z) * CELL_Y - y * HEIGHT)


def hex_rgb(colour):
    colour = colour.lstrip("#")
    return [int(colour[i : i + 2], 16) for i in (0, 2, 4)]


def rgb_hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(c))):02x}" for c in rgb)


def mix(a, b, t):
    return rgb_hex([x + (y - x) * t for x, y in zip(hex_rgb(a), hex_rgb(b))])


def shade(colour, normal):
    """The colour of a face with this outward normal under the town's light."""
    length = math.sqrt(sum(c * c for c in LIGHT)) * math.sqrt(sum(c * c for c in normal))
    facing = sum(a * b for a, b in zip(LIGHT, normal)) / length
    if facing >= 0.55:
        return mix(colour, "#fffaf0", (facing - 0.55) * 0.35)
    return mix(colour, "#3d2a3a", (0.55 - facing) * 0.42)


def fmt(v):
    text = f"{v:.1f}"
    return text[:-2] if text.endswith(".0") else text


def pts(points):
    return " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)


class Picture:
    """One standing sprite: SVG elements in screen pixels around the world origin, which becomes the pivot."""

    def __init__(self, name, margin=8):
        self.name = name
        self.items = []
        self.defs = []
        self.margin = margin
        self.atlas = "scenery"
        self.min = [0.0, 0.0]
        self.max = [0.0, 0.0]

    def grow(self, points, spread=0.0):
        for x, y in points:
            self.min = [min(self.min[0], x - spread), min(self.min[1], y - spread)]
            self.max = [max(self.max[0], x + spread), max(self.max[1], y + spread)]

    def poly(self, points3d, fill, extra=""):
        points = [iso(*p) for p in points3d]
        self.grow(points)
        self.items.append(f'<polygon points="{pts(points)}" fill="{fill}"{extra}/>')

    def poly2(self, points, fill, extra="", spread=0.0):
        self.grow(points, spread)
        self.items.append(f'<polygon points="{pts(points)}" fill="{fill}"{extra}/>')

    def raw(self, text, points=(), spread=0.0):
        self.grow(points, spread)
        self.items.append(text)

    def circle(self, x, y, r, fill, extra=""):
        self.grow([(x - r, y - r), (x + r, y + r)])
        self.items.append(f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(r)}" fill="{fill}"{extra}/>')

    def ellipse(self, x, y, rx, ry, fill, extra="", spread=0.0):
        self.grow([(x - rx, y - ry), (x + rx, y + ry)], spread)
        self.items.append(
            f'<ellipse cx="{fmt(x)}" cy="{fmt(y)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="{fill}"{extra}/>'
        )

    def ground_shadow(self, x0, x1, z0, z1, reach=0.6, opacity=0.22):
        """A soft shadow on the ground, cast away from the light (towards -z)."""
        blur = 14
        points = [iso(x0, 0, z1), iso(x1, 0, z1), iso(x1 + 0.15, 0, z0 - reach), iso(x0 + 0.15, 0, z0 - reach)]
        self.grow(points, blur * 2.5)
        if "soft" not in "".join(self.defs):
            self.defs.append(
                f'<filter id="soft" x="-50%" y="-50%" width="200%" height="200%">'
                f'<feGaussianBlur stdDeviation="{blur}"/></filter>'
            )
        self.items.append(
            f'<polygon points="{pts(points)}" fill="#2f4a1e" fill-opacity="{opacity}" filter="url(#soft)"/>'
        )

    def round_shadow(self, x, y, rx, ry, opacity=0.25):
        blur = 6
        if "roundsoft" not in "".join(self.defs):
            self.defs.append(
                f'<filter id="roundsoft" x="-50%" y="-50%" width="200%" height="200%">'
                f'<feGaussianBlur stdDeviation="{blur}"/></filter>'
            )
        self.ellipse(x, y, rx, ry, "#2f4a1e", f' fill-opacity="{opacity}" filter="url(#roundsoft)"', spread=blur * 3)

    def box(self, x0, x1, z0, z1, y0, y1, colour, top=None, left=None, right=None):
        """The three faces of a box the camera sees: the -x face, the -z face and the top."""
        self.poly([(x0, y0, z1), (x0, y0, z0), (x0, y1, z0), (x0, y1, z1)], left or shade(colour, (-1, 0, 0)))
        self.poly([(x0, y0, z0), (x1, y0, z0), (x1, y1, z0), (x0, y1, z0)], right or shade(colour, (0, 0, -1)))
        self.poly([(x0, y1, z0), (x1, y1, z0), (x1, y1, z1), (x0, y1, z1)], top or shade(colour, (0, 1, 0)))

    def write(self, folder, scale=OBJECT_SCALE):
        m = self.margin
        half = max(-self.min[0], self.max[0]) + m
        top, bottom = self.min[1] - m, self.max[1] + m
        width, height = 2 * half, bottom - top
        self.pivot = (0.5, bottom / height)
        svg = [
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(width * scale)}" height="{round(height * scale)}" '
            f'viewBox="{fmt(-half)} {fmt(top)} {fmt(width)} {fmt(height)}">'
        ]
        if self.defs:
            svg.append("  <defs>" + "".join(self.defs) + "</defs>")
        svg += ["  " + item for item in self.items]
        svg.append("</svg>")
        with open(os.path.join(folder, self.name + ".svg"), "w") as out:
            out.write("\n".join(svg) + "\n")


# ----------------------------------------------------------------------------------------------- building parts


def face_x(x, u0, u1, v0, v1):
    """A rectangle on a wall facing -x: u runs along z, v is height."""
    return [(x, v0, u1), (x, v0, u0), (x, v1, u0), (x, v1, u1)]


def face_z(z, u0, u1, v0, v1):
    """A rectangle on a wall facing -z: u runs along x."""
    return [(u0, v0, z), (u1, v0, z), (u1, v1, z), (u0, v1, z)]


def window(pic, face, at, u, v, w=0.42, h=0.5, frame=CREAM, shutters=None):
    """A window with a frame, glass, a cross and a sill, on the wall facing -x (face "x") or -z (face "z")."""
    rect = face_x if face == "x" else face_z
    normal = (-1, 0, 0) if face == "x" else (0, 0, -1)
    f = 0.06
    if shutters:
        pic.poly(rect(at, u - w / 2 - 0.2, u - w / 2 - 0.02, v, v + h), shade(shutters, normal))
        pic.poly(rect(at, u + w / 2 + 0.02, u + w / 2 + 0.2, v, v + h), shade(shutters, normal))
    pic.poly(rect(at, u - w / 2 - f, u + w / 2 + f, v - f, v + h + f), shade(frame, normal))
    pic.poly(rect(at, u - w / 2, u + w / 2, v, v + h), shade(GLASS, normal))
    pic.poly(rect(at, u - w / 2, u + w / 2 - w * 0.45, v + h * 0.55, v + h), shade("#c4ecff", normal))
    pic.poly(rect(at, u - 0.018, u + 0.018, v, v + h), shade(frame, normal))
    pic.poly(rect(at, u - w / 2, u + w / 2, v + h / 2 - 0.018, v + h / 2 + 0.018), shade(frame, normal))
    pic.poly(rect(at, u - w / 2 - f * 1.6, u + w / 2 + f * 1.6, v - f * 1.8, v - f * 0.6), shade(WOOD, normal))


def door(pic, face, at, u, w=0.5, h=0.9, colour=WOOD_DARK, arch=True):
    rect = face_x if face == "x" else face_z
    normal = (-1, 0, 0) if face == "x" else (0, 0, -1)

    def point(du, dv):
        return (at, dv, u + du) if face == "x" else (u + du, dv, at)

    frame = []
    inner = []
    for edge, half, height in ((frame, w / 2 + 0.06, h + 0.06), (inner, w / 2, h)):
        edge.append(point(-half, 0))
        rise = half if arch else 0
        steps = 10 if arch else 1
        for i in range(steps + 1):
            a = math.pi * i / steps
            edge.append(point(-half * math.cos(a), height - rise + rise * math.sin(a) * 0.75))
        edge.append(point(half, 0))
    pic.poly(frame, shade(CREAM, normal))
    pic.poly(inner, shade(colour, normal))
    for k in (-1, 1):
        pic.poly(rect(at, u + k * w / 6 - 0.012, u + k * w / 6 + 0.012, 0.02, h - 0.12), shade(WOOD_DARK, normal),
                 ' fill-opacity="0.6"')
    knob = iso(*point(w * 0.3, h * 0.45))
    pic.circle(knob[0], knob[1], 4, "#ffd35a")
    pic.poly([point(-w / 2 - 0.12, 0), point(w / 2 + 0.12, 0), point(w / 2 + 0.12, 0.05), point(-w / 2 - 0.12, 0.05)],
             shade("#c9b9a6", (0, 1, 0)))


def gable_house(pic, x0, x1, z0, z1, wall, walls, roof, rise, over=0.22, trim=CREAM):
    """Walls from y 0 to `wall` and a roof whose ridge runs along x, `rise` above the eaves."""
    zc = (z0 + z1) / 2
    pic.box(x0, x1, z0, z1, 0, wall, walls)
    # Shade under the eaves and at the foot of the walls.
    pic.poly(face_x(x0, z0, z1, wall - 0.16, wall), "#000000", ' fill-opacity="0.10"')
    pic.poly(face_z(z0, x0, x1, wall - 0.16, wall), "#000000", ' fill-opacity="0.12"')
    pic.poly(face_x(x0, z0, z1, 0, 0.12), "#5b3a29", ' fill-opacity="0.12"')
    pic.poly(face_z(z0, x0, x1, 0, 0.12), "#5b3a29", ' fill-opacity="0.12"')
    gable = [(x0, wall, z1), (x0, wall, z0), (x0, wall + rise, zc)]
    pic.poly(gable, shade(walls, (-1, 0, 0)))
    return (x0, x1, z0, z1, wall, roof, rise, over, zc, trim)


def gable_roof(pic, house):
    x0, x1, z0, z1, wall, roof, rise, over, zc, trim = house
    drop = over * rise / ((z1 - z0) / 2)
    ex0, ex1 = x0 - over, x1 + over
    back = [(ex0, wall + rise, zc), (ex1, wall + rise, zc), (ex1, wall - drop, z1 + over), (ex0, wall - drop, z1 + over)]
    front = [(ex0, wall - drop, z0 - over), (ex1, wall - drop, z0 - over), (ex1, wall + rise, zc), (ex0, wall + rise, zc)]
    pic.poly(back, shade(roof, (0, (z1 - z0) / 2, rise)))
    pic.poly(front, shade(roof, (0, (z1 - z0) / 2, -rise)))
    # Rows of tiles: darker lines across the front slope.
    rows = 5
    for i in range(1, rows):
        t = i / rows
        y = wall - drop + (rise + drop) * t
        z = z0 - over + (zc - z0 + over) * t
        a, b = iso(ex0, y, z), iso(ex1, y, z)
        pic.raw(f'<line x1="{fmt(a[0])}" y1="{fmt(a[1])}" x2="{fmt(b[0])}" y2="{fmt(b[1])}" '
                f'stroke="{shade(roof, (0, 0, -1))}" stroke-width="5" stroke-linecap="round" stroke-opacity="0.55"/>')
    # The bargeboards along the gable end and the eave, lighter, with some thickness.
    t = 0.09
    pic.poly([(ex0, wall - drop, z0 - over), (ex0, wall + rise, zc), (ex0, wall + rise + t, zc),
              (ex0, wall - drop + t, z0 - over - 0.02)], shade(trim, (-1, 0, 0)))
    pic.poly([(ex0, wall - drop, z1 + over), (ex0, wall + rise, zc), (ex0, wall + rise + t, zc),
              (ex0, wall - drop + t, z1 + over + 0.02)], shade(trim, (-1, 0.2, 0)))
    pic.poly([(ex0, wall - drop, z0 - over), (ex1, wall - drop, z0 - over), (ex1, wall - drop - t, z0 - over),
              (ex0, wall - drop - t, z0 - over)], shade(mix(roof, INK, 0.25), (0, 0, -1)))
    ridge_a, ridge_b = iso(ex0, wall + rise + t * 0.6, zc), iso(ex1, wall + rise + t * 0.6, zc)
    pic.raw(f'<line x1="{fmt(ridge_a[0])}" y1="{fmt(ridge_a[1])}" x2="{fmt(ridge_b[0])}" y2="{fmt(ridge_b[1])}" '
            f'stroke="{mix(roof, "#fff6e3", 0.35)}" stroke-width="12" stroke-linecap="round"/>')


def chimney(pic, x, z, y0, y1, colour="#c87a5a", smoke=True):
    pic.box(x - 0.16, x + 0.16, z - 0.16, z + 0.16, y0, y1, colour)
    pic.box(x - 0.2, x + 0.2, z - 0.2, z + 0.2, y1, y1 + 0.08, mix(colour, INK, 0.2))
    if smoke:
        sx, sy = iso(x, y1 + 0.3, z)
        for dx, dy, r, o in ((0, 0, 18, 0.75), (14, -26, 23, 0.6), (34, -56, 27, 0.45)):
            pic.circle(sx + dx, sy + dy, r, "#ffffff", f' fill-opacity="{o}"')


# ------------------------------------------------------------------------------------------------ buildings


def boards(pic, face, at, u, v, w, h):
    """Two planks nailed crosswise over a window the storm broke."""
    rect = face_x if face == "x" else face_z
    normal = (-1, 0, 0) if face == "x" else (0, 0, -1)

    def point(du, dv):
        return (at, v + dv, u + du) if face == "x" else (u + du, v + dv, at)

    pic.poly(rect(at, u - w / 2 - 0.06, u + w / 2 + 0.06, v - 0.06, v + h + 0.06), shade("#4b3a3a", normal))
    for a, b in (((-1, 0.1), (1, 0.8)), ((-1, 0.85), (1, 0.2))):
        t = 0.07
        (ua, va), (ub, vb) = a, b
        pic.poly([point(ua * (w / 2 + 0.1), va * h - t), point(ub * (w / 2 + 0.1), vb * h - t),
                  point(ub * (w / 2 + 0.1), vb * h + t), point(ua * (w / 2 + 0.1), va * h + t)],
                 shade("#c9955e", normal))


def inn(stage="mended"):
    """The inn, mended, or as the storm left it ("storm"): tiles torn off the roof, the ground floor's windows
    boarded up, the chimney cold and the sign fallen against the wall; or dressed for its first guests ("festive"):
    bunting along the eaves and flower boxes under the upper windows."""
    storm = stage == "storm"
    pic = Picture({"storm": "inn_storm", "festive": "inn_festive"}.get(stage, "inn"))
    if stage != "mended":
        pic.atlas = "mending"
    x0, x1, z0, z1 = -1.75, 1.75, -1.3, 1.3
    pic.ground_shadow(x0, x1, z0, z1, reach=0.9)
    # A stone footing, then cream walls with timber on the upper floor.
    pic.box(x0 - 0.06, x1 + 0.06, z0 - 0.06, z1 + 0.06, 0, 0.18, "#c9bca8")
    house = gable_house(pic, x0, x1, z0, z1, 2.1, "#fbe6c2", "#ef6f55", 1.35)
    wall = 2.1
    for u in (x0 + 0.05, -0.6, 0.6, x1 - 0.05):
        pic.poly(face_z(z0, u - 0.05, u + 0.05, 1.12, wall), shade(WOOD_DARK, (0, 0, -1)))
    pic.poly(face_z(z0, x0, x1, 1.08, 1.18), shade(WOOD_DARK, (0, 0, -1)))
    for u in (z0 + 0.05, z1 - 0.05):
        pic.poly(face_x(x0, u - 0.05, u + 0.05, 1.12, wall), shade(WOOD_DARK, (-1, 0, 0)))
    pic.poly(face_x(x0, z0, z1, 1.08, 1.18), shade(WOOD_DARK, (-1, 0, 0)))
    door(pic, "z", z0, -0.1, w=0.62, h=0.88)
    for u in (-1.2, 0.95):
        if storm:
            boards(pic, "z", z0, u, 0.34, 0.48, 0.48)
        else:
            window(pic, "z", z0, u, 0.34, w=0.48, h=0.48, shutters="#5aa6e0")
    for u in (-1.2, 0.0, 1.2):
        window(pic, "z", z0, u, 1.36, w=0.42, h=0.44, frame="#fff6e3")
        if stage == "festive":
            flower_box(pic, u, z0, 1.3)
    for u in (-0.55, 0.55):
        if storm:
            boards(pic, "x", x0, u, 0.34, 0.46, 0.48)
        else:
            window(pic, "x", x0, u, 0.34, w=0.46, h=0.48, shutters="#5aa6e0")
    window(pic, "x", x0, 0.0, 1.4, w=0.46, h=0.46)
    window(pic, "x", x0, 0.0, 2.45, w=0.34, h=0.34)
    # A little porch roof over the door.
    pic.poly([(-0.62, 1.0, z0), (0.42, 1.0, z0), (0.42, 0.86, z0 - 0.45), (-0.62, 0.86, z0 - 0.45)],
             shade("#ef6f55", (0, 1, -0.5)))
    pic.poly([(-0.62, 0.86, z0 - 0.45), (0.42, 0.86, z0 - 0.45), (0.42, 0.8, z0 - 0.45), (-0.62, 0.8, z0 - 0.45)],
             shade("#c9523f", (0, 0, -1)))
    for u in (-0.58, 0.38):
        pic.box(u - 0.03, u + 0.03, z0 - 0.44, z0 - 0.38, 0, 0.82, WOOD)
    chimney(pic, 1.05, 0.45, 2.7, 3.3 if storm else 3.75, smoke=not storm)
    gable_roof(pic, house)
    if storm:
        storm_damage(pic, house)
        return pic
    # The hanging sign: a board with a frothy mug, on a bracket out of the corner.
    pic.box(x0 - 0.02, x0 + 0.02, z0 - 0.75, z0 - 0.02, 1.9, 1.95, WOOD_DARK)
    bx, by = iso(x0, 1.72, z0 - 0.55)
    pic.raw(f'<line x1="{fmt(bx - 20)}" y1="{fmt(by - 12)}" x2="{fmt(bx - 20)}" y2="{fmt(by - 40)}" '
            f'stroke="{INK}" stroke-width="3"/><line x1="{fmt(bx + 20)}" y1="{fmt(by + 8)}" x2="{fmt(bx + 20)}" '
            f'y2="{fmt(by - 22)}" stroke="{INK}" stroke-width="3"/>')
    board = [(x0, 1.2, z0 - 0.25), (x0, 1.2, z0 - 0.85), (x0, 1.72, z0 - 0.85), (x0, 1.72, z0 - 0.25)]
    pic.poly(board, shade("#d99a5b", (0, 0, -1)))
    pic.poly([(x0, 1.25, z0 - 0.3), (x0, 1.25, z0 - 0.8), (x0, 1.67, z0 - 0.8), (x0, 1.67, z0 - 0.3)],
             shade("#e9b274", (0, 0, -1)))
    # A frothy mug painted on the board.
    pic.poly(face_x(x0, z0 - 0.66, z0 - 0.44, 1.3, 1.56), "#ffc94a")
    pic.poly(face_x(x0, z0 - 0.66, z0 - 0.6, 1.3, 1.56), "#ffe08a")
    pic.poly(face_x(x0, z0 - 0.44, z0 - 0.36, 1.36, 1.5), "#ffc94a")
    pic.poly(face_x(x0, z0 - 0.44, z0 - 0.4, 1.4, 1.46), "#e9b274")
    fx, fy = iso(x0, 1.58, z0 - 0.55)
    pic.ellipse(fx, fy, 14, 9, "#ffffff")
    pic.ellipse(fx - 9, fy + 3, 8, 7, "#ffffff")
    pic.ellipse(fx + 9, fy - 3, 8, 7, "#ffffff")
    if stage == "festive":
        flag_string(pic, (x0 - 0.22, 2.02, z0 - 0.24), (x1 + 0.22, 2.02, z0 - 0.24), 11)
        flag_string(pic, (x0 - 0.24, 2.02, z0 - 0.22), (x0 - 0.24, 2.02, z1 + 0.22), 8)
    return pic


def flower_box(pic, u, z, y):
    """A box of red and yellow flowers under a window of the wall facing -z."""
    pic.box(u - 0.27, u + 0.27, z - 0.14, z, y - 0.14, y, "#8a5a36")
    for k, colour in enumerate(("#ef5347", "#ffc94a", "#ff8fb1", "#ef5347", "#ffc94a")):
        cx, cy = iso(u - 0.2 + 0.1 * k, y + 0.04, z - 0.07)
        pic.circle(cx, cy - 4, 8, "#58ab45")
        pic.circle(cx, cy - 9, 6, colour)


def flag_string(pic, start, end, flags):
    """A string of little flags hung between two points, sagging in the middle."""
    colours = ("#e4574b", "#ffc94a", "#5aa6e0", "#58ab45", "#ff8fb1")

    def along(t):
        return tuple(a + (b - a) * t for a, b in zip(start, end))

    line = []
    for i in range(flags + 1):
        x, y, z = along(i / flags)
        line.append(iso(x, y - 0.16 * math.sin(math.pi * i / flags), z))
    pic.raw(f'<polyline points="{pts(line)}" fill="none" stroke="{INK}" stroke-width="3"/>', line)
    for i in range(flags):
        (ax, ay), (bx, by) = line[i], line[i + 1]
        tip = ((ax + bx) / 2, (ay + by) / 2 + 30)
        pic.poly2([(ax + (bx - ax) * 0.15, ay + (by - ay) * 0.15), (ax + (bx - ax) * 0.85, ay + (by - ay) * 0.85),
                   tip], colours[i % len(colours)])


def storm_damage(pic, house):
    """What the storm did to the inn's roof and sign: a hole torn in the front slope with its rafters bare, tiles
    on the ground, the sign's empty bracket and the sign itself leaning against the wall under it."""
    x0, x1, z0, z1, wall, roof, rise, over, zc, trim = house
    drop = over * rise / ((z1 - z0) / 2)

    def slope(x, t):
        return (x, wall - drop + (rise + drop) * t, z0 - over + (zc - z0 + over) * t)

    hole = [slope(-0.9, 0.3), slope(-0.45, 0.22), slope(0.2, 0.35), slope(0.55, 0.28), slope(0.7, 0.62),
            slope(0.25, 0.8), slope(-0.3, 0.72), slope(-0.8, 0.78), slope(-1.05, 0.55)]
    pic.poly(hole, "#3d2a3a")
    for x in (-0.6, -0.1, 0.4):
        pic.poly([slope(x - 0.04, 0.3), slope(x + 0.04, 0.3), slope(x + 0.04, 0.76), slope(x - 0.04, 0.76)],
                 shade(WOOD, (0, 1, -1)))
    for x, z, turn in ((-1.2, z0 - 0.7, 0.1), (0.9, z0 - 0.55, -0.15), (1.5, z0 - 0.95, 0.2), (-0.4, z0 - 1.0, 0)):
        pic.poly([(x, 0.02, z), (x + 0.3, 0.02, z + turn), (x + 0.3, 0.02, z + turn - 0.18), (x, 0.02, z - 0.18)],
                 shade(roof, (0, 1, 0)))
    pic.box(x0 - 0.02, x0 + 0.02, z0 - 0.75, z0 - 0.02, 1.9, 1.95, WOOD_DARK)
    # The sign, leaning against the wall below its bracket, the mug upside down.
    board = [(x0 - 0.35, 0.0, z0 - 0.25), (x0 - 0.35, 0.0, z0 - 0.85), (x0 - 0.04, 0.52, z0 - 0.85),
             (x0 - 0.04, 0.52, z0 - 0.25)]
    pic.poly(board, shade("#d99a5b", (-1, 0.6, 0)))
    pic.poly([(x0 - 0.3, 0.06, z0 - 0.3), (x0 - 0.3, 0.06, z0 - 0.8), (x0 - 0.08, 0.46, z0 - 0.8),
              (x0 - 0.08, 0.46, z0 - 0.3)], shade("#e9b274", (-1, 0.6, 0)))
    pic.poly([(x0 - 0.24, 0.18, z0 - 0.66), (x0 - 0.24, 0.18, z0 - 0.44), (x0 - 0.12, 0.38, z0 - 0.44),
              (x0 - 0.12, 0.38, z0 - 0.66)], "#ffc94a")


def bakery():
    pic = Picture("bakery")
    x0, x1, z0, z1 = -1.3, 1.3, -1.25, 1.25
    pic.ground_shadow(x0, x1, z0, z1, reach=0.85)
    pic.box(x0 - 0.05, x1 + 0.05, z0 - 0.05, z1 + 0.05, 0, 0.15, "#c9bca8")
    house = gable_house(pic, x0, x1, z0, z1, 1.55, "#f8c9c4", "#5aa6e0", 1.15, trim="#ffffff")
    # The shop window under a striped awning on the front, the door on the side.
    window(pic, "z", z0, 0.2, 0.32, w=1.2, h=0.62)
    door(pic, "x", x0, -0.45, w=0.52, h=0.86, colour="#e4774f")
    window(pic, "x", x0, 0.55, 0.5, w=0.42, h=0.46)
    window(pic, "x", x0, 0.0, 1.75, w=0.32, h=0.32)
    stripes = 7
    a0, a1 = -0.55, 0.95
    for i in range(stripes):
        u0 = a0 + (a1 - a0) * i / stripes
        u1 = a0 + (a1 - a0) * (i + 1) / stripes
        colour = "#ef5347" if i % 2 == 0 else "#fffaf0"
        pic.poly([(u0, 1.22, z0), (u1, 1.22, z0), (u1, 0.98, z0 - 0.42), (u0, 0.98, z0 - 0.42)],
                 shade(colour, (0, 1, -0.6)))
        cx = (u0 + u1) / 2
        scallop = [iso(u0, 0.98, z0 - 0.42), iso(u1, 0.98, z0 - 0.42)]
        mid = iso(cx, 0.9, z0 - 0.42)
        pic.raw(f'<path d="M{fmt(scallop[0][0])} {fmt(scallop[0][1])} Q{fmt(mid[0])} {fmt(mid[1] + 12)} '
                f'{fmt(scallop[1][0])} {fmt(scallop[1][1])} Z" fill="{shade(colour, (0, 0, -1))}"/>',
                scallop + [mid])
    chimney(pic, -0.6, 0.55, 2.0, 2.95, colour="#e6a07e")
    gable_roof(pic, house)
    # A golden loaf on the gable as the shop's sign.
    lx, ly = iso(x0 - 0.02, 2.05, 0)
    pic.ellipse(lx, ly, 50, 30, "#ffffff")
    pic.ellipse(lx, ly, 44, 24, "#e0a04e")
    pic.ellipse(lx - 6, ly - 6, 30, 12, "#f4c47a")
    for dx in (-18, 0, 18):
        pic.raw(f'<path d="M{fmt(lx + dx - 6)} {fmt(ly - 12)} q6 10 12 0" fill="none" stroke="#b86d2c" '
                f'stroke-width="4" stroke-linecap="round"/>')
    return pic


def storehouse():
    pic = Picture("storehouse")
    x0, x1, z0, z1 = -1.35, 1.35, -1.2, 1.2
    pic.ground_shadow(x0, x1, z0, z1, reach=0.8)
    pic.box(x0 - 0.05, x1 + 0.05, z0 - 0.05, z1 + 0.05, 0, 0.15, "#b8ab98")
    house = gable_house(pic, x0, x1, z0, z1, 1.5, "#cf9a68", "#9a8777", 1.2, trim="#e9d3ae")
    # Planks: thin dark lines up the walls.
    for i in range(1, 12):
        u = x0 + (x1 - x0) * i / 12
        a, b = iso(u, 0.15, z0), iso(u, 1.5, z0)
        pic.raw(f'<line x1="{fmt(a[0])}" y1="{fmt(a[1])}" x2="{fmt(b[0])}" y2="{fmt(b[1])}" stroke="#7d5131" '
                f'stroke-width="3" stroke-opacity="0.45"/>')
    for i in range(1, 11):
        u = z0 + (z1 - z0) * i / 11
        a, b = iso(x0, 0.15, u), iso(x0, 1.5, u)
        pic.raw(f'<line x1="{fmt(a[0])}" y1="{fmt(a[1])}" x2="{fmt(b[0])}" y2="{fmt(b[1])}" stroke="#7d5131" '
                f'stroke-width="3" stroke-opacity="0.35"/>')
    # The wide barn door with its cross braces.
    d0, d1, h = -0.55, 0.55, 1.15
    pic.poly(face_z(z0, d0 - 0.07, d1 + 0.07, 0, h + 0.07), shade("#efe1c4", (0, 0, -1)))
    pic.poly(face_z(z0, d0, d1, 0, h), shade("#a4683d", (0, 0, -1)))
    for a, b in ((d0, 0), (0, d1)):
        for p, q in (((a, 0.04), (b, h - 0.04)), ((a, h - 0.04), (b, 0.04))):
            s, e = iso(p[0], p[1], z0), iso(q[0], q[1], z0)
            pic.raw(f'<line x1="{fmt(s[0])}" y1="{fmt(s[1])}" x2="{fmt(e[0])}" y2="{fmt(e[1])}" stroke="#efe1c4" '
                    f'stroke-width="9" stroke-linecap="round"/>')
    pic.poly(face_z(z0, -0.015, 0.015, 0, h), shade("#efe1c4", (0, 0, -1)))
    window(pic, "x", x0, 0.0, 0.6, w=0.5, h=0.44, frame="#efe1c4")
    window(pic, "x", x0, 0.0, 1.72, w=0.3, h=0.3, frame="#efe1c4")
    gable_roof(pic, house)
    # Crates and a sack by the door.
    crate(pic, 0.95, z0 - 0.45, 0.34)
    crate(pic, 1.0, z0 - 0.45, 0.28, y=0.34)
    sx, sy = iso(-0.95, 0, z0 - 0.4)
    pic.raw(f'<path d="M{fmt(sx - 24)} {fmt(sy)} q-4 -40 10 -52 l6 -10 l6 10 q16 12 8 52 z" fill="#e8d5aa"/>',
            [(sx - 30, sy - 70), (sx + 30, sy)])
    return pic


def cottage(name, walls, roof, shutters):
    """A neighbour's little house, two by two cells."""
    pic = Picture(name)
    x0, x1, z0, z1 = -0.85, 0.85, -0.8, 0.8
    pic.ground_shadow(x0, x1, z0, z1, reach=0.6)
    pic.box(x0 - 0.04, x1 + 0.04, z0 - 0.04, z1 + 0.04, 0, 0.12, "#c9bca8")
    house = gable_house(pic, x0, x1, z0, z1, 1.05, walls, roof, 0.85, over=0.16)
    door(pic, "z", z0, -0.3, w=0.42, h=0.72)
    window(pic, "z", z0, 0.42, 0.34, w=0.38, h=0.4, shutters=shutters)
    window(pic, "x", x0, 0.0, 0.34, w=0.38, h=0.4, shutters=shutters)
    window(pic, "x", x0, 0.0, 1.22, w=0.24, h=0.24)
    chimney(pic, 0.45, 0.4, 1.35, 2.05, smoke=False)
    gable_roof(pic, house)
    return pic


def vegetable_bed():
    """A raised bed of cabbages and carrots, two cells long."""
    pic = Picture("vegetable_bed")
    pic.box(-0.9, 0.9, -0.4, 0.4, 0, 0.14, "#a66e3e")
    pic.poly([(-0.84, 0.14, -0.34), (0.84, 0.14, -0.34), (0.84, 0.14, 0.34), (-0.84, 0.14, 0.34)], "#7a5234")
    for i in range(5):
        x = -0.7 + i * 0.35
        cx, cy = iso(x, 0.2, 0.15)
        pic.circle(cx, cy, 17, "#5aa83a")
        pic.circle(cx - 4, cy - 4, 10, "#8fd16a")
        lx, ly = iso(x, 0.16, -0.17)
        for dx in (-7, 0, 7):
            pic.raw(f'<path d="M{fmt(lx + dx)} {fmt(ly)} l-4 -16 M{fmt(lx + dx)} {fmt(ly)} l4 -15" stroke="#4f9a3a" '
                    f'stroke-width="3" stroke-linecap="round"/>', [(lx - 12, ly - 18)])
        pic.ellipse(lx, ly + 2, 9, 5, "#ff9a3c")
    return pic


def crate(pic, x, z, s, y=0.0):
    pic.box(x - s / 2, x + s / 2, z - s / 2, z + s / 2, y, y + s, "#d49a5e")
    a, b = iso(x - s / 2, y + 0.03, z - s / 2), iso(x + s / 2, y + s - 0.03, z - s / 2)
    pic.raw(f'<line x1="{fmt(a[0])}" y1="{fmt(a[1])}" x2="{fmt(b[0])}" y2="{fmt(b[1])}" stroke="#8a5a36" '
            f'stroke-width="5" stroke-opacity="0.7"/>')
    a, b = iso(x - s / 2, y + 0.03, z + s / 2), iso(x - s / 2, y + s - 0.03, z - s / 2)
    pic.raw(f'<line x1="{fmt(a[0])}" y1="{fmt(a[1])}" x2="{fmt(b[0])}" y2="{fmt(b[1])}" stroke="#8a5a36" '
            f'stroke-width="5" stroke-opacity="0.6"/>')


def plot():
    """A free building plot: a raked patch of earth, roped off, with a sign."""
    pic = Picture("plot")
    h = 0.9
    pic.poly([(-h, 0, -h), (h, 0, -h), (h, 0, h), (-h, 0, h)], "#c89a6a")
    pic.poly([(-h + 0.1, 0, -h + 0.1), (h - 0.1, 0, -h + 0.1), (h - 0.1, 0, h - 0.1), (-h + 0.1, 0, h - 0.1)],
             "#b88656")
    for i in range(1, 7):
        z = -h + 0.1 + (2 * h - 0.2) * i / 7
        a, b = iso(-h + 0.15, 0, z), iso(h - 0.15, 0, z)
        pic.raw(f'<line x1="{fmt(a[0])}" y1="{fmt(a[1])}" x2="{fmt(b[0])}" y2="{fmt(b[1])}" stroke="#a0703f" '
                f'stroke-width="6" stroke-linecap="round" stroke-opacity="0.55"/>')
    posts = [(-h, -h), (h, -h), (h, h), (-h, h)]
    for (ax, az), (bx, bz) in zip(posts, posts[1:] + posts[:1]):
        a, b = iso(ax, 0.3, az), iso(bx, 0.3, bz)
        mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + 10)
        pic.raw(f'<path d="M{fmt(a[0])} {fmt(a[1])} Q{fmt(mid[0])} {fmt(mid[1])} {fmt(b[0])} {fmt(b[1])}" '
                f'fill="none" stroke="#f6e7c8" stroke-width="4"/>')
    for x, z in sorted(posts, key=lambda p: -(p[0] + p[1])):
        pic.box(x - 0.04, x + 0.04, z - 0.04, z + 0.04, 0, 0.36, WOOD)
    # The sign at the front corner.
    pic.box(-0.03, 0.03, -h - 0.06, -h, 0, 0.95, WOOD)
    board = [(-0.42, 0.6, -h - 0.08), (0.42, 0.6, -h - 0.08), (0.42, 1.05, -h - 0.08), (-0.42, 1.05, -h - 0.08)]
    pic.poly(board, shade("#e9b274", (0, 0, -1)))
    pic.poly([(-0.36, 0.65, -h - 0.08), (0.36, 0.65, -h - 0.08), (0.36, 1.0, -h - 0.08), (-0.36, 1.0, -h - 0.08)],
             shade("#f4cc8e", (0, 0, -1)))
    cx, cy = iso(0, 0.825, -h - 0.08)
    pic.raw(f'<g transform="translate({fmt(cx)} {fmt(cy)}) matrix(1 -0.5 0 1 0 0)">'
            f'<rect x="-7" y="-22" width="14" height="44" rx="6" fill="#58b526"/>'
            f'<rect x="-22" y="-7" width="44" height="14" rx="6" fill="#58b526"/></g>')
    return pic


# ---------------------------------------------------------------------------------------------- decorations


def well():
    pic = Picture("water_well")
    well_parts(pic, "repaired")
    return pic


def well_parts(pic, stage):
    """The well's stone ring, its posts, roof and bucket; a broken well has lost its roof and a post."""
    pic.round_shadow(30, 10, 120, 52)
    r = 0.48
    top = 0.55
    cx, cy = iso(0, 0, 0)
    rx, ry = r * CELL_X * math.sqrt(2), r * CELL_Y * math.sqrt(2)
    h = top * HEIGHT
    # The stone ring: a cylinder with courses of stones.
    pic.raw(f'<path d="M{fmt(-rx)} {fmt(cy - h)} L{fmt(-rx)} {fmt(cy)} A{fmt(rx)} {fmt(ry)} 0 0 0 {fmt(rx)} {fmt(cy)} '
            f'L{fmt(rx)} {fmt(cy - h)} Z" fill="#b9b3ab"/>', [(-rx, cy - h), (rx, cy + ry)])
    pic.raw(f'<path d="M{fmt(-rx)} {fmt(cy - h)} L{fmt(-rx)} {fmt(cy)} A{fmt(rx)} {fmt(ry)} 0 0 0 {fmt(-rx * 0.2)} '
            f'{fmt(cy + ry * 0.98)} L{fmt(-rx * 0.2)} {fmt(cy - h + ry)} Z" fill="#d4cfc8"/>')
    for row in range(3):
        y = cy - h * (row + 0.5) / 3
        for i in range(7):
            a = math.pi * (i + 0.5 * (row % 2)) / 7
            x = -rx * math.cos(a)
            pic.ellipse(x, y + ry * math.sin(a), 14, 9, "#8f877d", ' fill-opacity="0.35"')
    pic.ellipse(0, cy - h, rx, ry, "#a59e95")
    pic.ellipse(0, cy - h, rx * 0.78, ry * 0.78, "#3c6f8f" if stage != "broken" else "#4b5a4a")
    if stage != "broken":
        pic.ellipse(-6, cy - h - 3, rx * 0.5, ry * 0.4, "#5c9fc4")
    if stage == "broken":
        well_broken_parts(pic, rx, ry, cy, h)
        return
    # Two posts, a roof and a bucket on its rope.
    for k in (-1, 1):
        px = k * rx * 0.92
        pic.raw(f'<rect x="{fmt(px - 7)}" y="{fmt(cy - h - 150)}" width="14" height="150" rx="4" fill="#a66e3e"/>',
                [(px - 7, cy - h - 150)])
    pic.raw(f'<rect x="{fmt(-rx)}" y="{fmt(cy - h - 112)}" width="{fmt(2 * rx)}" height="9" rx="4" fill="#8a5a36"/>')
    pic.raw(f'<line x1="0" y1="{fmt(cy - h - 104)}" x2="0" y2="{fmt(cy - h - 48)}" stroke="#e8d5aa" stroke-width="3"/>')
    pic.raw(f'<path d="M-13 {fmt(cy - h - 50)} h26 l-4 26 h-18 z" fill="#c98a4e"/>')
    if stage == "scaffolded":
        well_scaffold_parts(pic, rx, ry, cy, h)
        return
    well_roof_parts(pic, rx, cy - h - 150, WELL_ROOF)
    if stage == "repairing":
        well_ribbon(pic, rx, cy - h - 84)


def bench(along_z=False):
    pic = Picture("bench_z" if along_z else "bench_x")

    def B(a0, a1, b0, b1, y0, y1, colour):
        # Length along x, depth along z; the z version swaps the two.
        if along_z:
            pic.box(b0, b1, a0, a1, y0, y1, colour)
        else:
            pic.box(a0, a1, b0, b1, y0, y1, colour)

    if along_z:
        pic.ground_shadow(-0.15, 0.2, -0.55, 0.55, reach=0.2, opacity=0.18)
    else:
        pic.ground_shadow(-0.55, 0.55, -0.15, 0.2, reach=0.2, opacity=0.18)
    for a in (-0.42, 0.38):
        B(a, a + 0.05, 0.1, 0.16, 0, 0.62, "#5d6b70")
        B(a, a + 0.05, -0.16, -0.1, 0, 0.3, "#5d6b70")
    B(-0.5, 0.5, 0.1, 0.14, 0.4, 0.6, "#c98a4e")
    for i in range(3):
        B(-0.5, 0.5, -0.16 + i * 0.09, -0.09 + i * 0.09, 0.28, 0.32, "#d9995a")
    return pic


def flower_pot(name, petals, centre):
    pic = Picture(name)
    pic.round_shadow(14, 6, 46, 20)
    pic.raw('<path d="M-30 -60 L30 -60 L22 -4 Q0 6 -22 -4 Z" fill="#d9774f"/>', [(-30, -60), (30, 6)])
    pic.raw('<path d="M-30 -60 L0 -60 L0 1 Q-12 0 -22 -4 Z" fill="#e98c62"/>')
    pic.raw('<rect x="-35" y="-70" width="70" height="14" rx="6" fill="#ee9a70"/>')
    pic.ellipse(0, -70, 30, 8, "#6b4a32")
    rnd = random.Random(name)
    for i in range(7):
        x, y = rnd.uniform(-26, 26), rnd.uniform(-110, -80)
        pic.ellipse(x * 0.9, y + 18, 6, 14, "#5aa83a", f' transform="rotate({rnd.uniform(-30, 30):.0f} {fmt(x)} {fmt(y)})"')
    for x, y in ((-16, -104), (14, -108), (0, -122), (-4, -92), (20, -88), (-22, -86)):
        for k in range(5):
            a = k * 2 * math.pi / 5
            pic.circle(x + 7 * math.cos(a), y + 7 * math.sin(a), 6.5, petals)
        pic.circle(x, y, 4.5, centre)
    return pic


def lamp_post():
    pic = Picture("lamp_post")
    pic.round_shadow(18, 4, 30, 13)
    pic.raw('<rect x="-20" y="-18" width="40" height="18" rx="6" fill="#3f5a54"/>', [(-20, -18)])
    pic.raw('<rect x="-7" y="-250" width="14" height="240" rx="5" fill="#4c6b63"/>', [(-7, -250)])
    pic.raw('<rect x="-7" y="-250" width="5" height="236" rx="2" fill="#6f9188"/>')
    pic.circle(0, -262, 48, "#ffd870", ' fill-opacity="0.25"')
    pic.raw('<path d="M-26 -240 L26 -240 L20 -285 L-20 -285 Z" fill="#fff1b8"/>', [(-26, -285)])
    pic.raw('<path d="M-26 -240 L0 -240 L0 -285 L-20 -285 Z" fill="#fffae0"/>')
    pic.raw('<path d="M-30 -284 L30 -284 L0 -310 Z" fill="#3f5a54"/>', [(0, -314)])
    pic.circle(0, -313, 6, "#3f5a54")
    pic.raw('<rect x="-28" y="-244" width="56" height="8" rx="3" fill="#3f5a54"/>')
    return pic


# ----------------------------------------------------------------------------------------------------- trees


def blob(pic, x, y, r, tones):
    """A round clump of leaves: a shade below right, the body, a light patch upper left."""
    dark, body, light = tones
    pic.circle(x + r * 0.08, y + r * 0.08, r, dark)
    pic.circle(x - r * 0.05, y - r * 0.05, r * 0.9, body)
    pic.circle(x - r * 0.32, y - r * 0.32, r * 0.45, light, ' fill-opacity="0.9"')


def trunk(pic, height, width, colour="#9a6a44", light="#b98457"):
    pic.raw(f'<path d="M{fmt(-width / 2)} 4 Q{fmt(-width * 0.3)} {fmt(-height * 0.5)} {fmt(-width * 0.35)} '
            f'{fmt(-height)} L{fmt(width * 0.35)} {fmt(-height)} Q{fmt(width * 0.3)} {fmt(-height * 0.5)} '
            f'{fmt(width / 2)} 4 Z" fill="{colour}"/>', [(-width / 2, -height), (width / 2, 4)])
    pic.raw(f'<path d="M{fmt(-width / 2)} 4 Q{fmt(-width * 0.3)} {fmt(-height * 0.5)} {fmt(-width * 0.35)} '
            f'{fmt(-height)} L0 {fmt(-height)} L-2 4 Z" fill="{light}"/>')


def oak():
    pic = Picture("tree_oak")
    pic.round_shadow(36, 4, 96, 40)
    trunk(pic, 140, 34)
    tones = ("#4f9a3a", "#6cbf45", "#98dc67")
    for x, y, r in ((-52, -150, 58), (52, -148, 60), (0, -200, 72), (-30, -250, 52), (34, -246, 50),
                    (0, -140, 56)):
        blob(pic, x, y, r, tones)
    return pic


def pine():
    pic = Picture("tree_pine")
    pic.round_shadow(30, 4, 70, 30)
    trunk(pic, 70, 26, "#8a5d3b", "#a87350")
    tiers = ((-80, 92, 100), (-150, 76, 100), (-215, 58, 92), (-272, 40, 80))
    for y, half, tall in tiers:
        pic.raw(f'<path d="M{-half} {y} Q0 {y + 26} {half} {y} L8 {y - tall + 8} Q0 {y - tall} -8 {y - tall + 8} Z" '
                f'fill="#3f8a4a"/>', [(-half, y - tall), (half, y + 26)])
        pic.raw(f'<path d="M{-half} {y} Q{-half * 0.4} {y + 18} 0 {y + 14} L0 {y - tall + 4} Q-4 {y - tall + 2} -8 '
                f'{y - tall + 8} Z" fill="#5fae5a"/>')
    return pic


def birch():
    pic = Picture("tree_birch")
    pic.round_shadow(30, 4, 70, 30)
    pic.raw('<path d="M-12 4 Q-8 -120 -10 -210 L10 -210 Q8 -120 12 4 Z" fill="#f2efe6"/>', [(-12, -210), (12, 4)])
    pic.raw('<path d="M2 4 Q6 -120 4 -210 L10 -210 Q8 -120 12 4 Z" fill="#d9d3c4"/>')
    for y, w in ((-30, 10), (-70, 8), (-112, 12), (-150, 7)):
        pic.raw(f'<rect x="-11" y="{y}" width="{w}" height="5" rx="2" fill="#4a4038"/>')
    tones = ("#8fb63c", "#b3d651", "#dcef8a")
    for x, y, r in ((-34, -190, 44), (30, -196, 42), (0, -240, 50), (-8, -290, 36), (14, -168, 36)):
        blob(pic, x, y, r, tones)
    return pic


def fruit_tree():
    pic = Picture("tree_fruit")
    pic.round_shadow(32, 4, 84, 34)
    trunk(pic, 110, 30, "#8e5f3c", "#ab7a52")
    tones = ("#3f8e3c", "#58ab45", "#84cc5c")
    for x, y, r in ((-46, -140, 50), (46, -140, 52), (0, -180, 62), (-4, -120, 48)):
        blob(pic, x, y, r, tones)
    for x, y in ((-52, -132), (-18, -196), (30, -166), (54, -120), (8, -128), (-40, -170), (20, -212)):
        pic.circle(x, y, 10, "#e8473c")
        pic.circle(x - 3, y - 3, 3.5, "#ffb3a6")
    return pic


def bush(name, tones, flowers=None):
    pic = Picture(name)
    pic.round_shadow(20, 4, 66, 26)
    for x, y, r in ((-34, -30, 34), (32, -30, 36), (0, -52, 42)):
        blob(pic, x, y, r, tones)
    if flowers:
        rnd = random.Random(name)
        for _ in range(9):
            x, y = rnd.uniform(-56, 56), rnd.uniform(-80, -22)
            pic.circle(x, y, 7, flowers)
            pic.circle(x, y, 2.5, "#fff1a8")
    return pic


def rock(name, size, moss=False):
    pic = Picture(name)
    s = size
    pic.round_shadow(18 * s, 2, 62 * s, 22 * s)
    pic.raw(f'<path d="M{fmt(-58 * s)} 0 Q{fmt(-62 * s)} {fmt(-48 * s)} {fmt(-18 * s)} {fmt(-66 * s)} '
            f'Q{fmt(30 * s)} {fmt(-78 * s)} {fmt(52 * s)} {fmt(-34 * s)} Q{fmt(64 * s)} {fmt(-4 * s)} '
            f'{fmt(40 * s)} {fmt(6 * s)} Q0 {fmt(14 * s)} {fmt(-58 * s)} 0 Z" fill="#a3a09b"/>',
            [(-62 * s, -78 * s), (64 * s, 14 * s)])
    pic.raw(f'<path d="M{fmt(-58 * s)} 0 Q{fmt(-62 * s)} {fmt(-48 * s)} {fmt(-18 * s)} {fmt(-66 * s)} '
            f'Q{fmt(20 * s)} {fmt(-74 * s)} {fmt(34 * s)} {fmt(-50 * s)} Q{fmt(0)} {fmt(-40 * s)} '
            f'{fmt(-20 * s)} {fmt(-6 * s)} Z" fill="#c9c6bf"/>')
    pic.raw(f'<path d="M{fmt(-40 * s)} {fmt(-44 * s)} Q{fmt(-30 * s)} {fmt(-60 * s)} {fmt(-10 * s)} {fmt(-62 * s)}" '
            f'fill="none" stroke="#e6e3dc" stroke-width="{fmt(7 * s)}" stroke-linecap="round"/>')
    if moss:
        pic.raw(f'<path d="M{fmt(-18 * s)} {fmt(-66 * s)} Q{fmt(20 * s)} {fmt(-80 * s)} {fmt(44 * s)} {fmt(-46 * s)} '
                f'Q{fmt(20 * s)} {fmt(-56 * s)} {fmt(-18 * s)} {fmt(-66 * s)} Z" fill="#7fb54a"/>')
    return pic


def fence(along_z=False):
    """One cell of picket fence, its middle at the node; two of them side by side join up."""
    pic = Picture("fence_z" if along_z else "fence_x", margin=4)

    def B(a0, a1, b0, b1, y0, y1, colour):
        if along_z:
            pic.box(b0, b1, a0, a1, y0, y1, colour)
        else:
            pic.box(a0, a1, b0, b1, y0, y1, colour)

    for y in (0.18, 0.42):
        B(-0.5, 0.5, -0.02, 0.02, y, y + 0.07, "#e9d8b8")
    for a in (-0.4, -0.2, 0.0, 0.2, 0.4):
        B(a - 0.045, a + 0.045, -0.05, -0.02, 0, 0.58, "#fff6e3")
        tip = [(a - 0.045, 0.58, -0.05), (a + 0.045, 0.58, -0.05), (a, 0.66, -0.05)]
        if along_z:
            tip = [(z, y, x) for x, y, z in tip]
        pic.poly(tip, shade("#fff6e3", (0, 0.4, -1) if not along_z else (-1, 0.4, 0)))
    return pic


def barrel():
    pic = Picture("barrel")
    pic.round_shadow(16, 2, 44, 18)
    pic.raw('<path d="M-34 -10 Q-42 -52 -34 -94 L34 -94 Q42 -52 34 -10 Q0 2 -34 -10 Z" fill="#b67a45"/>',
            [(-42, -100), (42, 2)])
    pic.raw('<path d="M-34 -10 Q-42 -52 -34 -94 L-4 -94 Q-8 -52 -4 -5 Q-20 -5 -34 -10 Z" fill="#cf935a"/>')
    for y in (-22, -80):
        pic.raw(f'<path d="M-37 {y} Q0 {y + 12} 37 {y}" fill="none" stroke="#6d6a66" stroke-width="7"/>')
    pic.ellipse(0, -94, 34, 11, "#9c6638")
    pic.ellipse(0, -94, 28, 8, "#c08550")
    return pic


def crates():
    pic = Picture("crates")
    pic.ground_shadow(-0.3, 0.35, -0.3, 0.3, reach=0.3, opacity=0.18)
    crate(pic, 0.0, 0.05, 0.42)
    crate(pic, 0.05, -0.35, 0.3)
    crate(pic, 0.02, 0.05, 0.3, y=0.42)
    return pic


def hay_bale():
    pic = Picture("hay_bale")
    pic.ground_shadow(-0.35, 0.35, -0.25, 0.25, reach=0.3, opacity=0.18)
    pic.box(-0.35, 0.35, -0.25, 0.25, 0, 0.38, "#ecc45c")
    for u in (-0.15, 0.15):
        pic.poly(face_z(-0.25, u - 0.02, u + 0.02, 0, 0.38), "#b08a32")
        pic.poly([(u - 0.02, 0.38, -0.25), (u + 0.02, 0.38, -0.25), (u + 0.02, 0.38, 0.25), (u - 0.02, 0.38, 0.25)],
                 "#c89f3e")
    rnd = random.Random(7)
    for _ in range(14):
        x, y = iso(rnd.uniform(-0.3, 0.3), rnd.uniform(0.05, 0.33), -0.25)
        pic.raw(f'<line x1="{fmt(x)}" y1="{fmt(y)}" x2="{fmt(x + 10)}" y2="{fmt(y - 3)}" stroke="#fbe39a" '
                f'stroke-width="3" stroke-linecap="round"/>')
    return pic


def signpost():
    pic = Picture("signpost")
    pic.round_shadow(14, 2, 30, 12)
    pic.raw('<rect x="-6" y="-190" width="12" height="190" rx="4" fill="#a66e3e"/>', [(-6, -190)])
    pic.raw('<path d="M-70 -176 L50 -176 L70 -160 L50 -144 L-70 -144 Z" fill="#e9b274"/>', [(-70, -176), (70, -144)])
    pic.raw('<path d="M70 -126 L-50 -126 L-70 -110 L-50 -94 L70 -94 Z" fill="#d99a5b"/>', [(-70, -126), (70, -94)])
    for y in (-160, -110):
        pic.raw(f'<line x1="-48" y1="{y}" x2="34" y2="{y}" stroke="#a0703f" stroke-width="5" stroke-linecap="round" '
                f'stroke-dasharray="16 10"/>')
    return pic


def flowers():
    pic = Picture("flowers")
    rnd = random.Random(3)
    for _ in range(12):
        x, y = rnd.uniform(-60, 60), rnd.uniform(-20, 14)
        colour = rnd.choice(["#ef5347", "#ffc94a", "#ff8fb1", "#ffffff", "#b48cf0"])
        pic.raw(f'<line x1="{fmt(x)}" y1="{fmt(y)}" x2="{fmt(x)}" y2="{fmt(y - 30)}" stroke="#4f9a3a" stroke-width="4"/>',
                [(x - 10, y - 44), (x + 10, y)])
        pic.ellipse(x + 6, y - 10, 7, 3, "#5aa83a")
        pic.raw(f'<path d="M{fmt(x - 9)} {fmt(y - 34)} q0 14 9 14 q9 0 9 -14 l-4.5 5 l-4.5 -7 l-4.5 7 z" fill="{colour}"/>')
    return pic


def duck():
    pic = Picture("duck")
    pic.ellipse(0, 0, 40, 12, "#3fa7dc", ' fill-opacity="0.5"')
    pic.raw('<path d="M-34 -10 Q-36 -36 -8 -34 L16 -30 Q34 -36 30 -12 Q0 4 -34 -10 Z" fill="#fffaf0"/>',
            [(-36, -40), (34, 4)])
    pic.raw('<path d="M-30 -18 Q-10 -4 20 -18" fill="none" stroke="#d9d3c4" stroke-width="5"/>')
    pic.circle(-22, -48, 15, "#3c8f5a")
    pic.raw('<path d="M-36 -50 L-52 -45 L-36 -42 Z" fill="#ffa51f"/>', [(-52, -64)])
    pic.circle(-26, -52, 2.5, "#1e2a2a")
    return pic


def reeds():
    pic = Picture("reeds")
    for x, h, lean in ((-20, 90, -8), (-6, 120, -3), (8, 104, 4), (22, 80, 9)):
        pic.raw(f'<path d="M{x} 0 Q{x + lean * 0.3} {-h * 0.5} {x + lean} {-h}" fill="none" stroke="#5f9a3a" '
                f'stroke-width="5" stroke-linecap="round"/>', [(x - 10, -h - 20), (x + 10, 0)])
        if h > 95:
            pic.raw(f'<rect x="{x + lean - 5}" y="{-h - 8}" width="10" height="28" rx="5" fill="#8a5a36"/>')
    return pic


def bridge(stage="mended"):
    """A wooden footbridge over the river, its deck along z, 2.6 cells long; arched, with rails. The storm tore out
    the planks of its middle and a stretch of one rail ("broken")."""
    broken = stage == "broken"
    pic = Picture("bridge_broken" if broken else "bridge")
    if broken:
        pic.atlas = "mending"
    half, width = 1.35, 0.42

    def deck(z):
        return 0.12 + 0.22 * math.cos(z / half * math.pi / 2)

    n = 14
    zs = [-half + 2 * half * i / n for i in range(n + 1)]
    # The side beam on the -x face, then planks across, then the rails and posts.
    for side in (width, -width):
        beam = [(-width if side < 0 else width, deck(z) - 0.12, z) for z in zs]
        beam += [(-width if side < 0 else width, deck(z), z) for z in reversed(zs)]
        pic.poly(beam, shade("#8a5a36", (-1, 0, 0)))
    gap = (6, 7, 8) if broken else ()
    for i in range(n):
        za, zb = zs[i], zs[i + 1]
        if i in gap:
            continue
        colour = "#c98a4e" if i % 2 else "#d49a5e"
        pic.poly([(-width, deck(za), za), (width, deck(za), za), (width, deck(zb), zb), (-width, deck(zb), zb)],
                 shade(colour, (0, 1, -0.3)))
        pic.poly([(-width, deck(za) - 0.05, za), (width, deck(za) - 0.05, za), (width, deck(za), za),
                  (-width, deck(za), za)], shade("#8a5a36", (0, 0, -1)))
    for side in (width - 0.03, -width + 0.03):
        torn = broken and side < 0
        for k, z in enumerate(zs[::2]):
            y = deck(z)
            if torn and k in (3, 4):
                pic.box(side - 0.03, side + 0.03, z - 0.03, z + 0.03, y, y + 0.14, "#a66e3e")
                continue
            pic.box(side - 0.03, side + 0.03, z - 0.03, z + 0.03, y, y + 0.38, "#a66e3e")
        pieces = [zs[:6], zs[9:]] if torn else [zs]
        for part in pieces:
            rail = [(side, deck(z) + 0.32, z) for z in part] + [(side, deck(z) + 0.4, z) for z in reversed(part)]
            pic.poly(rail, shade("#c98a4e", (0, 1, 0)))
    if broken:
        # A plank caught on the beam, hanging into the river.
        za = zs[7]
        pic.poly([(width, deck(za), za - 0.05), (width, deck(za), za + 0.12), (width + 0.3, deck(za) - 0.5, za + 0.2),
                  (width + 0.3, deck(za) - 0.5, za + 0.03)], shade("#d49a5e", (0, 0.3, -1)))
    return pic


# ------------------------------------------------------------------------------------------------ the ground


def ground(name, nx, nz, body, folder):
    """A flat piece of nx by nz cells drawn top-down (256 pixels a cell, +x right, +z up) and projected."""
    w = 128 * (nx + nz)
    h = 64 * (nx + nz)
    svg = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{-w // 2} {-h // 2} {w} {h}">',
        f'  <g transform="matrix(0.5 -0.25 0.5 0.25 {-64 * (nx + nz)} {32 * (nx - nz)})">',
    ]
    svg += ["    " + line for line in body]
    svg += ["  </g>", "</svg>"]
    with open(os.path.join(folder, name + ".svg"), "w") as out:
        out.write("\n".join(svg) + "\n")


# The sides of a cell in top-down pixels: NE is +x (right), NW is +z (up), SW is -x, SE is -z.
SIDES = {"ne": (256, 128), "nw": (128, 0), "sw": (0, 128), "se": (128, 256)}
OUTSIDE = {"ne": (258, 128), "nw": (128, -2), "sw": (-2, 128), "se": (128, 258)}


def road_lines(width, colour, sides, extra=""):
    lines = []
    for side in sides:
        x, y = OUTSIDE[side]
        lines.append(f"M128 128 L{x} {y}")
    body = [f'<path d="{" ".join(lines)}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linejoin="round"{extra}/>']
    if len(sides) != 2:
        body.append(f'<circle cx="128" cy="128" r="{width / 2}" fill="{colour}"{extra}/>')
    return body


def roads(folder):
    made = []
    # Straight pieces four cells long, along x (NE-SW) and along z (NW-SE).
    straight = []
    for width, colour, extra in ((196, "#6faa43", ' stroke-opacity="0.35"'), (176, "#e2c08c", ""),
                                 (160, "#f1dcb4", ""), (70, "#f8e8c8", ' stroke-opacity="0.7"')):
        straight.append(f'<path d="M-2 128 H1026" fill="none" stroke="{colour}" stroke-width="{width}"{extra}/>')
    rnd = random.Random(11)
    for _ in range(34):
        x, y = rnd.uniform(10, 1014), rnd.uniform(70, 186)
        straight.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rnd.uniform(4, 8):.0f}" '
                        f'ry="{rnd.uniform(3, 5):.0f}" fill="#d8b888" fill-opacity="0.8"/>')
    ground("road_x", 4, 1, straight, folder)
    ground("road_z", 1, 4, [f'<g transform="matrix(0 1 1 0 0 0)">'] + ["  " + s for s in straight] + ["</g>"],
           folder)
    made += ["road_x", "road_z"]
    shapes = [("ne", "sw"), ("nw", "se"), ("ne", "nw"), ("nw", "sw"), ("sw", "se"), ("se", "ne"), ("ne", "nw", "sw"), ("nw", "sw", "se"),
              ("sw", "se", "ne"), ("se", "ne", "nw"), ("ne", "nw", "sw", "se"), ("ne",), ("nw",), ("sw",), ("se",)]
    for sides in shapes:
        names = {("ne", "sw"): "road_x1", ("nw", "se"): "road_z1", ("ne", "nw", "sw", "se"): "road_cross"}
        name = names.get(sides) or ("road_end_" + sides[0] if len(sides) == 1 else "road_" + "_".join(sides))
        body = []
        for width, colour, extra in ((196, "#6faa43", ' stroke-opacity="0.35"'), (176, "#e2c08c", ""),
                                     (160, "#f1dcb4", ""), (70, "#f8e8c8", ' stroke-opacity="0.7"')):
            body += road_lines(width, colour, sides, extra)
        rnd = random.Random(name)
        for _ in range(6):
            x, y = rnd.uniform(90, 166), rnd.uniform(90, 166)
            body.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rnd.uniform(4, 8):.0f}" '
                        f'ry="{rnd.uniform(3, 5):.0f}" fill="#d8b888" fill-opacity="0.8"/>')
        ground(name, 1, 1, body, folder)
        made.append(name)
    return made


WATER_LAYERS = ((420, "#6faa43", ' stroke-opacity="0.35"'), (392, "#e8d3a2", ""), (350, "#cdb98a", ""),
                (330, "#6cc9f2", ""), (200, "#4fb6ea", ""))


def ripples(rnd, count, x0, x1, y0, y1):
    out = []
    for _ in range(count):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        w = rnd.uniform(18, 34)
        out.append(f'<path d="M{x - w:.0f} {y:.0f} q{w / 2:.0f} -8 {w:.0f} 0 q{w / 2:.0f} 8 {w:.0f} 0" fill="none" '
                   f'stroke="#c8f0ff" stroke-width="5" stroke-linecap="round" stroke-opacity="0.8"/>')
    return out


def water(folder):
    made = []
    # A river two cells wide; straight pieces are two cells long, bends turn within two by two cells.
    straight = [f'<path d="M-6 256 H518" fill="none" stroke="{c}" stroke-width="{w}"{e}/>' for w, c, e in WATER_LAYERS]
    straight += ripples(random.Random(5), 6, 40, 470, 180, 330)
    ground("river_x", 2, 2, straight, folder)
    ground("river_z", 2, 2, ['<g transform="matrix(0 1 1 0 0 0)">'] + straight + ["</g>"], folder)
    made += ["river_x", "river_z"]
    # A bend from the SW side to the NW side turns around the cell corner at the top left; the others are turned.
    bend = [f'<path d="M-6 256 H0 A256 256 0 0 0 256 0 V-6" fill="none" stroke="{c}" stroke-width="{w}"{e}/>'
            for w, c, e in WATER_LAYERS]
    bend += ripples(random.Random(9), 3, 120, 250, 120, 250)
    for name, turn in (("river_sw_nw", 0), ("river_nw_ne", 90), ("river_ne_se", 180), ("river_se_sw", 270)):
        ground(name, 2, 2, [f'<g transform="rotate({turn} 256 256)">'] + bend + ["</g>"], folder)
        made.append(name)
    # A pond of four by three cells with a sandy rim and lily pads.
    rim = "M120 420 C40 330 90 150 260 110 C420 70 610 60 800 120 C950 170 990 330 900 430 C820 520 640 560 420 540 " \
          "C280 530 180 490 120 420 Z"
    body = [f'<path d="{rim}" fill="#6faa43" fill-opacity="0.35" stroke="#6faa43" stroke-opacity="0.35" '
            f'stroke-width="40"/>',
            f'<path d="{rim}" fill="#e8d3a2" stroke="#e8d3a2" stroke-width="18"/>',
            f'<path d="{rim}" fill="#6cc9f2" stroke="#cdb98a" stroke-width="10" transform="translate(512 320) '
            f'scale(0.9) translate(-512 -320)"/>',
            f'<path d="{rim}" fill="#4fb6ea" transform="translate(530 330) scale(0.6) translate(-512 -320)"/>']
    body += ripples(random.Random(13), 8, 250, 780, 200, 460)
    for x, y, r in ((260, 300, 30), (300, 250, 22), (760, 420, 28)):
        body.append(f'<path d="M{x} {y} m{r} 0 a{r} {r} 0 1 1 -{r * 0.3:.0f} -{r * 0.95:.0f} L{x} {y} Z" '
                    f'fill="#7cc35a"/>')
    body.append('<circle cx="268" cy="292" r="9" fill="#ff9bb3"/>')
    ground("pond", 4, 3, body, folder)
    made.append("pond")
    return made


def field(folder):
    """A field of ripe wheat, four by three cells, in rows along x."""
    body = ['<rect x="14" y="14" width="996" height="740" rx="60" fill="#6faa43" fill-opacity="0.35"/>',
            '<rect x="30" y="30" width="964" height="708" rx="48" fill="#c89a6a"/>']
    rnd = random.Random(17)
    for row in range(9):
        y = 80 + row * 76
        body.append(f'<rect x="60" y="{y - 22}" width="904" height="44" rx="22" fill="#e9bf55"/>')
        for _ in range(34):
            x = rnd.uniform(70, 950)
            h = rnd.uniform(16, 26)
            body.append(f'<path d="M{x:.0f} {y + 14:.0f} l{rnd.uniform(-4, 4):.0f} {-h:.0f}" stroke="#f8dc84" '
                        f'stroke-width="7" stroke-linecap="round"/>')
    ground("field_wheat", 4, 3, body, folder)
    return ["field_wheat"]


def clover(folder):
    body = ['<rect x="-1" y="-1" width="258" height="258" fill="#9bd46a"/>']
    rnd = random.Random(21)
    for _ in range(16):
        x, y = rnd.uniform(20, 236), rnd.uniform(20, 236)
        colour = rnd.choice(["#ffffff", "#fff4c2", "#ff9bb3", "#ffd23f"])
        body.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="9" fill="{colour}"/>'
                    f'<circle cx="{x:.0f}" cy="{y:.0f}" r="3.5" fill="#e8a23a"/>')
    for _ in range(10):
        x, y = rnd.uniform(10, 246), rnd.uniform(10, 246)
        body.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="16" ry="11" fill="#b5e588" fill-opacity="0.6"/>')
    ground("ground_clover", 1, 1, body, folder)
    return ["ground_clover"]


# ------------------------------------------------------------------------------------------ the notice board

BOARD_WOOD = "#c98d55"
BOARD_NEW = "#e8b57c"
CORK = "#d9a86a"
ROOF = "#5aa6e0"


def line3(pic, a, b, colour, width, opacity=1.0):
    a, b = iso(*a), iso(*b)
    pic.raw(f'<line x1="{fmt(a[0])}" y1="{fmt(a[1])}" x2="{fmt(b[0])}" y2="{fmt(b[1])}" stroke="{colour}" '
            f'stroke-width="{width}" stroke-linecap="round" stroke-opacity="{opacity}"/>', [a, b], width)


def paving(pic, broken):
    """Flagstones of two by two cells under the board; a broken square has lost some and grown weeds."""
    h = 0.9
    pic.poly([(-h, 0, -h), (h, 0, -h), (h, 0, h), (-h, 0, h)], "#b49b7c" if broken else "#c9bba6")
    rnd = random.Random(11)
    step = 2 * h / 4
    for i in range(4):
        for j in range(4):
            if broken and (i, j) in ((0, 0), (1, 0), (3, 1), (0, 2)):
                continue
            x0, z0 = -h + i * step + 0.03, -h + j * step + 0.03
            tone = mix("#ddd3c4", "#c7baa6", rnd.random())
            pic.poly([(x0, 0, z0), (x0 + step - 0.06, 0, z0), (x0 + step - 0.06, 0, z0 + step - 0.06),
                      (x0, 0, z0 + step - 0.06)], tone)
    if broken:
        for x, z in ((-0.7, -0.75), (-0.25, -0.8), (0.7, -0.3), (-0.8, 0.2)):
            cx, cy = iso(x, 0, z)
            pic.raw(f'<path d="M{fmt(cx - 14)} {fmt(cy)} q4 -26 8 -2 q3 -30 8 0 q5 -22 8 2 z" fill="#6aa84a"/>',
                    [(cx - 14, cy - 30), (cx + 14, cy)])


def board_face(pic, left, right, z, colour, planks, gaps=()):
    """The front of the board, facing -z, from x -0.66 to 0.66; `left` and `right` are (bottom, top) heights."""
    x0, x1 = -0.66, 0.66
    pic.poly([(x0, left[0], z - 0.08), (x0, left[0], z), (x0, left[1], z), (x0, left[1], z - 0.08)],
             shade(colour, (-1, 0, 0)))
    pic.poly([(x0, left[0], z - 0.08), (x1, right[0], z - 0.08), (x1, right[1], z - 0.08), (x0, left[1], z - 0.08)],
             shade(colour, (0, 0, -1)))
    pic.poly([(x0, left[1], z - 0.08), (x1, right[1], z - 0.08), (x1, right[1], z), (x0, left[1], z)],
             shade(colour, (0, 1, 0)))
    for k in range(1, planks):
        t = k / planks
        a = (x0 + 0.02, left[0] + (left[1] - left[0]) * t, z - 0.081)
        b = (x1 - 0.02, right[0] + (right[1] - right[0]) * t, z - 0.081)
        line3(pic, a, b, "#7a4a2c", 4, 0.45)
    for u0, u1 in gaps:
        def at(u, v):
            return (x0 + (x1 - x0) * u, left[0] + (right[0] - left[0]) * u + ((left[1] - left[0]) + (
                (right[1] - right[0]) - (left[1] - left[0])) * u) * v, z - 0.082)
        pic.poly([at(u0, 0.3), at(u1, 0.38), at(u1, 0.62), at(u0, 0.55)], "#3d2a3a", ' fill-opacity="0.8"')


def post(pic, x, top, colour=WOOD_DARK, jagged=False):
    pic.box(x - 0.06, x + 0.06, -0.06, 0.06, 0, top, colour)
    if jagged:
        a, b, c = iso(x - 0.06, top, -0.06), iso(x, top + 0.12, -0.06), iso(x + 0.06, top + 0.04, -0.06)
        pic.poly2([a, b, c], shade(colour, (0, 0, -1)))


def board_roof(pic, colour, fresh=False):
    x0, x1, y0, y1 = -0.86, 0.86, 1.5, 1.74
    pic.poly([(x0, y0, -0.24), (x0, y1, 0), (x0, y0, 0.24)], shade(BOARD_NEW if fresh else BOARD_WOOD, (-1, 0, 0)))
    pic.poly([(x0, y0, -0.24), (x1, y0, -0.24), (x1, y1, 0), (x0, y1, 0)], shade(colour, (0, 1, -1)))
    pic.poly([(x0, y0, -0.24), (x1, y0, -0.24), (x1, y0 - 0.05, -0.26), (x0, y0 - 0.05, -0.26)],
             shade(colour, (0, -0.3, -1)))
    for k in range(1, 6):
        u = x0 + (x1 - x0) * k / 6
        line3(pic, (u, y0 + 0.01, -0.235), (u, y1 - 0.01, -0.01), "#2f6f9e", 3, 0.4)


def notices(pic, z, papers):
    """Papers pinned to the board's front, each (u, v, width, height, colour) with u, v from its lower left."""
    for u, v, w, hgt, colour in papers:
        x = -0.62 + u * 1.24
        pic.poly(face_z(z - 0.083, x, x + w, v, v + hgt), colour)
        for r in range(1, 4):
            y = v + hgt * (1 - r / 4.2)
            line3(pic, (x + 0.03, y, z - 0.084), (x + w - 0.05, y, z - 0.084), "#9a8a7a", 3, 0.7)
        cx, cy = iso(x + w / 2, v + hgt - 0.03, z - 0.085)
        pic.circle(cx, cy, 6, "#ef5347")


def scaffold(pic, front):
    """Poles and bars around the board: the back row first, the front row (z -0.32) over the board."""
    colour = "#d9b27a"
    if not front:
        for x in (-0.88, 0.88):
            pic.box(x - 0.03, x + 0.03, 0.26, 0.32, 0, 1.95, colour)
        line3(pic, (-0.88, 1.0, 0.29), (0.88, 1.0, 0.29), "#a87c48", 6)
        return
    for x in (-0.88, 0.88):
        pic.box(x - 0.03, x + 0.03, -0.32, -0.26, 0, 1.95, colour)
        line3(pic, (x, 1.0, -0.29), (x, 1.0, 0.29), "#a87c48", 6)
    for y in (1.0, 1.82):
        line3(pic, (-0.88, y, -0.33), (0.88, y, -0.33), "#a87c48", 7)
    line3(pic, (-0.86, 0.1, -0.33), (0.86, 0.98, -0.33), "#b98a52", 6)
    # A plank to stand on at the lower bar.
    pic.poly([(-0.9, 1.0, -0.42), (0.9, 1.0, -0.42), (0.9, 1.0, -0.26), (-0.9, 1.0, -0.26)], "#e9c48e")
    pic.poly([(-0.9, 0.96, -0.42), (0.9, 0.96, -0.42), (0.9, 1.0, -0.42), (-0.9, 1.0, -0.42)], "#b98a52")


def ladder(pic, x, z):
    for dx in (-0.1, 0.1):
        line3(pic, (x + dx, 0, z - 0.25), (x + dx, 1.05, z), "#a66e3e", 6)
    for k in range(1, 6):
        t = k / 6
        line3(pic, (x - 0.1, 1.05 * t, z - 0.25 + 0.25 * t), (x + 0.1, 1.05 * t, z - 0.25 + 0.25 * t), "#a66e3e", 5)


def planks_pile(pic, x, z):
    for k in range(3):
        y = 0.05 * k
        pic.box(x - 0.34, x + 0.34, z - 0.08 + 0.02 * k, z + 0.04 + 0.02 * k, y, y + 0.05, BOARD_NEW)


def paint_pot(pic, x, z):
    cx, cy = iso(x, 0, z)
    pic.raw(f'<path d="M{fmt(cx - 16)} {fmt(cy - 30)} L{fmt(cx - 13)} {fmt(cy)} Q{fmt(cx)} {fmt(cy + 6)} '
            f'{fmt(cx + 13)} {fmt(cy)} L{fmt(cx + 16)} {fmt(cy - 30)} Z" fill="#8fa3b0"/>',
            [(cx - 16, cy - 34), (cx + 16, cy + 6)])
    pic.ellipse(cx, cy - 30, 16, 6, "#5aa6e0")
    pic.raw(f'<path d="M{fmt(cx + 6)} {fmt(cy - 32)} l24 -38" stroke="#a66e3e" stroke-width="5" '
            f'stroke-linecap="round"/>')


def bow(pic, x, y, z):
    """A ribbon tied across the mended board, to be cut."""
    line3(pic, (-0.66, y, z), (0.66, y, z), "#ef5347", 9)
    cx, cy = iso(x, y, z)
    pic.raw(f'<path d="M{fmt(cx)} {fmt(cy)} l-26 -16 l0 32 z M{fmt(cx)} {fmt(cy)} l26 -16 l0 32 z" fill="#f0685c"/>',
            [(cx - 26, cy - 16), (cx + 26, cy + 34)])
    pic.raw(f'<path d="M{fmt(cx)} {fmt(cy)} l-12 34 l8 -4 M{fmt(cx)} {fmt(cy)} l12 34 l-8 -4" fill="none" '
            f'stroke="#c94a3f" stroke-width="6" stroke-linejoin="round"/>')
    pic.circle(cx, cy, 8, "#c94a3f")


def flower_pots(pic):
    """Two pots of flowers at the front corners of a mended building's flagstones."""
    for x in (-0.78, 0.78):
        cx, cy = iso(x, 0, -0.62)
        pic.raw(f'<path d="M{fmt(cx - 20)} {fmt(cy - 36)} L{fmt(cx - 15)} {fmt(cy)} L{fmt(cx + 15)} {fmt(cy)} '
                f'L{fmt(cx + 20)} {fmt(cy - 36)} Z" fill="#c87a5a"/>', [(cx - 24, cy - 70), (cx + 24, cy)])
        for dx, colour in ((-10, "#ef5347"), (0, "#ffc94a"), (10, "#ff8fb1")):
            pic.circle(cx + dx, cy - 46 + abs(dx), 9, colour)
        pic.circle(cx, cy - 38, 10, "#58ab45")


def notice_board(stage):
    """The town's notice board on its flagstones, two by two cells, in the four looks of its repair."""
    pic = Picture("notice_board" if stage == "repaired" else "notice_board_" + stage)
    pic.ground_shadow(-0.8, 0.8, -0.25, 0.25, reach=0.4, opacity=0.2)
    broken = stage in ("broken", "scaffolded")
    paving(pic, stage == "broken")
    if stage == "scaffolded":
        scaffold(pic, front=False)
    if broken:
        post(pic, 0.72, 1.55)
        post(pic, -0.72, 0.78, jagged=True)
        board_face(pic, (0.22, 0.98), (0.55, 1.35), 0.04, BOARD_WOOD, 5, gaps=((0.12, 0.3), (0.5, 0.62)))
        # The roof lies in front of the board where it fell, and a torn notice on the stones.
        pic.poly([(-0.95, 0.04, -0.62), (0.45, 0.04, -0.82), (0.5, 0.2, -0.55), (-0.9, 0.2, -0.35)], shade(ROOF, (0, 1, -0.4)))
        pic.poly([(-0.95, 0.0, -0.62), (0.45, 0.0, -0.82), (0.45, 0.04, -0.82), (-0.95, 0.04, -0.62)], "#2f6f9e")
        pic.poly([(0.45, 0.01, -0.45), (0.7, 0.01, -0.5), (0.66, 0.01, -0.3), (0.46, 0.01, -0.28)], "#efe6d6")
    else:
        post(pic, 0.72, 1.6)
        post(pic, -0.72, 1.6, colour="#a36f44" if stage == "repairing" else WOOD_DARK)
        board_face(pic, (0.55, 1.35), (0.55, 1.35), 0.04, BOARD_NEW if stage == "repairing" else BOARD_WOOD, 5)
        board_roof(pic, ROOF, fresh=stage == "repairing")
    if stage == "scaffolded":
        scaffold(pic, front=True)
        ladder(pic, -0.45, -0.55)
        planks_pile(pic, 0.35, -0.7)
    elif stage == "repairing":
        notices(pic, 0.04, [(0.08, 0.72, 0.3, 0.36, "#fff3dc")])
        bow(pic, 0.0, 0.95, -0.045)
        paint_pot(pic, 0.62, -0.62)
        planks_pile(pic, -0.4, -0.72)
    elif stage == "repaired":
        notices(pic, 0.04, [(0.04, 0.7, 0.3, 0.4, "#fff3dc"), (0.36, 0.82, 0.26, 0.3, "#ffe3a3"),
                            (0.64, 0.66, 0.28, 0.36, "#e3f1ff"), (0.36, 0.6, 0.22, 0.18, "#ffd7e0")])
        flower_pots(pic)
    return pic


# ------------------------------------------------------------------------------------------ the delivery pot

COPPER = "#d9824a"
COPPER_DARK = "#9a4e2a"
BRICK = "#c9694a"
PARCEL = "#e8c08a"

RX = CELL_X * math.sqrt(2)  # screen pixels of a ground circle's half width per unit of radius
RY = CELL_Y * math.sqrt(2)


def gradient(pic, name, light, dark):
    """A left-to-right shading for round things lit from the left."""
    if f'id="{name}"' not in "".join(pic.defs):
        pic.defs.append(f'<linearGradient id="{name}" x1="0" x2="1" y1="0" y2="0">'
                        f'<stop offset="0" stop-color="{light}"/><stop offset="0.35" stop-color="{mix(light, dark, 0.25)}"/>'
                        f'<stop offset="1" stop-color="{dark}"/></linearGradient>')
    return f"url(#{name})"


def hearth(pic, broken, fresh=False):
    """A round brick hearth under the pot, a quarter unit high; a broken one has lost its front bricks."""
    cx, cy = iso(0, 0, 0)
    rx, ry, top = 0.78 * RX, 0.78 * RY, 0.25 * HEIGHT
    colour = "#dd8a66" if fresh else BRICK
    fill = gradient(pic, "hearth_" + ("new" if fresh else "old"), mix(colour, "#fffaf0", 0.25), shade(colour, (0, 0, -1)))
    pic.raw(f'<path d="M{fmt(cx - rx)} {fmt(cy - top)} L{fmt(cx - rx)} {fmt(cy)} A{fmt(rx)} {fmt(ry)} 0 0 0 '
            f'{fmt(cx + rx)} {fmt(cy)} L{fmt(cx + rx)} {fmt(cy - top)} Z" fill="{fill}"/>',
            [(cx - rx, cy - top - ry), (cx + rx, cy + ry)])
    pic.ellipse(cx, cy - top, rx, ry, shade(colour, (0, 1, 0)))
    # Brick joints on the side: two courses.
    for row in range(1, 3):
        y = cy - top * row / 3
        pic.raw(f'<path d="M{fmt(cx - rx)} {fmt(y)} A{fmt(rx)} {fmt(ry)} 0 0 0 {fmt(cx + rx)} {fmt(y)}" fill="none" '
                f'stroke="#7a3a2a" stroke-width="3" stroke-opacity="0.5"/>')
    for k in range(-3, 4):
        t = k / 4.0
        x = cx + rx * t
        y = cy + ry * math.sqrt(max(0.0, 1 - t * t))
        off = 0 if k % 2 else top / 3
        line = f'<line x1="{fmt(x)}" y1="{fmt(y - off)}" x2="{fmt(x)}" y2="{fmt(y - off - top / 3)}" '
        pic.raw(line + 'stroke="#7a3a2a" stroke-width="3" stroke-opacity="0.5"/>')
    pic.ellipse(cx, cy - top, rx * 0.8, ry * 0.8, "#6b4a3a", ' fill-opacity="0.35"')
    if broken:
        for x, y, w in ((-60, 10, 30), (40, 30, 34), (-10, 40, 26)):
            pic.raw(f'<rect x="{fmt(cx + x)}" y="{fmt(cy + y - 12)}" width="{w}" height="14" rx="2" fill="{BRICK}" '
                    f'transform="rotate({w - 30} {fmt(cx + x)} {fmt(cy + y)})"/>', [(cx + x, cy + y - 14), (cx + x + w, cy + y + 4)])
        pic.raw(f'<path d="M{fmt(cx - 30)} {fmt(cy + ry - 6)} q10 -30 30 -24 q14 -30 34 -6 z" fill="#3d2a3a" '
                f'fill-opacity="0.55"/>')


def pot_body(pic, fresh, patched=False):
    """The big copper pot standing on the hearth, with its rim and two handles."""
    cx, base = iso(0, 0.25, 0)
    bottom, belly, rim = base - 8, base - 0.38 * HEIGHT, base - 0.78 * HEIGHT
    rb, rm, rr = 0.42 * RX, 0.6 * RX, 0.5 * RX
    light = "#f3a46a" if fresh else "#e2925e"
    fill = gradient(pic, "copper_" + ("new" if fresh else "old"), light, COPPER_DARK)
    pic.raw(f'<path d="M{fmt(cx - rr)} {fmt(rim)} Q{fmt(cx - rm - 18)} {fmt(belly)} {fmt(cx - rb)} {fmt(bottom)} '
            f'Q{fmt(cx)} {fmt(bottom + 0.3 * RY)} {fmt(cx + rb)} {fmt(bottom)} '
            f'Q{fmt(cx + rm + 18)} {fmt(belly)} {fmt(cx + rr)} {fmt(rim)} Z" fill="{fill}"/>',
            [(cx - rm - 18, rim), (cx + rm + 18, bottom + 0.3 * RY)])
    # A shine down the lit side and a band below the rim.
    pic.raw(f'<path d="M{fmt(cx - rr * 0.62)} {fmt(rim + 24)} Q{fmt(cx - rm * 0.85)} {fmt(belly)} '
            f'{fmt(cx - rb * 0.7)} {fmt(bottom - 18)}" fill="none" stroke="#fff3dc" stroke-width="9" '
            f'stroke-linecap="round" stroke-opacity="{0.55 if fresh else 0.3}"/>')
    pic.raw(f'<path d="M{fmt(cx - rr - 6)} {fmt(rim + 22)} A{fmt(rr + 6)} {fmt(0.5 * RY)} 0 0 0 {fmt(cx + rr + 6)} '
            f'{fmt(rim + 22)}" fill="none" stroke="{COPPER_DARK}" stroke-width="7" stroke-opacity="0.6"/>')
    for side in (-1, 1):
        hx = cx + side * (rm + 4)
        pic.raw(f'<path d="M{fmt(hx - side * 10)} {fmt(belly - 38)} q{fmt(side * 34)} 4 {fmt(side * 30)} 34 '
                f'q{fmt(-side * 2)} 20 {fmt(-side * 26)} 16" fill="none" stroke="#5b3a29" stroke-width="9" '
                f'stroke-linecap="round"/>', [(hx - 40, belly - 44), (hx + 40, belly + 20)])
    if patched:
        pic.raw(f'<rect x="{fmt(cx + 12)}" y="{fmt(belly - 10)}" width="44" height="36" rx="4" fill="#b7b9c0" '
                f'transform="rotate(-8 {fmt(cx + 30)} {fmt(belly + 8)})"/>')
        for dx, dy in ((18, -4), (50, -8), (20, 22), (52, 18)):
            pic.circle(cx + dx, belly + dy, 3, "#6e7079")
    # The rim, with the dark inside of the pot.
    pic.ellipse(cx, rim, rr + 10, 0.5 * RY + 6, "#7a3f22")
    pic.ellipse(cx, rim, rr + 2, 0.5 * RY, "#3d2a3a")
    pic.raw(f'<path d="M{fmt(cx - rr - 10)} {fmt(rim)} A{fmt(rr + 10)} {fmt(0.5 * RY + 6)} 0 0 1 {fmt(cx + rr + 10)} '
            f'{fmt(rim)}" fill="none" stroke="#f3a46a" stroke-width="5" stroke-opacity="0.8"/>')
    return cx, rim, belly


def parcel(pic, x, y, w, h, colour=PARCEL, tilt=0):
    """A small parcel tied with string, its lower middle at screen (x, y)."""
    pic.raw(f'<g transform="rotate({tilt} {fmt(x)} {fmt(y)})"><rect x="{fmt(x - w / 2)}" y="{fmt(y - h)}" '
            f'width="{fmt(w)}" height="{fmt(h)}" rx="4" fill="{colour}" stroke="#8a5a36" stroke-width="3"/>'
            f'<line x1="{fmt(x)}" y1="{fmt(y - h)}" x2="{fmt(x)}" y2="{fmt(y)}" stroke="#ef5347" stroke-width="5"/>'
            f'<line x1="{fmt(x - w / 2)}" y1="{fmt(y - h / 2)}" x2="{fmt(x + w / 2)}" y2="{fmt(y - h / 2)}" '
            f'stroke="#ef5347" stroke-width="5"/></g>', [(x - w, y - h - w / 2), (x + w, y + w / 2)])


def letter(pic, x, y, tilt):
    pic.raw(f'<g transform="rotate({tilt} {fmt(x)} {fmt(y)})"><rect x="{fmt(x - 22)}" y="{fmt(y - 30)}" width="44" '
            f'height="30" rx="3" fill="#fff3dc" stroke="#9a8a7a" stroke-width="2"/><path d="M{fmt(x - 22)} '
            f'{fmt(y - 30)} L{fmt(x)} {fmt(y - 12)} L{fmt(x + 22)} {fmt(y - 30)}" fill="none" stroke="#9a8a7a" '
            f'stroke-width="2"/></g>', [(x - 34, y - 44), (x + 34, y + 12)])


def lying_pot(pic):
    """The pot knocked off its hearth, lying on its side with its mouth to the left, dented."""
    cx, cy = iso(-0.1, 0, -0.55)
    fill = gradient(pic, "copper_lying", "#d08a5e", COPPER_DARK)
    pic.ellipse(cx + 20, cy - 58, 110, 62, fill)
    pic.raw(f'<path d="M{fmt(cx + 40)} {fmt(cy - 110)} q18 26 -4 44" fill="none" stroke="#7a3f22" stroke-width="6" '
            f'stroke-opacity="0.7"/>')
    pic.ellipse(cx - 78, cy - 60, 34, 58, "#7a3f22")
    pic.ellipse(cx - 76, cy - 60, 26, 50, "#3d2a3a")
    pic.raw(f'<path d="M{fmt(cx + 90)} {fmt(cy - 100)} q34 8 26 40" fill="none" stroke="#5b3a29" stroke-width="9" '
            f'stroke-linecap="round"/>', [(cx + 80, cy - 110), (cx + 130, cy - 50)])


def delivery_pot(stage):
    """The delivery pot on its flagstones, two by two cells, in the four looks of its repair."""
    pic = Picture("delivery_pot" if stage == "repaired" else "delivery_pot_" + stage)
    pic.atlas = "features"
    pic.ground_shadow(-0.7, 0.7, -0.6, 0.6, reach=0.4, opacity=0.2)
    paving(pic, stage == "broken")
    if stage == "scaffolded":
        scaffold(pic, front=False)
    hearth(pic, broken=stage in ("broken", "scaffolded"), fresh=stage == "repairing")
    if stage == "broken":
        lying_pot(pic)
        parcel(pic, *iso(0.55, 0, -0.55), 44, 34, tilt=18)
        letter(pic, *iso(0.2, 0, -0.85), -24)
        return pic
    cx, rim, belly = pot_body(pic, fresh=stage != "scaffolded", patched=stage == "scaffolded")
    if stage == "scaffolded":
        scaffold(pic, front=True)
        ladder(pic, -0.45, -0.6)
        planks_pile(pic, 0.35, -0.72)
    elif stage == "repairing":
        # A ribbon round the mended pot, to be cut.
        pic.raw(f'<path d="M{fmt(cx - 0.6 * RX - 12)} {fmt(belly)} A{fmt(0.6 * RX + 12)} {fmt(0.5 * RY)} 0 0 0 '
                f'{fmt(cx + 0.6 * RX + 12)} {fmt(belly)}" fill="none" stroke="#ef5347" stroke-width="10"/>')
        by = belly + 0.5 * RY - 4
        pic.raw(f'<path d="M{fmt(cx)} {fmt(by)} l-26 -16 l0 32 z M{fmt(cx)} {fmt(by)} l26 -16 l0 32 z" fill="#f0685c"/>',
                [(cx - 26, by - 16), (cx + 26, by + 34)])
        pic.circle(cx, by, 8, "#c94a3f")
        paint_pot(pic, 0.62, -0.62)
        planks_pile(pic, -0.45, -0.72)
    else:
        # Parcels and letters waiting in the pot, and a flag that says it takes orders.
        parcel(pic, cx - 34, rim + 6, 52, 44, tilt=-10)
        parcel(pic, cx + 30, rim + 4, 46, 52, colour="#f3d49a", tilt=8)
        letter(pic, cx + 2, rim - 30, -6)
        fx, fy = cx + 0.6 * RX + 30, belly + 30
        pic.raw(f'<line x1="{fmt(fx)}" y1="{fmt(fy)}" x2="{fmt(fx)}" y2="{fmt(fy - 150)}" stroke="{WOOD_DARK}" '
                f'stroke-width="7" stroke-linecap="round"/>', [(fx - 4, fy - 150), (fx + 4, fy)])
        pic.raw(f'<path d="M{fmt(fx)} {fmt(fy - 148)} l52 16 l-52 18 z" fill="#5aa6e0"/>',
                [(fx, fy - 150), (fx + 52, fy - 112)])
        flower_pots(pic)
    return pic


# ------------------------------------------------------------------------------------------------ the roulette

WHEEL_COLOURS = ("#ef5347", "#ffc94a", "#5aa6e0", "#6cbf45", "#ef5347", "#ffc94a", "#b07ad8", "#6cbf45")
STALL_RED = "#d9534a"


def wheel_disc(pic, cx, cy, z, r, turn=0.0, colours=WHEEL_COLOURS, missing=()):
    """An upright wheel of eight wedges facing -z, its hub at (cx, cy, z); `missing` wedges are bare planks."""
    rim = [(cx + (r + 0.05) * math.cos(a), cy + (r + 0.05) * math.sin(a), z + 0.01)
           for a in (2 * math.pi * k / 32 for k in range(32))]
    pic.poly(rim, "#8a5a36")
    for k in range(8):
        a0 = turn + 2 * math.pi * k / 8
        a1 = a0 + 2 * math.pi / 8
        arc = [(cx + r * math.cos(a0 + (a1 - a0) * t / 4), cy + r * math.sin(a0 + (a1 - a0) * t / 4), z)
               for t in range(5)]
        colour = BOARD_WOOD if k in missing else colours[k]
        pic.poly([(cx, cy, z)] + arc, shade(colour, (0, 0.2, -1)))
    for k in range(8):
        a = turn + 2 * math.pi * k / 8
        line3(pic, (cx, cy, z - 0.002), (cx + r * math.cos(a), cy + r * math.sin(a), z - 0.002), CREAM, 3, 0.8)
    for k in range(16):
        a = 2 * math.pi * k / 16
        x, y = iso(cx + (r + 0.025) * math.cos(a), cy + (r + 0.025) * math.sin(a), z - 0.005)
        pic.circle(x, y, 4.5, "#ffe9a8")
    hx, hy = iso(cx, cy, z - 0.01)
    pic.circle(hx, hy, 11, "#ffc94a")
    pic.circle(hx, hy, 5, "#8a5a36")


def wheel_pointer(pic, cx, top, z):
    """The flap at the top of the wheel that points at the winning wedge."""
    a, b, c = iso(cx - 0.07, top + 0.12, z - 0.02), iso(cx + 0.07, top + 0.12, z - 0.02), iso(cx, top - 0.1, z - 0.02)
    pic.poly2([a, b, c], "#fff3dc", ' stroke="#8a5a36" stroke-width="3" stroke-linejoin="round"')


def stall_awning(pic, fresh=False):
    """A striped awning over the wheel, sloping down to the front."""
    x0, x1, y0, y1 = -0.9, 0.9, 1.95, 2.2
    stripes = 6
    for k in range(stripes):
        u0 = x0 + (x1 - x0) * k / stripes
        u1 = x0 + (x1 - x0) * (k + 1) / stripes
        colour = (STALL_RED if not fresh else "#e8675d") if k % 2 == 0 else CREAM
        pic.poly([(u0, y0, -0.5), (u1, y0, -0.5), (u1, y1, 0.3), (u0, y1, 0.3)], shade(colour, (0, 1, -1)))
        cx, cy = iso((u0 + u1) / 2, y0, -0.5)
        left, right = iso(u0, y0, -0.5), iso(u1, y0, -0.5)
        pic.raw(f'<path d="M{fmt(left[0])} {fmt(left[1])} Q{fmt(cx)} {fmt(cy + 26)} {fmt(right[0])} {fmt(right[1])} Z" '
                f'fill="{shade(colour, (0, 0, -1))}"/>', [left, right, (cx, cy + 26)])


def roulette(stage):
    """The wheel of luck on its stall, two by two cells, in the four looks of its repair."""
    pic = Picture("roulette" if stage == "repaired" else "roulette_" + stage)
    pic.ground_shadow(-0.85, 0.85, -0.35, 0.35, reach=0.45, opacity=0.2)
    paving(pic, stage == "broken")
    if stage == "scaffolded":
        scaffold(pic, front=False)
    # The counter in front and the posts that carry the awning.
    fresh = stage == "repairing"
    for x in (-0.8, 0.8):
        if stage == "broken" and x < 0:
            post(pic, x, 0.9, jagged=True)
        elif stage != "broken":
            post(pic, x, 1.98, colour="#a36f44" if fresh else WOOD_DARK)
    if stage == "broken":
        # The wheel has come off its stand and leans against the counter, wedges missing; the awning lies torn.
        post(pic, 0.8, 1.4)
        wheel_disc(pic, 0.05, 0.62, 0.1, 0.56, turn=0.3, missing=(1, 4, 6))
        pic.poly([(-0.95, 0.04, -0.75), (0.5, 0.04, -0.9), (0.55, 0.18, -0.6), (-0.9, 0.18, -0.45)],
                 shade(STALL_RED, (0, 1, -0.4)))
        pic.poly([(-0.95, 0.0, -0.75), (0.5, 0.0, -0.9), (0.5, 0.04, -0.9), (-0.95, 0.04, -0.75)], "#9e3a33")
        pic.box(-0.7, 0.7, -0.62, -0.42, 0, 0.34, BOARD_WOOD)
        return pic
    pic.box(-0.08, 0.08, 0.02, 0.14, 0, 1.0, WOOD_DARK)
    wheel_disc(pic, 0.0, 1.12, 0.0, 0.62, colours=WHEEL_COLOURS if stage != "scaffolded" else
               tuple(BOARD_NEW if k % 3 == 0 else c for k, c in enumerate(WHEEL_COLOURS)))
    wheel_pointer(pic, 0.0, 1.12 + 0.62, 0.0)
    stall_awning(pic, fresh)
    pic.box(-0.72, 0.72, -0.62, -0.42, 0, 0.46, BOARD_NEW if fresh else BOARD_WOOD)
    if stage == "scaffolded":
        scaffold(pic, front=True)
        ladder(pic, 0.45, -0.55)
        planks_pile(pic, -0.35, -0.78)
    elif stage == "repairing":
        bow(pic, 0.0, 0.3, -0.63)
        paint_pot(pic, 0.66, -0.78)
    else:
        # Chips stacked on the counter.
        for k, (x, colour) in enumerate(((-0.45, "#ef5347"), (-0.3, "#5aa6e0"), (0.38, "#ffc94a"))):
            for level in range(3 - k % 2):
                cx, cy = iso(x, 0.48 + 0.035 * level, -0.52)
                pic.ellipse(cx, cy, 15, 7, colour, ' stroke="#fff3dc" stroke-width="2"')
    return pic


# ------------------------------------------------------------------------------------------ the well's repair

WELL_ROOF = ("#f07a5f", "#cf5a45", "#b84a38", "#a13f30")


def well_roof_parts(pic, rx, ry0, colours, dx=0.0, dy=0.0):
    """The well's pitched roof with its eaves; `dx`, `dy` move it, as when it lies on the ground."""
    def at(points):
        return [(x + dx, y + dy) for x, y in points]
    pic.poly2(at([(-rx - 26, ry0 + 24), (0, ry0 - 40), (rx * 0.15, ry0 - 36), (-rx * 0.7, ry0 + 34)]), colours[0])
    pic.poly2(at([(0, ry0 - 40), (rx + 26, ry0 + 24), (rx * 0.7, ry0 + 34), (rx * 0.15, ry0 - 36)]), colours[1])
    pic.poly2(at([(-rx - 26, ry0 + 24), (-rx * 0.7, ry0 + 34), (-rx * 0.7, ry0 + 42), (-rx - 26, ry0 + 32)]), colours[2])
    pic.poly2(at([(rx + 26, ry0 + 24), (rx * 0.7, ry0 + 34), (rx * 0.7, ry0 + 42), (rx + 26, ry0 + 32)]), colours[3])


def well_broken_parts(pic, rx, ry, cy, h):
    """After the storm: one post stands, the other is snapped, and the roof and the bucket lie by the ring."""
    px = -rx * 0.92
    pic.raw(f'<rect x="{fmt(px - 7)}" y="{fmt(cy - h - 150)}" width="14" height="150" rx="4" fill="#a66e3e"/>',
            [(px - 7, cy - h - 150)])
    px = rx * 0.92
    stump = cy - h - 58
    pic.raw(f'<path d="M{fmt(px - 7)} {fmt(cy - h)} L{fmt(px - 7)} {fmt(stump)} L{fmt(px - 2)} {fmt(stump - 14)} '
            f'L{fmt(px + 2)} {fmt(stump - 4)} L{fmt(px + 7)} {fmt(stump - 18)} L{fmt(px + 7)} {fmt(cy - h)} Z" '
            f'fill="#a66e3e"/>', [(px - 7, stump - 18), (px + 7, cy - h)])
    # The roof on the grass in front, its ridge broken, with the crossbar and the bucket beside it.
    ry0 = cy - h - 150
    well_roof_parts(pic, rx * 0.8, ry0, ("#d9806a", "#b8604d", "#a45142", "#8f4638"), dx=rx * 0.55, dy=cy + ry + 34 - ry0)
    pic.raw(f'<rect x="{fmt(-rx * 1.2)}" y="{fmt(cy + ry * 0.6)}" width="{fmt(1.3 * rx)}" height="9" rx="4" '
            f'fill="#8a5a36" transform="rotate(-12 {fmt(-rx * 0.6)} {fmt(cy + ry * 0.6)})"/>',
            [(-rx * 1.25, cy + ry * 0.4), (rx * 0.15, cy + ry * 0.9)])
    pic.raw(f'<path d="M{fmt(-rx * 1.1)} {fmt(cy + ry + 4)} l26 -8 l10 22 l-22 8 z" fill="#c98a4e"/>',
            [(-rx * 1.1, cy + ry - 6), (-rx * 1.1 + 36, cy + ry + 28)])


def well_scaffold_parts(pic, rx, ry, cy, h):
    """The posts stand again; a pole frame holds the new roof's rafters and a ladder leans on the ring."""
    colour = "#d9b27a"
    top = cy - h - 186
    for k in (-1, 1):
        x = k * (rx + 30)
        pic.raw(f'<rect x="{fmt(x - 5)}" y="{fmt(top)}" width="10" height="{fmt(cy + 10 - top)}" rx="3" fill="{colour}"/>',
                [(x - 5, top), (x + 5, cy + 10)])
    for y in (top + 26, cy - h - 40):
        pic.raw(f'<rect x="{fmt(-rx - 34)}" y="{fmt(y)}" width="{fmt(2 * rx + 68)}" height="8" rx="3" fill="#a87c48"/>')
    # Bare rafters where the roof goes.
    ry0 = cy - h - 150
    for a, b in (((-rx - 20, ry0 + 26), (0, ry0 - 38)), ((0, ry0 - 38), (rx + 20, ry0 + 26))):
        pic.raw(f'<line x1="{fmt(a[0])}" y1="{fmt(a[1])}" x2="{fmt(b[0])}" y2="{fmt(b[1])}" stroke="#e9c48e" '
                f'stroke-width="9" stroke-linecap="round"/>', [a, b], 9)
    # A ladder against the ring and a pile of new shingles on the grass.
    for dx in (0, 26):
        x0 = -rx * 0.55 + dx
        pic.raw(f'<line x1="{fmt(x0)}" y1="{fmt(cy + ry + 10)}" x2="{fmt(x0 + 30)}" y2="{fmt(cy - h - 30)}" '
                f'stroke="#a66e3e" stroke-width="6" stroke-linecap="round"/>',
                [(x0, cy + ry + 10), (x0 + 30, cy - h - 30)], 6)
    for k in range(1, 5):
        t = k / 5
        y = cy + ry + 10 - t * (ry + 10 + h + 30)
        x0 = -rx * 0.55 + 30 * t
        pic.raw(f'<line x1="{fmt(x0)}" y1="{fmt(y)}" x2="{fmt(x0 + 26)}" y2="{fmt(y)}" stroke="#a66e3e" '
                f'stroke-width="5" stroke-linecap="round"/>')
    for k in range(3):
        y = cy + ry + 16 - 10 * k
        pic.raw(f'<rect x="{fmt(rx * 0.35)}" y="{fmt(y)}" width="70" height="12" rx="3" fill="#f07a5f"/>',
                [(rx * 0.35, y), (rx * 0.35 + 70, y + 12)])


def well_ribbon(pic, rx, y):
    """A ribbon tied between the posts of the mended well, to be cut."""
    pic.raw(f'<line x1="{fmt(-rx * 0.92)}" y1="{fmt(y)}" x2="{fmt(rx * 0.92)}" y2="{fmt(y)}" stroke="#ef5347" '
            f'stroke-width="8" stroke-linecap="round"/>')
    pic.raw(f'<path d="M0 {fmt(y)} l-24 -15 l0 30 z M0 {fmt(y)} l24 -15 l0 30 z" fill="#f0685c"/>',
            [(-24, y - 15), (24, y + 15)])
    pic.raw(f'<path d="M0 {fmt(y)} l-11 32 l8 -4 M0 {fmt(y)} l11 32 l-8 -4" fill="none" stroke="#c94a3f" '
            f'stroke-width="5" stroke-linejoin="round"/>', [(-11, y), (11, y + 32)])
    pic.circle(0, y, 7, "#c94a3f")


def well_stage(stage):
    """The well in the looks of its repair; the repaired look is the well itself."""
    pic = Picture("water_well_" + stage)
    well_parts(pic, stage)
    return pic


# ------------------------------------------------------------------------------------------ the daily gift stall

GIFT_STALL_WOOD = "#d39a62"
GIFT_STALL_NEW = "#edc08a"
AWNING_A = "#ef6b5f"
AWNING_B = "#fff1de"


def stall_counter(pic, colour, broken):
    """The counter of the gift stall, facing -z, with a plank top; a broken one has lost its left end."""
    x0 = -0.35 if broken else -0.7
    pic.box(x0, 0.7, -0.45, -0.05, 0, 0.55, colour)
    pic.box(x0 - 0.05, 0.75, -0.5, 0.0, 0.55, 0.62, shade(colour, (0, 1, 0)))
    for k in range(1, 4):
        u = x0 + (0.7 - x0) * k / 4
        line3(pic, (u, 0.05, -0.451), (u, 0.53, -0.451), "#7a4a2c", 3, 0.4)


def gift_awning(pic, fresh, torn=False):
    """A striped awning over the counter on two back posts, sloping down to the front."""
    x0, x1 = -0.85, 0.85
    for x in (-0.78, 0.78):
        pic.box(x - 0.05, x + 0.05, 0.05, 0.15, 0, 1.55, GIFT_STALL_NEW if fresh else WOOD_DARK)
    stripes = 8
    for k in range(stripes):
        if torn and k in (2, 3, 6):
            continue
        a = x0 + (x1 - x0) * k / stripes
        b = x0 + (x1 - x0) * (k + 1) / stripes
        colour = AWNING_A if k % 2 == 0 else AWNING_B
        pic.poly([(a, 1.6, 0.15), (b, 1.6, 0.15), (b, 1.3, -0.62), (a, 1.3, -0.62)], shade(colour, (0, 1, -0.8)))
        # Scalloped valance along the front edge.
        pic.poly([(a, 1.3, -0.62), (b, 1.3, -0.62), (b, 1.16, -0.64), ((a + b) / 2, 1.12, -0.64), (a, 1.16, -0.64)],
                 shade(colour, (0, 0, -1)))


def gift(pic, x, z, size, colour, ribbon, y=0.0):
    """A wrapped present: a box with a ribbon across both seen faces and a bow on its lid."""
    s = size / 2
    pic.box(x - s, x + s, z - s, z + s, y, y + size, colour)
    line3(pic, (x, y, z - s - 0.002), (x, y + size, z - s - 0.002), ribbon, 5)
    line3(pic, (x - s - 0.002, y, z), (x - s - 0.002, y + size, z), ribbon, 5)
    line3(pic, (x - s, y + size + 0.002, z), (x + s, y + size + 0.002, z), ribbon, 5)
    line3(pic, (x, y + size + 0.002, z - s), (x, y + size + 0.002, z + s), ribbon, 5)
    cx, cy = iso(x, y + size, z)
    pic.raw(f'<path d="M{fmt(cx)} {fmt(cy)} q-14 -18 -18 -4 q2 10 18 4 q14 -18 18 -4 q-2 10 -18 4 z" fill="{ribbon}"/>',
            [(cx - 20, cy - 20), (cx + 20, cy + 4)])


def bunting(pic, y, z):
    """A string of little flags between the posts."""
    line3(pic, (-0.78, y, z), (0.78, y, z), "#7a4a2c", 2)
    colours = ("#ffc94a", "#5aa6e0", "#ef6b5f", "#86d93f", "#ff8fb1")
    for k in range(7):
        x = -0.68 + k * 0.227
        a, b = iso(x - 0.07, y, z), iso(x + 0.07, y, z)
        tip = iso(x, y - 0.14, z)
        pic.poly2([a, b, tip], colours[k % len(colours)])


def daily_bonus(stage):
    """The daily gift stall on its flagstones, two by two cells, in the four looks of its repair."""
    pic = Picture("daily_bonus" if stage == "repaired" else "daily_bonus_" + stage)
    # The scenery atlas is full; the stall's looks have an atlas of their own at the same resolution.
    pic.atlas = "daily_bonus"
    pic.ground_shadow(-0.85, 0.85, -0.5, 0.2, reach=0.4, opacity=0.2)
    paving(pic, stage == "broken")
    if stage == "scaffolded":
        scaffold(pic, front=False)
    if stage == "broken":
        for x in (-0.78, 0.78):
            pic.box(x - 0.05, x + 0.05, 0.05, 0.15, 0, 0.7 if x < 0 else 1.2, WOOD_DARK)
        stall_counter(pic, GIFT_STALL_WOOD, broken=True)
        # The awning lies torn across the stones, and an empty box has tipped over.
        pic.poly([(-0.95, 0.03, -0.65), (0.2, 0.03, -0.85), (0.3, 0.18, -0.6), (-0.9, 0.18, -0.42)],
                 shade(AWNING_A, (0, 1, -0.4)))
        pic.poly([(-0.6, 0.031, -0.7), (-0.3, 0.031, -0.75), (-0.25, 0.17, -0.55), (-0.56, 0.17, -0.5)],
                 shade(AWNING_B, (0, 1, -0.4)))
        pic.box(0.38, 0.62, -0.85, -0.6, 0, 0.2, "#c9b79c")
    else:
        stall_counter(pic, GIFT_STALL_NEW if stage == "repairing" else GIFT_STALL_WOOD, broken=False)
        gift_awning(pic, fresh=stage == "repairing", torn=stage == "scaffolded")
    if stage == "scaffolded":
        scaffold(pic, front=True)
        ladder(pic, 0.45, -0.6)
        planks_pile(pic, -0.35, -0.75)
    elif stage == "repairing":
        gift(pic, -0.3, -0.25, 0.26, "#5aa6e0", "#ffc94a", y=0.62)
        bow(pic, 0.0, 0.35, -0.47)
        paint_pot(pic, 0.65, -0.7)
    elif stage == "repaired":
        gift(pic, -0.4, -0.25, 0.3, "#5aa6e0", "#ffc94a", y=0.62)
        gift(pic, 0.05, -0.28, 0.24, "#86d93f", "#ef5347", y=0.62)
        gift(pic, 0.42, -0.22, 0.34, "#ff8fb1", "#fff1de", y=0.62)
        bunting(pic, 1.5, 0.1)
        gift(pic, 0.75, -0.72, 0.22, "#ffc94a", "#ef5347")
    return pic


# ------------------------------------------------------------------------------------------ the trader's stall

STALL_WOOD = "#b9804d"
STALL_NEW = "#e2ae74"
AWNING_RED = "#e4574b"
AWNING_CREAM = "#fff1d6"


def awning(pic, fresh=False, torn=False):
    """The striped awning from the back posts (z 0.22, y 1.8) down to the front posts (z -0.48, y 1.45)."""
    x0, x1 = -0.84, 0.84
    stripes = 7
    for k in range(stripes):
        u0 = x0 + (x1 - x0) * k / stripes
        u1 = x0 + (x1 - x0) * (k + 1) / stripes
        colour = AWNING_RED if k % 2 == 0 else AWNING_CREAM
        if torn and k in (2, 5):
            continue
        pic.poly([(u0, 1.45, -0.48), (u1, 1.45, -0.48), (u1, 1.8, 0.22), (u0, 1.8, 0.22)],
                 shade(colour, (0, 1, -0.6)))
    # The scalloped edge along the front.
    for k in range(stripes):
        u = x0 + (x1 - x0) * (k + 0.5) / stripes
        cx, cy = iso(u, 1.45, -0.48)
        colour = AWNING_RED if k % 2 == 0 else AWNING_CREAM
        pic.raw(f'<path d="M{fmt(cx - 17)} {fmt(cy - 4)} q17 26 34 0 z" fill="{shade(colour, (0, 0, -1))}"/>',
                [(cx - 17, cy - 4), (cx + 17, cy + 16)])
    pic.poly([(x0, 1.45, -0.48), (x0, 1.8, 0.22), (x0, 1.76, 0.22), (x0, 1.41, -0.48)],
             shade(STALL_NEW if fresh else STALL_WOOD, (-1, 0, 0)))


def counter(pic, colour, broken=False):
    """The counter at the front of the stall, its planks facing the camera."""
    top = 0.55 if broken else 0.72
    pic.box(-0.7, 0.7, -0.42, -0.1, 0, top, colour)
    for k in range(1, 4):
        y = top * k / 4
        line3(pic, (-0.69, y, -0.421), (0.69, y, -0.421), "#7a4a2c", 4, 0.45)
    if broken:
        cx, cy = iso(0.1, top * 0.5, -0.422)
        pic.raw(f'<path d="M{fmt(cx - 30)} {fmt(cy - 20)} l18 10 l-8 12 l24 8 l-6 -22 z" fill="#3d2a3a" '
                f'fill-opacity="0.8"/>', [(cx - 30, cy - 20), (cx + 28, cy + 30)])


def goods(pic):
    """Baskets of fruit, a pie and a posy on the counter."""
    for x, tones in ((-0.45, ("#ef5347", "#ff7a5c")), (0.05, ("#5a6fd6", "#7b8ff0")), (0.45, ("#ffb347", "#ffd35a"))):
        pic.box(x - 0.16, x + 0.16, -0.36, -0.14, 0.72, 0.84, "#c8925a")
        cx, cy = iso(x, 0.86, -0.25)
        for dx, dy, tone in ((-10, 0, tones[0]), (8, -2, tones[1]), (0, -10, tones[0])):
            pic.circle(cx + dx, cy + dy, 9, tone)
    cx, cy = iso(-0.2, 0.76, -0.3)
    pic.ellipse(cx, cy, 16, 7, "#e0a35c")
    pic.ellipse(cx, cy - 4, 13, 5, "#f3c98a")
    cx, cy = iso(0.28, 0.76, -0.3)
    for dx, colour in ((-6, "#ff8fb1"), (0, "#ffc94a"), (6, "#ef5347")):
        pic.circle(cx + dx, cy - 16 - abs(dx), 6, colour)
    pic.raw(f'<line x1="{fmt(cx)}" y1="{fmt(cy)}" x2="{fmt(cx)}" y2="{fmt(cy - 14)}" stroke="#58ab45" stroke-width="4"/>')


def trader_stall(stage):
    """The trader's stall on its flagstones, two by two cells, in the four looks of its repair."""
    pic = Picture("trader_stall" if stage == "repaired" else "trader_stall_" + stage)
    pic.ground_shadow(-0.8, 0.8, -0.45, 0.25, reach=0.4, opacity=0.2)
    broken = stage in ("broken", "scaffolded")
    fresh = stage == "repairing"
    paving(pic, stage == "broken")
    if stage == "scaffolded":
        scaffold(pic, front=False)
    if broken:
        # One back post stands, the other is snapped; the awning lies torn on the stones and the goods are gone.
        pic.box(0.66, 0.78, 0.16, 0.28, 0, 1.8, STALL_WOOD)
        pic.box(-0.78, -0.66, 0.16, 0.28, 0, 0.7, STALL_WOOD)
        counter(pic, STALL_WOOD, broken=True)
        for k in range(5):
            u0, u1 = -0.9 + 0.34 * k, -0.9 + 0.34 * (k + 1)
            colour = AWNING_RED if k % 2 == 0 else AWNING_CREAM
            pic.poly([(u0, 0.02, -0.95 + 0.04 * k), (u1, 0.02, -0.92 + 0.04 * k), (u1, 0.06, -0.6 + 0.04 * k),
                      (u0, 0.06, -0.62 + 0.04 * k)], shade(colour, (0, 1, -0.3)))
        crate(pic, 0.72, -0.7, 0.22)
    else:
        colour = STALL_NEW if fresh else STALL_WOOD
        for x in (-0.72, 0.72):
            pic.box(x - 0.06, x + 0.06, 0.16, 0.28, 0, 1.8, colour)
        counter(pic, colour)
        for x in (-0.72, 0.72):
            pic.box(x - 0.05, x + 0.05, -0.53, -0.43, 0, 1.45, colour)
        awning(pic, fresh=fresh)
    if stage == "scaffolded":
        scaffold(pic, front=True)
        ladder(pic, -0.45, -0.6)
        planks_pile(pic, 0.35, -0.75)
    elif stage == "repairing":
        bow(pic, 0.0, 0.5, -0.45)
        paint_pot(pic, 0.66, -0.7)
        planks_pile(pic, -0.45, -0.78)
    elif stage == "repaired":
        goods(pic)
        crate(pic, 0.78, -0.72, 0.22)
        crate(pic, -0.8, -0.7, 0.2)
    return pic


STANDING = [inn, lambda: inn("storm"), lambda: inn("festive"), bakery, storehouse, lambda: cottage("cottage_yellow", "#ffe3a3", "#6cbf6a", "#ef8a5a"),
            lambda: cottage("cottage_white", "#fbf4ea", "#a9745a", "#5aa6e0"), vegetable_bed, plot, well, lambda: bench(False), lambda: bench(True),
            lambda: flower_pot("flower_pot_red", "#ef5347", "#ffd35a"),
            lambda: flower_pot("flower_pot_yellow", "#ffc94a", "#e07a2c"), lamp_post, oak, pine, birch, fruit_tree,
            lambda: bush("bush", ("#4f9a3a", "#6cbf45", "#98dc67")),
            lambda: bush("bush_flowers", ("#3f8e3c", "#58ab45", "#84cc5c"), "#ff8fb1"),
            lambda: rock("rock", 1.0, moss=True), lambda: rock("rock_small", 0.6), lambda: fence(False),
            lambda: fence(True), barrel, crates, hay_bale, signpost, flowers, duck, reeds, bridge, lambda: bridge("broken"),
            lambda: notice_board("broken"), lambda: notice_board("scaffolded"),
            lambda: notice_board("repairing"), lambda: notice_board("repaired"),
            lambda: roulette("broken"), lambda: roulette("scaffolded"), lambda: roulette("repairing"),
            lambda: roulette("repaired"),
            lambda: well_stage("broken"), lambda: well_stage("scaffolded"), lambda: well_stage("repairing"),
            lambda: daily_bonus("broken"), lambda: daily_bonus("scaffolded"),
            lambda: daily_bonus("repairing"), lambda: daily_bonus("repaired"),
            lambda: delivery_pot("broken"), lambda: delivery_pot("scaffolded"),
            lambda: delivery_pot("repairing"), lambda: delivery_pot("repaired"),
            lambda: trader_stall("broken"), lambda: trader_stall("scaffolded"),
            lambda: trader_stall("repairing"), lambda: trader_stall("repaired")]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--out", default=os.path.join(root, "content", "art", "town"))
    parser.add_argument("--manifest", action="store_true")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    flat = roads(args.out) + water(args.out) + clover(args.out) + field(args.out)
    lines = []
    for make in STANDING:
        pic = make()
        pic.write(args.out)
        lines.append(f'    "{pic.name}": {{ "atlas": "{getattr(pic, "atlas", "scenery")}", "svg": "town/{pic.name}.svg", '
                     f'"pivot": [0.5, {pic.pivot[1]:.3f}] }},')
    if args.manifest:
        for name in flat:
            print(f'    "{name}": {{ "atlas": "town", "svg": "town/{name}.svg" }},')
        print("\n".join(lines))
    return 0


if __name__ == "__main__":
    sys.exit(main())
