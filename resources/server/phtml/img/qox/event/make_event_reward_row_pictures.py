#!/usr/bin/env python3
"""Writes the event reward rows' pictures of the sample pack into this folder.

box_icon.png      110 x 110 brown, the picture a box row shows until its document names one
row_bg.png        600 x 160 dark slate, the band behind a box row
ranking_bg.png    600 x 220 dark slate, the band behind a ranking row

Run this from anywhere: python3 resources/server/phtml/img/qox/event/make_event_reward_row_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = HERE
for _ in range(6):
    ROOT = os.path.dirname(ROOT)
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

SLATE = (40, 46, 64, 255)

write_pictures(HERE, [
    ("box_icon.png", 110, 110, (150, 100, 50, 255)),
    ("row_bg.png", 600, 160, SLATE),
    ("ranking_bg.png", 600, 220, SLATE),
])
