"""The avatar set the game server publishes: its names, the address of a picture and the set's version, and the
pictures themselves, drawn here (PNG through zlib alone)."""
from __future__ import annotations

import re
import zlib

NAMES = ["0", "1", "2", "3"]
PATTERN = "avatars/{0}.png"
VERSION = "1"
PATH = re.compile(r"^/avatars/([0-9a-z_]{1,32})\.png$")

# The disc and the face of each picture.
COLOURS = [((242, 181, 41), (255, 224, 189)), ((63, 154, 214), (241, 194, 150)),
           ((112, 178, 72), (224, 172, 130)), ((214, 96, 120), (255, 236, 214))]


def drawn(index: int, size: int = 128) -> bytes:
    """One picture of the avatar set, drawn here: a round face on a coloured disc, with eyes, cheeks and a smile."""
    back, face = COLOURS[index % len(COLOURS)]
    c = size / 2
    rows = []
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            dx, dy = x + 0.5 - c, y + 0.5 - c
            d = (dx * dx + dy * dy) ** 0.5
            pixel = (0, 0, 0, 0)
            if d < c - 1:
                pixel = back + (255,)
            if d < c * 0.62:
                pixel = face + (255,)
                eye = c * 0.09
                for ex in (-0.22, 0.22):
                    if (dx - ex * size) ** 2 + (dy + 0.08 * size) ** 2 < eye * eye:
                        pixel = (40, 30, 25, 255)
                smile = ((dx / (0.2 * size)) ** 2 + ((dy - 0.06 * size) / (0.14 * size)) ** 2)
                if 0.75 < smile < 1.0 and dy > 0.08 * size:
                    pixel = (40, 30, 25, 255)
                if index % 2 == 0 and ((dx - 0.3 * size) ** 2 + (dy - 0.1 * size) ** 2 < (0.06 * size) ** 2 or
                                       (dx + 0.3 * size) ** 2 + (dy - 0.1 * size) ** 2 < (0.06 * size) ** 2):
                    pixel = (236, 120, 110, 255)
            row.extend(pixel)
        rows.append(bytes(row))

    def chunk(kind: bytes, data: bytes) -> bytes:
        body = kind + data
        return len(data).to_bytes(4, "big") + body + (zlib.crc32(body) & 0xFFFFFFFF).to_bytes(4, "big")

    header = size.to_bytes(4, "big") * 2 + bytes([8, 6, 0, 0, 0])
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) +
            chunk(b"IEND", b""))


def picture(path: str) -> bytes | None:
    """The PNG of a picture's address, or None for an address that names none of the set."""
    match = PATH.match(path)
    if not match or match.group(1) not in NAMES:
        return None
    return drawn(NAMES.index(match.group(1)))
