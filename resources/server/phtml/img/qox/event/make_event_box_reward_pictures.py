#!/usr/bin/env python3
"""Writes the box reward page's pictures of the sample pack into this folder.

point_frame.png   300 x 60 deep blue, the frame behind the point title and number
clear_image.png   400 x 300 gold, the picture a document shows once every box is open

Run this from anywhere: python3 resources/server/phtml/img/qox/event/make_event_box_reward_pictures.py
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
    ("point_frame.png", 300, 60, (30, 50, 110, 255)),
    ("clear_image.png", 400, 300, (210, 170, 40, 255)),
])
