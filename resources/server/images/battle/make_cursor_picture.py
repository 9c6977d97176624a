#!/usr/bin/env python3
"""Writes the placeholder picture of the command list's cursor into this folder.

cursor.png   the mark beside the chosen row of the command test's list, 24 x 24

Only the picture's size is read, so it is one colour.
Run this from anywhere: python3 resources/server/images/battle/make_cursor_picture.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(HERE))))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import png  # noqa: E402  (the fixture scripts' shared writer)

YELLOW = (255, 230, 0, 255)


def main():
    with open(os.path.join(HERE, "cursor.png"), "wb") as f:
        f.write(png(24, 24, YELLOW))


if __name__ == "__main__":
    main()
