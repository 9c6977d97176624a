#!/usr/bin/env python3
"""Writes the shadowed window picture of the sample pack into this folder.

window-shadow.png  48 x 48 half-transparent black pixels, the nine-slice frame of the short
                   notices laid over a page (the gacha top page's added-medal notice)

Run this from anywhere: python3 resources/server/phtml/img/qox/common/make_window_shadow.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = HERE
for _ in range(6):
    ROOT = os.path.dirname(ROOT)
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

write_pictures(HERE, [("window-shadow.png", 48, 48, (0, 0, 0, 160))])
