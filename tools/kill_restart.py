#!/usr/bin/env python3
"""Kills a scripted game at random moments and checks what each restart finds.

The playtest driver plays a new profile with the automatic player, then random input, on one data folder. It is
killed (SIGKILL) at a random moment of each run, half the time soon after the run's first write to the store,
and started again on the same folder, KILLS times; a first run, which is not killed, makes the profile. After
every kill the stored save must read whole, old or new: the preferences file passes SQLite's integrity check,
"data_0" is a protected archive whose every entry unpacks with the game's password, and each entry that holds JSON
parses.
Once a profile has been stored it never goes: no restart finds the save missing or reset to a new profile. And
progress never goes backwards: the level, the finished quests and the sessions played that each kill leaves are at
least those the kill before it left. A run that ends by itself must end with status 0; a failed one fails the test
with the end of its log.

usage: kill_restart.py BUILD_DIR [--kills N] [--seed S] [--longest SECONDS] [--keep DIR]

Exits 0 when every restart holds, 1 with the kill, the reason and the end of the log otherwise.
"""
import argparse
import base64
import binascii
import io
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
import zipfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PASSWORD = b"Tidewater_mendwick!"  # the three pieces of settings/General.json
# Entries of the save that are plain texts rather than JSON.
PLAIN_ENTRIES = {"nick", "avatar", "imei", "ver", "last"}


class Failure(Exception):
    pass


def stored_save(data):
    """The progress the stored save holds, or None when no save is stored yet; Failure when it does not read."""
    database = data / "preferences.db"
    if not database.exists():
        return None
    # A read-write connection, as the game's next start makes: it rolls back what a killed write left half done.
    with sqlite3.connect(database) as connection:
        check = connection.execute("PRAGMA integrity_check").fetchone()[0]
        if check != "ok":
            raise Failure(f"preferences.db is damaged: {check}")
        row = connection.execute("SELECT value FROM preferences WHERE key = 'data_0'").fetchone()
    if row is None:
        return None
    try:
        archive = zipfile.ZipFile(io.BytesIO(base64.b64decode(row[0], validate=True)))
        entries = {info.filename: archive.read(info, pwd=PASSWORD).decode("utf-8") for info in archive.infolist()}
    except (binascii.Error, zipfile.BadZipFile, RuntimeError, ValueError, UnicodeDecodeError) as error:
        raise Failure(f"data_0 does not read whole: {error}") from error
    for name, text in entries.items():
        if name in PLAIN_ENTRIES:
            continue
        try:
            json.loads(text)
        except ValueError as error:
            raise Failure(f"data_0's entry {name} is not whole JSON: {error}") from error
    for name in ("lvl", "sno", "qm", "smeta"):
        if name not in entries:
            raise Failure(f"data_0 lacks its entry {name}")
    listed = json.loads(entries["smeta"])
    missing = sorted(set(listed) - set(entries))
    if missing:
        raise Failure(f"data_0 lacks the sections its index lists: {', '.join(missing)}")
    quests = json.loads(entries["qm"])
    finished = len(quests.get("_cmp", [])) if isinstance(quests, dict) else 0
    # The time played is left out: it follows the wall clock, which the monkey sets back now and then.
    return {"level": int(entries["lvl"]), "quests": finished, "sessions": int(entries["sno"]),
            "device": entries.get("imei", "")}


def play(build, data, seed, longest, log, script=None):
    """Starts a run and kills it at a random moment; the run's exit status, None when it was killed. Half the runs
    die within `longest` seconds of their start, during the start, the load or the first moves; the others once they
    have written a save, within `longest` / 4 seconds of it, where the next writes come. Without a script of its own
    the run plays the quests on for two minutes of game time, then random input with pauses and restarts, which
    save several times a second."""
    script = script or f"autoplay {seed} 2\nmonkey 100000 {seed}\n"
    environment = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy", ALSOFT_DRIVERS="null",
                       MENDWICK_CONTENT=f"{ROOT / 'content'}:{build / 'assets'}")
    database = data / "preferences.db"
    written = database.stat().st_mtime_ns if database.exists() else 0
    after_save = random.random() < 0.5
    with open(log, "wb") as out:
        game = subprocess.Popen([str(build / "bin/mendwick-playtest"), "--data-dir", str(data), "--seed", str(seed),
                                 "--scene", "town", "-"], stdin=subprocess.PIPE, stdout=out, stderr=subprocess.STDOUT,
                                env=environment)
        game.stdin.write(script.encode())
        game.stdin.close()
        deadline = time.monotonic() + random.uniform(0.05, longest)
        if after_save:
            # The first write of this run, looked for every 20 ms for a minute at most.
            give_up = time.monotonic() + 60
            while game.poll() is None and time.monotonic() < give_up:
                if database.exists() and database.stat().st_mtime_ns != written:
                    break
                time.sleep(0.02)
            deadline = time.monotonic() + random.uniform(0, longest / 4)
        try:
            return game.wait(timeout=max(0.0, deadline - time.monotonic()))
        except subprocess.TimeoutExpired:
            game.send_signal(signal.SIGKILL)
            game.wait()
            return None


def tail(log, lines=40):
    try:
        return "\n".join(Path(log).read_text(errors="replace").splitlines()[-lines:])
    except OSError:
        return ""


def main():
    parser = argparse.ArgumentParser(description="Kills a scripted game at random moments; every restart must "
                                     "find a whole save that never went back.")
    parser.add_argument("build", type=Path, help="the build folder (build/debug)")
    parser.add_argument("--kills", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--longest", type=float, default=12.0, help="the latest moment of a kill, in seconds")
    parser.add_argument("--keep", type=Path, help="play in this folder and keep it")
    options = parser.parse_args()
    build = options.build.resolve()
    if not (build / "bin/mendwick-playtest").exists():
        print(f"kill_restart: {build}/bin/mendwick-playtest is not built", file=sys.stderr)
        return 1
    random.seed(options.seed)
    folder = options.keep or Path(tempfile.mkdtemp(prefix="mendwick-kills-"))
    folder.mkdir(parents=True, exist_ok=True)
    data, log = folder / "data", folder / "run.log"
    shutil.rmtree(data, ignore_errors=True)
    last = None
    killed = ended = changed = 0
    started = time.monotonic()
    try:
        # The profile the kills play on: a new one, through the opening and its first errands, quit as a player quits.
        if play(build, data, options.seed, 600, log, f"autoplay {options.seed} 10\n") != 0:
            raise Failure(f"the first run, which makes the profile, failed:\n{tail(log)}")
        last = stored_save(data)
        if last is None:
            raise Failure("the first run stored no save")
        for kill in range(1, options.kills + 1):
            status = play(build, data, options.seed * 100000 + kill, options.longest, log)
            if status is None:
                killed += 1
            elif status != 0:
                raise Failure(f"run {kill} ended by itself with status {status}:\n{tail(log)}")
            else:
                ended += 1
            try:
                now = stored_save(data)
            except Failure as failure:
                raise Failure(f"after run {kill}: {failure}") from failure
            if last is not None:
                if now is None:
                    raise Failure(f"after run {kill}: the stored profile is gone")
                if now["device"] != last["device"]:
                    raise Failure(f"after run {kill}: the save is another device's profile")
                went_back = [name for name in ("level", "quests", "sessions") if now[name] < last[name]]
                if went_back:
                    raise Failure(f"after run {kill}: progress went back ({', '.join(went_back)}): {last} then {now}"
                                  f"\n{tail(log)}")
            changed += now is not None and now != last
            last = now or last
            # A long run shows how far it got.
            if kill % 50 == 0 and kill < options.kills:
                print(f"kill_restart: {kill} of {options.kills} runs in {time.monotonic() - started:.0f} s, "
                      f"{killed} of them killed; the save: level {last['level']}, {last['quests']} quests, "
                      f"session {last['sessions']}", flush=True)
    except Failure as failure:
        print(f"kill_restart: {failure}\n(seed {options.seed}, data in {folder})", file=sys.stderr)
        return 1
    print(f"kill_restart: {killed} kills and {ended} runs that ended by themselves in "
          f"{time.monotonic() - started:.0f} s, {changed} of them after a newer save; the last save: level "
          f"{last['level']}, {last['quests']} quests, session {last['sessions']}")
    if not options.keep:
        shutil.rmtree(folder, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
