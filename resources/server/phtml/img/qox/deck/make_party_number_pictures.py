#!/usr/bin/env python3
"""Writes the pictures of the party page's number column of the sample pack.

phtml/img/qox/deck/btn_party_nomal.png            100 x 100 grey, a party's button
phtml/img/qox/deck/btn_party_active.png           100 x 100 gold, the main party's button
phtml/img/qox/deck/btn_party_defense-nomal.png    100 x 100 dark red, the defence party's button
phtml/img/qox/deck/btn_party_defense-active.png   100 x 100 red, the defence party as main party
phtml/img/qox/deck/btn_party-0_n.png              100 x 100 violet, the tower party's button
phtml/img/qox/deck/btn_party_defense.png          36 x 36 red, the defence mark
phtml/sp/image/button/btn_party_home.png          36 x 36 green, the home mark

The number pictures of parties 1 to 3 come with the battle's retry icons; the pack has none for
higher numbers (the battle's countdown tests rely on that).

Run this from anywhere: python3 resources/server/phtml/img/qox/deck/make_party_number_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PACK = HERE
for _ in range(4):
    PACK = os.path.dirname(PACK)
ROOT = os.path.dirname(os.path.dirname(PACK))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

write_pictures(PACK, [
    ("phtml/img/qox/deck/btn_party_nomal.png", 100, 100, (120, 120, 130, 255)),
    ("phtml/img/qox/deck/btn_party_active.png", 100, 100, (230, 190, 60, 255)),
    ("phtml/img/qox/deck/btn_party_defense-nomal.png", 100, 100, (120, 40, 40, 255)),
    ("phtml/img/qox/deck/btn_party_defense-active.png", 100, 100, (220, 60, 60, 255)),
    ("phtml/img/qox/deck/btn_party-0_n.png", 100, 100, (110, 60, 160, 255)),
    ("phtml/img/qox/deck/btn_party_defense.png", 36, 36, (240, 50, 50, 255)),
    ("phtml/sp/image/button/btn_party_home.png", 36, 36, (60, 200, 90, 255)),
])
