#!/usr/bin/env python3
"""Writes the sample unit picture the battle background test shows over its stage (only its size
is read), under phtml/sp/image/:

sp/image/card/char/50615.png    320 x 400  the unit picture, shown at half size

Run this from anywhere: python3 resources/server/phtml/make_battle_background_test_picture.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

write_pictures(HERE, [("sp/image/card/char/50615.png", 320, 400, (90, 140, 200, 255))])
