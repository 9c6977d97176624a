#!/usr/bin/env python3
"""Writes the tower's floor reward dialog and unit ranking dialog layout files beside this script.

MBRewardDialog.ccbi       the reward window at its least height (head and foot, 300 points); the
                          dialog grows it by the list's height round the screen's middle. The list
                          node ("ContentNode") rides in the lower node, so it sinks with the foot
                          and the list grows upwards from it.
MBUnitRankingDialog.ccbi  the ranking window: the floor's header (name, boss, clear mark), the
                          drop-down's node, the list between the two touch-blocking strips (the
                          upper one's bottom is the list's top, the lower one's top its bottom:
                          the dialog sizes the list by their positions) and the note shown
                          without entries.

Run this from anywhere: python3 resources/server/ccbi/manyBattle/make_mbdialogs_layouts.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "fonts/mplus-1c-bold.ttf"
FRAME = "phtml/img/qox/common/dialog-frame.png"
BUTTON = "phtml/sp/image/com/blue-s-btn.png"
BUTTON_ON = "phtml/sp/image/com/red-s-btn.png"
TOWER = "phtml/sp/image/battletower/"
SCREEN_W, SCREEN_H = 640, 960
MIDDLE = (SCREEN_W / 2, SCREEN_H / 2)
INSETS = {"left": 24, "top": 24, "right": 24, "bottom": 24}


def label(text, pos, member=None, cls="Label", size=24, align="center", anchor=(0.5, 0.5), font=FONT):
    node = {"class": cls, "font": font, "fontSize": size, "text": text, "horizontalAlignment": align,
            "anchor": list(anchor), "position": list(pos)}
    if member:
        node["member"] = {"name": member}
    return node


def button(title, pos, selector, size=(240, 64)):
    return {"class": "ControlButton", "title": title, "font": FONT, "fontSize": 24, "preferredSize": list(size),
            "position": list(pos), "backgrounds": {"normal": BUTTON, "highlighted": BUTTON_ON},
            "selector": selector}


def node(member, pos, children, cls="Node", size=None, anchor=None):
    result = {"class": cls, "member": {"name": member}, "position": list(pos), "children": children}
    if size:
        result["size"] = list(size)
    if anchor:
        result["anchor"] = list(anchor)
    return result


def reward_dialog():
    window_w, half_h = 600, 150
    return {"root": {"class": "MBRewardDialog", "size": [SCREEN_W, SCREEN_H], "children": [
        {"class": "Scale9Sprite", "image": FRAME, "insets": INSETS, "size": [window_w, 2 * half_h],
         "anchor": [0.5, 0.5], "position": list(MIDDLE), "member": {"name": "WindowScaleSprite"}},
        node("UpperNode", (MIDDLE[0], MIDDLE[1] + 100), [
            label("Floor Rewards", (0, 0), size=30),
            button("Close", (220, 0), "actionOfCloseButton", size=(120, 56)),
        ]),
        node("LowerNode", (MIDDLE[0], MIDDLE[1] - 100), [
            node("ContentNode", (0, 100), []),
            button("Exchange", (-140, -40), "actionOfMBExchangeButton"),
            button("PvP Exchange", (140, -40), "actionOfPVPExchangeButton"),
        ]),
    ]}}


def swallow(member, y, downwards=False):
    """A touch-blocking strip 40 points high standing at y; a downward one is flipped, so that its
    position is its top edge and it covers the strip below."""
    layer = {"class": "KWSwallowTouchLayerOfTesselBuilder", "member": {"name": member}, "size": [600, 40],
             "position": [20, y]}
    if downwards:
        layer["scale"] = [1, -1]
    return layer


def ranking_dialog():
    list_top, list_bottom = 620, 140
    header = [
        {"class": "Sprite", "position": [100, 90], "member": {"name": "BossSprite"}},
        {"class": "Sprite", "image": TOWER + "line_name_1.png", "anchor": [0, 0.5], "position": [200, 60],
         "member": {"name": "BossAttrSprite"}},
        label("", (220, 60), "BossNameLabel", cls="CCBLabelTTFSharpShadow", size=24, align="left", anchor=(0, 0.5)),
        label("", (200, 130), "FloorNumberLabel", size=30, align="left", anchor=(0, 0.5)),
        {"class": "Sprite", "image": TOWER + "text_boss.png", "anchor": [0, 0.5], "position": [300, 130],
         "member": {"name": "BossTextSprite"}},
        node("ClearLayer", (440, 20), [
            {"class": "Sprite", "image": "phtml/img/qox/common/sumi.png", "position": [50, 50]},
        ], cls="Layer", size=(100, 100)),
    ]
    return {"root": {"class": "MBUnitRankingDialog", "size": [SCREEN_W, SCREEN_H], "children": [
        {"class": "LayerColor", "color": [0, 0, 0], "opacity": 0, "member": {"name": "BGColor"}},
        {"class": "Scale9Sprite", "image": FRAME, "insets": INSETS, "size": [600, 880], "anchor": [0.5, 0.5],
         "position": list(MIDDLE), "member": {"name": "BGFrame"}},
        label("Unit Ranking", (MIDDLE[0], 880), size=30),
        node("EnemyLayer", (40, 650), header, cls="Layer", size=(560, 180)),
        node("DropDownNode", (540, 880), []),
        swallow("TouchTopLayer", list_top),
        {"class": "ScrollView", "member": {"name": "RankingScrollView"}, "position": [20, list_bottom],
         "size": [600, list_top - list_bottom], "container": "ccbi/qox/common/QOXRankingUnitList.ccbi",
         "direction": "vertical", "bounces": True, "clipsToBounds": True},
        swallow("TouchBottomLayer", list_bottom, downwards=True),
        node("NoneRankingNode", (MIDDLE[0], (list_top + list_bottom) / 2), [
            label("No ranking yet for this floor", (0, 0), size=26),
        ]),
        node("MenuNode", (MIDDLE[0], 60), [], size=(560, 80), anchor=(0.5, 0.5)),
        button("Close", (MIDDLE[0], 60), "actionOfCloseButton"),
    ]}}


for name, layout in (("MBRewardDialog.ccbi", reward_dialog()), ("MBUnitRankingDialog.ccbi", ranking_dialog())):
    with open(os.path.join(HERE, name), "w") as f:
        json.dump(layout, f, indent=1)
        f.write("\n")
