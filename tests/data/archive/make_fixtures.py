#!/usr/bin/env python3
"""Writes the zip fixtures of the archive reader's tests into this folder.

Run it from anywhere; the output is the same byte for byte on every run (fixed times and contents).

  good.zip          five entries in a known order: a deflated text, a folder, a stored binary of
                    20000 bytes (two full 8192-byte chunks and a short one), an empty file, and a
                    file whose name is 600 bytes long
  truncated.zip     good.zip cut short in the middle of its data: no central directory is left
  crc_mismatch.zip  three entries: "stored.bin" and "deflated.txt" each have one byte of their
                    data changed after the archive was written (so their CRCs no longer match),
                    "intact.txt" is untouched
"""

import os
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
DATE = (2020, 1, 2, 3, 4, 6)

README = b"DuskHollow archive fixture.\n" * 40
BINARY = bytes((i * 7 + 3) % 256 for i in range(20000))
LONG_NAME = "long/" + "n" * 591 + ".txt"  # 600 bytes
INTACT = b"This entry is left as it was written.\n"
DEFLATED = b"A deflated entry whose data is changed after writing.\n" * 20


def info(name, compression):
    entry = zipfile.ZipInfo(name, date_time=DATE)
    entry.compress_type = compression
    entry.external_attr = (0o40755 << 16) | 0x10 if name.endswith("/") else 0o100644 << 16
    return entry


def write_zip(path, entries):
    with zipfile.ZipFile(path, "w") as archive:
        for name, data, compression in entries:
            archive.writestr(info(name, compression), data)


def data_offset(path, name):
    """Offset of the first byte of an entry's data: after its local header, name and extra field."""
    with zipfile.ZipFile(path) as archive:
        header = archive.getinfo(name).header_offset
    with open(path, "rb") as f:
        f.seek(header)
        local = f.read(30)
    name_length = int.from_bytes(local[26:28], "little")
    extra_length = int.from_bytes(local[28:30], "little")
    return header + 30 + name_length + extra_length


def flip_byte(path, offset):
    with open(path, "r+b") as f:
        f.seek(offset)
        value = f.read(1)[0]
        f.seek(offset)
        f.write(bytes([value ^ 0x5A]))


def main():
    good = os.path.join(HERE, "good.zip")
    write_zip(good, [
        ("readme.txt", README, zipfile.ZIP_DEFLATED),
        ("images/", b"", zipfile.ZIP_STORED),
        ("images/pattern.bin", BINARY, zipfile.ZIP_STORED),
        ("empty.txt", b"", zipfile.ZIP_STORED),
        (LONG_NAME, b"long name\n", zipfile.ZIP_STORED),
    ])

    with open(good, "rb") as f:
        whole = f.read()
    with open(os.path.join(HERE, "truncated.zip"), "wb") as f:
        f.write(whole[: len(whole) // 2])

    damaged = os.path.join(HERE, "crc_mismatch.zip")
    write_zip(damaged, [
        ("stored.bin", BINARY[:3000], zipfile.ZIP_STORED),
        ("deflated.txt", DEFLATED, zipfile.ZIP_DEFLATED),
        ("intact.txt", INTACT, zipfile.ZIP_STORED),
    ])
    flip_byte(damaged, data_offset(damaged, "stored.bin") + 1000)
    # Late in the deflate stream, where a change alters the output without breaking the stream's
    # structure, so the mismatch is found by the CRC and not by the decompressor.
    with zipfile.ZipFile(damaged) as archive:
        compressed = archive.getinfo("deflated.txt").compress_size
    flip_byte(damaged, data_offset(damaged, "deflated.txt") + compressed - 4)


if __name__ == "__main__":
    main()
