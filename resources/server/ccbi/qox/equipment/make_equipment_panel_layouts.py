#!/usr/bin/env python3
"""Writes the layout files of the equipment panels (list and compact) beside this script and of the
equipment detail card and change dialog in ../common."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
COMMON = os.path.join(HERE, "..", "common")
FONT = "fonts/mplus-1c-bold.ttf"
STATS = (("HP", "Hp"), ("ATK", "Atk"), ("DEF", "Def"), ("RES", "Re"), ("SPD", "Spd"))
FRAME = "phtml/img/qox/common/dialog-frame.png"
INSETS = {"left": 24, "top": 24, "right": 24, "bottom": 24}


def label(text, pos, member=None, size=20, align="left", anchor=(0, 0.5), **extra):
    node = {"class": "Label", "font": FONT, "fontSize": size, "text": text, "horizontalAlignment": align,
            "anchor": list(anchor), "position": list(pos)}
    if member:
        node["member"] = {"name": member}
    node.update(extra)
    return node


def button(title, pos, selector, member, size):
    node = {"class": "ControlButton", "title": title, "font": FONT, "fontSize": 24, "preferredSize": list(size),
            "position": list(pos),
            "backgrounds": {"normal": "phtml/sp/image/com/blue-s-btn.png",
                            "highlighted": "phtml/sp/image/com/red-s-btn.png"},
            "selector": selector}
    if member:
        node["member"] = {"name": member}
    return node


def frame(size, member=None):
    node = {"class": "Scale9Sprite", "image": FRAME, "insets": INSETS, "size": list(size), "anchor": [0.5, 0.5],
            "position": [0, 0]}
    if member:
        node["member"] = {"name": member}
    return node


def stat_columns(x, step, heading_y, value_y, prefix=""):
    nodes = []
    for at, (heading, member) in enumerate(STATS):
        column = x + at * step
        if heading_y is not None:
            nodes.append(label(heading, (column, heading_y), size=14, align="center", anchor=(0.5, 0.5)))
        nodes.append(label("0", (column, value_y), prefix + member, size=20, align="center", anchor=(0.5, 0.5)))
    return nodes


def list_panel():
    # The root has no size: the picker's cell sets the panel's middle on the middle of its row, and
    # the panel's wearer icon stands 226 points right of it.
    children = [
        # The wearer icon is the panel's first child, so what the file adds is drawn over it: the
        # row's rule runs below the icons rather than behind them.
        {"class": "Sprite", "image": "phtml/img/qox/common/line_bg.png", "anchor": [0.5, 0.5], "position": [0, -68],
         "scale": [5.6, 0.1]},
        {"class": "Sprite", "image": "phtml/sp/image/com/no_eq.png", "anchor": [0.5, 0.5], "position": [-245, 0],
         "member": {"name": "EqIcon"}},
        label("", (-175, 42), "EqName", size=24),
    ]
    children += stat_columns(-140, 68, 14, -8)
    children.append({"class": "Node", "position": [0, 0], "member": {"name": "SpParamNode"},
                     "children": stat_columns(-140, 68, None, -38, "Sp")})
    children.append(button("Equip", (226, 0), "actionOfEquipmentButton", "EqButton", (110, 60)))
    return {"root": {"class": "QOXEquipmentParamNode", "size": [0, 0], "children": children}}


def dialog_panel():
    bar = "phtml/img/qox/common/line_bg.png"
    children = [
        # 110 x 30 stretched to the panel's width, or to the width left beside the change button.
        {"class": "Sprite", "image": bar, "anchor": [0.5, 0.5], "position": [0, 0], "scale": [5.0, 3.6],
         "visible": False, "member": {"name": "LongBar"}},
        {"class": "Sprite", "image": bar, "anchor": [0.5, 0.5], "position": [-66, 0], "scale": [3.8, 3.6],
         "member": {"name": "ShortBar"}},
        {"class": "Sprite", "image": "phtml/sp/image/com/no_eq.png", "anchor": [0.5, 0.5], "position": [-215, 0],
         "scale": 0.6, "member": {"name": "EqIcon"}},
        {"class": "Sprite", "image": "phtml/img/qox/equipment/dedicated1_.png", "anchor": [1, 1],
         "position": [-167, 48], "scale": 0.6, "visible": False, "member": {"name": "EqMark"}},
        label("", (-155, 30), "EqName", size=22),
    ]
    children += stat_columns(-130, 56, 2, -24)
    children.append(button("Change", (205, 0), "actionOfChangeButton", "ChangeButton", (120, 60)))
    return {"root": {"class": "QOXEquipmentDialogParamNode", "size": [0, 0], "children": children}}


def centred(cls, children):
    return {"root": {"class": cls, "size": [0, 0], "anchor": [0.5, 0.5],
                     "position": {"x": 50, "y": 50, "xUnit": "percent", "yUnit": "percent"},
                     "children": children}}


def change_dialog():
    panel = "ccbi/qox/equipment/QOXEquipmentDialogParamNode.ccbi"
    return centred("QOXEquipmentChangeDialog", [
        frame((600, 600), "Bg"),
        label("Change Equipment", (0, 262), size=28, align="center", anchor=(0.5, 0.5)),
        label("New", (-280, 212), size=18),
        {"class": "LayoutFile", "file": panel, "position": [0, 150], "member": {"name": "AfterEqParam"}},
        label("Which one does it replace?", (0, 78), size=20, align="center", anchor=(0.5, 0.5)),
        {"class": "LayoutFile", "file": panel, "position": [0, 10], "member": {"name": "BeforeEqParam1"}},
        {"class": "LayoutFile", "file": panel, "position": [0, -120], "member": {"name": "BeforeEqParam2"}},
        button("Close", (0, -246), "actionOfCloseButton", None, (200, 56)),
    ])


def detail():
    children = [
        frame((560, 560)),
        {"class": "Sprite", "image": "phtml/sp/image/com/no_eq.png", "anchor": [0.5, 0.5], "position": [0, 170],
         "member": {"name": "EqIcon"}},
        label("", (0, 70), "EqName", size=28, align="center", anchor=(0.5, 0.5)),
        label("", (0, 20), "Description", size=20, align="center", anchor=(0.5, 0.5), dimensions=[500, 60]),
        label("Resistances", (0, -30), size=20, align="center", anchor=(0.5, 0.5)),
    ]
    for at, name in enumerate(("Poison", "Sleep", "Paralysis", "Petrify", "Silence")):
        y = -70 - at * 36
        children.append(label(name, (-150, y), size=20))
        children.append(label("0%", (150, y), name, size=20, align="right", anchor=(1, 0.5)))
    return centred("QOXEquipmentDetailLayer", children)


for folder, name, layout in ((HERE, "QOXEquipmentParamNode.ccbi", list_panel()),
                             (HERE, "QOXEquipmentDialogParamNode.ccbi", dialog_panel()),
                             (COMMON, "QOXEquipmentChangeDialog.ccbi", change_dialog()),
                             (COMMON, "QOXEquipmentDetailLayer.ccbi", detail())):
    with open(os.path.join(folder, name), "w") as f:
        json.dump(layout, f, indent=1)
        f.write("\n")
