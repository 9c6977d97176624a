#!/usr/bin/env python3
"""Writes the story's end menu layout and the pictures of its buttons.

  ccbi/speak/SpeakEndLayer.ccbi           the 640 x 960 menu shown over the story after its last
                                          message: a dimmed backdrop and the menu (tag 100) of four
                                          buttons, each calling "actionOfMenuItem": play again (101),
                                          end (102), previous story (103) and next story (104); the
                                          last two start disabled and are enabled by the player when
                                          the story names where they lead
  phtml/sp/image/story/end/btn_<name>.png the buttons' pictures

Only the pictures' sizes are read, so every picture is one colour.
Run this from anywhere: python3 resources/server/ccbi/speak/make_speak_end_layout.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = os.path.dirname(os.path.dirname(HERE))
ROOT = os.path.dirname(os.path.dirname(SERVER))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

END = "phtml/sp/image/story/end/"

BUTTONS = [
    # tag, name, position, enabled in the layout
    (101, "again", (170, 560), True),
    (102, "end", (470, 560), True),
    (103, "prev", (170, 400), False),
    (104, "next", (470, 400), False),
]

PICTURES = [(END + "btn_" + name + ".png", 240, 90, (90 + 30 * (tag - 101), 120, 200, 255))
            for tag, name, _, _ in BUTTONS]


def item(tag, name, position, enabled):
    image = END + "btn_" + name + ".png"
    return {"class": "MenuItemAnimationImage", "normalImage": image, "selectedImage": image,
            "disabledImage": image, "position": list(position), "tag": tag, "enabled": enabled,
            "selector": "actionOfMenuItem"}


END_LAYER = {
    "root": {
        "class": "SpeakEndLayer", "size": [640, 960],
        "children": [
            {"class": "LayerColor", "size": [640, 960], "color": [0, 0, 0], "opacity": 160},
            {"class": "Menu", "position": [0, 0], "tag": 100,
             "children": [item(*button) for button in BUTTONS]},
        ],
    },
}


def write(path, document):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(json.dumps(document, indent=2) + "\n")


def main():
    write(os.path.join(HERE, "SpeakEndLayer.ccbi"), END_LAYER)
    write_pictures(SERVER, PICTURES)


if __name__ == "__main__":
    main()
