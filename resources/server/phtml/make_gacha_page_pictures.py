#!/usr/bin/env python3
"""Writes the pictures the gacha top and gacha detail replies of the embedded game server name
(server/fixtures/api/gachaj_index.json and gachaj_detail.json), under phtml/ of the sample pack.
Only their sizes are read; each gacha has its own colour, so a dump tells the gachas apart by name.

img/qox/gacha/top/banner_<g>.png      640 x 220  the carousel banner of gacha g (1 to 3)
img/qox/gacha/top/bg_<g>.png          640 x 960  its background
img/qox/gacha/top/navi_<g>.png        600 x 140  the frame behind its navigation text
img/qox/gacha/top/main_<g>.png        480 x 420  its main picture
img/qox/gacha/top/name_<g>.png        420 x 80   its name plate
img/qox/gacha/top/balloon_<g>.png     280 x 110  its balloon
img/qox/gacha/top/plate_<g>.png       600 x 90   the plate under its exec buttons
img/qox/gacha/top/rate_<g>.png        150 x 56   its rate button
img/qox/gacha/top/detail_<g>.png      150 x 56   its detail button
img/qox/gacha/top/exec_<g>_<b>.png    260 x 96   its exec button b
img/qox/gacha/top/friend.png          180 x 72   the friend and friend-mate buttons
img/qox/gacha/top/friend_mate.png     180 x 72
img/qox/gacha/top/btn_yes.png ...     220 x 72   the dialog buttons (yes, no, ok)
img/qox/gacha/detail/header_1.png     640 x 220  the detail page's header picture of gacha 1
sp/image/eq/origin/4002.png           256 x 256  the full picture of the Ember Spear, featured

Run this from anywhere: python3 resources/server/phtml/make_gacha_page_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

GACHA_COLOURS = {
    1: (200, 70, 60, 255),
    2: (60, 150, 90, 255),
    3: (70, 90, 200, 255),
}
EXEC_BUTTONS = {1: (1, 2), 2: (1,), 3: (1, 2)}
GREY = (120, 120, 130, 255)
GOLD = (220, 180, 60, 255)

PICTURES = []
for g, colour in GACHA_COLOURS.items():
    PICTURES += [
        ("img/qox/gacha/top/banner_%d.png" % g, 640, 220, colour),
        ("img/qox/gacha/top/bg_%d.png" % g, 640, 960, colour),
        ("img/qox/gacha/top/navi_%d.png" % g, 600, 140, colour),
        ("img/qox/gacha/top/main_%d.png" % g, 480, 420, colour),
        ("img/qox/gacha/top/name_%d.png" % g, 420, 80, colour),
        ("img/qox/gacha/top/balloon_%d.png" % g, 280, 110, colour),
        ("img/qox/gacha/top/plate_%d.png" % g, 600, 90, colour),
        ("img/qox/gacha/top/rate_%d.png" % g, 150, 56, colour),
        ("img/qox/gacha/top/detail_%d.png" % g, 150, 56, colour),
    ]
    for b in EXEC_BUTTONS[g]:
        PICTURES.append(("img/qox/gacha/top/exec_%d_%d.png" % (g, b), 260, 96, colour))
PICTURES += [
    ("img/qox/gacha/top/friend.png", 180, 72, GOLD),
    ("img/qox/gacha/top/friend_mate.png", 180, 72, GOLD),
    ("img/qox/gacha/top/btn_yes.png", 220, 72, GOLD),
    ("img/qox/gacha/top/btn_no.png", 220, 72, GREY),
    ("img/qox/gacha/top/btn_ok.png", 220, 72, GOLD),
    ("img/qox/gacha/detail/header_1.png", 640, 220, GACHA_COLOURS[1]),
    ("sp/image/eq/origin/4002.png", 256, 256, GOLD),
]

write_pictures(HERE, PICTURES)
