#!/usr/bin/env python3
"""Writes the unit collection's list layout, QOXUnitCollectionSelectLayer.ccbi.

The 640 x 960 screen: the attribute picker (its own file, ccbi/qox/common/QOXUnitPickerByAttribute.ccbi,
640 x 800 with the tab strip on top) from the bottom edge up, and above it the top bar with the
back button and the counter of owned against listed units of the shown attribute. The pictures
are the shared ones already in the pack's downloaded half.

Run this from anywhere:
python3 resources/server/ccbi/qox/unitcollection/make_unit_collection_select_layout.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "fonts/mplus-1c-bold.ttf"
FRAME = "phtml/img/qox/common/dialog-frame.png"
BAR = "phtml/img/qox/common/line_bg.png"
PICKER = "ccbi/qox/common/QOXUnitPickerByAttribute.ccbi"
WIDTH, HEIGHT = 640, 960
BAR_Y = 922


def layout():
    return {"root": {"class": "QOXUnitCollectionSelectLayer", "size": [WIDTH, HEIGHT], "children": [
        {"class": "LayoutFile", "file": PICKER, "position": [0, 0], "member": {"name": "Picker"}},
        {"class": "Sprite", "image": BAR, "position": [WIDTH // 2, BAR_Y], "scale": [5.82, 2.4],
         "member": {"name": "TopBar"}},
        {"class": "ControlButton", "title": "Back", "font": FONT, "fontSize": 24, "preferredSize": [120, 48],
         "position": [80, BAR_Y], "backgrounds": {"normal": FRAME, "highlighted": FRAME},
         "selector": "actionOfBackButton", "member": {"name": "BackButton"}},
        {"class": "Label", "font": FONT, "fontSize": 26, "text": "Collection", "position": [WIDTH // 2, BAR_Y],
         "anchor": [0.5, 0.5]},
        {"class": "CCBLabelTTFShadow", "font": FONT, "fontSize": 22, "text": "0 / 0", "horizontalAlignment": "right",
         "anchor": [1, 0.5], "position": [WIDTH - 24, BAR_Y], "member": {"name": "CollectionCount"}},
    ]}}


with open(os.path.join(HERE, "QOXUnitCollectionSelectLayer.ccbi"), "w") as f:
    json.dump(layout(), f, indent=1)
    f.write("\n")
