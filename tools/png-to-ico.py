#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Packs square RGBA PNG files into one Windows icon.

    tools/png-to-ico.py OUT.ico IN.png...

Sizes below 256 go in as 32-bit bitmaps, which every Windows reads; 256 px
as the PNG itself, as Windows wants it. The standard library only.
"""
import struct
import sys
import zlib


def read_png(path):
    """Width, height and rows of RGBA bytes of an 8- or 16-bit RGB or RGBA PNG
    (an opaque picture comes out of rsvg-convert as RGB)."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path}: not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
    width, height, depth, colour, _, _, interlace = header
    if colour not in (2, 6) or depth not in (8, 16) or interlace:
        raise SystemExit(f"{path}: not a plain RGB or RGBA PNG")
    channels = 4 if colour == 6 else 3
    step = channels * depth // 8
    stride = width * step
    raw = zlib.decompress(idat)
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = row[i - step] if i >= step else 0
            b = previous[i]
            c = previous[i - step] if i >= step else 0
            if kind == 1:
                row[i] = (row[i] + a) & 0xFF
            elif kind == 2:
                row[i] = (row[i] + b) & 0xFF
            elif kind == 3:
                row[i] = (row[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        previous = row
        row = row[::2] if depth == 16 else row
        if channels == 3:
            row = b"".join(row[i:i + 3] + b"\xff" for i in range(0, len(row), 3))
        rows.append(bytes(row))
    return width, height, rows, data


def bitmap(width, height, rows):
    """A 32-bit BGRA bitmap, bottom row first, with its all-clear AND mask."""
    head = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b"".join(bytes(row[i + k] for i in range(0, len(row), 4) for k in (2, 1, 0, 3))
                      for row in reversed(rows))
    mask = bytes(((width + 31) // 32 * 4) * height)
    return head + pixels + mask


def main():
    out, inputs = sys.argv[1], sys.argv[2:]
    images = []
    for path in inputs:
        width, height, rows, data = read_png(path)
        images.append((width, height, data if width >= 256 else bitmap(width, height, rows)))
    offset = 6 + 16 * len(images)
    entries, bodies = b"", b""
    for width, height, body in images:
        entries += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(body), offset)
        bodies += body
        offset += len(body)
    with open(out, "wb") as f:
        f.write(struct.pack("<HHH", 0, 1, len(images)) + entries + bodies)


if __name__ == "__main__":
    main()
