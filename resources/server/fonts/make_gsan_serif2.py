#!/usr/bin/env python3
"""Writes the bitmap fonts of the sample pack into this folder: "gsan-serif2" (the rolling numbers,
the stage's texts) and "gsan-serif-number" (the numbers of the battle's character views), alike.

NAME.fnt  the printable ASCII characters (32 to 126) in the text .fnt form the engine reads
          (engine/text/BMFontConfiguration.h): drawn at size 32, 38 pixels a line; every glyph
          16 x 26 pixels with an advance of 18, the space 9 wide and without a glyph
NAME.png  its one page, 256 x 192 white pixels in cells of 16 x 32 (only its size is read)

Run this from anywhere: python3 resources/server/fonts/make_gsan_serif2.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import png  # noqa: E402  (the fixture scripts' shared writer)

NAMES = ["gsan-serif2", "gsan-serif-number"]
COLUMNS, CELL_W, CELL_H = 16, 16, 32
FIRST, LAST = 32, 126


def fnt(name):
    chars = list(range(FIRST, LAST + 1))
    lines = [
        'info face="%s" size=32 bold=0 italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 '
        "padding=0,0,0,0 spacing=0,0" % name,
        "common lineHeight=38 base=30 scaleW=%d scaleH=%d pages=1 packed=0"
        % (COLUMNS * CELL_W, rows() * CELL_H),
        'page id=0 file="%s.png"' % name,
        "chars count=%d" % len(chars),
    ]
    for index, code in enumerate(chars):
        x, y = (index % COLUMNS) * CELL_W, (index // COLUMNS) * CELL_H
        if code == 32:
            lines.append("char id=32 x=%d y=%d width=0 height=0 xoffset=0 yoffset=0 xadvance=9 page=0 chnl=15" % (x, y))
        else:
            lines.append("char id=%d x=%d y=%d width=16 height=26 xoffset=1 yoffset=4 xadvance=18 page=0 chnl=15"
                         % (code, x, y))
    return "\n".join(lines) + "\n"


def rows():
    return (LAST - FIRST + COLUMNS) // COLUMNS


def main():
    for name in NAMES:
        with open(os.path.join(HERE, name + ".fnt"), "w", newline="\n") as f:
            f.write(fnt(name))
        with open(os.path.join(HERE, name + ".png"), "wb") as f:
            f.write(png(COLUMNS * CELL_W, rows() * CELL_H, (255, 255, 255, 255)))


if __name__ == "__main__":
    main()
