#!/usr/bin/env python3
"""Writes the collection's unit card as other screens show it, QOXUnitCollectionDetailLayerWithNoneButtons.ccbi.

The card (a 520 x 720 background, "BackGround") lies in the middle of the screen around
"CenterNode", with no button of its own: a tap anywhere reaches the close-on-tap layer it is shown
in. Its picture, frame, material belt, limit-break mark, stars, leader-skill title, sex icon and
labels are children of the background, in its own points; the command buttons are made over
"CommandSelectorNode".

Timelines: "Default Timeline" (nothing moves), "scaling" (the card grows in as it is shown),
"fade" (the card fades in, for a unit that can be limit-broken).

Run this from anywhere: python3 resources/server/ccbi/qox/common/make_unit_collection_detail_layouts.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "fonts/mplus-1c-bold.ttf"
UNIT = "phtml/img/qox/unit/"


def sprite(name, image, x, y):
    return {"class": "Sprite", "image": image, "position": [x, y], "member": {"name": name}}


def label(name, x, y, size=18, anchor=(0.5, 0.5)):
    return {"class": "Label", "font": FONT, "fontSize": size, "text": "", "anchor": list(anchor),
            "position": [x, y], "member": {"name": name}}


def grow():
    return {"scale": [{"time": 0, "value": 0.8, "easing": "backOut"}, {"time": 0.2, "value": 1}]}


def fade_in():
    return {"opacity": [{"time": 0, "value": 0}, {"time": 0.3, "value": 255}]}


def card():
    background = {
        "class": "Sprite", "image": UNIT + "detail_bg.png", "position": [0, 0], "member": {"name": "BackGround"},
        "animations": {"scaling": grow(), "fade": fade_in()},
        "children": [
            sprite("UnitFrame", UNIT + "frame1_.png", 140, 560),
            sprite("Unit", "phtml/sp/image/card/char/undefined.png", 140, 560),
            sprite("Material", UNIT + "mix_belt.png", 140, 470),
            sprite("LimitBreak", "phtml/sp/image/com/icon_limitbreak_.png", 250, 610),
        ] + [sprite("Rare%d" % n, "phtml/sp/image/com/star.png", 254 + 36 * n, 640) for n in range(1, 6)] + [
            sprite("SkillTitle", UNIT + "leaderskill_1.png", 360, 530),
            sprite("SexIcon", UNIT + "icon_male.png", 480, 640),
            label("UnitName", 300, 690, 24, (0, 0.5)),
            label("UnitSex", 480, 600),
            label("SkillName", 300, 495, 20, (0, 0.5)),
            label("SkillDesc", 300, 465, 16, (0, 0.5)),
            {"class": "Node", "position": [20, 100], "size": [480, 70], "member": {"name": "CommandSelectorNode"}},
            label("CommandDesc", 260, 60, 16),
        ],
    }
    return {
        "root": {
            "class": "QOXUnitCollectionDetailLayer",
            "children": [{
                "class": "Node",
                "position": {"x": 50, "y": 50, "xUnit": "percent", "yUnit": "percent"},
                "member": {"name": "CenterNode"},
                "children": [background],
            }],
        },
        "timelines": [
            {"name": "Default Timeline", "id": 0, "duration": 0},
            {"name": "scaling", "id": 1, "duration": 0.2},
            {"name": "fade", "id": 2, "duration": 0.3},
        ],
    }


if __name__ == "__main__":
    with open(os.path.join(HERE, "QOXUnitCollectionDetailLayerWithNoneButtons.ccbi"), "w") as out:
        json.dump(card(), out, indent=1)
        out.write("\n")
