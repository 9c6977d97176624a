#!/usr/bin/env python3
"""Writes the unit icon's marks and covers of the sample pack.

Into this folder (phtml/sp/image/com):
frame_leader.png   84 x 84 gold, the leader frame around an 80 x 80 unit picture
icon_leader.png    28 x 16 gold, the leader mark on the frame's corner
icon_e.png         20 x 20 green, a unit with one piece of equipment
icon_e_1..3.png    20 x 20 red, blue, purple: equipment in slot 1, 2 or 3
mix_icon.png       24 x 24 pink, evo_icon.png teal, sell_icon.png brown: material kinds 1, 2, 3
icon_l.png         20 x 24 grey, a locked unit
unset.png          80 x 80 dark grey, the "choose none" entry
img_icon.png       24 x 24 white, img_icon_.png 24 x 24 light blue: a unit with a picture to see
skill_icon.png     24 x 24 orange, a unit that shares the training base unit's skill

Into phtml/img/qox/common:
skill_icon2.png    24 x 24 violet, material kind 5
eq_icon_green.png  80 x 80 green, eq_icon_orange.png 80 x 80 orange: equip and dedicated targets
                   (the green one also frames a piece of equipment the unit in edit wears)
eq_icon_yellow.png 80 x 80 yellow, the frame of a piece of equipment picked for the unit in edit
unit_icon_black.png 80 x 80 black, the grey-out cover
unit_icon_white.png 80 x 80 white, the shine over a unit icon (tinted and added to the picture)

Run this from anywhere: python3 resources/server/phtml/sp/image/com/make_unit_icon_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = HERE
for _ in range(6):
    ROOT = os.path.dirname(ROOT)
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

write_pictures(HERE, [
    ("frame_leader.png", 84, 84, (230, 190, 40, 255)),
    ("icon_leader.png", 28, 16, (250, 210, 60, 255)),
    ("icon_e.png", 20, 20, (60, 180, 80, 255)),
    ("icon_e_1.png", 20, 20, (200, 60, 60, 255)),
    ("icon_e_2.png", 20, 20, (60, 90, 200, 255)),
    ("icon_e_3.png", 20, 20, (150, 70, 190, 255)),
    ("mix_icon.png", 24, 24, (240, 120, 180, 255)),
    ("evo_icon.png", 24, 24, (40, 170, 170, 255)),
    ("sell_icon.png", 24, 24, (150, 100, 50, 255)),
    ("icon_l.png", 20, 24, (140, 140, 150, 255)),
    ("unset.png", 80, 80, (50, 50, 60, 255)),
    ("img_icon.png", 24, 24, (240, 240, 240, 255)),
    ("img_icon_.png", 24, 24, (150, 210, 250, 255)),
    ("skill_icon.png", 24, 24, (250, 150, 30, 255)),
])
write_pictures(os.path.join(ROOT, "resources", "server", "phtml", "img", "qox", "common"), [
    ("skill_icon2.png", 24, 24, (130, 80, 220, 255)),
    ("eq_icon_green.png", 80, 80, (60, 200, 90, 120)),
    ("eq_icon_orange.png", 80, 80, (240, 150, 40, 120)),
    ("eq_icon_yellow.png", 80, 80, (240, 220, 40, 120)),
    ("unit_icon_black.png", 80, 80, (0, 0, 0, 255)),
    ("unit_icon_white.png", 80, 80, (255, 255, 255, 255)),
])
