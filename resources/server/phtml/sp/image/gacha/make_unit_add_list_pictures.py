#!/usr/bin/env python3
"""Writes the new-unit list's pictures of the sample pack into this folder.

line_new_<r>.png      560 x 30, the heading of the units of rarity r (1 to 5), one colour each
unit_add_list_bg.png  48 x 48 dark blue, the list's nine-slice background (16-point borders)

Run this from anywhere: python3 resources/server/phtml/sp/image/gacha/make_unit_add_list_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = HERE
for _ in range(6):
    ROOT = os.path.dirname(ROOT)
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

HEADINGS = {
    1: (150, 150, 150, 255),
    2: (90, 170, 90, 255),
    3: (70, 130, 220, 255),
    4: (190, 90, 220, 255),
    5: (240, 190, 40, 255),
}

write_pictures(HERE, [("line_new_%d.png" % rarity, 560, 30, colour) for rarity, colour in HEADINGS.items()]
               + [("unit_add_list_bg.png", 48, 48, (30, 40, 80, 255))])
