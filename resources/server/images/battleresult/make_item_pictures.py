#!/usr/bin/env python3
"""Writes the sample pictures of the start, item, units-and-mates and equipment pages and their pop-ups.

images/battleresult/
  exp_bar.png       400 x 20, the start page's experience gauge (full)
  item_cover.png    96 x 96, an item node's covered face
  item_frame.png    80 x 80, the placeholder of an item's picture
  mark_new.png      48 x 24, the new mark
  mark_sold.png     48 x 24, the sold mark (units only)
phtml/sp/image/
  card/ss/100002.png, card/ss/100003.png, card/ss/100004.png
                    80 x 80, the units of the fixture results
  mate/ss/5001.png  80 x 80, the fixture's material unit
  eq/ss/7001.png, eq/ss/7002.png
                    160 x 160, twice the placeholder's width: the node draws them at scale 0.5
  recipe/ss/8001.png
                    80 x 80, a recipe
  com/undefined.png 80 x 80, the unit icon of an id without a picture
  result/possession_1.png, result/possession_2.png
                    40 x 40, the icons of the holdings lines

Only the sizes are read. Run this from anywhere:
python3 resources/server/images/battleresult/make_item_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = os.path.dirname(os.path.dirname(HERE))
ROOT = os.path.dirname(os.path.dirname(SERVER))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

PICTURES = [
    ("images/battleresult/exp_bar.png", 400, 20, (90, 200, 120, 255)),
    ("images/battleresult/item_cover.png", 96, 96, (60, 60, 80, 255)),
    ("images/battleresult/item_frame.png", 80, 80, (120, 120, 120, 255)),
    ("images/battleresult/mark_new.png", 48, 24, (230, 60, 60, 255)),
    ("images/battleresult/mark_sold.png", 48, 24, (230, 200, 60, 255)),
    ("phtml/sp/image/card/ss/100002.png", 80, 80, (200, 90, 90, 255)),
    ("phtml/sp/image/card/ss/100003.png", 80, 80, (90, 200, 90, 255)),
    ("phtml/sp/image/card/ss/100004.png", 80, 80, (90, 90, 200, 255)),
    ("phtml/sp/image/mate/ss/5001.png", 80, 80, (180, 140, 90, 255)),
    ("phtml/sp/image/eq/ss/7001.png", 160, 160, (160, 160, 180, 255)),
    ("phtml/sp/image/eq/ss/7002.png", 160, 160, (180, 160, 160, 255)),
    ("phtml/sp/image/recipe/ss/8001.png", 80, 80, (140, 180, 140, 255)),
    ("phtml/sp/image/com/undefined.png", 80, 80, (128, 128, 128, 255)),
    ("phtml/sp/image/result/possession_1.png", 40, 40, (220, 200, 80, 255)),
    ("phtml/sp/image/result/possession_2.png", 40, 40, (80, 160, 220, 255)),
]

write_pictures(SERVER, PICTURES)
