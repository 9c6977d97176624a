#!/usr/bin/env python3
"""Writes the binary fixtures of the scene tests into this folder.

tiny.png     a complete 3 x 5 RGBA PNG
sheet.png    a complete 64 x 32 RGBA PNG, the texture of the sprite-sheet plists
photo.jpg    the markers of a 7 x 9 baseline JPEG up to its frame header (no scan data: only the
             header is ever read); a comment segment holding the bytes FF C0 comes first, so a
             reader that scans bytes instead of walking segments finds a wrong size
particle_embedded.plist  a particle file whose texture is tiny.png, gzipped and base64-encoded

Run it from anywhere: python3 tests/data/scene/make_fixtures.py
"""
import base64
import gzip
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

from pngwriter import png  # noqa: E402  (the shared writer lives one folder up)


# The colour of every pixel of the scene pictures.
COLOUR = (200, 100, 50, 255)


def jpeg(width, height):
    soi = b"\xff\xd8"
    app0 = b"\xff\xe0" + struct.pack(">H", 16) + b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00"
    comment_body = b"x\xff\xc0\x00\x11\x08"
    comment = b"\xff\xfe" + struct.pack(">H", len(comment_body) + 2) + comment_body
    components = b"\x01\x22\x00\x02\x11\x01\x03\x11\x01"
    sof0_body = b"\x08" + struct.pack(">HH", height, width) + b"\x03" + components
    sof0 = b"\xff\xc0" + struct.pack(">H", len(sof0_body) + 2) + sof0_body
    return soi + app0 + comment + sof0 + b"\xff\xd9"


PARTICLE_TEMPLATE = """<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>duration</key><real>-1</real>
    <key>maxParticles</key><integer>20</integer>
    <key>particleLifespan</key><real>1</real>
    <key>particleLifespanVariance</key><real>0</real>
    <key>emitterType</key><integer>0</integer>
    <key>textureFileName</key><string>embedded_particle.png</string>
    <key>textureImageData</key><string>{data}</string>
</dict>
</plist>
"""


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


def main():
    tiny = png(3, 5, COLOUR)
    write("tiny.png", tiny)
    write("sheet.png", png(64, 32, COLOUR))
    write("photo.jpg", jpeg(7, 9))
    embedded = base64.b64encode(gzip.compress(tiny, mtime=0)).decode("ascii")
    write("particle_embedded.plist", PARTICLE_TEMPLATE.format(data=embedded).encode("utf-8"))


if __name__ == "__main__":
    main()
