"""The cross-promotion content the game server serves: the configuration of two invented games of the maker and
their pictures, drawn here with the standard library (still pictures as PNG, the animated banner as GIF).

POST /content/<PLATFORM>/<identifier>/art3.json answers the configuration; GET /content/images/<name> a picture by
its remote name (its file code and format, "harbor_banner.jpg", "orchard_banner.gif"). Pictures are drawn once per
process and kept.
"""
from __future__ import annotations

import json
import math
import re
import struct
import threading
import zlib
from functools import lru_cache

CONFIG_PATH = re.compile(r"^/content/[A-Za-z_]+/[A-Za-z0-9_.\-]+/art3\.json$")
IMAGE_PATH = re.compile(r"^/content/images/([A-Za-z0-9_]+)\.(jpg|gif)$")

# Two games of the maker, invented for the game's own server. "files" name the pictures; "type" 0 is a banner, 1 an
# icon; "format" "jpg" a still picture (served as PNG), "gif" an animation.
GAMES = [
    {"game_id": 101, "bundle": "net.mendwick.harborlights", "store_link": "https://mendwick.net/games/harbor-lights",
     "name": "Harbor Lights", "percent": 50, "mode": 0,
     "files": [{"filecode": "harbor_banner", "w": 720, "h": 360, "type": "0", "format": "jpg", "percent": 100,
                "active": 1},
               {"filecode": "harbor_icon", "w": 160, "h": 160, "type": "1", "format": "jpg", "percent": 100,
                "active": 1}]},
    {"game_id": 102, "bundle": "net.mendwick.skyorchard", "store_link": "https://mendwick.net/games/sky-orchard",
     "name": "Sky Orchard", "percent": 50, "mode": 0,
     "files": [{"filecode": "orchard_banner", "w": 360, "h": 180, "type": "0", "format": "gif", "percent": 100,
                "active": 1},
               {"filecode": "orchard_icon", "w": 160, "h": 160, "type": "1", "format": "jpg", "percent": 100,
                "active": 1}]},
]


def configuration() -> bytes:
    return json.dumps({"data": GAMES}, separators=(",", ":")).encode("utf-8")


# ---- drawing

def _mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def _harbor(width: int, height: int, frame: int = 0):
    """A night harbour: a sky fading to the sea, a lighthouse with its beam, and waves."""
    sky_top, sky_low, sea = (24, 36, 82), (92, 86, 150), (20, 58, 96)
    horizon = int(height * 0.62)
    tower_x = int(width * 0.72)
    rows = []
    for y in range(height):
        row = bytearray()
        for x in range(width):
            if y < horizon:
                colour = _mix(sky_top, sky_low, y / horizon)
                # the beam: a wedge from the lamp to the left
                lamp_y = int(height * 0.22)
                if x < tower_x and abs((y - lamp_y) - (x - tower_x) * 0.12) < (tower_x - x) * 0.08:
                    colour = _mix(colour, (255, 236, 160), 0.45)
            else:
                wave = math.sin(x * 0.05 + y * 0.4 + frame) * 0.5 + 0.5
                colour = _mix(sea, (60, 120, 170), wave * (y - horizon) / (height - horizon) * 0.6)
            tw = max(6, width // 28)
            if tower_x - tw <= x <= tower_x + tw and int(height * 0.2) <= y < horizon + height // 12:
                stripe = ((y - int(height * 0.2)) // max(1, height // 14)) % 2
                colour = (232, 232, 236) if stripe else (196, 52, 52)
            if abs(x - tower_x) <= tw * 1.6 and abs(y - int(height * 0.2)) <= tw:
                colour = (255, 230, 130)
            row += bytes(colour)
        rows.append(bytes(row))
    return rows


def _orchard(width: int, height: int, frame: int = 0):
    """Floating islands of apple trees on a day sky; the apples swing with the frame."""
    rows = []
    islands = [(0.25, 0.55, 0.17), (0.68, 0.45, 0.2)]
    for y in range(height):
        row = bytearray()
        for x in range(width):
            colour = _mix((120, 196, 240), (214, 238, 250), y / height)
            for cx, cy, r in islands:
                ix, iy, ir = cx * width, cy * height, r * width
                dx, dy = x - ix, y - iy
                if dy >= 0 and dx * dx + (dy * 2.2) ** 2 < ir * ir:
                    colour = (126, 88, 56) if dy > ir * 0.12 else (96, 170, 72)
                crown = ((x - ix) ** 2 + (y - (iy - ir * 0.55)) ** 2) ** 0.5
                if crown < ir * 0.55:
                    colour = (62, 140, 64)
                    swing = math.sin(frame * math.pi / 3 + ix) * ir * 0.08
                    for ax, ay in ((-0.25, -0.1), (0.2, 0.05), (0.02, -0.3)):
                        apple = ((x - (ix + ax * ir + swing)) ** 2 + (y - (iy - ir * 0.55 + ay * ir)) ** 2) ** 0.5
                        if apple < ir * 0.09:
                            colour = (214, 48, 40)
                if abs(x - ix) < ir * 0.08 and iy - ir * 0.2 < y < iy:
                    colour = (110, 72, 44)
            row += bytes(colour)
        rows.append(bytes(row))
    return rows


def _png(rows, width: int, height: int) -> bytes:
    def chunk(kind: bytes, data: bytes) -> bytes:
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + row for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def _palette(frames):
    """Up to 128 colours of the frames, quantised to 4 bits a channel; the map of each colour to its index."""
    colours = {}
    for rows in frames:
        for row in rows:
            for i in range(0, len(row), 3):
                key = (row[i] >> 4, row[i + 1] >> 4, row[i + 2] >> 4)
                colours[key] = colours.get(key, 0) + 1
    chosen = [c for c, _ in sorted(colours.items(), key=lambda item: -item[1])[:128]]

    @lru_cache(maxsize=None)
    def nearest(key):
        return min(range(len(chosen)), key=lambda i: sum((chosen[i][k] - key[k]) ** 2 for k in range(3)))

    return chosen, nearest


def _gif(frames, width: int, height: int, delay_cs: int) -> bytes:
    """An animated GIF whose image data is plain codes with a clear code before every run of 126, so that the code
    width never grows: valid, if not small."""
    chosen, nearest = _palette(frames)
    table = b"".join(bytes((r * 17, g * 17, b * 17)) for r, g, b in chosen) + b"\x00\x00\x00" * (128 - len(chosen))
    out = bytearray(b"GIF89a" + struct.pack("<HHBBB", width, height, 0xF6, 0, 0) + table)
    out += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"  # loop for ever
    clear, end = 128, 129
    for rows in frames:
        out += b"\x21\xf9\x04\x04" + struct.pack("<H", delay_cs) + b"\x00\x00"
        out += b"\x2c" + struct.pack("<HHHHB", 0, 0, width, height, 0) + b"\x07"
        codes = []
        for row in rows:
            for i in range(0, len(row), 3):
                if len(codes) % 127 == 0:
                    codes.append(clear)
                codes.append(nearest((row[i] >> 4, row[i + 1] >> 4, row[i + 2] >> 4)))
        codes.append(end)
        data = bytearray()
        bits = value = 0
        for code in codes:  # 8 bits a code, least significant first
            value |= code << bits
            bits += 8
            while bits >= 8:
                data.append(value & 0xFF)
                value >>= 8
                bits -= 8
        for start in range(0, len(data), 255):
            block = data[start:start + 255]
            out += bytes((len(block),)) + block
        out += b"\x00"
    out += b"\x3b"
    return bytes(out)


_drawing = threading.Lock()


def draw_all() -> None:
    for game in GAMES:
        for entry in game["files"]:
            picture(entry["filecode"], entry["format"])


def picture(name: str, fmt: str) -> bytes | None:
    """The bytes of a picture by file code and format, or None when there is no such picture; each is drawn once,
    by whichever request or warm-up comes first while the others wait."""
    with _drawing:
        return _picture(name, fmt)


@lru_cache(maxsize=None)
def _picture(name: str, fmt: str) -> bytes | None:
    for game in GAMES:
        for entry in game["files"]:
            if entry["filecode"] != name or entry["format"] != fmt:
                continue
            width, height = entry["w"], entry["h"]
            draw = _harbor if name.startswith("harbor") else _orchard
            if fmt == "gif":
                return _gif([draw(width, height, frame) for frame in range(6)], width, height, 12)
            return _png(draw(width, height), width, height)
    return None
