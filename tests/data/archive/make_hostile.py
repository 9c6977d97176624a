#!/usr/bin/env python3
"""Writes the hostile archives of the unpacker's tests into hostile/ beside this script.

Run it from anywhere; the output is the same byte for byte on every run (fixed times and contents).
Every archive but the last two starts with a harmless "ok.txt", so a test can see that nothing of a
refused archive was written, not even what came before the fault. The tests unpack them with small
limits: at most 64 entries, 64 KiB in all, and a ratio of 100 for entries above 16 KiB.

  absolute.zip        "//tmp/dh_hostile_absolute.txt": still absolute once one leading "/" is dropped
  dot_dot.zip         "../dh_hostile_dot_dot.txt"
  dot_dot_inner.zip   "images/../../dh_hostile_inner.txt": leaves the folder half-way down the name
  backslash.zip       "..\\dh_hostile_backslash.txt"
  nul.zip             "evil.txt<NUL>.png": the name holds a zero byte (patched in after writing)
  symlink.zip         a symbolic link "link" to "/tmp", then "link/dh_hostile_link.txt": the link is
                      skipped, so the second entry lands in a real folder "link" inside
  too_many.zip        65 small entries
  too_large.zip       three 30000-byte entries of incompressible bytes: 90000 bytes in all
  bomb.zip            60000 zero bytes deflated to a few hundred: a ratio far above 100
  size_lie.zip        an entry whose headers say 10 bytes while its data inflates to 5000
  late_damage.zip     "ok.txt", "second.txt", then "third.txt" whose data is changed after writing
  clash.zip           a file "clash" and then "clash/inner.txt", which needs "clash" to be a folder
  empty.zip           no entries at all
  leading_slash.zip   "/images/a.png" (harmless: written as images/a.png), then "ok.txt"
  harmless.zip        what a good archive holds: "readme.txt" (deflated), a folder "images/" and
                      "images/pattern.bin" (20000 stored bytes: two full 8192-byte chunks and a
                      short one)
"""

import os
import random
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "hostile")
DATE = (2020, 1, 2, 3, 4, 6)
OK = ("ok.txt", b"harmless\n")


def info(name, compression=zipfile.ZIP_STORED, mode=0o100644):
    entry = zipfile.ZipInfo(name, date_time=DATE)
    entry.compress_type = compression
    entry.create_system = 3  # Unix, so the mode in external_attr is read
    entry.external_attr = mode << 16
    return entry


def write(name, entries):
    path = os.path.join(OUT, name)
    with zipfile.ZipFile(path, "w") as archive:
        for entry in entries:
            archive.writestr(info(entry[0], *entry[2:]), entry[1])
    return path


def special(name, data, compression=zipfile.ZIP_STORED, mode=0o100644):
    return (name, data, compression, mode)


def patch_all(path, old, new):
    """Replaces every occurrence of old by new (same length) in the file: both headers of a name."""
    assert len(old) == len(new)
    with open(path, "rb") as f:
        data = f.read()
    assert data.count(old) == 2, (path, data.count(old))
    with open(path, "wb") as f:
        f.write(data.replace(old, new))


def header_offsets(path, name):
    with zipfile.ZipFile(path) as archive:
        return archive.getinfo(name).header_offset


def main():
    os.makedirs(OUT, exist_ok=True)
    noise = random.Random(20)

    write("absolute.zip", [OK, ("//tmp/dh_hostile_absolute.txt", b"absolute\n")])
    write("dot_dot.zip", [OK, ("../dh_hostile_dot_dot.txt", b"dot dot\n")])
    write("dot_dot_inner.zip", [OK, ("images/../../dh_hostile_inner.txt", b"inner\n")])
    write("backslash.zip", [OK, ("..\\dh_hostile_backslash.txt", b"backslash\n")])

    nul = write("nul.zip", [OK, ("evil.txtX.png", b"nul\n")])
    patch_all(nul, b"evil.txtX.png", b"evil.txt\x00.png")

    write("symlink.zip", [OK, special("link", b"/tmp", mode=0o120777),
                          ("link/dh_hostile_link.txt", b"through the link\n")])
    write("too_many.zip", [OK] + [("many/%02d.txt" % i, b"x") for i in range(64)])
    write("too_large.zip", [OK] + [("large/%d.bin" % i, bytes(noise.getrandbits(8) for _ in range(30000)))
                                   for i in range(3)])
    write("bomb.zip", [OK, special("bomb.bin", bytes(60000), zipfile.ZIP_DEFLATED)])

    lie = write("size_lie.zip", [OK, special("lie.txt", b"a" * 5000, zipfile.ZIP_DEFLATED)])
    # The uncompressed size sits at offset 22 of the local header and 24 of the central one; both
    # are made to say 10, so the archive stays self-consistent and only the data tells the truth.
    with open(lie, "r+b") as f:
        data = bytearray(f.read())
        local = header_offsets(lie, "lie.txt")
        data[local + 22:local + 26] = (10).to_bytes(4, "little")
        central = data.rfind(b"PK\x01\x02")
        data[central + 24:central + 28] = (10).to_bytes(4, "little")
        f.seek(0)
        f.write(data)

    late = write("late_damage.zip", [OK, ("second.txt", b"second\n"), ("third.txt", b"third entry, damaged\n")])
    with open(late, "r+b") as f:
        offset = header_offsets(late, "third.txt") + 30 + len("third.txt") + 3
        f.seek(offset)
        value = f.read(1)[0]
        f.seek(offset)
        f.write(bytes([value ^ 0x5A]))

    write("clash.zip", [OK, ("clash", b"a file\n"), ("clash/inner.txt", b"needs a folder\n")])
    write("empty.zip", [])
    write("leading_slash.zip", [("/images/a.png", b"picture\n"), OK])
    write("harmless.zip", [special("readme.txt", b"DuskHollow archive fixture.\n" * 40, zipfile.ZIP_DEFLATED),
                           special("images/", b"", mode=0o40755),
                           ("images/pattern.bin", bytes((i * 7 + 3) % 256 for i in range(20000)))])


if __name__ == "__main__":
    main()
