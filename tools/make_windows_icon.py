#!/usr/bin/env python3
"""Writes the Windows icon (.ico) from the icon's PNG sizes, each stored as PNG (Windows Vista
and later read them so).  tools/make_windows_icon.py data/icons windows/pomu.ico"""
import struct
import sys
from pathlib import Path

SIZES = (16, 32, 48, 64, 128, 256)


def main(icons: Path, output: Path) -> None:
    images = [(size, (icons / f"org.pomu.Pomu-{size}.png").read_bytes()) for size in SIZES]
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries, data = b"", b""
    for size, png in images:
        side = 0 if size == 256 else size  # 0 stands for 256
        entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(png), offset + len(data))
        data += png
    output.write_bytes(header + entries + data)


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))
