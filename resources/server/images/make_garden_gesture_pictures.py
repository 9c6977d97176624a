#!/usr/bin/env python3
"""Writes the marks of the home garden's gestures into the server pack.

images/common/arrow.png       40 x 24  the arrow that slides along a flick on the garden
phtml/img/swf/op/arrow.png    48 x 64  the mark that drops where the garden's units gather

Only the sizes are read, so every picture is one colour.
Run this from anywhere: python3 resources/server/images/make_garden_gesture_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = os.path.dirname(HERE)
ROOT = os.path.dirname(os.path.dirname(SERVER))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

WHITE = (255, 255, 255, 255)
YELLOW = (250, 220, 60, 255)

if __name__ == "__main__":
    write_pictures(SERVER, [
        ("images/common/arrow.png", 40, 24, WHITE),
        ("phtml/img/swf/op/arrow.png", 48, 64, YELLOW),
    ])
