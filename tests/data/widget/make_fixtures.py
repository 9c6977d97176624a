#!/usr/bin/env python3
"""Writes the binary fixtures of the widget tests into this folder.

phtml/sp/image/com/blue-150-btn_.png  a complete 150 x 50 RGBA PNG, the drop-down's button

Run it from anywhere: python3 tests/data/widget/make_fixtures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

from pngwriter import png  # noqa: E402  (the shared writer lives one folder up)


def main():
    path = os.path.join(HERE, "phtml", "sp", "image", "com", "blue-150-btn_.png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(png(150, 50, (40, 90, 200, 255)))


if __name__ == "__main__":
    main()
