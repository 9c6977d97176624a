#!/usr/bin/env python3
"""Writes the card pictures the training confirmation's suite scales into its free height.

phtml/sp/image/card/char/<id>.png, one colour each (only the size is read):
  901  100 x 1000  much taller than the space: held at the smallest scale
  902  100 x 200   shorter than the space: held at the largest scale
  903  100 x 500   in between: space / 500

Run this from anywhere: python3 tests/data/QOX/mix_conf/make_card_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(os.path.dirname(HERE)))

from pngwriter import write_pictures  # noqa: E402

write_pictures(os.path.join(HERE, "phtml/sp/image/card/char"), [
    ("901.png", 100, 1000, (90, 60, 30, 255)),
    ("902.png", 100, 200, (30, 60, 90, 255)),
    ("903.png", 100, 500, (60, 90, 30, 255)),
])
