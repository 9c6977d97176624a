#!/usr/bin/env python3
"""Writes the sample skeletal motions of the battle characters and the packaged attack types.

For every attack type of the built-in table (the same sixteen rows BattleAttackTypeConfig makes):
  resources/packaged/attack_type/<n>.plist         its configuration
  spine/character/motion/land/<file>.json          its attack motion and its base, damage and icon
                                                   motions (shared names such as "base.json" once)
  spine/character/atlas/land/<atlas>               its atlas: the pages "base.png", "face.png" and
                                                   "effect.png", plus one page per sub texture key
  spine/character/{motion,atlas}/fly/...           the same again for flying units
and the fallback pictures the motion-file copier falls back on, under images/character_skin/.

Every skeleton has an "fx-shadow" slot under the pictures: the unit's ground shadow.
Every skeleton file holds every animation of the motion table, so any motion finds its animation
in whichever file it reads. An animation is one move of the root bone over its duration; the
durations (DURATIONS below, 0.5 s otherwise) are whole frames at 1/60 s, so a test stepping the
frame driver knows the frame in which each animation ends.

Only the pictures' sizes are read, so every picture is one 4 x 4 colour.
Run this from anywhere: python3 resources/server/spine/character/make_motion_samples.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = os.path.dirname(os.path.dirname(HERE))
ROOT = os.path.dirname(os.path.dirname(SERVER))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import png  # noqa: E402  (the fixture scripts' shared writer)

# The motion table's animation names, by motion id 1 to 60.
NAMES = [
    "play", "idling", "idling-attack", "idling-magic", "walk", "dash", "jump", "dead", "resurrection",
    "power-up", "power-down", "win", "win-loop", "at-idling", "at-walk", "at-dash", "at-jump", "at-dead",
    "at-alarm", "attack1", "attack2", "attack3", "attack4", "attack0", "attack-fly1", "attack-down",
    "attack-down-rolling", "magic", "attack-combo", "attack-upper", "attack-dash", "dash-to-target",
    "jump-to-target", "jump-to-target-and-wait", "charge-through", "charge-through-to-out-of-stage",
    "jump-first", "jump-fly", "jump-last", "jump-up-fadeout", "jump-down-fadein", "jump-down-fade-to-target",
    "jump-to-stage-center", "jump-to-stage-center-with-characters-y", "jump-to-stage-center-with-target-y",
    "back-dash", "back-step", "back-pos-jump-down-fade", "back-pos-fast-move", "back-pos-from-out-of-stage",
    "entry", "enter-battle", "damage", "status-poison", "status-palsy", "status-sleep", "status-stone",
    "regene", "status-alert", "status-lock",
]

# Seconds; every other animation lasts 0.5 s.
DURATIONS = {
    "idling": 1.0, "idling-attack": 1.0, "idling-magic": 1.0, "at-idling": 1.0, "win-loop": 1.0,
    "status-poison": 1.0, "status-palsy": 1.0, "status-sleep": 1.0, "status-stone": 1.0, "regene": 1.0,
    "status-alert": 1.0, "status-lock": 1.0, "magic": 1.0, "win": 1.0,
    "attack1": 0.75, "attack2": 0.75, "attack3": 0.75, "attack4": 0.75, "attack0": 0.75,
    "attack-fly1": 0.75, "attack-down": 0.75, "attack-down-rolling": 0.75, "attack-combo": 0.75,
    "attack-upper": 0.75, "attack-dash": 0.75, "dead": 0.75, "at-dead": 0.75,
    "jump-first": 0.25, "jump-last": 0.25,
}

# name, type, attack motion, base, damage, icon, atlas, damage effects, their sounds, sub textures
TYPES = [
    ("Sword", 1, "sword.json", None, None, None, None, ["Sword"], ["1226"], []),
    ("Spear", 2, "spear.json", None, None, None, None, ["Spear"], ["1227"], []),
    ("Ax", 3, "ax.json", None, None, None, None, ["Axe"], ["1228"], []),
    ("Arrow", 4, "arrow.json", None, None, None, None, ["Arrow"], ["1229"], []),
    ("Rod", 5, "rod.json", None, None, None, None, ["None"], ["-1"], []),
    ("Monster", 6, "monster.json", "monster-base.json", "monster-damage.json", "monster-icon.json",
     "monster.atlas", ["Tackle", "Fang", "Claw"], ["1233", "1234", "1235"], []),
    ("Beast", 7, "beast.json", None, None, None, None, ["Tackle", "Fang", "Claw"], ["1230", "1231", "1232"], []),
    ("Material", 8, "material.json", "material-base.json", "material-damage.json", "material-icon.json",
     "material.atlas", ["Tackle"], ["1230"], []),
    ("Golem", 9, "golem1.json", "golem1-base.json", "golem1-damage.json", "golem1-icon.json", "golem1.atlas",
     ["Tackle"], ["1230"], []),
    ("Katana", 10, "katana.json", None, None, None, None, ["Sword"], ["1226"], []),
    ("Blade", 11, "blade.json", None, None, None, "blade.atlas", ["Sword"], ["1226"], []),
    ("Book", 12, "book.json", None, None, None, "book.atlas", ["Tackle"], ["1233"], []),
    ("DualSword", 13, "dualsword.json", None, None, None, None, ["Sword"], ["1226"], []),
    ("Rapier", 14, "rapier.json", None, None, None, None, ["Spear"], ["1227"], []),
    ("Guns", 15, "guns.json", None, None, None, "guns.atlas", ["Tackle"], ["1230"], []),
    ("HorseSpear", 16, "horse-spear.json", "horse-base.json", "horse-damage.json", "horse-icon.json",
     "horse-spear.atlas", ["Spear"], ["1227"], ["horse"]),
]

PAGES = ["base.png", "face.png", "effect.png"]
# The fallback pictures of the copier (images/character_skin/...).
FALLBACKS = {
    "base/2.png": (40, 200, 40, 255),
    "face/2.png": (200, 200, 40, 255),
    "effect/effect_1.png": (40, 200, 200, 255),
    "sub/dummy_1.png": (30, 60, 120, 255),
}


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(text if isinstance(text, bytes) else text.encode("utf-8"))


def region_of(page):
    return page[:-len(".png")]


# The unit's ground shadow, which the garden takes for its collision area. It shows the base page's
# region and lies inside the pictures' box (x -40..40, y 0..100), so the box the battle reads for a
# unit's size stays as it is.
SHADOW_SLOT = "fx-shadow"
SHADOW = {"path": region_of(PAGES[0]), "y": 6, "width": 60, "height": 12}


def skeleton(file_name, pages):
    slots = [{"name": SHADOW_SLOT, "bone": "root", "attachment": "shadow"}]
    slots += [{"name": region_of(p), "bone": "root", "attachment": region_of(p)} for p in pages]
    skin = {SHADOW_SLOT: {"shadow": SHADOW}}
    skin.update({region_of(p): {region_of(p): {"y": 50, "width": 80, "height": 100}} for p in pages})
    animations = {}
    for name in NAMES:
        duration = DURATIONS.get(name, 0.5)
        animations[name] = {"bones": {"root": {"translate": [{"time": 0}, {"time": duration, "x": 2}]}}}
    head = {
        "skeleton": {"hash": file_name, "spine": "3.6.53", "x": -40, "y": 0, "width": 80, "height": 100},
        "bones": [{"name": "root"}],
        "slots": slots,
        "skins": {"default": skin},
    }
    # One member and one animation a line: small files that still read well in a diff.
    lines = ['  "%s": %s,' % (key, json.dumps(value)) for key, value in head.items()]
    lines.append('  "animations": {')
    lines.append(",\n".join('    "%s": %s' % (name, json.dumps(animations[name])) for name in NAMES))
    lines.append("  }")
    return "{\n" + "\n".join(lines) + "\n}\n"


def atlas(pages):
    blocks = []
    for page in pages:
        blocks.append("%s\nsize: 4,4\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n%s\n"
                      "  xy: 0, 0\n  size: 4, 4\n" % (page, region_of(page)))
    return "\n".join(blocks)


def plist(row):
    name, number, attack, base, damage, icon, atlas_name, effects, sounds, subs = row
    monster = number == 6

    def strings(items):
        return "".join("        <string>%s</string>\n" % item for item in items)

    entries = [
        ("AttackType", str(number)),
        ("AttackMotion", attack),
        ("BaseMotion", base or "base.json"),
        ("DamageMotion", damage or "damage.json"),
        ("IconMotion", icon or "icon.json"),
        ("Atlas", atlas_name or "character.atlas"),
    ]
    body = "".join("    <key>%s</key><string>%s</string>\n" % entry for entry in entries)
    arrays = [("DamageEffects", effects), ("DamageEffectSEs", sounds),
              ("FaceIconPositionXY", ["-25.000000", "-15.000000"] if monster else ["0.000000", "0.000000"]),
              ("FaceIconScaleXY", ["1.000000", "1.000000"])]
    if subs:
        arrays.insert(0, ("SubTextures", subs))
    for key, items in arrays:
        body += "    <key>%s</key>\n    <array>\n%s    </array>\n" % (key, strings(items))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
            '<plist version="1.0">\n<!-- %s -->\n<dict>\n%s</dict>\n</plist>\n' % (name, body))


def main():
    motions = {}
    atlases = {}
    for row in TYPES:
        _, number, attack, base, damage, icon, atlas_name, _, _, subs = row
        pages = PAGES + [sub + ".png" for sub in subs]
        for file_name in (attack, base or "base.json", damage or "damage.json", icon or "icon.json"):
            motions.setdefault(file_name, pages)
        atlases[atlas_name or "character.atlas"] = pages
        write(os.path.join(ROOT, "resources", "packaged", "attack_type", "%d.plist" % number), plist(row))
    # Flying units read the same motions from a folder of their own.
    for folder in ("land", "fly"):
        for file_name, pages in motions.items():
            write(os.path.join(HERE, "motion", folder, file_name), skeleton(file_name, pages))
        for file_name, pages in atlases.items():
            write(os.path.join(HERE, "atlas", folder, file_name), atlas(pages))
    for name, colour in FALLBACKS.items():
        write(os.path.join(SERVER, "images", "character_skin", name), png(4, 4, colour))


if __name__ == "__main__":
    main()
