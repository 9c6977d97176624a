#!/usr/bin/env python3
"""Writes the rarity marks of the sample pack into this folder.

icon_rarity<n>.png  80 x 32, lighter for a higher rarity (1 to 5)

Run this from anywhere: python3 resources/server/phtml/img/qox/common/make_rarity_icons.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = HERE
for _ in range(6):
    ROOT = os.path.dirname(ROOT)
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

write_pictures(HERE, [("icon_rarity%d.png" % n, 80, 32, (120 + 25 * n, 100 + 20 * n, 40, 255)) for n in range(1, 6)])
