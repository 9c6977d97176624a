#!/usr/bin/env python3
"""Writes the layouts and sample pictures of the equipment make result direction.

ccbi/equipmake/
  EquipMakeMaterialLayer_1.ccbi to _10.ccbi
                              that many material sprites fading out over "start" (1.5 s, played
                              when read), and the "skip" button
  EquipMakeSuccessLayer.ccbi  the equipment, its name, stars and message fading in over "start"
                              (2.0 s, played when read, chained to "loop", 1.0 s, which repeats),
                              and the "skip" button
  EquipMakeMissLayer.ccbi     the equipment greyed out, with the same timelines and button
  EquipMakeMaskLayer.ccbi     the footer's dark band
phtml/sp/image/mate/ss/5002.png to 5010.png
                              80 x 80, the fixture's other materials

Run this from anywhere: python3 resources/server/ccbi/equipmake/make_equipmake_layouts.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = os.path.dirname(os.path.dirname(HERE))
ROOT = os.path.dirname(os.path.dirname(SERVER))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

EMPTY = "images/common/empty.png"
FONT = "fonts/gsan-serif2.fnt"
START = 1.5
RESULT_START = 2.0
LOOP = 1.0


def skip_button():
    return {
        "class": "ControlButton",
        "backgrounds": {"normal": "phtml/img/swf/common/skip.png"},
        "preferredSize": [120, 48],
        "position": [560, 900],
        "anchor": [0.5, 0.5],
        "selector": "skip",
    }


def sprite(member, position, **extra):
    node = {"class": "Sprite", "image": EMPTY, "position": list(position), "anchor": [0.5, 0.5],
            "member": {"name": member}}
    node.update(extra)
    return node


def label(member, position):
    return {"class": "Label", "font": FONT, "text": "", "position": list(position), "anchor": [0.5, 0.5],
            "member": {"name": member}}


def fade(name, start, end, duration):
    return {name: {"opacity": [{"time": 0, "value": start}, {"time": duration, "value": end}]}}


def material_layout(count):
    children = []
    for i in range(count):
        column, row = i % 5, i // 5
        children.append(sprite("material%dSprite" % (i + 1), (64 + 128 * column, 560 - 140 * row),
                               animations=fade("start", 255, 0, START)))
    children.append(skip_button())
    return {"root": {"class": "EquipMakeMaterialLayer", "children": children},
            "timelines": [{"name": "start", "id": 0, "duration": START, "autoPlay": True}]}


def result_layout(cls, children):
    for node in children:
        node.setdefault("opacity", 0)
        node.setdefault("animations", {}).update(fade("start", 0, 255, RESULT_START))
        node["animations"]["loop"] = {"opacity": [{"time": 0, "value": 255}]}
    return {"root": {"class": cls, "children": children + [skip_button()]},
            "timelines": [{"name": "start", "id": 0, "duration": RESULT_START, "autoPlay": True, "chainedId": 1},
                          {"name": "loop", "id": 1, "duration": LOOP, "chainedId": 1}]}


LAYOUTS = {"EquipMakeMaterialLayer_%d.ccbi" % count: material_layout(count) for count in range(1, 11)}
LAYOUTS["EquipMakeSuccessLayer.ccbi"] = result_layout("EquipMakeSuccessLayer", [
    sprite("equipSprite", (320, 600)),
    label("equipName", (320, 420)),
    label("equipRare", (320, 370)),
    label("equipText", (320, 300)),
])
LAYOUTS["EquipMakeMissLayer.ccbi"] = result_layout("EquipMakeMissLayer", [
    sprite("equipSprite", (320, 600), color=[96, 96, 96]),
])
LAYOUTS["EquipMakeMaskLayer.ccbi"] = {
    "root": {"class": "EquipMakeMaskLayer", "size": {"width": 100, "widthUnit": "percent", "height": 96},
             "children": [{"class": "LayerColor", "color": [0, 0, 0], "opacity": 128,
                           "size": {"width": 100, "widthUnit": "percent", "height": 96}}]}}

for name, layout in LAYOUTS.items():
    with open(os.path.join(HERE, name), "w") as out:
        json.dump(layout, out, indent=2)
        out.write("\n")

write_pictures(SERVER, [("phtml/sp/image/mate/ss/%d.png" % material, 80, 80, (150 + 8 * (material - 5000), 120, 90, 255))
                        for material in range(5002, 5011)])
