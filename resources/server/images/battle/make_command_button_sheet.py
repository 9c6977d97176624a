#!/usr/bin/env python3
"""Writes the command buttons' sprite sheet of the sample pack into this folder.

command_button.png    520 x 330, one colour: a grid of 130 x 50 cells, one per frame (and the
                      chain), above a grid of 40 x 40 cells, one per badge
command_button.plist  the frames, named by their file URL ("images/battle/battle-btn_1.png", ...),
                      as the buttons look them up; each has a cell of its own, so a test can tell
                      which one a sprite shows

Only the sizes are read. Run this from anywhere:
python3 resources/server/images/battle/make_command_button_sheet.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = HERE
for _ in range(4):
    ROOT = os.path.dirname(ROOT)
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import png  # noqa: E402  (the fixture scripts' shared writer)

WIDTH, HEIGHT = 520, 330
FRAME_COLUMNS, BADGE_COLUMNS = 4, 13
FRAME_ROWS = 5

FRAMES = ["battle-btn.png", "battle-btn_.png", "btn_chain.png"]
FRAMES += ["battle-btn_%d.png" % n for n in (1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15)]
BADGES = ["battle-btn_random.png", "battle-btn_all.png", "battle-btn_skill_attack.png"]
BADGES += ["battle-btn_skill_heal%d.png" % n for n in (1, 2, 3)]
BADGES += ["battle-btn_skill_%s_%s.png" % (kind, way) for kind in "adsr" for way in ("up", "down")]
BADGES += ["battle-btn_skill_%s.png" % name for name in ("poison", "paralyze", "sleep", "petrify")]


def entry(name, rect, size):
    return ("        <key>images/battle/%s</key>\n        <dict>\n"
            "            <key>frame</key><string>%s</string>\n"
            "            <key>offset</key><string>{0,0}</string>\n"
            "            <key>sourceSize</key><string>%s</string>\n"
            "        </dict>\n") % (name, rect, size)


def frame_cell(index):
    x, y = index % FRAME_COLUMNS * 130, index // FRAME_COLUMNS * 50
    return "{{%d,%d},{130,50}}" % (x, y), "{130,50}"


def badge_cell(index):
    x, y = index % BADGE_COLUMNS * 40, FRAME_ROWS * 50 + index // BADGE_COLUMNS * 40
    return "{{%d,%d},{40,40}}" % (x, y), "{40,40}"


with open(os.path.join(HERE, "command_button.png"), "wb") as out:
    out.write(png(WIDTH, HEIGHT, (255, 255, 255, 255)))

with open(os.path.join(HERE, "command_button.plist"), "w", encoding="utf-8") as out:
    out.write('<?xml version="1.0" encoding="UTF-8"?>\n'
              '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
              '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
              '<plist version="1.0">\n<dict>\n    <key>frames</key>\n    <dict>\n')
    for index, name in enumerate(sorted(FRAMES)):
        out.write(entry(name, *frame_cell(index)))
    for index, name in enumerate(sorted(BADGES)):
        out.write(entry(name, *badge_cell(index)))
    out.write('    </dict>\n    <key>metadata</key>\n    <dict>\n'
              '        <key>format</key><integer>1</integer>\n'
              '        <key>textureFileName</key><string>command_button.png</string>\n'
              '    </dict>\n</dict>\n</plist>\n')
