"""Tests for tools/make_room_art.py: the rules it refuses to break, and the room table and art it wrote."""

import json
import pathlib
import re
import sys
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.dont_write_bytecode = True
sys.path.insert(0, str(ROOT / "tools"))
import make_room_art  # noqa: E402


def read_content(path):
    """A content file: JSON with whole-line comments."""
    return json.loads(re.sub(r"^\s*//.*$", "", path.read_text(), flags=re.M))


def item(name, *variants):
    return {"name": name, "variants": [{"name": v, "parts": [{"image": f"{name}_{v}"}]} for v in variants]}


def group(name, change, items=None, locked=()):
    return {"name": name, "itemList": items if items is not None else [name],
            "levels": [{"itemStates": [{"item": name, "change": change}]}],
            "lockedVariants": [{"variant": v, "lockType": "price"} for v in locked]}


class CheckRoomTest(unittest.TestCase):
    def check(self, items, groups, stages=None, sprites=None):
        stages = stages or [{"name": g["name"]} for g in groups]
        sprites = sprites if sprites is not None else {
            part["image"]: "atlas" for i in items for v in i["variants"] for part in v["parts"]}
        make_room_art.check_room("room", items, groups, stages, sprites)

    def test_a_sound_room_passes(self):
        self.check([item("bar", "v0", "v1", "v2"), item("mess", "v0", "v1")],
                   [group("bar", "Upgraded", locked=["v2"]), group("mess", "Empty")])

    def test_each_broken_rule_is_named(self):
        cases = [
            ("stage without a group", [item("bar", "v0", "v1")], [], [{"name": "bar"}], None,
             "needs a group and a main item"),
            ("main item not in its group", [item("bar", "v0", "v1")], [group("bar", "Upgraded", items=[])], None,
             None, "listed in itemList"),
            ("changed item without a look besides v0", [item("bar", "v0")], [group("bar", "Repaired")], None, None,
             "no look besides v0"),
            ("chooser with every look locked", [item("bar", "v0", "v1", "v2")],
             [group("bar", "Upgraded", locked=["v1", "v2"])], None, None, "no free look"),
            ("emptied item that does not start in v0", [item("mess", "v1", "v2")], [group("mess", "Empty")], None,
             None, "does not start in v0"),
            ("part without its sprite", [item("bar", "v0", "v1")], [group("bar", "Upgraded")], None, {},
             "bar_v1: no such sprite"),
        ]
        for label, items, groups, stages, sprites, fault in cases:
            with self.subTest(label):
                with self.assertRaises(SystemExit) as stop:
                    self.check(items, groups, stages, sprites)
                self.assertIn(fault, str(stop.exception))


class WrittenRoomsTest(unittest.TestCase):
    """What the script last wrote, as the room code and the asset build read it."""

    @classmethod
    def setUpClass(cls):
        cls.rooms = read_content(ROOT / "content/tables/Rooms.json")["entries"]
        manifest = read_content(ROOT / "content/art/sprites.json")
        cls.atlas = {name: entry["atlas"] for name, entry in manifest["sprites"].items()}

    def test_every_part_sits_where_its_picture_was_cut_from_the_room(self):
        # a part's position is its centre from the room's bottom left, and its size the extent of its SVG
        for room in self.rooms:
            for entry in room["items"]:
                for variant in entry["variants"]:
                    for part in variant["parts"]:
                        with self.subTest(part["image"]):
                            svg = (ROOT / "content/art/rooms" / f"{part['image']}.svg").read_text()
                            x, y, w, h = map(float, re.search(r'viewBox="([^"]+)"', svg).group(1).split())
                            self.assertEqual(part["size"], [w, h])
                            self.assertEqual(part["position"][:2],
                                             [x + w / 2, make_room_art.ROOM_H - (y + h / 2)])

    def test_every_part_has_a_slot_of_its_item_in_the_rooms_atlases(self):
        for room in self.rooms:
            slots = {slot["part"]: slot["item"] for slot in room["slots"]}
            for entry in room["items"]:
                for variant in entry["variants"]:
                    for part in variant["parts"]:
                        with self.subTest(part["image"]):
                            # the view hides an item by its slots, found by the item's name
                            self.assertEqual(slots.get(part["slot"]), entry["name"])
                            self.assertIn(self.atlas.get(part["image"]), room["atlases"])

    def test_a_finished_room_switches_atlas_at_most_twice(self):
        # each run of parts from one atlas, in drawing order, is a draw call
        for room in self.rooms:
            shown = {}
            for entry in room["items"]:
                look = entry["variants"][-1]
                for part in look["parts"]:
                    shown[part["slot"]] = self.atlas[part["image"]]
            order = [shown[slot["part"]] for slot in room["slots"] if slot["part"] in shown]
            runs = 1 + sum(a != b for a, b in zip(order, order[1:]))
            with self.subTest(room["name"]):
                self.assertLessEqual(runs, 3)


if __name__ == "__main__":
    unittest.main()
