#!/usr/bin/env python3
"""Writes the equipment sort panel's layout file (QOXEquipmentSortPanel.ccbi) beside this script.

The window, 600 x 744 points, holds from the bottom up: the cancel and OK buttons, the worn
section, the rarity section, the dedicated section (each 96 high: a caption over a 72-high menu)
and the top node with the sort caption over the sort menu that the panel fills with its buttons.
The rarity items are tagged with the rarity they stand for (1 to 5); the panel tags the two
switches of the worn and the dedicated sections itself. "appear" fades the window in.

Run this from anywhere: python3 resources/server/ccbi/qox/common/make_equipment_sort_panel_layout.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "fonts/mplus-1c-bold.ttf"
WIDTH = 600
SECTION_HEIGHT = 96
MENU_HEIGHT = 72
FIRST_SECTION_Y = 100
SORT_HEIGHT = 330
TOP_HEIGHT = 356


def label(text, pos, size=22, anchor=(0, 0.5)):
    return {"class": "Label", "font": FONT, "fontSize": size, "text": text, "position": list(pos),
            "anchor": list(anchor)}


def item(pos, off, on, selector, member=None, tag=None, caption=None):
    node = {"class": "MenuItemImage", "position": list(pos), "normalImage": off, "selectedImage": on,
            "disabledImage": off, "selector": selector}
    if member:
        node["member"] = {"name": member}
    if tag is not None:
        node["tag"] = tag
    if caption:
        node["children"] = [label(caption, (70, 28), size=20, anchor=(0.5, 0.5))]
    return node


def section(member, menu, caption, y, items):
    return {"class": "Node", "size": [WIDTH, SECTION_HEIGHT], "position": [0, y], "member": {"name": member},
            "children": [label(caption, (24, 82)),
                         {"class": "KWMenu", "size": [WIDTH, MENU_HEIGHT], "position": [0, 0],
                          "member": {"name": menu}, "children": items}]}


def switches(selector, only, other, only_caption, other_caption):
    off = "phtml/img/qox/sort/switch_off.png"
    on = "phtml/img/qox/sort/switch_on.png"
    return [item((200, 36), off, on, selector, member=only, caption=only_caption),
            item((400, 36), off, on, selector, member=other, caption=other_caption)]


def rarity_items():
    off = "phtml/img/qox/sort/filter_off.png"
    on = "phtml/img/qox/sort/filter_on.png"
    return [item((100 * rarity, 36), off, on, "actionOfMenuItemByFilterRare", tag=rarity)
            for rarity in range(1, 6)]


def button(title, x, selector, member):
    frame = "phtml/img/qox/common/dialog-frame.png"
    return {"class": "ControlButton", "title": title, "font": FONT, "fontSize": 24, "preferredSize": [220, 64],
            "position": [x, 52], "backgrounds": {"normal": frame, "highlighted": frame}, "selector": selector,
            "member": {"name": member}}


def layout():
    top_y = FIRST_SECTION_Y + 3 * SECTION_HEIGHT
    height = top_y + TOP_HEIGHT
    children = [
        {"class": "Scale9Sprite", "image": "phtml/img/qox/common/dialog-frame.png",
         "insets": {"left": 24, "top": 24, "right": 24, "bottom": 24}, "size": [WIDTH, height], "anchor": [0, 0],
         "position": [0, 0], "member": {"name": "windowBg"},
         "animations": {"appear": {"opacity": [{"time": 0, "value": 0}, {"time": 0.2, "value": 255}]}}},
        section("filterEquippedNode", "filterMenuEquipped", "Worn", FIRST_SECTION_Y,
                switches("actionOfMenuItemByFilterEquipped", "filterEquippedOnly", "filterEquippedOther", "Worn",
                         "Not worn")),
        section("filterRareNode", "filterMenuRare", "Rarity", FIRST_SECTION_Y + SECTION_HEIGHT, rarity_items()),
        section("filterDedicatedNode", "filterMenuDedicated", "Dedicated", FIRST_SECTION_Y + 2 * SECTION_HEIGHT,
                switches("actionOfMenuItemByFilterDedicated", "filterDedicatedOnly", "filterDedicatedOther",
                         "Dedicated", "Others")),
        {"class": "Node", "size": [WIDTH, TOP_HEIGHT], "position": [0, top_y], "member": {"name": "topNode"},
         "children": [label("Sort", (24, 336)),
                      {"class": "Node", "size": [WIDTH, SORT_HEIGHT], "position": [0, 0],
                       "member": {"name": "sortNode"},
                       "children": [{"class": "KWMenu", "size": [WIDTH, SORT_HEIGHT], "position": [0, 0],
                                     "member": {"name": "sortMenu"}}]}]},
        button("Cancel", 160, "actionOfButtonByCancel", "cancelButton"),
        button("OK", 440, "actionOfButtonByExec", "execButton"),
    ]
    return {"root": {"class": "QOXEquipmentSortPanel", "size": [WIDTH, height], "children": children},
            "timelines": [{"name": "appear", "id": 0, "duration": 0.2}]}


with open(os.path.join(HERE, "QOXEquipmentSortPanel.ccbi"), "w") as f:
    json.dump(layout(), f, indent=1)
    f.write("\n")
