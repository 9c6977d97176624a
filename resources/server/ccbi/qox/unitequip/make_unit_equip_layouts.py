#!/usr/bin/env python3
"""Writes the equipment target page's layout files beside this script (select layer, result dialog)
and the unit parameter panel the result dialog nests, in ../common."""
import copy
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
COMMON = os.path.join(HERE, "..", "common")
BASE = os.path.join(HERE, "..", "unitbreakthrough", "QOXUnitListBreakthroughBaseSelectLayer.ccbi")
FONT = "fonts/mplus-1c-bold.ttf"


def label(text, pos, member=None, cls="Label", size=22, align="left", anchor=(0, 0.5)):
    node = {"class": cls, "font": FONT, "fontSize": size, "text": text, "horizontalAlignment": align,
            "anchor": list(anchor), "position": list(pos)}
    if member:
        node["member"] = {"name": member}
    return node


def button(title, pos, selector, member, size=(240, 64)):
    return {"class": "ControlButton", "title": title, "font": FONT, "fontSize": 24, "preferredSize": list(size),
            "position": list(pos),
            "backgrounds": {"normal": "phtml/sp/image/com/blue-s-btn.png",
                            "highlighted": "phtml/sp/image/com/red-s-btn.png"},
            "selector": selector, "member": {"name": member}}


def unit_param_node():
    children = [
        {"class": "ControlButton", "title": "", "preferredSize": [110, 110], "position": [65, 195],
         "zoomOnTouchDown": False,
         "backgrounds": {"normal": "phtml/img/qox/common/unit_icon_white.png"},
         "member": {"name": "UnitIconButton"}},
        label("", (130, 232), "UnitName", size=24),
    ]
    for row, (title, stat) in enumerate((("HP", "Hp"), ("ATK", "Atk"), ("DEF", "Def"), ("REC", "Re"),
                                         ("SPD", "Spd"))):
        y = 190 - row * 36
        children += [
            label(title, (140, y), size=22),
            label("0", (330, y), "Unit" + stat, size=22, align="right", anchor=(1, 0.5)),
            dict(label("", (350, y), "Unit" + stat + "After", size=22), visible=False),
        ]
    return {"root": {"class": "QOXUnitParamNode", "size": [560, 260], "children": children}}


def result_dialog():
    return {"root": {"class": "QOXUnitEquipResultDialog", "size": [600, 480], "children": [
        {"class": "Scale9Sprite", "image": "phtml/img/qox/common/dialog-frame.png",
         "insets": {"left": 24, "top": 24, "right": 24, "bottom": 24}, "size": [600, 480],
         "anchor": [0, 0], "position": [0, 0]},
        label("Equipment changed", (300, 440), size=26, align="center", anchor=(0.5, 0.5)),
        {"class": "LayoutFile", "file": "ccbi/qox/common/QOXUnitParamNode.ccbi", "position": [20, 140],
         "member": {"name": "UnitParam"}},
        button("Equipment List", (160, 70), "actionOfListButton", "ListButton"),
        button("Unit Equipment", (440, 70), "actionOfSetButton", "SetButton"),
    ]}}


def select_layer():
    with open(BASE) as f:
        base = json.load(f)
    children = []
    for child in base["root"]["children"]:
        name = child.get("member", {}).get("name")
        if name == "Content":
            content = copy.deepcopy(child)
            content["children"] = [{"class": "LayoutFile", "file": "ccbi/qox/common/QOXUnitPickerByEquip.ccbi",
                                    "position": [0, 0], "member": {"name": "Picker"}}]
            children.append(content)
        else:
            children.append(copy.deepcopy(child))
    # The panel of the equipment (drawn round its middle) covers the grid's top spacer row.
    children.append({"class": "LayoutFile", "file": "ccbi/qox/equipment/QOXEquipmentParamNode.ccbi",
                     "position": [320, 743], "member": {"name": "EquipParam"}})
    return {"root": {"class": "QOXUnitListEquipSelectLayer", "size": [640, 960], "children": children}}


for folder, name, layout in ((COMMON, "QOXUnitParamNode.ccbi", unit_param_node()),
                             (HERE, "QOXUnitEquipResultDialog.ccbi", result_dialog()),
                             (HERE, "QOXUnitListEquipSelectLayer.ccbi", select_layer())):
    with open(os.path.join(folder, name), "w") as f:
        json.dump(layout, f, indent=1)
        f.write("\n")
