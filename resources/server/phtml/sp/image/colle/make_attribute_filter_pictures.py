#!/usr/bin/env python3
"""Writes the unit list's attribute filter marks of the sample pack into this folder.

zokusei-btn-<n>.png  48 x 48, one colour per attribute (1 to 6)

Run this from anywhere: python3 resources/server/phtml/sp/image/colle/make_attribute_filter_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = HERE
for _ in range(6):
    ROOT = os.path.dirname(ROOT)
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

COLOURS = [(220, 60, 50, 255), (60, 120, 230, 255), (70, 180, 70, 255),
           (240, 220, 90, 255), (150, 70, 190, 255), (200, 200, 200, 255)]
write_pictures(HERE, [("zokusei-btn-%d.png" % (n + 1), 48, 48, c) for n, c in enumerate(COLOURS)])
