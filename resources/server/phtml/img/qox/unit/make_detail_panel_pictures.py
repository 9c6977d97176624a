#!/usr/bin/env python3
"""Writes the unit detail panel's pictures of the sample pack into this folder.

detail_bg.png             520 x 720 dark blue, the panel's card
lock.png, lock_.png        64 x 64 grey / orange, the lock button of an unlocked / locked unit
mix_btn.png, mix_btn_.png 160 x 60 green / grey, the training button and its greyed look
evo_btn.png, evo_btn_.png 160 x 60 violet / grey, the evolution button and its greyed look
icon_leader.png           64 x 64 gold, the leader's mark; icon_leader_.png grey, "make leader"
set_eq.png, set_eq_.png    80 x 80 blue / grey, the single equipment button and a material's
status_tab.png, desc_tab.png, evo_mate_tab.png   160 x 44 light, the open tab;
the same names with "_" before ".png" dark, a closed tab
exp_gauge.png             240 x 12 cyan, the experience gauge
close_btn.png              56 x 56 red, prev_btn.png / next_btn.png 40 x 80 white,
collection_btn.png        120 x 48 teal, tab_btn.png 160 x 44 clear (the tab buttons lie over
the tab pictures)

Run this from anywhere: python3 resources/server/phtml/img/qox/unit/make_detail_panel_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = HERE
for _ in range(6):
    ROOT = os.path.dirname(ROOT)
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

GREY = (120, 120, 120, 255)
DARK = (60, 60, 80, 255)
LIGHT = (230, 230, 240, 255)

PICTURES = [
    ("detail_bg.png", 520, 720, (30, 40, 80, 255)),
    ("lock.png", 64, 64, GREY),
    ("lock_.png", 64, 64, (240, 150, 40, 255)),
    ("mix_btn.png", 160, 60, (70, 180, 90, 255)),
    ("mix_btn_.png", 160, 60, GREY),
    ("evo_btn.png", 160, 60, (140, 80, 190, 255)),
    ("evo_btn_.png", 160, 60, GREY),
    ("icon_leader.png", 64, 64, (230, 200, 70, 255)),
    ("icon_leader_.png", 64, 64, GREY),
    ("set_eq.png", 80, 80, (60, 120, 220, 255)),
    ("set_eq_.png", 80, 80, GREY),
    ("exp_gauge.png", 240, 12, (80, 220, 230, 255)),
    ("close_btn.png", 56, 56, (210, 70, 50, 255)),
    ("prev_btn.png", 40, 80, (250, 250, 250, 255)),
    ("next_btn.png", 40, 80, (250, 250, 250, 255)),
    ("collection_btn.png", 120, 48, (40, 160, 150, 255)),
    ("tab_btn.png", 160, 44, (0, 0, 0, 0)),
]
for tab in ("status_tab", "desc_tab", "evo_mate_tab"):
    PICTURES.append((tab + ".png", 160, 44, LIGHT))
    PICTURES.append((tab + "_.png", 160, 44, DARK))

write_pictures(HERE, PICTURES)
