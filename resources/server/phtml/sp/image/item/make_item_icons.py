#!/usr/bin/env python3
"""Writes the item icon pictures of the sample pack into this folder.

icon-medal_.png  60 x 60 gold pixels, the exchange medal (the gacha top page's header and its
                 added-medal notice)

Run this from anywhere: python3 resources/server/phtml/sp/image/item/make_item_icons.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = HERE
for _ in range(6):
    ROOT = os.path.dirname(ROOT)
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

write_pictures(HERE, [("icon-medal_.png", 60, 60, (230, 180, 40, 255))])
