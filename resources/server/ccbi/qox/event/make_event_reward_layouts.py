#!/usr/bin/env python3
"""Writes the event reward page's scrolled contents and its reward row into this folder.

QOXEventRewardScrollLayer.ccbi: the layer is as large as the screen. Its top block
("TopContainerNode", 640 x 1110) hangs from the layer's top: the event's header picture as a
640 x 200 button ("HeaderButton", a plain frame until the document names the picture) with the
back button on its left, under it the featured units and equipment (the reward scroll's own file,
nested as "IncentiveNode", 640 x 840) and at the foot the term frame ("TermSprite", 600 x 50) with
the term label ("Term") in it. The holders of the framed info text ("InfoTextNode") and of the
reward rows ("RewardListNode") sit at (0, 0) in plain nodes at the middle of the top block's foot:
the frame and the rows hang from their top middle. The screen moves the rows' holder down below
the info text.

QOXEventPointRewardNode.ccbi: a 600 x 160 reward row with its origin at the bottom left: the icon
("Icon", 110 x 110, centred at (75, 80)), three text holders ("TopTextNode", "MiddleTextNode",
"BottomTextNode") whose lines hang from x 150 at y 125, 80 and 35, and the earned mark
("Complete", centred at (530, 80)).

The point, box and ranking pages' screens are this layer with members of their own:
scroll_layer(root_class, extra_children) builds the common tree for their scripts.

Run this from anywhere: python3 resources/server/ccbi/qox/event/make_event_reward_layouts.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "fonts/mplus-1c-bold.ttf"
FRAME = "phtml/img/qox/common/dialog-frame.png"
PICTURES = "phtml/img/qox/event/"
WIDTH = 640
HEADER_HEIGHT = 200
INCENTIVE_HEIGHT = 840
TERM_HEIGHT = 70
TOP_HEIGHT = HEADER_HEIGHT + INCENTIVE_HEIGHT + TERM_HEIGHT


def from_top(x, y):
    return {"x": x, "y": y, "corner": "topLeft"}


def label(name, text, position, size=22, anchor=(0, 0.5), align="left"):
    return {"class": "Label", "font": FONT, "fontSize": size, "text": text, "horizontalAlignment": align,
            "verticalAlignment": "center", "anchor": list(anchor), "position": list(position),
            "member": {"name": name}}


def holder(name, position):
    return {"class": "Node", "position": list(position), "member": {"name": name}}


def top_block():
    return {"class": "Node", "size": [WIDTH, TOP_HEIGHT], "anchor": [0, 1], "position": from_top(0, 0),
            "member": {"name": "TopContainerNode"}, "children": [
        {"class": "ControlButton", "preferredSize": [WIDTH, HEADER_HEIGHT], "anchor": [0.5, 0.5],
         "position": [WIDTH / 2, TOP_HEIGHT - HEADER_HEIGHT / 2], "zoomOnTouchDown": False,
         "backgrounds": {"normal": FRAME, "highlighted": FRAME, "selected": FRAME},
         "member": {"name": "HeaderButton"}},
        {"class": "ControlButton", "title": "Back", "font": FONT, "fontSize": 24, "preferredSize": [120, 48],
         "anchor": [0.5, 0.5], "position": [80, TOP_HEIGHT - 34],
         "backgrounds": {"normal": FRAME, "highlighted": FRAME}, "selector": "actionOfBackButton"},
        {"class": "LayoutFile", "file": "ccbi/qox/common/QOXIncentiveNode.ccbi", "size": [WIDTH, INCENTIVE_HEIGHT],
         "position": [0, TERM_HEIGHT], "member": {"name": "IncentiveNode"}},
        {"class": "Sprite", "image": PICTURES + "term_frame.png", "anchor": [0.5, 0.5],
         "position": [WIDTH / 2, TERM_HEIGHT / 2], "member": {"name": "TermSprite"}},
        label("Term", "", (WIDTH / 2, TERM_HEIGHT / 2), 22, (0.5, 0.5), "center"),
    ]}


def scroll_layer(root_class="QOXEventRewardScrollLayer", extra_children=()):
    """The common tree of the reward pages' screens under the root class, with the extra children
    (the variant's own members) after the common ones."""
    return {"root": {"class": root_class, "children": [
        top_block(),
        {"class": "Node", "position": from_top(WIDTH / 2, TOP_HEIGHT), "children": [
            holder("InfoTextNode", (0, 0))]},
        {"class": "Node", "position": from_top(WIDTH / 2, TOP_HEIGHT), "children": [
            holder("RewardListNode", (0, 0))]},
    ] + list(extra_children)}}


def point_reward_row():
    return {"root": {"class": "QOXEventPointRewardNode", "size": [600, 160], "children": [
        {"class": "Sprite", "image": PICTURES + "row_bg.png", "anchor": [0, 0], "position": [0, 0]},
        {"class": "Sprite", "image": PICTURES + "point_icon.png", "anchor": [0.5, 0.5], "position": [75, 80],
         "member": {"name": "Icon"}},
        holder("TopTextNode", (150, 125)),
        holder("MiddleTextNode", (150, 80)),
        holder("BottomTextNode", (150, 35)),
        {"class": "Sprite", "image": PICTURES + "complete.png", "anchor": [0.5, 0.5], "position": [530, 80],
         "member": {"name": "Complete"}},
    ]}}


def write(name, layout):
    with open(os.path.join(HERE, name), "w") as out:
        json.dump(layout, out, indent=1)
        out.write("\n")


if __name__ == "__main__":
    write("QOXEventRewardScrollLayer.ccbi", scroll_layer())
    write("QOXEventPointRewardNode.ccbi", point_reward_row())
