#!/usr/bin/env python3
"""Writes the binary fixture of the text tests into this folder.

test.png    a complete 64 x 32 RGBA PNG, the page image of test.fnt (only its size is ever read)

test.fnt itself is written by hand. Run this from anywhere: python3 tests/data/text/make_fixtures.py
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def png(width, height):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    rows = b"".join(b"\x00" + bytes([255, 255, 255, 255]) * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows))
            + chunk(b"IEND", b""))


def main():
    with open(os.path.join(HERE, "test.png"), "wb") as f:
        f.write(png(64, 32))


if __name__ == "__main__":
    main()
