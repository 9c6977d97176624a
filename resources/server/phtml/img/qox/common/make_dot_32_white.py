#!/usr/bin/env python3
"""Writes the scroll indicator's pointer picture of the sample pack into this folder.

dot_32_white.png  32 x 32 white pixels, the nine-slice dot of the scroll navigator (only its size
                  is read)

Run this from anywhere: python3 resources/server/phtml/img/qox/common/make_dot_32_white.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = HERE
for _ in range(6):
    ROOT = os.path.dirname(ROOT)
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import png  # noqa: E402  (the fixture scripts' shared writer)

with open(os.path.join(HERE, "dot_32_white.png"), "wb") as out:
    out.write(png(32, 32, (255, 255, 255, 255)))
