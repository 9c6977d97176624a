#!/usr/bin/env python3
"""Writes the sample pictures of the equipment refine result.

phtml/img/swf/equiprefine/
  1.png to 10.png     96 x 96, the try numbers
  next.png            200 x 48, the hint that a tap shows the next try

Run this from anywhere: python3 resources/server/phtml/img/swf/equiprefine/make_refine_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(HERE))))
ROOT = os.path.dirname(os.path.dirname(SERVER))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

PICTURES = [("phtml/img/swf/equiprefine/%d.png" % number, 96, 96, (240, 200 - 12 * number, 60, 255))
            for number in range(1, 11)] + [
    ("phtml/img/swf/equiprefine/next.png", 200, 48, (90, 200, 240, 255)),
]

write_pictures(SERVER, PICTURES)
