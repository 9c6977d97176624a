#!/usr/bin/env python3
"""Writes the tower map's and the floor confirmation's layouts beside this script.

MBMapUILayer.ccbi: the map, as large as the page makes it (the window). Behind everything the
background picture ("BGSprite", anchored at its bottom middle, moved by the tower's scroll) and
the gradient ("BGLayerGradient", the aurora's parent); the stage list ("StageList", from the
bottom up, its height set by the code to the map's less the 90-point bar); the bar at the top
behind its buttons (a touch-swallowing layer, so a touch on the bar that misses a button never
reaches the tower under it): back, reward, how-to and exchange, and the difficulty node
("DifficultyButtonNode") with one control button per difficulty, tagged 1 to 3; the reset-time
banner ("RestSprite", hidden until the reply names a time) holding its text ("ResetLabel").
MBAurora.ccbi: the aurora laid over the top of the tower, a plain node with its picture.
MBConfUILayer.ccbi: the confirmation: the title bar with the floor's name ("TitleLabel") and the
back button, over the scroll view ("MainScrollView") whose container is MBConfContainerLayer.ccbi.
MBConfContainerLayer.ccbi: the content, 640 x 760, from the top down: the floor's name
("FloorNumberLabel") with the boss text beside it ("BossTextSprite"); the boss area ("EnemyLayer":
picture, attribute plate, name) under the clear mark ("ClearLayer", hidden); the reward row
("RewardSprite", "RewardLabel", "RewardNotClear" and "RewardClear"); then the lower block
("BottomContent", moved down by the code when the screen has room): the stamina ("Act", "ActRest",
"ActBar" on its background), the leader skill ("LSkillNameLabel", "LSkillDetailLabel"), the party's
ten slots ("DeckUnitMenu", image items tagged 1 to 10, two rows of five) and the buttons: battle
("BattleButton", the stamina-use label "ActLabel" goes under it on entering, so it is placed in the
button's own space) with the reason marks ("CostoverSprite", "LeaderAbsenceSprite", hidden), party,
ranking ("RankingButton") and back.

Run this from anywhere: python3 resources/server/ccbi/manyBattle/make_mbui_layouts.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "fonts/mplus-1c-bold.ttf"
TOWER = "phtml/sp/image/battletower/"
BUTTON = {"normal": "phtml/sp/image/com/blue-s-btn.png", "highlighted": "phtml/sp/image/com/red-s-btn.png"}
BATTLE_BUTTON = {"normal": TOWER + "btn_battle.png", "highlighted": TOWER + "btn_battle.png",
                 "disabled": TOWER + "btn_battle.png"}
TOP = {"corner": "topLeft"}


def at_top(x, y):
    """A position y points below the parent's top edge."""
    return {"x": x, "y": y, "corner": "topLeft"}


def label(text, position, member=None, size=24, align="left", anchor=(0, 0.5), cls="Label", visible=True):
    node = {"class": cls, "font": FONT, "fontSize": size, "text": text, "horizontalAlignment": align,
            "verticalAlignment": "center", "anchor": list(anchor), "position": position}
    if member:
        node["member"] = {"name": member}
    if not visible:
        node["visible"] = False
    return node


def sprite(image, position, member=None, anchor=(0.5, 0.5), visible=True, children=None):
    node = {"class": "Sprite", "image": image, "anchor": list(anchor), "position": position}
    if member:
        node["member"] = {"name": member}
    if not visible:
        node["visible"] = False
    if children:
        node["children"] = children
    return node


def button(title, position, selector, member=None, size=(140, 56), backgrounds=None, tag=None, visible=True):
    node = {"class": "ControlButton", "title": title, "font": FONT, "fontSize": 22, "preferredSize": list(size),
            "anchor": [0.5, 0.5], "position": position, "backgrounds": backgrounds or BUTTON,
            "selector": selector}
    if member:
        node["member"] = {"name": member}
    if tag is not None:
        node["tag"] = tag
    if not visible:
        node["visible"] = False
    return node


def map_ui():
    difficulties = [button(title, [0, 0], "actionOfDifficultyButton", size=(150, 56), tag=tag)
                    for tag, title in ((1, "Normal"), (2, "Hard"), (3, "Abyss"))]
    return {"root": {"class": "MBMapUILayer", "children": [
        sprite(TOWER + "bg_tower.png", [320, 0], "BGSprite", anchor=(0.5, 0)),
        {"class": "LayerGradient", "size": [640, 1000], "position": [0, -40], "startColor": [20, 10, 60], "endColor": [120, 80, 160], "startOpacity": 0,
         "endOpacity": 160, "vector": [0, 1], "member": {"name": "BGLayerGradient"}},
        {"class": "Node", "size": [640, 870], "position": [0, 0], "member": {"name": "StageList"}},
        {"class": "KWSwallowTouchLayerOfTesselBuilder", "size": [640, 90], "anchor": [0, 1],
         "position": at_top(0, 0), "children": [
             sprite(TOWER + "map_bar.png", [320, 45]),
             button("Back", [60, 45], "actionOfBackButton", size=(100, 56)),
             button("Rewards", [190, 45], "actionOfRewardButton", size=(130, 56)),
             button("How to", [325, 45], "actionOfHowtoButton", size=(120, 56)),
             button("Exchange", [455, 45], "actionOfExchangeButton", size=(120, 56)),
         ]},
        {"class": "Node", "position": at_top(570, 130), "member": {"name": "DifficultyButtonNode"},
         "children": difficulties},
        sprite(TOWER + "reset_banner.png", at_top(200, 130), "RestSprite", visible=False, children=[
            label("", [180, 25], "ResetLabel", 20, "center", (0.5, 0.5), cls="CCBLabelTTFSharpShadow"),
        ]),
    ]}}


def aurora():
    return {"root": {"class": "Node", "size": [640, 400], "anchor": [0.5, 0], "children": [
        sprite(TOWER + "aurora.png", [320, 200]),
    ]}}


def conf_ui():
    return {"root": {"class": "MBConfUILayer", "children": [
        {"class": "KWScrollView", "size": [640, 850], "position": [0, 120], "direction": "vertical",
         "bounces": False, "container": "ccbi/manyBattle/MBConfContainerLayer.ccbi",
         "member": {"name": "MainScrollView"}},
        sprite(TOWER + "conf_title.png", at_top(320, 40), children=[
            label("", [320, 40], "TitleLabel", 28, "center", (0.5, 0.5)),
            button("Back", [60, 40], "actionOfBackButton", size=(100, 56)),
        ]),
    ]}}


def conf_container():
    slots = []
    for tag in range(1, 11):
        row, column = divmod(tag - 1, 5)
        slots.append({"class": "MenuItemImage", "normalImage": TOWER + "deck_slot.png",
                      "selectedImage": TOWER + "deck_slot.png", "tag": tag,
                      "position": [80 + 120 * column, 280 - 110 * row]})
    return {"root": {"class": "MBConfContainerLayer", "size": [640, 760], "children": [
        label("", [40, 730], "FloorNumberLabel", 30),
        sprite(TOWER + "boss_text.png", [200, 730], "BossTextSprite", anchor=(0, 0.5)),
        {"class": "Layer", "size": [600, 240], "position": [20, 460], "member": {"name": "EnemyLayer"},
         "children": [
             sprite("phtml/sp/image/com/undefined.png", [300, 140], "BossSprite"),
             sprite(TOWER + "line_name_1.png", [300, 30], "BossAttrSprite", children=[
                 label("", [200, 25], "BossNameLabel", 24, "center", (0.5, 0.5)),
             ]),
         ]},
        {"class": "Layer", "size": [600, 240], "position": [20, 460], "visible": False,
         "member": {"name": "ClearLayer"}, "children": [sprite(TOWER + "clear.png", [300, 120])]},
        sprite("phtml/sp/image/com/undefined.png", [70, 410], "RewardSprite"),
        label("", [130, 420], "RewardLabel", 22),
        {"class": "Node", "position": [130, 390], "member": {"name": "RewardNotClear"},
         "children": [label("Reward for the first clear", [0, 0], size=18)]},
        {"class": "Node", "position": [130, 390], "visible": False, "member": {"name": "RewardClear"},
         "children": [label("Reward taken", [0, 0], size=18)]},
        {"class": "Node", "size": [640, 360], "position": [0, 0], "member": {"name": "BottomContent"},
         "children": [
             label("STAM", [40, 345], size=20),
             label("0/0", [120, 345], "Act", 20),
             sprite(TOWER + "act_bar_bg.png", [260, 345], anchor=(0, 0.5)),
             sprite(TOWER + "act_bar.png", [260, 345], "ActBar", anchor=(0, 0.5)),
             label("", [480, 345], "ActRest", 20),
             label("None", [40, 312], "LSkillNameLabel", 20, cls="CCBLabelTTFSharpShadow"),
             label("None", [40, 286], "LSkillDetailLabel", 18, cls="CCBLabelTTFSharpShadow"),
             {"class": "Menu", "position": [0, -60], "member": {"name": "DeckUnitMenu"}, "children": slots},
             button("Battle", [130, 60], "actionOfBattleButton", "BattleButton", size=(220, 80),
                    backgrounds=BATTLE_BUTTON),
             label("", [110, 14], "ActLabel", 16, "center", (0.5, 0.5)),
             sprite(TOWER + "cost_over.png", [130, 112], "CostoverSprite", visible=False),
             sprite(TOWER + "leader_absence.png", [130, 112], "LeaderAbsenceSprite", visible=False),
             button("Party", [320, 60], "actionOfDeckButton", size=(130, 60)),
             button("Ranking", [460, 60], "actionOfRankingButton", "RankingButton", size=(130, 60)),
             button("Back", [580, 60], "actionOfBackButton", size=(90, 60)),
         ]},
    ]}}


if __name__ == "__main__":
    for name, layout in (("MBMapUILayer.ccbi", map_ui()), ("MBAurora.ccbi", aurora()),
                         ("MBConfUILayer.ccbi", conf_ui()), ("MBConfContainerLayer.ccbi", conf_container())):
        with open(os.path.join(HERE, name), "w") as out:
            json.dump(layout, out, indent=1)
            out.write("\n")
