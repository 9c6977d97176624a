#!/usr/bin/env python3
"""Writes the binary fixtures of the skeleton tests into this folder.

hero.png  a complete 64 x 64 RGBA PNG, the first page of hero.atlas
fx.png    a complete 16 x 16 RGBA PNG, the second page of hero.atlas

The text fixtures (hero.atlas, hero.json) are written by hand.
Run it from anywhere: python3 tests/data/skeleton/make_fixtures.py
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def png(width, height):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    rows = b"".join(b"\x00" + bytes([90, 140, 200, 255]) * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows))
            + chunk(b"IEND", b""))


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


if __name__ == "__main__":
    write("hero.png", png(64, 64))
    write("fx.png", png(16, 16))
