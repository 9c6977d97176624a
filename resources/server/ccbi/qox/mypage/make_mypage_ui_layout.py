#!/usr/bin/env python3
"""Writes the home page's UI layer layout, QOXMyPageUILayer.ccbi, into this folder, and the
placeholder pictures of its buttons and icons.

A 640 x 960 layer over the garden. "Menu" (the whole layer) holds six MenuItemAnimationImage
buttons tagged 1 to 6, two columns down the left and right edges under the header; each calls
"actionOfMenuItem". Beside the menu, directly under the layer, stands one caption group per button
with the same tag (a node whose label, tag 101, is the caption) and three icon sprites tagged 11
to 13. "MarqueeNode" is the 640 x 40 band just above the footer where the news runs.

Timelines: "marquee" (the band fades in), "hide" (buttons, captions, icons and band fade out and
the menu stops taking touches) and "appear" (all of it back).

Run this from anywhere: python3 resources/server/ccbi/qox/mypage/make_mypage_ui_layout.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(SERVER, "..", "..", "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

WIDTH, HEIGHT = 640, 960
FOOTER_HEIGHT, HEADER_HEIGHT = 120, 130
FONT = "fonts/mplus-1c-bold.ttf"
BUTTON = "phtml/img/qox/mypage/btn_default.png"
ICON = "phtml/img/qox/mypage/icon_default.png"
BUTTON_SIZE, ICON_SIZE = 96, 48
CAPTION_LABEL_TAG = 101
FADE = 0.5
# Tags 1-3 down the left edge, 4-6 down the right edge.
BUTTONS = [(tag, 70 if tag <= 3 else WIDTH - 70, HEIGHT - HEADER_HEIGHT - 70 - ((tag - 1) % 3) * 130)
           for tag in range(1, 7)]
ICONS = [(11, 200, HEIGHT - HEADER_HEIGHT - 40), (12, 320, HEIGHT - HEADER_HEIGHT - 40),
         (13, 440, HEIGHT - HEADER_HEIGHT - 40)]


def fades(extra_hide=None, extra_appear=None):
    """The opacity keyframes of a node that fades out on "hide" and back in on "appear"."""
    hide = {"opacity": [{"time": 0, "value": 255}, {"time": FADE, "value": 0}]}
    appear = {"opacity": [{"time": 0, "value": 0}, {"time": FADE, "value": 255}]}
    hide.update(extra_hide or {})
    appear.update(extra_appear or {})
    return {"hide": hide, "appear": appear}


def menu():
    items = [{"class": "MenuItemAnimationImage", "normalImage": BUTTON, "selectedImage": BUTTON,
              "selector": "actionOfMenuItem", "tag": tag, "position": [x, y]} for tag, x, y in BUTTONS]
    # Invisible once slid away, so a touch on an empty spot never presses a faded button.
    return {"class": "Menu", "member": {"name": "Menu"}, "size": [WIDTH, HEIGHT], "position": [0, 0],
            "animations": fades({"visible": [{"time": 0, "value": True}, {"time": FADE, "value": False}]},
                                {"visible": [{"time": 0, "value": True}]}),
            "children": items}


def caption(tag, x, y):
    label = {"class": "Label", "font": FONT, "fontSize": 20, "text": "", "tag": CAPTION_LABEL_TAG,
             "horizontalAlignment": "center", "anchor": [0.5, 0.5], "position": [0, -BUTTON_SIZE / 2 - 12]}
    return {"class": "Node", "tag": tag, "position": [x, y], "animations": fades(), "children": [label]}


def icon(tag, x, y):
    return {"class": "Sprite", "image": ICON, "tag": tag, "position": [x, y], "animations": fades()}


def marquee_node():
    node = {"class": "Node", "member": {"name": "MarqueeNode"}, "size": [WIDTH, 40],
            "position": [0, FOOTER_HEIGHT], "animations": fades()}
    node["animations"]["marquee"] = {"opacity": [{"time": 0, "value": 0}, {"time": FADE, "value": 255}]}
    return node


def layout():
    children = [marquee_node(), menu()]
    children += [caption(tag, x, y) for tag, x, y in BUTTONS]
    children += [icon(tag, x, y) for tag, x, y in ICONS]
    return {
        "root": {"class": "QOXMyPageUILayer", "size": [WIDTH, HEIGHT], "children": children},
        "timelines": [
            {"name": "marquee", "id": 0, "duration": FADE},
            {"name": "hide", "id": 1, "duration": FADE},
            {"name": "appear", "id": 2, "duration": FADE},
        ],
    }


write_pictures(SERVER, [(BUTTON, BUTTON_SIZE, BUTTON_SIZE, (70, 120, 200, 255)),
                        (ICON, ICON_SIZE, ICON_SIZE, (230, 80, 60, 255))])
with open(os.path.join(HERE, "QOXMyPageUILayer.ccbi"), "w") as out:
    json.dump(layout(), out, indent=1)
    out.write("\n")
