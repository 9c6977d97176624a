#!/usr/bin/env python3
"""Writes the pictures the point and ranking reward screens' layouts show into this folder.

point_frame.png   320 x 64 dark gold, the frame behind the points gathered until the document names one
reward_line.png   600 x 4 pale grey, the line under the top block until the document names one

Run this from anywhere: python3 resources/server/phtml/img/qox/event/make_point_ranking_page_pictures.py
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
    ("point_frame.png", 320, 64, (120, 96, 40, 255)),
    ("reward_line.png", 600, 4, (200, 200, 210, 255)),
])
