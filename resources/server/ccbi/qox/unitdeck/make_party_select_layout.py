#!/usr/bin/env python3
"""Writes the party page's select layer layout, QOXUnitListDeckAllSelectLayer.ccbi, into this folder.

A 640 x 960 layer: the top bar with the back and sort buttons and the unit count; "Content" with the
"PickerParent" that the party picker (made per list reply) fills; and the "BottomBoard" above the
hint strip and the footer, with the cost against the cost limit, the leader skill and two sets of
buttons: "RecommendNode" (overlay switches, recommendation, decision) and "NoneRecommendNode"
(the same without recommendation). In both sets the command switch buttons are tagged 1 (shown
while the overlay is on) and 2 (while it is off), the equipment ones 4 and 5, and a
touch-swallowing layer under the buttons is tagged 3; the decision button is tagged 6 and the
recommendation button 7.

Run this from anywhere: python3 resources/server/ccbi/qox/unitdeck/make_party_select_layout.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
WIDTH, HEIGHT = 640, 960
CONTENT_HEIGHT = 810
# The party pickers are laid out this high.
PICKER_HEIGHT = 800
# The board sits on the hint strip (30 high) over the footer (120 high).
BOARD_Y, BOARD_HEIGHT = 150, 130
BUTTON_ROW_HEIGHT = 52
FONT = "fonts/mplus-1c-bold.ttf"
FRAME = "phtml/img/qox/common/dialog-frame.png"
BLUE = "phtml/sp/image/com/blue-s-btn.png"
RED = "phtml/sp/image/com/red-s-btn.png"


def button(title, selector, x, y, width, picture=BLUE, tag=None, member=None, visible=None):
    node = {
        "class": "ControlButton", "title": title, "font": FONT, "fontSize": 20,
        "titleColor": [255, 255, 255],
        "backgrounds": {"normal": picture, "highlighted": picture},
        "preferredSize": [width, 44], "anchor": [0.5, 0.5], "position": [x, y],
    }
    if selector:
        node["selector"] = selector
    if tag is not None:
        node["tag"] = tag
    if member:
        node["member"] = {"name": member}
    if visible is not None:
        node["visible"] = visible
    return node


def label(text, x, y, size, cls="Label", anchor=(0, 0.5), member=None):
    node = {"class": cls, "font": FONT, "fontSize": size, "text": text,
            "anchor": list(anchor), "position": [x, y]}
    if member:
        node["member"] = {"name": member}
    return node


def button_set(name, with_recommend):
    y = BUTTON_ROW_HEIGHT // 2
    if with_recommend:
        command_x, equip_x, decision_x, width = 80, 230, 550, 140
    else:
        command_x, equip_x, decision_x, width = 100, 290, 510, 170
    children = [
        # Under the buttons, so they hear their touches first; the rest of the row is swallowed.
        {"class": "KWSwallowTouchLayerOfTesselBuilder", "tag": 3,
         "size": [WIDTH, BUTTON_ROW_HEIGHT], "position": [0, 0]},
        button("Command: On", "actionOfCommandButton", command_x, y, width, tag=1, visible=False),
        button("Command: Off", "actionOfCommandButton", command_x, y, width, tag=2),
        button("Equip: On", "actionOfEquipButton", equip_x, y, width, tag=4, visible=False),
        button("Equip: Off", "actionOfEquipButton", equip_x, y, width, tag=5),
        button("Set", "actionOfDecisionButton", decision_x, y, width, picture=RED, tag=6),
    ]
    if with_recommend:
        children.append(button("Auto", "actionOfRecommendButton", 390, y, width, tag=7))
    return {"class": "Node", "size": [WIDTH, BUTTON_ROW_HEIGHT], "position": [0, 2],
            "visible": with_recommend, "member": {"name": name}, "children": children}


def layout():
    board = {
        "class": "Node", "size": [WIDTH, BOARD_HEIGHT], "position": [0, BOARD_Y],
        "member": {"name": "BottomBoard"},
        "children": [
            {"class": "KWSwallowTouchLayerOfTesselBuilder", "size": [WIDTH, BOARD_HEIGHT], "position": [0, 0],
             "member": {"name": "bottomTouchLayer"}},
            {"class": "Scale9Sprite", "image": FRAME,
             "insets": {"left": 24, "top": 24, "right": 24, "bottom": 24},
             "size": [WIDTH, BOARD_HEIGHT], "anchor": [0, 0], "position": [0, 0]},
            label("Cost", 20, 112, 20),
            label("0", 150, 112, 22, anchor=(1, 0.5), member="costLabel"),
            label("/0", 150, 112, 22, member="costMaxLabel"),
            label("None", 20, 86, 20, cls="CCBLabelTTFSharpShadow", member="LSkillNameLabel"),
            label("", 20, 64, 16, cls="CCBLabelTTFSharpShadow", member="LSkillDetailLabel"),
            button("Clear", None, 580, 112, 96, visible=False, member="clearButton"),
            button_set("RecommendNode", True),
            button_set("NoneRecommendNode", False),
        ],
    }
    return {"root": {
        "class": "QOXUnitListDeckAllSelectLayer",
        "size": [WIDTH, HEIGHT],
        "children": [
            {"class": "Node", "size": [WIDTH, CONTENT_HEIGHT], "position": [0, 0], "member": {"name": "Content"},
             "children": [
                 {"class": "Node", "size": [WIDTH, PICKER_HEIGHT], "position": [0, 0],
                  "member": {"name": "PickerParent"}},
             ]},
            board,
            {"class": "KWSwallowTouchLayerOfTesselBuilder", "size": [WIDTH, HEIGHT - CONTENT_HEIGHT],
             "position": [0, CONTENT_HEIGHT], "member": {"name": "SwallowLayer"}},
            {"class": "Sprite", "image": "phtml/img/qox/common/line_bg.png", "position": [320, 922],
             "scale": [5.82, 2.4], "member": {"name": "TopBar"}},
            {"class": "Node", "size": [WIDTH, 50], "position": [0, 820], "visible": False,
             "member": {"name": "FilterRootNode"},
             "children": [{"class": "Node", "position": [16, 25], "member": {"name": "FilterIconNode"}}]},
            {"class": "ControlButton", "title": "Back", "font": FONT, "fontSize": 24, "preferredSize": [120, 48],
             "position": [80, 922], "backgrounds": {"normal": FRAME, "highlighted": FRAME},
             "selector": "actionOfBackButton", "member": {"name": "BackButton"}},
            {"class": "ControlButton", "title": "Sort", "font": FONT, "fontSize": 24, "preferredSize": [220, 48],
             "position": [520, 922], "backgrounds": {"normal": FRAME, "highlighted": FRAME},
             "selector": "actionOfSortButton", "member": {"name": "SortButton"}},
            {"class": "Label", "font": FONT, "fontSize": 18, "text": "", "horizontalAlignment": "left",
             "anchor": [0, 0.5], "position": [150, 24], "member": {"name": "SortTypeLabel"}},
            {"class": "CCBLabelTTFShadow", "font": FONT, "fontSize": 22, "text": "", "horizontalAlignment": "right",
             "anchor": [1, 0.5], "position": [400, 922], "member": {"name": "UnitCountLabel"}},
        ],
    }}


with open(os.path.join(HERE, "QOXUnitListDeckAllSelectLayer.ccbi"), "w") as out:
    json.dump(layout(), out, indent=1)
    out.write("\n")
