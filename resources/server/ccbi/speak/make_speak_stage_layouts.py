#!/usr/bin/env python3
"""Writes the layouts of the story's stage: background, character slot, screen effects and mask.

ccbi/speak/
  SpeakBackgroundLayer.ccbi   the full-screen background picture "bgSprite" (designed on
                              story/bg/1.png) and the anchors of the three character slots,
                              "charaPositionLeft", "charaPositionCenter", "charaPositionRight",
                              on one line above the text window
  SpeakCharactorLayer.ccbi    one slot, 320 x 640 (mirrored about its middle): the body picture
                              "characterSprite" (designed on char/flash/100.png), the face
                              "characterFaceSprite" on it, and a mark over the head; the
                              character effects "1" to "16" as timelines of those three
  SpeakEffectLayer.ccbi       the screen effects over the stage: "1" a white flash, "2" the
                              screen darkening, their "_back" forms (the state each leaves, at
                              once) and "Default", the plain screen
  SpeakMaskLayer.ccbi         the dark band laid over the footer frame

The pictures are written by phtml/sp/image/story/make_story_pictures.py.
Run this from anywhere: python3 resources/server/ccbi/speak/make_speak_stage_layouts.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))

EMPTY = "images/common/empty.png"
BACKGROUND = "phtml/sp/image/story/bg/1.png"
BODY = "phtml/sp/image/char/flash/100.png"
SLOT_WIDTH = 320
SLOT_HEIGHT = 640
ANCHOR_Y = 300
# x of each slot's left edge: the slots are as wide as half the screen.
ANCHORS = {"charaPositionLeft": 0, "charaPositionCenter": 160, "charaPositionRight": 320}
FACE_AT = [160, 500]
MARK_AT = [250, 610]
WHITE = [255, 255, 255]

# The character effects, by number: a label and what the timeline does.
#   body:  the body's colour ("dark") or a move ("hop", "shake", "fade_in", "fade_out")
#   mark:  the mark over the head pops up in that colour
EFFECTS = {
    1: ("normal", {}),
    2: ("hop", {"body": "hop"}),
    3: ("shake", {"body": "shake"}),
    4: ("darkened", {"body": "dark"}),
    5: ("sweat", {"mark": [120, 180, 255]}),
    6: ("joy", {"mark": [255, 230, 80], "body": "hop"}),
    7: ("start", {"body": "fade_in"}),
    8: ("anger", {"mark": [230, 40, 40], "body": "shake"}),
    9: ("heart", {"mark": [255, 120, 170]}),
    10: ("exclamation", {"mark": [255, 255, 255]}),
    11: ("question", {"mark": [200, 200, 255]}),
    12: ("sorrow", {"mark": [90, 110, 200]}),
    13: ("smoke", {"mark": [160, 160, 160]}),
    14: ("double question", {"mark": [200, 200, 255]}),
    15: ("rage", {"mark": [255, 60, 0], "body": "shake"}),
    16: ("leave", {"body": "fade_out"}),
}
EFFECT_TIME = 0.6


def body_moves(kind):
    """The body's keyframes of one character effect."""
    centre = [SLOT_WIDTH // 2, SLOT_HEIGHT // 2]
    up = [centre[0], centre[1] + 24]
    if kind == "hop":
        return {"position": [{"time": 0, "value": centre, "easing": "easeOut"},
                             {"time": EFFECT_TIME / 2, "value": up, "easing": "easeIn"},
                             {"time": EFFECT_TIME, "value": centre}]}
    if kind == "shake":
        return {"position": [{"time": 0, "value": [centre[0] - 8, centre[1]]},
                             {"time": round(EFFECT_TIME / 3, 2), "value": [centre[0] + 8, centre[1]]},
                             {"time": round(2 * EFFECT_TIME / 3, 2), "value": [centre[0] - 8, centre[1]]},
                             {"time": EFFECT_TIME, "value": centre}]}
    if kind == "dark":
        return {"color": [{"time": 0, "value": WHITE}, {"time": EFFECT_TIME, "value": [90, 90, 110]}]}
    if kind == "fade_in":
        return {"opacity": [{"time": 0, "value": 0}, {"time": EFFECT_TIME, "value": 255}]}
    if kind == "fade_out":
        return {"opacity": [{"time": 0, "value": 255}, {"time": EFFECT_TIME, "value": 0}]}
    # Normal: the body as drawn.
    return {"color": [{"time": 0, "value": WHITE}], "opacity": [{"time": 0, "value": 255}]}


def mark_moves(colour):
    return {"visible": [{"time": 0, "value": True}],
            "color": [{"time": 0, "value": colour}],
            "scale": [{"time": 0, "value": 0.2, "easing": "backOut"}, {"time": EFFECT_TIME / 2, "value": 1}]}


def background_layout():
    children = [{"class": "Sprite", "image": BACKGROUND, "anchor": [0.5, 0.5],
                 "position": {"x": 50, "y": 50, "xUnit": "percent", "yUnit": "percent"},
                 "member": {"name": "bgSprite"}}]
    children += [{"class": "Node", "position": [x, ANCHOR_Y], "member": {"name": name}}
                 for name, x in ANCHORS.items()]
    return {"root": {"class": "SpeakBackgroundLayer", "children": children}}


def character_layout():
    body = {"class": "Sprite", "image": BODY, "anchor": [0.5, 0.5], "position": [SLOT_WIDTH // 2, SLOT_HEIGHT // 2],
            "member": {"name": "characterSprite"}, "animations": {}}
    face = {"class": "Sprite", "image": EMPTY, "anchor": [0.5, 0.5], "position": FACE_AT,
            "member": {"name": "characterFaceSprite"}}
    mark = {"class": "Sprite", "image": EMPTY, "anchor": [0.5, 0.5], "position": MARK_AT, "visible": False,
            "animations": {}}
    timelines = []
    for number, (_, effect) in EFFECTS.items():
        name = str(number)
        body["animations"][name] = body_moves(effect.get("body"))
        if "mark" in effect:
            mark["animations"][name] = mark_moves(effect["mark"])
        timelines.append({"name": name, "id": number - 1, "duration": EFFECT_TIME})
    return {"root": {"class": "SpeakCharactorLayer", "size": [SLOT_WIDTH, SLOT_HEIGHT],
                     "children": [body, face, mark]},
            "timelines": timelines}


def effect_layout():
    flash_time, dark_time, dark = 0.5, 0.8, 160
    flash = {"class": "LayerColor", "color": WHITE, "opacity": 0, "animations": {
        "Default": {"opacity": [{"time": 0, "value": 0}]},
        "1": {"opacity": [{"time": 0, "value": 0}, {"time": round(flash_time / 3, 2), "value": 220},
                          {"time": flash_time, "value": 0}]},
        "1_back": {"opacity": [{"time": 0, "value": 0}]},
    }}
    shade = {"class": "LayerColor", "color": [0, 0, 0], "opacity": 0, "animations": {
        "Default": {"opacity": [{"time": 0, "value": 0}]},
        "2": {"opacity": [{"time": 0, "value": 0}, {"time": dark_time, "value": dark}]},
        "2_back": {"opacity": [{"time": 0, "value": dark}]},
    }}
    timelines = [{"name": "Default", "id": 0, "duration": 0.1},
                 {"name": "1", "id": 1, "duration": flash_time},
                 {"name": "2", "id": 2, "duration": dark_time},
                 {"name": "1_back", "id": 3, "duration": 0.1},
                 {"name": "2_back", "id": 4, "duration": 0.1}]
    return {"root": {"class": "SpeakEffectLayer", "children": [flash, shade]}, "timelines": timelines}


def mask_layout():
    band = {"width": 100, "widthUnit": "percent", "height": 96}
    return {"root": {"class": "SpeakMaskLayer", "size": band,
                     "children": [{"class": "LayerColor", "color": [0, 0, 0], "opacity": 160, "size": band}]}}


LAYOUTS = {
    "SpeakBackgroundLayer.ccbi": background_layout(),
    "SpeakCharactorLayer.ccbi": character_layout(),
    "SpeakEffectLayer.ccbi": effect_layout(),
    "SpeakMaskLayer.ccbi": mask_layout(),
}

for file_name, layout in LAYOUTS.items():
    with open(os.path.join(HERE, file_name), "w") as out:
        json.dump(layout, out, indent=2)
        out.write("\n")
