#!/usr/bin/env python3
"""Writes the equipment icons of the sample pack's equipment master table (server/fixtures/api/ver_cdv_eq.json).

Into this folder (phtml/sp/image/eq/ss), one 220 x 220 picture per master id, about twice the
equipment icon's 110-point side, as the icon draws real pictures at 0.45:
4001.png Iron Sword, 4002.png Ember Spear, 4003.png Tide Bow     (weapons: reds)
4101.png Leather Vest, 4102.png Stone Mail                       (armour: blues)
4201.png Gale Charm, 4202.png Dusk Ring                          (accessories: greens)
100011.png, the sample equipment of the debug build's unit detail test page

Only the sizes are read. Run this from anywhere:
python3 resources/server/phtml/sp/image/eq/ss/make_equipment_icon_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = HERE
for _ in range(7):
    ROOT = os.path.dirname(ROOT)
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

write_pictures(HERE, [
    ("4001.png", 220, 220, (170, 90, 80, 255)),
    ("4002.png", 220, 220, (220, 90, 40, 255)),
    ("4003.png", 220, 220, (190, 120, 110, 255)),
    ("4101.png", 220, 220, (120, 110, 190, 255)),
    ("4102.png", 220, 220, (80, 100, 160, 255)),
    ("4201.png", 220, 220, (90, 180, 110, 255)),
    ("4202.png", 220, 220, (60, 140, 90, 255)),
    ("100011.png", 220, 220, (150, 150, 150, 255)),
])
