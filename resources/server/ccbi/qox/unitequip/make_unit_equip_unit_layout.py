#!/usr/bin/env python3
"""Writes the unit equipment page's select layout, QOXUnitListEquipUnitSelectLayer.ccbi.

The unit list page's screen (../unitlist/QOXUnitListSelectLayer.ccbi: the top bar with the back and
sort buttons and the count of units held, the filter strip, the content node) with the
equipment-unit picker, its grid under the weapon, armour, accessory and all buttons, in the content
node.

Run this from anywhere: python3 resources/server/ccbi/qox/unitequip/make_unit_equip_unit_layout.py
"""
import copy
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
UNIT_LIST = os.path.join(HERE, "..", "unitlist", "QOXUnitListSelectLayer.ccbi")
PICKER = "ccbi/qox/common/QOXUnitPickerByEquipUnit.ccbi"


def layout():
    with open(UNIT_LIST) as f:
        screen = copy.deepcopy(json.load(f))
    root = screen["root"]
    root["class"] = "QOXUnitListEquipUnitSelectLayer"
    for child in root["children"]:
        if child.get("member", {}).get("name") == "Content":
            child["children"] = [{"class": "LayoutFile", "file": PICKER, "position": [0, 0],
                                  "member": {"name": "Picker"}}]
    return screen


if __name__ == "__main__":
    with open(os.path.join(HERE, "QOXUnitListEquipUnitSelectLayer.ccbi"), "w") as out:
        json.dump(layout(), out, indent=1)
        out.write("\n")
