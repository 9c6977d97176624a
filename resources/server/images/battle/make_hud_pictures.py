#!/usr/bin/env python3
"""Writes the placeholder pictures of the battle's AT gauge and progress buttons into this folder.

battle-haeder.png                   the AT gauge's strip, 640 x 40
battletime.png                      the clock of a time limit, 36 x 40
btn-start.png, btn-start_on.png,    the play-speed button at normal, fast and mega fast, 90 x 60
btn-start_3.png
btn-stop.png                        the pause button, 90 x 60
btn_auto.png, btn_auto_.png         the auto-battle button on and off, 90 x 60

Only the pictures' sizes are read, so every picture is one colour.
Run this from anywhere: python3 resources/server/images/battle/make_hud_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(HERE))))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

GREY = (96, 96, 96, 255)
BUTTON = (90, 60)
PICTURES = [("battle-haeder.png", 640, 40, GREY), ("battletime.png", 36, 40, GREY)] + [
    (name,) + BUTTON + (GREY,)
    for name in ["btn-start.png", "btn-start_on.png", "btn-start_3.png", "btn-stop.png", "btn_auto.png", "btn_auto_.png"]
]

if __name__ == "__main__":
    write_pictures(HERE, PICTURES)
