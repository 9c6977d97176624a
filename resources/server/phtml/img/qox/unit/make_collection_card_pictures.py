#!/usr/bin/env python3
"""Writes the pictures of the collection's unit card buttons into this folder.

img_btn.png      80 x 80 sky blue, img_btn_.png 80 x 80 grey: the full-picture button, released and locked
icon_motion.png  80 x 80 green, icon_motion_.png 80 x 80 grey: the motion-player button, released and locked
hint.png         200 x 60 cream: the hint beside a locked button, telling how to release it

Run this from anywhere: python3 resources/server/phtml/img/qox/unit/make_collection_card_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = HERE
for _ in range(6):
    ROOT = os.path.dirname(ROOT)
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

write_pictures(HERE, [
    ("img_btn.png", 80, 80, (90, 170, 230, 255)),
    ("img_btn_.png", 80, 80, (110, 110, 120, 255)),
    ("icon_motion.png", 80, 80, (80, 190, 110, 255)),
    ("icon_motion_.png", 80, 80, (110, 110, 120, 255)),
    ("hint.png", 200, 60, (250, 240, 210, 255)),
])
