#!/usr/bin/env python3
"""Writes the unit pickers' pictures of the sample pack into this folder.

mode_off.png   112 x 64 dark grey, a mode button of a picker that is not the current mode
mode_on.png    112 x 64 light blue, the mode button of the current mode
tab_off.png     96 x 64 dark grey, an attribute tab not chosen
tab_on.png      96 x 64 light blue, the chosen attribute tab
deck_slot.png  112 x 112 dark blue, a party slot of the party picker
deck_frame.png  32 x 32 grey, the nine-patch frame behind the party slots

Run this from anywhere: python3 resources/server/phtml/img/qox/picker/make_picker_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = HERE
for _ in range(6):
    ROOT = os.path.dirname(ROOT)
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

PICTURES = [
    ("mode_off.png", 112, 64, (60, 60, 70, 255)),
    ("mode_on.png", 112, 64, (120, 190, 240, 255)),
    ("tab_off.png", 96, 64, (60, 60, 70, 255)),
    ("tab_on.png", 96, 64, (120, 190, 240, 255)),
    ("deck_slot.png", 112, 112, (40, 50, 90, 255)),
    ("deck_frame.png", 32, 32, (90, 90, 100, 255)),
]

write_pictures(HERE, PICTURES)
