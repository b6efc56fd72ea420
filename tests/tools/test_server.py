"""The game server, started on a free loopback port with a temporary data folder."""
from __future__ import annotations

import base64
import hashlib
import io
import json
import unittest
import urllib.parse
import zipfile

from server_client import SALTS, Device, RunningServer, compact, multipart


class ServerTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = RunningServer(["--log-platform", "ANDROID"]).start()

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def test_a_test_account_login_joins_its_user_with_friends_and_the_avatar_set_is_served(self):
        device = Device(self.server, "udid-social")
        first = device.init()
        self.assertEqual(first["gl_data"]["avatars"], ["0", "1", "2", "3"])
        self.assertEqual(first["gl_data"]["avatars_data"], ["avatars/{0}.png", "1"])
        joined = device.data("Social", "Init", {"uid": device.user, "key": "fb", "sid": "test-mara", "photo": ""})
        self.assertEqual(joined["name"], "Mara")
        friends = sorted((f["data"]["name"], f["status"]) for f in joined["friends"] if f["user_id"] == joined["id"])
        self.assertEqual(friends, [("Bram", 1), ("Odile", 1)])
        # The device's game came along and stays the one it plays.
        self.assertEqual(joined["profile"]["id"], device.profile)
        cases = [("/avatars/2.png", 200), ("/avatars/7.png", 404), ("/avatars/../server.py", 404), ("/avatars/", 404)]
        for path, status in cases:
            with self.subTest(path=path):
                connection = self.server.connection()
                connection.request("GET", path)
                answer = connection.getresponse()
                body = answer.read()
                connection.close()
                self.assertEqual(answer.status, status)
                if status == 200:
                    self.assertTrue(body.startswith(b"\x89PNG"))
                    self.assertGreater(len(body), 200)  # the game's cache drops smaller files as broken

    def test_the_test_accounts_have_towns_that_their_friends_can_visit(self):
        device = Device(self.server, "udid-visit")
        device.init()
        joined = device.data("Social", "Init", {"uid": device.user, "key": "fb", "sid": "test-mara", "photo": ""})
        others = {f["data"]["name"]: (f["friend_id"] if f["user_id"] == joined["id"] else f["user_id"])
                  for f in joined["friends"]}
        password = b"Tidewater_mendwick!"  # the pieces of content/settings/General.json
        for name, level in (("Odile", "12"), ("Bram", "8")):
            with self.subTest(friend=name):
                archive = device.data("Profile", "Load", {"uid": others[name], "pid": 0, "save": 0})["save"]
                save = zipfile.ZipFile(io.BytesIO(base64.b64decode(archive)))
                self.assertEqual(save.read("nick", pwd=password).decode(), name)
                self.assertEqual(save.read("lvl", pwd=password).decode(), level)
                for entry in save.infolist():  # every entry reads whole under the game's password
                    save.read(entry, pwd=password)
                self.assertIn("en_town", save.namelist())

    def test_signature_and_integrity_are_checked_as_the_game_computes_them(self):
        device = Device(self.server, "udid-sign")
        device.init()
        mode, params = "GetList", {"uid": device.user, "game_bundle": "net.mendwick.game", "device_id": device.device}
        data = compact(params)
        good = hashlib.md5((mode + data + SALTS["Profile"]).encode()).hexdigest()
        cases = [
            ("the right code", "Profile", mode, data, good, "1", None),
            ("another endpoint's salt", "Profile", mode, data,
             hashlib.md5((mode + data + SALTS["Friend"]).encode()).hexdigest(), "1", "wrong signature"),
            ("a code of other data", "Profile", mode, data + " ", good, "1", "wrong signature"),
            ("the code in capitals", "Profile", mode, data, good.upper(), "1", "wrong signature"),
            ("no code", "Profile", mode, data, "", "1", "wrong signature"),
            ("another version", "Profile", mode, data, good, "2", "unknown endpoint"),
            ("an unknown endpoint", "Shop", mode, data, good, "1", "unknown endpoint"),
        ]
        for name, endpoint, sent_mode, sent_data, code, ver, error in cases:
            with self.subTest(name):
                body, content_type = multipart({"mode": sent_mode, "data": sent_data, "code": code, "ver": ver})
                status, answer = self.server.post(f"/api/1/{endpoint}", body, content_type)
                self.assertEqual(status, 200)
                answer = json.loads(answer)
                if error is None:
                    self.assertNotIn("error", answer)
                    self.assertEqual(answer["data"]["vsign"], len(answer["data"]))
                else:
                    self.assertEqual(answer, {"error": error})

        for name, text in [("not JSON", "{"), ("an array", "[1]"), ("a number", "7")]:
            with self.subTest(name):
                code = hashlib.md5(("Init" + text + SALTS["Profile"]).encode()).hexdigest()
                body, content_type = multipart({"mode": "Init", "data": text, "code": code, "ver": "1"})
                self.assertEqual(json.loads(self.server.post("/api/1/Profile", body, content_type)[1]),
                                 {"error": "data is not an object"})

    def test_refuses_what_is_not_a_form_and_oversized_bodies(self):
        self.assertEqual(self.server.post("/api/1/Profile", b"{}", "application/json")[0], 400)
        connection = self.server.connection()
        connection.putrequest("POST", "/api/1/Profile")
        connection.putheader("Content-Length", str(64 * 1024 * 1024))
        connection.putheader("Content-Type", "multipart/form-data; boundary=x")
        connection.endheaders()
        self.assertEqual(connection.getresponse().status, 413)
        connection.close()

    def test_a_save_goes_up_and_comes_back_and_profiles_are_listed(self):
        device = Device(self.server, "udid-save")
        first = device.init()
        self.assertEqual(first["name"], "Player")
        self.assertEqual(first["gl_data"]["minsavelvl"], ["5"])
        archive = bytes(range(256)) * 3  # Base64 of these holds "+", "/" and "=", which travel URL-escaped.
        listed = device.upload(archive, 6)["list"]
        self.assertEqual([(p["id"], p["level"]) for p in listed], [(device.profile, 6)])
        self.assertEqual(json.loads(listed[0]["saves"][0]["additional_data"]), {"level": "6"})
        loaded = device.data("Profile", "Load", {"uid": device.user, "pid": 0, "save": 0})
        self.assertEqual(base64.b64decode(loaded["save"]), archive)

        # The same installation after a restart: known by its profile id and UDID, with a fresh device id.
        again = Device(self.server, "udid-save")
        again.profile = device.profile
        self.assertEqual(again.init()["id"], device.user)
        self.assertEqual(again.init()["profile"]["level"], 6)

        old = device.profile
        new = device.data("Profile", "New", {"uid": device.user})["pid"]
        self.assertGreater(new, old)
        self.assertEqual(device.call("Profile", "Delete", {"uid": device.user, "pid": new}),
                         {"error": "cannot delete this profile"})
        device.data("Profile", "Delete", {"uid": device.user, "pid": old})
        self.assertEqual([p["id"] for p in device.data("Profile", "GetList", {"uid": device.user})["list"]], [new])

    def test_a_device_reaches_only_its_own_user_and_friends(self):
        owner, stranger = Device(self.server, "udid-owner"), Device(self.server, "udid-stranger")
        owner.init()
        stranger.init()
        owner.upload(b"secret", 5)
        unknown = Device(self.server, "udid-unknown")  # never introduced by an init
        cases = [
            ("another user's list", stranger, "GetList", {"uid": owner.user}, "not your user"),
            ("another user's save", stranger, "Load", {"uid": owner.user, "pid": 0, "save": 0}, "not a friend"),
            ("an upload into another profile", stranger, "Save",
             {"uid": stranger.user, "pid": owner.profile, "save": "AAAA"}, "unknown profile"),
            ("a device without an init", unknown, "GetList", {"uid": owner.user}, "unknown device"),
            ("an upload that is not Base64", owner, "Save", {"uid": owner.user, "pid": owner.profile, "save": "%%"},
             "save is not Base64"),
            ("a save list of a wrong type", owner, "GetList", {"uid": "x" * 10000}, "not your user"),
        ]
        for name, device, mode, params, error in cases:
            with self.subTest(name):
                self.assertEqual(device.call("Profile", mode, params), {"error": error})

    def test_two_players_who_invite_each_other_become_friends(self):
        ann, bob = Device(self.server, "udid-ann"), Device(self.server, "udid-bob")
        ann.init()
        bob.init()
        bob.upload(b"bob's town", 7)
        sent = ann.data("Friend", "New", {"force": 1, "friend": str(bob.user)})["user"]["friends"]
        self.assertEqual([(f["user_id"], f["friend_id"], f["status"]) for f in sent], [(ann.user, bob.user, 0)])
        self.assertEqual(ann.call("Profile", "Load", {"uid": bob.user, "pid": 0, "save": 0}), {"error": "not a friend"})
        accepted = bob.data("Friend", "New", {"force": 1, "friend": str(ann.user)})["user"]["friends"]
        self.assertEqual([(f["user_id"], f["friend_id"], f["status"]) for f in accepted], [(ann.user, bob.user, 1)])
        self.assertEqual(accepted[0]["data"]["level"], 0)  # Ann's level, as Bob sees it
        visit = ann.data("Profile", "Load", {"uid": bob.user, "pid": 0, "save": 0})
        self.assertEqual(base64.b64decode(visit["save"]), b"bob's town")
        ann.data("Friend", "Delete", {"friend": bob.user})
        self.assertEqual(ann.call("Profile", "Load", {"uid": bob.user, "pid": 0, "save": 0}), {"error": "not a friend"})

    def test_a_social_account_joins_a_second_device_to_its_user(self):
        first, second = Device(self.server, "udid-phone"), Device(self.server, "udid-tablet")
        first.init()
        second.init()
        self.assertNotEqual(first.user, second.user)
        first.data("Social", "Init", {"uid": first.user, "key": "fb", "sid": "s-1", "photo": ""})
        joined = second.data("Social", "Init", {"uid": second.user, "key": "fb", "sid": "s-1", "photo": ""})
        self.assertEqual(joined["id"], first.user)
        first.upload(b"advanced", 9)
        self.assertEqual(second.data("Profile", "GetList", {"uid": first.user})["list"][0]["level"], 9)

    def test_a_device_that_joined_a_social_account_stays_with_it_under_a_new_device_id(self):
        # The game makes a new device id each time it repeats a failed init; the installation is the same.
        home, device = Device(self.server, "udid-home"), Device(self.server, "udid-retry")
        home.init()
        home.data("Social", "Init", {"uid": home.user, "key": "fb", "sid": "s-retry", "photo": ""})
        device.init()
        joined = device.data("Social", "Init", {"uid": device.user, "key": "fb", "sid": "s-retry", "photo": ""})
        self.assertEqual(joined["id"], home.user)
        for stored_profile in (device.profile, 0):
            with self.subTest(profile_id=stored_profile):
                retry = Device(self.server, "udid-retry")
                retry.profile = stored_profile
                answer = retry.init()
                self.assertEqual(answer["id"], joined["id"])
                self.assertEqual(answer["profile"]["id"], device.profile)
                listed = retry.data("Profile", "GetList", {"uid": joined["id"]})["list"]
                self.assertIn(device.profile, [profile["id"] for profile in listed])
        stranger = Device(self.server, "udid-stranger")
        stranger.profile = device.profile
        self.assertNotEqual(stranger.init()["id"], joined["id"], "a profile id alone names no user")

    def test_maintenance_answers_technical_works_until_it_ends(self):
        device = Device(self.server, "udid-maintenance")
        flag = self.server.data / "maintenance"
        flag.touch()
        try:
            self.assertEqual(device.call("Profile", "Init", {}), {"error": "technical works"})
        finally:
            flag.unlink()
        self.assertIn("data", device.call("Profile", "Init", {"UDID": "udid-maintenance"}))

    def test_garbage_answers_every_broken_kind_in_turn_until_it_ends(self):
        import server  # noqa: E402 - the module the running server is, for its list of broken answers
        device = Device(self.server, "udid-garbage")
        flag = self.server.data / "garbage"
        flag.touch()
        try:
            seen = []
            for _ in range(len(server.GARBAGE)):
                body, content_type = multipart({"mode": "Init", "data": "{}", "code": "x", "ver": "1"})
                seen.append(self.server.post("/api/1/Profile", body, content_type))
            # The turn goes on over every request, a picture's too: after the last kind comes the first again.
            connection = self.server.connection()
            connection.request("GET", "/avatars/2.png")
            answer = connection.getresponse()
            picture = (answer.status, answer.read())
            connection.close()
        finally:
            flag.unlink()
        self.assertEqual(seen, [(status, body) for status, body, _ in server.GARBAGE])
        self.assertEqual(picture, server.GARBAGE[0][:2])
        self.assertIn("data", device.call("Profile", "Init", {"UDID": "udid-garbage"}))

    def test_statistics_batches_are_stored_and_the_log_endpoint_names_an_address(self):
        events = compact([["FIRST"], ["LEVEL", "2"], ["odd", "a\"b\\c"]]) + " " * 99
        body = urllib.parse.urlencode({"udid": "u", "events": events, "ver": "1.0", "rev": "1", "lev": "2"}).encode()
        path = "/content/ANDROID/net.mendwick.game/stat.php?r=0.25"
        self.assertEqual(self.server.post(path, body, "application/x-www-form-urlencoded")[0], 200)
        bad = urllib.parse.urlencode({"events": '[["a"],"b'}).encode()
        self.assertEqual(self.server.post(path, bad, "application/x-www-form-urlencoded")[0], 400)

        def address(platform):
            form = urllib.parse.urlencode({"platform": platform}).encode()
            return self.server.post("/syslog/index.php", form, "application/x-www-form-urlencoded")[1].decode()

        self.assertEqual(address("IOS"), "")
        upload = address("ANDROID")
        self.assertTrue(upload.startswith("https://127.0.0.1:"), upload)
        record = urllib.parse.urlencode({"platform": "ANDROID", "data": "a line"}).encode()
        path = urllib.parse.urlsplit(upload).path
        self.assertEqual(self.server.post(path, record, "application/x-www-form-urlencoded")[0], 200)


class PromotionTest(unittest.TestCase):
    """The cross-promotion content: the configuration names two games, and each picture it names is served."""

    @classmethod
    def setUpClass(cls):
        cls.server = RunningServer([]).start()

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def get(self, path: str) -> tuple[int, bytes]:
        connection = self.server.connection()
        connection.request("GET", path)
        answer = connection.getresponse()
        return answer.status, answer.read()

    def test_the_configuration_and_its_pictures_are_served(self):
        body, content_type = multipart({"r": "0.25"})
        status, answer = self.server.post("/content/ANDROID/net.mendwick.game/art3.json", body, content_type)
        self.assertEqual(status, 200)
        games = json.loads(answer)["data"]
        self.assertEqual(len(games), 2)
        formats = set()
        for game in games:
            for entry in game["files"]:
                with self.subTest(entry["filecode"]):
                    status, picture = self.get(f"/content/images/{entry['filecode']}.{entry['format']}")
                    self.assertEqual(status, 200)
                    self.assertTrue(picture.startswith(b"GIF89a" if entry["format"] == "gif" else b"\x89PNG"))
                    self.assertGreater(len(picture), 100, "shorter answers are not pictures to the game")
                    formats.add(entry["format"])
        self.assertEqual(formats, {"jpg", "gif"})
        for path in ["/content/images/nothing.jpg", "/content/images/../server.py", "/content/images/harbor_icon.gif"]:
            with self.subTest(path):
                self.assertEqual(self.get(path)[0], 404)


class CertificateTest(unittest.TestCase):
    def test_the_certificate_is_made_once_and_kept(self):
        server = RunningServer().start()
        try:
            made = server.cert.read_bytes()
            server.stop(remove=False)
            server.start()
            self.assertEqual(server.cert.read_bytes(), made)
            self.assertEqual(server.post("/nowhere", b"", "text/plain")[0], 400)
        finally:
            server.stop()


class SoakTest(unittest.TestCase):
    """A short run of the soak program, whose full run (./run bench) is too long for every test run."""

    def test_clients_side_by_side_get_their_own_answers_and_wrong_signatures_are_refused(self):
        import sys
        from pathlib import Path
        sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "server"))
        import soak
        self.assertEqual(soak.main(["--clients", "20", "--requests", "600", "--seconds", "120"]), 0)


if __name__ == "__main__":
    unittest.main()
