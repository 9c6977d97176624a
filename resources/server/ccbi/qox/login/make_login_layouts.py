#!/usr/bin/env python3
"""Writes the login bonus layouts into this folder, and the placeholder pictures they show.

QOXLoginBonusLayer.ccbi: a full-screen layer with a 600 x 320 window ("Window", anchored at its top
so that it grows downwards), the bonus title picture ("Title"), the bonus text ("Text"), the mark of
the first stamp sheet ("Sheet", the sheet's bottom-left corner), the node the sheets go into
("Container") and a skip button (tag 101) at the window's top right.

QOXLoginSheetLayer.ccbi: a 560 x 110 sheet of up to ten items: item i is the sprite tagged 100 + i,
its stamp the sprite tagged 200 + i (hidden until stamped). Timelines "item0" to "item10" show that
many items spread evenly across the sheet and hide the rest.

Pictures: the past-day and today stamps, and placeholders for the title and the items that the
layouts show until the bonus names its own; two sample bonus titles and items that the sample
server replies name.

Run this from anywhere: python3 resources/server/ccbi/qox/login/make_login_layouts.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
ROOT = os.path.normpath(os.path.join(SERVER, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

FONT = "fonts/mplus-1c-bold.ttf"
FRAME = "phtml/img/qox/common/dialog-frame.png"
BLUE = "phtml/sp/image/com/blue-s-btn.png"
INSETS = {"left": 24, "top": 24, "right": 24, "bottom": 24}
PAST_STAMP = "phtml/sp/image/com/login_stamp.png"
TODAY_STAMP = "phtml/sp/image/com/login_stamp_.png"
TITLE = "phtml/img/qox/login/title_default.png"
ITEM = "phtml/img/qox/login/item_default.png"
PICTURES = [
    (PAST_STAMP, 56, 56, (200, 40, 40, 255)),
    (TODAY_STAMP, 64, 64, (240, 200, 40, 255)),
    (TITLE, 400, 60, (90, 90, 90, 255)),
    (ITEM, 48, 48, (160, 160, 160, 255)),
    ("phtml/img/qox/login/title_daily.png", 400, 60, (200, 120, 40, 255)),
    ("phtml/img/qox/login/title_campaign.png", 400, 60, (60, 120, 200, 255)),
    ("phtml/img/qox/login/item_coin.png", 48, 48, (230, 190, 40, 255)),
    ("phtml/img/qox/login/item_stone.png", 48, 48, (120, 200, 230, 255)),
]
SHEET_SIZE = (560, 110)
MAX_ITEMS = 10


def write(name, document):
    with open(os.path.join(HERE, name), "w") as out:
        json.dump(document, out, indent=1)
        out.write("\n")


def bonus_layer():
    children = [
        {"class": "Scale9Sprite", "image": FRAME, "insets": INSETS, "size": [600, 320], "anchor": [0.5, 1],
         "position": [320, 800], "member": {"name": "Window"}},
        {"class": "Sprite", "image": TITLE, "position": [300, 750], "member": {"name": "Title"}},
        {"class": "Label", "font": FONT, "fontSize": 24, "text": "", "position": [320, 670],
         "dimensions": [560, 0], "horizontalAlignment": "center", "member": {"name": "Text"}},
        {"class": "Node", "size": list(SHEET_SIZE), "position": [40, 520], "member": {"name": "Sheet"}},
        {"class": "Node", "position": [0, 0], "member": {"name": "Container"}},
        {"class": "ControlButton", "title": "Skip", "font": FONT, "fontSize": 20, "preferredSize": [90, 44],
         "backgrounds": {"normal": BLUE, "highlighted": BLUE, "disabled": BLUE}, "position": [565, 770],
         "tag": 101, "selector": "actionOfButton", "member": {"name": "SkipButton"}},
    ]
    write("QOXLoginBonusLayer.ccbi", {"root": {"class": "QOXLoginBonusLayer", "children": children}})


def sheet_layer():
    width, height = SHEET_SIZE
    names = ["item%d" % count for count in range(MAX_ITEMS + 1)]
    children = []
    for tag_base in (100, 200):
        for item in range(1, MAX_ITEMS + 1):
            animations = {}
            for count, name in enumerate(names):
                shown = item <= count
                x = width * (item - 0.5) / count if shown else width * (item - 0.5) / MAX_ITEMS
                keys = {"position": [{"time": 0, "value": [round(x, 2), height / 2]}]}
                # The stamps' visibility is the sheet's own: only the items are shown by size.
                if tag_base == 100:
                    keys["visible"] = [{"time": 0, "value": shown}]
                animations[name] = keys
            node = {"class": "Sprite", "image": ITEM if tag_base == 100 else PAST_STAMP, "tag": tag_base + item,
                    "position": [round(width * (item - 0.5) / MAX_ITEMS, 2), height / 2], "animations": animations}
            if tag_base == 200:
                node["visible"] = False
            children.append(node)
    timelines = [{"name": name, "id": index, "duration": 0} for index, name in enumerate(names)]
    write("QOXLoginSheetLayer.ccbi", {
        "root": {"class": "QOXLoginSheetLayer", "size": list(SHEET_SIZE), "children": children},
        "timelines": timelines,
    })


write_pictures(SERVER, PICTURES)
bonus_layer()
sheet_layer()
