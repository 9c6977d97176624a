#!/usr/bin/env python3
"""Writes the party page's sheet layouts and their pictures into the sample pack.

QOXDeckUnitLayer.ccbi        one slot card, 490 x 120, anchored at its left middle: the icon node
                             and the Select button of an empty slot on the left (centre (60, 60)),
                             the bench mark above them, the text node with the name, the stat
                             labels and their equipment bonuses at the same places, the four
                             commands, the leader skill; the evolution-form row (origin (252, 60))
                             and the equipment row (origin (252, 66)) the card fills itself.
QOXDeckUnitListLayer.ccbi    the slot list, 500 wide and drawn for eight slots: the frame (a nine-slice
                             picture hanging from the list's top edge, so a shorter frame keeps the
                             header and the rows where they are), the header line (leader skill,
                             the display-switching and the skill-change texts) and eight rows under
                             it, 120 apart, each a card (tag 100) over a separator line (tag 101).
                             Its custom properties "BG_H_1" .. "BG_H_8" give the frame height for
                             that many slots: 74 for the header and 120 a row, so 674 for five.
QOXDeckUnitScrollLayer.ccbi  the sheet, 500 x 818 (the list for five slots and 144 for the button
                             row): the list at (0, 134) and the button node (500 x 124) at (0, 0)
                             with the Deck button (carrying the cost), Bench, Home, Defence and the
                             tower party's Many button.
Pictures: the three frames, the Bench, Home and Defence button states, the Deck and Many buttons,
the bench mark and the row line.

Run this from anywhere: python3 resources/server/ccbi/qox/deck/make_party_sheet_layouts.py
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
DECK = "phtml/img/qox/deck/"
CARD_WIDTH, CARD_HEIGHT = 490, 120
LIST_WIDTH = 500
HEADER_HEIGHT = 74
ROW_HEIGHT = 120
ROWS = 8
LIST_HEIGHT = HEADER_HEIGHT + ROWS * ROW_HEIGHT
BUTTON_NODE_HEIGHT = 124
SHEET_HEIGHT = HEADER_HEIGHT + 5 * ROW_HEIGHT + 144


def label(text, position, size=18, anchor=(0.0, 0.5), member=None, cls="CCBLabelTTFSharpShadow",
          align=None, visible=None):
    node = {"class": cls, "font": FONT, "fontSize": size, "text": text,
            "anchor": list(anchor), "position": list(position)}
    if align:
        node["horizontalAlignment"] = align
    if member:
        node["member"] = {"name": member}
    if visible is not None:
        node["visible"] = visible
    return node


def node(member, position, children, size=None, visible=None):
    made = {"class": "Node", "position": list(position), "member": {"name": member}, "children": children}
    if size:
        made["size"] = list(size)
    if visible is not None:
        made["visible"] = visible
    return made


def sprite(image, position, member=None, anchor=(0.5, 0.5), tag=None, visible=None):
    made = {"class": "Sprite", "image": image, "anchor": list(anchor), "position": list(position)}
    if member:
        made["member"] = {"name": member}
    if tag is not None:
        made["tag"] = tag
    if visible is not None:
        made["visible"] = visible
    return made


def button(title, background, position, selector, member, size=(110, 56), cls="ControlButton"):
    return {"class": cls, "title": title, "font": FONT, "fontSize": 20, "titleColor": [255, 255, 255],
            "backgrounds": {"normal": background, "highlighted": background},
            "preferredSize": list(size), "anchor": [0.5, 0.5], "position": list(position),
            "selector": selector, "member": {"name": member}}


def card():
    # Stats in two columns beside the name; each bonus label sits where its stat is shown.
    stats = [("HP", "HpLabel", "EqHpLabel", 0, 0), ("ATK", "AtkLabel", "EqAtkLabel", 0, 1),
             ("DEF", "DefLabel", "EqDefLabel", 1, 0), ("REC", "ReLabel", "EqReLabel", 1, 1),
             ("SPD", "SpdLabel", "EqSpdLabel", 2, 0)]
    params, bonuses = [], []
    for caption, member, bonus, column, row in stats:
        x, y = column * 120, 44 - row * 30
        params.append(label(caption, (x, y), size=16))
        params.append(label("0", (x + 110, y), size=16, anchor=(1.0, 0.5), member=member, align="right"))
        bonuses.append(label("+0", (x + 110, y), size=16, anchor=(1.0, 0.5), member=bonus, align="right",
                             visible=False))
    params.append(label("Cost", (240, 14), size=16, member="CostTitleLabel"))
    params.append(label("0", (350, 14), size=16, anchor=(1.0, 0.5), member="CostLabel", align="right"))
    commands = []
    for n in range(1, 5):
        x, y = ((n - 1) % 2) * 175, 44 - ((n - 1) // 2) * 34
        commands.append(sprite("images/common/empty.png", (x + 14, y), member="CommandIcon%dSprite" % n))
        commands.append(label("", (x + 34, y), size=16, member="Command%dLabel" % n))
    text = node("TextNode", (130, 0), [
        label("", (0, 100), size=20, member="NameLabel"),
        node("ParamNode", (0, 0), params),
        node("EqParamNode", (0, 0), bonuses, visible=False),
        node("CommandNode", (0, 0), commands, visible=False),
        node("LSkillNode", (0, 0), [
            label("None", (0, 64), size=18, member="LSkillNameLabel"),
            label("", (0, 30), size=14, member="LSkillDetailLabel"),
        ], visible=False),
    ])
    children = [
        node("UnitNode", (60, 60), []),
        {"class": "KWControlButton", "title": "Select", "font": FONT, "fontSize": 20,
         "titleColor": [255, 255, 255],
         "backgrounds": {"normal": "phtml/sp/image/com/blue-s-btn.png",
                         "highlighted": "phtml/sp/image/com/blue-s-btn.png"},
         "preferredSize": [110, 110], "anchor": [0.5, 0.5], "position": [60, 60],
         "selector": "actionOfSelectButton", "member": {"name": "SelectButton"}, "visible": False},
        text,
        node("RareListNode", (252, 60), [], visible=False),
        node("EquipmentListNode", (252, 66), [], visible=False),
        sprite(DECK + "icon_bench.png", (60, 112), member="BenchMarkSprite", visible=False),
    ]
    return {"root": {"class": "QOXDeckUnitLayer", "size": [CARD_WIDTH, CARD_HEIGHT], "anchor": [0, 0.5],
                     "children": children}}


def slot_list():
    rows = []
    for slot in range(1, ROWS + 1):
        centre = LIST_HEIGHT - HEADER_HEIGHT - (slot - 0.5) * ROW_HEIGHT
        rows.append({"class": "Node", "tag": slot, "position": [0, centre], "children": [
            {"class": "LayoutFile", "file": "ccbi/qox/deck/QOXDeckUnitLayer.ccbi", "tag": 100,
             "position": [5, 0]},
            sprite(DECK + "line_party.png", (LIST_WIDTH / 2, -ROW_HEIGHT / 2), tag=101),
        ]})
    header_y = LIST_HEIGHT - HEADER_HEIGHT / 2
    children = [
        {"class": "Scale9Sprite", "image": DECK + "bg_party-frame.png",
         "insets": {"left": 20, "top": 20, "right": 20, "bottom": 20},
         "size": [LIST_WIDTH, LIST_HEIGHT], "anchor": [0, 1], "position": [0, LIST_HEIGHT],
         "member": {"name": "FrameScaleSprite"}},
        sprite(DECK + "icon_leader_skill.png", (36, header_y), member="LSkillMarkSprite"),
        label("None", (66, header_y + 14), size=20, member="LSkillNameLabel"),
        label("", (66, header_y - 14), size=14, member="LSkillDetailLabel"),
        label("Tap a form to show it in the party", (LIST_WIDTH / 2, header_y), size=18, anchor=(0.5, 0.5),
              member="DsiplaySwitchingLabel", cls="Label", visible=False),
        label("Tap a slot to swap it with the chosen one", (LIST_WIDTH / 2, header_y), size=18, anchor=(0.5, 0.5),
              member="LSkillChangeLabel", cls="Label", visible=False),
        {"class": "Node", "position": [0, 0], "member": {"name": "UnitListNode"}, "children": rows},
    ]
    heights = [{"name": "BG_H_%d" % count, "type": "float", "value": float(HEADER_HEIGHT + count * ROW_HEIGHT)}
               for count in range(1, ROWS + 1)]
    return {"root": {"class": "QOXDeckUnitListLayer", "size": [LIST_WIDTH, LIST_HEIGHT],
                     "customProperties": heights, "children": children}}


def sheet():
    y = BUTTON_NODE_HEIGHT / 2
    buttons = [
        button("Deck", DECK + "btn_deck.png", (75, y), "actionOfDeckButton", "DeckButton", size=(130, 72)),
        button("", DECK + "btn_set-sub_.png", (200, y), "actionOfBenchButton", "BenchButton"),
        button("", DECK + "btn_set-home.png", (315, y), "actionOfHomeButton", "HomeButton"),
        button("", DECK + "btn_set-defence.png", (430, y), "actionOfDefenceButton", "DefenceButton"),
        button("Tower", DECK + "btn_many.png", (200, y), "actionOfManyButton", "ManyButton"),
    ]
    children = [
        {"class": "LayoutFile", "file": "ccbi/qox/deck/QOXDeckUnitListLayer.ccbi", "position": [0, 134],
         "member": {"name": "UnitListLayer"}},
        node("ButtonNode", (0, 0), buttons, size=(LIST_WIDTH, BUTTON_NODE_HEIGHT)),
        # The cost goes onto the Deck button (130 x 72) when the sheet is set up, at this place on it.
        label("0/0", (65, 18), size=18, anchor=(0.5, 0.5), member="CostLabel"),
    ]
    return {"root": {"class": "QOXDeckUnitScrollLayer", "size": [LIST_WIDTH, SHEET_HEIGHT], "children": children}}


def write(name, document):
    with open(os.path.join(HERE, name), "w") as out:
        json.dump(document, out, indent=1)
        out.write("\n")


write("QOXDeckUnitLayer.ccbi", card())
write("QOXDeckUnitListLayer.ccbi", slot_list())
write("QOXDeckUnitScrollLayer.ccbi", sheet())
write_pictures(os.path.join(SERVER, DECK), [
    ("bg_party-frame.png", 500, 120, (40, 40, 70, 255)),
    ("bg_party-frame_.png", 500, 120, (40, 60, 70, 255)),
    ("btn_set-sub.png", 110, 56, (60, 140, 200, 255)),
    ("btn_set-sub_.png", 110, 56, (40, 80, 120, 255)),
    ("btn_set-home.png", 110, 56, (200, 140, 60, 255)),
    ("btn_set-home_.png", 110, 56, (120, 80, 40, 255)),
    ("btn_set-defence.png", 110, 56, (200, 60, 60, 255)),
    ("btn_set-defence_.png", 110, 56, (120, 40, 40, 255)),
    ("btn_deck.png", 130, 72, (60, 160, 90, 255)),
    ("btn_many.png", 110, 56, (140, 90, 200, 255)),
    ("icon_bench.png", 60, 24, (230, 200, 60, 255)),
    ("icon_leader_skill.png", 40, 40, (250, 220, 90, 255)),
    ("line_party.png", 480, 2, (120, 120, 160, 255)),
])
write_pictures(os.path.join(SERVER, "phtml/sp/image/battletower/"), [
    ("bg_party-frame_battletower.png", 500, 120, (70, 40, 70, 255)),
])
