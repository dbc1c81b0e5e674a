#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes an RGBA PNG as the 24-bit bitmap an installer's pages take,
its transparency laid on white.

    tools/png-to-bmp.py IN.png OUT.bmp
"""
import pathlib
import runpy
import struct
import sys
import types

# The PNG reader of png-to-ico.py, whose name is no module name.
png_to_ico = types.SimpleNamespace(**runpy.run_path(str(pathlib.Path(__file__).with_name("png-to-ico.py"))))


def main():
    source, out = sys.argv[1], sys.argv[2]
    width, height, rows, _ = png_to_ico.read_png(source)
    stride = (3 * width + 3) // 4 * 4
    pixels = b""
    for row in reversed(rows):
        line = bytearray()
        for i in range(0, len(row), 4):
            alpha = row[i + 3]
            line += bytes((row[i + k] * alpha + 255 * (255 - alpha)) // 255 for k in (2, 1, 0))
        pixels += bytes(line) + bytes(stride - len(line))
    head = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(out, "wb") as f:
        f.write(b"BM" + struct.pack("<IHHI", 14 + len(head) + len(pixels), 0, 0, 14 + len(head)) + head + pixels)


if __name__ == "__main__":
    main()
