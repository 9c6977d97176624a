#!/usr/bin/env python3
"""Writes the pictures of the tower's reward and unit ranking dialogs of the sample pack.

Beside this script (phtml/sp/image/battletower/):
bg_reward.png        580 x 140 parchment, the background of one reward row
text_boss.png        80 x 32 dark red, the "boss" plate right of the floor name
line_name_1..5.png   320 x 40, the boss's name plate in the colour of each attribute
Elsewhere in the pack:
phtml/img/qox/common/sumi.png           96 x 96 red, the done stamp of a cleared floor
phtml/sp/image/com/blue-150-btn_.png    150 x 48 blue, the drop-down's button

Run this from anywhere: python3 resources/server/phtml/sp/image/battletower/make_mbdialogs_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PHTML = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(PHTML)))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

ATTRIBUTE_COLOURS = [(200, 60, 40, 255), (40, 110, 210, 255), (60, 170, 70, 255), (230, 210, 90, 255),
                     (120, 60, 160, 255)]

write_pictures(HERE, [
    ("bg_reward.png", 580, 140, (236, 222, 190, 255)),
    ("text_boss.png", 80, 32, (140, 30, 30, 255)),
] + [("line_name_%d.png" % (index + 1), 320, 40, colour) for index, colour in enumerate(ATTRIBUTE_COLOURS)])

write_pictures(PHTML, [
    (os.path.join("img", "qox", "common", "sumi.png"), 96, 96, (200, 30, 30, 255)),
    (os.path.join("sp", "image", "com", "blue-150-btn_.png"), 150, 48, (40, 90, 200, 255)),
])
