#!/usr/bin/env python3
"""Writes the garden editor's header, gather hint and dialog layouts into this folder, and the
placeholder home-coin picture they show.

GardenEditHeader.ccbi: a 640 x 120 bar ("Bar") with the player's name, the open guest slots and
the home-coin balance (right-aligned, the coin picture left of it), a "+" after each and a toggle
under the bar. Timelines "open" (the bar slides down into view) and "close" (it slides up out).

GardenEditGatherLayer.ccbi: a hint line over the garden. Timelines "start" (fades in) and "end"
(fades out).

GardenEditPurchase<Kind>Dialog.ccbi, one per item kind: a 520 x 400 window with the item's picture,
the question, the price and the balance, and the cancel, purchase and shop buttons (tagged 1, 2, 3). Timelines
"canBuy" (purchase shown, shop hidden) and "canNotBuy" (the shortage line and the shop shown).

GardenEditDetailGroundDialog.ccbi: a 560 x 600 window with the ground's picture, period, name,
description and a close button (tag 1).

GardenEditGuestHelpDialog.ccbi: a 560 x 500 window explaining the two guest lists, with a close
button (tag 1).

GardenEditGuestExchangeLayer.ccbi and GardenEditGuestDeployLayer.ccbi: the 540 x 420 guest list
panels. The icon table ("IconList", 512 x 300, three rows are taller than it) with the scroll
indicator's node ("ScrollNaviNode") at its right edge, and under it the attribute, rarity and history
buttons (tags 1 to 3), the help button (tag 5) and, in the deploy panel only, the remove button (tag 4).
The pictures of the filter buttons (rarity 0-5, attribute 0-6) and the history button (on, off) are
written as placeholders beside the others.

GardenEditLayer.ccbi: the editor over the whole screen: a 140-point strip at the bottom that holds
the menu row ("MenuTableRoot", a touch-swallowing layer so taps on the row stay off the garden), a
back button above its left end and the layer for the guest lists and the gather hint ("InfoRoot")
above it.

Run this from anywhere: python3 resources/server/ccbi/garden/edit/make_edit_layouts.py
"""
import json
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
FONT = "fonts/mplus-1c-bold.ttf"
FRAME = "phtml/img/qox/common/dialog-frame.png"
BLUE = "phtml/sp/image/com/blue-s-btn.png"
RED = "phtml/sp/image/com/red-s-btn.png"
ORANGE = "phtml/sp/image/com/orange-s-btn.png"
COIN = "phtml/img/garden/edit/home_coin.png"
GUEST_PICTURES = "phtml/img/qox/garden/edit/"
RARITY_BUTTON = GUEST_PICTURES + "rarity-btn-%d.png"
ATTRIBUTE_BUTTON = GUEST_PICTURES + "zokusei-btn-%d.png"
HISTORY_ON = GUEST_PICTURES + "btn_log2.png"
HISTORY_OFF = GUEST_PICTURES + "btn_log2_.png"
INSETS = {"left": 24, "top": 24, "right": 24, "bottom": 24}


def write_placeholder(path, size, rgba):
    """A one-colour PNG of the size, so the layouts have a picture of the right size."""
    width, height = size
    rows = b"".join(b"\x00" + bytes(rgba) * width for _ in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
    full = os.path.join(SERVER, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as out:
        out.write(png)


def label(name, x, y, size, text="", anchor=(0.5, 0.5), **extra):
    node = {"class": "Label", "font": FONT, "fontSize": size, "text": text, "anchor": list(anchor),
            "position": [x, y]}
    if name:
        node["member"] = {"name": name}
    node.update(extra)
    return node


def button(selector, title, image, x, y, name=None, **extra):
    node = {"class": "ControlButton", "title": title, "font": FONT, "fontSize": 24, "preferredSize": [160, 60],
            "backgrounds": {"normal": image, "highlighted": image, "disabled": image}, "position": [x, y],
            "selector": selector}
    if name:
        node["member"] = {"name": name}
    node.update(extra)
    return node


def frame(width, height):
    return {"class": "Scale9Sprite", "image": FRAME, "insets": INSETS, "size": [width, height],
            "anchor": [0, 0], "position": [0, 0]}


def fade(timeline_in, timeline_out):
    return {timeline_in: {"opacity": [{"time": 0, "value": 0}, {"time": 0.2, "value": 255}]},
            timeline_out: {"opacity": [{"time": 0, "value": 255}, {"time": 0.2, "value": 0}]}}


def write(name, document):
    with open(os.path.join(HERE, name), "w") as out:
        json.dump(document, out, indent=1)
        out.write("\n")


def header():
    bar = {
        "class": "Node", "size": [640, 120], "position": [0, 0], "member": {"name": "Bar"},
        "animations": {
            "open": {"position": [{"time": 0, "value": [0, 120], "easing": "easeOut"}, {"time": 0.2, "value": [0, 0]}]},
            "close": {"position": [{"time": 0, "value": [0, 0], "easing": "easeIn"}, {"time": 0.2, "value": [0, 120]}]},
        },
        "children": [
            {"class": "Scale9Sprite", "image": FRAME, "insets": INSETS, "size": [640, 100], "anchor": [0, 0],
             "position": [0, 20]},
            label("NameLabel", 24, 90, 24, anchor=(0, 0.5)),
            label("GuestLabel", 24, 50, 22, anchor=(0, 0.5)),
            button("actionOfGuestPlusButton", "+", BLUE, 250, 50, preferredSize=[50, 40], tag=1),
            {"class": "Sprite", "image": COIN, "anchor": [1, 0.5], "position": [470, 50],
             "member": {"name": "HomeCoinSprite"}},
            label("HomeCoinLabel", 560, 50, 22, anchor=(1, 0.5)),
            button("actionOfHomeCoinPlusButton", "+", BLUE, 600, 50, preferredSize=[50, 40], tag=2),
            button("actionOfToggleButton", "", ORANGE, 580, 15, preferredSize=[80, 30], tag=3),
        ],
    }
    write("GardenEditHeader.ccbi", {
        "root": {"class": "GardenEditHeader", "size": [640, 120], "children": [bar]},
        "timelines": [{"name": "open", "id": 0, "duration": 0.2}, {"name": "close", "id": 1, "duration": 0.2}],
    })


def gather():
    hint = {"class": "Node", "size": [640, 80], "position": [0, 0], "opacity": 0,
            "animations": fade("start", "end"),
            "children": [
                {"class": "Scale9Sprite", "image": FRAME, "insets": INSETS, "size": [560, 70], "anchor": [0.5, 0.5],
                 "position": [320, 40], "animations": fade("start", "end")},
                label(None, 320, 40, 24, "Tap where the units should gather", animations=fade("start", "end")),
            ]}
    write("GardenEditGatherLayer.ccbi", {
        "root": {"class": "GardenEditGatherLayer", "size": [640, 80], "children": [hint]},
        "timelines": [{"name": "start", "id": 0, "duration": 0.2}, {"name": "end", "id": 1, "duration": 0.2}],
    })


def shown_in(timelines_shown, timelines_hidden):
    animations = {name: {"visible": [{"time": 0, "value": True}]} for name in timelines_shown}
    animations.update({name: {"visible": [{"time": 0, "value": False}]} for name in timelines_hidden})
    return animations


def purchase(kind, what):
    children = [
        frame(520, 400),
        label(None, 260, 370, 22, what),
        {"class": "Sprite", "image": COIN, "position": [260, 300], "member": {"name": "IconSprite"}},
        label("TitleLabel", 260, 240, 24, dimensions=[480, 0], horizontalAlignment="center"),
        label(None, 150, 190, 22, "Price", anchor=(0, 0.5)),
        label("PriceLabel", 370, 190, 22, anchor=(1, 0.5)),
        label(None, 150, 155, 22, "Home Coin", anchor=(0, 0.5)),
        label("MoneyLabel", 370, 155, 22, anchor=(1, 0.5)),
        label(None, 260, 120, 20, "Not enough Home Coin.", visible=False,
              animations=shown_in(["canNotBuy"], ["canBuy"])),
        button("actionOfCancelButton", "Cancel", RED, 130, 50, tag=1),
        button("actionOfPurchaseButton", "Exchange", BLUE, 390, 50, name="PurchaseButton", tag=2),
        button("actionOfShopButton", "Shop", ORANGE, 260, 120, visible=False, tag=3,
               animations=shown_in(["canNotBuy"], ["canBuy"])),
    ]
    write("GardenEditPurchase%sDialog.ccbi" % kind, {
        "root": {"class": "GardenEditPurchaseDialog", "size": [520, 400], "children": children},
        "timelines": [{"name": "canBuy", "id": 0, "duration": 0}, {"name": "canNotBuy", "id": 1, "duration": 0}],
    })


def detail():
    children = [
        frame(560, 600),
        {"class": "Sprite", "image": COIN, "position": [280, 440], "member": {"name": "IconSprite"}},
        label("PeriodLabel", 280, 340, 20),
        label("NameLabel", 280, 330, 26),
        label("MessageLabel", 280, 290, 20, anchor=(0.5, 1), dimensions=[500, 0], horizontalAlignment="center"),
        button("actionOfCloseButton", "Close", RED, 280, 50, tag=1),
    ]
    write("GardenEditDetailGroundDialog.ccbi", {
        "root": {"class": "GardenEditDetailDialog", "size": [560, 600], "children": children},
    })


def guest_help():
    text = ("Exchange: buy guest units for Home Coin.\n"
            "Deploy: put a guest unit you own on an open guest slot.\n"
            "History: the guests you placed last.")
    children = [
        frame(560, 500),
        label(None, 280, 450, 26, "Guests"),
        label(None, 280, 380, 20, text, anchor=(0.5, 1), dimensions=[500, 0], horizontalAlignment="center"),
        button("actionOfCloseButton", "Close", RED, 280, 50, tag=1),
    ]
    write("GardenEditGuestHelpDialog.ccbi", {
        "root": {"class": "GardenEditGuestHelpDialog", "size": [560, 500], "children": children},
    })


def editor():
    full_width = {"width": 100, "widthUnit": "percent"}
    children = [
        {"class": "KWSwallowTouchLayerOfTesselBuilder", "size": dict(full_width, height=140), "position": [0, 0],
         "member": {"name": "MenuTableRoot"}},
        button("actionOfBackButton", "Back", RED, 90, 180, preferredSize=[140, 56], tag=1),
        {"class": "Layer", "size": dict(full_width, height=600), "position": [0, 220],
         "member": {"name": "InfoRoot"}},
    ]
    write("GardenEditLayer.ccbi", {
        "root": {"class": "GardenEditLayer",
                 "size": {"width": 100, "widthUnit": "percent", "height": 100, "heightUnit": "percent"},
                 "children": children},
    })


def guest_list(name, removable):
    """One of the two guest list panels; only the deploy panel can take a guest off its slot."""
    small = {"preferredSize": [90, 50]}
    children = [
        frame(540, 420),
        {"class": "GardenEditGuestIconList", "size": [512, 300], "position": [14, 100],
         "member": {"name": "IconList"}},
        {"class": "Node", "size": [0, 0], "position": [532, 100], "member": {"name": "ScrollNaviNode"}},
        button("actionOfAttrButton", "", ATTRIBUTE_BUTTON % 0, 60, 50, name="AttrButton", tag=1, **small),
        button("actionOfRareButton", "", RARITY_BUTTON % 0, 160, 50, name="RareButton", tag=2, **small),
        button("actionOfHistoryButton", "", HISTORY_OFF, 260, 50, name="HistoryButton", tag=3, **small),
        button("actionOfHelpButton", "?", BLUE, 480, 50, tag=5, preferredSize=[60, 50]),
    ]
    if removable:
        children.append(button("actionOfRemoveButton", "Remove", RED, 375, 50, tag=4, preferredSize=[110, 50]))
    write(name, {"root": {"class": "GardenEditGuestListLayer", "size": [540, 420], "children": children}})


write_placeholder(COIN, (32, 32), (230, 190, 40, 255))
# Each picture of a button has a size of its own, so a reader can tell which one a button shows.
for rarity in range(0, 6):
    write_placeholder(RARITY_BUTTON % rarity, (40 + rarity, 40), (200, 160, 60, 255))
for attribute in range(0, 7):
    write_placeholder(ATTRIBUTE_BUTTON % attribute, (40 + attribute, 42), (80, 160, 200, 255))
write_placeholder(HISTORY_ON, (44, 44), (90, 200, 90, 255))
write_placeholder(HISTORY_OFF, (45, 44), (120, 120, 120, 255))
# The main row's category pictures, and the item pictures of the fixture set's editor document
# (server/fixtures/api/gardeneditj_get_data.json): icons "_i", detail pictures "_t".
for name, colour in [("btn-action", (220, 120, 60, 255)), ("btn-bg", (90, 170, 90, 255)),
                     ("btn-effect", (170, 110, 210, 255)), ("btn-gest-select", (80, 140, 220, 255)),
                     ("btn-guest-placement", (60, 190, 190, 255))]:
    write_placeholder(GUEST_PICTURES + name + ".png", (80, 80), colour)
for name in ["ground_11_i", "ground_12_i", "action_3", "action_9", "action_10", "effect_21", "effect_22", "frame"]:
    write_placeholder(GUEST_PICTURES + name + ".png", (80, 80), (200, 200, 170, 255))
for name in ["ground_11_t", "ground_12_t"]:
    write_placeholder(GUEST_PICTURES + name + ".png", (240, 160), (150, 190, 140, 255))
header()
gather()
for kind, what in [("Ground", "Ground"), ("Action", "Action"), ("GuestFrame", "Guest slot"),
                   ("GuestNum", "Guest"), ("Effect", "Effect")]:
    purchase(kind, what)
detail()
guest_help()
guest_list("GardenEditGuestExchangeLayer.ccbi", False)
guest_list("GardenEditGuestDeployLayer.ccbi", True)
editor()
