#!/usr/bin/env python3
"""Writes the equipment set screen's own pictures of the sample pack.

Into this folder (phtml/img/qox/equipment):
plus_one.png   48 x 32 light green, the "+1" that rises over the slot count after a slot extension

Into phtml/sp/image/com:
btn_back.png  110 x 110 slate blue, the return button over the picker's first place (back to the
              overview of all slots)

Run this from anywhere: python3 resources/server/phtml/img/qox/equipment/make_set_list_view_pictures.py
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
    ("plus_one.png", 48, 32, (140, 240, 120, 255)),
])
write_pictures(os.path.join(ROOT, "resources", "server", "phtml", "sp", "image", "com"), [
    ("btn_back.png", 110, 110, (80, 100, 160, 255)),
])
