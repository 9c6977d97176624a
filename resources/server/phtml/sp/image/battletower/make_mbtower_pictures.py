#!/usr/bin/env python3
"""Writes the tower's floor pictures of the sample pack.

Into this folder (phtml/sp/image/battletower), read by ccbi/manyBattle/make_mbtower_layouts.py:
mb_floor_first.png         640 x 120 stone, the entrance
mb_floor_last.png          640 x 180 dark stone, the roof
mb_floor_free.png          640 x 230 grey, a floor without a battle
mb_floor_enemy.png         640 x 230 brown, a battle floor still to play (mb_floor_last_enemy.png: the last one)
mb_floor_clear.png         640 x 230 green, a cleared battle floor (mb_floor_last_clear.png: the last one)
mb_floor_lock.png          640 x 230 dark grey, a locked battle floor (mb_floor_last_lock.png: the last one)
mb_door.png, mb_door_plain.png   120 x 150, a battle floor's door and a plain floor's arch
mb_mark_clear.png          160 x 60 gold, the cleared mark
mb_mark_lock.png           60 x 80 grey, the padlock
mb_firework.png            120 x 120 orange, one burst of the fireworks over a cleared floor

Into phtml/sp/image/com:
slider-r-btn.png           40 x 60 white, the arrow beside the current floor

Run this from anywhere: python3 resources/server/phtml/sp/image/battletower/make_mbtower_pictures.py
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
    ("mb_floor_first.png", 640, 120, (120, 110, 100, 255)),
    ("mb_floor_last.png", 640, 180, (70, 60, 80, 255)),
    ("mb_floor_free.png", 640, 230, (110, 110, 110, 255)),
    ("mb_floor_enemy.png", 640, 230, (130, 90, 60, 255)),
    ("mb_floor_last_enemy.png", 640, 230, (150, 70, 50, 255)),
    ("mb_floor_clear.png", 640, 230, (70, 130, 80, 255)),
    ("mb_floor_last_clear.png", 640, 230, (60, 150, 90, 255)),
    ("mb_floor_lock.png", 640, 230, (60, 60, 60, 255)),
    ("mb_floor_last_lock.png", 640, 230, (50, 50, 70, 255)),
    ("mb_door.png", 120, 150, (90, 50, 30, 255)),
    ("mb_door_plain.png", 120, 150, (150, 140, 120, 255)),
    ("mb_mark_clear.png", 160, 60, (230, 190, 40, 255)),
    ("mb_mark_lock.png", 60, 80, (150, 150, 160, 255)),
    ("mb_firework.png", 120, 120, (250, 150, 40, 200)),
])
write_pictures(os.path.join(ROOT, "resources", "server", "phtml", "sp", "image", "com"), [
    ("slider-r-btn.png", 40, 60, (255, 255, 255, 255)),
])
