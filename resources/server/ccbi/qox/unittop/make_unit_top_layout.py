#!/usr/bin/env python3
"""Writes QOXUnitTopCustomLayer.ccbi, the unit menu's top panel that the page top test builds from
its layout list: the background picture (tag 1), the list's text (tag 2), the unit count (tag 101)
and the five page buttons (tags 1001 to 1005: the list, menu pages 5 and 6, mix, evolution)."""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
WIDTH, HEIGHT = 600, 420
BUTTONS = [(1001, 150, 370), (1002, 450, 370), (1003, 150, 280), (1004, 450, 280), (1005, 300, 190)]


def page_button(tag, x, y):
    return {
        "class": "MenuItemAnimationImage",
        "normalImage": "images/battle/btn_b.png",
        "selectedImage": "images/battle/btn_r.png",
        "anchor": [0.5, 0.5],
        "position": [x, y],
        "selector": {"name": "actionOfPageButton"},
        "tag": tag,
    }


def layout():
    return {
        "root": {
            "class": "QOXCCBPlistCustomLayer",
            "size": [WIDTH, HEIGHT],
            "children": [
                {
                    "class": "Sprite",
                    "image": "images/common/loading_win.png",
                    "anchor": [0.5, 0.5],
                    "position": {"x": 50, "y": 50, "xUnit": "percent", "yUnit": "percent"},
                    "tag": 1,
                },
                {
                    "class": "Label",
                    "font": "fonts/mplus-1c-bold.ttf",
                    "fontSize": 22,
                    "text": "",
                    "horizontalAlignment": "center",
                    "anchor": [0.5, 1],
                    "position": {"x": 50, "y": 16, "corner": "topLeft", "xUnit": "percent"},
                    "tag": 2,
                },
                {
                    "class": "Label",
                    "font": "fonts/mplus-1c-bold.ttf",
                    "fontSize": 24,
                    "text": "--/--",
                    "horizontalAlignment": "right",
                    "anchor": [1, 1],
                    "position": {"x": 20, "y": 50, "corner": "topRight"},
                    "tag": 101,
                },
                {
                    "class": "Menu",
                    "position": [0, 0],
                    "size": [WIDTH, HEIGHT],
                    "tag": 1000,
                    "children": [page_button(*button) for button in BUTTONS],
                },
            ],
        }
    }


def main():
    with open(os.path.join(HERE, "QOXUnitTopCustomLayer.ccbi"), "w", encoding="utf-8") as out:
        json.dump(layout(), out, indent=2, ensure_ascii=False)
        out.write("\n")


if __name__ == "__main__":
    main()
