#!/usr/bin/env python3
"""Writes the evolution base list's select layout, QOXUnitListEvoBaseSelectLayer.ccbi.

The 640 x 960 screen: the evolution picker filling the content node, the top bar with the back,
decide and sort buttons and the count of units held, the filter strip, and the panel above the
hint strip (the footer is 120 high and the hint 30, so the panel's touch area spans y 150 to 280).
The panel holds the fixed evolution's five material slots (picture 101, dark cover 102, held
count 103) and the divided evolution's seven result slots (picture 101, dark cover 102).

Run this from anywhere: python3 resources/server/ccbi/qox/unitevo/make_evo_base_layout.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "fonts/mplus-1c-bold.ttf"
FRAME = "phtml/img/qox/common/dialog-frame.png"
PLACEHOLDER = "phtml/sp/image/com/undefined.png"
COVER = "phtml/img/qox/common/unit_icon_black.png"
PANEL_Y = 150
PANEL_HEIGHT = 130


def button(title, position, selector, member, width):
    node = {"class": "ControlButton", "title": title, "font": FONT, "fontSize": 24,
            "preferredSize": [width, 48], "position": list(position),
            "backgrounds": {"normal": FRAME, "highlighted": FRAME}, "selector": selector}
    if member:
        node["member"] = {"name": member}
    return node


def mate_slot(tag, x):
    return {"class": "Node", "tag": tag, "size": [100, 110], "anchor": [0.5, 0.5], "position": [x, 55],
            "visible": False,
            "children": [
                {"class": "Sprite", "tag": 101, "image": PLACEHOLDER, "position": [50, 64], "scale": 0.84},
                {"class": "Sprite", "tag": 102, "image": COVER, "position": [50, 64], "scale": 0.84,
                 "opacity": 170},
                {"class": "CCBLabelTTFShadow", "tag": 103, "font": FONT, "fontSize": 16, "text": "Held: 0",
                 "anchor": [0.5, 0.5], "position": [50, 10]}]}


def result_slot(tag, x):
    return {"class": "Node", "tag": tag, "size": [84, 84], "anchor": [0.5, 0.5], "position": [x, 55],
            "visible": False,
            "children": [
                {"class": "Sprite", "tag": 101, "image": PLACEHOLDER, "position": [42, 42], "scale": 0.76},
                {"class": "Sprite", "tag": 102, "image": COVER, "position": [42, 42], "scale": 0.76,
                 "opacity": 170}]}


def layout():
    normal = {"class": "Node", "size": [640, PANEL_HEIGHT], "position": [0, 0], "visible": False,
              "member": {"name": "NormalEvoNode"},
              "children": [{"class": "Node", "size": [640, 110], "position": [0, 10],
                            "member": {"name": "EvoMateNode"},
                            "children": [mate_slot(101 + i, 80 + 120 * i) for i in range(5)]}]}
    divided = {"class": "Node", "size": [640, PANEL_HEIGHT], "position": [0, 0], "visible": False,
               "member": {"name": "DivEvoNode"},
               "children": [{"class": "Node", "size": [640, 110], "position": [0, 10],
                             "member": {"name": "DivListNode"},
                             "children": [result_slot(101 + i, 68 + 84 * i) for i in range(7)]}]}
    return {"root": {"class": "QOXUnitListEvoBaseSelectLayer", "size": [640, 960], "children": [
        {"class": "Node", "size": [640, 810], "position": [0, 0], "member": {"name": "Content"},
         "children": [{"class": "LayoutFile", "file": "ccbi/qox/common/QOXUnitPickerByEvo.ccbi",
                       "position": [0, 0], "member": {"name": "Picker"}}]},
        {"class": "Layer", "size": [640, PANEL_HEIGHT], "position": [0, PANEL_Y],
         "member": {"name": "bottomTouchLayer"}, "children": [normal, divided]},
        {"class": "KWSwallowTouchLayerOfTesselBuilder", "size": [640, 150], "position": [0, 810],
         "member": {"name": "SwallowLayer"}},
        {"class": "Sprite", "image": "phtml/img/qox/common/line_bg.png", "position": [320, 922],
         "scale": [5.82, 2.4], "member": {"name": "TopBar"}},
        {"class": "Node", "size": [640, 50], "position": [0, 820], "visible": False,
         "member": {"name": "FilterRootNode"},
         "children": [{"class": "Node", "position": [16, 25], "member": {"name": "FilterIconNode"}}]},
        button("Back", (80, 922), "actionOfBackButton", "BackButton", 120),
        button("Decide", (250, 922), "actionOfDecisionButton", None, 140),
        button("Sort", (520, 922), "actionOfSortButton", "SortButton", 220),
        {"class": "Label", "font": FONT, "fontSize": 18, "text": "", "horizontalAlignment": "left",
         "anchor": [0, 0.5], "position": [150, 24], "member": {"name": "SortTypeLabel"}},
        {"class": "CCBLabelTTFShadow", "font": FONT, "fontSize": 22, "text": "",
         "horizontalAlignment": "right", "anchor": [1, 0.5], "position": [400, 922],
         "member": {"name": "UnitCountLabel"}},
    ]}}


if __name__ == "__main__":
    with open(os.path.join(HERE, "QOXUnitListEvoBaseSelectLayer.ccbi"), "w") as out:
        json.dump(layout(), out, indent=1)
        out.write("\n")
