#!/usr/bin/env python3
"""Writes the story player's frame, name plate and text window layouts beside this script.

SpeakUILayer.ccbi: the frame over the whole 640 x 960 screen: the title bar at the top with the
story's title ("titleLabel") and the back button picture ("ccbBackButton"); the anchor of the name
plate ("nameLayerNode", above the window) and of the text window ("textLayerNode", at the bottom).
SpeakNameLayer.ccbi: the plate (a 640 x 60 strip) whose name ("nameLabel") moves to the speaker's
side with the timelines "left", "right" and "center".
SpeakTextLayer.ccbi: the window strip, 640 x 260: one frame per window type (1 to 3, hidden in the
file) and the text ("textLabelTTF", top-left anchored in a holder that moves with the window). For
each type T and side P (-1 none, 1 left, 2 right, 3 centre) the timelines "T_P_start" (the window
fades in at its side), "T_P_loop" (it stands, or slides, at its side) and "T_P_end" (it fades out,
and the text with it). A timeline only shows its own type's frame: the others go back to hidden.

Run this from anywhere: python3 resources/server/ccbi/speak/make_speak_window_layouts.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "Helvetica"
BACK_BUTTON = "phtml/sp/image/com/btn_back.png"

WINDOW_TYPES = (1, 2, 3)
# The window's left edge by side: the speaker's side pulls the window a little towards it.
WINDOW_X = {-1: 20, 1: 10, 2: 30, 3: 20}
WINDOW_Y = 20
WINDOW_SIZE = (600, 220)
WINDOW_OPACITY = 200
WINDOW_COLOR = {1: [20, 20, 40], 2: [50, 20, 20], 3: [20, 40, 30]}
TEXT_INSET = (20, 200)
START_SECONDS = 0.25
LOOP_SECONDS = 0.2
END_SECONDS = 0.2

# The plate's centre by timeline.
PLATE_X = {"left": 130, "right": 510, "center": 320}
PLATE_Y = 30
PLATE_SECONDS = 0.2


def at_top(x, y):
    """A position y points below the parent's top edge."""
    return {"x": x, "y": y, "corner": "topLeft"}


def label(text, position, member, size, align="left", anchor=(0, 0.5), dimensions=None):
    node = {"class": "Label", "font": FONT, "fontSize": size, "text": text, "horizontalAlignment": align,
            "verticalAlignment": "top" if dimensions else "center", "anchor": list(anchor), "position": position,
            "member": {"name": member}}
    if dimensions:
        node["dimensions"] = list(dimensions)
    return node


def key(time, value, easing=None):
    frame = {"time": time, "value": value}
    if easing:
        frame["easing"] = easing
    return frame


def ui_layer():
    return {"root": {"class": "SpeakUILayer", "children": [
        {"class": "LayerColor", "size": [640, 80], "anchor": [0, 1], "position": at_top(0, 0), "color": [0, 0, 0],
         "opacity": 160, "children": [
             label("", [320, 40], "titleLabel", 26, "center", (0.5, 0.5)),
             {"class": "Sprite", "image": BACK_BUTTON, "anchor": [0.5, 0.5], "position": [60, 40],
              "member": {"name": "ccbBackButton"}},
         ]},
        {"class": "Node", "size": [640, 60], "position": [0, 280], "member": {"name": "nameLayerNode"}},
        {"class": "Node", "size": [640, 260], "position": [0, 20], "member": {"name": "textLayerNode"}},
    ]}}


def name_layer():
    plate = {"class": "Node", "size": [220, 50], "anchor": [0.5, 0.5], "position": [PLATE_X["center"], PLATE_Y],
             "children": [
                 {"class": "LayerColor", "size": [220, 50], "color": [10, 10, 30], "opacity": 210},
                 label("", [110, 25], "nameLabel", 24, "center", (0.5, 0.5)),
             ],
             "animations": {}}
    timelines = []
    for name, x in PLATE_X.items():
        # The plate slides in from the screen's middle side of its place.
        start = x + (20 if x < 320 else -20 if x > 320 else 0)
        plate["animations"][name] = {
            "position": [key(0, [start, PLATE_Y], "easeOut"), key(PLATE_SECONDS, [x, PLATE_Y])],
        }
        timelines.append({"name": name, "duration": PLATE_SECONDS})
    return {"root": {"class": "SpeakNameLayer", "size": [640, 60], "children": [plate]}, "timelines": timelines}


def window_timelines(window_type, side, phase):
    """The keyframes of one window timeline: (frame animations, text holder animations, duration)."""
    x = WINDOW_X[side]
    position = [x, WINDOW_Y]
    text_position = [x + TEXT_INSET[0], WINDOW_Y + TEXT_INSET[1]]
    if phase == "start":
        frame = {"visible": [key(0, True)], "position": [key(0, position)],
                 "opacity": [key(0, 0), key(START_SECONDS, WINDOW_OPACITY)]}
        text = {"visible": [key(0, True)], "position": [key(0, text_position)]}
        return frame, text, START_SECONDS
    if phase == "loop":
        frame = {"visible": [key(0, True)], "opacity": [key(0, WINDOW_OPACITY)],
                 "position": [key(0, position, "easeOut"), key(LOOP_SECONDS, position)]}
        text = {"visible": [key(0, True)], "position": [key(0, text_position)]}
        return frame, text, LOOP_SECONDS
    frame = {"visible": [key(0, True), key(END_SECONDS, False)], "position": [key(0, position)],
             "opacity": [key(0, WINDOW_OPACITY), key(END_SECONDS, 0)]}
    text = {"visible": [key(0, True), key(END_SECONDS, False)], "position": [key(0, text_position)]}
    return frame, text, END_SECONDS


def text_layer():
    frames = {t: {"class": "LayerColor", "size": list(WINDOW_SIZE), "position": [WINDOW_X[-1], WINDOW_Y],
                  "color": WINDOW_COLOR[t], "opacity": WINDOW_OPACITY, "visible": False, "animations": {}}
              for t in WINDOW_TYPES}
    holder = {"class": "Node", "position": [WINDOW_X[-1] + TEXT_INSET[0], WINDOW_Y + TEXT_INSET[1]],
              "children": [label("", [0, 0], "textLabelTTF", 22, anchor=(0, 1), dimensions=(560, 180))],
              "animations": {}}
    timelines = []
    for window_type in WINDOW_TYPES:
        for side in WINDOW_X:
            for phase in ("start", "loop", "end"):
                name = "%d_%d_%s" % (window_type, side, phase)
                frame, text, duration = window_timelines(window_type, side, phase)
                frames[window_type]["animations"][name] = frame
                holder["animations"][name] = text
                timelines.append({"name": name, "duration": duration})
    children = [frames[t] for t in WINDOW_TYPES] + [holder]
    return {"root": {"class": "SpeakTextLayer", "size": [640, 260], "children": children}, "timelines": timelines}


if __name__ == "__main__":
    for name, layout in (("SpeakUILayer.ccbi", ui_layer()), ("SpeakNameLayer.ccbi", name_layer()),
                         ("SpeakTextLayer.ccbi", text_layer())):
        with open(os.path.join(HERE, name), "w") as out:
            json.dump(layout, out, indent=1)
            out.write("\n")
