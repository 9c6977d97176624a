#!/usr/bin/env python3
"""Writes the two row layouts of the event reward pages into this folder.

QOXEventBoxRewardNode.ccbi: a 600 x 160 box row with its origin at the bottom left: the box's
picture button ("IconButton", 110 x 110, centred at (75, 80)), three text holders ("TopTextNode",
"MiddleTextNode", "BottomTextNode") whose lines hang from x 150 at y 125, 80 and 35, and the open
button ("OpenButton", 140 x 60, at (520, 80), titled "Open" until the document names a title).
QOXPvPRankingRewardNode.ccbi: a 600 x 220 ranking row: the ranking label ("Ranking") at the top
left, the icon holder ("RewardNode", 400 x 120 from (20, 40)) the reward icons spread across, the
description ("Desc") along the bottom, and the button to the ranking ("RankingButton", 140 x 60,
at (520, 100)).

Run this from anywhere: python3 resources/server/ccbi/qox/event/make_event_reward_rows_layouts.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "fonts/mplus-1c-bold.ttf"
PICTURES = "phtml/img/qox/event/"
BLUE = "phtml/sp/image/com/blue-s-btn.png"
RED = "phtml/sp/image/com/red-s-btn.png"


def label(name, text, position, size=22, anchor=(0, 0.5)):
    return {"class": "Label", "font": FONT, "fontSize": size, "text": text, "horizontalAlignment": "left",
            "verticalAlignment": "center", "anchor": list(anchor), "position": list(position),
            "member": {"name": name}}


def holder(name, position):
    return {"class": "Node", "position": list(position), "member": {"name": name}}


def button(name, title, position, selector, normal=BLUE, pressed=RED):
    return {"class": "ControlButton", "title": title, "font": FONT, "fontSize": 24, "preferredSize": [140, 60],
            "position": list(position),
            "backgrounds": {"normal": normal, "highlighted": pressed, "disabled": normal},
            "selector": selector, "member": {"name": name}}


def band(picture):
    return {"class": "Sprite", "image": PICTURES + picture, "anchor": [0, 0], "position": [0, 0]}


def box_row():
    icon = PICTURES + "box_icon.png"
    return {"root": {"class": "QOXEventBoxRewardNode", "size": [600, 160], "children": [
        band("row_bg.png"),
        {"class": "ControlButton", "preferredSize": [110, 110], "position": [75, 80],
         "backgrounds": {"normal": icon, "highlighted": icon, "disabled": icon},
         "selector": "actionOfIconButton", "member": {"name": "IconButton"}},
        holder("TopTextNode", (150, 125)),
        holder("MiddleTextNode", (150, 80)),
        holder("BottomTextNode", (150, 35)),
        button("OpenButton", "Open", (520, 80), "actionOfOpenButton"),
    ]}}


def ranking_row():
    return {"root": {"class": "QOXPvPRankingRewardNode", "size": [600, 220], "children": [
        band("ranking_bg.png"),
        label("Ranking", "", (20, 190), 26),
        {"class": "Node", "size": [400, 120], "anchor": [0, 0], "position": [20, 40],
         "member": {"name": "RewardNode"}},
        label("Desc", "", (20, 20), 18),
        button("RankingButton", "Ranking", (520, 100), "actionOfRankingButton"),
    ]}}


if __name__ == "__main__":
    for name, layout in (("QOXEventBoxRewardNode.ccbi", box_row()),
                         ("QOXPvPRankingRewardNode.ccbi", ranking_row())):
        with open(os.path.join(HERE, name), "w") as out:
            json.dump(layout, out, indent=1)
            out.write("\n")
