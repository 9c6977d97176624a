#!/usr/bin/env python3
"""Writes the layout file of the equipment set view's slot panel beside this script.

Other layout scripts import this one for the panel's node tree:
- param_node(...) gives the panel's node with its labels and icon button, members bound to the
  root of the document it stands in (so as the root of its own file, to the panel itself);
- nested_param_node(...) gives a node that nests this script's file, so a view that shows several
  panels gets each one's members bound to that panel and not to the view.
Running the script writes QOXEquipmentSetParamNode.ccbi; importing it writes nothing.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FILE_NAME = "QOXEquipmentSetParamNode.ccbi"
# As the game's readers name it (resource root relative).
LAYOUT_FILE = "ccbi/qox/equipmentset/" + FILE_NAME
CLASS_NAME = "QOXEquipmentSetParamNode"
FONT = "fonts/mplus-1c-bold.ttf"
NO_EQUIPMENT = "phtml/sp/image/com/no_eq.png"
# The stat labels' members, with the heading drawn beside each.
STATS = (("HP", "Hp"), ("ATK", "Atk"), ("DEF", "Def"), ("RES", "Re"), ("SPD", "Spd"))
# The panel's size: three of them stand side by side across the 640-point design width.
SIZE = (200, 250)
ICON_Y = 190
NAME_Y = 122
FIRST_STAT_Y = 96
STAT_STEP = 20


def label(text, pos, member=None, size=18, align="left", anchor=(0, 0.5)):
    node = {"class": "Label", "font": FONT, "fontSize": size, "text": text, "horizontalAlignment": align,
            "anchor": list(anchor), "position": list(pos)}
    if member:
        node["member"] = {"name": member}
    return node


def icon_button():
    # The panel sets the button's pictures, size and scale for what it shows; the file's default is
    # the empty slot's picture at its own size.
    return {"class": "ControlButton", "title": "", "zoomOnTouchDown": False, "anchor": [0.5, 0.5],
            "position": [SIZE[0] / 2, ICON_Y],
            "backgrounds": {"normal": NO_EQUIPMENT, "highlighted": NO_EQUIPMENT, "disabled": NO_EQUIPMENT},
            "selector": "actionOfIconButton", "member": {"name": "IconButton"}}


def panel_children():
    children = [icon_button(),
                label("None", (SIZE[0] / 2, NAME_Y), "Name", size=20, align="center", anchor=(0.5, 0.5))]
    for row, (heading, member) in enumerate(STATS):
        y = FIRST_STAT_Y - row * STAT_STEP
        children.append(label(heading, (24, y), size=16))
        children.append(label("0", (SIZE[0] - 24, y), member, size=16, align="right", anchor=(1, 0.5)))
    return children


def param_node(position=(0, 0), member=None, anchor=(0.5, 0.5), cls=CLASS_NAME):
    """The panel's node tree at `position` (in its parent), bound as `member` when given."""
    node = {"class": cls, "size": list(SIZE), "anchor": list(anchor), "position": list(position),
            "children": panel_children()}
    if member:
        node["member"] = {"name": member}
    return node


def nested_param_node(position=(0, 0), member=None, anchor=(0.5, 0.5)):
    """A node that reads the panel's own file at `position`, bound as `member` when given."""
    node = {"class": "LayoutFile", "file": LAYOUT_FILE, "anchor": list(anchor), "position": list(position)}
    if member:
        node["member"] = {"name": member}
    return node


def layout():
    return {"root": param_node(anchor=(0, 0))}


def write(folder=HERE):
    with open(os.path.join(folder, FILE_NAME), "w") as f:
        json.dump(layout(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write()
