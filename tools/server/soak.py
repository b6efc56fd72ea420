#!/usr/bin/env python3
"""Loads the game server with simulated clients: each introduces its device, then uploads, lists and downloads its
save over one kept-alive connection, and checks every answer (its integrity count, the save that comes back). A
tenth of the requests carry a wrong signature and must be refused.

    python3 tools/server/soak.py [--clients 200] [--requests 20000] [--seconds 600]

starts its own server on a free loopback port with a temporary data folder and prints requests per second and the
99th-percentile latency; it exits with 1 when any request was lost or answered wrongly, or when the clients have not
all finished within the given seconds.
"""
from __future__ import annotations

import argparse
import base64
import sys
import threading
import time
import urllib.parse
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "tools"))
from server_client import Device, RunningServer  # noqa: E402


def client(server: RunningServer, index: int, count: int, latencies: list, failures: list) -> None:
    device = Device(server, f"soak-{index}")
    connection = server.connection()
    archive = f"town of client {index}".encode() * 20

    def timed(endpoint, mode, params, salt=None):
        start = time.perf_counter()
        answer = server.signed(endpoint, mode, params, device.device, salt, connection)
        latencies.append(time.perf_counter() - start)
        return answer

    try:
        init = timed("Profile", "Init", {"UDID": device.udid, "profile_id": 0})["data"]
        device.user, device.profile = init["id"], init["profile"]["id"]
        for step in range(1, count):
            kind = step % 10
            if kind == 0:
                answer = timed("Profile", "GetList", {"uid": device.user}, salt="wrong salt 13")
                ok = answer == {"error": "wrong signature"}
            elif kind in (1, 5):
                escaped = urllib.parse.quote(base64.b64encode(archive).decode(), safe="")
                data = timed("Profile", "Save", {"uid": device.user, "pid": device.profile, "save": escaped,
                                                 "isEnc": 1, "info": {"level": str(step)}})["data"]
                ok = data["vsign"] == len(data) and data["list"][0]["level"] == step
            elif kind in (2, 6, 8):
                data = timed("Profile", "Load", {"uid": device.user, "pid": 0, "save": 0}).get("data")
                ok = data is not None and base64.b64decode(data["save"]) == archive
            else:
                data = timed("Profile", "GetList", {"uid": device.user})["data"]
                ok = data["vsign"] == len(data) and data["list"][0]["id"] == device.profile
            if not ok:
                failures.append(f"client {index} step {step}")
    except Exception as error:  # noqa: BLE001 - every failure counts and is reported
        failures.append(f"client {index}: {error!r}")
    finally:
        connection.close()


def main(argv=None) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--clients", type=int, default=200)
    parser.add_argument("--requests", type=int, default=20000)
    parser.add_argument("--seconds", type=float, default=600, help="the time the whole soak may take")
    args = parser.parse_args(argv)
    server = RunningServer().start()
    latencies: list[float] = []
    failures: list[str] = []
    per_client = args.requests // args.clients
    try:
        threads = [threading.Thread(target=client, args=(server, i, per_client, latencies, failures), daemon=True)
                   for i in range(args.clients)]
        start = time.perf_counter()
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join(max(0.0, start + args.seconds - time.perf_counter()))
        elapsed = time.perf_counter() - start
        unfinished = sum(thread.is_alive() for thread in threads)
        if unfinished:
            failures.append(f"{unfinished} clients had not finished after {args.seconds:.0f} s")
    finally:
        server.stop()
    latencies = sorted(latencies)
    expected = per_client * args.clients
    p99 = latencies[int(len(latencies) * 0.99) - 1] if latencies else 0
    print(f"{len(latencies)} of {expected} requests in {elapsed:.1f} s: {len(latencies) / elapsed:.0f} per second, "
          f"99th percentile {p99 * 1000:.0f} ms, {len(failures)} wrong")
    for failure in failures[:10]:
        print("  " + failure)
    return 0 if not failures and len(latencies) == expected else 1


if __name__ == "__main__":
    sys.exit(main())
