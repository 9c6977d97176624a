#!/usr/bin/env python3
"""Writes the sell page's layout files (select layer, picker, confirmation dialog) beside this script."""
import copy
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
MIX = os.path.join(HERE, "..", "unitmix", "QOXUnitListMixMateSelectLayer.ccbi")
FONT = "fonts/mplus-1c-bold.ttf"


def label(text, pos, member=None, cls="Label", size=22, align="left", anchor=(0, 0.5)):
    node = {"class": cls, "font": FONT, "fontSize": size, "text": text, "horizontalAlignment": align,
            "anchor": list(anchor), "position": list(pos)}
    if member:
        node["member"] = {"name": member}
    return node


def button(title, pos, selector, member, size=(120, 48)):
    return {"class": "ControlButton", "title": title, "font": FONT, "fontSize": 24, "preferredSize": list(size),
            "position": list(pos),
            "backgrounds": {"normal": "phtml/sp/image/com/blue-s-btn.png",
                            "highlighted": "phtml/sp/image/com/red-s-btn.png"},
            "selector": selector, "member": {"name": member}}


def select_layer():
    with open(MIX) as f:
        mix = json.load(f)
    keep = {"SwallowLayer", "TopBar", "FilterRootNode", "BackButton", "SortButton", "SortTypeLabel",
            "bottomTouchLayer", "bottomBoard"}
    children = []
    for child in mix["root"]["children"]:
        name = child.get("member", {}).get("name")
        if name == "Content":
            content = copy.deepcopy(child)
            content["children"] = [{"class": "LayoutFile", "file": "ccbi/qox/unitsell/QOXUnitPickerBySellList.ccbi",
                                    "position": [0, 0], "member": {"name": "Picker"}}]
            children.append(content)
        elif name in keep:
            children.append(copy.deepcopy(child))
    children += [
        label("Units", (20, 235), size=20),
        label("0/0", (200, 235), "UnitCountLabel", "CCBLabelTTFShadow", align="right", anchor=(1, 0.5)),
        label("Held", (220, 235), size=20),
        label("0", (420, 235), "HasCoinLabel", "CCBLabelTTFShadow", align="right", anchor=(1, 0.5)),
        label("Chosen", (20, 178), size=20),
        label("/0", (200, 166), "selectionLabel", anchor=(0, 0)),
        label("Silver", (220, 178), size=20),
        label("0", (420, 178), "coinLabel", align="right", anchor=(1, 0.5)),
        {"class": "Node", "size": [200, 36], "position": [20, 150], "visible": False,
         "member": {"name": "TicketCountNode"},
         "children": [label("Tickets", (0, 18), size=20),
                      label("0", (180, 18), "ticketCountLabel", align="right", anchor=(1, 0.5))]},
        button("Clear", (530, 235), "actionOfClearButton", "clearButton"),
        button("Confirm", (530, 178), "actionOfDecisionButton", "decisionButton"),
    ]
    return {"root": {"class": "QOXSellListSelectLayer", "size": [640, 960], "children": children}}


def picker():
    items = []
    for x, text, member in ((107, "Sell items", "ItemSellMaterial"), (320, "Rarity 1", "ItemRare1"),
                            (533, "Rarity 2", "ItemRare2")):
        items.append({"class": "MenuItemImage", "position": [x, 40],
                      "normalImage": "phtml/img/qox/picker/mode_off.png",
                      "selectedImage": "phtml/img/qox/picker/mode_on.png", "selector": "actionOfModeMenuItem",
                      "children": [{"class": "Label", "font": FONT, "fontSize": 20, "text": text,
                                    "position": [56, 32], "anchor": [0.5, 0.5]}],
                      "member": {"name": member}})
    return {"root": {"class": "QOXUnitPickerBySellList", "size": [640, 800], "position": [0, 100], "children": [
        {"class": "QOXIconList", "size": [640, 720], "position": [0, 0], "member": {"name": "IconList"}},
        {"class": "Menu", "size": [640, 80], "position": [0, 720], "member": {"name": "ModeSelectMenu"},
         "children": items}]}}


def dialog():
    return {"root": {"class": "QOXSellDialog", "size": [0, 0], "anchor": [0.5, 0.5],
                     "position": {"x": 50, "y": 50, "xUnit": "percent", "yUnit": "percent"},
                     "children": [
        {"class": "Scale9Sprite", "image": "phtml/img/qox/common/dialog-frame.png",
         "insets": {"left": 24, "top": 24, "right": 24, "bottom": 24}, "size": [600, 360],
         "anchor": [0.5, 0.5], "position": [0, 0], "member": {"name": "windowScaleSprite"}},
        {"class": "Node", "position": [0, 130], "member": {"name": "messageNode"}, "children": [
            label("", (0, 0), "coinLabel", size=26, align="center", anchor=(0.5, 0.5)),
            dict(label("Rare Units are included.", (0, -50), "alertLabel", size=22, align="center",
                       anchor=(0.5, 0.5)), visible=False)]},
        {"class": "Node", "size": [600, 40], "position": [0, 20], "visible": False, "member": {"name": "ticketNode"},
         "children": [label("", (0, 0), "ticketLabel", size=22, align="center", anchor=(0.5, 0.5))]},
        {"class": "Node", "position": [0, -86], "member": {"name": "buttonNode"}, "children": [
            button("No", (-120, 0), "actionOfNoButton", "noButton", (200, 64)),
            button("Yes", (120, 0), "actionOfYesButton", "yesButton", (200, 64))]}]}}


for name, layout in (("QOXSellListSelectLayer.ccbi", select_layer()), ("QOXUnitPickerBySellList.ccbi", picker()),
                     ("QOXSellDialog.ccbi", dialog())):
    with open(os.path.join(HERE, name), "w") as f:
        json.dump(layout, f, indent=1)
        f.write("\n")
