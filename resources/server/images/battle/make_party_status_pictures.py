#!/usr/bin/env python3
"""Writes the placeholder pictures of the battle's unit status panels.

Into this folder (images/battle):
battle-table_1.png          a panel's plate, 640 x 100
bar.png                     the frame of the HP bar on a face icon, 180 x 30
unit_frame-N.png            the face icon's frame of attribute N (1 to 6), 100 x 100
bNN.png                     the AT order numbers 00 to 21, 28 x 28
icon_*.png                  the buff and status icons, 28 x 28
mp_gauge.plist/.png         the MP bar's sheet: the fill's frames "mp_anim_1.png" to "mp_anim_4.png",
                            its base and trail (518 x 9 each), its mark (20 x 9) and its highlight
                            (60 x 9), one row each on a 518 x 80 page, named by their file URL
                            ("images/battle/mp_anim_1.png", ...)
And under phtml/sp/image/card/char: the fallback card 30092.png, 320 x 400 (the other cards come
with the loading pictures, make_battle_loading_pictures.py).

Only the sizes are read, so every picture is one colour.
Run this from anywhere: python3 resources/server/images/battle/make_party_status_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = os.path.dirname(os.path.dirname(HERE))
ROOT = os.path.dirname(os.path.dirname(SERVER))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import png, write_pictures  # noqa: E402  (the fixture scripts' shared writer)

GREY = (96, 96, 96, 255)
ICONS = ["icon_%s_%s.png" % (kind, way) for kind in "adrs" for way in ("up", "down")]
ICONS += ["icon_%s.png" % name for name in ("armor", "poison", "paralyze", "sleep", "petrify", "heal", "lock")]
PICTURES = [("battle-table_1.png", 640, 100, GREY), ("bar.png", 180, 30, GREY)]
PICTURES += [("unit_frame-%d.png" % n, 100, 100, GREY) for n in range(1, 7)]
PICTURES += [("b%02d.png" % n, 28, 28, GREY) for n in range(0, 22)]
PICTURES += [(name, 28, 28, GREY) for name in ICONS]
CARDS = [("30092.png", 320, 400, GREY)]

SHEET_WIDTH, ROW = 518, 10
SHEET = [("mp_anim_%d.png" % n, 518) for n in range(1, 5)]
SHEET += [("battle_mp_base.png", 518), ("battle_mp_gauge_bg.png", 518), ("battle_mp_mark.png", 20),
          ("battle_mp_fx2.png", 60)]


def sheet_plist():
    entries = []
    for row, (name, width) in enumerate(SHEET):
        entries.append("        <key>images/battle/%s</key>\n        <dict>\n"
                       "            <key>frame</key><string>{{0,%d},{%d,9}}</string>\n"
                       "            <key>offset</key><string>{0,0}</string>\n"
                       "            <key>sourceSize</key><string>{%d,9}</string>\n"
                       "        </dict>\n" % (name, row * ROW, width, width))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
            '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
            '<plist version="1.0">\n<dict>\n    <key>frames</key>\n    <dict>\n' + "".join(entries) +
            '    </dict>\n    <key>metadata</key>\n    <dict>\n'
            '        <key>format</key><integer>1</integer>\n'
            '        <key>textureFileName</key><string>mp_gauge.png</string>\n'
            '    </dict>\n</dict>\n</plist>\n')


def main():
    write_pictures(HERE, PICTURES)
    write_pictures(os.path.join(SERVER, "phtml", "sp", "image", "card", "char"), CARDS)
    with open(os.path.join(HERE, "mp_gauge.png"), "wb") as out:
        out.write(png(SHEET_WIDTH, ROW * len(SHEET), GREY))
    with open(os.path.join(HERE, "mp_gauge.plist"), "w", encoding="utf-8") as out:
        out.write(sheet_plist())


if __name__ == "__main__":
    main()
