#!/usr/bin/env python3
"""Writes the dialog frame pictures of the sample pack into this folder.

dialog-frame.png  96 x 96 dark blue pixels, the nine-slice frame of the menus' dialogs
story-frame.png   120 x 120 dark brown pixels, the nine-slice frame of framed page texts (insets 40)
window-shadow.png 48 x 48 half-transparent black pixels, the nine-slice frame of the short notices
                  laid over a page (the gacha top page's added-medal notice)

Run this from anywhere: python3 resources/server/phtml/img/qox/common/make_dialog_frames.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = HERE
for _ in range(6):
    ROOT = os.path.dirname(ROOT)
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

write_pictures(HERE, [
    ("dialog-frame.png", 96, 96, (20, 30, 70, 230)),
    ("story-frame.png", 120, 120, (60, 40, 20, 230)),
    ("window-shadow.png", 48, 48, (0, 0, 0, 160)),
])
