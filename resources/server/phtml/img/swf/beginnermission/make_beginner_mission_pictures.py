#!/usr/bin/env python3
"""Writes the sample pictures of the beginner-mission board.

phtml/img/swf/beginnermission/
  panel1.png to panel9.png   180 x 180, the panel over each mission square
  item1.png to item9.png     200 x 200, the reward of each mission
  board.png                  600 x 600, the board behind the squares
  gauge.png                  480 x 24, the bar of missions cleared

Run this from anywhere: python3 resources/server/phtml/img/swf/beginnermission/make_beginner_mission_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(HERE))))
ROOT = os.path.dirname(os.path.dirname(SERVER))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

FOLDER = "phtml/img/swf/beginnermission/"

PICTURES = ([(FOLDER + "panel%d.png" % n, 180, 180, (40 + 20 * n, 90, 200 - 15 * n, 255)) for n in range(1, 10)]
            + [(FOLDER + "item%d.png" % n, 200, 200, (240, 200 - 12 * n, 40 + 18 * n, 255)) for n in range(1, 10)]
            + [(FOLDER + "board.png", 600, 600, (60, 50, 40, 255)),
               (FOLDER + "gauge.png", 480, 24, (90, 220, 120, 255))])

write_pictures(SERVER, PICTURES)
