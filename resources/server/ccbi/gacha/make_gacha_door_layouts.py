#!/usr/bin/env python3
"""Writes the layouts and sample pictures of the gacha draw's doors, cut-ins and openings.

ccbi/gacha/
  GachaNewLayer.ccbi          the doors: five flyers, the five door pairs (pair 1 shown until Next
                              picks one), the "Next" and "Skip" buttons; the timelines "end" (the
                              doors slide apart and the buttons go, 1.0 s) and the door effects "effect_normal"
                              (1.5 s) and "effect_rare" (2.5 s: a flash, then the doors open)
  GachaDirectionLayer_1.ccbi to _3.ccbi
                              a cut-in over the whole screen (a button that takes every tap, a
                              coloured flash and a band), "default" (1.5 s, played when read)
  GachaOpenLayer_1.ccbi to _5.ccbi
                              the doors opening in light, "default" (1.2 s, played when read) with
                              the call "onCallbackToNext" at 1.0 s
  GachaMaskLayer.ccbi         the footer's dark band
images/gacha/
  door_left_1.png to _5.png, door_right_1.png to _5.png
                              320 x 640, one colour a rarity
  flyer.png                   48 x 48

Run this from anywhere: python3 resources/server/ccbi/gacha/make_gacha_door_layouts.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = os.path.dirname(os.path.dirname(HERE))
ROOT = os.path.dirname(os.path.dirname(SERVER))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

EMPTY = "images/common/empty.png"
FONT = "fonts/gsan-serif2.fnt"
DOOR_COUNT = 5
FLYER_COUNT = 5
OPEN = 1.0
EFFECTS = {"effect_normal": 1.5, "effect_rare": 2.5}
CUT_IN = 1.5
OPENING = 1.2
OPENING_CALL = 1.0
RARITY_COLOURS = [(120, 120, 130), (80, 140, 200), (200, 170, 60), (190, 80, 200), (230, 230, 240)]
CUT_IN_COLOURS = [(255, 220, 120), (255, 140, 90), (170, 120, 255)]


def button(title, selector, position):
    # Once the doors stand open under an opening, the card above them takes the taps: the
    # buttons go at the end of "end".
    return {"class": "ControlButton", "title": title, "font": FONT, "fontSize": 28,
            "backgrounds": {"normal": EMPTY}, "preferredSize": [160, 64], "position": list(position),
            "anchor": [0.5, 0.5], "selector": selector,
            "animations": {"end": {"visible": [{"time": 0, "value": True}, {"time": OPEN, "value": False}]}}}


def door_moves(side_x, open_x):
    """The keyframes of one door: shut at side_x, slid out to open_x when it opens."""
    moves = {"end": {"position": [{"time": 0, "value": [side_x, 560], "easing": "easeIn"},
                                  {"time": OPEN, "value": [open_x, 560]}]}}
    for name, duration in EFFECTS.items():
        opens_at = duration - OPEN
        moves[name] = {"position": [{"time": 0, "value": [side_x, 560], "easing": "instant"},
                                    {"time": opens_at, "value": [side_x, 560], "easing": "easeIn"},
                                    {"time": duration, "value": [open_x, 560]}]}
    return moves


def door(side, rarity):
    left = side == "Left"
    x, out = (160, -160) if left else (480, 800)
    return {"class": "Sprite", "image": "images/gacha/door_%s_%d.png" % (side.lower(), rarity),
            "position": [x, 560], "anchor": [0.5, 0.5], "visible": rarity == 1,
            "member": {"name": "doorRare%s%dNode" % (side, rarity)}, "animations": door_moves(x, out)}


def flyer(number):
    return {"class": "Sprite", "image": "images/gacha/flyer.png", "position": [120 + 80 * (number - 1), 920],
            "anchor": [0.5, 0.5], "visible": False, "member": {"name": "flyer%dNode" % number}}


def flash(duration, colour, peak):
    return {"class": "LayerColor", "color": list(colour), "opacity": 0,
            "animations": {"effect_rare": {"opacity": [{"time": 0, "value": 0}, {"time": peak, "value": 200},
                                                       {"time": duration - OPEN, "value": 0}]}}
            if duration else {}}


def door_layout():
    children = [{"class": "LayerColor", "color": [16, 12, 24], "opacity": 255}]
    for rarity in range(1, DOOR_COUNT + 1):
        children += [door("Left", rarity), door("Right", rarity)]
    children += [flyer(number) for number in range(1, FLYER_COUNT + 1)]
    children.append(flash(EFFECTS["effect_rare"], (255, 255, 255), 0.6))
    children += [button("Next", "onPressToNext", (320, 160)), button("Skip", "onPressToSkip", (560, 1040))]
    timelines = [{"name": "end", "id": 0, "duration": OPEN}]
    timelines += [{"name": name, "id": i + 1, "duration": duration} for i, (name, duration) in enumerate(EFFECTS.items())]
    return {"root": {"class": "GachaLayer", "children": children}, "timelines": timelines}


def cut_in_layout(effect_id):
    colour = CUT_IN_COLOURS[effect_id - 1]
    return {"root": {"class": "GachaDirectionLayer", "children": [
        {"class": "ControlButton", "backgrounds": {"normal": EMPTY}, "preferredSize": [640, 1136],
         "position": [320, 568], "anchor": [0.5, 0.5], "selector": "pressEmpty"},
        {"class": "LayerColor", "color": list(colour), "opacity": 0,
         "animations": {"default": {"opacity": [{"time": 0, "value": 0}, {"time": 0.4, "value": 220},
                                                {"time": CUT_IN, "value": 0}]}}},
        {"class": "Label", "font": FONT, "fontSize": 40, "text": "", "position": [320, 568], "anchor": [0.5, 0.5],
         "animations": {"default": {"scale": [{"time": 0, "value": 3, "easing": "backOut"},
                                              {"time": 0.5, "value": 1}]}}},
    ]}, "timelines": [{"name": "default", "id": 0, "duration": CUT_IN, "autoPlay": True}]}


def opening_layout(effect_id):
    light = 150 + 20 * effect_id
    return {"root": {"class": "GachaOpenLayer", "children": [
        {"class": "LayerColor", "color": [light, light, 255], "opacity": 0,
         "animations": {"default": {"opacity": [{"time": 0, "value": 0}, {"time": OPENING_CALL, "value": 255},
                                                {"time": OPENING, "value": 0}]}}},
    ]}, "timelines": [{"name": "default", "id": 0, "duration": OPENING, "autoPlay": True,
                       "callbacks": [{"time": OPENING_CALL, "name": "onCallbackToNext", "target": "root"}]}]}


LAYOUTS = {"GachaNewLayer.ccbi": door_layout()}
LAYOUTS.update({"GachaDirectionLayer_%d.ccbi" % i: cut_in_layout(i) for i in range(1, 4)})
LAYOUTS.update({"GachaOpenLayer_%d.ccbi" % i: opening_layout(i) for i in range(1, 6)})
LAYOUTS["GachaMaskLayer.ccbi"] = {
    "root": {"class": "GachaMaskLayer", "size": {"width": 100, "widthUnit": "percent", "height": 96},
             "children": [{"class": "LayerColor", "color": [0, 0, 0], "opacity": 128,
                           "size": {"width": 100, "widthUnit": "percent", "height": 96}}]}}

for name, layout in LAYOUTS.items():
    with open(os.path.join(HERE, name), "w") as out:
        json.dump(layout, out, indent=2)
        out.write("\n")

pictures = [("images/gacha/flyer.png", 48, 48, (250, 240, 200, 255))]
for rarity, (red, green, blue) in enumerate(RARITY_COLOURS, start=1):
    pictures += [("images/gacha/door_left_%d.png" % rarity, 320, 640, (red, green, blue, 255)),
                 ("images/gacha/door_right_%d.png" % rarity, 320, 640, (red - 20, green - 20, blue - 20, 255))]
write_pictures(SERVER, pictures)
