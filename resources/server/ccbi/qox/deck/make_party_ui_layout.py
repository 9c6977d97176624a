#!/usr/bin/env python3
"""Writes the party page's UI layer layout, QOXDeckUILayer.ccbi, into this folder.

A 640 x 960 layer. The header area (the top 130 points, over which the page hides the menu
scene's header) holds a touch-swallowing layer ("SwallowLayer"), the top bar with the back button
("BackButton") and the display-type button ("DispButton"), and under them the type menu
("DispTypeMenu", 500 x 64 over the sheet, its bottom on the header area's lower edge) with the four type items
"ItemDisp1" to "ItemDisp4" (titled and tagged in code). "DisplayLabel" is placed as it stands once
the layer has moved it onto the display button (centred on the 180 x 48 button).

Below the header area, down to the footer (120 points), two scroll views 710 high: the column of
party number buttons on the left ("DeckNumberScroll", 120 wide at x 5, its container the root of
QOXDeckNumberScrollLayer.ccbi) and the party sheet on the right ("UnitScroll", 500 wide at x 130,
its container the root of QOXDeckUnitScrollLayer.ccbi).

The type items use the pictures of phtml/img/qox/deck/ that make_display_type_pictures.py there
writes.

Run this from anywhere: python3 resources/server/ccbi/qox/deck/make_party_ui_layout.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
WIDTH, HEIGHT = 640, 960
FOOTER_HEIGHT, HEADER_AREA = 120, 130
VIEW_HEIGHT = HEIGHT - FOOTER_HEIGHT - HEADER_AREA
# The column's and the sheet's own widths, side by side with a margin at either edge.
COLUMN_X, COLUMN_WIDTH = 5, 120
SHEET_X, SHEET_WIDTH = 130, 500
MENU_HEIGHT = 64
BAR_Y = 926
DISP_BUTTON_SIZE = (180, 48)
FONT = "fonts/mplus-1c-bold.ttf"
FRAME = "phtml/img/qox/common/dialog-frame.png"
TAB_OFF = "phtml/img/qox/deck/tab_disp_off.png"
TAB_ON = "phtml/img/qox/deck/tab_disp_on.png"
# The type items' pictures are this wide; the items stand this far apart, centred over the sheet.
TAB_WIDTH, TAB_STEP = 120, 124


def scroll(member, x, width, container):
    return {"class": "ScrollView", "member": {"name": member}, "position": [x, FOOTER_HEIGHT],
            "size": [width, VIEW_HEIGHT], "container": container, "direction": "vertical",
            "bounces": True, "clipsToBounds": True}


def control(member, selector, x, size, title=""):
    return {"class": "ControlButton", "member": {"name": member}, "title": title, "font": FONT,
            "fontSize": 24, "preferredSize": list(size), "position": [x, BAR_Y],
            "backgrounds": {"normal": FRAME, "highlighted": FRAME}, "selector": selector}


def type_menu():
    first = (SHEET_WIDTH - 3 * TAB_STEP) / 2
    items = [{"class": "MenuItemImage", "member": {"name": "ItemDisp%d" % (i + 1)},
              "normalImage": TAB_OFF, "selectedImage": TAB_ON,
              "selector": "actionOfMenuItemByDispType",
              "position": [first + i * TAB_STEP, MENU_HEIGHT / 2]} for i in range(4)]
    return {"class": "Menu", "member": {"name": "DispTypeMenu"}, "size": [SHEET_WIDTH, MENU_HEIGHT],
            "anchor": [0.5, 1], "position": [SHEET_X, HEIGHT - HEADER_AREA], "children": items}


def layout():
    return {"root": {
        "class": "QOXDeckUILayer",
        "size": [WIDTH, HEIGHT],
        "children": [
            scroll("DeckNumberScroll", COLUMN_X, COLUMN_WIDTH, "ccbi/qox/deck/QOXDeckNumberScrollLayer.ccbi"),
            scroll("UnitScroll", SHEET_X, SHEET_WIDTH, "ccbi/qox/deck/QOXDeckUnitScrollLayer.ccbi"),
            # Under the bar's buttons and the type menu, so they hear their touches first.
            {"class": "KWSwallowTouchLayerOfTesselBuilder", "member": {"name": "SwallowLayer"},
             "size": [WIDTH, HEADER_AREA], "position": [0, HEIGHT - HEADER_AREA]},
            {"class": "Sprite", "image": "phtml/img/qox/common/line_bg.png", "position": [WIDTH / 2, BAR_Y],
             "scale": [5.82, 2.4]},
            control("BackButton", "actionOfBackButton", 80, (120, 48), "Back"),
            control("DispButton", "actionOfDisplayButton", WIDTH - 20 - DISP_BUTTON_SIZE[0] / 2, DISP_BUTTON_SIZE),
            {"class": "Label", "member": {"name": "DisplayLabel"}, "font": FONT, "fontSize": 24, "text": "",
             "horizontalAlignment": "center", "anchor": [0.5, 0.5],
             "position": [DISP_BUTTON_SIZE[0] / 2, DISP_BUTTON_SIZE[1] / 2]},
            type_menu(),
        ],
    }}


with open(os.path.join(HERE, "QOXDeckUILayer.ccbi"), "w") as out:
    json.dump(layout(), out, indent=1)
    out.write("\n")
