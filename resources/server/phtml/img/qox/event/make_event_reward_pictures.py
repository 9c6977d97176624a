#!/usr/bin/env python3
"""Writes the event reward page's pictures of the sample pack into this folder.

point_icon.png    110 x 110 teal, the icon a reward row shows until its document names one
complete.png      100 x 40 red, the mark of an earned reward
term_frame.png    600 x 50 dark gold, the frame behind the event's term

Run this from anywhere: python3 resources/server/phtml/img/qox/event/make_event_reward_pictures.py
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
    ("point_icon.png", 110, 110, (40, 150, 150, 255)),
    ("complete.png", 100, 40, (200, 40, 40, 255)),
    ("term_frame.png", 600, 50, (120, 100, 40, 255)),
])
