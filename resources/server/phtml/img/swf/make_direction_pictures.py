#!/usr/bin/env python3
"""Writes the sample pictures of the training and evolution result directions.

phtml/img/swf/common/
  skip.png            120 x 48, the skip button of every direction
phtml/img/swf/unitmix/
  magic_circle.png    320 x 320, the circle that turns behind the trained unit
  txt_success2.png    360 x 80, the great-success caption
phtml/img/swf/unitevolution/
  txt_evo3.png to txt_evo6.png
                      360 x 80, the rarity captions of an evolved unit
The training's background, phtml/img/swf/unitmix/bg.jpg, is a copy of images/ending/bg.jpg.

Run this from anywhere: python3 resources/server/phtml/img/swf/make_direction_pictures.py
"""
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
ROOT = os.path.dirname(os.path.dirname(SERVER))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

PICTURES = [
    ("phtml/img/swf/common/skip.png", 120, 48, (240, 240, 240, 255)),
    ("phtml/img/swf/unitmix/magic_circle.png", 320, 320, (120, 80, 220, 160)),
    ("phtml/img/swf/unitmix/txt_success2.png", 360, 80, (250, 210, 40, 255)),
] + [("phtml/img/swf/unitevolution/txt_evo%d.png" % rare, 360, 80, (200, 60 + 30 * rare, 90, 255))
     for rare in range(3, 7)]

write_pictures(SERVER, PICTURES)
shutil.copyfile(os.path.join(SERVER, "images/ending/bg.jpg"), os.path.join(SERVER, "phtml/img/swf/unitmix/bg.jpg"))
