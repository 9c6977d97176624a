#!/usr/bin/env python3
"""Writes the pictures of the material dialogs of the sample pack into this folder.

colle-bg3_.png   560 x 220 dark teal, the short background of a material card without users
mate_tab.png     140 x 50 grey, mate_tab_.png 140 x 50 gold: a category tab, and the tab chosen

Run this from anywhere: python3 resources/server/phtml/img/qox/unit/make_mate_dialog_pictures.py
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
    ("colle-bg3_.png", 560, 220, (20, 60, 70, 230)),
    ("mate_tab.png", 140, 50, (110, 110, 120, 255)),
    ("mate_tab_.png", 140, 50, (230, 190, 40, 255)),
])
