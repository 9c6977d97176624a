#!/usr/bin/env python3
"""Writes the equipment set page's screen layout beside this script:
QOXEquipmentSetListSelectLayer.ccbi, on a 640 x 960 design.

From the top: the bar with the back and sort buttons; the unit (icon button, level and name, five
stats with the after values beside them, worn / open slot count with its help and extension
buttons) between the previous and next unit buttons; the four category tabs (tags 0 to 3); the
filter picture row (hidden until a filter is set); the three slot panels side by side (tags 1 to
3, each nesting the panel's own file so its members bind to the panel); in the overview the unit
list, remove-all, cancel and decision buttons; with one slot shown, the picker, whose first icon
places lie under the return and unset buttons that the screen puts into "UnsetNode".

Run this from anywhere: python3 resources/server/ccbi/qox/equipmentset/make_set_list_select_layout.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from make_set_param_node_layout import SIZE as PANEL_SIZE, nested_param_node  # noqa: E402

FONT = "fonts/mplus-1c-bold.ttf"
WIDTH, HEIGHT = 640, 960
BLUE = "phtml/sp/image/com/blue-s-btn.png"
RED = "phtml/sp/image/com/red-s-btn.png"
TAB = "phtml/img/qox/unit/status_tab.png"
TAB_CURRENT = "phtml/img/qox/unit/status_tab_.png"
# The picker: a 640-wide table whose top spacer row (150) lies under the slot panel.
PICKER_SIZE = (640, 500)
PICKER_TOP_EXTRA = 150
PICKER_LINE = 120
FIRST_ICON_X = 80
PANEL_Y = PICKER_SIZE[1] - 24
STATS = (("HP", "Hp"), ("ATK", "Atk"), ("DEF", "Def"), ("RCV", "Re"), ("SPD", "Spd"))


def label(text, pos, member=None, size=20, align="left", anchor=(0, 0.5)):
    node = {"class": "Label", "font": FONT, "fontSize": size, "text": text, "horizontalAlignment": align,
            "anchor": list(anchor), "position": list(pos)}
    if member:
        node["member"] = {"name": member}
    return node


def button(title, pos, selector, member=None, size=(160, 56), image=BLUE, font_size=22):
    node = {"class": "ControlButton", "title": title, "font": FONT, "fontSize": font_size,
            "preferredSize": list(size), "position": list(pos),
            "backgrounds": {"normal": image, "highlighted": RED}, "selector": selector}
    if member:
        node["member"] = {"name": member}
    return node


def node(member, pos, children, size=None, visible=True):
    result = {"class": "Node", "position": list(pos), "member": {"name": member}, "children": children}
    if size:
        result["size"] = list(size)
    if not visible:
        result["visible"] = False
    return result


def sprite(image, pos, member, scale=None):
    result = {"class": "Sprite", "image": image, "position": list(pos), "member": {"name": member}}
    if scale is not None:
        result["scale"] = scale
    return result


def top_bar():
    return [
        button("Back", (80, 930), "actionOfBackButton", size=(120, 48)),
        button("", (550, 930), "actionOfSortButton", size=(160, 48)),
        label("Rarity\u25bc", (550, 930), "SortType", size=18, align="center", anchor=(0.5, 0.5)),
    ]


def unit_param_node():
    children = [label("", (0, 160), "UnitName", size=22)]
    for row, (heading, stat) in enumerate(STATS):
        y = 128 - row * 26
        children += [
            label(heading, (0, y), size=18),
            label("0", (150, y), "Unit" + stat, size=18, align="right", anchor=(1, 0.5)),
            dict(label("", (160, y), "Unit" + stat + "After", size=18), visible=False),
        ]
    children += [
        label("Slots", (250, 128), size=18),
        label("0 / 1", (250, 100), "UnitEqNum", size=20),
        button("?", (270, 54), "actionOfEqNumButton", size=(48, 40)),
        button("+", (330, 54), "actionOfExtensionButton", "ExtensionButton", size=(48, 40)),
        sprite("phtml/sp/image/com/icon_e.png", (354, 74), "ExtensionIcon"),
    ]
    return node("UnitParamNode", (200, 0), children)


def unit_node():
    icon = {"class": "ControlButton", "title": "", "preferredSize": [110, 110], "position": [130, 90],
            "zoomOnTouchDown": False, "backgrounds": {"normal": "phtml/img/qox/common/unit_icon_white.png"},
            "selector": "actionOfUnitIconButton", "member": {"name": "UnitIconButton"}}
    return node("UnitNode", (0, 710), [icon, unit_param_node()], size=(WIDTH, 180))


def neighbour(side, x):
    picture = "phtml/img/qox/unit/%s_btn.png" % side.lower()
    return node(side + "Node", (x, 800), [
        {"class": "ControlButton", "title": "", "position": [0, 0], "zoomOnTouchDown": False,
         "backgrounds": {"normal": picture, "highlighted": picture}, "selector": "actionOf%sButton" % side,
         "member": {"name": side + "Button"}},
        sprite("phtml/sp/image/com/undefined.png", (0, -60), side + "Icon", scale=0.5),
    ])


def category_node():
    items = []
    for tag, name in enumerate(("All", "Weapon", "Armor", "Accessory")):
        items.append({"class": "MenuItemImage", "normalImage": TAB, "selectedImage": TAB_CURRENT,
                      "disabledImage": TAB_CURRENT, "position": [80 + tag * 160, 0], "tag": tag,
                      "selector": "actionOfCategoryMenu", "member": {"name": name},
                      "children": [label(name, (80, 22), size=18, align="center", anchor=(0.5, 0.5))]})
    return node("CategoryNode", (0, 680), [{"class": "Menu", "position": [0, 0], "children": items}])


def filter_root():
    return node("FilterRootNode", (0, 605), [node("FilterIconNode", (20, 25), [])], size=(WIDTH, 50),
                visible=False)


def panels():
    result = []
    for slot in (1, 2, 3):
        x = PANEL_SIZE[0] / 2 + 10 + (slot - 1) * (PANEL_SIZE[0] + 10)
        panel = nested_param_node(position=(x, PANEL_Y), member="EqParam%d" % slot)
        panel["tag"] = slot
        result.append(panel)
    return result


def overview_buttons():
    return [
        button("Unit List", (170, 280), "actionOfUnitSelectButton", "UnitSelectButton", size=(240, 56)),
        button("Remove All", (470, 280), "actionOfAllUnsetButton", "AllUnsetButton", size=(240, 56)),
        button("Cancel", (170, 200), "actionOfCancelButton", size=(240, 56)),
        button("Decide", (470, 200), "actionOfDecisionButton", size=(240, 56)),
    ]


def picker():
    table = {"class": "QOXEquipmentSetListPicker", "size": list(PICKER_SIZE), "anchor": [0, 0], "position": [0, 0],
             "visible": False, "member": {"name": "Picker"}}
    # The return and unset buttons stand over the first two places of the first icon row.
    unset = node("UnsetNode", (FIRST_ICON_X, PICKER_SIZE[1] - PICKER_TOP_EXTRA - PICKER_LINE / 2), [],
                 visible=False)
    return [node("PickerNode", (0, 0), [table]), unset]


def layout():
    children = (picker() + panels() + overview_buttons() + [filter_root(), category_node(), unit_node(),
                neighbour("Prev", 30), neighbour("Next", WIDTH - 30)] + top_bar())
    return {"root": {"class": "QOXEquipmentSetListSelectLayer", "size": [WIDTH, HEIGHT], "children": children}}


if __name__ == "__main__":
    with open(os.path.join(HERE, "QOXEquipmentSetListSelectLayer.ccbi"), "w") as f:
        json.dump(layout(), f, indent=1)
        f.write("\n")
