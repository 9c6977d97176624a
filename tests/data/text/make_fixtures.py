#!/usr/bin/env python3
"""Writes the binary fixture of the text tests into this folder.

test.png    a complete 64 x 32 RGBA PNG, the page image of test.fnt (only its size is ever read)

test.fnt itself is written by hand. Run this from anywhere: python3 tests/data/text/make_fixtures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

from pngwriter import png  # noqa: E402  (the shared writer lives one folder up)


def main():
    with open(os.path.join(HERE, "test.png"), "wb") as f:
        f.write(png(64, 32, (255, 255, 255, 255)))


if __name__ == "__main__":
    main()
