#!/usr/bin/env python3
"""Draws the board's small pictures (cell tiles, markers, wall, doors, the stack cell, hints) as
PNG files under assets/Sprites/Board/. Plain shapes at 100 pixels per world unit, so a cell tile
of 107 pixels is one cell of 1.07 units. Deterministic: the same bytes on every run.

  board_art.py            writes the files
  board_art.py --check    exits 1 when a committed file differs from what this script draws
"""
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets", "Sprites", "Board")
CELL = 107


def png(width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")


def tile(fill, edge, border=4, inset=0):
    def pixel(x, y):
        if x < inset or y < inset or x >= CELL - inset or y >= CELL - inset:
            return (0, 0, 0, 0)
        d = min(x - inset, y - inset, CELL - 1 - inset - x, CELL - 1 - inset - y)
        return edge if d < border else fill
    return CELL, CELL, pixel


def frame(colour, border=5):
    return tile((0, 0, 0, 0), colour, border)


def hatched(fill, line, edge):
    def pixel(x, y):
        d = min(x, y, CELL - 1 - x, CELL - 1 - y)
        if d < 3:
            return edge
        return line if (x + y) % 18 < 3 else fill
    return CELL, CELL, pixel


def disc(size, fill, edge, ring=0):
    r = size / 2.0

    def pixel(x, y):
        d = ((x + 0.5 - r) ** 2 + (y + 0.5 - r) ** 2) ** 0.5
        if d > r:
            return (0, 0, 0, 0)
        if ring and d < r - ring:
            return fill
        return edge if d > r - 4 else fill
    return size, size, pixel


def plus(size, colour):
    def pixel(x, y):
        arm = size // 6
        c = size // 2
        if abs(x - c) <= arm and 12 <= y < size - 12 or abs(y - c) <= arm and 12 <= x < size - 12:
            return colour
        return (0, 0, 0, 0)
    return size, size, pixel


def bricks(width, height, fill, mortar):
    def pixel(x, y):
        row = y // 15
        shift = 20 if row % 2 else 0
        if y % 15 < 2 or (x + shift) % 40 < 2:
            return mortar
        return fill
    return width, height, pixel


def solid(width, height, colour):
    return width, height, lambda x, y: colour


PICTURES = {
    "cell.png": tile((196, 170, 120, 255), (150, 122, 80, 255)),
    "lock.png": hatched((72, 66, 60, 235), (92, 86, 78, 235), (50, 46, 42, 255)),
    "frame.png": frame((255, 255, 255, 200), 3),
    "full.png": tile((200, 60, 50, 90), (200, 60, 50, 200), 3),
    "select.png": tile((90, 220, 110, 120), (60, 200, 90, 230), 5),
    "piece.png": tile((120, 190, 240, 255), (60, 120, 200, 255), 6, 3),
    "stack.png": tile((150, 110, 200, 200), (100, 70, 160, 255), 6),
    "move.png": tile((255, 220, 90, 80), (255, 200, 60, 220), 4),
    "fixed.png": tile((150, 150, 150, 120), (110, 110, 110, 220), 4),
    "plus.png": plus(CELL, (90, 230, 120, 255)),
    "range.png": disc(200, (255, 255, 255, 40), (255, 255, 255, 200), ring=6),
    "video.png": disc(60, (240, 80, 70, 255), (255, 255, 255, 255)),
    "wall.png": bricks(80, 45, (150, 90, 70, 255), (90, 60, 50, 255)),
    "door.png": tile((120, 80, 40, 255), (70, 45, 20, 255), 6),
    "edit.png": solid(8, 8, (255, 255, 255, 255)),
    "ground.png": solid(8, 8, (255, 255, 255, 255)),
    "tab.png": disc(60, (250, 240, 90, 200), (200, 160, 30, 255), ring=10),
}


def main():
    check = "--check" in sys.argv
    stale = []
    os.makedirs(OUT, exist_ok=True)
    for name, (w, h, pixel) in sorted(PICTURES.items()):
        data = png(w, h, pixel)
        path = os.path.join(OUT, name)
        if check:
            if not os.path.exists(path) or open(path, "rb").read() != data:
                stale.append(name)
            continue
        with open(path, "wb") as f:
            f.write(data)
    for name in stale:
        print("out of date: assets/Sprites/Board/%s (run tools/content/board_art.py)" % name, file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
