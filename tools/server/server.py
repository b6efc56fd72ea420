#!/usr/bin/env python3
"""Mendwick's game server: profiles, save copies, friends, social links, statistics and the log endpoint.

It listens on loopback over HTTPS with a certificate it makes for itself on first start (cert.pem beside key.pem in
the data folder; the game trusts it through its CA-file setting) and keeps everything in data/mendwick.db.

Every signed request is a multipart form with "mode", "data", "code" and "ver", posted to /api/<ver>/<endpoint>.
The code must be the MD5 of mode + data + the endpoint's salt, exactly as the game computes it; a request with a
wrong code, a version other than 1 or data that is not a JSON object is refused with an "error" text. Answers are
{"data": {...}} with "vsign" set to the number of keys of the data object, "vsign" included.

While the data folder holds a file named "maintenance", every signed request is answered {"error": "technical
works"}. While it holds a file named "garbage", every request is answered with one of the broken answers of
GARBAGE in turn, so that a client can be tried against what a broken server or a meddling network sends.
"""
from __future__ import annotations

import argparse
import base64
import email.parser
import email.policy
import hashlib
import json
import os
import re
import sqlite3
import ssl
import subprocess
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import avatars  # noqa: E402 - beside this file
import promo  # noqa: E402 - beside this file
import saves  # noqa: E402 - beside this file

ROOT = Path(__file__).resolve().parents[2]
DEFAULT_CONFIG = ROOT / "content" / "settings" / "NetworkConfig.json"
GENERAL_CONFIG = ROOT / "content" / "settings" / "General.json"
TECH_LABEL = "technical works"
# A request body larger than this is refused before it is read.
MAX_BODY = 8 * 1024 * 1024
MAX_SAVES_PER_PROFILE = 5
DEFAULT_MIN_SAVE_LEVEL = 5

# What the garbage mode answers, in turn: a status, a body and its content type. Each is something a real server,
# proxy or network has been known to send: cut-off or nested JSON, the wrong shape, a wrong count of keys, an error
# page, binary noise, nothing at all and a picture that is not one.
GARBAGE = [
    (200, b'{"data": {"id": 7, "vsign": 2', "application/json"),
    (200, b"[" * 100000 + b"]" * 100000, "application/json"),
    (200, b'{"data": [1, 2, 3]}', "application/json"),
    (200, b'{"data": {"id": "seven", "profile": null, "vsign": 9}}', "application/json"),
    (200, b'{"data": {"id": -1, "list": {"a": 1}, "gl_data": 5, "avatars": "x", "vsign": 5}}', "application/json"),
    (200, b'{"error": 404}', "application/json"),
    (502, b"<html><body><h1>502 Bad Gateway</h1></body></html>", "text/html"),
    (200, bytes(range(256)) * 16, "application/octet-stream"),
    (200, b"", "application/json"),
    (200, b"\x89PNG\r\n\x1a\n" + b"\xff" * 4000, "image/png"),
    (200, "{\"data\": {\"name\": \"\ud800\", \"vsign\": 2}}".encode("utf-8", "surrogatepass"), "application/json"),
]

# Test accounts of the desktop's social stand-in (network/social/TestSocialNetwork.cpp lists the same ones): their
# social id, name, picture, level, and the accounts they are friends with. The two that the stand-in's login offers
# keep no game of their own, so that a login brings the device's game along without an older one to offer; the
# other two have a saved town to visit.
TEST_ACCOUNTS = [
    ("test-mara", "Mara", "def:1", 6, ["test-odile", "test-bram"]),
    ("test-tobin", "Tobin", "def:2", 4, ["test-odile"]),
    ("test-odile", "Odile", "def:3", 12, ["test-mara", "test-tobin"]),
    ("test-bram", "Bram", "def:0", 8, ["test-mara"]),
]
VISITED_ACCOUNTS = {"test-odile", "test-bram"}

SCHEMA = """
CREATE TABLE IF NOT EXISTS users (
    id INTEGER PRIMARY KEY AUTOINCREMENT, udid TEXT, name TEXT NOT NULL DEFAULT 'Player',
    avatar TEXT NOT NULL DEFAULT 'def:0', lang TEXT NOT NULL DEFAULT 'EN', active_profile INTEGER NOT NULL DEFAULT 0,
    offline INTEGER NOT NULL DEFAULT 0, updated_at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS devices (device_id TEXT PRIMARY KEY, user_id INTEGER NOT NULL, model TEXT, bundle TEXT,
    platform TEXT, seen_at TEXT NOT NULL, udid TEXT);
CREATE TABLE IF NOT EXISTS profiles (id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER NOT NULL,
    level INTEGER NOT NULL DEFAULT 0, created_at TEXT NOT NULL, deleted INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS saves (id INTEGER PRIMARY KEY AUTOINCREMENT, profile_id INTEGER NOT NULL,
    archive TEXT NOT NULL, additional_data TEXT NOT NULL, updated_at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS friends (user_id INTEGER NOT NULL, friend_id INTEGER NOT NULL, status INTEGER NOT NULL,
    PRIMARY KEY (user_id, friend_id));
CREATE TABLE IF NOT EXISTS socials (network TEXT NOT NULL, social_id TEXT NOT NULL, user_id INTEGER NOT NULL,
    photo TEXT, PRIMARY KEY (network, social_id));
CREATE TABLE IF NOT EXISTS global_data (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS statistics (id INTEGER PRIMARY KEY AUTOINCREMENT, udid TEXT, ver TEXT, rev TEXT,
    lev TEXT, record TEXT NOT NULL, received_at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS log_records (id INTEGER PRIMARY KEY AUTOINCREMENT, platform TEXT, fields TEXT NOT NULL,
    data TEXT NOT NULL, received_at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS log_devices (platform TEXT PRIMARY KEY);
"""


class Refusal(Exception):
    """A request the server answers with an "error" text."""


def strip_comments(text: str) -> str:
    """Content files are JSON with // and /* */ comments; removes them outside strings."""
    out, i, n, in_string = [], 0, len(text), False
    while i < n:
        c = text[i]
        if in_string:
            out.append(c)
            if c == "\\" and i + 1 < n:
                out.append(text[i + 1])
                i += 1
            elif c == '"':
                in_string = False
        elif c == '"':
            in_string = True
            out.append(c)
        elif text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
            continue
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            i = n if end < 0 else end + 2
            continue
        else:
            out.append(c)
        i += 1
    return "".join(out)


def load_salts(config_path: Path) -> dict[str, str]:
    config = json.loads(strip_comments(config_path.read_text(encoding="utf-8")))
    return {
        "Profile": config.get("profileSalt", ""),
        "Friend": config.get("friendSalt", ""),
        "Social": config.get("socialSalt", ""),
    }


def load_save_password(general_path: Path) -> str:
    """The password of save archives: the three pieces of the game's general settings."""
    general = json.loads(strip_comments(general_path.read_text(encoding="utf-8")))
    return general.get("zipPasswordPrefix", "") + general.get("zipPassword", "") + general.get("zipPasswordSuffix", "")


def sign(mode: str, data: str, salt: str) -> str:
    return hashlib.md5((mode + data + salt).encode("utf-8")).hexdigest()


def now_text() -> str:
    return time.strftime("%Y-%m-%d %H:%M:%S", time.gmtime())


def ensure_certificate(folder: Path) -> tuple[Path, Path]:
    cert, key = folder / "cert.pem", folder / "key.pem"
    if not (cert.exists() and key.exists()):
        subprocess.run(
            ["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "3650", "-keyout", str(key),
             "-out", str(cert), "-subj", "/CN=localhost", "-addext",
             "subjectAltName=DNS:localhost,IP:127.0.0.1", "-addext", "basicConstraints=critical,CA:TRUE"],
            check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.chmod(key, 0o600)
    return cert, key


def as_int(value, default: int = 0) -> int:
    if isinstance(value, bool):
        return int(value)
    if isinstance(value, int):
        return value
    if isinstance(value, float) and value.is_integer():
        return int(value)
    if isinstance(value, str):
        try:
            return int(value.strip())
        except ValueError:
            return default
    return default


def as_text(value, default: str = "") -> str:
    return value if isinstance(value, str) else default


class Store:
    """The SQLite storage; one connection shared by the handler threads under a lock."""

    def __init__(self, path: Path, save_password: str = ""):
        self.save_password = save_password
        self.db = sqlite3.connect(path, check_same_thread=False, isolation_level=None)
        self.db.row_factory = sqlite3.Row
        self.db.execute("PRAGMA journal_mode=WAL")
        self.db.executescript(SCHEMA)
        # Data kept from before devices remembered the installation they were introduced from.
        if "udid" not in {column["name"] for column in self.db.execute("PRAGMA table_info(devices)")}:
            self.db.execute("ALTER TABLE devices ADD COLUMN udid TEXT")
        self.lock = threading.Lock()
        if self.db.execute("SELECT 1 FROM global_data WHERE key='minsavelvl'").fetchone() is None:
            self.db.execute("INSERT INTO global_data VALUES ('minsavelvl', ?)",
                            (json.dumps([str(DEFAULT_MIN_SAVE_LEVEL)]),))
        for key, value in (("avatars", avatars.NAMES), ("avatars_data", [avatars.PATTERN, avatars.VERSION])):
            self.db.execute("INSERT OR IGNORE INTO global_data VALUES (?, ?)", (key, json.dumps(value)))
        self.seed_test_accounts()

    def seed_test_accounts(self) -> None:
        """The social stand-in's accounts, each a user with a game of its level, linked to both test networks; the
        visited ones with a saved town."""
        users = {}
        for social, name, avatar, level, _ in TEST_ACCOUNTS:
            linked = self.one("SELECT user_id FROM socials WHERE network='fb' AND social_id=?", (social,))
            if linked is None:
                user = self.new_user("")
                self.run("UPDATE users SET name=?, avatar=? WHERE id=?", (name, avatar, user))
                self.run("UPDATE profiles SET level=? WHERE user_id=?", (level, user))
                for network in ("fb", "gpgs"):
                    self.run("INSERT INTO socials VALUES (?, ?, ?, ?)", (network, social, user, avatar))
                users[social] = user
            else:
                users[social] = linked["user_id"]
            if social in VISITED_ACCOUNTS:
                self.seed_town(users[social], name, avatar, level)
        for social, _, _, _, friends in TEST_ACCOUNTS:
            for other in friends:
                self.run("INSERT OR IGNORE INTO friends VALUES (?, ?, 1)", (users[social], users[other]))

    def seed_town(self, user: int, name: str, avatar: str, level: int) -> None:
        """A saved town for the user's game unless it has one; none without the save password."""
        row = self.one("SELECT active_profile FROM users WHERE id=?", (user,))
        if not self.save_password or row is None:
            return
        profile = row["active_profile"]
        if self.one("SELECT 1 FROM saves WHERE profile_id=?", (profile,)) is not None:
            return
        entries, summary = saves.town_save(name, avatar, level)
        self.run("INSERT INTO saves (profile_id, archive, additional_data, updated_at) VALUES (?, ?, ?, ?)",
                 (profile, saves.packed_save(entries, self.save_password), json.dumps(summary), now_text()))

    def one(self, sql, args=()):
        return self.db.execute(sql, args).fetchone()

    def all(self, sql, args=()):
        return self.db.execute(sql, args).fetchall()

    def run(self, sql, args=()) -> int:
        return self.db.execute(sql, args).lastrowid

    # Users and profiles.

    def new_user(self, udid: str) -> int:
        user = self.run("INSERT INTO users (udid, updated_at) VALUES (?, ?)", (udid, now_text()))
        profile = self.new_profile(user)
        self.run("UPDATE users SET active_profile=? WHERE id=?", (profile, user))
        return user

    def new_profile(self, user: int) -> int:
        return self.run("INSERT INTO profiles (user_id, created_at) VALUES (?, ?)", (user, now_text()))

    def owned_profile(self, user: int, profile: int):
        return self.one("SELECT * FROM profiles WHERE id=? AND user_id=? AND deleted=0", (profile, user))

    def global_data(self) -> dict:
        return {row["key"]: json.loads(row["value"]) for row in self.all("SELECT * FROM global_data")}

    def user_json(self, user: int) -> dict:
        row = self.one("SELECT * FROM users WHERE id=?", (user,))
        profile = self.one("SELECT * FROM profiles WHERE id=?", (row["active_profile"],))
        friends = []
        for link in self.all("SELECT * FROM friends WHERE user_id=? OR friend_id=?", (user, user)):
            other = link["friend_id"] if link["user_id"] == user else link["user_id"]
            o = self.one("SELECT * FROM users WHERE id=?", (other,))
            if o is None:
                continue
            op = self.one("SELECT level FROM profiles WHERE id=?", (o["active_profile"],))
            friends.append({"user_id": link["user_id"], "friend_id": link["friend_id"], "status": link["status"],
                            "data": {"name": o["name"], "avatar": o["avatar"], "profile_id": o["active_profile"],
                                     "updated_at": o["updated_at"], "lang": o["lang"],
                                     "level": op["level"] if op else 0}})
        return {"id": row["id"], "avatar": row["avatar"], "lang": row["lang"], "name": row["name"],
                "updated_at": row["updated_at"],
                "profile": {"id": row["active_profile"], "level": profile["level"] if profile else 0},
                "friends": friends}

    def profile_list(self, user: int) -> list:
        out = []
        for p in self.all("SELECT * FROM profiles WHERE user_id=? AND deleted=0 ORDER BY id", (user,)):
            saves = [{"id": s["id"], "updated_at": s["updated_at"], "additional_data": s["additional_data"]}
                     for s in self.all("SELECT id, updated_at, additional_data FROM saves WHERE profile_id=? "
                                       "ORDER BY id DESC", (p["id"],))]
            out.append({"id": p["id"], "level": p["level"], "created_at": p["created_at"], "saves": saves})
        return out


class Server:
    def __init__(self, data: Path, salts: dict[str, str], save_password: str = ""):
        self.data = data
        self.salts = salts
        self.store = Store(data / "mendwick.db", save_password)
        self.requests = 0
        self.refused = 0
        self.garbage_sent = 0
        self.lock = threading.Lock()

    @property
    def maintenance(self) -> bool:
        return (self.data / "maintenance").exists()

    def garbage(self):
        """The next broken answer while the garbage mode is on, else None."""
        if not (self.data / "garbage").exists():
            return None
        with self.lock:
            self.garbage_sent += 1
            return GARBAGE[(self.garbage_sent - 1) % len(GARBAGE)]

    # The signed protocol.

    def signed(self, endpoint: str, version: str, fields: dict[str, str]) -> dict:
        if self.maintenance:
            return {"error": TECH_LABEL}
        salt = self.salts.get(endpoint)
        mode, data, code = fields.get("mode", ""), fields.get("data", ""), fields.get("code", "")
        try:
            if salt is None or version != "1" or fields.get("ver") != "1":
                raise Refusal("unknown endpoint")
            if not code or sign(mode, data, salt) != code:
                raise Refusal("wrong signature")
            try:
                params = json.loads(data)
            except ValueError:
                params = None
            if not isinstance(params, dict):
                raise Refusal("data is not an object")
            handler = getattr(self, f"{endpoint.lower()}_{mode.lower()}", None)
            if handler is None:
                raise Refusal(f"unknown mode {mode}")
            with self.store.lock:
                self.store.db.execute("BEGIN IMMEDIATE")
                try:
                    answer = handler(params)
                    self.store.db.execute("COMMIT")
                except BaseException:
                    self.store.db.execute("ROLLBACK")
                    raise
        except Refusal as refusal:
            self.refused += 1
            return {"error": str(refusal)}
        answer["vsign"] = len(answer) + (0 if "vsign" in answer else 1)
        return {"data": answer}

    def caller(self, params: dict) -> int:
        """The user of the device that sent the request; the device must have been introduced by an init."""
        row = self.store.one("SELECT user_id FROM devices WHERE device_id=?", (as_text(params.get("device_id")),))
        if row is None:
            raise Refusal("unknown device")
        return row["user_id"]

    def own_user(self, params: dict) -> int:
        user = self.caller(params)
        if as_int(params.get("uid")) != user:
            raise Refusal("not your user")
        return user

    def profile_init(self, p: dict) -> dict:
        s = self.store
        device, udid = as_text(p.get("device_id")), as_text(p.get("UDID"))
        if not device:
            raise Refusal("no device id")
        user = None
        profile = s.one("SELECT user_id FROM profiles WHERE id=? AND deleted=0", (as_int(p.get("profile_id")),))
        # A profile id alone does not name a user: the user must also have this UDID, know this device or have a
        # device introduced from this installation (one that joined the user through a social account).
        if profile is not None and (
                s.one("SELECT 1 FROM users WHERE id=? AND udid=?", (profile["user_id"], udid)) or
                s.one("SELECT 1 FROM devices WHERE device_id=? AND user_id=?", (device, profile["user_id"])) or
                (udid and s.one("SELECT 1 FROM devices WHERE udid=? AND user_id=?", (udid, profile["user_id"])))):
            user = profile["user_id"]
        if user is None and udid:
            # The game makes a new device id whenever it repeats a failed init: the installation's newest device
            # names the user it plays as, the one it joined rather than the one first made for it.
            row = (s.one("SELECT user_id AS id FROM devices WHERE udid=? ORDER BY seen_at DESC, rowid DESC",
                         (udid,)) or s.one("SELECT id FROM users WHERE udid=? ORDER BY id DESC", (udid,)))
            user = row["id"] if row else None
        if user is None:
            user = s.new_user(udid)
        s.run("INSERT OR REPLACE INTO devices (device_id, user_id, model, bundle, platform, seen_at, udid) "
              "VALUES (?, ?, ?, ?, ?, ?, ?)",
              (device, user, as_text(p.get("model")), as_text(p.get("bundle")), as_text(p.get("platform")),
               now_text(), udid))
        lang = as_text(p.get("lang"))[:8] or "EN"
        s.run("UPDATE users SET lang=?, offline=0 WHERE id=?", (lang, user))
        answer = s.user_json(user)
        answer["gl_data"] = s.global_data()
        return answer

    def profile_save(self, p: dict) -> dict:
        s, user = self.store, self.own_user(p)
        profile = as_int(p.get("pid"))
        if s.owned_profile(user, profile) is None:
            raise Refusal("unknown profile")
        archive = urllib.parse.unquote(as_text(p.get("save")))
        try:
            if not archive or not base64.b64decode(archive, validate=True):
                raise ValueError
        except ValueError:
            raise Refusal("save is not Base64") from None
        info = p.get("info") if isinstance(p.get("info"), dict) else {}
        s.run("INSERT INTO saves (profile_id, archive, additional_data, updated_at) VALUES (?, ?, ?, ?)",
              (profile, archive, json.dumps(info, ensure_ascii=False), now_text()))
        s.run("DELETE FROM saves WHERE profile_id=? AND id NOT IN (SELECT id FROM saves WHERE profile_id=? "
              "ORDER BY id DESC LIMIT ?)", (profile, profile, MAX_SAVES_PER_PROFILE))
        if "level" in info:
            s.run("UPDATE profiles SET level=? WHERE id=?", (as_int(info["level"]), profile))
        s.run("UPDATE users SET active_profile=?, updated_at=? WHERE id=?", (profile, now_text(), user))
        return {"list": s.profile_list(user)}

    def profile_load(self, p: dict) -> dict:
        s, caller = self.store, self.caller(p)
        user = as_int(p.get("uid"))
        if user != caller and s.one("SELECT 1 FROM friends WHERE status=1 AND ((user_id=? AND friend_id=?) OR "
                                    "(user_id=? AND friend_id=?))", (caller, user, user, caller)) is None:
            raise Refusal("not a friend")
        profile = as_int(p.get("pid"))
        if profile == 0:
            row = s.one("SELECT active_profile FROM users WHERE id=?", (user,))
            profile = row["active_profile"] if row else 0
        if s.owned_profile(user, profile) is None:
            raise Refusal("unknown profile")
        save = as_int(p.get("save"))
        row = (s.one("SELECT archive FROM saves WHERE id=? AND profile_id=?", (save, profile)) if save else
               s.one("SELECT archive FROM saves WHERE profile_id=? ORDER BY id DESC", (profile,)))
        if row is None:
            raise Refusal("no save")
        return {"save": row["archive"]}

    def profile_getlist(self, p: dict) -> dict:
        return {"list": self.store.profile_list(self.own_user(p))}

    def profile_deletesave(self, p: dict) -> dict:
        s, user = self.store, self.caller(p)
        if s.owned_profile(user, as_int(p.get("pid"))) is None:
            raise Refusal("unknown profile")
        s.run("DELETE FROM saves WHERE id=? AND profile_id=?", (as_int(p.get("save")), as_int(p.get("pid"))))
        return {}

    def profile_delete(self, p: dict) -> dict:
        s, user = self.store, self.own_user(p)
        profile = as_int(p.get("pid"))
        if profile == -1 and as_int(p.get("offline")) == 1:
            s.run("UPDATE users SET offline=1 WHERE id=?", (user,))
            return {}
        active = s.one("SELECT active_profile FROM users WHERE id=?", (user,))["active_profile"]
        if profile == active or s.owned_profile(user, profile) is None:
            raise Refusal("cannot delete this profile")
        s.run("UPDATE profiles SET deleted=1 WHERE id=?", (profile,))
        s.run("DELETE FROM saves WHERE profile_id=?", (profile,))
        return {}

    def profile_new(self, p: dict) -> dict:
        s, user = self.store, self.own_user(p)
        profile = s.new_profile(user)
        s.run("UPDATE users SET active_profile=? WHERE id=?", (profile, user))
        return {"pid": profile}

    def profile_update(self, p: dict) -> dict:
        s, user = self.store, self.own_user(p)
        name = as_text(p.get("name")).strip()[:40] or "Player"
        avatar = as_text(p.get("avatar"))[:200] or "def:0"
        s.run("UPDATE users SET name=?, avatar=?, updated_at=? WHERE id=?", (name, avatar, now_text(), user))
        return {"name": name, "avatar": avatar}

    # Friends.

    def friend_new(self, p: dict) -> dict:
        s, user = self.store, self.caller(p)
        other = as_int(p.get("friend"))
        if other == user or s.one("SELECT 1 FROM users WHERE id=?", (other,)) is None:
            raise Refusal("unknown friend")
        back = s.one("SELECT status FROM friends WHERE user_id=? AND friend_id=?", (other, user))
        if back is not None and back["status"] == 0:
            # The other side invited us first: the friendship is accepted.
            s.run("UPDATE friends SET status=1 WHERE user_id=? AND friend_id=?", (other, user))
        elif s.one("SELECT 1 FROM friends WHERE user_id=? AND friend_id=? AND status IN (0, 1)",
                   (user, other)) is None and (back is None or back["status"] != 1):
            s.run("INSERT OR REPLACE INTO friends VALUES (?, ?, 0)", (user, other))
        return {"user": s.user_json(user)}

    def friend_delete(self, p: dict) -> dict:
        s, user = self.store, self.caller(p)
        other = as_int(p.get("friend"))
        s.run("UPDATE friends SET status=2 WHERE (user_id=? AND friend_id=?) OR (user_id=? AND friend_id=?)",
              (user, other, other, user))
        return {"user": s.user_json(user)}

    # Social accounts.

    def social_init(self, p: dict) -> dict:
        s, user = self.store, self.caller(p)
        network, social = as_text(p.get("key")), as_text(p.get("sid"))
        if not network or not social:
            raise Refusal("no social account")
        linked = s.one("SELECT user_id FROM socials WHERE network=? AND social_id=?", (network, social))
        if linked is None:
            s.run("INSERT INTO socials VALUES (?, ?, ?, ?)", (network, social, user, as_text(p.get("photo"))))
        elif linked["user_id"] != user:
            # The account belongs to a user made on another device: this device joins that user, bringing its
            # games along; the one it plays stays the active one.
            joined = linked["user_id"]
            active = s.one("SELECT active_profile FROM users WHERE id=?", (user,))["active_profile"]
            s.run("UPDATE profiles SET user_id=? WHERE user_id=?", (joined, user))
            s.run("UPDATE devices SET user_id=? WHERE user_id=?", (joined, user))
            if active:
                s.run("UPDATE users SET active_profile=? WHERE id=?", (active, joined))
            user = joined
        return s.user_json(user)

    def social_load(self, p: dict) -> dict:
        s, user = self.store, self.caller(p)
        return {"saves": [], "user": s.user_json(user)}

    # The maker's statistics and log endpoints (plain forms, no signature).

    def statistics(self, fields: dict[str, str]) -> None:
        events = fields.get("events", "").rstrip(" ")
        try:
            batch = json.loads(events)
        except ValueError:
            batch = None
        if not isinstance(batch, list):
            raise Refusal("events is not an array")
        with self.store.lock:
            self.store.db.execute("BEGIN IMMEDIATE")
            for record in batch:
                self.store.run("INSERT INTO statistics (udid, ver, rev, lev, record, received_at) VALUES "
                               "(?, ?, ?, ?, ?, ?)", (fields.get("udid"), fields.get("ver"), fields.get("rev"),
                                                      fields.get("lev"), json.dumps(record), now_text()))
            self.store.db.execute("COMMIT")

    def log_address(self, fields: dict[str, str], base: str) -> str:
        """The upload address for a device of that platform, or an empty reply when its log is not wanted."""
        with self.store.lock:
            wanted = self.store.one("SELECT 1 FROM log_devices WHERE platform=?", (fields.get("platform", ""),))
        return f"{base}/syslog/upload.php" if wanted else ""

    def log_record(self, fields: dict[str, str]) -> None:
        with self.store.lock:
            self.store.run("INSERT INTO log_records (platform, fields, data, received_at) VALUES (?, ?, ?, ?)",
                           (fields.get("platform"), json.dumps({k: v for k, v in fields.items() if k != "data"}),
                            fields.get("data", ""), now_text()))


def read_form(content_type: str, body: bytes) -> dict[str, str]:
    if content_type.startswith("multipart/form-data"):
        message = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(
            b"Content-Type: " + content_type.encode("latin-1") + b"\r\n\r\n" + body)
        if not message.is_multipart():
            raise Refusal("broken form")
        fields = {}
        for part in message.iter_parts():
            name = part.get_param("name", header="content-disposition")
            if name:
                fields[name] = part.get_payload(decode=True).decode("utf-8", "replace")
        return fields
    if content_type.startswith("application/x-www-form-urlencoded"):
        return {k: v[0] for k, v in urllib.parse.parse_qs(body.decode("utf-8", "replace"),
                                                          keep_blank_values=True).items()}
    raise Refusal("not a form")


API_PATH = re.compile(r"^/api/([0-9]+)/([A-Za-z]+)$")
STAT_PATH = re.compile(r"^/content/[A-Za-z_]+/[A-Za-z0-9_.\-]+/stat\.php$")


class Handler(BaseHTTPRequestHandler):
    server_version = "MendwickServer/1"
    protocol_version = "HTTP/1.1"
    game: Server = None  # set by serve()
    base: str = ""

    def log_message(self, format, *args):  # noqa: A002 - the base class names it so
        pass

    def reply(self, status: int, body: bytes, content_type="application/json; charset=utf-8"):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):  # noqa: N802 - the base class names it so
        """The pictures: the avatars' set and the promoted games' banners and icons."""
        self.game.requests += 1
        if garbage := self.game.garbage():
            self.reply(*garbage)
            return
        path = urllib.parse.urlsplit(self.path).path
        if match := promo.IMAGE_PATH.match(path):
            picture = promo.picture(match.group(1), match.group(2))
            kind = "image/gif" if match.group(2) == "gif" else "image/png"
        else:
            picture, kind = avatars.picture(path), "image/png"
        if picture is None:
            self.reply(404, b"")
        else:
            self.reply(200, picture, kind)

    def do_POST(self):  # noqa: N802 - the base class names it so
        self.game.requests += 1
        length = as_int(self.headers.get("Content-Length"), -1)
        if length < 0 or length > MAX_BODY:
            self.reply(413, b"")
            self.close_connection = True
            return
        body = self.rfile.read(length)
        if garbage := self.game.garbage():
            self.reply(*garbage)
            return
        path = urllib.parse.urlsplit(self.path).path
        try:
            fields = read_form(self.headers.get("Content-Type", ""), body)
            if match := API_PATH.match(path):
                answer = self.game.signed(match.group(2), match.group(1), fields)
                self.reply(200, json.dumps(answer, ensure_ascii=False, separators=(",", ":")).encode("utf-8"))
            elif STAT_PATH.match(path):
                self.game.statistics(fields)
                self.reply(200, b"ok", "text/plain")
            elif promo.CONFIG_PATH.match(path):
                self.reply(200, promo.configuration())
            elif path == "/syslog/index.php":
                self.reply(200, self.game.log_address(fields, self.base).encode("utf-8"), "text/plain")
            elif path == "/syslog/upload.php":
                self.game.log_record(fields)
                self.reply(200, b"ok", "text/plain")
            else:
                self.reply(404, b"")
        except Refusal as refusal:
            self.game.refused += 1
            self.reply(400, str(refusal).encode("utf-8"), "text/plain")


class TLSServer(ThreadingHTTPServer):
    """Each connection's TLS handshake runs in its own thread, so a slow client holds back nobody else."""
    daemon_threads = True
    request_queue_size = 512

    def __init__(self, address, handler, context: ssl.SSLContext):
        self.context = context
        super().__init__(address, handler)

    def finish_request(self, request, client_address):
        request.settimeout(30)
        request = self.context.wrap_socket(request, server_side=True)
        self.RequestHandlerClass(request, client_address, self)


def serve(host: str, port: int, data: Path, config: Path) -> None:
    data.mkdir(parents=True, exist_ok=True)
    cert, key = ensure_certificate(data)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    httpd = TLSServer((host, port), Handler, context)
    general = config.parent / GENERAL_CONFIG.name
    Handler.game = Server(data, load_salts(config), load_save_password(general) if general.exists() else "")
    # The promoted games' pictures take a few seconds to draw: drawn once, beside the serving, before anyone asks.
    threading.Thread(target=promo.draw_all, daemon=True).start()
    Handler.base = f"https://{host}:{httpd.server_address[1]}"
    print(f"listening on {Handler.base} (certificate {cert})", flush=True)
    try:
        httpd.serve_forever()
    except KeyboardInterrupt:
        pass


def main(argv=None) -> int:
    parser = argparse.ArgumentParser(description="Mendwick's game server on loopback.")
    parser.add_argument("--port", type=int, default=8443, help="port to listen on; 0 picks a free one")
    parser.add_argument("--data", type=Path, default=Path("server-data"), help="folder of the database and certificate")
    parser.add_argument("--host", default="127.0.0.1", help="address to listen on (loopback by default)")
    parser.add_argument("--config", type=Path, default=DEFAULT_CONFIG, help="the game's network settings file")
    parser.add_argument("--log-platform", action="append", default=[],
                        help="ask devices of this platform for their log (may repeat)")
    args = parser.parse_args(argv)
    if args.log_platform:
        args.data.mkdir(parents=True, exist_ok=True)
        store = Store(args.data / "mendwick.db")
        for platform in args.log_platform:
            store.run("INSERT OR IGNORE INTO log_devices VALUES (?)", (platform,))
        store.db.close()
    serve(args.host, args.port, args.data, args.config)
    return 0


if __name__ == "__main__":
    sys.exit(main())
