#!/usr/bin/env python3
"""Writes the placeholder pictures of the battle stage's character views into this folder.

battle/bar_v2.png       the HP bar frame, 200 x 47 (its gauge sits in (37, 12, 160, 23))
battle/bar_v3.png       the wide HP bar frame, 380 x 47 (its gauge sits in (62, 12, 308, 23))
common/gageN.png        the HP gauge of attribute N (1 to 6), 160 x 23
common/attr_markN.png   the mark of attribute N (1 to 6), 64 x 64
battle_pack.plist/.png  the battle sheet: the target marks "target_red.png" and "target_blue.png",
                        the AT gauge's action-end marker "action.png" and the face icons' backing
                        "unit_frame_bg.png",
                        100 x 100 each, side by side on a 400 x 100 page

Only the pictures' sizes are read, so every picture is one colour.
Run this from anywhere: python3 resources/server/images/make_battle_stage_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import png  # noqa: E402  (the fixture scripts' shared writer)

WHITE = (255, 255, 255, 255)
MARKS = ["target_red.png", "target_blue.png", "action.png", "unit_frame_bg.png"]
MARK_SIDE = 100


def write(path, data):
    full = os.path.join(HERE, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as f:
        f.write(data)


def sheet():
    frames = []
    for index, name in enumerate(MARKS):
        frames.append(
            "<key>%s</key><dict><key>frame</key><string>{{%d,0},{%d,%d}}</string>"
            "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
            "<key>sourceSize</key><string>{%d,%d}</string></dict>"
            % (name, index * MARK_SIDE, MARK_SIDE, MARK_SIDE, MARK_SIDE, MARK_SIDE))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<plist version="1.0"><dict><key>frames</key><dict>%s</dict>'
            "<key>metadata</key><dict><key>format</key><integer>2</integer>"
            "<key>textureFileName</key><string>battle_pack.png</string></dict></dict></plist>\n"
            % "".join(frames)).encode()


def main():
    write("battle/bar_v2.png", png(200, 47, WHITE))
    write("battle/bar_v3.png", png(380, 47, WHITE))
    for attribute in range(1, 7):
        write("common/gage%d.png" % attribute, png(160, 23, WHITE))
        write("common/attr_mark%d.png" % attribute, png(64, 64, WHITE))
    write("battle_pack.plist", sheet())
    write("battle_pack.png", png(MARK_SIDE * len(MARKS), MARK_SIDE, WHITE))


if __name__ == "__main__":
    main()
