#!/usr/bin/env python3
"""Writes the sample pictures of the first-clear, reward, friend and PvP result pages.

images/battleresult/
  pvp_text_hp.png, pvp_text_damage.png, pvp_text_alive.png
                    120 x 32, the row captions of the PvP start page (the alive caption's
                    position and width place every win mark)
  pvp_win_mark.png  48 x 48, the win mark
  pvp_dead_mark.png 64 x 64, the mark over a party icon whose unit fell
  episode_next.png  160 x 40, the first-clear page's next-episode mark
  pvp_header_frame.png 640 x 120, pvp_footer_frame.png 640 x 80: the places of the PvP header and
                    footer pictures, which take the server's picture within their own size
images/common/
  empty.png         1 x 1 clear, what the PvP header and footer show when the result names none
phtml/sp/image/result/
  first_clear_item.png, reward_item_1.png, reward_item_2.png
                    96 x 96, the prizes of the fixture results
  pvp_header.png    640 x 120, pvp_footer.png 640 x 80: the PvP fixture's two pictures

Run this from anywhere: python3 resources/server/images/battleresult/make_result_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = os.path.dirname(os.path.dirname(HERE))
ROOT = os.path.dirname(os.path.dirname(SERVER))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))

from pngwriter import write_pictures  # noqa: E402  (the fixture scripts' shared writer)

PICTURES = [
    ("images/battleresult/pvp_text_hp.png", 120, 32, (230, 80, 80, 255)),
    ("images/battleresult/pvp_text_damage.png", 120, 32, (230, 160, 60, 255)),
    ("images/battleresult/pvp_text_alive.png", 120, 32, (80, 180, 90, 255)),
    ("images/battleresult/pvp_win_mark.png", 48, 48, (250, 210, 40, 255)),
    ("images/battleresult/pvp_dead_mark.png", 64, 64, (40, 40, 40, 200)),
    ("images/battleresult/episode_next.png", 160, 40, (90, 120, 230, 255)),
    ("images/battleresult/pvp_header_frame.png", 640, 120, (30, 30, 30, 255)),
    ("images/battleresult/pvp_footer_frame.png", 640, 80, (30, 30, 30, 255)),
    ("images/common/empty.png", 1, 1, (0, 0, 0, 0)),
    ("phtml/sp/image/result/first_clear_item.png", 96, 96, (200, 170, 60, 255)),
    ("phtml/sp/image/result/reward_item_1.png", 96, 96, (120, 200, 220, 255)),
    ("phtml/sp/image/result/reward_item_2.png", 96, 96, (200, 120, 220, 255)),
    ("phtml/sp/image/result/pvp_header.png", 640, 120, (60, 60, 120, 255)),
    ("phtml/sp/image/result/pvp_footer.png", 640, 80, (120, 60, 60, 255)),
]

write_pictures(SERVER, PICTURES)
