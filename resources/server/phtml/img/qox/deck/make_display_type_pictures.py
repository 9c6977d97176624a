#!/usr/bin/env python3
"""Writes the pictures of the party page's display-type items into this folder.

tab_disp_off.png  120 x 56 dark grey, a type item whose view is not shown
tab_disp_on.png   120 x 56 light blue, the item of the view shown

Run this from anywhere: python3 resources/server/phtml/img/qox/deck/make_display_type_pictures.py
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
    ("tab_disp_off.png", 120, 56, (60, 60, 70, 255)),
    ("tab_disp_on.png", 120, 56, (120, 190, 240, 255)),
])
