#!/usr/bin/env python3
"""Writes the rank badges of the unit ranking rows of the sample pack.

Into this folder (phtml/sp/image/campaign/vote):
ranking_1.png   100 x 100 gold, ranking_2.png silver, ranking_3.png bronze: the places with a badge of their own

Into phtml/sp/image/event/pvp_base:
ranking_base.png 100 x 100 dark grey, the plain badge the other places show their number on

Run this from anywhere: python3 resources/server/phtml/sp/image/campaign/vote/make_ranking_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = HERE
for _ in range(7):
    ROOT = os.path.dirname(ROOT)
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

write_pictures(HERE, [
    ("ranking_1.png", 100, 100, (230, 190, 40, 255)),
    ("ranking_2.png", 100, 100, (190, 190, 200, 255)),
    ("ranking_3.png", 100, 100, (180, 110, 50, 255)),
])
write_pictures(os.path.join(ROOT, "resources", "server", "phtml", "sp", "image", "event", "pvp_base"), [
    ("ranking_base.png", 100, 100, (70, 70, 80, 255)),
])
