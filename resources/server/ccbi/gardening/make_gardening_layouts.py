#!/usr/bin/env python3
"""Writes the gardening page's warehouse layout and the pictures it and the fixture warehouse show.

  ccbi/gardening/WareHouseLayer.ccbi      the 640 x 300 panel at the foot of the page: the shelf
                                          buttons (sky 101, ground 102, object 103) along its top,
                                          the row of item icons ("Shelf", a WareHouseShelf 640 x 120),
                                          and under it the mode button (201, the one item of the
                                          "EditSelector" menu), the clear button (202) and the save
                                          button (301); every button calls "actionOfMenuItem"
  phtml/sp/image/com/select.png           the mode button in move mode (unset.png is remove mode)
  phtml/img/gardening/btn_<name>.png      the panel's other buttons
  phtml/img/gardening/icon/<item>.png     shelf icons of the fixture warehouse
  phtml/img/gardening/<item>.png          the skies, grounds and still objects they put in the garden

Only the pictures' sizes are read, so every picture is one colour.
Run this from anywhere: python3 resources/server/ccbi/gardening/make_gardening_layouts.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = os.path.dirname(os.path.dirname(HERE))
ROOT = os.path.dirname(os.path.dirname(SERVER))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

GARDENING = "phtml/img/gardening/"
SELECT = "phtml/sp/image/com/select.png"

PICTURES = [
    (SELECT, 100, 60, (80, 170, 90, 255)),
    (GARDENING + "panel.png", 64, 64, (70, 50, 40, 255)),
    (GARDENING + "btn_sky.png", 150, 50, (120, 180, 240, 255)),
    (GARDENING + "btn_ground.png", 150, 50, (90, 160, 70, 255)),
    (GARDENING + "btn_object.png", 150, 50, (200, 160, 90, 255)),
    (GARDENING + "btn_clear.png", 120, 60, (200, 80, 70, 255)),
    (GARDENING + "btn_save.png", 120, 60, (70, 110, 200, 255)),
    (GARDENING + "icon/sky_dawn.png", 100, 100, (250, 200, 160, 255)),
    (GARDENING + "icon/sky_night.png", 100, 100, (30, 40, 90, 255)),
    (GARDENING + "icon/ground_sand.png", 100, 100, (220, 200, 140, 255)),
    (GARDENING + "icon/lantern.png", 100, 100, (250, 220, 90, 255)),
    (GARDENING + "icon/well.png", 100, 100, (140, 140, 150, 255)),
    (GARDENING + "sky_dawn.png", 640, 420, (250, 200, 160, 255)),
    (GARDENING + "sky_night.png", 640, 420, (30, 40, 90, 255)),
    (GARDENING + "ground_sand.png", 640, 620, (220, 200, 140, 255)),
    (GARDENING + "lantern.png", 40, 90, (250, 220, 90, 255)),
    (GARDENING + "well.png", 110, 90, (140, 140, 150, 255)),
]


def item(tag, image, x, y):
    return {"class": "MenuItemAnimationImage", "normalImage": image, "selectedImage": image, "disabledImage": image,
            "position": [x, y], "tag": tag, "selector": "actionOfMenuItem"}


WAREHOUSE = {
    "root": {
        "class": "WareHouseLayer", "size": [640, 300],
        "children": [
            {"class": "Scale9Sprite", "image": GARDENING + "panel.png",
             "insets": {"left": 16, "top": 16, "right": 16, "bottom": 16},
             "size": [640, 300], "anchor": [0, 0], "position": [0, 0]},
            {"class": "Menu", "position": [0, 0], "children": [
                item(101, GARDENING + "btn_sky.png", 120, 265),
                item(102, GARDENING + "btn_ground.png", 320, 265),
                item(103, GARDENING + "btn_object.png", 520, 265),
                item(202, GARDENING + "btn_clear.png", 320, 45),
                item(301, GARDENING + "btn_save.png", 540, 45),
            ]},
            {"class": "WareHouseShelf", "size": [640, 120], "position": [0, 110], "member": {"name": "Shelf"}},
            {"class": "Menu", "position": [0, 0], "member": {"name": "EditSelector"}, "children": [
                item(201, SELECT, 100, 45),
            ]},
        ],
    },
}


def write(path, document):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(json.dumps(document, indent=2) + "\n")


def main():
    write(os.path.join(HERE, "WareHouseLayer.ccbi"), WAREHOUSE)
    write_pictures(SERVER, PICTURES)


if __name__ == "__main__":
    main()
