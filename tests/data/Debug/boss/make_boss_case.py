#!/usr/bin/env python3
"""Writes the boss battle test's case 210025 ("Chapter 1 Boss"): its four save files, as the
developer puts them under "AppData/save/" for the test to read.

  210025_sv_battle_stage.plist    the stage record
  210025_sv_battle_units.plist    {"mys": four units}
  210025_sv_battle_battles.plist  {"battles": two waves; the second wave's first enemy is the boss}
  210025_sv_command.plist         {"commands": the commands of units and enemies}

They are the test battle saves of the folder above (make_battle_test_saves.py), renamed for the
case, with the second wave's first enemy made the boss.
Run from anywhere: python3 tests/data/Debug/boss/make_boss_case.py
"""

import copy
import os
import plistlib

HERE = os.path.dirname(os.path.abspath(__file__))
SAVES = os.path.join(HERE, "..")
CASE_ID = 210025


def read(name):
    with open(os.path.join(SAVES, name), "rb") as f:
        return plistlib.load(f)


def write(file, value):
    with open(os.path.join(HERE, "%d_%s" % (CASE_ID, file)), "wb") as f:
        plistlib.dump(value, f, sort_keys=False)


def main():
    write("sv_battle_stage.plist", read("sv_battle_stage_test.plist"))
    write("sv_battle_units.plist", read("sv_battle_units_test.plist"))
    battles = copy.deepcopy(read("sv_battle_battles_test.plist"))
    battles["battles"][-1]["vss"][0]["character_data"]["is_boss"] = "1"
    write("sv_battle_battles.plist", battles)
    write("sv_command.plist", read("sv_command_test.plist"))


if __name__ == "__main__":
    main()
