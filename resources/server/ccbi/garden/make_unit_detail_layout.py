#!/usr/bin/env python3
"""Writes the garden unit card's layout, GardenUnitDetailLayer.ccbi, into this folder.

The card (a 520 x 720 background) lies in the middle of the screen around "CenterNode". The
labels, icons and the close button are children of the background, in its own points; the
animated menu items ("UnderMenu", at the centre node's origin) are in the centre node's points:
lock, leader and collection on the card's top, the single equipment and three slot buttons over
the status, training and evolution under the card, previous and next beside it.

Timelines: "Default Timeline" (nothing moves), "scaling" (the card grows in), "scaling_fade" (the
card grows in and the equipment bonuses fade in), "fade" (the bonuses fade in, for another unit).

Run this from anywhere: python3 resources/server/ccbi/garden/make_unit_detail_layout.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "fonts/mplus-1c-bold.ttf"
UNIT = "phtml/img/qox/unit/"
BONUS_LABELS = ["UnitHpEq", "UnitAtkEq", "UnitDefEq", "UnitReEq", "UnitSpdEq", "UnitEqNum"]


def sprite(name, image, x, y, **extra):
    node = {"class": "Sprite", "image": image, "position": [x, y], "member": {"name": name}}
    node.update(extra)
    return node


def label(name, x, y, size=18, anchor=None):
    node = {"class": "CCBLabelTTFSharpShadow", "font": FONT, "fontSize": size, "text": "",
            "position": [x, y], "member": {"name": name}}
    if anchor is not None:
        node["anchor"] = anchor
    if name in BONUS_LABELS:
        node["animations"] = {
            "scaling_fade": {"opacity": [{"time": 0, "value": 0}, {"time": 0.2, "value": 0},
                                         {"time": 0.4, "value": 255}]},
            "fade": {"opacity": [{"time": 0, "value": 0}, {"time": 0.3, "value": 255}]},
        }
    return node


def item(name, image, x, y, selected=None):
    return {"class": "MenuItemAnimationImage", "normalImage": image, "selectedImage": selected or image,
            "disabledImage": image, "position": [x, y], "selector": "actionOfMenu", "member": {"name": name}}


def grow():
    return {"scale": [{"time": 0, "value": 0.8, "easing": "backOut"}, {"time": 0.2, "value": 1}]}


background = {
    "class": "Sprite", "image": UNIT + "detail_bg.png", "position": [0, 0], "member": {"name": "BackGround"},
    "animations": {"scaling": grow(), "scaling_fade": grow()},
    "children": [
        sprite("UnitFrame", UNIT + "frame1_.png", 140, 560),
        sprite("Unit", "phtml/sp/image/card/char/undefined.png", 140, 560),
        sprite("Material", UNIT + "mix_belt.png", 140, 470),
        sprite("LimitBreak", "phtml/sp/image/com/icon_limitbreak_.png", 250, 610),
    ] + [sprite("Rare%d" % n, "phtml/sp/image/com/star.png", 254 + 36 * n, 640) for n in range(1, 6)] + [
        sprite("SkillTitle", UNIT + "leaderskill_1.png", 360, 530),
        sprite("SexIcon", UNIT + "icon_male.png", 480, 640),
        sprite("LeaderIcon", UNIT + "icon_leader.png", 110, 680, visible=False),
        label("UnitName", 300, 690, 24, [0, 0.5]),
        label("UnitSex", 480, 600),
        label("SkillName", 300, 495, 20, [0, 0.5]),
        label("SkillDesc", 300, 465, 16, [0, 0.5]),
        label("UnitLevel", 90, 400),
        label("UnitRestExp", 350, 400),
        {"class": "Scale9Sprite", "image": UNIT + "exp_gauge.png", "size": [240, 12], "anchor": [0, 0.5],
         "position": [140, 375], "member": {"name": "UnitExpGauge"}},
        label("UnitHp", 100, 345),
        label("UnitHpEq", 180, 345),
        label("UnitAtk", 100, 315),
        label("UnitAtkEq", 180, 315),
        label("UnitDef", 100, 285),
        label("UnitDefEq", 180, 285),
        label("UnitRe", 320, 345),
        label("UnitReEq", 400, 345),
        label("UnitSpd", 320, 315),
        label("UnitSpdEq", 400, 315),
        label("UnitCost", 320, 285),
        label("UnitEqNum", 470, 210),
        sprite("EqIcon", "phtml/sp/image/com/no_eq.png", 80, 210, visible=False),
        sprite("WeaponIcon", UNIT + "no_weapon.png", 190, 210, visible=False),
        sprite("ArmorIcon", UNIT + "no_armor.png", 290, 210, visible=False),
        sprite("AccessoryIcon", UNIT + "no_accessory.png", 390, 210, visible=False),
        {"class": "Node", "position": [20, 100], "size": [480, 70], "member": {"name": "CommandSelectorNode"}},
        label("CommandDesc", 260, 60, 16, [0.5, 0.5]),
        {"class": "ControlButton", "preferredSize": [56, 56], "position": [490, 690],
         "backgrounds": {"normal": UNIT + "close_btn.png", "highlighted": UNIT + "close_btn.png"},
         "selector": "actionOfButton", "member": {"name": "CloseButton"}},
    ],
}

menu = {
    "class": "Menu", "position": [0, 0], "member": {"name": "UnderMenu"},
    "children": [
        item("LockButton", UNIT + "lock.png", -220, 320),
        item("LeaderButton", UNIT + "icon_leader_.png", -150, 320),
        item("CollectionButton", UNIT + "collection_btn.png", 180, 260),
        item("EquipmentButton", UNIT + "set_eq.png", -180, -150),
        item("WeaponButton", UNIT + "set_weapon.png", -70, -150),
        item("ArmorButton", UNIT + "set_armor.png", 30, -150),
        item("AccessoryButton", UNIT + "set_accessory.png", 130, -150),
        item("MixButton", UNIT + "mix_btn.png", -90, -400),
        item("EvoButton", UNIT + "evo_btn.png", 90, -400),
        item("PrevUnitButton", UNIT + "prev_btn.png", -290, 0),
        item("NextUnitButton", UNIT + "next_btn.png", 290, 0),
    ],
}

document = {
    "root": {
        "class": "GardenUnitDetailLayer",
        "children": [{
            "class": "Node",
            "position": {"x": 50, "y": 50, "xUnit": "percent", "yUnit": "percent"},
            "member": {"name": "CenterNode"},
            "children": [background, menu],
        }],
    },
    "timelines": [
        {"name": "Default Timeline", "id": 0, "duration": 0},
        {"name": "scaling", "id": 1, "duration": 0.2},
        {"name": "scaling_fade", "id": 2, "duration": 0.4},
        {"name": "fade", "id": 3, "duration": 0.3},
    ],
}

with open(os.path.join(HERE, "GardenUnitDetailLayer.ccbi"), "w") as out:
    json.dump(document, out, indent=1)
    out.write("\n")
