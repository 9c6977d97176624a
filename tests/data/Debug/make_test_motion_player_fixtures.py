#!/usr/bin/env python3
"""Writes the fixtures of the test motion player's suites.

test_motion_player/spine/character/motion/land/<file>   skeletons of attack type 2 ("spear.json") and
        its shared base, damage and icon files, each with animations of its own, so that a file's
        animation list tells the files apart. They are the pack's samples with fewer animations;
        the suites put the folder before the pack, whose atlases they keep.
test_motion_player_master.json                          a debug character master: ids 30, 10 and 20
        in that key order, one record without a name, one whose first command is not its attack
        type, attributes 0 to 7 spread over them.

Run this from anywhere: python3 tests/data/Debug/make_test_motion_player_fixtures.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
SAMPLES = os.path.join(ROOT, "resources", "server", "spine", "character", "motion", "land")
OUT = os.path.join(HERE, "test_motion_player", "spine", "character", "motion", "land")

# In data order; the attack file's idling plays its jump first.
FILES = {
    "spear.json": ["play", "jump", "idling", "idling-attack", "idling-magic", "attack1"],
    "base.json": ["play", "walk", "dash", "idling"],
    "damage.json": ["play", "damage", "dead"],
    "icon.json": ["play", "idling"],
}

MASTER = {
    "30": {"id": 30, "name": "Gale Archer", "rare": 3, "attribute": 7, "atk_type": 4, "m_command_id1": 4},
    "10": {"id": 10, "name": "Ember Lancer", "rare": 4, "attribute": 1, "atk_type": 2, "move": 1,
           "m_command_id1": 2},
    "20": {"id": 20, "rare": 2, "attribute": 0, "atk_type": 2, "move": 1, "m_command_id1": 9},
}


def subset(sample, names):
    with open(os.path.join(SAMPLES, sample), encoding="utf-8") as f:
        data = json.load(f)
    data["animations"] = {name: data["animations"][name] for name in names}
    return data


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, animations in FILES.items():
        with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
            json.dump(subset(name, animations), f, indent=1)
            f.write("\n")
    with open(os.path.join(HERE, "test_motion_player_master.json"), "w", encoding="utf-8") as f:
        json.dump(MASTER, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
