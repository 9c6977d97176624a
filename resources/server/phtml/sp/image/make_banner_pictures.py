#!/usr/bin/env python3
"""Writes the banner board's, banner list's and menu frame's pictures of the sample pack into this folder.

banner/no-image.png       300 x 100, shown for a banner whose own picture does not load
mypage/slider_btn_l.png   40 x 60, the board's arrow to the previous banner
mypage/slider_btn_r.png   40 x 60, the board's arrow to the next banner
com/close.png             80 x 80, the list's close button (nine-slice)
com/blue-s-btn.png        160 x 60, the battle's failed-load dialog button
com/header.png            640 x 130, the header bar's background
com/header_obi.png        120 x 60, the header's profile button
com/header_bar.png        200 x 12, the header's experience and stamina bars
com/header_bar_bg.png     200 x 12, the bars' backgrounds
com/btn-home.png .. com/btn_box_br.png   100 x 100 each, the footer's seven button pictures
com/page_menu_bg.png      600 x 720, the page menu's background
com/page_menu_item.png    260 x 100, one item of the page menu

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
    "com/close.png": (80, 80, (255, 255, 255, 255)),
    "com/blue-s-btn.png": (160, 60, (40, 90, 200, 255)),
    "com/header.png": (640, 130, (40, 30, 60, 255)),
    "com/header_obi.png": (120, 60, (200, 160, 60, 255)),
    "com/header_bar.png": (200, 12, (80, 200, 80, 255)),
    "com/header_bar_bg.png": (200, 12, (20, 20, 20, 255)),
    "com/page_menu_bg.png": (600, 720, (30, 30, 50, 255)),
    "com/page_menu_item.png": (260, 100, (90, 90, 140, 255)),
}
for button in ("btn-home", "btn-party", "btn-soubi", "btn-shop", "btn-gacha", "btn-menu", "btn_box_br"):
    PICTURES["com/%s.png" % button] = (100, 100, (60, 60, 90, 255))

for name, (width, height, rgba) in PICTURES.items():
    path = os.path.join(HERE, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(png(width, height, rgba))
