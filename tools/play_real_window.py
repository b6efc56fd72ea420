#!/usr/bin/env python3
"""Plays the real game in a real window on a virtual X display (Xvfb), with mouse input from xdotool, and quits it
as a player does: once by closing the window, once by SIGTERM. Each run must end with status 0 and log no error, and
the save it leaves must read: by the save reader and by a third start of the game on the same data.

usage: play_real_window.py BUILD_DIR [--seconds N] [--screenshot FILE.png]

N is the seconds of input before the window is closed (default 60); the screenshot shows the window just before.

Exits 0 when all holds, 1 with the reason and the end of the game's log otherwise, 77 when Xvfb or xdotool is
missing.
"""
import argparse
import ctypes
import ctypes.util
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SIZE = (540, 960)
# Taps through the opening (the comic, the mayor's welcome, the lessons' buttons) and drags over the town and the
# board, as fractions of the window; each is followed by a short pause.
TAPS = [(0.5, 0.5), (0.5, 0.82), (0.5, 0.7), (0.74, 0.9), (0.26, 0.9), (0.5, 0.6), (0.5, 0.35), (0.85, 0.08)]
DRAGS = [((0.37, 0.68), (0.5, 0.68)), ((0.35, 0.55), (0.65, 0.45)), ((0.6, 0.62), (0.45, 0.62))]
PASSWORD = "Tidewater_mendwick!"  # the three pieces of settings/General.json


class Failure(Exception):
    pass


class VirtualDisplay:
    """An Xvfb server on a free display number, for the life of the object."""

    def __init__(self):
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1080x1920x24", "-nolisten", "tcp"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        # The number and its newline come in separate writes; Xvfb dies of a broken pipe if the reader leaves early.
        number = b""
        with os.fdopen(read_end, "rb", buffering=0) as pipe:
            while not number.endswith(b"\n"):
                piece = pipe.read(1)
                if not piece:
                    break
                number += piece
        if not number.strip():
            self.close()
            raise Failure("Xvfb did not start")
        self.name = ":" + number.decode().strip()

    def close(self):
        if self.server.poll() is None:
            self.server.terminate()
            try:
                self.server.wait(10)
            except subprocess.TimeoutExpired:
                self.server.kill()
                self.server.wait()


def close_window(display, window):
    """Asks the window to close as a window manager does when its close button is pressed (WM_DELETE_WINDOW)."""
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(Event)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    connection = x11.XOpenDisplay(display.encode())
    if not connection:
        raise Failure(f"cannot open the display {display} to close the window")
    event = Event()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = window
    event.xclient.message_type = x11.XInternAtom(connection, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = x11.XInternAtom(connection, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(connection, window, 0, 0, ctypes.byref(event))
    x11.XFlush(connection)
    x11.XCloseDisplay(connection)


class Game:
    """The game program on the display, its output in a log file."""

    def __init__(self, program, display, data, log, extra=()):
        self.log = log
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
        for name in ("SDL_VIDEODRIVER", "WAYLAND_DISPLAY"):
            env.pop(name, None)
        self.env = env
        with open(log, "wb") as out:
            self.process = subprocess.Popen([str(program), "--data-dir", str(data), "--size", "x".join(map(str, SIZE)),
                                             *extra], env=env, stdout=out, stderr=subprocess.STDOUT)

    def xdotool(self, *args, timeout=30):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True, timeout=timeout)

    def alive(self):
        return self.process.poll() is None

    def window(self, seconds=120):
        """The game's window, once it is mapped."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if not self.alive():
                raise Failure(f"the game ended with status {self.process.returncode} before its window showed")
            found = self.xdotool("search", "--onlyvisible", "--pid", str(self.process.pid))
            ids = found.stdout.split()
            if found.returncode == 0 and ids:
                return int(ids[-1])
            time.sleep(0.5)
        raise Failure(f"no window of the game showed within {seconds} s")

    def play(self, window, seconds):
        """Taps and drags for about that long, the game running throughout."""
        width, height = SIZE
        at = lambda point: [str(int(point[0] * width)), str(int(point[1] * height))]
        deadline = time.monotonic() + seconds
        step = 0
        while time.monotonic() < deadline:
            if not self.alive():
                raise Failure(f"the game ended with status {self.process.returncode} during play")
            if step % 5 == 4:
                start, end = DRAGS[(step // 5) % len(DRAGS)]
                self.xdotool("mousemove", "--window", str(window), *at(start), "mousedown", "1", "sleep", "0.2",
                             "mousemove", "--window", str(window), *at(end), "sleep", "0.2", "mouseup", "1")
            else:
                self.xdotool("mousemove", "--window", str(window), *at(TAPS[step % len(TAPS)]), "click", "1")
            step += 1
            time.sleep(0.6)

    def wait(self, seconds=90):
        try:
            return self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            raise Failure(f"the game did not end within {seconds} s of being asked to quit")

    def check(self, status, how):
        errors = [line for line in Path(self.log).read_text(errors="replace").splitlines() if line.startswith("error: ")]
        if status < 0:
            raise Failure(f"{how}: the game was ended by signal {-status} ({signal.Signals(-status).name})")
        if status != 0:
            raise Failure(f"{how}: the game ended with status {status}")
        if errors:
            raise Failure(f"{how}: the game logged an error: {errors[0]}")


def tail(log, lines=40):
    text = Path(log).read_text(errors="replace").splitlines() if Path(log).exists() else []
    return "\n".join(text[-lines:])


def run(build, seconds, scratch, screenshot):
    program = build / "bin" / "mendwick"
    if not program.exists():
        raise Failure(f"{program} is not built")
    data = scratch / "data"
    data.mkdir()
    display = VirtualDisplay()
    logs = []
    try:
        # A player plays through the opening and closes the window.
        logs.append(scratch / "closed.log")
        game = Game(program, display.name, data, logs[-1])
        window = game.window()
        game.play(window, seconds)
        if screenshot and shutil.which("import"):
            subprocess.run(["import", "-display", display.name, "-window", str(window), str(screenshot)],
                           capture_output=True, timeout=30)
        close_window(display.name, window)
        game.check(game.wait(), "closing the window")

        # The next session goes on from that save and ends by SIGTERM, as a logout or a shutdown ends it.
        logs.append(scratch / "terminated.log")
        game = Game(program, display.name, data, logs[-1])
        game.play(game.window(), max(5, seconds // 4))
        game.process.send_signal(signal.SIGTERM)
        game.check(game.wait(), "SIGTERM")

        saved = subprocess.run([sys.executable, str(ROOT / "tests/player/read_save.py"), str(data / "preferences.db"),
                                PASSWORD], capture_output=True, text=True)
        if saved.returncode != 0 or not saved.stdout.strip():
            raise Failure(f"the save does not read: {saved.stderr.strip() or 'no sections'}")

        logs.append(scratch / "again.log")
        game = Game(program, display.name, data, logs[-1], ["--frames", "30"])
        game.check(game.wait(), "starting again on the save")
        print(f"play_real_window: closed, terminated and started again; the save holds "
              f"{len(saved.stdout.splitlines())} sections")
    except Failure:
        if logs:
            print(f"the end of {logs[-1].name}:\n{tail(logs[-1])}", file=sys.stderr)
        raise
    finally:
        display.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", type=Path)
    parser.add_argument("--seconds", type=int, default=60)
    parser.add_argument("--screenshot", type=Path)
    options = parser.parse_args()
    missing = [tool for tool in ("Xvfb", "xdotool") if not shutil.which(tool)]
    if missing:
        print(f"play_real_window: {' and '.join(missing)} not installed", file=sys.stderr)
        return 77
    with tempfile.TemporaryDirectory(prefix="mendwick-real-window-") as scratch:
        try:
            run(options.build.resolve(), options.seconds, Path(scratch), options.screenshot)
        except (Failure, subprocess.TimeoutExpired) as e:
            print(f"play_real_window: {e}", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
