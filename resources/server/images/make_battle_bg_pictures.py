#!/usr/bin/env python3
"""Writes the battle backgrounds and the stage dressing's pictures of the sample pack.

images/battle_bg/101-1.png     640 x 300, background 101's floor
images/battle_bg/101-2.png     640 x 460, its back
images/battle_bg/101-3.png     640 x 700, its most-back layer
images/battle_bg/<id>-1.png .. <id>-3.png  the same three layers for each other background the
                               debug build's command test battle may draw (103 to 308)
images/battle_bg/fx_mist.png   640 x 160, the mist of the background effect "bg_mist"
images/battle_bg/fx_embers.png 640 x 80, the embers of the background effect "bg_embers"
images/battle/fx_power_down.png 64 x 96, the arrows of the party status's power-down effect

Only the pictures' sizes are read, so every picture is one colour.
Run this from anywhere: python3 resources/server/images/make_battle_bg_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PACK = os.path.dirname(HERE)
ROOT = os.path.dirname(os.path.dirname(PACK))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

PICTURES = [
    ("images/battle_bg/101-1.png", 640, 300, (110, 90, 60, 255)),
    ("images/battle_bg/101-2.png", 640, 460, (60, 110, 70, 255)),
    ("images/battle_bg/101-3.png", 640, 700, (90, 140, 200, 255)),
    ("images/battle_bg/fx_mist.png", 640, 160, (230, 230, 240, 255)),
    ("images/battle_bg/fx_embers.png", 640, 80, (250, 140, 40, 255)),
    ("images/battle/fx_power_down.png", 64, 96, (120, 60, 200, 255)),
]

# The command test battle shuffles these backgrounds (101 is above); each gets its own tint.
TEST_BACKGROUNDS = [103, 104, 107, 108, 203, 204, 205, 207, 210, 301, 308]
for n, background in enumerate(TEST_BACKGROUNDS):
    shade = 20 + 8 * n
    PICTURES += [
        ("images/battle_bg/%d-1.png" % background, 640, 300, (110, 90, shade, 255)),
        ("images/battle_bg/%d-2.png" % background, 640, 460, (60, 110, shade, 255)),
        ("images/battle_bg/%d-3.png" % background, 640, 700, (90, 140, shade + 40, 255)),
    ]

write_pictures(PACK, PICTURES)
