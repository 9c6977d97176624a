#!/usr/bin/env python3
"""Writes the pictures the event reward replies of the embedded game server name
(server/fixtures/api/eventj_*.json), under phtml/ of the sample pack. Only their sizes are read;
each page has its own colour, so a dump tells the pages apart by name.

img/qox/event/page/bg_<page>.png       640 x 960  the background of the page (reward, point, box, ranking)
img/qox/event/page/header_<page>.png   600 x 200  its header button's picture
img/qox/event/page/icon_<n>.png        110 x 110  the reward icons of the rows (1 to 3)
img/qox/event/page/point_frame.png     600 x 90   the frame behind the point title and number
img/qox/event/page/line.png            600 x 8    the line under the point frame and the advice

Run this from anywhere: python3 resources/server/phtml/make_event_reward_page_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

PAGE_COLOURS = {
    "reward": (170, 80, 50, 255),
    "point": (60, 140, 110, 255),
    "box": (140, 100, 40, 255),
    "ranking": (80, 80, 170, 255),
}
ICON_COLOURS = {1: (220, 180, 60, 255), 2: (90, 170, 220, 255), 3: (200, 70, 60, 255)}

PICTURES = []
for page, colour in PAGE_COLOURS.items():
    PICTURES += [
        ("img/qox/event/page/bg_%s.png" % page, 640, 960, colour),
        ("img/qox/event/page/header_%s.png" % page, 600, 200, colour),
    ]
for n, colour in ICON_COLOURS.items():
    PICTURES.append(("img/qox/event/page/icon_%d.png" % n, 110, 110, colour))
PICTURES += [
    ("img/qox/event/page/point_frame.png", 600, 90, (50, 40, 30, 255)),
    ("img/qox/event/page/line.png", 600, 8, (230, 210, 160, 255)),
]

write_pictures(HERE, PICTURES)
