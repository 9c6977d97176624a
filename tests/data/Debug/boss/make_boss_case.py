#!/usr/bin/env python3
"""Writes the boss battle test's case 210025 ("Chapter 1 Boss"): its four save files, as the
developer puts them under "AppData/save/" for the test to read.

  210025_sv_battle_stage.plist    the stage record
  210025_sv_battle_units.plist    {"mys": four units}
  210025_sv_battle_battles.plist  {"battles": two waves; the second wave's first enemy is the boss}
  210025_sv_command.plist         {"commands": the commands of units and enemies}

They are the test battle saves of the folder above (make_battle_test_saves.py), renamed for the
case, on background 101 and the unit pictures 10011 to 10014 of the sample pack, with the second
wave's first enemy made the boss.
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
    # The case plays on the sample pack's background and unit pictures, so a host run finds
    # every picture it shows.
    stage = copy.deepcopy(read("sv_battle_stage_test.plist"))
    stage["background_id"] = "101"
    write("sv_battle_stage.plist", stage)
    units = copy.deepcopy(read("sv_battle_units_test.plist"))
    for unit in units["mys"]:
        card = unit["character_data"]["m_card_id"]
        if card.startswith("1002"):
            unit["character_data"]["m_card_id"] = "1001" + card[4:]
    write("sv_battle_units.plist", units)
    battles = copy.deepcopy(read("sv_battle_battles_test.plist"))
    battles["battles"][-1]["vss"][0]["character_data"]["is_boss"] = "1"
    write("sv_battle_battles.plist", battles)
    write("sv_command.plist", read("sv_command_test.plist"))


if __name__ == "__main__":
    main()
