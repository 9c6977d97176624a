#!/usr/bin/env python3
"""Writes the small pictures of the unit icon overlays in the sample pack.

Into this folder (images/common), 24 x 24 each, one colour per kind of command:
command_icon_attack_alone.png red, command_icon_attack_multi.png orange,
command_icon_attack_all.png dark red, command_icon_recovery.png green, command_icon_buff.png blue,
command_icon_debuff.png purple, command_icon_special.png gold, command_icon_none.png grey (a slot
without a command).

Into phtml/sp/image/com:
no_eq.png          30 x 30 dark grey, an equipment slot that holds nothing (shown at 26 x 26)

Run this from anywhere: python3 resources/server/images/common/make_command_icon_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(HERE))))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

write_pictures(HERE, [
    ("command_icon_attack_alone.png", 24, 24, (210, 50, 50, 255)),
    ("command_icon_attack_multi.png", 24, 24, (240, 140, 40, 255)),
    ("command_icon_attack_all.png", 24, 24, (140, 20, 30, 255)),
    ("command_icon_recovery.png", 24, 24, (60, 190, 90, 255)),
    ("command_icon_buff.png", 24, 24, (60, 110, 220, 255)),
    ("command_icon_debuff.png", 24, 24, (140, 70, 190, 255)),
    ("command_icon_special.png", 24, 24, (230, 190, 40, 255)),
    ("command_icon_none.png", 24, 24, (120, 120, 120, 255)),
])
write_pictures(os.path.join(ROOT, "resources", "server", "phtml", "sp", "image", "com"), [
    ("no_eq.png", 30, 30, (70, 70, 80, 255)),
])
