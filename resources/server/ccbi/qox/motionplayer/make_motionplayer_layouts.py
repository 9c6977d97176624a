#!/usr/bin/env python3
"""Writes the motion player's panel layouts beside this script, and the highlight picture they use.

QOXMotionPlayerMotionChanger.ccbi      two rows of motion buttons (tags are motion ids; 2 is idling)
                                       under the tag-100 node, and the hidden blinking "HighLight".
QOXMotionPlayerConfigChanger.ccbi      loop on (tag 1) and off (tag 2), faster (tag 1) and slower
                                       (tag 2), the direction button and the two value labels.
QOXMotionPlayerBGChanger.ccbi          the swatch groups (tags 100 and 101) in the tag-10 container.
QOXMotionPlayerCommonInfo.ccbi         the top bar: back, panel paging, four panel buttons, unit
                                       paging, the unit's name, index, rarity and attribute.
QOXMotionPlayerHelp.ccbi               the help panel's texts.
QOXMotionPlayerControllerAllInOne.ccbi the motion buttons beside an embedded background changer.

phtml/img/qox/motionplayer/highlight.png   120 x 56, the highlight laid over the chosen motion.

The panels are 640 x 200 points, the strip's height; the bar is 640 x 120. Run this from anywhere:
python3 resources/server/ccbi/qox/motionplayer/make_motionplayer_layouts.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = HERE
for _ in range(3):
    SERVER = os.path.dirname(SERVER)
ROOT = os.path.dirname(os.path.dirname(SERVER))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

FONT = "fonts/mplus-1c-bold.ttf"
BUTTON = "phtml/sp/image/com/blue-s-btn.png"
BUTTON_ON = "phtml/sp/image/com/red-s-btn.png"
HIGHLIGHT = "phtml/img/qox/motionplayer/highlight.png"
PANEL_W, PANEL_H = 640, 200
BAR_H = 120
BUTTON_SIZE = (120, 56)

# Motion ids of the battle motion table, by row.
MOTION_ROWS = [
    [("Idle", 2), ("Walk", 5), ("Dash", 6), ("Jump", 7), ("Win", 12)],
    [("Attack", 20), ("Magic", 28), ("Dead", 8), ("Power Up", 10), ("Alarm", 19)],
]
# Swatch groups: colour names and RGB.
SWATCH_ROWS = [
    [(0, 0, 0), (255, 255, 255), (128, 128, 128), (40, 60, 120)],
    [(0, 160, 0), (0, 0, 255), (200, 40, 40), (240, 200, 60)],
]


def label(text, pos, member=None, size=24, anchor=(0.5, 0.5), align="center"):
    node = {"class": "Label", "font": FONT, "fontSize": size, "text": text, "horizontalAlignment": align,
            "anchor": list(anchor), "position": list(pos)}
    if member:
        node["member"] = {"name": member}
    return node


def button(title, pos, tag=None, selector=None, member=None, size=BUTTON_SIZE):
    node = {"class": "ControlButton", "title": title, "font": FONT, "fontSize": 22, "preferredSize": list(size),
            "position": list(pos), "backgrounds": {"normal": BUTTON, "highlighted": BUTTON_ON}}
    if tag is not None:
        node["tag"] = tag
    if selector:
        node["selector"] = selector
    if member:
        node["member"] = {"name": member}
    return node


def motion_rows(width):
    """The tag-100 node: one node per row, each holding that row's motion buttons."""
    rows = []
    step = width / len(MOTION_ROWS[0])
    size = (min(BUTTON_SIZE[0], step - 8), BUTTON_SIZE[1])
    for index, row in enumerate(MOTION_ROWS):
        buttons = [button(title, (step * (i + 0.5), 0), tag=motion, selector="actionOfButton", size=size)
                   for i, (title, motion) in enumerate(row)]
        rows.append({"class": "Node", "position": [0, PANEL_H - 60 - 80 * index], "children": buttons})
    return {"class": "Node", "tag": 100, "children": rows}


def highlight():
    return {"class": "Sprite", "image": HIGHLIGHT, "visible": False, "member": {"name": "HighLight"}}


def motion_changer():
    return {"root": {"class": "QOXMotionPlayerMotionChanger", "size": [PANEL_W, PANEL_H], "children": [
        motion_rows(PANEL_W), highlight()]}}


def config_changer():
    row_loop, row_speed, row_direction = 160, 100, 40
    return {"root": {"class": "QOXMotionPlayerConfigChanger", "size": [PANEL_W, PANEL_H], "children": [
        label("Loop", (80, row_loop)),
        label("ON", (220, row_loop), member="LoopValueLabel"),
        button("ON", (380, row_loop), tag=1, selector="SwitchLoop", member="LoopONButton"),
        button("OFF", (520, row_loop), tag=2, selector="SwitchLoop", member="LoopOFFButton"),
        label("Speed", (80, row_speed)),
        label("x1.0", (220, row_speed), member="SpeedValueLabel"),
        button("Slower", (380, row_speed), tag=2, selector="ChangeSpeed"),
        button("Faster", (520, row_speed), tag=1, selector="ChangeSpeed"),
        label("Direction", (80, row_direction)),
        button("Turn", (450, row_direction), selector="ChangeDirection", size=(260, 56)),
    ]}}


def swatch_groups(x0, width, first_tag=100):
    """Swatch groups, one row each, 80 x 60 swatches."""
    groups = []
    step = width / len(SWATCH_ROWS[0])
    for index, row in enumerate(SWATCH_ROWS):
        swatches = [{"class": "QOXMotionPlayerBGLayerColor", "color": list(rgb), "opacity": 255, "size": [80, 60],
                     "position": [x0 + step * i + (step - 80) / 2, 0]} for i, rgb in enumerate(row)]
        groups.append({"class": "Node", "tag": first_tag + index, "position": [0, PANEL_H - 90 - 80 * index],
                       "children": swatches})
    return groups


def bg_changer():
    # The tag-1 node is a caption, no swatch group: only tags from 100 on are.
    container = {"class": "Node", "tag": 10, "children": [
        {"class": "Node", "tag": 1, "children": [label("Background", (PANEL_W / 2, PANEL_H - 15), size=20)]},
    ] + swatch_groups(0, PANEL_W)}
    return {"root": {"class": "QOXMotionPlayerBGChanger", "size": [PANEL_W, PANEL_H], "children": [container]}}


def common_info():
    mid = BAR_H / 2
    small = (72, 48)
    children = [
        button("Back", (60, mid), member="BackButton", size=(100, 56)),
        label("", (PANEL_W / 2, BAR_H - 30), member="UnitNameLabel", size=26),
        label("", (PANEL_W / 2, BAR_H - 62), member="IndexLabel", size=20),
        {"class": "Sprite", "position": [PANEL_W - 120, BAR_H - 34], "member": {"name": "RareNumber"}},
        {"class": "Sprite", "image": "images/common/attr_mark1.png", "position": [PANEL_W - 60, BAR_H - 34],
         "member": {"name": "AttributeMark"}},
        button("<", (150, 24), member="PrevControllerButton", size=small),
        button(">", (490, 24), member="NextControllerButton", size=small),
        button("<<", (150, mid + 20), member="PrevUnitButton", size=small),
        button(">>", (490, mid + 20), member="NextUnitButton", size=small),
    ]
    for index in range(4):
        children.append(button(str(index + 1), (245 + 50 * index, 24), member="Controller%02dButton" % (index + 1),
                               size=(44, 44)))
    return {"root": {"class": "QOXMotionPlayerCommonInfo", "size": [PANEL_W, BAR_H], "children": children}}


def help_panel():
    lines = ["Drag the unit to move it; pinch to zoom.", "Hold the screen to hide or show the controls.",
             "Use the arrows above to change panels or units."]
    return {"root": {"class": "QOXMotionPlayerHelp", "size": [PANEL_W, PANEL_H], "children": [
        label("Help", (PANEL_W / 2, PANEL_H - 30), size=28)] + [
        label(text, (40, PANEL_H - 80 - 40 * i), size=22, anchor=(0, 0.5), align="left")
        for i, text in enumerate(lines)]}}


def all_in_one():
    half = PANEL_W / 2
    motions = motion_rows(half)
    changer = {"class": "QOXMotionPlayerBGChanger", "size": [half, PANEL_H], "position": [half, 0],
               "children": [{"class": "Node", "tag": 10, "children": swatch_groups(0, half)}]}
    return {"root": {"class": "QOXMotionPlayerControllerAllInOne", "size": [PANEL_W, PANEL_H], "children": [
        motions, changer, highlight()]}}


LAYOUTS = {
    "QOXMotionPlayerMotionChanger.ccbi": motion_changer(),
    "QOXMotionPlayerConfigChanger.ccbi": config_changer(),
    "QOXMotionPlayerBGChanger.ccbi": bg_changer(),
    "QOXMotionPlayerCommonInfo.ccbi": common_info(),
    "QOXMotionPlayerHelp.ccbi": help_panel(),
    "QOXMotionPlayerControllerAllInOne.ccbi": all_in_one(),
}
for name, layout in LAYOUTS.items():
    with open(os.path.join(HERE, name), "w") as f:
        json.dump(layout, f, indent=1)
        f.write("\n")

write_pictures(SERVER, [(HIGHLIGHT, 120, 56, (255, 240, 120, 160))])
