#!/usr/bin/env python3
"""Writes the garden unit card's pictures of the sample pack that no other screen has.

no_weapon.png, no_armor.png, no_accessory.png   48 x 48 grey: another player's empty weapon,
armour and accessory slot

Run this from anywhere: python3 resources/server/phtml/img/qox/unit/make_garden_card_pictures.py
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
write_pictures(HERE, [(name, 48, 48, GREY) for name in ("no_weapon.png", "no_armor.png", "no_accessory.png")])
