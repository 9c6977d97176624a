#!/usr/bin/env python3
"""Writes the box reward page's scrolled contents, QOXEventBoxRewardScrollLayer.ccbi, beside this script.

It is the event reward page's screen (make_event_reward_layouts.scroll_layer) under the class
"QOXEventBoxRewardScrollLayer" with the page's own members:
- the point frame ("PointFrame", 300 x 60) at the bottom right of the header picture, the point
  title ("PointTitle") at its left and the point number ("PointNum") at its right;
- the advice block ("AdviceNode", 600 x 80) hanging from its top middle at the top block's foot,
  where the rows' holder stands too, with the advice label ("Advice") in its middle. The screen
  moves the rows down by the block's height when the document gives an advice.

Run this from anywhere: python3 resources/server/ccbi/qox/event/make_event_box_reward_layout.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import make_event_reward_layouts as reward  # noqa: E402  (the reward pages' common screen)

FRAME_WIDTH = 300
FRAME_HEIGHT = 60
FRAME_CENTRE = (reward.WIDTH - 20 - FRAME_WIDTH / 2, reward.HEADER_HEIGHT - 10 - FRAME_HEIGHT / 2)
ADVICE_WIDTH = 600
ADVICE_HEIGHT = 80


def point_frame():
    x, y = FRAME_CENTRE
    return [
        {"class": "Sprite", "image": reward.PICTURES + "point_frame.png", "anchor": [0.5, 0.5],
         "position": reward.from_top(x, y), "member": {"name": "PointFrame"}},
        dict(reward.label("PointTitle", "Points", (0, 0), 20), position=reward.from_top(x - FRAME_WIDTH / 2 + 12, y)),
        dict(reward.label("PointNum", "0", (0, 0), 24, (1, 0.5), "right"),
             position=reward.from_top(x + FRAME_WIDTH / 2 - 12, y)),
    ]


def advice_block():
    return {"class": "Node", "size": [ADVICE_WIDTH, ADVICE_HEIGHT], "anchor": [0.5, 1],
            "position": reward.from_top(reward.WIDTH / 2, reward.TOP_HEIGHT), "member": {"name": "AdviceNode"},
            "children": [reward.label("Advice", "", (ADVICE_WIDTH / 2, ADVICE_HEIGHT / 2), 22, (0.5, 0.5), "center")]}


if __name__ == "__main__":
    reward.write("QOXEventBoxRewardScrollLayer.ccbi",
                 reward.scroll_layer("QOXEventBoxRewardScrollLayer", point_frame() + [advice_block()]))
