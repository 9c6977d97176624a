#!/usr/bin/env python3
"""Writes the equipment list page's layout file (QOXEquipmentListSelectLayer.ccbi) beside this script.

From the top of the 640 x 960 screen down: the bar with the back button, the owned count and the
sort button over the sort's name; the row of filter pictures (hidden until a filter is on); the
three category tabs (tags 1 weapons, 2 armour, 3 accessories); and the equipment list. While the
filter row shows, the tabs and the list move down by its height.

Run this from anywhere: python3 resources/server/ccbi/qox/equipment/make_equipment_list_layout.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "fonts/mplus-1c-bold.ttf"
WIDTH = 640
TAB_Y = 790
TAB_HEIGHT = 70
FILTER_HEIGHT = 50


def label(text, pos, member=None, size=22, align="left", anchor=(0, 0.5)):
    node = {"class": "Label", "font": FONT, "fontSize": size, "text": text, "horizontalAlignment": align,
            "anchor": list(anchor), "position": list(pos)}
    if member:
        node["member"] = {"name": member}
    return node


def button(title, pos, selector, width):
    return {"class": "ControlButton", "title": title, "font": FONT, "fontSize": 24, "preferredSize": [width, 48],
            "position": list(pos),
            "backgrounds": {"normal": "phtml/img/qox/common/dialog-frame.png",
                            "highlighted": "phtml/img/qox/common/dialog-frame.png"},
            "selector": selector}


def tab(x, text, member, category):
    # The tab of the category shown is disabled and looks chosen.
    return {"class": "MenuItemImage", "position": [x, TAB_HEIGHT / 2], "tag": category,
            "normalImage": "phtml/img/qox/picker/mode_off.png",
            "selectedImage": "phtml/img/qox/picker/mode_on.png",
            "disabledImage": "phtml/img/qox/picker/mode_on.png", "selector": "actionOfCategoryMenu",
            "children": [label(text, (56, 32), size=20, align="center", anchor=(0.5, 0.5))],
            "member": {"name": member}}


def select_layer():
    children = [
        {"class": "Node", "size": [WIDTH, TAB_Y], "position": [0, 0], "member": {"name": "PickerNode"},
         "children": [{"class": "QOXEquipmentPicker", "size": [WIDTH, TAB_Y], "position": [0, 0],
                       "member": {"name": "Picker"}}]},
        {"class": "Node", "size": [WIDTH, TAB_HEIGHT], "position": [0, TAB_Y], "member": {"name": "CategoryNode"},
         "children": [{"class": "Menu", "size": [WIDTH, TAB_HEIGHT], "position": [0, 0],
                       "children": [tab(107, "Weapons", "Weapon", 1), tab(320, "Armour", "Armor", 2),
                                    tab(533, "Accessories", "Accessory", 3)]}]},
        {"class": "Node", "size": [WIDTH, FILTER_HEIGHT], "position": [0, TAB_Y + TAB_HEIGHT - FILTER_HEIGHT],
         "visible": False, "member": {"name": "FilterRootNode"},
         "children": [{"class": "Node", "position": [16, FILTER_HEIGHT / 2], "member": {"name": "FilterIconNode"}}]},
        {"class": "Sprite", "image": "phtml/img/qox/common/line_bg.png", "position": [320, 922], "scale": [5.82, 2.4]},
        button("Back", (80, 922), "actionOfBackButton", 120),
        button("Sort", (520, 922), "actionOfSortButton", 220),
        label("0 / 0", (400, 922), "Count", align="right", anchor=(1, 0.5)),
        label("", (520, 884), "SortType", size=18, align="center", anchor=(0.5, 0.5)),
    ]
    return {"root": {"class": "QOXEquipmentListSelectLayer", "size": [WIDTH, 960], "children": children}}


with open(os.path.join(HERE, "QOXEquipmentListSelectLayer.ccbi"), "w") as f:
    json.dump(select_layer(), f, indent=1)
    f.write("\n")
