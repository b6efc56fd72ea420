#!/usr/bin/env python3
"""Makes the README's pictures: plays the playthroughs that photograph them on a phone's screen, each in a folder of
its own, and copies the chosen screenshots into docs/screenshots/ under the README's names.

usage: readme_screenshots.py BUILD_DIR [--jobs 3]

Exits 0 when every playthrough passed and every picture was made, 1 otherwise (naming the playthrough and where its
log is).
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
# The README's name of each picture, from the playthrough that takes it and the screenshot's name there.
PICTURES = {
    "town.png": ("tutorial", "tutorial_welcome.png"),
    "board.png": ("tutorial", "tutorial_point_merge.png"),
    "journal.png": ("quests", "quests_journal.png"),
    "taproom.png": ("rooms_taproom", "rooms_taproom_restarted.png"),
    "bedroom.png": ("rooms_bedroom", "rooms_bedroom_priced.png"),
    "mended_town.png": ("visit_own_buttons", "visit_own_buttons_home.png"),
    "trader.png": ("trader", "trader_shop.png"),
    "pot.png": ("pot_window", "pot_order_en.png"),
    "wheel.png": ("roulette_window", "roulette_open_en.png"),
    "notice_board.png": ("daily_windows", "daily_window_en.png"),
    "bank.png": ("bank", "bank_gems.png"),
    "money_box.png": ("bank_offers", "moneybox.png"),
    "pass.png": ("bank_offers", "pass.png"),
    "storehouse.png": ("storage", "storage_phone_barn_en.png"),
    "friends.png": ("social_server", "social_friends_en.png"),
}


def play(build, name, folder):
    folder.mkdir(parents=True)
    env = dict(os.environ, MENDWICK_CONTENT=f"{ROOT / 'content'}:{build / 'assets'}", SDL_VIDEODRIVER="offscreen",
               SDL_AUDIODRIVER="dummy", ALSOFT_DRIVERS="null")
    with open(folder / "log", "w") as log:
        return subprocess.run([str(build / "bin/mendwick-playtest"), str(ROOT / f"tests/playthroughs/{name}.play")],
                              cwd=folder, env=env, stdout=log, stderr=subprocess.STDOUT).returncode


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", type=Path)
    parser.add_argument("--jobs", type=int, default=3)
    args = parser.parse_args()
    build = args.build.resolve()
    out = ROOT / "docs/screenshots"
    work = Path(tempfile.mkdtemp(prefix="mendwick-readme-"))
    names = sorted({name for name, _ in PICTURES.values()})
    with ThreadPoolExecutor(args.jobs) as pool:
        results = dict(zip(names, pool.map(lambda name: play(build, name, work / name), names)))
    failed = False
    for name, status in results.items():
        if status != 0:
            print(f"{name}: failed with status {status}, see {work / name / 'log'}")
            failed = True
    for picture, (name, shot) in PICTURES.items():
        made = work / name / shot
        if results[name] == 0 and made.is_file():
            shutil.copyfile(made, out / picture)
        elif results[name] == 0:
            print(f"{name}: took no {shot}")
            failed = True
    if failed:
        return 1
    shutil.rmtree(work)
    print(f"{len(PICTURES)} pictures in {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
