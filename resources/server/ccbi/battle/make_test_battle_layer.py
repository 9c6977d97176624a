#!/usr/bin/env python3
"""Writes the test battle layer's layout file beside this script.

TestBattleLayer.ccbi  the battle layer's layout (BattleLayer.ccbi, read from beside this script)
                      with the test battle layer as its root: the same five containers
                      ("_ccbStageLayer", "_ccbATLayer", "_ccbPartyStatusLayer",
                      "_ccbBattleInfoLayer", "_ccbStageInfoLayer") in the same arrangement, so
                      the test battles look like the battle they test. Run it again whenever
                      the battle layer's layout changes.

Run this from anywhere: python3 resources/server/ccbi/battle/make_test_battle_layer.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CONTAINERS = ["_ccbStageLayer", "_ccbATLayer", "_ccbPartyStatusLayer", "_ccbBattleInfoLayer", "_ccbStageInfoLayer"]


def test_battle_layer():
    with open(os.path.join(HERE, "BattleLayer.ccbi"), encoding="utf-8") as source:
        layout = json.load(source)
    root = layout["root"]
    members = [child.get("member", {}).get("name") for child in root.get("children", [])]
    missing = [name for name in CONTAINERS if name not in members]
    if missing:
        raise SystemExit("BattleLayer.ccbi lacks the containers " + ", ".join(missing))
    root["class"] = "TestBattleLayer"
    return layout


def write(name, layout):
    with open(os.path.join(HERE, name), "w", encoding="utf-8") as out:
        out.write("{\n  \"root\": {\n")
        root = layout["root"]
        fields = [key for key in root if key != "children"]
        for key in fields:
            out.write("    %s: %s,\n" % (json.dumps(key), json.dumps(root[key], ensure_ascii=False)))
        out.write("    \"children\": [\n")
        children = root.get("children", [])
        for index, child in enumerate(children):
            comma = "," if index + 1 < len(children) else ""
            out.write("      %s%s\n" % (json.dumps(child, ensure_ascii=False), comma))
        out.write("    ]\n  }\n}\n")


if __name__ == "__main__":
    write("TestBattleLayer.ccbi", test_battle_layer())
