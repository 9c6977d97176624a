#!/usr/bin/env python3
"""Writes the tower map's and the floor confirmation's pictures of the sample pack into this folder.

bg_tower.png              640 x 1600, the map's background, moved by the tower's scroll
map_bar.png               640 x 90, the map's bar behind its buttons
reset_banner.png          360 x 50, the reset-time banner
aurora.png                640 x 400, the aurora over an open top floor
conf_title.png            640 x 80, the confirmation's title bar
boss_text.png             80 x 30, the "boss" text beside the floor's name
line_name_1.png .. line_name_6.png   400 x 50 each, the boss's name plate of attributes 1 to 6
clear.png                 300 x 120, the clear mark over the boss
btn_battle.png            220 x 80, the battle button
btn_battle_.png           220 x 80, the battle button while the party may not fight
cost_over.png             200 x 30, the mark of a party costing too much
leader_absence.png        200 x 30, the mark of a party without a leader
deck_slot.png             110 x 100, one party slot
act_bar.png, act_bar_bg.png   200 x 12, the stamina bar and its background

Only the sizes are read. Run this from anywhere:
python3 resources/server/phtml/sp/image/battletower/make_mbui_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = HERE
for _ in range(6):
    ROOT = os.path.dirname(ROOT)
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

ATTRIBUTE_COLOURS = [(200, 60, 40, 255), (40, 90, 200, 255), (60, 160, 60, 255), (220, 200, 80, 255),
                     (120, 60, 160, 255), (200, 200, 200, 255)]

PICTURES = [
    ("bg_tower.png", 640, 1600, (30, 20, 60, 255)),
    ("map_bar.png", 640, 90, (20, 20, 30, 255)),
    ("reset_banner.png", 360, 50, (160, 40, 40, 255)),
    ("aurora.png", 640, 400, (120, 220, 200, 128)),
    ("conf_title.png", 640, 80, (20, 20, 30, 255)),
    ("boss_text.png", 80, 30, (200, 40, 40, 255)),
    ("clear.png", 300, 120, (240, 200, 60, 255)),
    ("btn_battle.png", 220, 80, (200, 60, 40, 255)),
    ("btn_battle_.png", 220, 80, (90, 90, 90, 255)),
    ("cost_over.png", 200, 30, (220, 120, 40, 255)),
    ("leader_absence.png", 200, 30, (220, 60, 60, 255)),
    ("deck_slot.png", 110, 100, (50, 50, 70, 255)),
    ("act_bar.png", 200, 12, (80, 200, 80, 255)),
    ("act_bar_bg.png", 200, 12, (20, 20, 20, 255)),
] + [("line_name_%d.png" % attribute, 400, 50, colour) for attribute, colour in enumerate(ATTRIBUTE_COLOURS, 1)]

if __name__ == "__main__":
    write_pictures(HERE, PICTURES)
