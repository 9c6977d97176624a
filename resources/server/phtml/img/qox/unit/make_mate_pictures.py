#!/usr/bin/env python3
"""Writes the material widgets' pictures of the sample pack into this folder.

mate_frame_<n>.png  140 x 40, the frame of a material row of attribute n (1 to 6), one colour each
recommend.png       100 x 28 yellow, the mark of a row that suits the trained unit
evo_arrow_left.png   40 x 60 light blue, the evolution board's previous-page button
evo_arrow_right.png  40 x 60 light blue, the evolution board's next-page button

Run this from anywhere: python3 resources/server/phtml/img/qox/unit/make_mate_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = HERE
for _ in range(6):
    ROOT = os.path.dirname(ROOT)
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

ATTRIBUTE_COLOURS = [
    (210, 70, 50, 255),
    (60, 120, 220, 255),
    (70, 180, 90, 255),
    (230, 200, 70, 255),
    (140, 80, 190, 255),
    (200, 200, 200, 255),
]

PICTURES = [("mate_frame_%d.png" % (n + 1), 140, 40, colour) for n, colour in enumerate(ATTRIBUTE_COLOURS)]
PICTURES += [
    ("recommend.png", 100, 28, (250, 220, 40, 255)),
    ("evo_arrow_left.png", 40, 60, (120, 190, 240, 255)),
    ("evo_arrow_right.png", 40, 60, (120, 190, 240, 255)),
]

write_pictures(HERE, PICTURES)
