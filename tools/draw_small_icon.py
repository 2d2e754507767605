#!/usr/bin/env python3
"""Draws the 16 x 16 icon pixel by pixel: at that size the scaled-down drawing of
org.pomu.Pomu.svg is a pale sheet with faint lines. Same picture (a record sheet with a table
on a blue tile, an orange badge with a check mark), in full-strength colours on whole pixels.
  tools/draw_small_icon.py data/icons/org.pomu.Pomu-16.png"""
import struct
import sys
import zlib

COLOURS = {
    ".": (0, 0, 0, 0),          # transparent corner
    "B": (0x2F, 0x5D, 0x8C, 255),  # the tile
    "W": (0xFF, 0xFF, 0xFF, 255),  # the sheet
    "H": (0x6F, 0x8F, 0xB3, 255),  # the sheet's title strip
    "L": (0x1F, 0x3F, 0x60, 255),  # the table's lines
    "O": (0xE8, 0x70, 0x3A, 255),  # the badge
    "C": (0xFF, 0xFF, 0xFF, 255),  # the check mark
}

PICTURE = [
    ".BBBBBBBBBBBBBB.",
    "BBBBBBBBBBBBBBBB",
    "BBWWWWWWWWWWWWBB",
    "BBWHHHHHHHHHHWBB",
    "BBWWWWWWWWWWWWBB",
    "BBWLLLLLLLLLLWBB",
    "BBWWWLWWWWWWWWBB",
    "BBWLLLLLLLLLLWBB",
    "BBWWWLWWWWOOOWBB",
    "BBWLLLLLLOOOOOBB",
    "BBWWWLWWOOOOOCOB",
    "BBWLLLLLOOOOCOOB",
    "BBWWWLWWOCOCOOOB",
    "BBWWWWWWWOCOOOBB",
    "BBBBBBBBBBOOOBBB",
    ".BBBBBBBBBBBBBB.",
]


def png(rows):
    raw = b"".join(b"\0" + bytes(c for name in row for c in COLOURS[name]) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(
            ">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    assert len(PICTURE) == 16 and all(len(row) == 16 for row in PICTURE)
    with open(sys.argv[1], "wb") as out:
        out.write(png(PICTURE))
