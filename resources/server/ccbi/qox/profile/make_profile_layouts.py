#!/usr/bin/env python3
"""Writes the profile card's layouts into this folder, and the placeholder pictures they and the
card name.

QOXProfileUILayer.ccbi: a 640 x 960 layer over the profile's garden. Under the header the player's
name ("Title") and, at the right, the like counter ("LikeNum") over the like button ("LikeButton",
"actionOfLikeButton"); the status card (QOXProfileStatusNode.ccbi, "StatusNode") and the comment
balloon above it (QOXProfileCommentNode.ccbi, "CommentNode"); "ButtonNode", a row of four control
buttons tagged 1 to 4 ("actionOfButton") for the server's buttons; the previous and next buttons
("PrevButton", "NextButton") at the sides and the back button ("actionOfBackButton") at the bottom
left. Timelines: "Default Timeline" (no server button shown; plays first) and "button1" to
"button4" (that many buttons shown, spread evenly across the row).

QOXProfileStatusNode.ccbi: a 600 x 220 card centred on its position: the unit icon's place
("IconNode"), the name ("UnitName") and the cost ("Cost") beside it, then hit points, attack,
defence, recovery and speed ("Hp", "Atk", "Def", "Re", "Spd"), each with a label for what the
equipment adds ("HpEQ", ...) to its right. Timelines: "Default Timeline" (the equipment labels
hidden; plays first) and "fade" (they show and breathe, over and over).

QOXProfileCommentNode.ccbi: a 560 x 120 balloon ("Text" inside) with a fold button at its top
right ("actionOfHideButton") and, while folded, an unfold button in its place
("actionOfAppearButton"). Timelines: "hide" (the balloon shrinks away in 0.3 s), "appear" (it
grows back in 0.3 s) and "hiding" (folded at once).

Run this from anywhere: python3 resources/server/ccbi/qox/profile/make_profile_layouts.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(SERVER, "..", "..", "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

WIDTH, HEIGHT = 640, 960
HEADER_HEIGHT, FOOTER_HEIGHT = 130, 120
FONT = "fonts/mplus-1c-bold.ttf"
FRAME = "phtml/img/qox/common/dialog-frame.png"
PROFILE = "phtml/img/qox/profile/"
LIKE_BUTTON = PROFILE + "btn_like_.png"
LIKED_BUTTON = PROFILE + "btn_like.png"
LIKE_PICTURE = PROFILE + "like.png"
PREV_BUTTON = PROFILE + "btn_prev.png"
NEXT_BUTTON = PROFILE + "btn_next.png"
FOLD_BUTTON = PROFILE + "btn_comment_hide.png"
UNFOLD_BUTTON = PROFILE + "btn_comment_appear.png"
BALLOON = PROFILE + "comment_bg.png"
SERVER_BUTTON = "phtml/sp/image/com/orange-s-btn.png"
BACK_BUTTON = "phtml/sp/image/com/btn_back.png"
BUTTON_COUNT = 4
BUTTON_ROW_Y = FOOTER_HEIGHT + 60
FOLD_SECONDS = 0.3
FADE_SECONDS = 1.0


def label(text, position, size=24, align="center", anchor=(0.5, 0.5), member=None):
    node = {"class": "Label", "font": FONT, "fontSize": size, "text": text, "horizontalAlignment": align,
            "verticalAlignment": "center", "anchor": list(anchor), "position": list(position)}
    if member:
        node["member"] = {"name": member}
    return node


def control_button(picture, position, size, selector, title="", member=None, tag=None):
    node = {"class": "ControlButton", "title": title, "font": FONT, "fontSize": 24, "preferredSize": list(size),
            "anchor": [0.5, 0.5], "position": list(position),
            "backgrounds": {"normal": picture, "highlighted": picture}, "selector": selector}
    if member:
        node["member"] = {"name": member}
    if tag is not None:
        node["tag"] = tag
    return node


def button_x(index, count):
    """The centre of button `index` (0-based) of `count` spread across the row."""
    return WIDTH * (index + 1) / (count + 1)


def server_buttons():
    buttons = []
    for tag in range(1, BUTTON_COUNT + 1):
        node = control_button(SERVER_BUTTON, (button_x(tag - 1, BUTTON_COUNT), 0), (140, 64), "actionOfButton",
                              tag=tag)
        node["visible"] = False
        animations = {"Default Timeline": {"visible": [{"time": 0, "value": False}]}}
        for count in range(1, BUTTON_COUNT + 1):
            shown = tag <= count
            keys = {"visible": [{"time": 0, "value": shown}]}
            if shown:
                keys["position"] = [{"time": 0, "value": [button_x(tag - 1, count), 0]}]
            animations["button%d" % count] = keys
        node["animations"] = animations
        buttons.append(node)
    return {"class": "Node", "size": [WIDTH, 0], "position": [0, BUTTON_ROW_Y], "member": {"name": "ButtonNode"},
            "children": buttons}


def ui_layer():
    top = HEIGHT - HEADER_HEIGHT
    timelines = [{"name": "Default Timeline", "id": 0, "duration": 0, "autoPlay": True}]
    timelines += [{"name": "button%d" % count, "id": count, "duration": 0} for count in range(1, BUTTON_COUNT + 1)]
    return {"root": {"class": "QOXProfileUILayer", "size": [WIDTH, HEIGHT], "children": [
        label("", (40, top - 40), 32, "left", (0, 0.5), "Title"),
        label("0", (560, top - 30), 24, "center", (0.5, 0.5), "LikeNum"),
        control_button(LIKE_BUTTON, (560, top - 80), (100, 60), "actionOfLikeButton", member="LikeButton"),
        {"class": "LayoutFile", "file": "ccbi/qox/profile/QOXProfileCommentNode.ccbi", "position": [320, 560],
         "member": {"name": "CommentNode"}},
        {"class": "LayoutFile", "file": "ccbi/qox/profile/QOXProfileStatusNode.ccbi", "position": [320, 370],
         "member": {"name": "StatusNode"}},
        server_buttons(),
        control_button(PREV_BUTTON, (40, 560), (60, 100), "actionOfPrevButton", member="PrevButton"),
        control_button(NEXT_BUTTON, (600, 560), (60, 100), "actionOfNextButton", member="NextButton"),
        control_button(BACK_BUTTON, (70, FOOTER_HEIGHT + 140), (100, 60), "actionOfBackButton"),
    ]}, "timelines": timelines}


STATS = [("Hp", "HP"), ("Atk", "ATK"), ("Def", "DEF"), ("Re", "REC"), ("Spd", "SPD")]


def status_node():
    children = [
        {"class": "Scale9Sprite", "image": FRAME, "insets": {"left": 24, "top": 24, "right": 24, "bottom": 24},
         "size": [600, 220], "anchor": [0.5, 0.5], "position": [300, 110]},
        {"class": "Node", "position": [90, 110], "member": {"name": "IconNode"}},
        label("", (180, 190), 26, "left", (0, 0.5), "UnitName"),
        label("COST", (440, 190), 20, "left", (0, 0.5)),
        label("0", (580, 190), 22, "right", (1, 0.5), "Cost"),
    ]
    fade = []
    for row, (member, caption) in enumerate(STATS):
        y = 154 - row * 30
        children.append(label(caption, (180, y), 20, "left", (0, 0.5)))
        children.append(label("0", (400, y), 22, "right", (1, 0.5), member))
        bonus = label("0", (500, y), 20, "right", (1, 0.5), member + "EQ")
        bonus["visible"] = False
        bonus["animations"] = {
            "Default Timeline": {"visible": [{"time": 0, "value": False}]},
            "fade": {"visible": [{"time": 0, "value": True}],
                     "opacity": [{"time": 0, "value": 255}, {"time": FADE_SECONDS, "value": 80},
                                 {"time": 2 * FADE_SECONDS, "value": 255}]},
        }
        fade.append(bonus)
    return {"root": {"class": "QOXProfileStatusNode", "size": [600, 220], "anchor": [0.5, 0.5],
                     "children": children + fade},
            "timelines": [{"name": "Default Timeline", "id": 0, "duration": 0, "autoPlay": True},
                          {"name": "fade", "id": 1, "duration": 2 * FADE_SECONDS, "chainedId": 1}]}


def comment_node():
    balloon = {"class": "Node", "size": [560, 120], "anchor": [0.5, 0.5], "position": [280, 60],
               "animations": {
                   "hide": {"scale": [{"time": 0, "value": 1}, {"time": FOLD_SECONDS, "value": 0}],
                            "visible": [{"time": 0, "value": True}, {"time": FOLD_SECONDS, "value": False}]},
                   "appear": {"scale": [{"time": 0, "value": 0}, {"time": FOLD_SECONDS, "value": 1}],
                              "visible": [{"time": 0, "value": True}]},
                   "hiding": {"scale": [{"time": 0, "value": 0}], "visible": [{"time": 0, "value": False}]},
               },
               "children": [
                   {"class": "Scale9Sprite", "image": BALLOON, "insets": {"left": 20, "top": 20, "right": 20,
                                                                          "bottom": 20},
                    "size": [560, 120], "anchor": [0.5, 0.5], "position": [280, 60]},
                   label("", (280, 60), 22, "center", (0.5, 0.5), "Text"),
                   control_button(FOLD_BUTTON, (540, 110), (40, 40), "actionOfHideButton"),
               ]}
    unfold = control_button(UNFOLD_BUTTON, (540, 110), (48, 48), "actionOfAppearButton")
    unfold["visible"] = False
    unfold["animations"] = {
        "hide": {"visible": [{"time": 0, "value": False}, {"time": FOLD_SECONDS, "value": True}]},
        "appear": {"visible": [{"time": 0, "value": False}]},
        "hiding": {"visible": [{"time": 0, "value": True}]},
    }
    return {"root": {"class": "QOXProfileCommentNode", "size": [560, 120], "anchor": [0.5, 0.5],
                     "children": [balloon, unfold]},
            "timelines": [{"name": "hide", "id": 0, "duration": FOLD_SECONDS},
                          {"name": "appear", "id": 1, "duration": FOLD_SECONDS},
                          {"name": "hiding", "id": 2, "duration": 0}]}


PINK = (240, 120, 160, 255)
GREY = (160, 160, 160, 255)
WHITE = (255, 255, 255, 255)


if __name__ == "__main__":
    for name, layout in (("QOXProfileUILayer.ccbi", ui_layer()),
                         ("QOXProfileStatusNode.ccbi", status_node()),
                         ("QOXProfileCommentNode.ccbi", comment_node())):
        with open(os.path.join(HERE, name), "w") as out:
            json.dump(layout, out, indent=1)
            out.write("\n")
    write_pictures(SERVER, [
        (LIKED_BUTTON, 100, 60, PINK),
        (LIKE_BUTTON, 100, 60, GREY),
        (LIKE_PICTURE, 64, 64, PINK),
        (PREV_BUTTON, 60, 100, WHITE),
        (NEXT_BUTTON, 60, 100, WHITE),
        (FOLD_BUTTON, 40, 40, GREY),
        (UNFOLD_BUTTON, 48, 48, WHITE),
        (BALLOON, 64, 64, WHITE),
    ])
