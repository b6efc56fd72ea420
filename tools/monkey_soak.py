#!/usr/bin/env python3
"""Plays long seeded monkeys from each kind of start, offline and online, a few at a time, and sums them up.

A start is a new profile, a late profile (the automatic player well into the second chapter, then a restart) or a
friend's town (logged in as Mara against our own server, visiting Odile). Online, the game plays against our own
server, which the monkey kills now and then and lets answer garbage for a while; offline, no server runs (after a
visit, the server is killed once the visit has begun). Each run is its own playthrough in its own folder under OUT,
with the monkey's restarts, clock jumps, input probes and memory check; a run fails as a playthrough fails, and
then names the step to replay.

usage: monkey_soak.py BUILD_DIR [--steps N] [--seeds 1-10] [--starts new,late,visit] [--networks offline,online]
                      [--jobs 3] [--out DIR]

Prints one line per run (its result, its resident megabytes at the start, at most and at the end of the monkey)
and exits 0 when every run passed, 1 otherwise. On the sanitize build the resident size holds the sanitizer's
quarantine of freed blocks too, which fills over a run up to its 64 MB: a new profile online climbs some 40 MB over
1500 steps with it, and stays level with a quarantine of 4 MB.
"""
import argparse
import os
import re
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PARTS = ROOT / "tests/playthroughs/parts"
# The hot-load check logs an error for every profile list the server does not give, and loading a save or a
# friend's town one for every save the server does not give whole.
ONLINE_ALLOWED = "allow error [HotLoadController] GetListProfiles error.\nallow error [ProfileDispatcher] Loading error.\n"
SERVER_UP = "server start\nwait 2\nserver settle\n"
STARTS = {
    "new": {"offline": "scene town\nwait 1\n", "online": "scene town\nwait 1\n" + SERVER_UP},
    "late": {"offline": f"include {PARTS / 'late_profile.play'}\n",
             "online": f"include {PARTS / 'late_profile.play'}\n{SERVER_UP}"},
    "visit": {"offline": f"server start\ninclude {PARTS / 'friend_visit.play'}\nserver stop\n",
              "online": f"server start\ninclude {PARTS / 'friend_visit.play'}\n"},
}


def seeds(text):
    first, _, last = text.partition("-")
    return list(range(int(first), int(last or first) + 1))


def script(start, network, steps, seed):
    online = network == "online" or start == "visit"
    return ((ONLINE_ALLOWED if online else "") + STARTS[start][network] +
            f"monkey {steps} {seed}{' server' if network == 'online' else ''}\n")


def play(build, out, start, network, steps, seed, hours):
    folder = out / f"{start}-{network}-{seed}"
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "soak.play").write_text(script(start, network, steps, seed))
    # The sanitizers' options of ./run test, with its list of the libraries' own leaks.
    environment = {"ASAN_OPTIONS": "halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:"
                   "check_initialization_order=1:strict_init_order=1:intercept_tls_get_addr=0:malloc_context_size=8:"
                   "quarantine_size_mb=64", "UBSAN_OPTIONS": "halt_on_error=1:print_stacktrace=1",
                   "LSAN_OPTIONS": f"suppressions={ROOT / 'tools/lsan.supp'}", **os.environ}
    environment.update(SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy", ALSOFT_DRIVERS="null",
                       MENDWICK_CONTENT=f"{ROOT / 'content'}:{build / 'assets'}")
    began = time.monotonic()
    with open(folder / "run.log", "wb") as log:
        try:
            status = subprocess.run([str(build / "bin/mendwick-playtest"), "--data-dir", str(folder / "data"),
                                     "--seed", str(seed), "soak.play"], cwd=folder, stdout=log,
                                    stderr=subprocess.STDOUT, env=environment, timeout=hours * 3600).returncode
        except subprocess.TimeoutExpired:
            status = "timed out"
    text = (folder / "run.log").read_text(errors="replace")
    memory = [float(m) for m in re.findall(r"monkey: step \d+ of \d+, resident (\d+) MB", text)]
    failure = next((line for line in text.splitlines() if "replay with:" in line or "monkey: failed" in line), "")
    errors = [line for line in text.splitlines() if re.search(r"error|ERROR|Sanitizer|FAILED", line)]
    result = "passed" if status == 0 else f"FAILED ({status}) {failure or (errors[-1] if errors else '')}"
    figures = f"resident MB {memory[0]:.0f} / {max(memory):.0f} / {memory[-1]:.0f}" if memory else "no memory figures"
    return (f"{start:5} {network:7} seed {seed:2} {steps} steps: {result}; {figures}; "
            f"{time.monotonic() - began:.0f} s ({folder})", status == 0)


def main():
    parser = argparse.ArgumentParser(description="Long seeded monkeys from each kind of start, offline and online.")
    parser.add_argument("build", type=Path, help="the build folder (build/sanitize)")
    parser.add_argument("--steps", type=int, default=20000)
    parser.add_argument("--seeds", default="1-10", help="a seed or a range, 1-10")
    parser.add_argument("--starts", default="new,late,visit")
    parser.add_argument("--networks", default="offline,online")
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--hours", type=float, default=12, help="the longest a run may take")
    parser.add_argument("--out", type=Path, default=ROOT / "build/soak")
    options = parser.parse_args()
    build = options.build.resolve()
    if not (build / "bin/mendwick-playtest").exists():
        print(f"monkey_soak: {build}/bin/mendwick-playtest is not built", file=sys.stderr)
        return 1
    runs = [(start, network, seed) for seed in seeds(options.seeds) for start in options.starts.split(",")
            for network in options.networks.split(",")]
    for start, network, _ in runs:
        if start not in STARTS or network not in ("offline", "online"):
            print(f"monkey_soak: no start {start} {network}", file=sys.stderr)
            return 1
    passed = True
    with ThreadPoolExecutor(max_workers=options.jobs) as pool:
        for line, ok in pool.map(lambda run: play(build, options.out.resolve(), run[0], run[1], options.steps,
                                                  run[2], options.hours), runs):
            print(line, flush=True)
            passed = passed and ok
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
