#!/usr/bin/env python3
"""Writes the binary fixtures of the skeleton tests into this folder.

hero.png  a complete 64 x 64 RGBA PNG, the first page of hero.atlas
fx.png    a complete 16 x 16 RGBA PNG, the second page of hero.atlas

The text fixtures (hero.atlas, hero.json) are written by hand.
Run it from anywhere: python3 tests/data/skeleton/make_fixtures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

from pngwriter import png  # noqa: E402  (the shared writer lives one folder up)


# The colour of every pixel of the atlas pages.
COLOUR = (90, 140, 200, 255)


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


if __name__ == "__main__":
    write("hero.png", png(64, 64, COLOUR))
    write("fx.png", png(16, 16, COLOUR))
