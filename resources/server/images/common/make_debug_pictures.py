#!/usr/bin/env python3
"""Writes the pictures of the debug screens' controls in the sample pack into this folder (images/common).

ex_button.png          60 x 40 grey, a debug button's background (nine-slice)
ex_button_hl.png       60 x 40 light grey, the same while pressed
ex_sliderTrack.png     300 x 20 dark grey, a debug slider's track
ex_sliderProgress.png  300 x 20 blue, the part of the track up to the value
ex_sliderThumb.png     40 x 40 white, the slider's thumb
switch-mask.png        96 x 40 opaque, the shape an on-off switch shows through
switch-on.png          96 x 40 green, the switch's on side
switch-off.png         96 x 40 grey, its off side
switch-thumb.png       40 x 40 white, its thumb

Only the sizes are read. Run this from anywhere: python3 resources/server/images/common/make_debug_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(HERE))))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

write_pictures(HERE, [
    ("ex_button.png", 60, 40, (90, 90, 100, 255)),
    ("ex_button_hl.png", 60, 40, (170, 170, 180, 255)),
    ("ex_sliderTrack.png", 300, 20, (60, 60, 60, 255)),
    ("ex_sliderProgress.png", 300, 20, (40, 120, 230, 255)),
    ("ex_sliderThumb.png", 40, 40, (255, 255, 255, 255)),
    ("switch-mask.png", 96, 40, (0, 0, 0, 255)),
    ("switch-on.png", 96, 40, (60, 190, 90, 255)),
    ("switch-off.png", 96, 40, (150, 150, 150, 255)),
    ("switch-thumb.png", 40, 40, (255, 255, 255, 255)),
])
