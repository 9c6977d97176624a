#!/usr/bin/env python3
"""Writes the party pickers' layouts, one per party size, into this folder.

QOXUnitPickerByDeck_N.ccbi  (N = 1 .. 10): a 640 x 800 picker whose icon list fills it, with the
slot frame and the slot menu across its top: rows of five 112 x 112 slot buttons, 128 points apart,
tagged 1 .. N left to right and top to bottom, each calling "actionOfModeMenuItem".

Run this from anywhere: python3 resources/server/ccbi/qox/common/make_party_picker_layouts.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
WIDTH, HEIGHT = 640, 800
PER_ROW, PITCH, MARGIN = 5, 128, 8
SLOT_PICTURE = "phtml/img/qox/picker/deck_slot.png"
FRAME_PICTURE = "phtml/img/qox/picker/deck_frame.png"


def layout(slots):
    rows = (slots + PER_ROW - 1) // PER_ROW
    menu_height = rows * PITCH + 2 * MARGIN
    items = []
    for slot in range(1, slots + 1):
        row, col = divmod(slot - 1, PER_ROW)
        items.append({
            "class": "MenuItemImage",
            "tag": slot,
            "position": [64 + col * PITCH, menu_height - MARGIN - PITCH // 2 - row * PITCH],
            "normalImage": SLOT_PICTURE,
            "selectedImage": SLOT_PICTURE,
            "selector": "actionOfModeMenuItem",
        })
    return {"root": {
        "class": "QOXUnitPickerByDeck",
        "size": [WIDTH, HEIGHT],
        "children": [
            {"class": "QOXIconList", "size": [WIDTH, HEIGHT], "position": [0, 0],
             "member": {"name": "IconList"}},
            {"class": "Scale9Sprite", "image": FRAME_PICTURE,
             "insets": {"left": 12, "top": 12, "right": 12, "bottom": 12},
             "size": [WIDTH, menu_height], "anchor": [0.5, 0], "position": [WIDTH // 2, HEIGHT - menu_height],
             "member": {"name": "BGFrame"}},
            {"class": "Menu", "size": [WIDTH, menu_height], "position": [0, HEIGHT - menu_height],
             "member": {"name": "ModeSelectMenu"}, "children": items},
        ],
    }}


for count in range(1, 11):
    with open(os.path.join(HERE, "QOXUnitPickerByDeck_%d.ccbi" % count), "w") as out:
        json.dump(layout(count), out, indent=1)
        out.write("\n")
