#!/usr/bin/env python3
"""Writes the gacha top's banner carousel layout, QOXGachaTopBannerNode.ccbi, beside this script.

The carousel's origin is the middle of the banner on show: its 640 x 200 scroll view ("ScrollView")
stands at (-320, -100), so the banners (pictures anchored at their middle, laid out 640 apart from
the carousel's origin) come into the middle of the view. The dot menu ("SwitchMenu", its dots made
in code and centred on the menu's point) hangs 24 points below the view, under a plain node at
(0, -124). The prev and next buttons ("PrevButton", "NextButton", the board's arrows 40 x 60) sit
at the view's sides and call "actionOfPrevButton" and "actionOfNextButton".

For another layout that holds the carousel (the gacha top's UI layer):
  banner_node_tree(position=(0, 0), member=None) -> dict
      the carousel's root node (class "QOXGachaTopBannerNode" with its children, members and
      selectors), placed at `position` (anything a layout position may be) and bound under
      `member` when one is given. Its members and selectors have the target "root", so put it
      inline only as the root of a file: inside another file they would go to that file's root.
  nested_banner_node(position=(0, 0), member="BannerNode") -> dict
      a "LayoutFile" node that nests QOXGachaTopBannerNode.ccbi at `position`, bound under `member`
      of the embedding file's root. Its own members and selectors then reach the carousel itself.
      This is the way to embed it: the embedding file's reader needs QOXGachaTopBannerNodeLoader
      registered under "QOXGachaTopBannerNode".
Import it with sys.path.insert(0, <this folder>); import make_gacha_banner_node_layout.

Run this from anywhere: python3 resources/server/ccbi/qox/gacha/make_gacha_banner_node_layout.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FILE = "ccbi/qox/gacha/QOXGachaTopBannerNode.ccbi"
VIEW_WIDTH = 640
VIEW_HEIGHT = 200
DOT_GAP = 24
ARROW_LEFT = "phtml/sp/image/mypage/slider_btn_l.png"
ARROW_RIGHT = "phtml/sp/image/mypage/slider_btn_r.png"


def arrow(image, x, selector, member):
    return {"class": "ControlButton", "title": "", "preferredSize": [40, 60], "anchor": [0.5, 0.5],
            "position": [x, 0], "zoomOnTouchDown": False, "backgrounds": {"normal": image},
            "selector": selector, "member": {"name": member}}


def banner_node_tree(position=(0, 0), member=None):
    node = {"class": "QOXGachaTopBannerNode", "position": position if isinstance(position, dict) else list(position),
            "children": [
                {"class": "ScrollView", "size": [VIEW_WIDTH, VIEW_HEIGHT],
                 "position": [-VIEW_WIDTH // 2, -VIEW_HEIGHT // 2], "direction": "horizontal",
                 "member": {"name": "ScrollView"}},
                {"class": "Node", "position": [0, -VIEW_HEIGHT // 2 - DOT_GAP],
                 "children": [{"class": "Menu", "member": {"name": "SwitchMenu"}}]},
                arrow(ARROW_LEFT, -VIEW_WIDTH // 2 + 30, "actionOfPrevButton", "PrevButton"),
                arrow(ARROW_RIGHT, VIEW_WIDTH // 2 - 30, "actionOfNextButton", "NextButton"),
            ]}
    if member:
        node["member"] = {"name": member}
    return node


def nested_banner_node(position=(0, 0), member="BannerNode"):
    node = {"class": "LayoutFile", "file": FILE,
            "position": position if isinstance(position, dict) else list(position)}
    if member:
        node["member"] = {"name": member}
    return node


def main():
    with open(os.path.join(HERE, "QOXGachaTopBannerNode.ccbi"), "w") as out:
        json.dump({"root": banner_node_tree()}, out, indent=1)
        out.write("\n")


if __name__ == "__main__":
    main()
