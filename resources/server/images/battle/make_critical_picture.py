#!/usr/bin/env python3
"""Writes the placeholder picture of a critical hit into this folder.

critical_2.png   the "critical" mark shown over the target of a critical hit, 200 x 80

Only the picture's size is read, so it is one colour.
Run this from anywhere: python3 resources/server/images/battle/make_critical_picture.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(HERE))))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import png  # noqa: E402  (the fixture scripts' shared writer)

ORANGE = (255, 160, 0, 255)


def main():
    with open(os.path.join(HERE, "critical_2.png"), "wb") as f:
        f.write(png(200, 80, ORANGE))


if __name__ == "__main__":
    main()
