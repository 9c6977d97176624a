#!/usr/bin/env python3
"""Writes the placeholder pictures of the test motion player into the server half of the pack.

images/battle/cursor.png                 the cursor beside the chosen row of the unit ID list, 20 x 24
phtml/img/qox/common/green-m-btn.png     the green button of the information bar's made and fifth
                                         controller buttons, 122 x 60

Only the sizes are read, so every picture is one colour.
Run this from anywhere: python3 resources/server/images/make_test_motion_player_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = os.path.dirname(HERE)
ROOT = os.path.dirname(os.path.dirname(SERVER))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

YELLOW = (240, 210, 40, 255)
GREEN = (40, 170, 60, 255)


def pictures():
    return [
        ("images/battle/cursor.png", 20, 24, YELLOW),
        ("phtml/img/qox/common/green-m-btn.png", 122, 60, GREEN),
    ]


if __name__ == "__main__":
    write_pictures(SERVER, pictures())
