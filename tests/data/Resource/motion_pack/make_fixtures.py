#!/usr/bin/env python3
"""Writes the pictures of the motion-resource fixture pack into this folder.

Every picture is a 4 x 4 RGBA PNG of its own colour, so a test can tell from a copy's bytes which
source it came from:

images/character_skin/base/10011.png   the body of unit 10011
images/character_skin/base/2.png       the body every character without one of its own gets
images/character_skin/face/10011.png   the face of unit 10011 (10012 has none: it gets 2.png)
images/character_skin/face/2.png       the fallback face
images/character_skin/effect/effect_3.png  the effect of attribute 3
images/character_skin/effect/effect_1.png  the fallback effect
images/character_skin/sub/weapon_10011.png the "weapon" sub texture of 10011
images/character_skin/sub/dummy_1.png      the fallback sub texture
images/character_skin/boss/30533.png       the body of the special boss 30533
images/character_skin/boss/10095-icon.png  the fallback boss icon

The text files (skeleton JSON, atlases, the attack-type plist) are written by hand.
Run it from anywhere: python3 tests/data/Resource/motion_pack/make_fixtures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(os.path.dirname(HERE)))

from pngwriter import png  # noqa: E402  (the shared writer lives in tests/data)

PICTURES = {
    "base/10011.png": (200, 40, 40, 255),
    "base/2.png": (40, 200, 40, 255),
    "face/10011.png": (40, 40, 200, 255),
    "face/2.png": (200, 200, 40, 255),
    "effect/effect_3.png": (200, 40, 200, 255),
    "effect/effect_1.png": (40, 200, 200, 255),
    "sub/weapon_10011.png": (120, 60, 30, 255),
    "sub/dummy_1.png": (30, 60, 120, 255),
    "boss/30533.png": (10, 10, 10, 255),
    "boss/10095-icon.png": (250, 250, 250, 255),
}

if __name__ == "__main__":
    for name, colour in PICTURES.items():
        with open(os.path.join(HERE, "images", "character_skin", name), "wb") as f:
            f.write(png(4, 4, colour))
