#!/usr/bin/env python3
"""Writes the banner board's and banner list's pictures of the sample pack into this folder.

banner/no-image.png       300 x 100, shown for a banner whose own picture does not load
mypage/slider_btn_l.png   40 x 60, the board's arrow to the previous banner
mypage/slider_btn_r.png   40 x 60, the board's arrow to the next banner
mypage/page_marker.png    16 x 16, one dot of the page-marker row
com/close.png             80 x 80, the list's close button (nine-slice)
com/blue-s-btn.png        160 x 60, the battle's failed-load dialog button

Only the sizes are read. Run this from anywhere:
python3 resources/server/phtml/sp/image/make_banner_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = HERE
for _ in range(5):
    ROOT = os.path.dirname(ROOT)
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import png  # noqa: E402  (the fixture scripts' shared writer)

PICTURES = {
    "banner/no-image.png": (300, 100, (128, 128, 128, 255)),
    "mypage/slider_btn_l.png": (40, 60, (255, 255, 255, 255)),
    "mypage/slider_btn_r.png": (40, 60, (255, 255, 255, 255)),
    "mypage/page_marker.png": (16, 16, (255, 255, 255, 255)),
    "com/close.png": (80, 80, (255, 255, 255, 255)),
    "com/blue-s-btn.png": (160, 60, (40, 90, 200, 255)),
}

for name, (width, height, rgba) in PICTURES.items():
    path = os.path.join(HERE, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(png(width, height, rgba))
