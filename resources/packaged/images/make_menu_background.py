#!/usr/bin/env python3
"""Writes the placeholder of the menu scene's common background into the packaged pack.

images/common/bg.jpg  the background every menu scene centres on its background frame, 640 x 1136
                      (tall enough for the tallest screens); packaged, as the menu scene shows it
                      before the first download too. It holds the markers of a baseline JPEG up to
                      its frame header and no scan data: only the size is ever read.

Run this from anywhere: python3 resources/packaged/images/make_menu_background.py
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
WIDTH, HEIGHT = 640, 1136


def jpeg_header(width, height):
    """Start of image, a JFIF segment, a one-component baseline frame header, end of image."""
    app0 = b"\xff\xe0" + struct.pack(">H", 16) + b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00"
    frame = b"\x08" + struct.pack(">HH", height, width) + b"\x01" + b"\x01\x11\x00"
    sof0 = b"\xff\xc0" + struct.pack(">H", len(frame) + 2) + frame
    return b"\xff\xd8" + app0 + sof0 + b"\xff\xd9"


def main():
    path = os.path.join(HERE, "common", "bg.jpg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(jpeg_header(WIDTH, HEIGHT))


if __name__ == "__main__":
    main()
