#!/usr/bin/env python3
"""Writes the movie page's layout files beside this script.

QOXMoviePlayerController.ccbi  the full-screen control overlay: the control panel ("BGLayer", a
                               dark strip across the upper screen, hidden until a tap) holding the
                               menu ("Menu") with the play/pause toggle (tag 1: playing, paused)
                               and the speed toggle (tag 2: fast, normal) between the places where
                               the controller puts "REPLAY" and "EXIT".
QOXMovieScene1.ccbi            two short scenes of a sample movie, each a preview's contents whose
QOXMovieScene2.ccbi            auto-play timeline ends it (0.5 s and 1 s); the root's tag is the
                               scene's number.

phtml/img/qox/movieplayer/*.png  64 x 64 each, the toggles' pictures: play, pause, fast, normal.

Run this from anywhere: python3 resources/server/ccbi/qox/movieplayer/make_movieplayer_layouts.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = HERE
for _ in range(3):
    SERVER = os.path.dirname(SERVER)
ROOT = os.path.dirname(os.path.dirname(SERVER))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

FONT = "fonts/mplus-1c-bold.ttf"
SCREEN_W, SCREEN_H = 640, 960
PANEL_H = 200
PICTURES = "phtml/img/qox/movieplayer/"
TOGGLE_SIZE = 64
# Each toggle's tag, its middle across the menu, and its states' pictures and colours by index.
TOGGLES = (
    (1, 0.42, (("play", (60, 180, 90, 255)), ("pause", (200, 160, 40, 255)))),
    (2, 0.58, (("fast", (200, 70, 70, 255)), ("normal", (70, 110, 200, 255)))),
)


def picture(name):
    return PICTURES + name + ".png"


def toggle(tag, across, states):
    return {"class": "MenuItemToggle", "tag": tag, "position": [SCREEN_W * across, PANEL_H / 2],
            "children": [{"class": "MenuItemImage", "normalImage": picture(name)} for name, _ in states]}


def controller():
    return {"root": {"class": "QOXMoviePlayerController", "size": [SCREEN_W, SCREEN_H], "children": [
        {"class": "LayerColor", "color": [0, 0, 0], "opacity": 160, "size": [SCREEN_W, PANEL_H],
         "position": [0, SCREEN_H - PANEL_H - 80], "visible": False, "member": {"name": "BGLayer"},
         "children": [
             {"class": "Menu", "size": [SCREEN_W, PANEL_H], "position": [0, 0], "member": {"name": "Menu"},
             "children": [toggle(tag, across, states) for tag, across, states in TOGGLES]},
         ]},
    ]}}


def scene(number, title, seconds):
    timeline = "scene%d_end" % number
    return {"root": {"class": "QOXCCBPreviewContents", "tag": number, "size": [SCREEN_W, SCREEN_H], "children": [
        {"class": "Label", "font": FONT, "fontSize": 36, "text": title, "anchor": [0.5, 0.5],
         "position": [SCREEN_W / 2, SCREEN_H / 2]},
    ]}, "timelines": [{"name": timeline, "id": 0, "duration": seconds, "autoPlay": True}]}


LAYOUTS = (
    ("QOXMoviePlayerController.ccbi", controller()),
    ("QOXMovieScene1.ccbi", scene(1, "The gate at dusk", 0.5)),
    ("QOXMovieScene2.ccbi", scene(2, "The hollow wakes", 1.0)),
)

for name, layout in LAYOUTS:
    with open(os.path.join(HERE, name), "w") as f:
        json.dump(layout, f, indent=1)
        f.write("\n")

write_pictures(SERVER, [(picture(name), TOGGLE_SIZE, TOGGLE_SIZE, rgba)
                        for _, _, states in TOGGLES for name, rgba in states])
