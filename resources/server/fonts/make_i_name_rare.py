#!/usr/bin/env python3
"""Writes the name fonts of the reward showcase pages of the sample pack into this folder:
"i-name-rare<r>" for the rarities 1 to 5 and "i-name-rare<r>-limit" for units with a limit-break
range, each drawn as the other bitmap fonts of the pack are (make_gsan_serif2.py: the printable
ASCII characters at size 32, one 256 x 192 page of its own).

Run this from anywhere: python3 resources/server/fonts/make_i_name_rare.py
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_found = importlib.util.spec_from_file_location("make_gsan_serif2", os.path.join(HERE, "make_gsan_serif2.py"))
_fonts = importlib.util.module_from_spec(_found)
_found.loader.exec_module(_fonts)

_fonts.NAMES = ["i-name-rare%d%s" % (r, suffix) for r in range(1, 6) for suffix in ("", "-limit")]

if __name__ == "__main__":
    _fonts.main()
