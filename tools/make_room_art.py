#!/usr/bin/env python3
"""Draws the inn's rooms as SVG and writes their room table, so that every slot, part and position is written once.

Each room is one picture of 2048 x 1536 units seen from the front, like a stage: the back wall square on, the floor
and the side walls running towards one vanishing point above the middle. Everything is drawn in the room's own
space from 3D points (x across and y up, both in units of the front plane; z the depth from the front plane, 0, to
the back wall, 1) and lit by one light from the upper left, as the town is. Each part of each look is cut out of the
room at its own bounds, so its place and size in the room come from the drawing itself.

    tools/make_room_art.py [--sheet DIR]

Writes content/art/rooms/ (one SVG per part, per look icon and per room thumbnail), the rooms' entries of
content/art/sprites.json (between the lines that mark them) and content/tables/Rooms.json. --sheet also writes, for
looking at, each room composed at its first, broken and finished looks and cut to phone, tablet and wide screens
(SVG, and PNG when rsvg-convert is there). Only Python 3 is needed, and the output is the same on every run.
"""

import argparse
import json
import math
import os
import random
import shutil
import subprocess
import sys

from make_town_art import hex_rgb, mix  # the town's colour helpers

ROOM_W, ROOM_H = 2048, 1536
VX, VY = 1024.0, 400.0  # the vanishing point, in picture units from the top left
FLOOR = 1700.0  # where the floor meets the front plane, below the picture's bottom edge
DEPTH = 0.613  # perspective strength: the back wall (z = 1) is drawn at 1 / (1 + DEPTH) = 0.62 of the front
LEFT_WALL, RIGHT_WALL = -200.0, 2248.0  # x of the side walls
LIGHT = (-0.55, 1.0, -0.45)  # towards the light: up, to the left and towards the viewer

PART_SCALE = 0.7  # pixels per room unit of a part in the atlas
ICON_SIZE = 176  # pixels of a look's icon
THUMB = (480, 360)  # pixels of a room's thumbnail
ATLAS_AREA = 2_750_000  # pixels packed into one atlas at most (of 2048 x 2048), leaving room for padding

INK = "#5b3a29"
WOOD = "#b9814f"
WOOD_DARK = "#8a5a36"
WOOD_DEEP = "#6e4529"
OAK = "#c99458"
CREAM = "#fff3dc"
SAND = "#f1dcb4"
GLASS = "#7fd0f7"
BRASS = "#e0b04a"
COPPER = "#d07a45"
STONE = "#b7ad9c"
SOOT = "#5a5450"
GREEN = "#6fae5a"
RED = "#d9604c"
BLUE = "#5c9fd6"
GREY_RUIN = "#8f877c"

# ----------------------------------------------------------------------------------------------- colour and space


def shade(colour, normal):
    """The colour of a face with this outward normal under the room's light: indoors the light is softer than in
    the town, so faces turned from it darken less."""
    facing = math.cos(angle_between(LIGHT, normal)) - 0.45
    return mix(colour, "#fffaf0", facing * 0.3) if facing >= 0 else mix(colour, "#3d2a3a", -facing * 0.38)


def angle_between(a, b):
    return math.acos(sum(x * y for x, y in zip(a, b)) / (math.hypot(*a) * math.hypot(*b)))


def worn(colour, t=0.45):
    """A colour gone grey and dull with damp and soot."""
    return mix(colour, GREY_RUIN, t)


def scale_at(z):
    return 1.0 / (1.0 + DEPTH * z)


def project(x, y, z):
    s = scale_at(z)
    return (VX + (x - VX) * s, VY + (FLOOR - y - VY) * s)


def fmt(v):
    text = f"{v:.1f}"
    return "0" if text in ("0.0", "-0.0") else (text[:-2] if text.endswith(".0") else text)


def pts(points):
    return " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)


# ----------------------------------------------------------------------------------------------- pictures


class Pic:
    """SVG elements in picture units of the whole room; its bounds grow with what is drawn."""

    def __init__(self, raster=None):
        self.raster = raster or PART_SCALE  # pixels per room unit in the atlas
        self.items = []
        self.defs = {}
        self.lo = [math.inf, math.inf]
        self.hi = [-math.inf, -math.inf]

    def grow(self, points, spread=0.0):
        for x, y in points:
            self.lo = [min(self.lo[0], x - spread), min(self.lo[1], y - spread)]
            self.hi = [max(self.hi[0], x + spread), max(self.hi[1], y + spread)]

    def add(self, text, points=(), spread=0.0):
        self.grow(points, spread)
        self.items.append(text)

    def blur(self, amount):
        key = f"blur{amount}"
        self.defs[key] = (f'<filter id="{key}" x="-50%" y="-50%" width="200%" height="200%">'
                          f'<feGaussianBlur stdDeviation="{amount}"/></filter>')
        return f' filter="url(#{key})"'

    def gradient(self, key, stops, vertical=True):
        """A linear gradient over the shape's own box, top to bottom (or left to right)."""
        ends = 'x1="0" y1="0" x2="0" y2="1"' if vertical else 'x1="0" y1="0" x2="1" y2="0"'
        body = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
        self.defs[key] = f'<linearGradient id="{key}" {ends}>{body}</linearGradient>'
        return f"url(#{key})"

    def poly(self, points, fill, extra="", spread=0.0):
        self.add(f'<polygon points="{pts(points)}" fill="{fill}"{extra}/>', points, spread)

    def poly3(self, points3d, fill, extra=""):
        self.poly([project(*p) for p in points3d], fill, extra)

    def line(self, a, b, colour, width, extra=""):
        self.add(f'<line x1="{fmt(a[0])}" y1="{fmt(a[1])}" x2="{fmt(b[0])}" y2="{fmt(b[1])}" stroke="{colour}" '
                 f'stroke-width="{fmt(width)}" stroke-linecap="round"{extra}/>', [a, b], width)

    def line3(self, a, b, colour, width, extra=""):
        pa, pb = project(*a), project(*b)
        self.line(pa, pb, colour, width * scale_at((a[2] + b[2]) / 2), extra)

    def path(self, d, fill, points, extra="", spread=0.0):
        self.add(f'<path d="{d}" fill="{fill}"{extra}/>', points, spread)

    def ellipse(self, cx, cy, rx, ry, fill, extra="", spread=0.0):
        self.add(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="{fill}"{extra}/>',
                 [(cx - rx, cy - ry), (cx + rx, cy + ry)], spread)

    def circle3(self, x, y, z, r, fill, extra=""):
        cx, cy = project(x, y, z)
        self.ellipse(cx, cy, r * scale_at(z), r * scale_at(z), fill, extra)

    def floor_disc(self, x, z, rx, rz, fill, y=0.0, extra="", steps=40, spread=0.0):
        points = [project(x + rx * math.cos(2 * math.pi * i / steps), y, z + rz * math.sin(2 * math.pi * i / steps))
                  for i in range(steps)]
        self.poly(points, fill, extra, spread)

    def shadow(self, x0, x1, z0, z1, opacity=0.28, blur=12):
        """A soft shadow on the floor under something that stands there."""
        points = [project(x0 - 10, 0, z0), project(x1 + 30, 0, z0), project(x1 + 50, 0, z1 + 0.04),
                  project(x0 + 10, 0, z1 + 0.04)]
        self.poly(points, "#3a2418", f' fill-opacity="{opacity}"' + self.blur(blur), blur * 2.5)

    def wall_shadow(self, x0, x1, y0, y1, z=1.0, opacity=0.22, blur=14):
        """A soft shadow cast on the back wall by something that hangs on it, down and to the right."""
        points = [project(x0 + 24, y1 - 24, z), project(x1 + 24, y1 - 24, z), project(x1 + 24, y0 - 24, z),
                  project(x0 + 24, y0 - 24, z)]
        self.poly(points, "#3a2418", f' fill-opacity="{opacity}"' + self.blur(blur), blur * 2.5)

    def box(self, x0, x1, y0, y1, z0, z1, colour, top=None, front=None, side=None, skip_top=False):
        """The faces of a box that the viewer sees: the side that faces the middle, the top and the front."""
        cx = (x0 + x1) / 2
        if x1 < VX:
            self.side(x1, y0, y1, z0, z1, side or shade(colour, (1, 0, 0)))
        elif x0 > VX:
            self.side(x0, y0, y1, z0, z1, side or shade(colour, (-1, 0, 0)))
        eye = FLOOR - VY  # the height of the eye above the floor, in front-plane units
        if y1 < eye and not skip_top:
            self.poly3([(x0, y1, z0), (x1, y1, z0), (x1, y1, z1), (x0, y1, z1)], top or shade(colour, (0, 1, 0)))
        elif y0 > eye:
            self.poly3([(x0, y0, z0), (x1, y0, z0), (x1, y0, z1), (x0, y0, z1)], shade(colour, (0, -1, 0)))
        self.poly3([(x0, y0, z0), (x1, y0, z0), (x1, y1, z0), (x0, y1, z0)], front or shade(colour, (0, 0, -1)))
        del cx

    def side(self, x, y0, y1, z0, z1, fill, extra=""):
        """A rectangle on a side wall (the plane at x), from height y0 to y1 and depth z0 to z1."""
        self.poly3([(x, y0, z0), (x, y0, z1), (x, y1, z1), (x, y1, z0)], fill, extra)

    def rect3(self, x0, x1, y0, y1, z, fill, extra=""):
        """A flat rectangle facing the viewer at depth z."""
        self.poly3([(x0, y0, z), (x1, y0, z), (x1, y1, z), (x0, y1, z)], fill, extra)

    def planks(self, x0, x1, y0, y1, z, count, colour, vertical=True, gap_colour=None):
        """Lines between boards on a face at depth z."""
        gap = gap_colour or mix(colour, INK, 0.35)
        for i in range(1, count):
            t = i / count
            if vertical:
                x = x0 + (x1 - x0) * t
                self.line3((x, y0 + 4, z), (x, y1 - 4, z), gap, 3, ' stroke-opacity="0.6"')
            else:
                y = y0 + (y1 - y0) * t
                self.line3((x0 + 4, y, z), (x1 - 4, y, z), gap, 3, ' stroke-opacity="0.6"')

    def bounds(self, margin=6):
        return (math.floor(self.lo[0] - margin), math.floor(self.lo[1] - margin),
                math.ceil(self.hi[0] + margin), math.ceil(self.hi[1] + margin))

    def body(self):
        return "".join(self.defs.values()), "\n".join(self.items)


def svg_text(pic, box, width, height):
    x0, y0, x1, y1 = box
    defs, body = pic.body()
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{x0} {y0} {x1 - x0} {y1 - y0}">\n')
    return head + (f"<defs>{defs}</defs>\n" if defs else "") + body + "\n</svg>\n"


# ----------------------------------------------------------------------------------------------- shared pieces


def star_sparkle(pic, x, y, z, r, colour="#fff6c8"):
    cx, cy = project(x, y, z)
    r *= scale_at(z)
    d = (f"M{fmt(cx)} {fmt(cy - r)} Q{fmt(cx + r * 0.18)} {fmt(cy - r * 0.18)} {fmt(cx + r)} {fmt(cy)} "
         f"Q{fmt(cx + r * 0.18)} {fmt(cy + r * 0.18)} {fmt(cx)} {fmt(cy + r)} "
         f"Q{fmt(cx - r * 0.18)} {fmt(cy + r * 0.18)} {fmt(cx - r)} {fmt(cy)} "
         f"Q{fmt(cx - r * 0.18)} {fmt(cy - r * 0.18)} {fmt(cx)} {fmt(cy - r)}Z")
    pic.path(d, colour, [(cx - r, cy - r), (cx + r, cy + r)])


def flame(pic, x, y, z, w, h, glow=True):
    cx, cy = project(x, y, z)
    s = scale_at(z)
    w, h = w * s, h * s
    if glow:
        pic.ellipse(cx, cy - h * 0.4, w * 1.1, h * 0.7, "#ffd27a", ' fill-opacity="0.3"' + pic.blur(8), 24)
    for colour, k in (("#ff8a3d", 1.0), ("#ffc247", 0.7), ("#fff2b0", 0.38)):
        ww, hh = w * k, h * k
        d = (f"M{fmt(cx - ww / 2)} {fmt(cy)} Q{fmt(cx - ww / 2)} {fmt(cy - hh * 0.55)} {fmt(cx)} {fmt(cy - hh)} "
             f"Q{fmt(cx + ww / 2)} {fmt(cy - hh * 0.55)} {fmt(cx + ww / 2)} {fmt(cy)} "
             f"Q{fmt(cx)} {fmt(cy + ww * 0.35)} {fmt(cx - ww / 2)} {fmt(cy)}Z")
        pic.path(d, colour, [(cx - ww / 2, cy - hh), (cx + ww / 2, cy + ww * 0.3)])


def candle(pic, x, y, z, h=60, w=16, lit=True, colour="#fbf1dc"):
    pic.box(x - w / 2, x + w / 2, y, y + h, z - 0.004, z + 0.004, colour)
    pic.line3((x, y + h, z), (x, y + h + 8, z), INK, 3)
    if lit:
        flame(pic, x, y + h + 6, z, 14, 34)


def bottle(pic, x, y, z, h, colour, w=None):
    w = w or h * 0.34
    cx, base = project(x, y, z)
    s = scale_at(z)
    bw, bh = w * s, h * s
    neck = bw * 0.32
    d = (f"M{fmt(cx - bw / 2)} {fmt(base)} L{fmt(cx - bw / 2)} {fmt(base - bh * 0.55)} "
         f"Q{fmt(cx - bw / 2)} {fmt(base - bh * 0.72)} {fmt(cx - neck)} {fmt(base - bh * 0.78)} "
         f"L{fmt(cx - neck)} {fmt(base - bh)} L{fmt(cx + neck)} {fmt(base - bh)} L{fmt(cx + neck)} "
         f"{fmt(base - bh * 0.78)} Q{fmt(cx + bw / 2)} {fmt(base - bh * 0.72)} {fmt(cx + bw / 2)} "
         f"{fmt(base - bh * 0.55)} L{fmt(cx + bw / 2)} {fmt(base)}Z")
    pic.path(d, colour, [(cx - bw / 2, base - bh), (cx + bw / 2, base)])
    pic.add(f'<rect x="{fmt(cx - bw / 2 + bw * 0.16)}" y="{fmt(base - bh * 0.55)}" width="{fmt(bw * 0.14)}" '
            f'height="{fmt(bh * 0.42)}" rx="{fmt(bw * 0.07)}" fill="#ffffff" fill-opacity="0.4"/>')
    pic.add(f'<rect x="{fmt(cx - bw * 0.36)}" y="{fmt(base - bh * 0.42)}" width="{fmt(bw * 0.72)}" '
            f'height="{fmt(bh * 0.2)}" fill="{CREAM}" fill-opacity="0.85"/>')


def mug(pic, x, y, z, h=44, colour="#e9d9b8"):
    w = h * 0.8
    pic.box(x - w / 2, x + w / 2, y, y + h, z - 0.006, z + 0.006, colour)
    cx, cy = project(x + w / 2 + 8, y + h * 0.5, z)
    r = h * 0.28 * scale_at(z)
    pic.add(f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="none" stroke="{shade(colour, (0, 0, -1))}" '
            f'stroke-width="{fmt(7 * scale_at(z))}"/>', [(cx - r, cy - r), (cx + r, cy + r)], 4)


def barrel(pic, x, y, z, h, w, colour=OAK, hoop="#7c6a5c", lying=False, ruined=False):
    """A barrel seen from the front, standing or lying with its head towards the viewer."""
    cx, base = project(x, y, z)
    s = scale_at(z)
    bw, bh = w * s, h * s
    body = worn(colour, 0.4) if ruined else colour
    if lying:
        pic.ellipse(cx, base - bh / 2, bw / 2, bh / 2, shade(body, (0, 0, -1)))
        pic.ellipse(cx, base - bh / 2, bw * 0.4, bh * 0.4, mix(body, "#fff3dc", 0.15))
        for k in (0.4, 0.25):
            pic.add(f'<ellipse cx="{fmt(cx)}" cy="{fmt(base - bh / 2)}" rx="{fmt(bw * k)}" ry="{fmt(bh * k)}" '
                    f'fill="none" stroke="{mix(body, INK, 0.35)}" stroke-width="{fmt(4 * s)}" stroke-opacity="0.6"/>')
        pic.add(f'<ellipse cx="{fmt(cx)}" cy="{fmt(base - bh / 2)}" rx="{fmt(bw * 0.47)}" ry="{fmt(bh * 0.47)}" '
                f'fill="none" stroke="{hoop}" stroke-width="{fmt(9 * s)}"/>')
        pic.circle3(x, y + h / 2, z - 0.01, w * 0.06, WOOD_DEEP)
        return
    bulge = bw * 0.08
    d = (f"M{fmt(cx - bw / 2)} {fmt(base)} Q{fmt(cx - bw / 2 - bulge)} {fmt(base - bh / 2)} {fmt(cx - bw / 2)} "
         f"{fmt(base - bh)} L{fmt(cx + bw / 2)} {fmt(base - bh)} Q{fmt(cx + bw / 2 + bulge)} {fmt(base - bh / 2)} "
         f"{fmt(cx + bw / 2)} {fmt(base)}Z")
    grad = pic.gradient(f"barrel{hex_rgb(body)[0]}{hex_rgb(body)[1]}",
                        [(0, mix(body, "#fff3dc", 0.25)), (0.45, body), (1, shade(body, (1, 0, 0)))], False)
    pic.path(d, grad, [(cx - bw / 2 - bulge, base - bh), (cx + bw / 2 + bulge, base)])
    for k in (0.2, 0.8):
        yy = base - bh * k
        pic.line((cx - bw / 2 - bulge * 0.7, yy), (cx + bw / 2 + bulge * 0.7, yy), hoop, 9 * s)
    for k in (-0.25, 0.0, 0.25):
        pic.line((cx + bw * k, base - bh * 0.05), (cx + bw * k, base - bh * 0.95), mix(body, INK, 0.3), 3 * s,
                 ' stroke-opacity="0.5"')
    pic.ellipse(cx, base - bh, bw / 2, bh * 0.07, mix(body, "#fff3dc", 0.3))
    if ruined:
        pic.poly([(cx + bw * 0.1, base - bh), (cx + bw * 0.3, base - bh * 0.62), (cx + bw * 0.42, base - bh)],
                 "#3d2a2a", ' fill-opacity="0.8"')


def plant(pic, x, y, z, h, pot="#c8704a", leaves=("#5aa846", "#7cc35a", "#4a9440"), flowers=None, seed=1):
    rnd = random.Random(seed)
    w = h * 0.55
    pic.box(x - w * 0.4, x + w * 0.4, y, y + h * 0.36, z - 0.01, z + 0.01, pot)
    pic.box(x - w * 0.46, x + w * 0.46, y + h * 0.3, y + h * 0.38, z - 0.012, z + 0.012, mix(pot, "#fff3dc", 0.15))
    for i in range(9):
        a = math.pi * (0.15 + 0.7 * i / 8)
        lx = x + math.cos(a) * w * 0.75
        ly = y + h * 0.38 + math.sin(a) * h * 0.6
        cx, cy = project(lx, ly, z)
        r = h * (0.17 + rnd.random() * 0.06) * scale_at(z)
        pic.ellipse(cx, cy, r * 1.2, r * 0.8, leaves[i % len(leaves)])
    cx, cy = project(x, y + h * 0.8, z)
    pic.ellipse(cx, cy, h * 0.24 * scale_at(z), h * 0.2 * scale_at(z), leaves[1])
    if flowers:
        for i in range(5):
            a = math.pi * (0.2 + 0.6 * i / 4)
            star_sparkle(pic, x + math.cos(a) * w * 0.6, y + h * 0.5 + math.sin(a) * h * 0.5, z, h * 0.1, flowers)


def leaf_litter(pic, x0, x1, z0, z1, count, seed, colours=("#8aa04a", "#b08a3c", "#6f8a3a", "#a66a32")):
    rnd = random.Random(seed)
    for i in range(count):
        x = x0 + (x1 - x0) * rnd.random()
        z = z0 + (z1 - z0) * rnd.random()
        cx, cy = project(x, 0, z)
        r = (14 + rnd.random() * 10) * scale_at(z)
        a = rnd.random() * 180
        pic.add(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(r)}" ry="{fmt(r * 0.42)}" '
                f'fill="{colours[i % len(colours)]}" transform="rotate({fmt(a)} {fmt(cx)} {fmt(cy)})"/>',
                [(cx - r, cy - r), (cx + r, cy + r)])


def plank3(pic, a, b, width, thick, colour):
    """A loose board lying or leaning from a to b (3D points), seen as a flat strip with an edge."""
    pa, pb = project(*a), project(*b)
    dx, dy = pb[0] - pa[0], pb[1] - pa[1]
    length = math.hypot(dx, dy) or 1
    nx, ny = -dy / length, dx / length
    s = scale_at((a[2] + b[2]) / 2)
    w, t = width * s / 2, thick * s
    face = [(pa[0] + nx * w, pa[1] + ny * w), (pb[0] + nx * w, pb[1] + ny * w), (pb[0] - nx * w, pb[1] - ny * w),
            (pa[0] - nx * w, pa[1] - ny * w)]
    edge = [face[3], face[2], (face[2][0], face[2][1] + t), (face[3][0], face[3][1] + t)]
    pic.poly(edge, shade(colour, (0, 0, -1)))
    pic.poly(face, shade(colour, (0, 1, 0)))
    pic.line(((face[0][0] + face[3][0]) / 2, (face[0][1] + face[3][1]) / 2),
             ((face[1][0] + face[2][0]) / 2, (face[1][1] + face[2][1]) / 2), mix(colour, INK, 0.3), 2.5 * s,
             ' stroke-opacity="0.45"')


def shards(pic, x, z, count, seed, colour="#e9d9b8"):
    rnd = random.Random(seed)
    for _ in range(count):
        cx, cy = project(x + rnd.uniform(-60, 60), 0, z + rnd.uniform(-0.03, 0.03))
        r = rnd.uniform(7, 15) * scale_at(z)
        a = rnd.uniform(0, math.pi)
        tri = [(cx + math.cos(a) * r, cy + math.sin(a) * r * 0.5),
               (cx + math.cos(a + 2.3) * r, cy + math.sin(a + 2.3) * r * 0.5),
               (cx + math.cos(a + 4.1) * r * 0.6, cy + math.sin(a + 4.1) * r * 0.3)]
        pic.poly(tri, colour)


def puddle(pic, x, z, rx, rz, seed):
    rnd = random.Random(seed)
    steps = 28
    points = []
    for i in range(steps):
        a = 2 * math.pi * i / steps
        k = 0.8 + 0.25 * math.sin(a * 3 + rnd.random()) + 0.1 * rnd.random()
        points.append(project(x + math.cos(a) * rx * k, 0, z + math.sin(a) * rz * k))
    pic.poly(points, "#7fb6cf", ' fill-opacity="0.55"')
    cx, cy = project(x - rx * 0.3, 0, z - rz * 0.2)
    pic.ellipse(cx, cy, rx * 0.25 * scale_at(z), rz * 60 * scale_at(z), "#e6f6ff", ' fill-opacity="0.55"')


def picture_frame(pic, x0, x1, y0, y1, z, frame, inner, scene=None):
    pic.wall_shadow(x0, x1, y0, y1, z)
    pic.rect3(x0, x1, y0, y1, z, shade(frame, (0, 0, -1)))
    f = (x1 - x0) * 0.1
    pic.rect3(x0 + f, x1 - f, y0 + f, y1 - f, z, inner)
    if scene:
        scene(x0 + f, x1 - f, y0 + f, y1 - f, z)


def hills(pic, x0, x1, y0, y1, z):
    h = y1 - y0
    pic.rect3(x0, x1, y0, y0 + h * 0.45, z, "#8ccf5e")
    pic.poly3([(x0, y0 + h * 0.45, z), (x0 + (x1 - x0) * 0.4, y0 + h * 0.8, z), (x1, y0 + h * 0.5, z),
               (x1, y0 + h * 0.45, z)], "#6fb84f")
    pic.circle3(x0 + (x1 - x0) * 0.72, y0 + h * 0.78, z, (x1 - x0) * 0.09, "#ffd66a")


def flowers_scene(pic, x0, x1, y0, y1, z):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    pic.box(cx - 30, cx + 30, y0 + 10, cy - 10, z - 0.002, z, "#5c9fd6")
    for i, colour in enumerate(("#ff8a8a", "#ffd36a", "#ff9fcf", "#ffffff")):
        a = math.pi * (0.2 + 0.6 * i / 3)
        pic.circle3(cx + math.cos(a) * 50, cy + math.sin(a) * 46, z, 22, colour)


def window_frame(pic, x0, x1, y0, y1, z, frame=CREAM, glass=GLASS, broken=False, boards=False, seed=3):
    """A window in the back wall: deep reveal, sky and garden outside, a cross of glazing bars and a sill."""
    pic.rect3(x0 - 26, x1 + 26, y0 - 26, y1 + 26, z, shade(frame, (0, 0, -1)))
    sky = pic.gradient("sky_broken" if broken else "sky", [(0, "#9ed8f5" if not broken else "#8aa4b4"),
                                                           (1, "#dff4ff" if not broken else "#c3ccd0")])
    pic.rect3(x0, x1, y0, y1, z, sky)
    w = x1 - x0
    pic.poly3([(x0, y0, z), (x0, y0 + (y1 - y0) * 0.3, z), (x0 + w * 0.35, y0 + (y1 - y0) * 0.22, z),
               (x0 + w * 0.7, y0 + (y1 - y0) * 0.33, z), (x1, y0 + (y1 - y0) * 0.25, z), (x1, y0, z)],
              "#8fc866" if not broken else "#8b9a72")
    if not broken:
        pic.poly3([(x0 + w * 0.05, y1 - 30, z), (x0 + w * 0.3, y1 - 60, z), (x0 + w * 0.3, y1 - 40, z)],
                  "#ffffff", ' fill-opacity="0.7"')
    bar = 14
    xm, ym = (x0 + x1) / 2, y0 + (y1 - y0) * 0.55
    pic.rect3(xm - bar / 2, xm + bar / 2, y0, y1, z, frame)
    pic.rect3(x0, x1, ym - bar / 2, ym + bar / 2, z, frame)
    if broken:
        rnd = random.Random(seed)
        for qx, qy in ((x0, ym), (xm, y0)):
            px, py = qx + (xm - x0) * 0.5, qy + (y1 - ym) * 0.5
            for _ in range(5):
                a = rnd.uniform(0, 2 * math.pi)
                r = rnd.uniform(40, 90)
                pic.line3((px, py, z), (px + math.cos(a) * r, py + math.sin(a) * r, z), "#f4fbff", 4)
        pic.rect3(xm + bar, x1 - 6, ym + bar, y1 - 6, z, "#3c3a3e", ' fill-opacity="0.75"')
    if boards:
        plank_colour = worn(WOOD, 0.3)
        for k, tilt in ((0.3, 40), (0.62, -30)):
            yy = y0 + (y1 - y0) * k
            a, b = project(x0 - 50, yy - tilt, z - 0.01), project(x1 + 50, yy + tilt, z - 0.01)
            pic.line(a, b, shade(plank_colour, (0, 0, -1)), 44 * scale_at(z))
            for px in (x0 - 20, x1 + 20):
                t = (px - (x0 - 50)) / (x1 - x0 + 100)
                pic.circle3(px, yy - tilt + 2 * tilt * t, z - 0.012, 6, "#4b4040")
    pic.box(x0 - 50, x1 + 50, y0 - 52, y0 - 24, z - 0.06, z, shade(WOOD, (0, 0, -1)) if not broken else worn(WOOD))


# ----------------------------------------------------------------------------------------------- the air of a room


def room_air(warmth):
    """Drawn over everything else: a soft darkening towards the picture's edges and a warm haze in the middle, so
    that the room reads as one lamp-lit space. Smooth all over, so it is packed at a low resolution."""
    p = Pic(raster=0.25)
    p.defs["air"] = ('<radialGradient id="air" cx="0.5" cy="0.55" r="0.75">'
                     f'<stop offset="0" stop-color="{warmth}" stop-opacity="0.05"/>'
                     f'<stop offset="0.55" stop-color="{warmth}" stop-opacity="0"/>'
                     '<stop offset="0.8" stop-color="#2b1d14" stop-opacity="0.1"/>'
                     '<stop offset="1" stop-color="#2b1d14" stop-opacity="0.32"/></radialGradient>')
    p.add(f'<rect width="{ROOM_W}" height="{ROOM_H}" fill="url(#air)"/>', [(0, 0), (ROOM_W, ROOM_H)])
    return p


# ----------------------------------------------------------------------------------------------- the taproom


def taproom_room():
    """The room itself: plaster walls over a wood dado, floorboards, beams and the door to the town."""
    p = Pic()
    wall = "#f2d9ae"
    # back wall
    p.poly3([(LEFT_WALL, 0, 1), (RIGHT_WALL, 0, 1), (RIGHT_WALL, 2700, 1), (LEFT_WALL, 2700, 1)],
            p.gradient("tap_wall", [(0, "#e9cb98"), (0.5, wall), (1, "#f6e2bd")]))
    # side walls, darker the further from the light
    left = shade(wall, (1, 0, 0))
    p.side(LEFT_WALL, 0, 2700, 0, 1, p.gradient("tap_left", [(0, left), (1, mix(left, wall, 0.5))], False))
    right = shade(wall, (-1, 0, 0))
    p.side(RIGHT_WALL, 0, 2700, 0, 1, p.gradient("tap_right", [(0, mix(right, wall, 0.3)), (1, right)], False))
    # dado: vertical boards and a rail on all three walls
    dado = 420
    p.rect3(LEFT_WALL, RIGHT_WALL, 0, dado, 1, shade(WOOD, (0, 0, -1)))
    p.planks(LEFT_WALL, RIGHT_WALL, 0, dado, 1, 26, WOOD)
    p.box(LEFT_WALL, RIGHT_WALL, dado, dado + 30, 0.985, 1.0, OAK)
    for x, normal in ((LEFT_WALL, (1, 0, 0)), (RIGHT_WALL, (-1, 0, 0))):
        p.side(x, 0, dado, 0, 1, shade(WOOD, normal))
        for i in range(1, 12):
            z = i / 12
            p.line3((x, 4, z), (x, dado - 4, z), mix(WOOD, INK, 0.4), 3, ' stroke-opacity="0.5"')
        p.side(x, dado, dado + 30, 0, 1, shade(OAK, normal))
    # floorboards towards the vanishing point, and two cross joints
    p.poly3([(LEFT_WALL, 0, 0), (RIGHT_WALL, 0, 0), (RIGHT_WALL, 0, 1), (LEFT_WALL, 0, 1)],
            p.gradient("tap_floor", [(0, "#a8703f"), (1, "#c98f57")]))
    for i in range(1, 18):
        x = LEFT_WALL + (RIGHT_WALL - LEFT_WALL) * i / 18
        p.line3((x, 0, 0), (x, 0, 1), "#8a5a36", 4, ' stroke-opacity="0.55"')
    rnd = random.Random(11)
    for i in range(18):
        x = LEFT_WALL + (RIGHT_WALL - LEFT_WALL) * i / 18
        for z in (rnd.uniform(0.3, 0.5), rnd.uniform(0.65, 0.9)):
            p.line3((x, 0, z), (x + (RIGHT_WALL - LEFT_WALL) / 18, 0, z), "#8a5a36", 3, ' stroke-opacity="0.45"')
    # skirting where the floor meets the walls
    p.box(LEFT_WALL, RIGHT_WALL, 0, 26, 0.99, 1.0, WOOD_DARK)
    # beams: one along the top of the back wall, posts in its corners, and ceiling joists
    p.rect3(LEFT_WALL, RIGHT_WALL, 1830, 2000, 1, shade(WOOD_DARK, (0, 0, -1)))
    p.line3((LEFT_WALL, 1830, 1), (RIGHT_WALL, 1830, 1), WOOD_DEEP, 8)
    for x in (LEFT_WALL + 40, RIGHT_WALL - 40):
        p.box(x - 50, x + 50, 0, 2000, 0.97, 1.0, WOOD_DARK)
    for x, normal in ((LEFT_WALL, (1, 0, 0)), (RIGHT_WALL, (-1, 0, 0))):
        p.side(x, 1830, 2400, 0, 1, shade(WOOD_DARK, normal))
    # warm light pooling on the floor in the middle of the room
    p.floor_disc(1024, 0.62, 900, 0.3, "#ffd79a", extra=' fill-opacity="0.22"' + p.blur(40), spread=100)
    # the door to the town in the left wall
    z0, z1, top = 0.42, 0.74, 920
    p.side(LEFT_WALL, 0, top + 40, z0 - 0.03, z1 + 0.03, shade(WOOD_DEEP, (1, 0, 0)))
    p.side(LEFT_WALL, 0, top, z0, z1, shade(WOOD_DARK, (1, 0, 0)))
    for i in range(1, 4):
        z = z0 + (z1 - z0) * i / 4
        p.line3((LEFT_WALL, 10, z), (LEFT_WALL, top - 10, z), WOOD_DEEP, 4)
    for y in (200, top - 200):
        p.side(LEFT_WALL, y, y + 36, z0, z1, "#6d6460")
    p.circle3(LEFT_WALL, 470, z1 - 0.04, 16, BRASS)
    # a peg rail between the door and the corner, a coat and a scarf left on it
    x = LEFT_WALL
    p.side(x, 800, 830, 0.78, 0.96, shade(WOOD_DARK, (1, 0, 0)))
    for z in (0.8, 0.86, 0.92):
        p.circle3(x + 14, 790, z, 10, WOOD_DEEP)
    p.poly3([(x + 6, 790, 0.79), (x + 6, 790, 0.81), (x + 6, 520, 0.835), (x + 6, 470, 0.8), (x + 6, 520, 0.77)],
            shade("#5c7fa6", (1, 0, 0)))
    p.poly3([(x + 6, 790, 0.85), (x + 6, 790, 0.87), (x + 6, 600, 0.875), (x + 6, 600, 0.86)],
            shade("#d9604c", (1, 0, 0)))
    p.poly3([(x + 8, 780, 0.91), (x + 8, 780, 0.93), (x + 8, 730, 0.94), (x + 8, 730, 0.9)], shade(WOOD, (1, 0, 0)))
    p.poly3([(x + 8, 780, 0.9), (x + 8, 780, 0.94), (x + 8, 770, 0.945), (x + 8, 770, 0.895)],
            shade(WOOD_DARK, (1, 0, 0)))
    # the right wall's little window onto the yard
    side_window(p, RIGHT_WALL, 850, 1390, 0.5, 0.72, "#a9dcf3", 1110, 0.006)
    return p


def side_window(p, x, y0, y1, z0, z1, glass, transom, bar):
    """A window in a side wall: its frame, the glass, a transom at that height and a glazing bar of that depth."""
    p.side(x, y0 - 30, y1 + 30, z0 - 0.02, z1 + 0.02, shade(CREAM, (1 if x < VX else -1, 0, 0)))
    p.side(x, y0, y1, z0, z1, glass)
    p.side(x, transom, transom + 20, z0, z1, CREAM)
    zm = (z0 + z1) / 2
    p.side(x, y0, y1, zm - bar, zm + bar, CREAM)


def taproom_debris(v):
    p = Pic()
    if v == "v0":
        # a beam fallen from the ceiling, boards, a toppled barrel, leaves blown in, a puddle and broken crockery
        puddle(p, 1150, 0.55, 260, 0.08, 4)
        leaf_litter(p, 200, 1900, 0.3, 0.95, 70, 5)
        plank3(p, (300, 0, 0.75), (1300, 340, 0.45), 110, 34, worn(WOOD_DARK, 0.25))
        plank3(p, (900, 0, 0.62), (1500, 0, 0.5), 70, 18, worn(WOOD, 0.3))
        plank3(p, (1400, 0, 0.8), (1900, 60, 0.66), 60, 16, worn(OAK, 0.3))
        plank3(p, (700, 0, 0.4), (1050, 150, 0.35), 60, 16, worn(WOOD, 0.4))
        barrel(p, 1700, 0, 0.42, 190, 230, lying=True, ruined=True)
        shards(p, 1300, 0.4, 14, 6)
        shards(p, 650, 0.7, 10, 7, "#d7e9f0")
        # a branch that came in through the window
        p.line3((300, 0, 0.5), (520, 160, 0.55), "#6b4a32", 26)
        p.line3((420, 80, 0.52), (560, 40, 0.6), "#6b4a32", 14)
        for i, (x, y) in enumerate(((520, 170), (560, 60), (470, 140), (330, 40))):
            p.circle3(x, y, 0.55, 46, ("#6f8a3a", "#8aa04a", "#5f7d34", "#7d9a40")[i])
    else:
        # swept into one heap by the door, ready to be carried out
        leaf_litter(p, 120, 320, 0.55, 0.62, 26, 8)
        plank3(p, (100, 0, 0.58), (360, 40, 0.6), 50, 14, worn(WOOD, 0.2))
        plank3(p, (120, 10, 0.6), (330, 90, 0.55), 50, 14, worn(OAK, 0.2))
    return [p]


def taproom_walls(v):
    """The two back windows, the cracked plaster and the water stain: broken or mended."""
    windows = Pic()
    wall = Pic()
    light = Pic(raster=0.3)  # soft all over, so it keeps few pixels
    if v == "v0":
        window_frame(windows, 720, 1060, 760, 1420, 1, frame=worn(CREAM, 0.4), broken=True, boards=True, seed=9)
        window_frame(windows, 1980, 2150, 760, 1420, 1, frame=worn(CREAM, 0.4), broken=True, seed=10)
        # a hole in the plaster showing the laths, a crack and a long water stain
        wall.poly3([(-40, 1500, 1), (140, 1560, 1), (210, 1700, 1), (100, 1790, 1), (-60, 1700, 1)], "#b79b78")
        for i in range(6):
            y = 1540 + i * 40
            wall.line3((-40, y, 1), (200, y + 20, 1), "#8a6a52", 10)
        wall.line3((640, 1830, 1), (470, 1700, 1), "#9a7a5e", 5)
        wall.line3((470, 1700, 1), (440, 1560, 1), "#9a7a5e", 5)
        wall.line3((470, 1700, 1), (560, 1620, 1), "#9a7a5e", 4)
        wall.poly3([(1200, 1830, 1), (1420, 1830, 1), (1380, 1500, 1), (1330, 1300, 1), (1250, 1450, 1)],
                   "#c8ad86", ' fill-opacity="0.7"')
    else:
        window_frame(windows, 720, 1060, 760, 1420, 1, frame=CREAM)
        window_frame(windows, 1980, 2150, 760, 1420, 1, frame=CREAM)
        # fresh plaster and a neatly painted border under the beam
        for x in range(-160, 2240, 120):
            wall.circle3(x, 1780, 1, 14, "#d98f5a")
            wall.circle3(x + 60, 1780, 1, 9, "#8fbf6a")
        wall.line3((LEFT_WALL, 1750, 1), (RIGHT_WALL, 1750, 1), "#c9774a", 6)
        # the afternoon falling through the mended windows onto the boards
        for x0, x1 in ((720, 1060), (1980, 2150)):
            beam = [project(x0, 1420, 1), project(x1, 1420, 1), project(x1 + 160, 0, 0.6), project(x0 + 80, 0, 0.6)]
            light.poly(beam, "#fff4c8", ' fill-opacity="0.2"' + light.blur(18), 45)
            pool = [project(x0, 0, 0.98), project(x1, 0, 0.98), project(x1 + 160, 0, 0.6), project(x0 + 80, 0, 0.6)]
            light.poly(pool, "#ffe7a8", ' fill-opacity="0.34"' + light.blur(14), 35)
    return [windows, wall, light]


def taproom_bar(v):
    """The counter across the right of the room."""
    p = Pic()
    x0, x1, z0, z1, h = 1090, 2080, 0.6, 0.74, 430
    p.shadow(x0, x1, z0, z1)
    if v == "v0":
        body = worn(WOOD, 0.5)
        p.box(x0, x1, 0, h - 60, z0, z1, body)
        p.planks(x0, x1, 0, h - 60, z0, 10, body)
        # the top split and fallen at one end, a missing panel, a mug on its side
        p.box(x0 - 30, x0 + 500, h - 60, h - 20, z0 - 0.02, z1, worn(OAK, 0.45))
        plank3(p, (x0 + 520, h - 40, z0 - 0.01), (x1 - 40, h - 240, z0 - 0.02), 70, 30, worn(OAK, 0.45))
        p.rect3(x0 + 660, x0 + 820, 40, h - 120, z0 - 0.001, "#3a2a26")
        plank3(p, (x0 + 640, 0, z0 - 0.08), (x0 + 860, 0, z0 - 0.14), 90, 20, body)
        barrel(p, x0 + 250, h - 20, z0 + 0.04, 60, 50, colour="#d4c2a0", lying=True, ruined=True)
    elif v == "v1":
        # honey oak with raised panels and a foot rail
        body = OAK
        p.box(x0, x1, 0, h - 40, z0, z1, body)
        for i in range(5):
            a = x0 + 40 + i * (x1 - x0 - 80) / 5
            b = a + (x1 - x0 - 80) / 5 - 40
            p.rect3(a, b, 60, h - 110, z0 - 0.001, shade(mix(body, "#fff3dc", 0.12), (0, 0, -1)))
            p.rect3(a + 14, b - 14, 74, h - 124, z0 - 0.001, shade(body, (0, 0, -1)))
        p.box(x0 - 30, x1 + 30, h - 40, h, z0 - 0.025, z1 + 0.01, WOOD_DARK)
        p.box(x0 + 20, x1 - 20, 50, 66, z0 - 0.06, z0 - 0.045, BRASS)
        mug(p, x0 + 200, h, z0 + 0.05)
        mug(p, x0 + 270, h, z0 + 0.06, colour="#d9c7a0")
    elif v == "v2":
        # painted sage green with cream panels, a brass rail and a beer tap
        body = "#7fae8c"
        p.box(x0, x1, 0, h - 40, z0, z1, body)
        for i in range(6):
            a = x0 + 30 + i * (x1 - x0 - 60) / 6
            b = a + (x1 - x0 - 60) / 6 - 30
            p.rect3(a, b, 50, h - 100, z0 - 0.001, shade("#f1e6cc", (0, 0, -1)))
            p.rect3(a + 10, b - 10, 60, h - 110, z0 - 0.001, shade("#e4d5b3", (0, 0, -1)))
        p.box(x0 - 30, x1 + 30, h - 40, h, z0 - 0.025, z1 + 0.01, "#f3ead2")
        for x in (x0 + 20, x1 - 20):
            p.box(x - 10, x + 10, 40, 70, z0 - 0.07, z0 - 0.05, BRASS)
        p.box(x0 + 20, x1 - 20, 50, 64, z0 - 0.07, z0 - 0.055, BRASS)
        p.box(x0 + 420, x0 + 460, h, h + 120, z0 + 0.05, z0 + 0.07, BRASS)
        p.box(x0 + 400, x0 + 480, h + 120, h + 140, z0 + 0.045, z0 + 0.075, "#c99a3a")
        p.box(x0 + 432, x0 + 448, h + 140, h + 190, z0 + 0.055, z0 + 0.065, WOOD_DEEP)
    else:
        # fieldstone base under a thick copper-topped counter
        body = STONE
        p.box(x0, x1, 0, h - 50, z0, z1, body)
        rnd = random.Random(14)
        for row in range(5):
            y = row * (h - 50) / 5
            x = x0 + (row % 2) * 60
            while x < x1 - 20:
                w = rnd.uniform(90, 150)
                tone = mix(body, rnd.choice(("#fff3dc", "#8a7e70", "#c9b99c")), rnd.uniform(0.1, 0.35))
                p.rect3(x + 6, min(x + w, x1) - 6, y + 6, y + (h - 50) / 5 - 6, z0 - 0.001, shade(tone, (0, 0, -1)))
                x += w
        p.box(x0 - 40, x1 + 40, h - 50, h, z0 - 0.03, z1 + 0.01, COPPER)
        p.line3((x0 - 40, h - 12, z0 - 0.03), (x1 + 40, h - 12, z0 - 0.03), "#f4b27d", 6)
        for x in (x0 + 180, x1 - 220):
            candle(p, x, h, z0 + 0.05, h=50, colour="#fff0c8")
    return [p]


def taproom_hearth(v):
    """The fireplace on the back wall at the left."""
    p = Pic()
    x0, x1, z, top = -80, 580, 0.97, 1250
    mouth = (80, 420, 0, 420)
    if v == "v0":
        body = worn("#c87a5a", 0.55)
        p.box(x0, x1, 0, top, z - 0.08, z, body)
        p.rect3(mouth[0], mouth[1], 0, mouth[3], z - 0.081, "#2c2422")
        p.poly3([(x0, 900, z - 0.081), (x0 + 200, 1100, z - 0.081), (x0 + 150, top, z - 0.081), (x0, top, z - 0.081)],
                "#4a3c38", ' fill-opacity="0.6"')
        p.box(x0 - 30, x1 + 30, 460, 500, z - 0.11, z, worn(WOOD_DARK, 0.4))
        # the mantel beam cracked and sagging, bricks fallen out, cold ash
        plank3(p, (x0 - 20, 520, z - 0.1), (x1 + 20, 470, z - 0.12), 50, 26, worn(WOOD, 0.4))
        for bx, by in ((300, 1000), (120, 760), (480, 640)):
            p.rect3(bx, bx + 90, by, by + 40, z - 0.081, "#3a2f2c")
        for bx, bz in ((500, 0.8), (620, 0.76), (80, 0.84)):
            p.box(bx, bx + 80, 0, 36, bz - 0.02, bz, worn("#c87a5a", 0.5))
        cx, cy = project(250, 0, z - 0.05)
        p.ellipse(cx, cy - 6, 140, 22, "#7a7470")
    else:
        tones = {"v1": ("#c87a5a", "#b56a4c"), "v2": (STONE, "#a39886"), "v3": ("#f1e6cc", "#5c9fd6")}[v]
        body = tones[0]
        p.box(x0, x1, 0, top, z - 0.08, z, body)
        rnd = random.Random({"v1": 1, "v2": 2, "v3": 3}[v])
        face = z - 0.081
        if v == "v1":
            # red brick in running bond
            for row in range(int(top / 46)):
                y = row * 46
                x = x0 + (row % 2) * 40
                while x < x1:
                    tone = mix(body, rnd.choice(("#fff3dc", "#8a3e2c")), rnd.uniform(0.05, 0.2))
                    p.rect3(x + 4, min(x + 80, x1) - 4, y + 4, y + 42, face, shade(tone, (0, 0, -1)))
                    x += 80
        elif v == "v2":
            # rounded fieldstones
            for row in range(int(top / 110)):
                y = row * 110
                x = x0 + (row % 2) * 50
                while x < x1:
                    w = rnd.uniform(90, 140)
                    cx, cy = project(min(x + w / 2, x1 - 30), y + 55, face)
                    tone = mix(body, rnd.choice(("#fff3dc", "#7f7465", "#c7bba5")), rnd.uniform(0.05, 0.3))
                    p.add(f'<rect x="{fmt(cx - w * 0.44 * scale_at(face))}" y="{fmt(cy - 46 * scale_at(face))}" '
                          f'width="{fmt(w * 0.88 * scale_at(face))}" height="{fmt(92 * scale_at(face))}" '
                          f'rx="{fmt(30 * scale_at(face))}" fill="{shade(tone, (0, 0, -1))}"/>')
                    x += w
        else:
            # cream and blue tiles
            for row in range(int(top / 80)):
                for col in range(int((x1 - x0) / 80)):
                    x, y = x0 + col * 80, row * 80
                    colour = "#fbf4e2" if (row + col) % 2 else "#e9f1f8"
                    p.rect3(x + 3, x + 77, y + 3, y + 77, face, shade(colour, (0, 0, -1)))
                    p.circle3(x + 40, y + 40, face, 14, shade(tones[1], (0, 0, -1)))
        # the fire opening with a glow, logs and a fire
        p.rect3(mouth[0] - 24, mouth[1] + 24, 0, mouth[3] + 24, face, shade(mix(body, INK, 0.25), (0, 0, -1)))
        p.rect3(mouth[0], mouth[1], 0, mouth[3], face - 0.001,
                p.gradient(f"fire_{v}", [(0, "#3a2420"), (0.7, "#7a3a22"), (1, "#c2562c")]))
        for a, b in (((mouth[0] + 40, 20), (mouth[1] - 60, 60)), ((mouth[0] + 70, 60), (mouth[1] - 30, 30))):
            p.line3((a[0], a[1], face - 0.02), (b[0], b[1], face - 0.02), "#7a4a2c", 30)
        flame(p, 250, 60, face - 0.03, 150, 260)
        flame(p, 200, 60, face - 0.03, 80, 170, glow=False)
        flame(p, 310, 60, face - 0.03, 90, 190, glow=False)
        mantel = {"v1": WOOD_DARK, "v2": OAK, "v3": "#f8f1e0"}[v]
        p.box(x0 - 40, x1 + 40, 470, 530, z - 0.12, z, mantel)
        if v == "v1":
            for i, c in enumerate(("#d9604c", "#f1e6cc", "#5c9fd6")):
                mug(p, x0 + 90 + i * 90, 530, z - 0.06, h=48, colour=c)
            candle(p, x1 - 60, 530, z - 0.06, h=80)
        elif v == "v2":
            # a copper kettle hanging in the fire and a row of jars on the mantel
            p.line3((250, 420, face - 0.04), (250, 300, face - 0.04), INK, 5)
            cx, cy = project(250, 250, face - 0.04)
            p.ellipse(cx, cy, 62 * scale_at(face), 48 * scale_at(face), COPPER)
            p.ellipse(cx - 16, cy - 16, 20, 12, "#f4b27d")
            for i, c in enumerate(("#cfe7c4", "#f4d58d", "#e7b7a5", "#cfe7c4")):
                p.box(x0 + 60 + i * 120, x0 + 130 + i * 120, 530, 620, z - 0.07, z - 0.05, c)
                p.box(x0 + 55 + i * 120, x0 + 135 + i * 120, 620, 640, z - 0.072, z - 0.048, WOOD_DARK)
        else:
            # a clock and two blue vases
            p.box(200, 300, 530, 700, z - 0.08, z - 0.05, WOOD_DARK)
            p.circle3(250, 640, z - 0.081, 38, CREAM)
            p.line3((250, 640, z - 0.082), (250, 668, z - 0.082), INK, 4)
            p.line3((250, 640, z - 0.082), (270, 640, z - 0.082), INK, 4)
            for x in (20, 480):
                bottle(p, x, 530, z - 0.07, 120, "#5c9fd6", w=70)
        # a stack of firewood beside the hearth
        for i in range(3):
            for j in range(3 - i):
                barrel(p, 650 + j * 60 + i * 30, i * 52, 0.86, 52, 52, colour="#b58856", lying=True)
    return [p]


def round_table(p, x, z, colour, cloth=None, stools=OAK, broken=False):
    """A round table with two stools, or toppled on its side when broken."""
    r, rz, h = 170, 0.05, 300
    if broken:
        p.floor_disc(x, z + 0.02, r, rz, "#3a2418", extra=' fill-opacity="0.2"' + p.blur(10), spread=30)
        cx, cy = project(x, 150, z)
        s = scale_at(z)
        p.ellipse(cx, cy, 60 * s, r * s, shade(colour, (0, 0, -1)))
        p.ellipse(cx + 12 * s, cy, 44 * s, (r - 20) * s, shade(colour, (0, 1, 0)))
        p.line3((x + 30, 150, z), (x + 300, 120, z - 0.02), mix(colour, INK, 0.3), 36)
        p.box(x - 260, x - 190, 0, 30, z - 0.06, z - 0.02, worn(stools, 0.3))
        plank3(p, (x - 300, 0, z - 0.03), (x - 120, 100, z - 0.05), 30, 14, worn(stools, 0.3))
        return
    p.floor_disc(x + 30, z + 0.02, r * 1.1, rz * 1.3, "#3a2418", extra=' fill-opacity="0.22"' + p.blur(12), spread=36)
    for sx in (x - 250, x + 250):
        p.box(sx - 12, sx + 12, 0, 160, z - 0.01, z + 0.01, mix(stools, INK, 0.2))
        p.floor_disc(sx, z, 70, 0.025, shade(stools, (0, 0, -1)), y=160)
        p.floor_disc(sx, z, 66, 0.022, shade(stools, (0, 1, 0)), y=172)
    p.box(x - 20, x + 20, 0, h, z - 0.012, z + 0.012, mix(colour, INK, 0.25))
    p.floor_disc(x, z, 90, 0.025, mix(colour, INK, 0.2), y=6)
    p.floor_disc(x, z, r, rz, shade(colour, (0, 0, -1)), y=h - 24)
    p.floor_disc(x, z, r, rz, shade(colour, (0, 1, 0)), y=h)
    if cloth:
        p.floor_disc(x, z, r * 0.9, rz * 0.9, cloth[0], y=h + 2)
        p.floor_disc(x, z, r * 0.45, rz * 0.45, cloth[1], y=h + 3)


def taproom_tables(v):
    """Two tables in the front of the room."""
    left, right = Pic(), Pic()
    if v == "v0":
        round_table(left, 560, 0.42, worn(OAK, 0.45), broken=True)
        round_table(right, 1010, 0.3, worn(OAK, 0.45), broken=True)
    elif v == "v1":
        round_table(left, 560, 0.42, OAK)
        round_table(right, 1010, 0.3, OAK)
        mug(left, 520, 300, 0.42)
        candle(right, 1010, 300, 0.3, h=50)
    elif v == "v2":
        # long trestle tables with benches
        for p, x, z in ((left, 540, 0.43), (right, 1010, 0.3)):
            p.shadow(x - 260, x + 260, z - 0.05, z + 0.06)
            for bz in (z - 0.07,):
                p.box(x - 240, x + 240, 150, 180, bz - 0.02, bz + 0.02, WOOD)
                for lx in (x - 210, x + 190):
                    p.box(lx, lx + 20, 0, 150, bz - 0.015, bz + 0.015, WOOD_DARK)
            for lx in (x - 220, x + 190):
                p.box(lx, lx + 30, 0, 280, z - 0.04, z + 0.04, WOOD_DARK)
            p.box(x - 270, x + 270, 280, 310, z - 0.06, z + 0.06, WOOD)
            p.planks(x - 270, x + 270, 280, 310, z - 0.06, 2, WOOD)
        bottle(left, 500, 310, 0.42, 90, "#6fae5a")
        mug(right, 1050, 310, 0.29)
        mug(right, 970, 310, 0.31, colour="#d9c7a0")
    else:
        # painted tables with red checked cloths and a posy each
        for p, x, z in ((left, 560, 0.42), (right, 1010, 0.3)):
            round_table(p, x, z, "#e8d6b4", cloth=("#e06a5a", "#fff3dc"), stools="#d9604c")
            cx, cy = project(x, 300, z)
            p.box(x - 18, x + 18, 300, 350, z - 0.005, z + 0.005, "#5c9fd6")
            for i, c in enumerate(("#ffd36a", "#ff9fcf", "#ffffff")):
                p.circle3(x - 24 + i * 24, 362 + (i % 2) * 12, z, 16, c)
    return [left, right]


def shelf_board(p, x0, x1, y, z0, z1, colour):
    p.box(x0, x1, y, y + 26, z0, z1, colour)


def taproom_shelves(v):
    """What stands on the back wall behind the counter."""
    p = Pic()
    x0, x1, z = 1160, 1900, 0.985
    if v == "v0":
        # one board hanging from a bracket, the rest on the floor with broken bottles
        # the paler paint where the lower boards used to hang
        for y in (820, 1080):
            p.rect3(x0, x1, y - 6, y + 34, z, "#fbeed2", ' fill-opacity="0.8"')
            for x in (x0 + 40, x1 - 40):
                p.circle3(x, y + 14, z, 7, "#6d6460")
        shelf_board(p, x0, x1, 1300, z - 0.08, z, worn(WOOD, 0.45))
        plank3(p, (x0 + 20, 1000, z - 0.05), (x1 - 60, 760, z - 0.06), 36, 22, worn(WOOD, 0.45))
        for x in (x0 + 40, x1 - 40):
            p.box(x - 12, x + 12, 1240, 1300, z - 0.06, z, "#6d6460")
        bottle(p, x0 + 120, 1326, z - 0.04, 120, worn("#6fae5a", 0.5))
        bottle(p, x0 + 420, 1326, z - 0.04, 90, worn("#a0603a", 0.5))
        shards(p, x0 + 300, 0.93, 12, 12, "#9fcf8a")
        shards(p, x0 + 520, 0.92, 10, 13, "#c98a5a")
    elif v == "v1":
        # three plain shelves of bottles and mugs
        p.wall_shadow(x0, x1, 780, 1600)
        for i, y in enumerate((820, 1080, 1340)):
            shelf_board(p, x0, x1, y, z - 0.08, z, WOOD)
            for k in range(7):
                x = x0 + 60 + k * (x1 - x0 - 120) / 6
                if (k + i) % 3 == 0:
                    mug(p, x, y + 26, z - 0.04, h=50)
                else:
                    bottle(p, x, y + 26, z - 0.04, 110 + 20 * ((k * 7 + i) % 3),
                           ("#6fae5a", "#a0603a", "#5c9fd6", "#d9604c")[(k + i) % 4])
        for x in (x0 + 30, x1 - 30):
            p.box(x - 10, x + 10, 780, 1600, z - 0.02, z, WOOD_DARK)
    elif v == "v2":
        # a rack of barrels with brass taps
        p.wall_shadow(x0, x1, 780, 1500)
        p.box(x0, x1, 780, 800, z - 0.1, z, WOOD_DARK)
        p.box(x0, x1, 1130, 1150, z - 0.1, z, WOOD_DARK)
        for row, y in enumerate((800, 1150)):
            for k in range(3):
                x = x0 + 130 + k * 240
                barrel(p, x, y, z - 0.05, 220, 220, colour=(OAK, "#b07a48", "#d1a06a")[(k + row) % 3], lying=True)
                p.box(x - 8, x + 8, y + 40, y + 90, z - 0.08, z - 0.06, BRASS)
        for x in (x0 + 20, x1 - 20):
            p.box(x - 14, x + 14, 780, 1500, z - 0.1, z - 0.08, WOOD_DARK)
        p.box(x0 - 20, x1 + 20, 1500, 1530, z - 0.11, z, WOOD_DARK)
    else:
        # a carved dresser with rows of plates
        p.wall_shadow(x0, x1, 780, 1700)
        p.box(x0, x1, 780, 1680, z - 0.05, z, "#a8c6d8")
        p.rect3(x0 + 30, x1 - 30, 800, 1650, z - 0.051, shade("#8fb3c9", (0, 0, -1)))
        for y in (1060, 1340):
            shelf_board(p, x0 + 30, x1 - 30, y, z - 0.07, z - 0.05, "#f3ead2")
        for y in (1086, 1366):
            for k in range(6):
                x = x0 + 100 + k * (x1 - x0 - 200) / 5
                p.circle3(x, y + 80, z - 0.052, 56, "#fbf4e2")
                p.circle3(x, y + 80, z - 0.053, 42, ("#5c9fd6", "#d9604c", "#6fae5a")[k % 3])
                p.circle3(x, y + 80, z - 0.054, 30, "#fbf4e2")
                p.circle3(x - 18, y + 98, z - 0.055, 8, "#ffffff")
        p.poly3([(x0 - 40, 1680, z - 0.06), (x1 + 40, 1680, z - 0.06), (x1, 1760, z - 0.06), (x0 + 360, 1800, z - 0.06),
                 (x0, 1760, z - 0.06)], "#a8c6d8")
        for k in range(5):
            mug(p, x0 + 120 + k * 120, 830, z - 0.06, h=60, colour=("#f1e6cc", "#d9604c")[k % 2])
    return [p]


def chandelier(p, x, y, z, kind):
    top = 2350
    if kind == "v0":
        # hanging from one chain, tipped, its candles gone
        p.line3((x, top, z), (x - 40, y + 80, z), "#6d6460", 6)
        cx, cy = project(x - 40, y, z)
        s = scale_at(z)
        p.add(f'<g transform="rotate(-16 {fmt(cx)} {fmt(cy)})">'
              f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(200 * s)}" ry="{fmt(40 * s)}" fill="none" '
              f'stroke="{worn(WOOD_DARK, 0.4)}" stroke-width="{fmt(22 * s)}"/></g>',
              [(cx - 210 * s, cy - 90 * s), (cx + 210 * s, cy + 90 * s)])
        p.line3((x - 40, y + 80, z), (x + 140, y - 20, z), "#6d6460", 4)
        p.line3((x - 40, y + 80, z), (x - 220, y + 40, z), "#6d6460", 4)
        return
    if kind == "v1":
        # a cartwheel with candles
        for dx in (-150, 150):
            p.line3((x, top, z), (x + dx, y + 20, z), "#5a4a40", 5)
        cx, cy = project(x, y, z)
        s = scale_at(z)
        p.ellipse(cx, cy + 10 * s, 210 * s, 46 * s, shade(WOOD_DARK, (0, 0, -1)))
        p.ellipse(cx, cy, 210 * s, 46 * s, WOOD)
        p.ellipse(cx, cy, 170 * s, 32 * s, "#ffffff", ' fill-opacity="0"')
        p.add(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(176 * s)}" ry="{fmt(34 * s)}" fill="#f2d9ae" '
              f'fill-opacity="0.0" stroke="{WOOD_DARK}" stroke-width="{fmt(8 * s)}"/>')
        for i in range(7):
            a = math.pi * (0.1 + 0.8 * i / 6)
            candle(p, x - math.cos(a) * 180, y, z - math.sin(a) * 0.03, h=60)
    elif kind == "v2":
        # three brass lanterns on chains
        for dx, drop in ((-260, 140), (0, 0), (260, 140)):
            ly = y + drop - 60
            p.line3((x + dx, top, z), (x + dx, ly + 200, z), "#5a4a40", 5)
            p.box(x + dx - 60, x + dx + 60, ly + 170, ly + 200, z - 0.01, z + 0.01, BRASS)
            p.rect3(x + dx - 50, x + dx + 50, ly + 30, ly + 170, z, "#fff2b0")
            flame(p, x + dx, ly + 60, z - 0.002, 30, 70)
            for k in (-50, 0, 50):
                p.line3((x + dx + k, ly + 30, z - 0.003), (x + dx + k, ly + 170, z - 0.003), BRASS, 7)
            p.box(x + dx - 64, x + dx + 64, ly, ly + 30, z - 0.012, z + 0.012, BRASS)
            p.circle3(x + dx, ly - 10, z - 0.013, 16, BRASS)
    else:
        # glass globes in a row on a painted beam
        p.box(x - 380, x + 380, y + 300, y + 330, z - 0.01, z + 0.01, "#5c9fd6")
        for dx in (-330, 0, 330):
            p.line3((x + dx, top, z), (x + dx, y + 300, z), "#5a4a40", 5)
        for dx in (-300, -150, 0, 150, 300):
            p.line3((x + dx, y + 300, z), (x + dx, y + 110, z), "#5a4a40", 4)
            p.box(x + dx - 18, x + dx + 18, y + 110, y + 140, z - 0.004, z + 0.004, BRASS)
            cx, cy = project(x + dx, y + 60, z)
            s = scale_at(z)
            p.ellipse(cx, cy, 90 * s, 90 * s, "#ffe9a8", ' fill-opacity="0.35"' + p.blur(12), 40)
            p.ellipse(cx, cy, 50 * s, 50 * s, "#fff6d8")
            p.ellipse(cx - 16 * s, cy - 18 * s, 14 * s, 10 * s, "#ffffff")


def taproom_lamps(v):
    """The light hanging from the middle beam and a lantern by the door."""
    hanging, wall = Pic(), Pic()
    chandelier(hanging, 1000, 1450, 0.5, v)
    z = 0.58
    if v == "v0":
        wall.line3((LEFT_WALL + 2, 1180, z), (LEFT_WALL + 60, 1100, z), "#6d6460", 10)
        cx, cy = project(LEFT_WALL + 60, 1020, z)
        wall.add(f'<rect x="{fmt(cx - 30)}" y="{fmt(cy - 50)}" width="60" height="80" fill="{worn(BRASS, 0.6)}" '
                 f'transform="rotate(30 {fmt(cx)} {fmt(cy)})"/>', [(cx - 60, cy - 70), (cx + 60, cy + 70)])
    else:
        colour = {"v1": "#4f3f36", "v2": BRASS, "v3": "#5c9fd6"}[v]
        wall.line3((LEFT_WALL + 2, 1180, z), (LEFT_WALL + 90, 1180, z), colour, 12)
        wall.box(LEFT_WALL + 50, LEFT_WALL + 130, 1000, 1160, z - 0.01, z + 0.01, "#fff2b0")
        flame(wall, LEFT_WALL + 90, 1040, z - 0.012, 26, 60)
        wall.box(LEFT_WALL + 44, LEFT_WALL + 136, 1160, 1185, z - 0.012, z + 0.012, colour)
        wall.box(LEFT_WALL + 44, LEFT_WALL + 136, 985, 1005, z - 0.012, z + 0.012, colour)
    return [hanging, wall]


def sign(p, x0, x1, y0, y1, z, board, rim, picture):
    p.wall_shadow(x0, x1, y0, y1, z)
    p.rect3(x0, x1, y0, y1, z - 0.005, shade(rim, (0, 0, -1)))
    p.rect3(x0 + 20, x1 - 20, y0 + 20, y1 - 20, z - 0.006, shade(board, (0, 0, -1)))
    picture((x0 + x1) / 2, (y0 + y1) / 2, z - 0.007)


def taproom_decor(v):
    """The inn's sign over the hearth, and what brightens the corner by the counter."""
    board, corner = Pic(), Pic()
    z = 0.985
    if v == "v0":
        # the sign hanging from one hook, a pot knocked over and its earth spilt
        cx, cy = project(250, 1500, z)
        s = scale_at(z)
        board.add(f'<g transform="rotate(24 {fmt(cx - 230 * s)} {fmt(cy - 100 * s)})">'
                  f'<rect x="{fmt(cx - 260 * s)}" y="{fmt(cy - 110 * s)}" width="{fmt(520 * s)}" '
                  f'height="{fmt(220 * s)}" rx="10" fill="{worn(WOOD_DARK, 0.4)}"/>'
                  f'<rect x="{fmt(cx - 236 * s)}" y="{fmt(cy - 86 * s)}" width="{fmt(472 * s)}" '
                  f'height="{fmt(172 * s)}" rx="6" fill="{worn(SAND, 0.5)}"/></g>',
                  [(cx - 300 * s, cy - 200 * s), (cx + 260 * s, cy + 330 * s)])
        board.line3((-10, 1640, z - 0.01), (30, 1600, z - 0.01), "#6d6460", 6)
        cx, cy = project(2140, 0, 0.42)
        corner.ellipse(cx + 30, cy - 4, 90, 18, "#6b5a44")
        corner.add(f'<g transform="rotate(-70 {fmt(cx)} {fmt(cy - 40)})"><rect x="{fmt(cx - 50)}" y="{fmt(cy - 90)}" '
                   f'width="100" height="90" rx="8" fill="{worn("#c8704a", 0.4)}"/></g>',
                   [(cx - 100, cy - 120), (cx + 100, cy + 20)])
        leaf_litter(corner, 2060, 2240, 0.38, 0.46, 14, 21, ("#7a7a50", "#8a7a48"))
    elif v == "v1":
        # a painted board with a foaming mug, two potted palms
        sign(board, -20, 520, 1380, 1640, z, WOOD, WOOD_DEEP,
             lambda x, y, zz: mug(board, x, y - 70, zz, h=130, colour=CREAM))
        for x in (60, 440):
            board.line3((x, 1640, z - 0.006), (x, 1760, z - 0.006), "#6d6460", 5)
        plant(corner, 2150, 0, 0.42, 300, seed=3)
        plant(corner, 2220, 0, 0.52, 220, pot="#b9814f", seed=4)
    elif v == "v2":
        # a green board with a gold star, bunches of dried herbs from the beam, a plant on a barrel
        sign(board, -20, 520, 1380, 1640, z, "#6fae5a", "#f3ead2",
             lambda x, y, zz: star_sparkle(board, x, y, zz, 90, "#ffe27a"))
        for k in range(8):
            x = -120 + k * 100
            board.line3((x, 1830, z - 0.01), (x, 1760, z - 0.01), "#6b4a32", 4)
            for j in range(3):
                board.circle3(x - 12 + j * 12, 1745 - j * 16, z - 0.012, 22, ("#7d9a40", "#a7b85a", "#c9a8d8")[j])
        barrel(corner, 2160, 0, 0.45, 240, 200, colour=OAK)
        plant(corner, 2160, 240, 0.45, 170, pot="#c8704a", flowers="#ff9fcf", seed=5)
    else:
        # framed pictures of the hills and of flowers, pots of blooms
        picture_frame(board, -60, 220, 1350, 1630, z, BRASS, "#bfe6f7", lambda *a: hills(board, *a))
        picture_frame(board, 300, 580, 1350, 1630, z, BRASS, "#f6e7d0", lambda *a: flowers_scene(board, *a))
        plant(corner, 2150, 0, 0.42, 320, pot="#5c9fd6", flowers="#ffd36a", seed=6)
        plant(corner, 2225, 0, 0.53, 230, pot="#f1e6cc", flowers="#ff8a8a", seed=7)
    return [board, corner]


# ----------------------------------------------------------------------------------------------- the guest bedroom


def bedroom_room():
    """Sloping attic walls under the roof, papered, over a scrubbed plank floor."""
    p = Pic()
    paper = "#f4e4c8"
    p.poly3([(LEFT_WALL, 0, 1), (RIGHT_WALL, 0, 1), (RIGHT_WALL, 2700, 1), (LEFT_WALL, 2700, 1)],
            p.gradient("bed_wall", [(0, "#efd9b4"), (1, paper)]))
    # wallpaper stripes and sprigs
    for i in range(22):
        x = LEFT_WALL + 60 + i * 110
        p.rect3(x, x + 34, 0, 2700, 1, "#f0d4b0", ' fill-opacity="0.7"')
        for y in range(240, 2400, 260):
            p.circle3(x + 72, y + (i % 2) * 130, 1, 10, "#e3a99a")
            p.circle3(x + 84, y + 14 + (i % 2) * 130, 1, 7, "#9cc47e")
    for x, normal in ((LEFT_WALL, (1, 0, 0)), (RIGHT_WALL, (-1, 0, 0))):
        p.side(x, 0, 2700, 0, 1, mix(shade(paper, normal), paper, 0.45))
    # the roof slopes in over both side walls
    for x, sx, normal in ((LEFT_WALL, 1, (1, -1, 0)), (RIGHT_WALL, -1, (-1, -1, 0))):
        p.poly3([(x, 1450, 0), (x, 1450, 1), (x + sx * 700, 2700, 1), (x + sx * 700, 2700, 0)],
                shade("#f3dfbd", normal))
        for z in (0.12, 0.34, 0.56, 0.78):
            p.line3((x, 1450, z), (x + sx * 700, 2700, z), WOOD_DARK, 46)
            p.line3((x, 1450, z + 0.012), (x + sx * 700, 2700, z + 0.012), WOOD_DEEP, 10)
        p.line3((x, 1450, 0), (x, 1450, 1), WOOD_DARK, 30)
        # where the slope meets the back wall
        p.line3((x, 1450, 0.995), (x + sx * 700, 2700, 0.995), WOOD_DARK, 50)
    p.poly3([(LEFT_WALL, 0, 0), (RIGHT_WALL, 0, 0), (RIGHT_WALL, 0, 1), (LEFT_WALL, 0, 1)],
            p.gradient("bed_floor", [(0, "#b88454"), (1, "#d6a26a")]))
    for i in range(1, 16):
        x = LEFT_WALL + (RIGHT_WALL - LEFT_WALL) * i / 16
        p.line3((x, 0, 0), (x, 0, 1), "#9a6a40", 4, ' stroke-opacity="0.5"')
    p.box(LEFT_WALL, RIGHT_WALL, 0, 60, 0.985, 1.0, "#f3ead2")
    for x, normal in ((LEFT_WALL, (1, 0, 0)), (RIGHT_WALL, (-1, 0, 0))):
        p.side(x, 0, 60, 0, 1, shade("#f3ead2", normal))
    # the door in the right wall
    z0, z1, top = 0.64, 0.92, 900
    p.side(RIGHT_WALL, 0, top + 40, z0 - 0.03, z1 + 0.03, shade("#f3ead2", (-1, 0, 0)))
    p.side(RIGHT_WALL, 0, top, z0, z1, shade("#a8c6d8", (-1, 0, 0)))
    for y0, y1 in ((80, 420), (480, 840)):
        p.side(RIGHT_WALL, y0, y1, z0 + 0.04, z1 - 0.04, shade("#98b8cc", (-1, 0, 0)))
    p.circle3(RIGHT_WALL, 450, z0 + 0.03, 16, BRASS)
    return p


def bedroom_debris(v):
    p = Pic()
    if v == "v0":
        # roof tiles, a fallen branch, soaked leaves, a bucket catching drips and a puddle
        puddle(p, 1050, 0.6, 240, 0.07, 31)
        leaf_litter(p, 300, 1800, 0.35, 0.95, 60, 32)
        rnd = random.Random(33)
        for _ in range(14):
            x, z = rnd.uniform(600, 1500), rnd.uniform(0.4, 0.75)
            p.box(x, x + 70, 0, 16, z, z + 0.02, "#c0604a")
        p.line3((1200, 0, 0.45), (1650, 220, 0.55), "#6b4a32", 30)
        p.line3((1400, 100, 0.5), (1520, 20, 0.42), "#6b4a32", 14)
        for i, (x, y) in enumerate(((1650, 230), (1600, 160), (1520, 40), (1700, 120))):
            p.circle3(x, y, 0.55, 50, ("#6f8a3a", "#8aa04a", "#5f7d34", "#7d9a40")[i])
        barrel(p, 700, 0, 0.5, 130, 130, colour="#9ea7ad", hoop="#6d767c")
        plank3(p, (300, 0, 0.45), (650, 0, 0.5), 60, 16, worn(WOOD, 0.3))
    else:
        p.box(140, 260, 0, 130, 0.74, 0.78, "#9ea7ad")
        leaf_litter(p, 120, 300, 0.7, 0.76, 20, 34)
    return [p]


def bedroom_walls(v):
    """The round window in the gable, and the ceiling above it: a leak or mended."""
    window, roof = Pic(), Pic()
    z, cx0, cy0, r = 1, 1024, 1560, 220
    cx, cy = project(cx0, cy0, z)
    s = scale_at(z)
    frame = CREAM if v != "v0" else worn(CREAM, 0.45)
    window.ellipse(cx, cy, (r + 36) * s, (r + 36) * s, shade(frame, (0, 0, -1)))
    sky = window.gradient(f"bed_sky_{v}", [(0, "#9ed8f5" if v != "v0" else "#8aa4b4"),
                                            (1, "#e4f6ff" if v != "v0" else "#c3ccd0")])
    window.ellipse(cx, cy, r * s, r * s, sky)
    window.add(f'<clipPath id="porthole{v}"><circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r * s)}"/></clipPath>')
    hill = "#8fc866" if v != "v0" else "#8b9a72"
    window.add(f'<ellipse cx="{fmt(cx - 60 * s)}" cy="{fmt(cy + r * s)}" rx="{fmt(260 * s)}" ry="{fmt(120 * s)}" '
               f'fill="{hill}" clip-path="url(#porthole{v})"/>')
    for a in (0, 90):
        rad = math.radians(a)
        window.line((cx - math.cos(rad) * r * s, cy - math.sin(rad) * r * s),
                    (cx + math.cos(rad) * r * s, cy + math.sin(rad) * r * s), frame, 16 * s)
    if v == "v0":
        window.add(f'<path d="M{fmt(cx + 20)} {fmt(cy - 30)} l60 -50 M{fmt(cx + 20)} {fmt(cy - 30)} l70 10 '
                   f'M{fmt(cx + 20)} {fmt(cy - 30)} l20 60" stroke="#f4fbff" stroke-width="4"/>')
        window.add(f'<path d="M{fmt(cx - r * s)} {fmt(cy)} A{fmt(r * s)} {fmt(r * s)} 0 0 1 {fmt(cx)} '
                   f'{fmt(cy - r * s)} L{fmt(cx)} {fmt(cy)}Z" fill="#3c3a3e" fill-opacity="0.75"/>')
        # a stain spreading from a hole in the ceiling boards, and sacking stuffed in it
        # a damp stain spreading down the paper in rings, and drops falling from it
        for k, (dx, dy, r) in enumerate(((0, 0, 210), (-90, -160, 150), (70, -260, 110), (-20, -380, 80))):
            roof.circle3(1530 + dx, 1800 + dy, 1, r, "#b89a70", f' fill-opacity="{0.3 + 0.08 * k:.2f}"' + roof.blur(9))
            roof.add(f'<circle cx="{fmt(project(1530 + dx, 1800 + dy, 1)[0])}" '
                     f'cy="{fmt(project(1530 + dx, 1800 + dy, 1)[1])}" r="{fmt(r * scale_at(1) * 0.92)}" fill="none" '
                     f'stroke="#9a7a5e" stroke-width="3" stroke-opacity="0.35"/>')
        for x, y in ((1500, 1320), (1560, 1240), (1520, 1120)):
            cx, cy = project(x, y, 1)
            roof.path(f"M{fmt(cx)} {fmt(cy - 12)} Q{fmt(cx + 8)} {fmt(cy + 2)} {fmt(cx)} {fmt(cy + 6)} "
                      f"Q{fmt(cx - 8)} {fmt(cy + 2)} {fmt(cx)} {fmt(cy - 12)}Z", "#7fb6cf", [(cx - 8, cy - 12),
                                                                                    (cx + 8, cy + 6)])
        roof.poly3([(1440, 1950, 1), (1620, 1950, 1), (1600, 1820, 1), (1470, 1840, 1)], "#2c2422")
        for k in range(4):
            roof.line3((1460 + k * 40, 1950, 0.998), (1470 + k * 40, 1830, 0.998), "#8a6a52", 8)
        roof.poly3([(LEFT_WALL + 200, 1900, 0.3), (LEFT_WALL + 340, 2300, 0.3), (LEFT_WALL + 300, 2300, 0.5),
                    (LEFT_WALL + 200, 2050, 0.5)], "#c8ad86", ' fill-opacity="0.6"')
    else:
        # a flower stencil round the window and a fresh beam over it
        for i in range(12):
            a = 2 * math.pi * i / 12
            window.circle3(cx0 + math.cos(a) * (r + 80), cy0 + math.sin(a) * (r + 80), z, 16,
                           ("#e3a99a", "#9cc47e")[i % 2])
        picture_frame(roof, 1520, 1800, 1080, 1320, 1, WOOD_DARK, "#bfe6f7", lambda *a: hills(roof, *a))
    return [window, roof]


def bed(p, v):
    x0, x1, z0, z1 = 600, 1480, 0.55, 0.9
    if v == "v0":
        # the frame collapsed at one end, the mattress torn and wet
        p.shadow(x0, x1, z0, z0 + 0.1)
        p.box(x0, x0 + 60, 0, 520, z0 - 0.03, z0 + 0.03, worn(WOOD, 0.5))
        p.poly3([(x0 + 60, 260, z0), (x1, 40, z0), (x1, 120, z0), (x0 + 60, 330, z0)], worn(WOOD, 0.5))
        p.poly3([(x0 + 60, 330, z0 - 0.02), (x1, 120, z0 - 0.02), (x1 - 40, 220, z0 - 0.05), (x0 + 80, 420, z0 - 0.05)],
                worn("#e8e0d0", 0.5))
        p.poly3([(x0 + 300, 330, z0 - 0.055), (x0 + 420, 300, z0 - 0.055), (x0 + 380, 360, z0 - 0.055)], "#8a7a5e")
        plank3(p, (x1 - 100, 0, z0 - 0.04), (x1 + 100, 300, z0 - 0.02), 50, 20, worn(WOOD, 0.5))
        return
    frames = {"v1": (WOOD, WOOD_DARK), "v2": ("#f3ead2", "#e0d6c0"), "v3": (WOOD_DARK, WOOD_DEEP)}
    quilts = {"v1": ("#d9604c", "#f6c3a0"), "v2": ("#f2a7b8", "#fff3dc"), "v3": ("#5c9fd6", "#f3ead2")}
    frame, dark = frames[v]
    quilt, trim = quilts[v]
    p.shadow(x0, x1, z0 - 0.02, z1)
    if v == "v3":
        # a canopy on four posts
        for x in (x0 - 20, x1 - 10):
            p.box(x, x + 34, 0, 1300, z1 - 0.03, z1, dark)
        p.box(x0 - 40, x1 + 40, 1300, 1360, z0 - 0.03, z1, dark)
        p.poly3([(x0 - 40, 1300, z0 - 0.03), (x1 + 40, 1300, z0 - 0.03), (x1 + 40, 1180, z0 - 0.03),
                 (x0 + 500, 1230, z0 - 0.03), (x0 - 40, 1180, z0 - 0.03)], "#f3ead2")
        for x in (x0 - 40, x1 - 20):
            p.poly3([(x, 1300, z0 - 0.031), (x + 60, 1300, z0 - 0.031), (x + 40, 500, z0 - 0.031),
                     (x, 480, z0 - 0.031)], "#9ec3e6")
    # headboard against the wall
    if v == "v2":
        for x in (x0, x1 - 30):
            p.box(x, x + 30, 0, 700, z1 - 0.02, z1, frame)
        p.box(x0, x1, 660, 690, z1 - 0.02, z1, frame)
        for k in range(1, 8):
            x = x0 + k * (x1 - x0) / 8
            p.box(x - 8, x + 8, 300, 660, z1 - 0.015, z1 - 0.005, frame)
            p.circle3(x, 620, z1 - 0.02, 18, BRASS)
    else:
        p.box(x0, x1, 0, 720, z1 - 0.03, z1, frame)
        p.rect3(x0 + 60, x1 - 60, 360, 660, z1 - 0.031, shade(mix(frame, "#fff3dc", 0.15), (0, 0, -1)))
    # mattress, pillows and quilt
    p.box(x0 + 20, x1 - 20, 120, 300, z0, z1 - 0.03, "#fbf4e2")
    for x in (x0 + 120, x0 + 560):
        cx, cy = project(x + 160, 340, z1 - 0.07)
        p.ellipse(cx, cy, 150 * scale_at(z1), 60 * scale_at(z1), "#ffffff")
    p.box(x0 + 10, x1 - 10, 120, 320, z0 - 0.01, z1 - 0.13, quilt, top=shade(quilt, (0, 1, 0)))
    for k in range(1, 6):
        x = x0 + k * (x1 - x0) / 6
        p.line3((x, 130, z0 - 0.011), (x, 315, z0 - 0.011), trim, 8)
    p.line3((x0 + 10, 310, z0 - 0.011), (x1 - 10, 310, z0 - 0.011), trim, 10)
    # the quilt's own pattern on its top: patches, dots or little diamonds
    rnd = random.Random({"v1": 41, "v2": 42, "v3": 43}[v])
    top, za, zb = 321, z0, z1 - 0.13
    for k in range(8):
        for row in range(3):
            xa, xb = x0 + 10 + k * (x1 - x0 - 20) / 8, x0 + 10 + (k + 1) * (x1 - x0 - 20) / 8
            z_0, z_1 = za + (zb - za) * row / 3, za + (zb - za) * (row + 1) / 3
            cx, cz = (xa + xb) / 2, (z_0 + z_1) / 2
            if v == "v1":
                tone = mix(quilt, rnd.choice(("#fff3dc", "#8a3e2c", "#ffc94a")), 0.28)
                p.poly3([(xa + 3, top, z_0), (xb - 3, top, z_0), (xb - 3, top, z_1), (xa + 3, top, z_1)],
                        shade(tone, (0, 1, 0)))
            elif v == "v2":
                p.floor_disc(cx, cz, 16, 0.008, "#ffffff", y=top, steps=12)
            else:
                p.poly3([(cx - 22, top, cz), (cx, top, cz - 0.012), (cx + 22, top, cz), (cx, top, cz + 0.012)],
                        "#f3ead2")
    # footboard
    if v != "v2":
        p.box(x0 - 10, x1 + 10, 0, 260, z0 - 0.04, z0 - 0.01, frame)
        p.planks(x0 - 10, x1 + 10, 30, 230, z0 - 0.04, 4, frame)
    else:
        for x in (x0, x1 - 30):
            p.box(x, x + 30, 0, 380, z0 - 0.04, z0 - 0.02, frame)
        p.box(x0, x1, 340, 370, z0 - 0.04, z0 - 0.02, frame)
        for k in range(1, 8):
            x = x0 + k * (x1 - x0) / 8
            p.box(x - 8, x + 8, 60, 340, z0 - 0.035, z0 - 0.025, frame)


def bedroom_bed(v):
    p = Pic()
    bed(p, v)
    return [p]


def bedroom_wardrobe(v):
    p = Pic()
    x0, x1, z0, z1, h = -160, 320, 0.8, 0.95, 1250
    p.shadow(x0, x1, z0, z1)
    if v == "v0":
        body = worn(WOOD, 0.5)
        p.box(x0, x1, 0, h - 100, z0, z1, body)
        p.rect3(x0 + 30, x1 - 30, 60, h - 140, z0 - 0.001, "#3a2a26")
        # one door gone, the other hanging from its top hinge
        p.poly3([(x0 + 20, 80, z0 - 0.04), (x0 + 220, 30, z0 - 0.08), (x0 + 250, h - 160, z0 - 0.07),
                 (x0 + 40, h - 120, z0 - 0.03)], shade(body, (0, 0, -1)))
        plank3(p, (x1 - 200, 0, z0 - 0.12), (x1 + 100, 0, z0 - 0.06), 120, 20, body)
        p.box(x0 + 240, x1 - 60, 200, 230, z0 + 0.02, z1, worn(WOOD_DARK, 0.5))
        return [p]
    colours = {"v1": ("#d6ac74", WOOD_DARK), "v2": ("#f3ead2", "#d9604c"), "v3": (WOOD_DEEP, BRASS)}
    body, trim = colours[v]
    top = h + (80 if v == "v3" else 0)
    p.box(x0, x1, 40, top, z0, z1, body)
    p.box(x0 - 20, x1 + 20, top, top + 40, z0 - 0.015, z1 + 0.01, mix(body, INK, 0.15))
    if v == "v3":
        p.poly3([(x0 + 60, top + 40, z0 - 0.016), (x1 - 60, top + 40, z0 - 0.016),
                 ((x0 + x1) / 2, top + 130, z0 - 0.016)],
                shade(body, (0, 0, -1)))
    for x in (x0 + 30, x1 - 60):
        p.box(x, x + 30, 0, 40, z0 + 0.005, z0 + 0.03, mix(body, INK, 0.25))
    xm = (x0 + x1) / 2
    for a, b in ((x0 + 20, xm - 6), (xm + 6, x1 - 20)):
        p.rect3(a, b, 80, top - 30, z0 - 0.002, shade(mix(body, "#fff3dc", 0.08), (0, 0, -1)))
        if v == "v1":
            p.rect3(a + 30, b - 30, 140, top - 100, z0 - 0.003, shade(body, (0, 0, -1)))
        elif v == "v2":
            p.rect3(a + 30, b - 30, 140, top - 100, z0 - 0.003, shade("#e9dcc0", (0, 0, -1)))
            for k in range(3):
                y = 300 + k * 300
                p.circle3((a + b) / 2, y, z0 - 0.004, 40, "#f2a7b8")
                p.circle3((a + b) / 2, y, z0 - 0.005, 16, "#ffd36a")
                p.circle3((a + b) / 2 - 40, y - 40, z0 - 0.004, 18, "#9cc47e")
    if v == "v3":
        # a tall mirror in the left door
        p.rect3(x0 + 60, xm - 46, 200, top - 140, z0 - 0.003, p.gradient("mirror", [(0, "#e9f4fa"), (1, "#a9c7d6")]))
        p.line3((x0 + 90, top - 200, z0 - 0.004), (x0 + 150, top - 320, z0 - 0.004), "#ffffff", 10)
    for x in (xm - 30, xm + 30):
        p.circle3(x, 620, z0 - 0.006, 14, trim if v != "v1" else BRASS)
    if v == "v1":
        # hat boxes on top
        p.box(x0 + 60, x0 + 220, top + 40, top + 150, z0 + 0.02, z0 + 0.1, "#9ec3e6")
        p.box(x0 + 240, x0 + 360, top + 40, top + 120, z0 + 0.03, z0 + 0.1, "#f2a7b8")
    return [p]


def bedroom_rug(v):
    p = Pic()
    x, z, rx, rz = 1040, 0.4, 560, 0.09
    if v == "v0":
        # a soaked rug rucked up and muddy
        p.floor_disc(x, z, rx * 0.8, rz * 0.8, worn("#b56a4c", 0.6), y=2)
        for k in range(5):
            p.line3((x - 300 + k * 140, 4, z - 0.04), (x - 260 + k * 140, 4, z + 0.05), "#5a4a40", 14,
                    ' stroke-opacity="0.5"')
        p.floor_disc(x + 150, z - 0.02, 120, 0.03, "#6b5a44", y=3)
        return [p]
    if v == "v1":
        # a braided round rug
        for k, c in enumerate(("#d9604c", "#f1dcb4", "#6fae5a", "#f1dcb4", "#ffc94a", "#f1dcb4", "#d9604c")):
            t = 1 - k / 7
            p.floor_disc(x, z, rx * t, rz * t, c, y=2 + k * 0.2)
    elif v == "v2":
        # a striped rag rug
        stripes = ("#5c9fd6", "#f3ead2", "#e3a99a", "#f3ead2", "#86c06a", "#f3ead2", "#5c9fd6")
        x0, x1, z0, z1 = x - 520, x + 520, z - 0.09, z + 0.09
        for k, c in enumerate(stripes):
            a = x0 + (x1 - x0) * k / len(stripes)
            b = x0 + (x1 - x0) * (k + 1) / len(stripes)
            p.poly3([(a, 2, z0), (b, 2, z0), (b, 2, z1), (a, 2, z1)], c)
        for k in range(14):
            a = x0 + (x1 - x0) * k / 13
            p.line3((a, 2, z0), (a, 2, z0 - 0.02), "#f3ead2", 6)
    else:
        # a patterned rug with a border
        x0, x1, z0, z1 = x - 560, x + 560, z - 0.1, z + 0.1
        p.poly3([(x0, 2, z0), (x1, 2, z0), (x1, 2, z1), (x0, 2, z1)], "#8e3b3b")
        p.poly3([(x0 + 50, 2, z0 + 0.015), (x1 - 50, 2, z0 + 0.015), (x1 - 50, 2, z1 - 0.015),
                 (x0 + 50, 2, z1 - 0.015)], "#f1dcb4")
        p.poly3([(x0 + 80, 2, z0 + 0.025), (x1 - 80, 2, z0 + 0.025), (x1 - 80, 2, z1 - 0.025),
                 (x0 + 80, 2, z1 - 0.025)], "#3f6e9a")
        p.poly3([(x - 300, 2, z), (x, 2, z - 0.06), (x + 300, 2, z), (x, 2, z + 0.06)], "#ffc94a")
        p.poly3([(x - 160, 2, z), (x, 2, z - 0.03), (x + 160, 2, z), (x, 2, z + 0.03)], "#8e3b3b")
        for sx in (-1, 1):
            p.poly3([(x + sx * 360, 2, z), (x + sx * 440, 2, z - 0.03), (x + sx * 520, 2, z),
                     (x + sx * 440, 2, z + 0.03)], "#ffc94a")
    return [p]


def bedroom_curtains(v):
    """Curtains at the tall side window on the left wall."""
    p = Pic()
    x, z0, z1, y0, y1 = LEFT_WALL, 0.28, 0.56, 500, 1380
    sky = p.gradient(f"side_sky_{v}", [(0, "#a9dcf3"), (1, "#e4f6ff")]) if v != "v0" else "#9aacb6"
    side_window(p, x, y0, y1, z0, z1, sky, 900, 0.005)
    xi = x + 40  # curtains hang a little into the room
    if v == "v0":
        # one torn curtain hanging from a bent rod
        p.line3((xi, y1 + 80, z0 - 0.06), (xi, y1 + 20, z1 + 0.05), "#6d6460", 10)
        p.poly3([(xi, y1 + 70, z0 - 0.05), (xi, y1 + 60, z0 + 0.05), (xi, 700, z0 + 0.06), (xi, 560, z0 + 0.01),
                 (xi, 640, z0 - 0.04)], worn("#e3a99a", 0.5))
        return [p]
    colours = {"v1": ("#e06a5a", "#fff3dc"), "v2": ("#7a3e5a", "#c9a86a"), "v3": ("#fbf7ef", "#d9d0c0")}
    cloth, tie = colours[v]
    p.line3((xi, y1 + 90, z0 - 0.08), (xi, y1 + 90, z1 + 0.08), BRASS if v == "v2" else WOOD_DARK, 14)
    for a, b, sign_ in ((z0 - 0.07, z0 + 0.03, 1), (z1 + 0.07, z1 - 0.03, -1)):
        bottom = y0 - 120 if v == "v2" else y0 - 40
        p.poly3([(xi, y1 + 90, a), (xi, y1 + 90, b), (xi, 900, b + sign_ * 0.04), (xi, bottom, b),
                 (xi, bottom, a)], shade(cloth, (1, 0, 0)))
        for k in range(1, 4):
            t = a + (b - a) * k / 4
            p.line3((xi, y1 + 80, t), (xi, bottom + 10, t), mix(cloth, INK, 0.2), 6, ' stroke-opacity="0.5"')
        p.line3((xi, 900, a), (xi, 900, b + sign_ * 0.04), tie, 16)
    if v == "v1":
        for k in range(6):
            t = z0 - 0.07 + (z1 - z0 + 0.14) * k / 5
            p.circle3(xi, y1 + 60, t, 10, "#fff3dc")
    if v == "v3":
        # a window box of geraniums on the sill
        p.box(xi - 10, xi + 60, y0 - 60, y0, z0, z1, "#5c9fd6")
        for k in range(6):
            t = z0 + 0.02 + (z1 - z0 - 0.04) * k / 5
            p.circle3(xi + 30, y0 + 30, t, 34, "#5aa846")
            p.circle3(xi + 30, y0 + 60, t, 20, ("#ff8a8a", "#ffffff")[k % 2])
    return [p]


def bedroom_nightstand(v):
    p = Pic()
    x0, x1, z0, z1, h = 1560, 1780, 0.82, 0.92, 380
    if v == "v0":
        p.shadow(x0 - 40, x1, z0, z1)
        p.poly3([(x0 - 60, 0, z0), (x1 - 120, 0, z0 - 0.06), (x1 - 40, 220, z0 - 0.06), (x0 + 20, 240, z0)],
                shade(worn(WOOD, 0.5), (0, 0, -1)))
        p.box(x1 - 40, x1 + 60, 0, 30, z0 - 0.05, z0, worn(WOOD, 0.5))
        candle(p, x1 + 120, 0, z0 - 0.07, h=40, lit=False, colour="#d8d0c0")
        return [p]
    p.shadow(x0, x1, z0, z1)
    if v == "v1":
        p.box(x0, x1, 0, h, z0, z1, WOOD)
        p.box(x0 - 10, x1 + 10, h, h + 20, z0 - 0.005, z1, WOOD_DARK)
        p.rect3(x0 + 20, x1 - 20, h - 120, h - 20, z0 - 0.001, shade(OAK, (0, 0, -1)))
        p.circle3((x0 + x1) / 2, h - 70, z0 - 0.002, 10, BRASS)
        candle(p, x0 + 80, h + 20, z0 + 0.05, h=70)
        p.box(x0 + 130, x0 + 200, h + 20, h + 50, z0 + 0.02, z0 + 0.07, "#5c9fd6")
    elif v == "v2":
        p.box(x0 - 40, x1 + 40, 40, h + 60, z0, z1, "#a8c6d8")
        p.box(x0 - 50, x1 + 50, h + 60, h + 80, z0 - 0.005, z1, "#f3ead2")
        for k in range(3):
            y = 60 + k * (h - 20) / 3
            p.rect3(x0 - 20, x1 + 20, y + 10, y + (h - 20) / 3 - 10, z0 - 0.001, shade("#bcd4e2", (0, 0, -1)))
            p.circle3((x0 + x1) / 2, y + (h - 20) / 6, z0 - 0.002, 10, BRASS)
        # an oil lamp with a glass chimney
        lx = (x0 + x1) / 2
        p.box(lx - 50, lx + 50, h + 80, h + 160, z0 + 0.03, z0 + 0.06, "#d9604c")
        p.rect3(lx - 24, lx + 24, h + 160, h + 300, z0 + 0.045, "#fff6d8", ' fill-opacity="0.8"')
        flame(p, lx, h + 180, z0 + 0.04, 20, 60)
    else:
        # a round lace-covered table with a vase and a lamp
        lx = (x0 + x1) / 2
        p.box(lx - 14, lx + 14, 0, h, z0 + 0.03, z0 + 0.05, WOOD_DARK)
        p.floor_disc(lx, z0 + 0.04, 90, 0.02, WOOD_DARK, y=4)
        p.floor_disc(lx, z0 + 0.04, 160, 0.04, "#fbf7ef", y=h)
        p.poly3([(lx - 160, h, z0 + 0.04), (lx + 160, h, z0 + 0.04), (lx + 150, h - 120, z0 + 0.03),
                 (lx - 150, h - 120, z0 + 0.03)], shade("#fbf7ef", (0, 0, -1)))
        for k in range(8):
            p.circle3(lx - 140 + k * 40, h - 120, z0 + 0.029, 14, "#fbf7ef")
        bottle(p, lx - 60, h, z0 + 0.04, 100, "#5c9fd6", w=60)
        for i, c in enumerate(("#ffd36a", "#ff9fcf", "#ff8a8a")):
            p.circle3(lx - 80 + i * 20, h + 110 + (i % 2) * 14, z0 + 0.04, 16, c)
        p.box(lx + 40, lx + 80, h, h + 120, z0 + 0.035, z0 + 0.045, BRASS)
        p.poly3([(lx + 10, h + 120, z0 + 0.04), (lx + 110, h + 120, z0 + 0.04), (lx + 80, h + 200, z0 + 0.04),
                 (lx + 40, h + 200, z0 + 0.04)], "#f6c3a0")
    return [p]


def bedroom_corner(v):
    p = Pic()
    x0, x1, z0, z1, h = 1700, 2120, 0.28, 0.38, 0
    if v == "v0":
        # a chair with a broken leg and a cracked washbowl
        p.shadow(x0, x0 + 300, z0, z1)
        p.box(x0 + 20, x0 + 280, 200, 230, z0, z1, worn(WOOD, 0.5))
        p.box(x0 + 20, x0 + 50, 0, 200, z0, z0 + 0.01, worn(WOOD_DARK, 0.5))
        plank3(p, (x0 + 240, 0, z0 - 0.02), (x0 + 380, 30, z0 - 0.05), 30, 20, worn(WOOD_DARK, 0.5))
        p.box(x0 + 240, x0 + 270, 130, 200, z0, z0 + 0.01, worn(WOOD_DARK, 0.5))
        p.box(x0 + 20, x0 + 50, 230, 560, z1 - 0.01, z1, worn(WOOD_DARK, 0.5))
        cx, cy = project(x0 + 420, 0, z0)
        p.ellipse(cx, cy - 20, 80, 26, "#d8d0c0")
        p.line((cx - 20, cy - 40), (cx + 10, cy - 4), "#8a7a6a", 3)
        del h
        return [p]
    if v == "v1":
        # a washstand with a jug and basin and a mirror above
        p.shadow(x0, x1, z0, z1)
        p.box(x0, x1, 0, 460, z0, z1, OAK)
        p.box(x0 - 20, x1 + 20, 460, 490, z0 - 0.005, z1, "#f1e6cc")
        for x in (x0 + 20, (x0 + x1) / 2 + 10):
            p.rect3(x, x + (x1 - x0) / 2 - 30, 60, 420, z0 - 0.001, shade(mix(OAK, "#fff3dc", 0.12), (0, 0, -1)))
            p.circle3(x + (x1 - x0) / 4 - 15, 360, z0 - 0.002, 10, BRASS)
        p.box(x0 + 40, x1 - 40, 490, 1100, z1 - 0.01, z1, WOOD_DARK)
        p.rect3(x0 + 70, x1 - 70, 520, 1070, z1 - 0.011, p.gradient("wash_mirror", [(0, "#e9f4fa"), (1, "#a9c7d6")]))
        cx, cy = project((x0 + x1) / 2, 490, z0 + 0.05)
        p.ellipse(cx, cy - 30, 130, 40, "#ffffff")
        p.ellipse(cx, cy - 40, 110, 24, "#9ec3e6")
        p.box(x0 + 100, x0 + 180, 490, 640, z0 + 0.03, z0 + 0.06, "#fbf4e2")
    elif v == "v2":
        # a deep buttoned armchair with a cushion, and a footstool to match
        body, cushion = "#6fae5a", "#f2d58a"
        p.shadow(x0, x1, z0, z1 + 0.06)

        def soft(x_0, x_1, y_0, y_1, z, fill, r=40):
            (ax, ay), (bx, by) = project(x_0, y_1, z), project(x_1, y_0, z)
            k = scale_at(z)
            p.add(f'<rect x="{fmt(ax)}" y="{fmt(ay)}" width="{fmt(bx - ax)}" height="{fmt(by - ay)}" '
                  f'rx="{fmt(r * k)}" fill="{fill}"/>', [(ax, ay), (bx, by)])

        for lx in (x0 + 70, x1 - 100):
            p.box(lx, lx + 30, 0, 70, z0 + 0.01, z0 + 0.03, WOOD_DARK)
        soft(x0 + 50, x1 - 50, 200, 760, z1, shade(body, (0, 0, -1)), 90)
        for k in range(3):
            p.circle3(x0 + 130 + k * 80, 640, z1 - 0.001, 9, mix(body, INK, 0.3))
        soft(x0 + 30, x1 - 30, 60, 330, z0 + 0.02, shade(body, (0, 0, -1)), 40)
        soft(x0 + 60, x1 - 60, 280, 380, (z0 + z1) / 2, mix(body, "#fff3dc", 0.12), 40)
        soft(x0 + 150, x1 - 150, 330, 560, z1 - 0.03, cushion, 50)
        p.line3((x0 + 170, 445, z1 - 0.031), (x1 - 170, 445, z1 - 0.031), mix(cushion, INK, 0.2), 4)
        for ax in (x0 - 10, x1 - 110):
            soft(ax, ax + 120, 60, 500, z0, mix(body, "#fff3dc", 0.08), 55)
            soft(ax + 10, ax + 110, 440, 500, z0 - 0.001, mix(body, "#fff3dc", 0.25), 30)
        for lx in (x0 - 240, x0 - 100):
            p.box(lx, lx + 24, 0, 110, z0 - 0.02, z0, WOOD_DARK)
        soft(x0 - 270, x0 - 50, 100, 230, z0 - 0.02, shade(body, (0, 0, -1)), 40)
        soft(x0 - 260, x0 - 60, 190, 230, z0 - 0.021, mix(body, "#fff3dc", 0.25), 20)
    else:
        # a dressing table with a round mirror, a stool and a bottle of scent
        body = "#f3ead2"
        p.shadow(x0, x1, z0, z1)
        for x in (x0, x1 - 40):
            p.box(x, x + 40, 0, 420, z0, z0 + 0.02, body)
        p.box(x0 - 20, x1 + 20, 420, 540, z0, z1, body)
        p.rect3(x0 + 20, (x0 + x1) / 2 - 10, 440, 520, z0 - 0.001, shade("#e9dcc0", (0, 0, -1)))
        p.rect3((x0 + x1) / 2 + 10, x1 - 20, 440, 520, z0 - 0.001, shade("#e9dcc0", (0, 0, -1)))
        cx, cy = project((x0 + x1) / 2, 900, z1)
        s = scale_at(z1)
        p.ellipse(cx, cy, 230 * s, 280 * s, shade("#e3a99a", (0, 0, -1)))
        p.ellipse(cx, cy, 200 * s, 250 * s, p.gradient("dress_mirror", [(0, "#eef7fb"), (1, "#a9c7d6")]))
        p.line((cx - 90 * s, cy - 120 * s), (cx - 10 * s, cy - 200 * s), "#ffffff", 12 * s)
        bottle(p, x0 + 120, 540, z0 + 0.05, 90, "#f2a7b8", w=50)
        bottle(p, x1 - 120, 540, z0 + 0.05, 70, "#9ec3e6", w=60)
        p.floor_disc((x0 + x1) / 2, z0 - 0.06, 110, 0.03, shade("#e3a99a", (0, 0, -1)), y=240)
        p.floor_disc((x0 + x1) / 2, z0 - 0.06, 110, 0.03, "#f2a7b8", y=260)
        p.box((x0 + x1) / 2 - 10, (x0 + x1) / 2 + 10, 0, 240, z0 - 0.065, z0 - 0.055, BRASS)
    return [p]


# ----------------------------------------------------------------------------------------------- the rooms' content

COINS, GEMS, ENERGY = 0, 1, 9


def price(coins=0, gems=0):
    items = []
    if coins:
        items.append({"id": COINS, "count": coins})
    if gems:
        items.append({"id": GEMS, "count": gems})
    return items


# Each room: its items from back to front (what is drawn first), and its stages in the order they are offered. A
# stage's kind says what it does to its item: "clear" empties it, "repair" mends it, "choose" lets the player pick one
# of three looks. Prices are in coins: the taproom's first stages cost about what one or two errands pay, as coins are
# scarce when it opens; its later stages and the guest bedroom's cost more, so that the coins of the neighbours' and
# the town's errands are spent on them to the end of the story, the last stage waiting on the last errands' coins.
ROOMS = [
    {
        "id": 1, "name": "room_taproom", "defaultUnlock": True, "shell": ("taproom_room", taproom_room),
        "warmth": "#ffb347",
        "items": [  # name, drawing, depth of each part (smaller is drawn first)
            ("taproom_walls", taproom_walls, [1.0, 0.999, 0.998]),
            ("taproom_hearth", taproom_hearth, [0.97]),
            ("taproom_shelves", taproom_shelves, [0.98]),
            ("taproom_decor", taproom_decor, [0.975, 0.42]),
            ("taproom_bar", taproom_bar, [0.65]),
            ("taproom_tables", taproom_tables, [0.46, 0.36]),
            ("taproom_lamps", taproom_lamps, [0.5, 0.58]),
            ("taproom_debris", taproom_debris, [0.3]),
        ],
        "stages": [
            ("taproom_debris", "clear", price(coins=200), [], {}),
            ("taproom_walls", "repair", price(coins=300), [{"id": ENERGY, "count": 10}], {}),
            ("taproom_bar", "choose", price(coins=350), [{"id": COINS, "count": 50}], {}),
            ("taproom_hearth", "choose", price(coins=400), [], {"v3": ("price", price(gems=10))}),
            ("taproom_tables", "choose", price(coins=500), [], {}),
            ("taproom_shelves", "choose", price(coins=550), [{"id": ENERGY, "count": 10}], {}),
            ("taproom_lamps", "choose", price(coins=650), [], {"v3": ("video", [])}),
            ("taproom_decor", "choose", price(coins=700), [], {}),
        ],
        "rewards": [(3, [{"id": GEMS, "count": 5}, {"id": ENERGY, "count": 20}]),
                    (6, [{"id": COINS, "count": 300}, {"id": GEMS, "count": 5}]),
                    (8, [{"id": COINS, "count": 500}, {"id": GEMS, "count": 10}, {"id": ENERGY, "count": 30}])],
    },
    {
        "id": 2, "name": "room_bedroom", "defaultUnlock": False, "shell": ("bedroom_room", bedroom_room),
        "warmth": "#ffd9a0",
        "items": [
            ("bedroom_walls", bedroom_walls, [1.0, 0.999]),
            ("bedroom_rug", bedroom_rug, [0.95]),
            ("bedroom_curtains", bedroom_curtains, [0.9]),
            ("bedroom_bed", bedroom_bed, [0.7]),
            ("bedroom_wardrobe", bedroom_wardrobe, [0.68]),
            ("bedroom_nightstand", bedroom_nightstand, [0.66]),
            ("bedroom_corner", bedroom_corner, [0.4]),
            ("bedroom_debris", bedroom_debris, [0.3]),
        ],
        "stages": [
            ("bedroom_debris", "clear", price(coins=500), [], {}),
            ("bedroom_walls", "repair", price(coins=600), [{"id": ENERGY, "count": 10}], {}),
            ("bedroom_bed", "choose", price(coins=700), [{"id": COINS, "count": 80}],
             {"v3": ("price", price(gems=12))}),
            ("bedroom_rug", "choose", price(coins=750), [], {}),
            ("bedroom_wardrobe", "choose", price(coins=850), [], {"v3": ("video", [])}),
            ("bedroom_curtains", "choose", price(coins=950), [{"id": ENERGY, "count": 15}], {}),
            ("bedroom_nightstand", "choose", price(coins=1050), [], {}),
            ("bedroom_corner", "choose", price(coins=1200), [], {}),
        ],
        "rewards": [(3, [{"id": GEMS, "count": 5}, {"id": ENERGY, "count": 20}]),
                    (6, [{"id": COINS, "count": 400}, {"id": GEMS, "count": 8}]),
                    (8, [{"id": COINS, "count": 800}, {"id": GEMS, "count": 15}, {"id": ENERGY, "count": 40}])],
    },
]

ICON_PARTS = {"tables": [0, 1], "debris": [0]}  # which parts of a look its icon shows, by the item's kind
STAGE_ICONS = {"clear": "1f9f9", "repair": "1f6e0"}  # a broom, a hammer and wrench


def variants_of(kind):
    return ["v0", "v1"] if kind in ("clear", "repair") else ["v0", "v1", "v2", "v3"]


class Part:
    def __init__(self, item, variant, index, pic, depth):
        self.item, self.variant, self.index, self.pic, self.depth = item, variant, index, pic, depth
        self.box = pic.bounds()

    @property
    def sprite(self):
        return f"{self.item}_{self.variant}_p{self.index + 1}"

    @property
    def slot(self):
        return f"{self.item}_p{self.index + 1}"

    def placement(self):
        """The part's centre (y up from the room's bottom) and size, in room units."""
        x0, y0, x1, y1 = self.box
        return [round((x0 + x1) / 2, 1), round(ROOM_H - (y0 + y1) / 2, 1), 0], [x1 - x0, y1 - y0]


def draw_room(room):
    """Every part of every look of the room, keyed by item and variant, in drawing order within each look."""
    kinds = {name: kind for name, kind, *_ in room["stages"]}
    looks = {}
    shell_name, shell_draw = room["shell"]
    looks[(shell_name, "v0")] = [Part(shell_name, "v0", 0, shell_draw(), 2.0),
                                 Part(shell_name, "v0", 1, room_air(room["warmth"]), -1.0)]
    for name, draw, depths in room["items"]:
        for variant in variants_of(kinds[name]):
            pics = draw(variant)
            looks[(name, variant)] = [Part(name, variant, i, pic, depths[i]) for i, pic in enumerate(pics)
                                      if pic.items]
    return looks


def clip_to_room(box):
    x0, y0, x1, y1 = box
    return max(x0, 0), max(y0, 0), min(x1, ROOM_W), min(y1, ROOM_H)


def write_parts(room, looks, folder):
    """One SVG per part, cut to its bounds within the room, and one square icon per look."""
    sprites = []
    for (item, variant), parts in looks.items():
        for part in parts:
            part.box = clip_to_room(part.box)
            x0, y0, x1, y1 = part.box
            w, h = max(1, round((x1 - x0) * part.pic.raster)), max(1, round((y1 - y0) * part.pic.raster))
            with open(os.path.join(folder, part.sprite + ".svg"), "w") as out:
                out.write(svg_text(part.pic, part.box, w, h))
            sprites.append((part.sprite, {"svg": f"rooms/{part.sprite}.svg", "size": [w, h]}, w * h))
        if item == room["shell"][0]:
            continue
        # a look's icon shows its main part, the first, unless the look's parts stand together
        together = ICON_PARTS.get(item.split("_", 1)[1], [0])
        parts = [p for p in parts if p.index in together] or parts[:1]
        lo = [min(p.box[0] for p in parts), min(p.box[1] for p in parts)]
        hi = [max(p.box[2] for p in parts), max(p.box[3] for p in parts)]
        # a long flat look (a rug, a curtain seen edge on) is stretched up to twice its width or height, so that
        # its icon fills the button
        w, h = (hi[0] - lo[0]) * 1.08, (hi[1] - lo[1]) * 1.08
        w, h = max(w, h / 2), max(h, w / 2)
        cx, cy = (lo[0] + hi[0]) / 2, (lo[1] + hi[1]) / 2
        box = (round(cx - w / 2), round(cy - h / 2), round(cx + w / 2), round(cy + h / 2))
        name = f"{item}_{variant}_icon"
        with open(os.path.join(folder, name + ".svg"), "w") as out:
            out.write(compose(sorted(parts, key=lambda p: -p.depth), box, ICON_SIZE, ICON_SIZE, stretch=True))
        sprites.append((name, {"svg": f"rooms/{name}.svg", "size": ICON_SIZE}, ICON_SIZE * ICON_SIZE))
    return sprites


def compose(parts, box, width, height, background=None, stretch=False):
    """One SVG of several parts, each nested at its place in the room; stretched to the size, or fitted in it."""
    x0, y0, x1, y1 = box
    fit = ' preserveAspectRatio="none"' if stretch else ""
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'viewBox="{x0} {y0} {x1 - x0} {y1 - y0}"{fit}>']
    if background:
        out.append(f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="{background}"/>')
    for part in parts:
        px0, py0, px1, py1 = part.box
        inner = svg_text(part.pic, part.box, px1 - px0, py1 - py0).replace(
            "<svg ", f'<svg x="{px0}" y="{py0}" ', 1)
        # ids must stay unique once nested
        prefix = part.sprite + "_"
        inner = inner.replace('id="', f'id="{prefix}').replace("url(#", f"url(#{prefix}")
        out.append(inner)
    out.append("</svg>\n")
    return "\n".join(out)


def room_state(room, looks, stage_count, picks=None):
    """The variant each item shows once the first stage_count stages are done with the picked looks."""
    state = {room["shell"][0]: "v0"}
    for name, *_ in room["items"]:
        state[name] = "v0"
    for k, (name, kind, *_rest) in enumerate(room["stages"]):
        if k >= stage_count:
            break
        state[name] = "" if kind == "clear" else ("v1" if kind == "repair" else (picks or {}).get(name, "v1"))
    return state


def parts_shown(looks, state):
    shown = []
    for item, variant in state.items():
        shown += looks.get((item, variant), []) if variant else []
    return sorted(shown, key=lambda p: -p.depth)


def room_entry(room, looks, atlases):
    """The room's entry of the room table."""
    kinds = {name: kind for name, kind, *_ in room["stages"]}
    every = [room["shell"][0]] + [name for name, *_ in room["items"]]
    slot_parts = {}
    for (item, _variant), parts in looks.items():
        for part in parts:
            slot_parts.setdefault(part.slot, (part.depth, item))
    slots = [{"part": slot, "item": item} for slot, (depth, item) in
             sorted(slot_parts.items(), key=lambda kv: (-kv[1][0], kv[0]))]
    items = []
    for name in every:
        variants = []
        for variant in (["v0"] if name == room["shell"][0] else variants_of(kinds[name])):
            parts = []
            for part in looks[(name, variant)]:
                position, size = part.placement()
                parts.append({"item": name, "slot": part.slot, "image": part.sprite, "position": position,
                              "size": size})
            entry = {"name": variant, "parts": parts}
            if name != room["shell"][0]:
                entry["icon"] = f"{name}_{variant}_icon"
            variants.append(entry)
        item = {"name": name, "variants": variants}
        if name != room["shell"][0]:
            item["appearEffect"] = "pop" if kinds[name] == "choose" else "settle"
        items.append(item)
    groups, stages = [], []
    previous = None
    for number, (name, kind, cost, reward, locks) in enumerate(room["stages"]):
        # the bubble sits on the main part of the look the player sees while the stage is offered
        together = ICON_PARTS.get(name.split("_", 1)[1], [0])
        parts = [p for p in looks[(name, "v0")] if p.index in together] or looks[(name, "v0")][:1]
        x0 = min(p.box[0] for p in parts)
        x1 = max(p.box[2] for p in parts)
        y0 = min(p.box[1] for p in parts)
        y1 = max(p.box[3] for p in parts)
        centre = ((x0 + x1) / 2, ROOM_H - (y0 + y1) / 2)
        change = {"clear": "Empty", "repair": "Repaired", "choose": "Upgraded"}[kind]
        atlas = atlases[f"{name}_v1_icon"]
        icon = f"{atlas}/{name}_v1_icon" if kind == "choose" else f"{atlases['_stage_icons']}/{room['name']}_{kind}"
        level = {"itemStates": [{"item": name, "change": change}], "icon": icon}
        if number == 1:
            level["prerequisites"] = [{"name": previous, "level": 1}]
        elif number > 1:
            level["prerequisites"] = [{"name": room["stages"][1][0], "level": 1}]
        group = {"name": name, "itemList": [name], "levels": [level],
                 "bubbleNode": [round(centre[0]), round(min(ROOM_H - 120, max(120, centre[1])))],
                 "cameraNode": [round(min(1, max(0, centre[0] / ROOM_W)), 3),
                                round(min(1, max(0, centre[1] / ROOM_H)), 3)],
                 "mainBubbleIndex": 1}
        if locks:
            group["lockedVariants"] = [
                {"variant": v, "lockType": lock, **({"price": cost_[0]} if cost_ else {})}
                for v, (lock, cost_) in sorted(locks.items())]
        groups.append(group)
        stage = {"name": name, "level": 1, "nameTag": f"room_{name}", "price": cost}
        if reward:
            stage["stepReward"] = reward
        stage["useSounds"] = True
        stage["soundOnStageCompleteTag"] = "room_stage_done"
        if kind == "choose":
            stage["useDelayOnStageComplete"] = True
            stage["delayOnComplete"] = 0.35
        stages.append(stage)
        previous = name
    thumbs = atlases["_thumbs"]
    check_room(room["name"], items, groups, stages, atlases)
    return {
        "id": room["id"], "name": room["name"],
        "LockedIcon": f"{thumbs}/{room['name']}_locked", "FinishIcon": f"{thumbs}/{room['name']}_finished",
        "atlases": sorted({atlas for name, atlas in atlases.items() if not name.startswith("_")}),
        "defaultUnlock": room["defaultUnlock"],
        "slots": slots, "items": items, "defaultVariant": "v0", "itemGroups": groups, "stepChoice": 2,
        "stages": stages,
        "rewards": [{"stepCount": count, "items": items_} for count, items_ in room["rewards"]],
    }


def check_room(room, items, groups, stages, atlases):
    """The rules the room code relies on; a broken one stops the script before anything is written."""
    by_name = {item["name"]: item for item in items}
    group_names = {group["name"]: group for group in groups}
    faults = []
    for stage in stages:
        group = group_names.get(stage["name"])
        if group is None or stage["name"] not in by_name or stage["name"] not in group["itemList"]:
            faults.append(f"stage {stage['name']}: needs a group and a main item of its name, listed in itemList")
            continue
        locked = {lock["variant"] for lock in group.get("lockedVariants", [])}
        for level in group["levels"]:
            for change in level["itemStates"]:
                variants = [v["name"] for v in by_name[change["item"]]["variants"]]
                if not [v for v in variants if v != "v0"]:
                    faults.append(f"{change['item']}: changed by {stage['name']} but has no look besides v0")
                if change["change"] == "Upgraded" and not [v for v in variants if v != "v0" and v not in locked]:
                    faults.append(f"{stage['name']}: no free look to choose")
                if change["change"] == "Empty" and "v0" not in variants:
                    faults.append(f"{change['item']}: emptied by {stage['name']} but does not start in v0")
    for item in items:
        for variant in item["variants"]:
            for part in variant["parts"]:
                if part["image"] not in atlases:
                    faults.append(f"{part['image']}: no such sprite")
            if "icon" in variant and variant["icon"] not in atlases:
                faults.append(f"{variant['icon']}: no such icon")
    if faults:
        raise SystemExit(f"{room}:\n  " + "\n  ".join(faults))


EFFECTS = {
    "cleanPreview": {"duration": 0.6, "cycleDelay": 0.2, "startColor": [1, 1, 1, 1], "endColor": [0.75, 0.75, 0.75, 1],
                     "mode": "Normal", "useSize": False, "useSlide": False},
    "buildPreview": {"duration": 0.6, "cycleDelay": 0.2, "startColor": [0, 0, 0, 1],
                     "endColor": [0.3, 0.26, 0.16, 1], "mode": "Additive", "useSize": False, "useSlide": False},
    "appearEffects": [
        # drops in from a little above, swelling, then settles with a warm flash
        {"name": "pop", "effectOrder": [
            {"duration": 0.18, "useColors": False, "size": [1.08, 1.08], "useSlide": True, "slide": [0, 80]},
            {"duration": 0.22, "useColors": True, "startColor": [0.35, 0.3, 0.18, 1], "endColor": [0, 0, 0, 1],
             "mode": "Additive", "useSize": False, "useSlide": False}]},
        {"name": "settle", "effectOrder": [
            {"duration": 0.2, "useColors": True, "startColor": [0.3, 0.3, 0.3, 1], "endColor": [0, 0, 0, 1],
             "mode": "Additive", "useSize": False, "useSlide": True, "slide": [0, 30]}]},
    ],
}

TABLE_HEAD = """\
// The inn's rooms, written by tools/make_room_art.py: edit the script and run it again, not this file. A part's
// position is its centre and its size its extent, in units of the room's 2048 x 1536 picture from its bottom left;
// slots are listed back to front, the order in which they are drawn. Every item starts in "v0", its storm-broken
// look; a stage clears (Empty), mends (Repaired) or refurnishes (Upgraded) its item, and its bubble and camera point
// sit over the item's look.
"""


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--sheet", help="also write composed pictures of each room into this folder")
    args = parser.parse_args()
    folder = os.path.join(root, "content", "art", "rooms")
    if os.path.isdir(folder):
        shutil.rmtree(folder)
    os.makedirs(folder)

    manifest_atlases = {}
    manifest_sprites = []
    entries = []
    drawn = []
    thumbs_atlas = "room_thumbs"
    manifest_atlases[thumbs_atlas] = {"shadow": False}
    thumb_sprites = []
    for room in ROOMS:
        looks = draw_room(room)
        sprites = write_parts(room, looks, folder)
        short = room["shell"][0].split("_")[0]
        # stage icons for the two kinds without a look to show
        for kind in ("clear", "repair"):
            sprites.append((f"{room['name']}_{kind}", {"emoji": STAGE_ICONS[kind], "size": ICON_SIZE},
                            ICON_SIZE * ICON_SIZE))
        # fill the atlases in drawing order, back to front, so that a room on screen switches atlas as seldom as
        # it can (each switch is another draw call); the icons, drawn by the interface, come last
        order = {}
        for (_item, _variant), parts in looks.items():
            for part in parts:
                order[part.sprite] = (-part.depth, part.slot)
        atlases = {}
        fill = [0]
        for name, entry, area in sorted(sprites, key=lambda s: (0, *order[s[0]]) if s[0] in order else (1, 0, s[0])):
            if fill[-1] + area > ATLAS_AREA:
                fill.append(0)
            fill[-1] += area
            atlases[name] = f"room_{short}_{len(fill)}"
        for i in range(len(fill)):
            manifest_atlases[f"room_{short}_{i + 1}"] = {"shadow": False}
        for name, entry, _area in sprites:
            manifest_sprites.append((name, {"atlas": atlases[name], **entry}))
        atlases["_stage_icons"] = atlases[f"{room['name']}_clear"]
        atlases["_thumbs"] = thumbs_atlas
        entries.append(room_entry(room, looks, atlases))
        # thumbnails of the room as the storm left it and as finished
        full = (0, 0, ROOM_W, ROOM_H)
        for label, count in (("locked", 0), ("finished", len(room["stages"]))):
            name = f"{room['name']}_{label}"
            text = compose(parts_shown(looks, room_state(room, looks, count)), full, *THUMB)
            if label == "locked":
                text = text[: text.rindex("</svg>")] + PADLOCK + "</svg>\n"
            with open(os.path.join(folder, name + ".svg"), "w") as out:
                out.write(text)
            thumb_sprites.append((name, {"atlas": thumbs_atlas, "svg": f"rooms/{name}.svg"}))
        drawn.append((room, looks, entries[-1]))

    write_manifest(os.path.join(root, "content", "art", "sprites.json"), manifest_atlases,
                   manifest_sprites + thumb_sprites)
    with open(os.path.join(root, "content", "tables", "Rooms.json"), "w") as out:
        out.write(TABLE_HEAD)
        out.write(table_json({"class": "RoomDatabase", "explorerName": "Rooms",
                              "defaultSettings": {"effects": EFFECTS, "useScrollerMode": False},
                              "entries": entries}))
    if args.sheet:
        write_sheets(args.sheet, drawn)
    return 0


def table_json(value, indent=0):
    """JSON with small objects and lists of numbers kept on one line, so that the table reads like a hand-written
    one."""
    pad = "  " * indent
    flat = json.dumps(value, ensure_ascii=False)
    if len(flat) + len(pad) <= 116 or not isinstance(value, (dict, list)):
        return flat
    inner = "  " * (indent + 1)
    if isinstance(value, dict):
        body = ",\n".join(f"{inner}{json.dumps(k)}: {table_json(v, indent + 1)}" for k, v in value.items())
        return "{\n" + body + "\n" + pad + "}"
    body = ",\n".join(inner + table_json(v, indent + 1) for v in value)
    return "[\n" + body + "\n" + pad + "]"


BEGIN = "    // ---- the inn's rooms, written by tools/make_room_art.py"
END = "    // ---- end of the inn's rooms"


def write_manifest(path, atlases, sprites):
    """Puts the rooms' atlases and sprites between their marker lines in the manifest (adding the markers once)."""
    with open(path) as f:
        text = f.read()
    atlas_lines = "\n".join(f'    "{name}": {json.dumps(entry)},' for name, entry in atlases.items())
    sprite_lines = "\n".join(f'    "{name}": {json.dumps(entry)},' for name, entry in sprites)
    for section, lines, anchor in (("atlases", atlas_lines, '  "atlases": {\n'),
                                   ("sprites", sprite_lines, '  "sprites": {\n')):
        begin, end = f"{BEGIN} ({section})", f"{END} ({section})"
        block = f"{begin}\n{lines}\n{end}\n"
        if begin in text:
            start = text.index(begin)
            stop = text.index(end, start) + len(end) + 1
            text = text[:start] + block + text[stop:]
        else:
            at = text.index(anchor) + len(anchor)
            text = text[:at] + block + text[at:]
    with open(path, "w") as f:
        f.write(text)


# A locked room's thumbnail: the room as the storm left it under a dusky veil, with a padlock in the middle.
PADLOCK = (f'<rect width="{ROOM_W}" height="{ROOM_H}" fill="#2b1d14" fill-opacity="0.45"/>'
           f'<g transform="translate({ROOM_W // 2} {ROOM_H // 2})">'
           '<path d="M-150 -60 V-170 A150 150 0 0 1 150 -170 V-60" fill="none" stroke="#5b3a29" stroke-width="96"/>'
           '<path d="M-150 -60 V-170 A150 150 0 0 1 150 -170 V-60" fill="none" stroke="#d9dde2" stroke-width="60"/>'
           '<rect x="-250" y="-90" width="500" height="400" rx="70" fill="#5b3a29"/>'
           '<rect x="-226" y="-66" width="452" height="352" rx="54" fill="#ffc94a"/>'
           '<rect x="-226" y="-66" width="452" height="110" rx="54" fill="#ffe08a"/>'
           '<circle cx="0" cy="90" r="52" fill="#5b3a29"/><rect x="-22" y="100" width="44" height="120" rx="18" '
           'fill="#5b3a29"/></g>')

FRAMINGS = {"phone": (540, 960), "tablet": (1536, 2048), "wide": (1920, 1080)}


def write_sheets(out, drawn):
    """Each room broken, half done and finished, whole and cut as the three screen shapes would show it."""
    os.makedirs(out, exist_ok=True)
    converter = shutil.which("rsvg-convert")
    render = None if converter else librsvg_renderer()
    for room, looks, entry in drawn:
        chooser = [name for name, kind, *_ in room["stages"] if kind == "choose"]
        states = {"broken": room_state(room, looks, 0), "half": room_state(room, looks, 4),
                  **{f"finished_v{k}": room_state(room, looks, 8, {n: f"v{k}" for n in chooser}) for k in (1, 2, 3)}}
        for label, state in states.items():
            shown = parts_shown(looks, state)
            pictures = {"whole": ((0, 0, ROOM_W, ROOM_H), 1024, 768)}
            if label.startswith("finished_v1"):
                for shape, (w, h) in FRAMINGS.items():
                    if w / h < ROOM_W / ROOM_H:
                        cw = ROOM_H * w / h
                        for at, tag in ((0.25, "left"), (0.75, "right")):
                            x = min(ROOM_W - cw, max(0, ROOM_W * at - cw / 2))
                            pictures[f"{shape}_{tag}"] = ((round(x), 0, round(x + cw), ROOM_H), w, h)
                    else:
                        ch = ROOM_W * h / w
                        pictures[shape] = ((0, round(ROOM_H - ch), ROOM_W, ROOM_H), w, h)
            for tag, (box, w, h) in pictures.items():
                name = os.path.join(out, f"{room['name']}_{label}_{tag}")
                text = compose(shown, box, w, h, background="#3a2a26")
                if label == "broken" and tag == "whole":
                    # where each stage's bubble sits, numbered in stage order
                    marks = "".join(
                        f'<circle cx="{g["bubbleNode"][0]}" cy="{ROOM_H - g["bubbleNode"][1]}" r="44" fill="#fff6e3" '
                        f'stroke="#2f9fe0" stroke-width="8"/><text x="{g["bubbleNode"][0]}" '
                        f'y="{ROOM_H - g["bubbleNode"][1] + 16}" font-size="44" text-anchor="middle" '
                        f'fill="#5b3a29">{k + 1}</text>' for k, g in enumerate(entry["itemGroups"]))
                    text = text[: text.rindex("</svg>")] + marks + "</svg>\n"
                with open(name + ".svg", "w") as f:
                    f.write(text)
                if converter:
                    subprocess.run([converter, "-o", name + ".png", name + ".svg"], check=True)
                elif render:
                    render(name + ".svg", name + ".png", w, h)


def librsvg_renderer():
    """Renders an SVG to PNG through librsvg and cairo directly, for machines without rsvg-convert; None without
    them."""
    import ctypes
    import ctypes.util

    try:
        rsvg = ctypes.CDLL(ctypes.util.find_library("rsvg-2") or "librsvg-2.so.2")
        cairo = ctypes.CDLL(ctypes.util.find_library("cairo") or "libcairo.so.2")
    except OSError:
        return None
    rsvg.rsvg_handle_new_from_file.restype = ctypes.c_void_p
    rsvg.rsvg_handle_new_from_file.argtypes = [ctypes.c_char_p, ctypes.c_void_p]
    rsvg.rsvg_handle_render_cairo.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    cairo.cairo_image_surface_create.restype = ctypes.c_void_p
    cairo.cairo_create.restype = ctypes.c_void_p
    cairo.cairo_create.argtypes = [ctypes.c_void_p]
    cairo.cairo_surface_write_to_png.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
    cairo.cairo_destroy.argtypes = [ctypes.c_void_p]
    cairo.cairo_surface_destroy.argtypes = [ctypes.c_void_p]

    def render(source, target, width, height):
        handle = rsvg.rsvg_handle_new_from_file(source.encode(), None)
        if not handle:
            raise RuntimeError(f"librsvg cannot read {source}")
        surface = cairo.cairo_image_surface_create(0, width, height)
        context = cairo.cairo_create(surface)
        rsvg.rsvg_handle_render_cairo(handle, context)
        cairo.cairo_surface_write_to_png(surface, target.encode())
        cairo.cairo_destroy(context)
        cairo.cairo_surface_destroy(surface)

    return render


if __name__ == "__main__":
    sys.exit(main())
