"""The saves the server keeps for its test accounts, packed as the game packs a save: a ZIP archive of one entry per
key of the save, each encrypted with the traditional PKWARE method under the save password, in Base64.

Python's zipfile reads such archives but does not write them, so the encryption is done here.
"""
from __future__ import annotations

import base64
import json
import os
import struct
import time
import zlib
from pathlib import Path

TEMPLATE = Path(__file__).resolve().parent / "friend_town.json"
COINS, GEMS = 0, 1  # item ids of the wallet


def _crc_byte(crc: int, byte: int) -> int:
    """One step of the CRC-32 register without the pre- and post-inversion that zlib.crc32 applies."""
    return zlib.crc32(bytes([byte]), crc ^ 0xFFFFFFFF) ^ 0xFFFFFFFF


class _Cipher:
    def __init__(self, password: bytes):
        self.keys = [0x12345678, 0x23456789, 0x34567890]
        for byte in password:
            self._update(byte)

    def _update(self, byte: int) -> None:
        k0, k1, k2 = self.keys
        k0 = _crc_byte(k0, byte)
        k1 = ((k1 + (k0 & 0xFF)) * 134775813 + 1) & 0xFFFFFFFF
        k2 = _crc_byte(k2, k1 >> 24)
        self.keys = [k0, k1, k2]

    def encrypt(self, data: bytes) -> bytes:
        out = bytearray()
        for byte in data:
            temp = (self.keys[2] | 2) & 0xFFFF
            out.append(byte ^ (((temp * (temp ^ 1)) >> 8) & 0xFF))
            self._update(byte)
        return bytes(out)


def make_archive(entries: dict[str, str], password: str) -> bytes:
    """A ZIP archive holding each text under its key, deflated and encrypted."""
    stamp = time.gmtime()
    dos_time = (stamp.tm_hour << 11) | (stamp.tm_min << 5) | (stamp.tm_sec // 2)
    dos_date = ((stamp.tm_year - 1980) << 9) | (stamp.tm_mon << 5) | stamp.tm_mday
    local, central = bytearray(), bytearray()
    for name, text in entries.items():
        raw = text.encode("utf-8")
        crc = zlib.crc32(raw)
        packer = zlib.compressobj(9, zlib.DEFLATED, -15)
        packed = packer.compress(raw) + packer.flush()
        # The twelfth byte of the encryption header is the CRC's top byte, which a reader checks the password by.
        header = os.urandom(11) + bytes([crc >> 24])
        body = _Cipher(password.encode("utf-8")).encrypt(header + packed)
        file_name = name.encode("utf-8")
        offset = len(local)
        fields = struct.pack("<HHHHIII", 1, 8, dos_time, dos_date, crc, len(body), len(raw))
        local += struct.pack("<IH", 0x04034B50, 20) + fields + struct.pack("<HH", len(file_name), 0) + file_name + body
        central += struct.pack("<IHH", 0x02014B50, 20, 20) + fields
        central += struct.pack("<HHHHHII", len(file_name), 0, 0, 0, 0, 0, offset) + file_name
    end = struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, len(entries), len(entries), len(central), len(local), 0)
    return bytes(local + central + end)


def town_save(name: str, avatar: str, level: int) -> tuple[dict[str, str], dict[str, str]]:
    """The template town as the save of a player of that name, picture and level, and its summary for the list."""
    text = TEMPLATE.read_text(encoding="utf-8")
    entries = json.loads("\n".join(line for line in text.splitlines() if not line.lstrip().startswith("//")))
    entries.update({"nick": name, "avatar": avatar, "lvl": str(level)})
    counts = {COINS: 400 * level, GEMS: 10 * level}
    items = json.loads(entries["it"])
    for storage in items.get("st", []):
        for held in storage.get("i", []):
            if held.get("n") in counts:
                held["c"] = str(counts[held["n"]])
    entries["it"] = json.dumps(items, separators=(",", ":"))
    return entries, {"level": str(level), "coins": str(counts[COINS]), "gems": str(counts[GEMS])}


def packed_save(entries: dict[str, str], password: str) -> str:
    return base64.b64encode(make_archive(entries, password)).decode("ascii")
