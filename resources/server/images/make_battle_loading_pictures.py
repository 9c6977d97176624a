#!/usr/bin/env python3
"""Writes the placeholder pictures of the battle loading screens into the server half of the pack.

images/battle_loading/N.png            the loading pictures of loading ids 1 to 8, 480 x 320
images/battle_loading/standN.png       the attribute stands of attributes 1 to 6, 300 x 120
images/battle_loading/rarity_N.png     the rarity marks of rarities 1 to 5, 40 * N x 40
phtml/sp/image/card/char/ID.png        the card pictures of the introduced units, 320 x 400
phtml/sp/image/char/colle/ID.png       the full collection pictures of the introduced units, 640 x 800

The card ids are the default introduction's (30011) and the built-in demo entries'. Only the sizes
are read, so every picture is one colour.
Run this from anywhere: python3 resources/server/images/make_battle_loading_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = os.path.dirname(HERE)
ROOT = os.path.dirname(os.path.dirname(SERVER))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

GREY = (90, 90, 110, 255)
GOLD = (220, 180, 60, 255)
WHITE = (255, 255, 255, 255)
CARD_IDS = [30011, 10011, 10012, 10013, 10014, 20312, 30233, 40034, 50075, 60375]
FULL_IDS = [2012, 11, 28, 2021, 2032]


def pictures():
    listed = []
    for loading_id in range(1, 9):
        listed.append(("images/battle_loading/%d.png" % loading_id, 480, 320, GREY))
    for attribute in range(1, 7):
        listed.append(("images/battle_loading/stand%d.png" % attribute, 300, 120, WHITE))
    for rarity in range(1, 6):
        listed.append(("images/battle_loading/rarity_%d.png" % rarity, 40 * rarity, 40, GOLD))
    for card_id in CARD_IDS:
        listed.append(("phtml/sp/image/card/char/%d.png" % card_id, 320, 400, GREY))
    for card_id in FULL_IDS:
        listed.append(("phtml/sp/image/char/colle/%d.png" % card_id, 640, 800, WHITE))
    return listed


if __name__ == "__main__":
    write_pictures(SERVER, pictures())
