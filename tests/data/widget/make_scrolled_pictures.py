#!/usr/bin/env python3
"""Writes the pictures of the scrolled-layer tests into this folder.

strip_300x20.png  a 300 x 20 RGBA PNG, the picture most scrolled-layer cases scroll
strip_120x10.png  a 120 x 10 RGBA PNG, a narrower picture for the cases of other widths

Only their sizes are read. Run it from anywhere: python3 tests/data/widget/make_scrolled_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

from pngwriter import png  # noqa: E402  (the shared writer lives one folder up)

COLOUR = (40, 120, 220, 255)

for width, height in ((300, 20), (120, 10)):
    with open(os.path.join(HERE, "strip_%dx%d.png" % (width, height)), "wb") as out:
        out.write(png(width, height, COLOUR))
