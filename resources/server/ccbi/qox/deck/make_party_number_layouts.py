#!/usr/bin/env python3
"""Writes the party page's number column layouts into this folder.

QOXDeckNumberLayer.ccbi        one party number button: a 100 x 100 layer whose "NumberButton"
                               (the in-house control button, calling "actionOfNumberButton") is
                               centred on the layer's origin, with the number picture
                               "PartyNumber" on it and the defence mark "PartyDefense" at its top
                               left. The column places each button by that centre.
QOXDeckNumberScrollLayer.ccbi  the column on its own: a 120 x 500 QOXDeckNumberScrollLayer; the
                               column fills itself with buttons, 120 apart.

Run this from anywhere: python3 resources/server/ccbi/qox/deck/make_party_number_layouts.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
BUTTON = 100
COLUMN_WIDTH, COLUMN_HEIGHT = 120, 500
PLAIN = "phtml/img/qox/deck/btn_party_nomal.png"


def number_layer():
    return {"root": {
        "class": "QOXDeckNumberLayer",
        "size": [BUTTON, BUTTON],
        "children": [
            {"class": "KWControlButton",
             "backgrounds": {"normal": PLAIN, "highlighted": PLAIN},
             "preferredSize": [BUTTON, BUTTON], "anchor": [0.5, 0.5], "position": [0, 0],
             "zoomOnTouchDown": False,
             "selector": {"name": "actionOfNumberButton"}, "member": {"name": "NumberButton"}},
            {"class": "Sprite", "image": "phtml/img/qox/deck/btn_party_num1.png",
             "anchor": [0.5, 0.5], "position": [-8, -6], "member": {"name": "PartyNumber"}},
            {"class": "Sprite", "image": "phtml/img/qox/deck/btn_party_defense.png",
             "anchor": [0.5, 0.5], "position": [-30, 30], "visible": False, "member": {"name": "PartyDefense"}},
        ],
    }}


def scroll_layer():
    return {"root": {"class": "QOXDeckNumberScrollLayer", "size": [COLUMN_WIDTH, COLUMN_HEIGHT], "children": []}}


for name, layout in (("QOXDeckNumberLayer.ccbi", number_layer()), ("QOXDeckNumberScrollLayer.ccbi", scroll_layer())):
    with open(os.path.join(HERE, name), "w") as out:
        json.dump(layout, out, indent=1)
        out.write("\n")
