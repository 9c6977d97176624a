#!/usr/bin/env python3
"""Writes the pictures of the unit detail card and of the reward showcase pages of the sample pack
(only their sizes are read), under phtml/img/qox/ and phtml/sp/image/:

img/qox/unit/frame<a>_.png          330 x 450  the card picture's frame of attribute a (1 to 6)
img/qox/unit/leaderskill_<a>.png    200 x 32   the leader-skill title of attribute a
img/qox/unit/icon_male.png ...      32 x 32    the sex icons (male, female, nonbinary)
img/qox/unit/<kind>_belt.png        300 x 40   the material belts (mix, evo, sell, skill)
img/qox/unit/set_<slot>.png         96 x 96    the equipment slot buttons (weapon, armor,
img/qox/unit/set_<slot>_.png        96 x 96    accessory), settable and not
img/qox/equipment/category<c>.png   48 x 48    the slot category of an equipment (1 to 3)
img/qox/equipment/dedicated<c>.png  48 x 48    the same for a dedicated equipment, and its
img/qox/equipment/dedicated<c>_.png 48 x 48    not-dedicated mark
img/qox/incentive/bg/bg<r>.png      640 x 760  the gacha background of rarity r (1 to 5), and
img/qox/incentive/bg/bg<r>_limit.png           of a unit with a limit-break range
img/qox/incentive/bg/ev_bg<r>.png   640 x 760  the rarity frame over an event background (3 to 5)
img/qox/incentive/event_bg.png      640 x 760  a sample event background
img/qox/incentive/belt.png          640 x 60   a sample reward belt
img/qox/incentive/attribute<a>.png  64 x 64    the attribute emblem
img/qox/incentive/status_max*.png   160 x 28   the stats captions (highest level, limit break)
img/qox/incentive/eq_*status_bg.png 600 x 200  the equipment stats backgrounds (plain, dedicated)
sp/image/com/star.png, star_.png    28 x 28    a full and an empty rarity star
sp/image/com/icon_limitbreak*.png   56 x 56    the limit-break mark, broken and breakable
sp/image/card/char/undefined.png    320 x 400  the card picture of a unit without one
sp/image/card/char/50143.png        320 x 400  the sample unit of the debug build's unit detail and
                                               unit incentive test pages
sp/image/eq/origin/<id>.png         256 x 256  the full pictures of the equipment 7001 to 7005

Run this from anywhere: python3 resources/server/phtml/make_unit_showcase_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

GREY = (120, 120, 130, 255)
GOLD = (220, 180, 60, 255)
PICTURES = []
for a in range(1, 7):
    PICTURES += [
        ("img/qox/unit/frame%d_.png" % a, 330, 450, GREY),
        ("img/qox/unit/leaderskill_%d.png" % a, 200, 32, GOLD),
        ("img/qox/incentive/attribute%d.png" % a, 64, 64, GOLD),
    ]
for sex in ("male", "female", "nonbinary"):
    PICTURES.append(("img/qox/unit/icon_%s.png" % sex, 32, 32, GOLD))
for kind in ("mix", "evo", "sell", "skill"):
    PICTURES.append(("img/qox/unit/%s_belt.png" % kind, 300, 40, GOLD))
for slot in ("weapon", "armor", "accessory"):
    PICTURES += [("img/qox/unit/set_%s.png" % slot, 96, 96, GOLD), ("img/qox/unit/set_%s_.png" % slot, 96, 96, GREY)]
for c in range(1, 4):
    PICTURES += [
        ("img/qox/equipment/category%d.png" % c, 48, 48, GREY),
        ("img/qox/equipment/dedicated%d.png" % c, 48, 48, GOLD),
        ("img/qox/equipment/dedicated%d_.png" % c, 48, 48, GREY),
    ]
for r in range(1, 6):
    PICTURES += [
        ("img/qox/incentive/bg/bg%d.png" % r, 640, 760, GREY),
        ("img/qox/incentive/bg/bg%d_limit.png" % r, 640, 760, GOLD),
    ]
for r in range(3, 6):
    PICTURES.append(("img/qox/incentive/bg/ev_bg%d.png" % r, 640, 760, GOLD))
PICTURES += [
    ("img/qox/incentive/event_bg.png", 640, 760, GREY),
    ("img/qox/incentive/belt.png", 640, 60, GOLD),
    ("img/qox/incentive/status_max.png", 160, 28, GOLD),
    ("img/qox/incentive/status_max_thr.png", 160, 28, GOLD),
    ("img/qox/incentive/eq_status_bg.png", 600, 200, GREY),
    ("img/qox/incentive/eq_sp_status_bg.png", 600, 200, GOLD),
    ("sp/image/com/star.png", 28, 28, GOLD),
    ("sp/image/com/star_.png", 28, 28, GREY),
    ("sp/image/com/icon_limitbreak.png", 56, 56, GOLD),
    ("sp/image/com/icon_limitbreak_.png", 56, 56, GREY),
    ("sp/image/card/char/undefined.png", 320, 400, GREY),
    ("sp/image/card/char/50143.png", 320, 400, GOLD),
]
for eq in range(7001, 7006):
    PICTURES.append(("sp/image/eq/origin/%d.png" % eq, 256, 256, GOLD))

write_pictures(HERE, PICTURES)
