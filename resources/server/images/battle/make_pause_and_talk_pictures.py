#!/usr/bin/env python3
"""Writes the pause menu's and the talk's pictures of the sample pack.

images/battle/btn_r.png     240 x 72 red, the pause menu's bottom button and its menu buttons
images/common/balloon.png   32 x 32 white, the talk balloon (cut at 5 pixels from each edge)

Run this from anywhere: python3 resources/server/images/battle/make_pause_and_talk_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PACK = os.path.dirname(os.path.dirname(HERE))
ROOT = os.path.dirname(os.path.dirname(PACK))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

PICTURES = [
    ("images/battle/btn_r.png", 240, 72, (190, 60, 50, 255)),
    ("images/common/balloon.png", 32, 32, (255, 255, 255, 255)),
]

write_pictures(PACK, PICTURES)
