#!/usr/bin/env python3
"""Writes the marks of the garden editor's menu icons in the sample pack (only their sizes are read),
under phtml/:

sp/image/battletower/item_homecoin.png   100 x 100  the home-coin mark of the price plate
img/qox/garden/edit/sell_icon2.png       40 x 40    the corner mark of an item for sale
img/qox/garden/edit/limit.png            80 x 24    the limited-period mark

Run this from anywhere: python3 resources/server/phtml/make_garden_edit_menu_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

GOLD = (220, 180, 60, 255)
RED = (200, 60, 60, 255)
PICTURES = [
    ("sp/image/battletower/item_homecoin.png", 100, 100, GOLD),
    ("img/qox/garden/edit/sell_icon2.png", 40, 40, RED),
    ("img/qox/garden/edit/limit.png", 80, 24, RED),
]

if __name__ == "__main__":
    write_pictures(HERE, PICTURES)
