#!/usr/bin/env python3
"""Writes the pictures of the training confirmation's dialogs of the sample pack.

phtml/img/qox/deck/wrap_leader_skill_bg.png  600 x 58 dark violet, a row of the skill-level help
phtml/sp/image/com/orange-s-btn.png          160 x 60 orange, the limit-break button of the
                                             training confirmation's dialog

Run this from anywhere: python3 resources/server/phtml/img/qox/deck/make_skill_level_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PACK = HERE
for _ in range(4):
    PACK = os.path.dirname(PACK)
ROOT = os.path.dirname(os.path.dirname(PACK))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

write_pictures(PACK, [
    ("phtml/img/qox/deck/wrap_leader_skill_bg.png", 600, 58, (60, 40, 90, 230)),
    ("phtml/sp/image/com/orange-s-btn.png", 160, 60, (240, 140, 30, 255)),
])
