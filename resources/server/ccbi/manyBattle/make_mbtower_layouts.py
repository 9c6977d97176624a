#!/usr/bin/env python3
"""Writes the tower's floor layouts and the fireworks over a cleared floor beside this script.

Every floor layout is an MBFloorCcb of the floor's height (640 wide) with the floor's members:
TitleLabel, NumberLabel, RewardSprite, RewardLabel (a sharp-shadow label), BGLayerColor,
ClearedLayer, LockedLayer, TouchLayer and NotOpenMessageNode. Each has a "start" timeline (the
door's opening, also played as the clear) and a "loop" timeline that repeats itself (the door's
glow). The frame pictures come from phtml/sp/image/battletower/make_mbtower_pictures.py.

Run this from anywhere: python3 resources/server/ccbi/manyBattle/make_mbtower_layouts.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "fonts/mplus-1c-bold.ttf"
PICTURES = "phtml/sp/image/battletower/"
START_SECONDS = 0.5
LOOP_SECONDS = 1.0

# File, height, frame picture, whether the floor is a battle floor (with its door and reward).
FLOORS = (
    ("MBFloorFirst.ccbi", 120, "mb_floor_first.png", False),
    ("MBFloorLast.ccbi", 180, "mb_floor_last.png", False),
    ("MBFloorFreeSpace.ccbi", 230, "mb_floor_free.png", False),
    ("MBFloorEnemy.ccbi", 230, "mb_floor_enemy.png", True),
    ("MBFloorClear.ccbi", 230, "mb_floor_clear.png", True),
    ("MBFloorLock.ccbi", 230, "mb_floor_lock.png", True),
    ("MBFloorLastEnemy.ccbi", 230, "mb_floor_last_enemy.png", True),
    ("MBFloorLastClear.ccbi", 230, "mb_floor_last_clear.png", True),
    ("MBFloorLastLock.ccbi", 230, "mb_floor_last_lock.png", True),
)


def label(text, pos, member, size, cls="Label", align="center", anchor=(0.5, 0.5)):
    return {"class": cls, "font": FONT, "fontSize": size, "text": text, "horizontalAlignment": align,
            "anchor": list(anchor), "position": list(pos), "member": {"name": member}}


def layer(member, size, pos, children=(), visible=True):
    node = {"class": "Layer", "size": list(size), "position": list(pos), "member": {"name": member},
            "children": list(children)}
    if not visible:
        node["visible"] = False
    return node


def door(height, battle):
    """The door in the middle of the floor: it opens (fades and grows) in "start", glows in "loop"."""
    return {"class": "Sprite", "image": PICTURES + ("mb_door.png" if battle else "mb_door_plain.png"),
            "anchor": [0.5, 0.5], "position": [320, height / 2],
            "animations": {
                "start": {"opacity": [{"time": 0, "value": 0}, {"time": START_SECONDS, "value": 255}],
                          "scale": [{"time": 0, "value": 1.4, "easing": "easeOut"},
                                    {"time": START_SECONDS, "value": 1.0}]},
                "loop": {"opacity": [{"time": 0, "value": 255}, {"time": LOOP_SECONDS / 2, "value": 160},
                                     {"time": LOOP_SECONDS, "value": 255}]},
            }}


def floor(height, frame, battle):
    inner = (600, height - 10)
    children = [
        {"class": "LayerColor", "size": list(inner), "position": [20, 5], "color": [90, 70, 60], "opacity": 255,
         "member": {"name": "BGLayerColor"}},
        {"class": "Sprite", "image": PICTURES + frame, "anchor": [0, 0], "position": [0, 0]},
        door(height, battle),
        label("", (320, height - 24), "TitleLabel", 24),
        label("", (70, height / 2), "NumberLabel", 20),
        {"class": "Sprite", "anchor": [0.5, 0.5], "position": [150, height / 2 + 10],
         "member": {"name": "RewardSprite"}},
        label("", (150, 24), "RewardLabel", 18, cls="CCBLabelTTFSharpShadow"),
        layer("ClearedLayer", inner, (20, 5), [
            {"class": "Sprite", "image": PICTURES + "mb_mark_clear.png", "anchor": [0.5, 0.5],
             "position": [300, inner[1] / 2]}], visible=False),
        layer("LockedLayer", inner, (20, 5), [
            {"class": "Sprite", "image": PICTURES + "mb_mark_lock.png", "anchor": [0.5, 0.5],
             "position": [300, inner[1] / 2]}], visible=False),
        {"class": "Node", "position": [320, 40], "visible": False, "member": {"name": "NotOpenMessageNode"},
         "children": [{"class": "Label", "font": FONT, "fontSize": 20, "text": "Opens when the floor below is cleared",
                       "horizontalAlignment": "center", "anchor": [0.5, 0.5], "position": [0, 0]}]},
        layer("TouchLayer", inner, (20, 5)),
    ]
    return {"root": {"class": "MBFloorCcb", "size": [640, height], "children": children},
            "timelines": [{"name": "start", "id": 0, "duration": START_SECONDS},
                          {"name": "loop", "id": 1, "duration": LOOP_SECONDS, "chainedId": 1}]}


def spark(pos, delay):
    return {"class": "Sprite", "image": PICTURES + "mb_firework.png", "anchor": [0.5, 0.5], "position": list(pos),
            "opacity": 0,
            "animations": {"start": {
                "scale": [{"time": 0, "value": 0.2}, {"time": delay, "value": 0.2, "easing": "easeOut"},
                          {"time": delay + 0.6, "value": 1.5}],
                "opacity": [{"time": 0, "value": 0, "easing": "instant"}, {"time": delay, "value": 255},
                            {"time": delay + 0.6, "value": 0}]}}}


def firework():
    sparks = [spark((100, 200), 0.0), spark((300, 230), 0.2), spark((200, 110), 0.4)]
    return {"root": {"class": "Node", "size": [400, 300], "children": sparks},
            "timelines": [{"name": "start", "id": 0, "duration": 1.0}]}


LAYOUTS = [(name, floor(height, frame, battle)) for name, height, frame, battle in FLOORS]
LAYOUTS.append(("MBFloorFirework.ccbi", firework()))

for name, layout in LAYOUTS:
    with open(os.path.join(HERE, name), "w") as f:
        json.dump(layout, f, indent=1)
        f.write("\n")
