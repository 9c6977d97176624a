#!/usr/bin/env python3
"""Writes the collection's unit card: QOXUnitCollectionDetailLayer.ccbi as the collection page shows it,
and QOXUnitCollectionDetailLayerWithNoneButtons.ccbi as other screens show it.

The card (a 520 x 720 background, "BackGround") lies in the middle of the screen around
"CenterNode". Its picture, frame, material belt, limit-break mark, stars, leader-skill title, sex icon and
labels are children of the background, in its own points; the command buttons are made over
"CommandSelectorNode". "ParamNode" holds the maximum values at the level cap and at the limit-break
cap and the description.

The collection's file adds, on the background, "ButtonNode" (close, full picture and motion buttons,
on "actionOfButton"; the picture and motion buttons hear the finger going down and every way of
letting go, for the hint of a locked one) and beside it the display button "DispButton", which hides
and brings back the buttons and values; and "UnderMenu" in the centre node, holding the
previous and next unit items (on "actionOfMenu") either side of the background. The other file has
neither. In both, a tap beside the background reaches the close-on-tap layer the card is shown in.

Timelines: "Default Timeline" (nothing moves), "scaling" (the card grows in as it is shown),
"fade" (the card fades in, for a unit that can be limit-broken), "scaling_thr" (the card grows and
fades in together, as the collection opens a unit that can be limit-broken).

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


VALUES = ["UnitLevelMax", "UnitHpMax", "UnitAtkMax", "UnitDefMax", "UnitReMax", "UnitSpdMax"]

# What a locked picture or motion button hears: the finger going down shows the hint, and every way
# of letting go hides it.
HELD_EVENTS = ["touchDown", "touchUpInside", "touchUpOutside", "dragExit", "touchCancel"]


def button(name, image, x, y, size, events=None):
    selector = {"name": "actionOfButton"}
    if events:
        selector["events"] = events
    return {"class": "ControlButton", "title": "", "preferredSize": list(size), "position": [x, y],
            "backgrounds": {"normal": image, "highlighted": image, "disabled": image},
            "selector": selector, "member": {"name": name}}


def page_item(name, image, x):
    return {"class": "MenuItemAnimationImage", "normalImage": image, "selectedImage": image, "position": [x, 0],
            "selector": "actionOfMenu", "member": {"name": name}}


def param_node():
    """The maximum values at the level cap (left column) and at the limit-break cap (right column), and the
    description under them."""
    rows = []
    for row, name in enumerate(VALUES):
        y = 240 - 35 * row
        rows.append(label(name, 150, y, 20))
        rows.append(label(name + "Thr", 350, y, 20))
    return {"class": "Node", "position": [20, 180], "size": [480, 260], "member": {"name": "ParamNode"},
            "children": rows + [label("UnitDesc", 240, 20, 16)]}


def button_node():
    return {"class": "Node", "position": [0, 0], "size": [520, 720], "member": {"name": "ButtonNode"},
            "children": [
                button("CloseButton", UNIT + "close_btn.png", 490, 690, (56, 56)),
                button("PictureButton", UNIT + "img_btn_.png", 460, 380, (80, 80), HELD_EVENTS),
                button("MotionButton", UNIT + "icon_motion_.png", 460, 290, (80, 80), HELD_EVENTS),
            ]}


def card(with_buttons):
    children = [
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
        param_node(),
        {"class": "Node", "position": [20, 100], "size": [480, 70], "member": {"name": "CommandSelectorNode"}},
        label("CommandDesc", 260, 60, 16),
    ]
    if with_buttons:
        # The display button stays on the background: it brings back the buttons it hides.
        children += [button_node(), button("DispButton", UNIT + "tab_btn.png", 100, 40, (160, 44))]
    background = {
        "class": "Sprite", "image": UNIT + "detail_bg.png", "position": [0, 0], "member": {"name": "BackGround"},
        "animations": {"scaling": grow(), "fade": fade_in(), "scaling_thr": {**grow(), **fade_in()}},
        "children": children,
    }
    centre = [background]
    if with_buttons:
        # In the centre node's own points, so the card's touch claim can test the items' boxes there.
        centre.append({"class": "Menu", "position": [0, 0], "member": {"name": "UnderMenu"}, "children": [
            page_item("PrevUnitButton", UNIT + "prev_btn.png", -285),
            page_item("NextUnitButton", UNIT + "next_btn.png", 285),
        ]})
    return {
        "root": {
            "class": "QOXUnitCollectionDetailLayer",
            "children": [{
                "class": "Node",
                "position": {"x": 50, "y": 50, "xUnit": "percent", "yUnit": "percent"},
                "member": {"name": "CenterNode"},
                "children": centre,
            }],
        },
        "timelines": [
            {"name": "Default Timeline", "id": 0, "duration": 0},
            {"name": "scaling", "id": 1, "duration": 0.2},
            {"name": "fade", "id": 2, "duration": 0.3},
            {"name": "scaling_thr", "id": 3, "duration": 0.3},
        ],
    }


if __name__ == "__main__":
    for name, with_buttons in (("QOXUnitCollectionDetailLayer.ccbi", True),
                               ("QOXUnitCollectionDetailLayerWithNoneButtons.ccbi", False)):
        with open(os.path.join(HERE, name), "w") as out:
            json.dump(card(with_buttons), out, indent=1)
            out.write("\n")
