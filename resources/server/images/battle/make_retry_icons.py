#!/usr/bin/env python3
"""Writes the auto cycle's pictures of the sample pack.

images/battle/icon_retry.png              40 x 40 green, a switch of the act panel turned on
images/battle/icon_retry_.png             40 x 40 grey, the same switch turned off
images/common/circle.png                  96 x 96 white, the countdown's sweep
phtml/img/qox/deck/btn_party_num1..3.png  48 x 48, the countdown's digits (only their size is read)
phtml/sp/image/com/red-s-btn.png          160 x 60 red, the second button of the auto cycle's stop dialog

Run this from anywhere: python3 resources/server/images/battle/make_retry_icons.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PACK = os.path.dirname(os.path.dirname(HERE))
ROOT = os.path.dirname(os.path.dirname(PACK))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

PICTURES = [
    ("images/battle/icon_retry.png", 40, 40, (80, 200, 120, 255)),
    ("images/battle/icon_retry_.png", 40, 40, (120, 120, 120, 255)),
    ("images/common/circle.png", 96, 96, (255, 255, 255, 255)),
    ("phtml/img/qox/deck/btn_party_num1.png", 48, 48, (255, 220, 80, 255)),
    ("phtml/img/qox/deck/btn_party_num2.png", 48, 48, (255, 180, 80, 255)),
    ("phtml/img/qox/deck/btn_party_num3.png", 48, 48, (255, 140, 80, 255)),
    ("phtml/sp/image/com/red-s-btn.png", 160, 60, (200, 50, 40, 255)),
]

write_pictures(PACK, PICTURES)
