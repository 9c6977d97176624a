#!/usr/bin/env python3
"""Writes the skeleton fixtures of the motion tests into this folder.

character.png    a complete 8 x 8 RGBA PNG, the page of character.atlas
character.atlas  one region, "body"
base.json, attack.json, damage.json, icon.json
                 one bone, one slot and every animation name of the motion table, each as long as
                 DURATIONS says (0.5 seconds otherwise); damage.json holds no "jump", so an idling
                 from it starts on an unknown name.

Run it from anywhere: python3 tests/data/Battle/motion/make_fixtures.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(os.path.dirname(HERE)))

from pngwriter import png  # noqa: E402  (the shared writer lives two folders up)

NAMES = [
    "play", "idling", "idling-attack", "idling-magic", "walk", "dash", "jump", "dead", "resurrection",
    "power-up", "power-down", "win", "win-loop", "at-idling", "at-walk", "at-dash", "at-jump", "at-dead",
    "at-alarm", "attack1", "attack2", "attack3", "attack4", "attack0", "attack-fly1", "attack-down",
    "attack-down-rolling", "magic", "attack-combo", "attack-upper", "attack-dash", "dash-to-target",
    "jump-to-target", "jump-to-target-and-wait", "charge-through", "charge-through-to-out-of-stage",
    "jump-first", "jump-fly", "jump-last", "jump-up-fadeout", "jump-down-fadein", "jump-down-fade-to-target",
    "jump-to-stage-center", "jump-to-stage-center-with-characters-y", "jump-to-stage-center-with-target-y",
    "back-dash", "back-step", "back-pos-jump-down-fade", "back-pos-fast-move", "back-pos-from-out-of-stage",
    "entry", "enter-battle", "damage", "status-poison", "status-palsy", "status-sleep", "status-stone",
    "regene", "status-alert", "status-lock",
]

# Seconds; whole numbers of 1/60 s frames, so a test can name the frame an animation ends in.
DURATIONS = {
    "jump": 0.25, "jump-first": 0.2, "jump-fly": 0.3, "jump-last": 0.25, "win": 0.4, "win-loop": 0.6,
    "idling": 1.0, "at-jump": 0.25, "at-idling": 1.0, "attack1": 0.75,
}

MISSING = {"damage.json": {"jump"}}


def skeleton(file_name):
    animations = {}
    for name in NAMES:
        if name in MISSING.get(file_name, ()):
            continue
        duration = DURATIONS.get(name, 0.5)
        animations[name] = {"bones": {"body": {"translate": [{"time": 0, "x": 0}, {"time": duration, "x": 4}]}}}
    return {
        "skeleton": {"spine": "3.6.53", "width": 8, "height": 8},
        "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
        "slots": [{"name": "body", "bone": "body", "attachment": "body"}],
        "skins": {"default": {"body": {"body": {"width": 8, "height": 8}}}},
        "animations": animations,
    }


ATLAS = """
character.png
size: 8,8
format: RGBA8888
filter: Linear,Linear
repeat: none
body
  rotate: false
  xy: 0, 0
  size: 8, 8
"""


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


if __name__ == "__main__":
    write("character.png", png(8, 8, (200, 120, 60, 255)))
    write("character.atlas", ATLAS.encode())
    for file_name in ("base.json", "attack.json", "damage.json", "icon.json"):
        write(file_name, (json.dumps(skeleton(file_name)) + "\n").encode())
