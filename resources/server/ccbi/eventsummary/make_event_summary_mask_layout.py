#!/usr/bin/env python3
"""Writes the footer mask of the event summary scene.

ccbi/eventsummary/
  EventSummaryMaskLayer.ccbi  the footer's dark band, laid over the footer frame while the event's
                              opening plays

Run this from anywhere: python3 resources/server/ccbi/eventsummary/make_event_summary_mask_layout.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))

BAND = {"width": 100, "widthUnit": "percent", "height": 96}

LAYOUTS = {
    "EventSummaryMaskLayer.ccbi": {
        "root": {"class": "EventSummaryMaskLayer", "size": dict(BAND),
                 "children": [{"class": "LayerColor", "color": [0, 0, 0], "opacity": 128, "size": dict(BAND)}]}},
}

for name, layout in LAYOUTS.items():
    with open(os.path.join(HERE, name), "w") as out:
        json.dump(layout, out, indent=2)
        out.write("\n")
