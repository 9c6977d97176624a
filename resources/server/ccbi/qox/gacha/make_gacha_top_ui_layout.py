#!/usr/bin/env python3
"""Writes the gacha top page's controls layout, QOXGachaTopUILayer.ccbi, beside this script.

The layer covers the window (640 wide, as high as the design). From the top down:
- "HeaderNode", 640 x 130 at the top: the header picture, the player's name ("NameLabel"), coins
  ("CoinNumLabel") and friend points ("FriendPointNumLabel") on the left, and on the right the
  medal icon with the medal count ("HeaderMedalNumLabel", anchored at its right end at the origin
  of its holder, so that the added medals' label can follow it to the same right end);
- "BannerNode", the banner carousel (its origin the middle of the banner shown, 640 x 200, the
  dots below), nested as the carousel's own layout file so that its members and buttons bind to
  the carousel itself, not to this layer (whose previous and next buttons share their names);
- the selected gacha's pictures, hidden until the page names them: the background ("BgSprite",
  behind everything), the navigation strip ("NaviSprite") with its text holder ("NaviTextNode",
  560 x 60, the text laid from its top left), the name ("NameSprite"), the main picture
  ("MainSprite"), a balloon ("BalloonSprite") and the plate ("PlateSprite");
- "FlickNode", 640 x 320 over the main picture: the area in which a sideways flick changes the
  gacha; "PrevButton" and "NextButton" at its left and right edges;
- the friend and friend-mate buttons on the right, above the exchange unit's picture
  ("ExchangeUnitSprite"), the exchange medal count ("ExchangeMedalNumLabel") and the exchange
  button;
- the draw buttons' holder ("ExecButtonNode", inside a node at the middle of the width, so that
  the row the code lays from x = 0 and then moves left by half its length comes out centred);
- the rate and detail buttons at the bottom.

Run this from anywhere: python3 resources/server/ccbi/qox/gacha/make_gacha_top_ui_layout.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import make_gacha_banner_node_layout as carousel  # noqa: E402  (the carousel's own layout script)

FONT = "fonts/mplus-1c-bold.ttf"
HEADER = "phtml/sp/image/com/header.png"
MEDAL = "phtml/sp/image/item/icon-medal_.png"
BUTTON = {"normal": "phtml/sp/image/com/blue-s-btn.png", "highlighted": "phtml/sp/image/com/red-s-btn.png"}
PREV = "phtml/sp/image/mypage/slider_btn_l.png"
NEXT = "phtml/sp/image/mypage/slider_btn_r.png"


def label(text, position, member, size=24, align="left", anchor=(0, 0.5)):
    return {"class": "Label", "font": FONT, "fontSize": size, "text": text, "horizontalAlignment": align,
            "verticalAlignment": "center", "anchor": list(anchor), "position": list(position),
            "member": {"name": member}}


def sprite(position, member, **more):
    node = {"class": "Sprite", "anchor": [0.5, 0.5], "position": position, "visible": False,
            "member": {"name": member}}
    node.update(more)
    return node


def button(position, selector, member=None, title="", size=(140, 56), backgrounds=None):
    node = {"class": "ControlButton", "title": title, "font": FONT, "fontSize": 22, "preferredSize": list(size),
            "anchor": [0.5, 0.5], "position": list(position), "backgrounds": backgrounds or BUTTON,
            "selector": selector}
    if member:
        node["member"] = {"name": member}
    return node


def header():
    return {"class": "Node", "size": [640, 130], "anchor": [0, 0],
            "position": {"x": 0, "y": 130, "corner": "topLeft"}, "member": {"name": "HeaderNode"},
            "children": [
                {"class": "Sprite", "image": HEADER, "anchor": [0, 0], "position": [0, 0]},
                label("", (20, 100), "NameLabel", 26),
                label("", (20, 62), "CoinNumLabel", 22),
                label("", (20, 28), "FriendPointNumLabel", 22),
                {"class": "Sprite", "image": MEDAL, "anchor": [0.5, 0.5], "position": [420, 62], "scale": 0.6},
                {"class": "Node", "position": [620, 62], "children": [
                    label("", (0, 0), "HeaderMedalNumLabel", 26, "right", (1, 0.5)),
                ]},
            ]}


def ui_layer():
    return {"root": {"class": "QOXGachaTopUILayer",
                     "size": {"width": 640, "height": 100, "heightUnit": "percent"},
                     "children": [
        sprite({"x": 50, "y": 50, "xUnit": "percent", "yUnit": "percent"}, "BgSprite"),
        sprite([320, 390], "MainSprite"),
        sprite([320, 250], "PlateSprite"),
        sprite([470, 470], "BalloonSprite"),
        sprite([320, 510], "NameSprite"),
        sprite([320, 565], "NaviSprite"),
        {"class": "Node", "size": [560, 60], "anchor": [0.5, 0.5], "position": [320, 565],
         "member": {"name": "NaviTextNode"}},
        {"class": "Node", "size": [640, 320], "anchor": [0.5, 0.5], "position": [320, 390],
         "member": {"name": "FlickNode"}},
        button((30, 390), "actionOfPrevButton", "PrevButton", size=(40, 60),
               backgrounds={"normal": PREV, "highlighted": PREV}),
        button((610, 390), "actionOfNextButton", "NextButton", size=(40, 60),
               backgrounds={"normal": NEXT, "highlighted": NEXT}),
        button((560, 530), "actionOfFriendButton", "FriendButton", "Friends", (120, 56)),
        button((560, 465), "actionOfFriendMateButton", "FriendMateButton", "Mates", (120, 56)),
        sprite([540, 300], "ExchangeUnitSprite", scale=0.4),
        label("", (600, 180), "ExchangeMedalNumLabel", 22, "right", (1, 0.5)),
        button((540, 120), "actionOfExchangeButton", title="Exchange", size=(160, 56)),
        {"class": "Node", "position": [320, 190], "children": [
            {"class": "Node", "position": [0, 0], "member": {"name": "ExecButtonNode"}},
        ]},
        button((100, 120), "actionOfRateButton", "RateButton", "Rates"),
        button((270, 120), "actionOfDetailButton", "DetailButton", "Details"),
        header(),
        carousel.nested_banner_node({"x": 320, "y": 230, "corner": "topLeft"}, "BannerNode"),
    ]}}


if __name__ == "__main__":
    with open(os.path.join(HERE, "QOXGachaTopUILayer.ccbi"), "w") as out:
        json.dump(ui_layer(), out, indent=1)
        out.write("\n")
