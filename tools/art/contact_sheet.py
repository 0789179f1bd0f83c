#!/usr/bin/env python3
"""Lays sprites of data/art/*.art side by side over the night sky, to look at.

    python3 tools/art/contact_sheet.py OUT.png SCALE COLUMNS PATH_PREFIX...

Every sprite whose path starts with one of the prefixes goes in, in file order, COLUMNS to a row,
each enlarged SCALE times (1 is the size a phone at pixel ratio 1 shows).
"""

import glob
import os
import struct
import sys
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
SKY = (0x10, 0x14, 0x2A)


def load_sprites():
    sprites = []
    for name in sorted(glob.glob(os.path.join(ROOT, "data", "art", "*.art"))):
        palette = {}
        lines = open(name).read().split("\n")
        i = 0
        while i < len(lines):
            words = lines[i].split()
            if words[:1] == ["palette"]:
                colour = words[2]
                rgba = [int(colour[j:j + 2], 16) for j in range(0, len(colour), 2)]
                palette[words[1]] = tuple(rgba + [255] * (4 - len(rgba)))
            elif words[:1] == ["sprite"]:
                width, height = int(words[2]), int(words[3])
                rows = lines[i + 1:i + 1 + height]
                sprites.append((words[1], width, height, rows, dict(palette)))
                i += height
            i += 1
    return sprites


def main():
    out, scale, columns, prefixes = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4:]
    chosen = [s for s in load_sprites() if any(s[0].startswith(p) for p in prefixes)]
    cell_w = max(s[1] for s in chosen) + 4
    cell_h = max(s[2] for s in chosen) + 4
    rows = (len(chosen) + columns - 1) // columns
    width, height = cell_w * columns * scale, cell_h * rows * scale
    image = [[SKY] * width for _ in range(height)]
    for n, (_, w, h, lines, palette) in enumerate(chosen):
        ox = (n % columns) * cell_w + (cell_w - w) // 2
        oy = (n // columns) * cell_h + (cell_h - h) // 2
        for y, line in enumerate(lines):
            for x, key in enumerate(line):
                if key == ".":
                    continue
                r, g, b, a = palette[key]
                mixed = tuple((c * a + s * (255 - a)) // 255 for c, s in zip((r, g, b), SKY))
                for dy in range(scale):
                    for dx in range(scale):
                        image[(oy + y) * scale + dy][(ox + x) * scale + dx] = mixed
    write_png(out, width, height, image)
    print(f"{len(chosen)} sprites")


def write_png(path, width, height, image):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\0" + bytes(c for pixel in row for c in pixel) for row in image)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


if __name__ == "__main__":
    main()
