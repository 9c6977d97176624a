#!/usr/bin/env python3
"""Writes the gacha detail page's scrolled contents, QOXGachaDetailScrollLayer.ccbi.

The layer is as large as the screen. Its top block ("TopContainerNode", 640 x 1060) hangs 130
points below the layer's top: the gacha's header picture as a 640 x 200 button ("HeaderButton",
a plain frame until the page's document names the picture) with the back button on its left, and
under it the featured units and equipment (the reward scroll's own file, nested as
"IncentiveNode", 640 x 840). The holders of the added-unit blocks ("UnitAddListNode") and of the
framed description ("InfoTextNode") sit at (0, 0) in plain nodes at the top block's foot: the
blocks hang from their top left corner, so their node stands 10 points in to centre their 620
points; the description's frame hangs from its top middle, so its node stands at the middle of the
width. The screen moves the description holder, from (0, 0), down below the blocks.

Run this from anywhere: python3 resources/server/ccbi/qox/gacha/make_gacha_detail_layout.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "fonts/mplus-1c-bold.ttf"
FRAME = "phtml/img/qox/common/dialog-frame.png"
TOP_MARGIN = 130
TOP_HEIGHT = 1060
HEADER_HEIGHT = 200
INCENTIVE_HEIGHT = 840
HOLDERS_FROM_TOP = TOP_MARGIN + TOP_HEIGHT


def from_top(x, y):
    return {"x": x, "y": y, "corner": "topLeft"}


def top_block():
    return {"class": "Node", "size": [640, TOP_HEIGHT], "anchor": [0, 1], "position": from_top(0, TOP_MARGIN),
            "member": {"name": "TopContainerNode"}, "children": [
        {"class": "ControlButton", "preferredSize": [640, HEADER_HEIGHT], "anchor": [0.5, 0.5],
         "position": [320, TOP_HEIGHT - HEADER_HEIGHT / 2], "zoomOnTouchDown": False,
         "backgrounds": {"normal": FRAME, "highlighted": FRAME, "selected": FRAME},
         "member": {"name": "HeaderButton"}},
        {"class": "ControlButton", "title": "Back", "font": FONT, "fontSize": 24, "preferredSize": [120, 48],
         "anchor": [0.5, 0.5], "position": [80, TOP_HEIGHT - 34],
         "backgrounds": {"normal": FRAME, "highlighted": FRAME}, "selector": "actionOfBackButton"},
        {"class": "LayoutFile", "file": "ccbi/qox/common/QOXIncentiveNode.ccbi", "size": [640, INCENTIVE_HEIGHT],
         "position": [0, 0], "member": {"name": "IncentiveNode"}},
    ]}


def scroll_layer():
    return {"root": {"class": "QOXGachaDetailScrollLayer", "children": [
        top_block(),
        {"class": "Node", "position": from_top(10, HOLDERS_FROM_TOP), "children": [
            {"class": "Node", "position": [0, 0], "member": {"name": "UnitAddListNode"}}]},
        {"class": "Node", "position": from_top(320, HOLDERS_FROM_TOP), "children": [
            {"class": "Node", "position": [0, 0], "member": {"name": "InfoTextNode"}}]},
    ]}}


if __name__ == "__main__":
    with open(os.path.join(HERE, "QOXGachaDetailScrollLayer.ccbi"), "w") as out:
        json.dump(scroll_layer(), out, indent=1)
        out.write("\n")
