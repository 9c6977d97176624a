#!/usr/bin/env python3
"""Writes the event openings' layouts: the road's beside this script, the tests' under tests/data/Speak.

EventSummaryLayer1.ccbi: the opening of event 1, as large as the window. A dusk backdrop, the
event's title at the top, one line per talk (each fades in during its talk timeline), the closing
line, the "next" prompt that blinks while the layer waits over the wide "Next" control button
(onPressToNext) in the lower middle (at 320, 300, where the road's script taps), and the "Skip"
control button (onPressToSkip) at the top right, under the header.
Timelines: the talks "1", "2" and "3" (half a second each, chaining to "loop"), "loop" (one
second, chaining to itself), the closing "last" and the skip closing "last_skip" (half a second
each, chaining to "last_loop", which holds the closing line and repeats, so a tree dump shows when
the closing has played).

Test layouts (tests/data/Speak/ccbi/eventsummary/):
EventSummaryLayer901.ccbi: the road's shape with a talk "0" (what a skip plays there) and only
talk "1".
EventSummaryLayer902.ccbi: talk "1" alone, without "loop", "last" or "last_skip".
EventSummaryLayer903.ccbi: a plain layer as root, not an event summary layer.

Run this from anywhere: python3 resources/server/ccbi/eventsummary/make_event_summary_layouts.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
TEST_DATA = os.path.join(HERE, "..", "..", "..", "..", "tests", "data", "Speak", "ccbi", "eventsummary")
FONT = "fonts/mplus-1c-bold.ttf"
BUTTON = {"normal": "phtml/sp/image/com/blue-s-btn.png", "highlighted": "phtml/sp/image/com/red-s-btn.png"}
TALK_SECONDS = 0.5
LOOP_SECONDS = 1.0
CLOSING_SECONDS = 0.5


def label(text, position, size=26, visible=True, animations=None):
    node = {"class": "Label", "font": FONT, "fontSize": size, "text": text, "horizontalAlignment": "center",
            "verticalAlignment": "center", "anchor": [0.5, 0.5], "position": position}
    if not visible:
        node["visible"] = False
    if animations:
        node["animations"] = animations
    return node


def button(title, position, selector, size=(160, 64)):
    return {"class": "ControlButton", "title": title, "font": FONT, "fontSize": 24, "preferredSize": list(size),
            "anchor": [0.5, 0.5], "position": position, "backgrounds": BUTTON, "selector": selector}


BUTTONS = [button("Skip", {"x": 560, "y": 100, "corner": "topLeft"}, "onPressToSkip", (140, 64)),
           button("Next", [320, 300], "onPressToNext", (240, 80))]


def fade_in(seconds):
    """Shown from the start, fading in over the first part of the timeline and held."""
    return {"visible": [{"time": 0, "value": True, "easing": "instant"}],
            "opacity": [{"time": 0, "value": 0}, {"time": seconds * 0.6, "value": 255}]}


def held():
    return {"visible": [{"time": 0, "value": True, "easing": "instant"}],
            "opacity": [{"time": 0, "value": 255}]}


def blink(seconds):
    return {"visible": [{"time": 0, "value": True, "easing": "instant"}],
            "opacity": [{"time": 0, "value": 255}, {"time": seconds / 2, "value": 60},
                        {"time": seconds, "value": 255}]}


def timeline(name, ident, duration, chained=-1):
    return {"name": name, "id": ident, "duration": duration, "chainedId": chained}


def opening(title, talks, closing, skip_talk=None):
    """An opening with the talks 1..n (and "0" when skip_talk is given), loop, last and last_skip."""
    numbered = ([(0, skip_talk)] if skip_talk is not None else []) + list(enumerate(talks, start=1))
    names = [str(number) for number, _ in numbered]
    ids = {name: ident for ident, name in enumerate(names + ["loop", "last", "last_skip", "last_loop"])}
    lines = [label(text, [320, 560], visible=False, animations={str(number): fade_in(TALK_SECONDS)})
             for number, text in numbered]
    children = [
        {"class": "LayerColor", "size": {"width": 100, "height": 100, "widthUnit": "percent",
                                         "heightUnit": "percent"}, "color": [40, 28, 70], "opacity": 255},
        label(title, {"x": 320, "y": 110, "corner": "topLeft"}, size=34),
        *lines,
        label(closing, [320, 480], size=30, visible=False,
              animations={"last": fade_in(CLOSING_SECONDS), "last_skip": fade_in(CLOSING_SECONDS),
                          "last_loop": held()}),
        label("Next >", [320, 370], size=20, visible=False, animations={"loop": blink(LOOP_SECONDS)}),
        *BUTTONS,
    ]
    timelines = [timeline(name, ids[name], TALK_SECONDS, ids["loop"]) for name in names]
    timelines += [timeline("loop", ids["loop"], LOOP_SECONDS, ids["loop"]),
                  timeline("last", ids["last"], CLOSING_SECONDS, ids["last_loop"]),
                  timeline("last_skip", ids["last_skip"], CLOSING_SECONDS, ids["last_loop"]),
                  timeline("last_loop", ids["last_loop"], LOOP_SECONDS, ids["last_loop"])]
    return {"root": {"class": "EventSummaryLayer", "children": children}, "timelines": timelines}


def road():
    return opening("The Lantern Festival",
                   ["The lanterns of the Hollow are lit.", "For three nights the spirits walk with us.",
                    "Bring your party to the festival square!"],
                   "The festival begins!")


def with_talk_zero():
    return opening("Test opening", ["The only talk."], "The end.", skip_talk="Skipped ahead.")


def talk_alone():
    return {"root": {"class": "EventSummaryLayer", "children": [
        label("The only talk.", [320, 560], visible=False, animations={"1": fade_in(TALK_SECONDS)}),
        *BUTTONS,
    ]}, "timelines": [timeline("1", 0, TALK_SECONDS)]}


def not_an_opening():
    return {"root": {"class": "Layer", "children": [label("Not an opening.", [320, 480])]},
            "timelines": [timeline("1", 0, TALK_SECONDS)]}


def write(folder, name, layout):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "w") as out:
        json.dump(layout, out, indent=1)
        out.write("\n")


if __name__ == "__main__":
    write(HERE, "EventSummaryLayer1.ccbi", road())
    for name, layout in (("EventSummaryLayer901.ccbi", with_talk_zero()), ("EventSummaryLayer902.ccbi", talk_alone()),
                         ("EventSummaryLayer903.ccbi", not_an_opening())):
        write(os.path.normpath(TEST_DATA), name, layout)
