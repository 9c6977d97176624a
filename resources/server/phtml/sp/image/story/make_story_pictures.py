#!/usr/bin/env python3
"""Writes the story stage's placeholder pictures of the sample pack.

story/bg/1.png .. 3.png                 640 x 1136, the story backgrounds (one colour each)
char/flash/100.png .. 102.png           320 x 640, the characters' body pictures
char/face/<character><000..006>.png     160 x 160, the faces 0 normal, 1 flustered, 2 surprised,
                                        3 heart, 4 sorrow, 5 anger, 6 joy of characters 100 to 102
                                        (character 100's face 3 is char/face/100003.png)

Only the sizes are read. The layouts that show them are written by
ccbi/speak/make_speak_stage_layouts.py. Run this from anywhere:
python3 resources/server/phtml/sp/image/story/make_story_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
IMAGE = os.path.dirname(HERE)
ROOT = IMAGE
for _ in range(5):
    ROOT = os.path.dirname(ROOT)
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

BACKGROUNDS = {1: (70, 60, 110), 2: (150, 90, 60), 3: (30, 40, 50)}
CHARACTERS = {100: (200, 120, 90), 101: (90, 130, 200), 102: (120, 180, 100)}
FACE_COUNT = 7

pictures = [("story/bg/%d.png" % number, 640, 1136, colour + (255,)) for number, colour in BACKGROUNDS.items()]
for character, (red, green, blue) in CHARACTERS.items():
    pictures.append(("char/flash/%d.png" % character, 320, 640, (red, green, blue, 255)))
    for face in range(FACE_COUNT):
        pictures.append(("char/face/%d%03d.png" % (character, face), 160, 160,
                         (min(255, red + 8 * face), green, blue, 255)))
write_pictures(IMAGE, pictures)
