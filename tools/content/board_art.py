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


def grain(x, y, seed=0):
    """A repeatable value in [0, 1) for a pixel: the texture's noise, the same on every run."""
    h = (x * 374761393 + y * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return (h ^ (h >> 16)) / 4294967296.0


def smooth(x, y, cell, seed):
    """Value noise: grain on a coarse lattice, blended, for soft patches."""
    gx, gy = x // cell, y // cell
    fx, fy = (x % cell) / cell, (y % cell) / cell
    fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
    a, b = grain(gx, gy, seed), grain(gx + 1, gy, seed)
    c, d = grain(gx, gy + 1, seed), grain(gx + 1, gy + 1, seed)
    return (a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + d * fx) * fy


def meadow(width, height):
    """Light grass for the battlefield (the map's colour tints it): soft patches and tufts."""
    def pixel(x, y):
        v = 0.80 + 0.12 * smooth(x, y, 24, 1) + 0.06 * smooth(x, y, 7, 2)
        if grain(x, y, 3) > 0.985:
            v = 1.0
        elif grain(x // 2, y // 2, 4) > 0.97:
            v -= 0.12
        c = int(255 * min(1.0, v))
        return (c, c, c, 255)
    return width, height, pixel


def sand_tile(fill, edge):
    """A free cell: sand with a soft bevel and grain."""
    def pixel(x, y):
        d = min(x, y, CELL - 1 - x, CELL - 1 - y)
        if d < 3:
            return edge
        k = 1.0 + 0.05 * (grain(x, y, 5) - 0.5)
        if d < 7:
            k *= 1.08 if (x < 7 or y < 7) else 0.9
        return tuple(min(255, int(c * k)) for c in fill[:3]) + (fill[3],)
    return CELL, CELL, pixel


def cobbles(fill, edge):
    """A locked cell: dark cobbles, each stone shaded on its own."""
    def pixel(x, y):
        d = min(x, y, CELL - 1 - x, CELL - 1 - y)
        if d < 3:
            return edge
        row = y // 27
        shift = 13 if row % 2 else 0
        col = (x + shift) // 27
        if y % 27 < 3 or (x + shift) % 27 < 3:
            return tuple(int(c * 0.7) for c in fill[:3]) + (fill[3],)
        k = 0.85 + 0.3 * grain(col, row, 6) + 0.04 * (grain(x, y, 7) - 0.5)
        if (y % 27) < 6:
            k += 0.1
        return tuple(min(255, int(c * k)) for c in fill[:3]) + (fill[3],)
    return CELL, CELL, pixel


def stone_wall(width, height, fill, mortar):
    """The wall: stone blocks with a lit top edge and a shaded foot."""
    def pixel(x, y):
        row = y // 15
        shift = 20 if row % 2 else 0
        if y % 15 < 2 or (x + shift) % 40 < 2:
            return mortar
        k = 0.9 + 0.2 * grain((x + shift) // 40, row, 8) + 0.05 * (grain(x, y, 9) - 0.5)
        if y % 15 < 4:
            k += 0.12
        elif y % 15 > 12:
            k -= 0.1
        return tuple(max(0, min(255, int(c * k))) for c in fill[:3]) + (255,)
    return width, height, pixel


def planks(fill, edge, band):
    """A door: wooden planks with two iron bands."""
    def pixel(x, y):
        d = min(x, y, CELL - 1 - x, CELL - 1 - y)
        if d < 6:
            return edge
        if 22 <= y < 30 or CELL - 30 <= y < CELL - 22:
            return band
        if x % 24 < 2:
            return edge
        k = 0.9 + 0.15 * grain(x // 24, y // 9, 10) + 0.06 * (grain(x, y, 11) - 0.5)
        return tuple(max(0, min(255, int(c * k))) for c in fill[:3]) + (255,)
    return CELL, CELL, pixel


def marked_tile(ground, edge, mark, border=6, inset=3):
    """A tile over a ground picture with a rim and a mark drawn half the size in its middle: a
    cell piece (sand to lay, a plus) or the stack cell (a crate to park things in)."""
    _, _, under = ground
    _, _, sign = mark
    _, _, rim = tile(None, edge, border, inset)  # None inside the rim

    def pixel(x, y):
        outer = rim(x, y)
        if outer is not None:
            return outer
        # The mark at half size, centred.
        mx, my = (x - CELL // 4) * 2, (y - CELL // 4) * 2
        if 0 <= mx < CELL and 0 <= my < CELL:
            m = sign(mx, my)
            if m[3]:
                return m
        return under(x, y)
    return CELL, CELL, pixel


def crate(fill, edge):
    """A wooden crate seen from the front: planks in a frame with a cross brace."""
    _, _, rim = tile(None, edge, 8)

    def pixel(x, y):
        brace = abs(x - y) < 7 or abs(x + y - CELL + 1) < 7
        return rim(x, y) or (edge if brace or y % 24 <= 2 else fill)
    return CELL, CELL, pixel


def log(width, height, bark, edge, wood, ring):
    """A rolling log lying across the field: a round trunk shaded top to bottom, bark streaks
    along it, a rounded far end and its sawn face with rings at the near end."""
    ry = height / 2.0
    rx = ry * 0.45
    cy = ry - 0.5

    def inside(dx, dy, shrink=0.0):
        return (dx / (rx - shrink)) ** 2 + (dy / (ry - shrink)) ** 2 <= 1.0

    def pixel(x, y):
        dy = y - cy
        left, right = rx, width - 1 - rx
        # The sawn face: light wood with darker rings and a bark rim.
        if inside(x - right, dy):
            if not inside(x - right, dy, 3):
                return edge
            d = (((x - right) / rx) ** 2 + (dy / ry) ** 2) ** 0.5
            k = 0.95 + 0.08 * (grain(x, y, 12) - 0.5)
            c = ring if int(d * 4.5) % 2 else wood
            return tuple(max(0, min(255, int(v * k))) for v in c[:3]) + (255,)
        if x < left and not inside(x - left, dy):
            return (0, 0, 0, 0)
        if x > right or abs(dy) > ry:
            return (0, 0, 0, 0)
        if abs(dy) > ry - 3 or (x < left and not inside(x - left, dy, 3)):
            return edge
        # Round: lit along the top, shaded along the bottom; bark streaks run along the trunk.
        t = dy / ry
        k = 1.12 - 0.45 * (t + 1) / 2 - 0.25 * t * t
        k += 0.12 * (smooth(x, y, 5, 13) - 0.5)
        if grain(x // 9, y // 2, 14) > 0.8:
            k -= 0.22
        return tuple(max(0, min(255, int(v * k))) for v in bark[:3]) + (255,)
    return width, height, pixel


def solid(width, height, colour):
    return width, height, lambda x, y: colour


PICTURES = {
    "cell.png": sand_tile((222, 192, 132, 255), (168, 136, 88, 255)),
    "lock.png": cobbles((92, 86, 80, 240), (50, 46, 42, 255)),
    "frame.png": frame((255, 255, 255, 200), 3),
    "full.png": tile((200, 60, 50, 90), (200, 60, 50, 200), 3),
    "select.png": tile((90, 220, 110, 120), (60, 200, 90, 230), 5),
    "piece.png": marked_tile(sand_tile((222, 192, 132, 255), (168, 136, 88, 255)), (60, 120, 200, 255),
                             plus(CELL, (255, 255, 255, 230))),
    "stack.png": marked_tile(tile((150, 110, 200, 200), (100, 70, 160, 255), 6), (100, 70, 160, 255),
                             crate((186, 130, 74, 255), (96, 60, 30, 255)), inset=0),
    "move.png": tile((255, 220, 90, 80), (255, 200, 60, 220), 4),
    "fixed.png": tile((150, 150, 150, 120), (110, 110, 110, 220), 4),
    "plus.png": plus(CELL, (90, 230, 120, 255)),
    "range.png": disc(200, (255, 255, 255, 40), (255, 255, 255, 200), ring=6),
    "video.png": disc(60, (240, 80, 70, 255), (255, 255, 255, 255)),
    "wall.png": stone_wall(80, 45, (170, 160, 150, 255), (90, 80, 72, 255)),
    # As wide as a rolling log's lane (1.33) and as tall as its hit box (0.45).
    "log.png": log(133, 45, (150, 98, 52, 255), (70, 42, 18, 255), (226, 186, 122, 255), (176, 130, 72, 255)),
    "door.png": planks((150, 100, 55, 255), (70, 45, 20, 255), (80, 80, 90, 255)),
    "edit.png": solid(8, 8, (255, 255, 255, 255)),
    "ground.png": meadow(256, 448),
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
