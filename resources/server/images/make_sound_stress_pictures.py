#!/usr/bin/env python3
"""Writes the sound stress test's flashing circle into the server pack.

images/effect/command_square/circle301.png   64 x 64  the sprite each playback tick adds, tinted

Only the size is read, so the picture is one colour (white, so that every tint shows).
Run this from anywhere: python3 resources/server/images/make_sound_stress_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = os.path.dirname(HERE)
ROOT = os.path.dirname(os.path.dirname(SERVER))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

WHITE = (255, 255, 255, 255)

if __name__ == "__main__":
    write_pictures(SERVER, [
        ("images/effect/command_square/circle301.png", 64, 64, WHITE),
    ])
