#!/usr/bin/env python3
"""Writes the tutorial battle's pictures of the sample pack.

images/battle/skip_btn.png    88 x 56 dark blue, the overlay's button that skips the whole tutorial

Run this from anywhere: python3 resources/server/images/battle/make_tutorial_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PACK = os.path.dirname(os.path.dirname(HERE))
ROOT = os.path.dirname(os.path.dirname(PACK))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

PICTURES = [
    ("images/battle/skip_btn.png", 88, 56, (40, 60, 140, 255)),
]

write_pictures(PACK, PICTURES)
