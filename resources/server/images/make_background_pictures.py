#!/usr/bin/env python3
"""Writes the two full-screen background pictures, mid-grey JPEGs 640 wide:
  resources/packaged/images/common/bg.jpg   the menu scene's background, 1136 high (tall enough for
                                            the tallest screens), shown from the resource update
                                            page on, before the first download
  resources/server/images/ending/bg.jpg     the battle's background behind the party panels, 960 high
Only the pictures' sizes are read. Run this from anywhere.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = os.path.dirname(HERE)
ROOT = os.path.dirname(os.path.dirname(SERVER))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from jpegwriter import jpeg  # noqa: E402  (the fixture scripts' shared writer)

PICTURES = [
    (os.path.join(ROOT, "resources", "packaged", "images", "common", "bg.jpg"), 640, 1136),
    (os.path.join(SERVER, "images", "ending", "bg.jpg"), 640, 960),
]

for path, width, height in PICTURES:
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(jpeg(width, height))
