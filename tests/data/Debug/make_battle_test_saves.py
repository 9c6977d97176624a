#!/usr/bin/env python3
"""Writes the test battle save files the debug battle data tests read.

They are put together from the single-record save fixtures of tests/data/Battle, so that they hold
what the battle's own resume files hold:
  sv_battle_stage_test.plist    the stage record
  sv_battle_units_test.plist    {"mys": four units, numbered 1 to 4}
  sv_battle_battles_test.plist  {"battles": two waves of two enemies, numbered 11 and 12}
  sv_command_test.plist         {"commands": the three commands}
  command_master.plist          the three commands keyed by id, as the debug command master
Units use commands 101 (level 1) and 205 (level 0); enemies 101 and 301 (level 3).
Run from anywhere: python3 tests/data/Debug/make_battle_test_saves.py
"""

import copy
import os
import plistlib

HERE = os.path.dirname(os.path.abspath(__file__))
BATTLE = os.path.join(HERE, "..", "Battle")


def read(name):
    with open(os.path.join(BATTLE, name), "rb") as f:
        return plistlib.load(f)


def write(name, value):
    with open(os.path.join(HERE, name), "wb") as f:
        plistlib.dump(value, f, sort_keys=False)


def character(template, number, card_id, commands, enemy):
    record = copy.deepcopy(template)
    record["character_number"] = str(number)
    record["character_type"] = "2" if enemy else "1"
    record["positoin_status"] = "3"
    record["at_status"] = "1"
    for key in ("buff_effects", "abnormal_effects", "wave_started", "random_ref_index"):
        record.pop(key, None)
    data = record["character_data"]
    data["m_card_id"] = str(card_id)
    data["is_boss"] = "0"
    for slot in range(1, 11):
        data["m_command_id%d" % slot] = str(commands[slot - 1]) if slot <= len(commands) else "0"
    data.pop("commands", None)
    return record


def main():
    unit = read("sv_battle_unit.plist")
    stage = read("sv_battle_stage.plist")
    stage["battle_stage_index"] = "0"
    stage["battle_count"] = "2"
    write("sv_battle_stage_test.plist", stage)
    write("sv_battle_units_test.plist",
          {"mys": [character(unit, n, 10020 + n, [101, 205], False) for n in range(1, 5)]})

    waves = []
    for index in range(2):
        wave = copy.deepcopy(read("sv_battle_battle.plist"))
        wave["wave_index"] = str(index)
        wave["vs_num"] = "2"
        wave["battle_end_turn"] = "-1"
        wave["battle_end_wait"] = "-1"
        wave["battle_end_result"] = "-1"
        wave["battle_end_command"] = ""
        wave["battle_end_time"] = "-999.000000"
        wave["vss"] = [character(unit, 11 + i, 20000 + 10 * index + i, [101, 301], True) for i in range(2)]
        waves.append(wave)
    write("sv_battle_battles_test.plist", {"battles": waves})

    light = read("sv_command_101.plist")
    plain = read("sv_command_205.plist")
    strong = copy.deepcopy(plain)
    strong["id"] = "301"
    strong["effect_file_id"] = "301"
    strong["lv"] = "3"
    strong["name"] = "Heavy Blow"
    commands = [light, plain, strong]
    write("sv_command_test.plist", {"commands": commands})
    write("command_master.plist", {c["id"]: c for c in commands})


if __name__ == "__main__":
    main()
