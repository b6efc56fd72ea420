"""Starts the game server on a free loopback port with a temporary data folder, and talks to it as the game does."""
from __future__ import annotations

import base64
import hashlib
import http.client
import json
import os
import shutil
import ssl
import subprocess
import sys
import tempfile
import urllib.parse
import uuid
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SERVER = ROOT / "tools" / "server" / "server.py"
sys.path.insert(0, str(SERVER.parent))
import server as game_server  # noqa: E402

SALTS = game_server.load_salts(game_server.DEFAULT_CONFIG)


def multipart(fields: dict[str, str]) -> tuple[bytes, str]:
    boundary = uuid.uuid4().hex
    body = b"".join(
        f'--{boundary}\r\nContent-Disposition: form-data; name="{name}"\r\n\r\n'.encode() + value.encode() + b"\r\n"
        for name, value in fields.items()) + f"--{boundary}--\r\n".encode()
    return body, f"multipart/form-data; boundary={boundary}"


def compact(value) -> str:
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


class RunningServer:
    def __init__(self, extra_args=(), data: Path | None = None):
        self.own_data = data is None
        self.data = Path(tempfile.mkdtemp(prefix="mendwick-server-")) if data is None else data
        self.extra_args = list(extra_args)
        self.process = None
        self.port = 0

    def start(self, port: int = 0) -> "RunningServer":
        self.process = subprocess.Popen(
            [sys.executable, str(SERVER), "--port", str(port), "--data", str(self.data), *self.extra_args],
            stdout=subprocess.PIPE, text=True)
        line = self.process.stdout.readline()
        if not line.startswith("listening on "):
            self.process.kill()
            raise RuntimeError(f"the server did not start: {line!r}")
        self.port = int(line.split()[2].rsplit(":", 1)[1])
        return self

    def stop(self, remove: bool = True) -> None:
        if self.process:
            self.process.kill()
            self.process.wait()
            self.process.stdout.close()
            self.process = None
        if remove and self.own_data:
            shutil.rmtree(self.data, ignore_errors=True)

    @property
    def cert(self) -> Path:
        return self.data / "cert.pem"

    def connection(self) -> http.client.HTTPSConnection:
        context = ssl.create_default_context(cafile=str(self.cert))
        return http.client.HTTPSConnection("127.0.0.1", self.port, context=context, timeout=30)

    def post(self, path: str, body: bytes, content_type: str, connection=None) -> tuple[int, bytes]:
        own = connection is None
        connection = connection or self.connection()
        try:
            connection.request("POST", path, body, {"Content-Type": content_type})
            answer = connection.getresponse()
            return answer.status, answer.read()
        finally:
            if own:
                connection.close()

    def signed(self, endpoint: str, mode: str, params: dict, device: str, salt: str | None = None,
               connection=None) -> dict:
        """Sends a request signed as the game signs it; returns the parsed answer."""
        params = dict(params)
        params.setdefault("game_bundle", "net.mendwick.game")
        params.setdefault("device_id", device)
        data = compact(params)
        code = hashlib.md5((mode + data + (SALTS[endpoint] if salt is None else salt)).encode()).hexdigest()
        body, content_type = multipart({"mode": mode, "data": data, "code": code, "ver": "1"})
        status, answer = self.post(f"/api/1/{endpoint}", body, content_type, connection)
        assert status == 200, (status, answer)
        return json.loads(answer)


class Device:
    """One game installation: its device id and the user the server named at init."""

    def __init__(self, server: RunningServer, udid: str):
        self.server, self.udid = server, udid
        self.device = hashlib.md5(os.urandom(16)).hexdigest()
        self.user = self.profile = 0

    def call(self, endpoint: str, mode: str, params: dict) -> dict:
        return self.server.signed(endpoint, mode, params, self.device)

    def data(self, endpoint: str, mode: str, params: dict) -> dict:
        answer = self.call(endpoint, mode, params)
        assert "data" in answer, answer
        return answer["data"]

    def init(self) -> dict:
        answer = self.data("Profile", "Init", {"model": "desk", "UDID": self.udid, "bundle": "net.mendwick.game",
                                                "platform": "ANDROID", "lang": "EN", "profile_id": self.profile})
        self.user, self.profile = answer["id"], answer["profile"]["id"]
        return answer

    def upload(self, archive: bytes, level: int) -> dict:
        escaped = urllib.parse.quote(base64.b64encode(archive).decode(), safe="")
        return self.data("Profile", "Save", {"uid": self.user, "pid": self.profile, "save": escaped, "isEnc": 1,
                                             "info": {"level": str(level)}})
