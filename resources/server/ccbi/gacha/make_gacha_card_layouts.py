#!/usr/bin/env python3
"""Writes the layouts and sample pictures of the gacha draw's result cards, drawn-unit list and
retry prompts.

ccbi/gacha/
  GachaNewResultLayer.ccbi    one unit's card: card and standing pictures (each with the sprite of
                              the incoming unit), glow, star frames, stars, rarity text, attribute,
                              values, name, message, leader command, new mark, the command buttons'
                              place and the Next and Skip buttons. Timelines: "start" (1.0 s, played
                              when read, "onVibrate" at 0.5 s, then "loop"), "change" (1.2 s:
                              "onStartChange" at 0.1 s, "onStatusChange" at 0.6 s, "onUnitChange" at
                              1.0 s, then "loop"), "result" (1.0 s) and "loop" (2.0 s, repeats)
  GachaUnitListLayer.ccbi     the list: background, navigation, header and plate pictures, the line
                              of speech, ten unit buttons (hidden) with their new marks (hidden),
                              the return button, the retry and fix buttons (hidden); "start"
                              (0.5 s, played when read)
  GachaRetryLayer.ccbi        the retry and decision prompts (hidden), each a dimmed screen that
                              swallows taps, a panel, its question and two buttons; "start_retry",
                              "end_retry", "start_decision", "end_decision" (0.3 s each)
phtml/sp/image/card/char/<id>.png    240 x 320, the card pictures of the fixture units 1001 to 1003
phtml/sp/image/char/colle/<id>.png   320 x 480, their standing pictures
phtml/sp/image/card/ss/<id>.png      100 x 100, their list icons
phtml/sp/image/char/colle/<id>.png, phtml/sp/image/card/ss/<id>.png
                              the same for the sample draws' units 10011 to 10013
phtml/sp/image/gacha/card_*.png, list_*.png
                              the card's glow, star, star frame and new mark; the list's background,
                              navigation, plate and header pictures and new mark
images/common/bigEmpty.png   4 x 4 clear, what a unit without a standing picture shows

Run this from anywhere: python3 resources/server/ccbi/gacha/make_gacha_card_layouts.py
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
FONT = "fonts/mplus-1c-bold.ttf"
BUTTON = "phtml/sp/image/com/blue-s-btn.png"
SKIP = "phtml/img/swf/common/skip.png"
GACHA = "phtml/sp/image/gacha/"
HEIGHT = 960.0
UNITS = (1001, 1002, 1003)
# The sample draws' units, whose card pictures the pack has already.
DRAW_UNITS = (10011, 10012, 10013)


def at(position):
    """A place given on the 640 x 960 design, kept at the same share of the height on a taller
    screen (the width is always 640)."""
    x, y = position
    if x == 0 and y == 0:
        return [0, 0]
    return {"x": x, "y": round(y * 100.0 / HEIGHT, 3), "yUnit": "percent"}


def sprite(member, position, image=EMPTY, **extra):
    node = {"class": "Sprite", "image": image, "position": at(position), "anchor": [0.5, 0.5]}
    if member:
        node["member"] = {"name": member}
    node.update(extra)
    return node


def label(member, position, size=22, text="", **extra):
    node = {"class": "Label", "font": FONT, "fontSize": size, "text": text, "position": at(position),
            "anchor": [0.5, 0.5]}
    if member:
        node["member"] = {"name": member}
    node.update(extra)
    return node


def node(member, position, children=(), **extra):
    result = {"class": "Node", "position": at(position), "member": {"name": member}, "children": list(children)}
    result.update(extra)
    return result


def button(member, position, selector, title="", image=BUTTON, size=(200, 64), **extra):
    result = {"class": "ControlButton", "title": title, "font": FONT, "fontSize": 24,
              "backgrounds": {"normal": image}, "preferredSize": list(size), "position": at(position),
              "anchor": [0.5, 0.5], "selector": selector}
    if member:
        result["member"] = {"name": member}
    result.update(extra)
    return result


def keys(*frames):
    return [{"time": time, "value": value, "easing": "instant"} for time, value in frames]


# ---- the card ---------------------------------------------------------------------------------

START, CHANGE, RESULT, LOOP = 1.0, 1.2, 1.0, 2.0


def card_layout():
    stars = []
    for k in range(1, 6):
        x = 200 + 60 * (k - 1)
        stars.append(node("rareBg%dNode" % k, (x, 560), [sprite(None, (0, 0), GACHA + "card_star_frame.png")]))
        stars.append(node("rare%dNode" % k, (x, 560), [sprite(None, (0, 0), GACHA + "card_star.png")]))
    glows = [node("glow%dNode" % k, (320, 720), [sprite(None, (0, 0), GACHA + "card_glow.png",
                                                        color=[255, 255 - 40 * k, 120])]) for k in range(1, 6)]
    children = glows + [
        sprite("tachie1Sprite", (320, 700), animations={"change": {"opacity": [
            {"time": 0, "value": 255}, {"time": 0.5, "value": 0}, {"time": 1.0, "value": 255}]}}),
        sprite("tachie2Sprite", (320, 700), visible=False),
        sprite("unit0Sprite", (140, 760), animations={"change": {"opacity": [
            {"time": 0, "value": 255}, {"time": 0.5, "value": 0}, {"time": 1.0, "value": 255}]}}),
        sprite("unit1Sprite", (140, 760), visible=False,
               animations={"change": {"visible": keys((0, False), (0.1, True), (1.0, False))}}),
    ] + stars + [
        node("rareTextRNode", (520, 620), [label(None, (0, 0), 40, "R")]),
        node("rareTextSRNode", (520, 620), [label(None, (0, 0), 40, "SR")]),
        node("rareTextSSRNode", (520, 620), [label(None, (0, 0), 40, "SSR")]),
        sprite("rareTextSprite", (520, 620)),
        node("rareNode", (320, 600)),
        label("rareLabel", (320, 600)),
        sprite("newSprite", (80, 880)),
        node("newNode", (80, 880), [sprite(None, (0, 0), GACHA + "card_new.png"), label(None, (0, 0), 24, "NEW")],
             visible=False),
        sprite("attriSprite", (60, 500)),
        label("nameLabel", (320, 500), 30),
        label("costLabel", (560, 500)),
        label("hpLabel", (110, 450)),
        label("atkLabel", (320, 450)),
        label("defLabel", (530, 450)),
        label("reLabel", (210, 410)),
        label("spdLabel", (430, 410)),
        label("messageLabel", (320, 360), 20, dimensions=[580, 60]),
        label("leaderSkillNameLabel", (320, 310), 22),
        label("leaderSkillMessageLabel", (320, 280), 18, dimensions=[580, 40]),
    ] + [label("commandNameLabel%d" % k, (160 + 320 * ((k - 1) % 2), 240 - 40 * ((k - 1) // 2)), 18)
         for k in range(1, 5)] + [
        {"class": "Node", "size": [600, 140], "position": at((20, 100)), "member": {"name": "CommandSelectorNode"}},
        button(None, (320, 50), "onPressToNext", "Next", size=(280, 72)),
        button(None, (580, 920), "onPressToSkip", image=SKIP, size=(120, 48)),
    ]
    return {
        "root": {"class": "GachaResultLayer", "children": children},
        "timelines": [
            {"name": "start", "id": 0, "duration": START, "autoPlay": True, "chainedId": 3,
             "callbacks": [{"time": 0.5, "name": "onVibrate"}]},
            {"name": "change", "id": 1, "duration": CHANGE, "chainedId": 3,
             "callbacks": [{"time": 0.1, "name": "onStartChange"}, {"time": 0.6, "name": "onStatusChange"},
                           {"time": 1.0, "name": "onUnitChange"}]},
            {"name": "result", "id": 2, "duration": RESULT},
            {"name": "loop", "id": 3, "duration": LOOP, "chainedId": 3},
        ],
    }


# ---- the list ---------------------------------------------------------------------------------

LIST_START = 0.5


def unit_list_layout():
    units = []
    for i in range(10):
        column, row = i % 5, i // 5
        x, y = 72 + 124 * column, 120 - 150 * row
        unit_button = button("ccbButtonUnit%d" % (i + 1), (x, y), "onPressToResult", image=EMPTY, size=(100, 100),
                             visible=False)
        new_mark = sprite("newSprite%d" % (i + 1), (x + 30, y + 40), GACHA + "list_new.png", visible=False)
        # Placed in points inside their row node, which alone follows the screen's height.
        unit_button["position"], new_mark["position"] = [x, y], [x + 30, y + 40]
        units += [unit_button, new_mark]
    children = [
        sprite("bgSprite", (320, 480)),
        sprite("headerSprite", (320, 900), visible=False),
        sprite("naviSprite", (320, 780)),
        label("textLabel", (320, 780), 24, dimensions=[560, 80]),
        sprite("plateSprite", (320, 500)),
        node("unitNode", (0, 480), units, animations={"start": {"opacity": [
            {"time": 0, "value": 0}, {"time": LIST_START, "value": 255}]}}),
        button("ccbButtonReturn", (320, 120), "onPressToReturn"),
        button("ccbButtonRetry", (180, 120), "onPressToRetry", visible=False),
        button("ccbButtonFix", (460, 120), "onPressToFix", visible=False),
    ]
    return {"root": {"class": "GachaUnitListLayer", "children": children},
            "timelines": [{"name": "start", "id": 0, "duration": LIST_START, "autoPlay": True}]}


# ---- the prompts ------------------------------------------------------------------------------

PROMPT = 0.3


def prompt(name, question, confirm, confirm_selector, decline, decline_selector):
    return {
        "class": "Node", "visible": False,
        "member": {"name": name},
        "children": [
            {"class": "LayerColor", "color": [0, 0, 0], "opacity": 160},
            button(None, (320, 480), "onPressEmpty", image=EMPTY, size=(640, 1136)),
            sprite(None, (320, 480), GACHA + "list_plate.png"),
            label(None, (320, 540), 26, question, dimensions=[480, 100]),
            button(confirm, (200, 420), confirm_selector),
            button(decline, (440, 420), decline_selector),
        ],
    }


def open_close(start, end):
    return {
        start: {"visible": keys((0, True)), "scale": [{"time": 0, "value": 0.8, "easing": "backOut"},
                                                      {"time": PROMPT, "value": 1.0}]},
        end: {"visible": keys((0, True), (PROMPT, False)), "scale": [{"time": 0, "value": 1.0},
                                                                     {"time": PROMPT, "value": 0.8}]},
    }


def retry_layout():
    retry = prompt("retryNode", "Draw again?", "ccbButtonRetry", "onPressToRetry",
                   "ccbButtonNotRetry", "onPressToNotRetry")
    retry["animations"] = open_close("start_retry", "end_retry")
    decision = prompt("decisionNode", "Keep these units?", "ccbButtonDecision", "onPressToDecision",
                      "ccbButtonNotDecision", "onPressToNotDecision")
    decision["animations"] = open_close("start_decision", "end_decision")
    return {"root": {"class": "GachaRetryLayer", "children": [retry, decision]},
            "timelines": [{"name": name, "id": index, "duration": PROMPT}
                          for index, name in enumerate(("start_retry", "end_retry", "start_decision",
                                                        "end_decision"))]}


LAYOUTS = {
    "GachaNewResultLayer.ccbi": card_layout(),
    "GachaUnitListLayer.ccbi": unit_list_layout(),
    "GachaRetryLayer.ccbi": retry_layout(),
}

for name, layout in LAYOUTS.items():
    with open(os.path.join(HERE, name), "w") as out:
        json.dump(layout, out, indent=2)
        out.write("\n")

PICTURES = []
for number, unit in enumerate(UNITS):
    tint = (200 - 50 * number, 120 + 40 * number, 160, 255)
    PICTURES += [("phtml/sp/image/card/char/%d.png" % unit, 240, 320, tint),
                 ("phtml/sp/image/char/colle/%d.png" % unit, 320, 480, tint),
                 ("phtml/sp/image/card/ss/%d.png" % unit, 100, 100, tint)]
for number, unit in enumerate(DRAW_UNITS):
    tint = (120 + 40 * number, 90, 200 - 40 * number, 255)
    PICTURES += [("phtml/sp/image/char/colle/%d.png" % unit, 320, 480, tint),
                 ("phtml/sp/image/card/ss/%d.png" % unit, 100, 100, tint)]
PICTURES += [
    (GACHA + "card_glow.png", 400, 400, (255, 255, 200, 120)),
    (GACHA + "card_star.png", 48, 48, (250, 210, 60, 255)),
    (GACHA + "card_star_frame.png", 52, 52, (90, 80, 60, 255)),
    (GACHA + "card_new.png", 80, 40, (220, 40, 40, 255)),
    (GACHA + "list_back.png", 640, 960, (20, 24, 48, 255)),
    (GACHA + "list_navi.png", 600, 100, (60, 50, 90, 255)),
    (GACHA + "list_plate.png", 620, 360, (40, 40, 70, 255)),
    (GACHA + "list_header.png", 640, 120, (90, 60, 30, 255)),
    (GACHA + "list_new.png", 48, 24, (220, 40, 40, 255)),
    ("images/common/bigEmpty.png", 4, 4, (0, 0, 0, 0)),
]
write_pictures(SERVER, PICTURES)
