#!/usr/bin/env python3
"""Writes the training confirmation's layouts and their pictures.

QOXMixConfUILayer.ccbi  the 640 x 960 confirmation screen: the unit panel (the nested
                        QOXMixUnitLayer.ccbi, 600 x 200, centred at (320, 720)), the base unit's
                        node at (320, 400) with its card sprite standing on it and the base button
                        over the card, the experience and coin read-outs, the campaign node whose
                        banners line up leftwards from (620, 600), the limit break and evolution
                        buttons (hidden until a reply allows them), the material row (600 x 220,
                        centred at (320, 290)) with its ten place sprites in two rows of five, the
                        material button, and the back and decide buttons above the footer. The free
                        height between panel and row is 720 - 290 - 100 - 110 = 220 points.
QOXMixUnitLayer.ccbi    the unit panel: icon node, level line, the five stats, the skill block
                        with its help button, the experience still needed and the gauge (a frame
                        208 wide, so the bars' full length is 200, and two one-point-wide bars
                        scaled to their length, the after bar under the before bar).
Pictures under phtml/img/qox/unitmix/: the gauge frame and bars, the material place, the card-sized
frame the base sprite shows until a card arrives (so the base button has a card's size) and the two
sample campaign banners the fixture replies name (100 and 80 wide).

Run this from anywhere: python3 resources/server/ccbi/qox/unitmix/make_mix_conf_layouts.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
ROOT = os.path.dirname(os.path.dirname(SERVER))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

FONT = "fonts/mplus-1c-bold.ttf"
PICTURES = "phtml/img/qox/unitmix/"
BLUE = "phtml/sp/image/com/blue-s-btn.png"
RED = "phtml/sp/image/com/red-s-btn.png"


def label(text, position, size=22, anchor=(0.0, 0.5), member=None, cls="CCBLabelTTFSharpShadow"):
    node = {"class": cls, "font": FONT, "fontSize": size, "text": text,
            "anchor": list(anchor), "position": list(position)}
    if member:
        node["member"] = {"name": member}
    return node


def button(title, background, position, selector, size=(200, 64), member=None, visible=True):
    node = {"class": "ControlButton", "title": title, "font": FONT, "fontSize": 24,
            "titleColor": [255, 255, 255],
            "backgrounds": {"normal": background, "highlighted": background},
            "preferredSize": list(size), "anchor": [0.5, 0.5], "position": list(position),
            "selector": selector}
    if member:
        node["member"] = {"name": member}
    if not visible:
        node["visible"] = False
    return node


def unit_panel():
    stats = [("HP", "HpLabel"), ("ATK", "AtkLabel"), ("DEF", "DefLabel"), ("REC", "HealLabel"),
             ("SPD", "SpdLabel")]
    children = [
        {"class": "Node", "size": [100, 100], "anchor": [0.5, 0.5], "position": [70, 110],
         "member": {"name": "UnitNode"}},
        label("", (140, 175), member="TopInfoLabel"),
    ]
    for i, (caption, member) in enumerate(stats):
        x = 140 + (i % 3) * 150
        y = 135 - (i // 3) * 34
        children.append(label(caption, (x, y), size=18))
        children.append(label("0", (x + 130, y), size=18, anchor=(1.0, 0.5), member=member))
    children.append({"class": "Node", "size": [200, 40], "position": [440, 84], "member": {"name": "SLvNode"},
                     "children": [
                         label("SLv", (0, 17), size=18),
                         label("1", (60, 17), size=18, anchor=(1.0, 0.5), member="SLvLabel"),
                         label("", (100, 17), size=18, anchor=(1.0, 0.5), member="SLvMaxLabel"),
                         button("?", BLUE, (130, 17), "actionOfSLvButton", size=(44, 36)),
                     ]})
    children += [
        label("Next", (20, 40), size=18),
        label("", (360, 40), size=18, anchor=(1.0, 0.5), member="RestExpLabel"),
        {"class": "Sprite", "image": PICTURES + "gauge_frame.png", "anchor": [0.0, 0.5],
         "position": [376, 40], "member": {"name": "GaugeFrameSprite"}},
        {"class": "Sprite", "image": PICTURES + "gauge_bar_after.png", "anchor": [0.0, 0.5],
         "position": [380, 40], "scale": [0, 1], "member": {"name": "GaugeBarAfterSprite"}},
        {"class": "Sprite", "image": PICTURES + "gauge_bar_before.png", "anchor": [0.0, 0.5],
         "position": [380, 40], "scale": [0, 1], "member": {"name": "GaugeBarBeforeSprite"}},
    ]
    return {"root": {"class": "QOXMixUnitLayer", "size": [600, 200], "children": children}}


def conf_screen():
    places = []
    for place in range(1, 11):
        row, col = divmod(place - 1, 5)
        places.append({"class": "Sprite", "image": PICTURES + "mate_place.png", "anchor": [0.5, 0.5],
                       "position": [60 + col * 120, 165 - row * 110], "member": {"name": "MateUnitNode%d" % place}})
    children = [
        # Between header (130) and footer (120): touches on the page go no further down.
        {"class": "KWSwallowTouchLayerOfTesselBuilder", "size": [640, 710], "position": [0, 120]},
        {"class": "LayoutFile", "file": "ccbi/qox/unitmix/QOXMixUnitLayer.ccbi", "anchor": [0.5, 0.5],
         "position": [320, 720], "member": {"name": "UnitBaseParamLayer"}},
        {"class": "Node", "position": [320, 400], "member": {"name": "BaseUnitNode"}, "children": [
            {"class": "Sprite", "image": PICTURES + "base_card_frame.png", "anchor": [0.5, 0.0], "position": [0, 0],
             "member": {"name": "BaseUnitSprite"}},
            {"class": "ControlButton", "preferredSize": [320, 400], "anchor": [0.5, 0.0], "position": [0, 0],
             "selector": "actionOfBaseButton", "member": {"name": "BaseButton"}},
        ]},
        label("EXP", (20, 600), size=20),
        label("0", (200, 600), size=20, anchor=(1.0, 0.5), member="ExpLabel"),
        label("Coin", (20, 566), size=20),
        label("0", (200, 566), size=20, anchor=(1.0, 0.5), member="CoinLabel"),
        {"class": "Node", "position": [620, 600], "member": {"name": "CampaignNode"}},
        button("Limit Break", BLUE, (110, 450), "actionOfLimitBreakButton", size=(180, 56),
               member="LimitBreakButton", visible=False),
        button("Evolve", BLUE, (530, 450), "actionOfEvoButton", size=(180, 56), member="EvoButton", visible=False),
        {"class": "Node", "size": [600, 220], "anchor": [0.5, 0.5], "position": [320, 290],
         "member": {"name": "UnitMateNode"}, "children": places},
        button("Materials", BLUE, (320, 160), "actionOfMaterialButton", size=(200, 48)),
        button("Back", RED, (110, 160), "actionOfBackButton"),
        button("Train", BLUE, (530, 160), "actionOfDecisionButton"),
    ]
    return {"root": {"class": "QOXMixConfUILayer", "size": [640, 960], "children": children}}


def write(name, document):
    with open(os.path.join(HERE, name), "w") as out:
        json.dump(document, out, indent=1)
        out.write("\n")


write("QOXMixUnitLayer.ccbi", unit_panel())
write("QOXMixConfUILayer.ccbi", conf_screen())
write_pictures(os.path.join(SERVER, PICTURES), [
    ("gauge_frame.png", 208, 20, (40, 40, 60, 255)),
    ("gauge_bar_before.png", 1, 12, (250, 210, 60, 255)),
    ("gauge_bar_after.png", 1, 12, (0, 251, 255, 255)),
    ("mate_place.png", 100, 100, (80, 80, 80, 255)),
    ("base_card_frame.png", 320, 400, (0, 0, 0, 0)),
    ("campaign_exp.png", 100, 40, (220, 60, 60, 255)),
    ("campaign_coin.png", 80, 40, (60, 160, 220, 255)),
])
