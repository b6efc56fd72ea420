#!/usr/bin/env python3
"""Draws the pictures of Mendwick's comics as SVG files in content/art/comic/.

The opening: two pages of two pictures each, the storm over the town, the roof it tears at, the newcomer on the road
at dawn and the door of the old inn. The taproom reopened: one page, the neighbours by its fire and the inn lit at
night. Every picture is 900 x 560 pixels with a rounded ink frame, in the colours of the game's
kit. The output is the same on every run (the rain and the stars come from a seeded generator).

    tools/make_comic_art.py [--out DIR]
"""

import argparse
import os
import random

W, H = 900, 560
INK = "#5b3a29"
CREAM = "#fff6e3"
WOOD = "#b9814f"
SAND = "#f1dcb4"


def frame(body, defs=""):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
        f"<defs>{defs}<clipPath id='panel'><rect x='10' y='10' width='{W - 20}' height='{H - 20}' rx='40'/></clipPath></defs>\n"
        f"<g clip-path='url(#panel)'>{body}</g>\n"
        f"<rect x='10' y='10' width='{W - 20}' height='{H - 20}' rx='40' fill='none' stroke='{INK}' stroke-width='12'/>\n"
        "</svg>\n"
    )


def gradient(name, top, bottom):
    return (
        f"<linearGradient id='{name}' x1='0' y1='0' x2='0' y2='1'>"
        f"<stop offset='0' stop-color='{top}'/><stop offset='1' stop-color='{bottom}'/></linearGradient>"
    )


def house(x, y, w, h, wall, roof, window="#3b4a6b", lit=False):
    """A small house standing on (x, y): wall, pitched roof, door and a window."""
    glow = "#ffd36b" if lit else window
    return (
        f"<rect x='{x}' y='{y - h}' width='{w}' height='{h}' fill='{wall}' stroke='{INK}' stroke-width='5'/>"
        f"<polygon points='{x - 14},{y - h} {x + w / 2},{y - h - w * 0.55} {x + w + 14},{y - h}' fill='{roof}' "
        f"stroke='{INK}' stroke-width='5' stroke-linejoin='round'/>"
        f"<rect x='{x + w * 0.15}' y='{y - h * 0.7}' width='{w * 0.28}' height='{h * 0.3}' rx='4' fill='{glow}' "
        f"stroke='{INK}' stroke-width='4'/>"
        f"<rect x='{x + w * 0.58}' y='{y - h * 0.55}' width='{w * 0.26}' height='{h * 0.55}' rx='6' fill='{WOOD}' "
        f"stroke='{INK}' stroke-width='4'/>"
    )


def rain(rng, count, colour, length=38, slant=-14):
    lines = []
    for _ in range(count):
        x, y = rng.uniform(0, W + 60), rng.uniform(-40, H)
        lines.append(f"<line x1='{x:.1f}' y1='{y:.1f}' x2='{x + slant:.1f}' y2='{y + length:.1f}'/>")
    return f"<g stroke='{colour}' stroke-width='4' stroke-linecap='round' opacity='0.75'>{''.join(lines)}</g>"


def cloud(x, y, s, fill):
    return (
        f"<g fill='{fill}' stroke='{INK}' stroke-width='5'>"
        f"<ellipse cx='{x}' cy='{y}' rx='{110 * s}' ry='{48 * s}'/>"
        f"<circle cx='{x - 50 * s}' cy='{y - 30 * s}' r='{46 * s}'/>"
        f"<circle cx='{x + 30 * s}' cy='{y - 44 * s}' r='{58 * s}'/></g>"
    )


def storm_town(rng):
    defs = gradient("sky", "#2d3350", "#5a6b8c") + gradient("hill", "#4f7a3a", "#35572a")
    body = "<rect width='900' height='560' fill='url(#sky)'/>"
    body += cloud(200, 110, 1.3, "#46506e") + cloud(640, 90, 1.5, "#3d4662") + cloud(430, 160, 1.0, "#525d7d")
    body += ("<polyline points='560,150 520,250 565,250 515,360' fill='none' stroke='#ffe680' stroke-width='12' "
             "stroke-linejoin='round' stroke-linecap='round'/>")
    body += "<path d='M0 420 Q220 360 450 410 T900 390 V560 H0 Z' fill='url(#hill)' stroke='#5b3a29' stroke-width='5'/>"
    body += house(120, 450, 150, 110, "#e8d2ae", "#9c4a3c")
    body += house(340, 440, 190, 140, "#f1dcb4", "#7a5a8c", lit=True)
    body += house(610, 455, 140, 100, "#dcc7a3", "#4f6d8f")
    body += rain(rng, 130, "#a9c4e6")
    return frame(body, defs)


def storm_roof(rng):
    defs = gradient("sky2", "#323a58", "#6b7b9a")
    body = "<rect width='900' height='560' fill='url(#sky2)'/>"
    body += ("<polygon points='80,560 80,300 450,130 820,300 820,560' fill='#f1dcb4' stroke='#5b3a29' "
             "stroke-width='6' stroke-linejoin='round'/>")
    body += "<polygon points='40,310 450,110 860,310 820,330 450,160 80,330' fill='#b04a3a' stroke='#5b3a29' stroke-width='6'/>"
    tiles = []
    for i, (x, y, r) in enumerate([(600, 150, 25), (690, 95, -30), (760, 180, 55), (520, 70, 10), (820, 60, -50)]):
        tiles.append(f"<rect x='{x}' y='{y}' width='70' height='36' rx='6' fill='#c8604c' stroke='#5b3a29' "
                     f"stroke-width='5' transform='rotate({r} {x + 35} {y + 18})'/>")
    body += "".join(tiles)
    body += "<path d='M90 200 Q260 150 380 210 M120 260 Q300 210 430 270' fill='none' stroke='#e3ecf7' stroke-width='9' stroke-linecap='round' opacity='0.8'/>"
    body += "<rect x='370' y='360' width='160' height='120' rx='10' fill='#ffd36b' stroke='#5b3a29' stroke-width='6'/>"
    body += "<line x1='450' y1='360' x2='450' y2='480' stroke='#5b3a29' stroke-width='6'/>"
    body += rain(rng, 110, "#b9cde9", 44, -20)
    return frame(body, defs)


def arrival_road(rng):
    defs = gradient("dawn", "#ffcf8a", "#ffeec9") + gradient("field", "#8fd14f", "#5fa83a")
    body = "<rect width='900' height='560' fill='url(#dawn)'/>"
    body += "<circle cx='690' cy='250' r='80' fill='#ffe08a' stroke='#f3b24a' stroke-width='6'/>"
    body += "<path d='M0 330 Q300 280 600 320 T900 300 V560 H0 Z' fill='url(#field)' stroke='#5b3a29' stroke-width='5'/>"
    body += "<path d='M330 560 Q420 420 560 330 L600 330 Q520 430 520 560 Z' fill='#f1dcb4' stroke='#5b3a29' stroke-width='5'/>"
    body += house(560, 325, 110, 80, "#f1dcb4", "#b04a3a", lit=True)
    # The newcomer, seen from behind, with a suitcase.
    body += "<ellipse cx='430' cy='528' rx='48' ry='10' fill='#3d6b2a' opacity='0.35'/>"
    body += "<rect x='404' y='420' width='52' height='100' rx='22' fill='#5cc4f5' stroke='#5b3a29' stroke-width='5'/>"
    body += "<circle cx='430' cy='398' r='28' fill='#8a5a36' stroke='#5b3a29' stroke-width='5'/>"
    body += "<rect x='456' y='470' width='46' height='40' rx='8' fill='#b9814f' stroke='#5b3a29' stroke-width='5'/>"
    body += "<path d='M468 470 Q479 455 490 470' fill='none' stroke='#5b3a29' stroke-width='5'/>"
    puddles = "".join(
        f"<ellipse cx='{rng.uniform(60, 840):.0f}' cy='{rng.uniform(380, 540):.0f}' rx='{rng.uniform(20, 40):.0f}' "
        f"ry='7' fill='#bfe6f7' stroke='#5b3a29' stroke-width='3'/>"
        for _ in range(5)
    )
    return frame(body + puddles, defs)


def arrival_inn(_rng):
    defs = gradient("wall", "#fff3dc", "#f1dcb4") + gradient("morning", "#bfe6ff", "#eaf7ff")
    body = "<rect width='900' height='560' fill='url(#morning)'/>"
    body += "<rect x='90' y='120' width='720' height='440' fill='url(#wall)' stroke='#5b3a29' stroke-width='6'/>"
    body += "<polygon points='60,130 450,20 840,130' fill='#b04a3a' stroke='#5b3a29' stroke-width='6' stroke-linejoin='round'/>"
    body += "<rect x='360' y='280' width='180' height='280' rx='80' fill='#b9814f' stroke='#5b3a29' stroke-width='6'/>"
    body += "<circle cx='510' cy='420' r='10' fill='#ffc94a' stroke='#5b3a29' stroke-width='4'/>"
    for x in (150, 620):
        body += (f"<rect x='{x}' y='260' width='130' height='110' rx='10' fill='#7fd0f7' stroke='#5b3a29' stroke-width='6'/>"
                 f"<line x1='{x + 65}' y1='260' x2='{x + 65}' y2='370' stroke='#5b3a29' stroke-width='5'/>")
    # The sign, hanging a little crooked after the night.
    body += "<line x1='300' y1='150' x2='300' y2='190' stroke='#5b3a29' stroke-width='5'/>"
    body += "<line x1='600' y1='150' x2='600' y2='180' stroke='#5b3a29' stroke-width='5'/>"
    body += ("<rect x='270' y='180' width='360' height='80' rx='20' fill='#ffc94a' stroke='#5b3a29' stroke-width='6' "
             "transform='rotate(-3 450 220)'/>")
    body += "<g transform='rotate(-3 450 220)'><circle cx='330' cy='220' r='16' fill='#fff6e3' stroke='#5b3a29' stroke-width='4'/>"
    body += "<rect x='370' y='208' width='200' height='24' rx='12' fill='#fff6e3' stroke='#5b3a29' stroke-width='4'/></g>"
    return frame(body, defs)


# ----------------------------------------------------------------------------------------------- the taproom reopens


def figure(x, y, s, coat, skin="#f3c9a0", hair="#7a4a2c", mug=False):
    """A neighbour seen from behind the table: shoulders, a round head and, perhaps, a mug raised high."""
    out = (f"<path d='M{x - 60 * s} {y} Q{x - 60 * s} {y - 90 * s} {x} {y - 96 * s} Q{x + 60 * s} {y - 90 * s} "
           f"{x + 60 * s} {y}Z' fill='{coat}' stroke='{INK}' stroke-width='5'/>"
           f"<circle cx='{x}' cy='{y - 130 * s}' r='{40 * s}' fill='{skin}' stroke='{INK}' stroke-width='5'/>"
           f"<path d='M{x - 40 * s} {y - 136 * s} Q{x} {y - 190 * s} {x + 40 * s} {y - 136 * s} Q{x} {y - 156 * s} "
           f"{x - 40 * s} {y - 136 * s}Z' fill='{hair}' stroke='{INK}' stroke-width='4'/>")
    if mug:
        out += (f"<line x1='{x + 40 * s}' y1='{y - 70 * s}' x2='{x + 80 * s}' y2='{y - 170 * s}' stroke='{coat}' "
                f"stroke-width='{26 * s}' stroke-linecap='round'/>"
                f"<rect x='{x + 62 * s}' y='{y - 230 * s}' width='{44 * s}' height='{52 * s}' rx='6' fill='#fff6e3' "
                f"stroke='{INK}' stroke-width='4'/>"
                f"<ellipse cx='{x + 84 * s}' cy='{y - 232 * s}' rx='{26 * s}' ry='{10 * s}' fill='#ffffff' "
                f"stroke='{INK}' stroke-width='3'/>")
    return out


def taproom_evening(_rng):
    defs = gradient("tap_wall", "#f6e2bd", "#e9cb98") + gradient("tap_floor", "#c98f57", "#a8703f")
    body = "<rect width='900' height='560' fill='url(#tap_wall)'/>"
    body += "<rect y='430' width='900' height='130' fill='url(#tap_floor)'/>"
    body += f"<rect y='330' width='900' height='100' fill='{WOOD}' stroke='{INK}' stroke-width='5'/>"
    # the hearth with its fire, and a window onto the night
    body += f"<rect x='40' y='120' width='230' height='310' fill='#c87a5a' stroke='{INK}' stroke-width='6'/>"
    body += f"<rect x='80' y='290' width='150' height='140' rx='20' fill='#3a2420' stroke='{INK}' stroke-width='5'/>"
    body += ("<path d='M110 430 Q120 350 155 320 Q150 370 175 380 Q190 340 205 330 Q220 390 200 430Z' "
             "fill='#ffa51f' stroke='#ef5347' stroke-width='4'/>")
    body += f"<rect x='20' y='270' width='270' height='30' fill='#8a5a36' stroke='{INK}' stroke-width='5'/>"
    body += f"<rect x='380' y='90' width='150' height='170' rx='10' fill='#2f3f6b' stroke='{INK}' stroke-width='6'/>"
    body += "<circle cx='495' cy='130' r='18' fill='#fff6c8'/>"
    body += f"<line x1='455' y1='90' x2='455' y2='260' stroke='{INK}' stroke-width='5'/>"
    # bunting along the beam
    flags = "".join(f"<polygon points='{x},34 {x + 50},34 {x + 25},78' fill='{c}' stroke='{INK}' stroke-width='3'/>"
                    for x, c in zip(range(10, 900, 70), ["#ff8272", "#ffc94a", "#5cc4f5", "#86d93f"] * 4))
    body += f"<rect width='900' height='34' fill='#8a5a36' stroke='{INK}' stroke-width='5'/>" + flags
    # the counter, and Hattie behind it with a teapot
    body += figure(760, 330, 0.9, "#5cc4f5", hair="#c9c2b8")
    body += f"<rect x='600' y='300' width='300' height='150' fill='#c99458' stroke='{INK}' stroke-width='6'/>"
    body += f"<rect x='590' y='286' width='320' height='26' fill='#8a5a36' stroke='{INK}' stroke-width='5'/>"
    body += f"<ellipse cx='700' cy='270' rx='34' ry='26' fill='#d07a45' stroke='{INK}' stroke-width='4'/>"
    # neighbours round a table, mugs up
    body += figure(330, 480, 1.0, "#86d93f", mug=True)
    body += figure(470, 490, 1.05, "#ff8272", hair="#3a2a26", mug=True)
    body += figure(200, 500, 0.95, "#ffc94a", hair="#b9814f")
    body += f"<ellipse cx='360' cy='500' rx='230' ry='40' fill='#b9814f' stroke='{INK}' stroke-width='6'/>"
    body += f"<rect x='340' y='500' width='40' height='60' fill='#8a5a36' stroke='{INK}' stroke-width='5'/>"
    return frame(body, defs)


def inn_night(rng):
    defs = gradient("night", "#1f2b52", "#3e4f85")
    body = "<rect width='900' height='560' fill='url(#night)'/>"
    for _ in range(40):
        x, y, r = rng.uniform(10, 890), rng.uniform(10, 200), rng.uniform(1.5, 3.5)
        body += f"<circle cx='{x:.1f}' cy='{y:.1f}' r='{r:.1f}' fill='#fff6c8'/>"
    body += "<circle cx='780' cy='90' r='70' fill='#fff6c8' opacity='0.15'/>"
    body += "<circle cx='780' cy='90' r='40' fill='#fff6c8'/>"
    body += "<rect y='470' width='900' height='90' fill='#2f4a2e'/>"
    # the inn, every window lit
    body += f"<rect x='150' y='200' width='600' height='300' fill='#d8c7a6' stroke='{INK}' stroke-width='6'/>"
    body += (f"<polygon points='120,210 450,80 780,210' fill='#7a3a30' stroke='{INK}' stroke-width='6' "
             "stroke-linejoin='round'/>")
    body += f"<rect x='600' y='70' width='50' height='90' fill='#8a6a52' stroke='{INK}' stroke-width='5'/>"
    for k, (x, y) in enumerate(((630, 40), (650, 10), (620, -10))):
        body += f"<circle cx='{x}' cy='{y}' r='{20 + 6 * k}' fill='#9aa3c0' opacity='0.5'/>"
    for x in (190, 330, 490, 630):
        body += (f"<rect x='{x - 10}' y='250' width='100' height='90' rx='8' fill='#ffd36b' opacity='0.35'/>"
                 f"<rect x='{x}' y='260' width='80' height='70' rx='6' fill='#ffd36b' stroke='{INK}' stroke-width='5'/>"
                 f"<line x1='{x + 40}' y1='260' x2='{x + 40}' y2='330' stroke='{INK}' stroke-width='4'/>")
    body += f"<rect x='400' y='370' width='100' height='130' rx='46' fill='#ffc94a' stroke='{INK}' stroke-width='6'/>"
    body += "<polygon points='400,500 500,500 560,560 340,560' fill='#ffd36b' opacity='0.35'/>"
    body += f"<rect x='330' y='150' width='240' height='60' rx='16' fill='#ffc94a' stroke='{INK}' stroke-width='6'/>"
    body += f"<circle cx='375' cy='180' r='14' fill='#fff6e3' stroke='{INK}' stroke-width='4'/>"
    body += f"<rect x='400' y='170' width='140' height='20' rx='10' fill='#fff6e3' stroke='{INK}' stroke-width='4'/>"
    return frame(body, defs)


PICTURES = {
    "storm_town": storm_town,
    "storm_roof": storm_roof,
    "arrival_road": arrival_road,
    "arrival_inn": arrival_inn,
    "taproom_evening": taproom_evening,
    "inn_night": inn_night,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--out", default=os.path.join(here, "..", "content", "art", "comic"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for index, (name, draw) in enumerate(PICTURES.items()):
        with open(os.path.join(args.out, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(draw(random.Random(index + 1)))


if __name__ == "__main__":
    main()
