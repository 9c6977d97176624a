#!/usr/bin/env python3
"""Writes the rarity numbers of the motion player's information bar into this folder (images/colle).

1.png to 7.png   48 x 24, one per rarity, from pale to deep gold, the picture the bar shows beside
                 the unit's name for a unit of that rarity

Only the sizes are read. Run this from anywhere: python3 resources/server/images/colle/make_rarity_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(HERE))))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

write_pictures(HERE, [
    ("%d.png" % rarity, 48, 24, (255, 250 - rarity * 15, 200 - rarity * 25, 255)) for rarity in range(1, 8)
])
