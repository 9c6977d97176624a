#!/usr/bin/env python3
"""Writes the banner pictures of the banner tests into this folder.

phtml/img/banner/a.png  320 x 100
phtml/img/banner/b.png  320 x 120
phtml/img/banner/c.png  200 x 80

Run it from anywhere: python3 tests/data/banner/make_fixtures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

from pngwriter import png  # noqa: E402  (the shared writer lives one folder up)

PICTURES = {
    "a.png": (320, 100, (200, 40, 40, 255)),
    "b.png": (320, 120, (40, 200, 40, 255)),
    "c.png": (200, 80, (40, 40, 200, 255)),
}


def main():
    folder = os.path.join(HERE, "phtml", "img", "banner")
    os.makedirs(folder, exist_ok=True)
    for name, (width, height, rgba) in PICTURES.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(png(width, height, rgba))


if __name__ == "__main__":
    main()
