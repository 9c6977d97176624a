#!/usr/bin/env python3
"""Writes the movie page's layout files beside this script.

QOXMoviePlayerController.ccbi  the full-screen control overlay: the control panel ("BGLayer", a
                               dark strip across the upper screen, hidden until a tap) holding the
                               menu ("Menu") that the controller fills with "REPLAY" and "EXIT".
QOXMovieScene1.ccbi            two short scenes of a sample movie, each a preview's contents whose
QOXMovieScene2.ccbi            auto-play timeline ends it (0.5 s and 1 s); the root's tag is the
                               scene's number.

Run this from anywhere: python3 resources/server/ccbi/qox/movieplayer/make_movieplayer_layouts.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "fonts/mplus-1c-bold.ttf"
SCREEN_W, SCREEN_H = 640, 960
PANEL_H = 200


def controller():
    return {"root": {"class": "QOXMoviePlayerController", "size": [SCREEN_W, SCREEN_H], "children": [
        {"class": "LayerColor", "color": [0, 0, 0], "opacity": 160, "size": [SCREEN_W, PANEL_H],
         "position": [0, SCREEN_H - PANEL_H - 80], "visible": False, "member": {"name": "BGLayer"},
         "children": [
             {"class": "Menu", "size": [SCREEN_W, PANEL_H], "position": [0, 0], "member": {"name": "Menu"}},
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
