#!/usr/bin/env python3
"""Writes the placeholder pictures of the battle's balloon, cut-in and hit effects into this folder.

fukidasi_1.png    the speech balloon beside a unit, 48 x 40 (nine-slice)
fukidasi_2.png    the speech balloon beside an enemy, 48 x 40 (nine-slice)
cutin_bg.png      the band of the second cut-in and the clip of the third, 640 x 200
cutin_line.png    the lines along the band, 640 x 4
cutin_table.png   the name plate of the second cut-in, 300 x 62 (nine-slice)
cutin1.png        the first cut-in's opening strip, 640 x 120
cutin2.png        the first cut-in's text strip, 640 x 60
fx_hit.png        the flash of the sample hit and flight layouts, 64 x 64
fx_wall.png       the sample wall of the wall buff, 40 x 300
particle.png      the dot of the sample particle files (in ../../particles), 8 x 8

Only the pictures' sizes are read, so each is one colour.
Run this from anywhere: python3 resources/server/images/battle/make_effect_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(HERE))))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import png  # noqa: E402  (the fixture scripts' shared writer)

PICTURES = [
    ("fukidasi_1.png", 48, 40, (255, 255, 255, 255)),
    ("fukidasi_2.png", 48, 40, (255, 240, 240, 255)),
    ("cutin_bg.png", 640, 200, (40, 40, 80, 255)),
    ("cutin_line.png", 640, 4, (255, 220, 120, 255)),
    ("cutin_table.png", 300, 62, (20, 20, 20, 255)),
    ("cutin1.png", 640, 120, (255, 255, 255, 255)),
    ("cutin2.png", 640, 60, (255, 200, 0, 255)),
    ("fx_hit.png", 64, 64, (255, 255, 160, 255)),
    ("fx_wall.png", 40, 300, (120, 200, 255, 160)),
]


def main():
    for name, width, height, colour in PICTURES:
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(png(width, height, colour))
    particles = os.path.join(os.path.dirname(os.path.dirname(HERE)), "particles")
    os.makedirs(particles, exist_ok=True)
    with open(os.path.join(particles, "particle.png"), "wb") as f:
        f.write(png(8, 8, (255, 255, 255, 255)))


if __name__ == "__main__":
    main()
