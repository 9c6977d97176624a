#!/usr/bin/env python3
"""Writes the battle help's page-dot picture of the sample pack into this folder.

dot_32_gray.png  32 x 32 grey pixels, the dot of a page not shown (the shown page's dot is
                 dot_32_white.png; only the size is read)

Run this from anywhere: python3 resources/server/phtml/img/qox/common/make_dot_32_gray.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = HERE
for _ in range(6):
    ROOT = os.path.dirname(ROOT)
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

write_pictures(HERE, [("dot_32_gray.png", 32, 32, (146, 146, 146, 255))])
