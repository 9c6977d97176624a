#!/usr/bin/env python3
"""Writes the reward row suites' pictures into this folder.

reward_wide.png     220 x 88 gold, a picture wider than high
reward_square.png    55 x 55 green, a picture smaller than the rows' 110-point box
reward_tall.png      88 x 220 blue, a picture higher than wide
not_a_picture.png   text under a picture's name, which does not load

Run this from anywhere: python3 tests/data/QOX/Event/make_fixtures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "..")))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

write_pictures(HERE, [
    ("reward_wide.png", 220, 88, (230, 190, 60, 255)),
    ("reward_square.png", 55, 55, (70, 180, 90, 255)),
    ("reward_tall.png", 88, 220, (60, 120, 220, 255)),
])
with open(os.path.join(HERE, "not_a_picture.png"), "w") as out:
    out.write("this is not a picture\n")
