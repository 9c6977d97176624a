#!/usr/bin/env python3
"""Writes the placeholder pictures of the battle's drops and stage header into the server pack.

images/common/drop_items.png/.plist  the drops' sheet, 256 x 64: the frames "heart1.png",
                                     "crystal.png", "coin1.png" to "coin3.png", "mana.png" (32 x 32
                                     each, side by side on the top row) and "item_box.png",
                                     "item_box2.png", "item_box3.png" (64 x 32 each, on the bottom
                                     row), named by their file URL ("images/common/heart1.png", ...)
                                     as the drops look them up
images/common/coin1.png, mana.png,   the header counters' icons, 32 x 32 (the box 64 x 32)
item_box.png, heart1.png
phtml/img/qox/common/line_bg.png     a counter's bar, 110 x 30
images/battle/line_bg2.png           the auto battle's narrower treasure-box bar, 90 x 30

Only the sizes are read, so every picture is one colour.
Run this from anywhere: python3 resources/server/images/make_drop_and_header_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = os.path.dirname(HERE)
ROOT = os.path.dirname(os.path.dirname(SERVER))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import png, write_pictures  # noqa: E402  (the fixture scripts' shared writer)

WHITE = (255, 255, 255, 255)
SMALL = ["heart1.png", "crystal.png", "coin1.png", "coin2.png", "coin3.png", "mana.png"]
BOXES = ["item_box.png", "item_box2.png", "item_box3.png"]


def frames():
    """(name, x, y, width, height) of every frame of the drops' sheet."""
    cells = [(name, index * 32, 0, 32, 32) for index, name in enumerate(SMALL)]
    cells += [(name, index * 64, 32, 64, 32) for index, name in enumerate(BOXES)]
    return cells


def sheet():
    entries = "".join(
        "<key>images/common/%s</key><dict><key>frame</key><string>{{%d,%d},{%d,%d}}</string>"
        "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
        "<key>sourceSize</key><string>{%d,%d}</string></dict>" % (name, x, y, w, h, w, h)
        for name, x, y, w, h in frames())
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<plist version="1.0"><dict><key>frames</key><dict>%s</dict>'
            "<key>metadata</key><dict><key>format</key><integer>2</integer>"
            "<key>textureFileName</key><string>drop_items.png</string></dict></dict></plist>\n"
            % entries)


def main():
    write_pictures(SERVER, [
        ("images/common/drop_items.png", 256, 64, WHITE),
        ("images/common/coin1.png", 32, 32, WHITE),
        ("images/common/mana.png", 32, 32, WHITE),
        ("images/common/heart1.png", 32, 32, WHITE),
        ("images/common/item_box.png", 64, 32, WHITE),
        ("phtml/img/qox/common/line_bg.png", 110, 30, WHITE),
        ("images/battle/line_bg2.png", 90, 30, WHITE),
    ])
    with open(os.path.join(HERE, "common", "drop_items.plist"), "w", encoding="utf-8") as out:
        out.write(sheet())


if __name__ == "__main__":
    main()
