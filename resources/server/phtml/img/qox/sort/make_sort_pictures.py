#!/usr/bin/env python3
"""Writes the unit sort panel's pictures of the sample pack into this folder.

icon<id>_.png    160 x 64 grey, a sort button without order mark (ids 1 to 10, 20, 21)
icon<id>_1.png   160 x 64 green, the button selected with the ascending mark
icon<id>_2.png   160 x 64 orange, the button selected with the descending mark
filter_off.png    80 x 56 dark grey, an attribute or rarity button not chosen
filter_on.png     80 x 56 light blue, an attribute or rarity button chosen
switch_off.png   140 x 56 dark grey, a locked or material switch that is off
switch_on.png    140 x 56 light blue, a locked or material switch that is on

Run this from anywhere: python3 resources/server/phtml/img/qox/sort/make_sort_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = HERE
for _ in range(6):
    ROOT = os.path.dirname(ROOT)
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

PICTURES = []
for sort_id in list(range(1, 11)) + [20, 21]:
    PICTURES.append(("icon%d_.png" % sort_id, 160, 64, (90, 90, 100, 255)))
    PICTURES.append(("icon%d_1.png" % sort_id, 160, 64, (60, 160, 80, 255)))
    PICTURES.append(("icon%d_2.png" % sort_id, 160, 64, (210, 120, 40, 255)))
PICTURES += [
    ("filter_off.png", 80, 56, (60, 60, 70, 255)),
    ("filter_on.png", 80, 56, (120, 190, 240, 255)),
    ("switch_off.png", 140, 56, (60, 60, 70, 255)),
    ("switch_on.png", 140, 56, (120, 190, 240, 255)),
    ("icon12.png", 40, 40, (230, 190, 60, 255)),
    ("icon13.png", 40, 40, (150, 150, 160, 255)),
    ("icon14.png", 40, 40, (90, 200, 200, 255)),
    ("icon15.png", 40, 40, (200, 90, 160, 255)),
]

write_pictures(HERE, PICTURES)
