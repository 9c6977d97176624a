#!/usr/bin/env python3
"""Writes the equipment slot extension dialog, its material row and the equipment help dialog.

QOXEquipmentExtensionDialog.ccbi: a 600 x 240 window ("Bg") in the middle of the screen inside
"ContainerNode", the title and question above its middle, the materials node ("MaterialsNode")
that the rows hang below, and the cancel and extension buttons at its bottom; the dialog grows by
120 points a row about the window's middle (y 120), so the title, the question and the rows move
up and the buttons down.
QOXEquipmentExtensionMateNode.ccbi: a 560 x 110 row centred on its position: the material's
picture (the undefined picture until a material whose picture the pack holds is shown), its
name, and the numbers owned and used.
QOXEquipmentHelpDialog.ccbi: a 600 x 360 window ("Bg") explaining what opening each further slot
uses, the numbers in outlined labels tagged 1 (the second slot) and 2 (the third) under
"MaterialNumNode".

Run this from anywhere: python3 resources/server/ccbi/qox/common/make_equipment_dialog_layouts.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "fonts/mplus-1c-bold.ttf"
FRAME = "phtml/img/qox/common/dialog-frame.png"
MIDDLE = {"x": 50, "y": 50, "xUnit": "percent", "yUnit": "percent"}


def label(text, position, size=24, align="center", anchor=(0.5, 0.5), member=None, cls="Label", tag=None):
    node = {"class": cls, "font": FONT, "fontSize": size, "text": text, "horizontalAlignment": align,
            "verticalAlignment": "center", "anchor": list(anchor), "position": list(position)}
    if member:
        node["member"] = {"name": member}
    if tag is not None:
        node["tag"] = tag
    return node


def window(width, height):
    return {"class": "Scale9Sprite", "image": FRAME, "insets": {"left": 24, "top": 24, "right": 24, "bottom": 24},
            "size": [width, height], "anchor": [0.5, 0.5], "position": [width / 2, height / 2],
            "member": {"name": "Bg"}}


def button(title, position, selector, member=None):
    node = {"class": "ControlButton", "title": title, "font": FONT, "fontSize": 24, "preferredSize": [220, 64],
            "position": list(position), "backgrounds": {"normal": "phtml/sp/image/com/blue-s-btn.png",
                                                        "highlighted": "phtml/sp/image/com/red-s-btn.png"},
            "selector": selector}
    if member:
        node["member"] = {"name": member}
    return node


def extension_dialog():
    return {"root": {"class": "QOXEquipmentExtensionDialog", "children": [
        {"class": "Node", "size": [600, 240], "anchor": [0.5, 0.5], "position": MIDDLE,
         "member": {"name": "ContainerNode"}, "children": [
             window(600, 240),
             label("Expand Equipment Slots", (300, 210), 28),
             label("Open one more slot with these materials?", (300, 174), 20),
             {"class": "Node", "position": [300, 150], "member": {"name": "MaterialsNode"}},
             button("Cancel", (160, 50), "actionOfCancelButton"),
             button("Expand Slot", (440, 50), "actionOfExtensionButton", "ExtensionButton"),
         ]}]}}


def mate_node():
    return {"root": {"class": "QOXEquipmentExtensionMateNode", "size": [560, 110], "anchor": [0.5, 0.5],
                     "children": [
        {"class": "Sprite", "image": "phtml/sp/image/com/undefined.png", "anchor": [0.5, 0.5], "position": [60, 55],
         "member": {"name": "MateIcon"}},
        label("", (130, 78), 24, "left", (0, 0.5), "MateName"),
        label("Owned", (130, 34), 20, "left", (0, 0.5)),
        label("0", (320, 34), 20, "right", (1, 0.5), "HasNum"),
        label("Used", (360, 34), 20, "left", (0, 0.5)),
        label("0", (540, 34), 20, "right", (1, 0.5), "UseNum"),
    ]}}


def help_dialog():
    return {"root": {"class": "QOXEquipmentHelpDialog", "children": [
        {"class": "Node", "size": [600, 360], "anchor": [0.5, 0.5], "position": MIDDLE, "children": [
            window(600, 360),
            label("Equipment Slots", (300, 318), 28),
            label("A unit starts with one equipment slot.", (300, 266), 20),
            label("More slots open with Slot Keys:", (300, 232), 20),
            label("2nd slot", (60, 176), 22, "left", (0, 0.5)),
            label("3rd slot", (60, 126), 22, "left", (0, 0.5)),
            label("Keys", (540, 176), 22, "right", (1, 0.5)),
            label("Keys", (540, 126), 22, "right", (1, 0.5)),
            {"class": "Node", "position": [0, 0], "member": {"name": "MaterialNumNode"}, "children": [
                label("0", (470, 176), 26, "right", (1, 0.5), cls="CCBLabelTTFStroke", tag=1),
                label("0", (470, 126), 26, "right", (1, 0.5), cls="CCBLabelTTFStroke", tag=2),
            ]},
            label("Tap outside to close.", (300, 50), 18),
        ]}]}}


if __name__ == "__main__":
    for name, layout in (("QOXEquipmentExtensionDialog.ccbi", extension_dialog()),
                         ("QOXEquipmentExtensionMateNode.ccbi", mate_node()),
                         ("QOXEquipmentHelpDialog.ccbi", help_dialog())):
        with open(os.path.join(HERE, name), "w") as out:
            json.dump(layout, out, indent=1)
            out.write("\n")
