#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the version texts of a Windows executable's version resource, one
"BLOCK KEY=VALUE" a line, from what `wrestool -x --raw --type=16` (icoutils)
extracts:

    wrestool -x --raw --type=16 PROGRAM.exe | windows/ci/version-info.py
"""
import struct
import sys


def node(data, pos):
    """One entry of the resource: its key, its text value (or None) and
    its children; and where the next entry starts."""
    length, value_length, kind = struct.unpack_from("<HHH", data, pos)
    end = pos + length
    key_end = pos + 6
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[pos + 6:key_end].decode("utf-16-le")
    at = (key_end + 2 + 3) & ~3
    value = None
    if value_length:
        size = value_length * 2 if kind == 1 else value_length
        if kind == 1:
            value = data[at:at + size].decode("utf-16-le").rstrip("\0")
        at = (at + size + 3) & ~3
    children = []
    while at < end:
        child, at = node(data, at)
        children.append(child)
        at = (at + 3) & ~3
    return (key, value, children), end


def main():
    data = sys.stdin.buffer.read()
    if not data:
        raise SystemExit("no version resource")
    (key, _, children), _ = node(data, 0)
    for section in children:
        if section[0] != "StringFileInfo":
            continue
        for block in section[2]:
            for name, value, _ in block[2]:
                print(f"{block[0]} {name}={value}")


if __name__ == "__main__":
    main()
