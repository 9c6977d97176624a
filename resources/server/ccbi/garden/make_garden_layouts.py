#!/usr/bin/env python3
"""Writes the garden's background layout, its sample effects and their pictures.

  ccbi/garden/GardenBGLayer.ccbi          the garden's back: the sky picture at the top, the ground
                                          picture at the bottom ("Sky", "Ground")
  ccbi/garden/effect/<name>.ccbi          small looping effects for the garden's "effect_bg" and
                                          "effect_fore" lists; each loops one timeline forever
  images/garden/bg/sky_<n>.png            skies and grounds the garden's "view" names
  images/garden/bg/ground_<n>.png
  images/garden/effect/<picture>.png      the effects' pictures

Only the pictures' sizes are read, so every picture is one colour.
Run this from anywhere: python3 resources/server/ccbi/garden/make_garden_layouts.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = os.path.dirname(os.path.dirname(HERE))
ROOT = os.path.dirname(os.path.dirname(SERVER))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

PICTURES = [
    ("bg/sky_01.png", 640, 420, (120, 180, 240, 255)),
    ("bg/sky_02.png", 640, 400, (240, 150, 90, 255)),
    ("bg/ground_01.png", 640, 620, (90, 160, 70, 255)),
    ("bg/ground_02.png", 640, 600, (190, 170, 110, 255)),
    ("effect/leaf.png", 16, 16, (60, 140, 40, 255)),
    ("effect/cloud.png", 120, 40, (250, 250, 250, 255)),
    ("effect/sparkle.png", 8, 8, (255, 240, 120, 255)),
]

BACKGROUND = {
    "root": {
        "class": "GardenBGLayer",
        "children": [
            {"class": "Sprite", "image": "images/garden/bg/sky_01.png", "anchor": [0.5, 1],
             "position": {"x": 50, "y": 0, "corner": "topLeft", "xUnit": "percent"},
             "member": {"name": "Sky", "target": "root"}},
            {"class": "Sprite", "image": "images/garden/bg/ground_01.png", "anchor": [0.5, 0],
             "position": {"x": 50, "y": 0, "xUnit": "percent"},
             "member": {"name": "Ground", "target": "root"}},
        ],
    },
}

# name, size, picture, where it starts, how it moves in one loop (a position offset), seconds
EFFECTS = [
    ("GardenEffectLeaf", [200, 200], "leaf.png", [20, 180], [160, -160], 4.0),
    ("GardenEffectCloud", [640, 120], "cloud.png", [0, 60], [640, 0], 8.0),
    ("GardenEffectSparkle", [100, 100], "sparkle.png", [50, 20], [0, 60], 1.5),
]


def effect(size, picture, start, move, seconds):
    end = [start[0] + move[0], start[1] + move[1]]
    sprite = {
        "class": "Sprite", "image": "images/garden/effect/" + picture, "position": start,
        "animations": {"loop": {"position": [{"time": 0, "value": start}, {"time": seconds, "value": end}]}},
    }
    return {
        "root": {"class": "QOXCCBPreviewContents", "size": size, "children": [sprite]},
        "timelines": [{"name": "loop", "id": 0, "duration": seconds, "chainedId": 0, "autoPlay": True}],
    }


def write(path, document):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(json.dumps(document, indent=2) + "\n")


def main():
    write(os.path.join(HERE, "GardenBGLayer.ccbi"), BACKGROUND)
    for name, size, picture, start, move, seconds in EFFECTS:
        write(os.path.join(HERE, "effect", name + ".ccbi"), effect(size, picture, start, move, seconds))
    write_pictures(os.path.join(SERVER, "images", "garden"), PICTURES)


if __name__ == "__main__":
    main()
