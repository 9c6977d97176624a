#!/usr/bin/env python3
"""Writes "floor-number", the bitmap font of the tower's floor names (the reward rows), into this
folder in the same form as the sample pack's other number fonts (make_gsan_serif2.py):

floor-number.fnt  the printable ASCII characters in the text .fnt form the engine reads
floor-number.png  its one page of white cells (only its size is read)

Run this from anywhere: python3 resources/server/fonts/make_floor_number.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import make_gsan_serif2 as fonts  # noqa: E402  (the glyph grid the number fonts share)

NAME = "floor-number"

with open(os.path.join(HERE, NAME + ".fnt"), "w", newline="\n") as f:
    f.write(fonts.fnt(NAME))
with open(os.path.join(HERE, NAME + ".png"), "wb") as f:
    f.write(fonts.png(fonts.COLUMNS * fonts.CELL_W, fonts.rows() * fonts.CELL_H, (255, 255, 255, 255)))
