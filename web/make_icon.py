#!/usr/bin/env python3
"""Draws the app's home-screen icon from one of the game's own pixel-art files.

usage: make_icon.py ART_FILE SIZE OUT.png [--maskable]

The picture is scaled by whole pixels onto a square of the theme colour, inside the middle 80%
so that a launcher's squircle mask never cuts it. A maskable icon may be cut to the circle of
80% of its size: its picture fits inside that circle (a square of 80% / sqrt(2) of the size).
"""
import math
import re
import struct
import sys
import zlib

BACKGROUND = (0x1C, 0x1A, 0x28, 0xFF)


def read_art(path):
    palette, rows = {}, []
    for line in open(path, encoding="utf-8").read().splitlines():
        line = line.rstrip()
        entry = re.fullmatch(r"(\S) = (transparent|#[0-9a-fA-F]{6})", line)
        if entry:
            value = entry.group(2)
            palette[entry.group(1)] = None if value == "transparent" else tuple(
                int(value[i:i + 2], 16) for i in (1, 3, 5)) + (0xFF,)
        elif line and not line.startswith("#") and " " not in line:
            rows.append(line)
    if not rows or len({len(row) for row in rows}) != 1:
        sys.exit(f"{path}: not a single-frame picture")
    return palette, rows


def write_png(path, size, pixels):
    raw = b"".join(b"\0" + bytes(c for pixel in pixels[y * size:(y + 1) * size] for c in pixel)
                   for y in range(size))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


def main():
    art, size, out = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    fit = 0.8 / math.sqrt(2) if "--maskable" in sys.argv[4:] else 0.8
    palette, rows = read_art(art)
    height, width = len(rows), len(rows[0])
    scale = max(1, int(size * fit) // max(width, height))
    left, top = (size - width * scale) // 2, (size - height * scale) // 2
    pixels = [BACKGROUND] * (size * size)
    for y, row in enumerate(rows):
        for x, key in enumerate(row):
            colour = palette.get(key)
            if colour is None:
                continue
            for dy in range(scale):
                start = (top + y * scale + dy) * size + left + x * scale
                pixels[start:start + scale] = [colour] * scale
    write_png(out, size, pixels)


if __name__ == "__main__":
    main()
