"""The smallest complete PNG the fixture scripts need: one colour, 8-bit RGBA, no filtering.

Every fixture script writes its pictures through png(), so they all come out the same way and the
same run after run (zlib's default level, no time stamps).
"""
import os
import struct
import zlib


def _chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def png(width, height, rgba):
    """A width x height PNG with every pixel of the colour rgba, a tuple of four bytes."""
    rows = b"".join(b"\x00" + bytes(rgba) * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n"
            + _chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + _chunk(b"IDAT", zlib.compress(rows))
            + _chunk(b"IEND", b""))


def write_pictures(folder, pictures):
    """Writes each (name, width, height, rgba) of the list as a one-colour PNG under the folder."""
    for name, width, height, rgba in pictures:
        path = os.path.join(folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            out.write(png(width, height, rgba))
