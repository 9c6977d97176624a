#!/usr/bin/env python3
"""Writes the badge background pictures of the sample pack into this folder.

badge-ellipse.png       36 x 24 red pixels, the badge's picture background (only its size is read)
badge-ellipse-blue.png  36 x 24 blue pixels, its blue form
badge-circle.png        28 x 28 red pixels, the round badge's picture background

Run this from anywhere: python3 resources/server/phtml/img/qox/common/make_badge_ellipse.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = HERE
for _ in range(6):
    ROOT = os.path.dirname(ROOT)
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import png  # noqa: E402  (the fixture scripts' shared writer)

for name, width, height, colour in (
    ("badge-ellipse.png", 36, 24, (220, 30, 30, 255)),
    ("badge-ellipse-blue.png", 36, 24, (30, 80, 220, 255)),
    ("badge-circle.png", 28, 28, (220, 30, 30, 255)),
):
    with open(os.path.join(HERE, name), "wb") as out:
        out.write(png(width, height, colour))
