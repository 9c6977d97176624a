#!/usr/bin/env python3
"""Writes the point and PvP ranking reward pages' scrolled contents into this folder.

Both are the event reward screen's common tree (make_event_reward_layouts.py) with members of their own.

QOXEventPointRewardScrollLayer.ccbi: over the foot of the header picture, the points gathered: a
320 x 64 frame ("PointFrame", centred 470 in and 150 down from the layer's top) with the title
("PointTitle") at its left and the number ("PointNum") right-aligned at its right, and a 600 x 4
line ("Line") across the header's foot, 200 down. They lie inside the top block, so they add
nothing to the contents height.

QOXPvPRankingRewardScrollLayer.ccbi: the line ("Line") across the top block's foot and the advice
("Advice", font size 20, left-aligned) hanging from 20 in at the top block's foot, where the
ranking rows leave it room: the screen moves the rows down by the advice's height.

Run this from anywhere: python3 resources/server/ccbi/qox/event/make_point_ranking_reward_layouts.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from make_event_reward_layouts import FONT, PICTURES, TOP_HEIGHT, WIDTH, from_top, scroll_layer, write  # noqa: E402

LINE = PICTURES + "reward_line.png"
POINT_FRAME = PICTURES + "point_frame.png"
POINT_ROW = 150
HEADER_FOOT = 200


def sprite(name, image, position):
    return {"class": "Sprite", "image": image, "anchor": [0.5, 0.5], "position": position, "member": {"name": name}}


def text(name, content, position, size, anchor, align, vertical="center"):
    return {"class": "Label", "font": FONT, "fontSize": size, "text": content, "horizontalAlignment": align,
            "verticalAlignment": vertical, "anchor": list(anchor), "position": position, "member": {"name": name}}


def point_members():
    return [
        sprite("Line", LINE, from_top(WIDTH / 2, HEADER_FOOT)),
        sprite("PointFrame", POINT_FRAME, from_top(470, POINT_ROW)),
        text("PointTitle", "Points", from_top(325, POINT_ROW), 18, (0, 0.5), "left"),
        text("PointNum", "0", from_top(615, POINT_ROW), 26, (1, 0.5), "right"),
    ]


def ranking_members():
    return [
        sprite("Line", LINE, from_top(WIDTH / 2, TOP_HEIGHT)),
        text("Advice", "", from_top(20, TOP_HEIGHT + 6), 20, (0, 1), "left", "top"),
    ]


if __name__ == "__main__":
    write("QOXEventPointRewardScrollLayer.ccbi", scroll_layer("QOXEventPointRewardScrollLayer", point_members()))
    write("QOXPvPRankingRewardScrollLayer.ccbi", scroll_layer("QOXPvPRankingRewardScrollLayer", ranking_members()))
