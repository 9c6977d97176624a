#!/usr/bin/env python3
"""Writes the point reward row suite's own picture into this folder.

reward_icon_wide.png   220 x 110 purple, an icon twice as wide as the rows' 110-point square

Run this from anywhere: python3 tests/data/QOX/Event/make_point_reward_fixtures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "..")))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

write_pictures(HERE, [
    ("reward_icon_wide.png", 220, 110, (150, 60, 200, 255)),
])
