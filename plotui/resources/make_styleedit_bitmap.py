#!/usr/bin/python3
"""Writes styleedit.bmp, the picture of the plot style table edit button:
a 16 x 16 24-bit bitmap of a table (a grid) with a pen across it.

    /usr/bin/python3 make_styleedit_bitmap.py [FOLDER]
"""
import os
import struct
import sys

SIZE = 16
GROUND = (212, 208, 200)  # button face
GRID = (96, 96, 96)
CELL = (255, 255, 255)
PEN = (0, 64, 192)
TIP = (32, 32, 32)


def pixels():
    rows = [[GROUND] * SIZE for _ in range(SIZE)]
    for y in range(2, 12):
        for x in range(1, 11):
            on_line = (y - 2) % 3 == 0 or (x - 1) % 3 == 0
            rows[y][x] = GRID if on_line else CELL
    for step in range(9):  # the pen, from the lower left up to the right
        x, y = 5 + step, 14 - step
        for dx in (0, 1):
            if 0 <= x + dx < SIZE and 0 <= y < SIZE:
                rows[y][x + dx] = TIP if step < 2 else PEN
    return rows


def bitmap_bytes(rows):
    stride = (SIZE * 3 + 3) // 4 * 4
    data = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        data += line + bytes(stride - len(line))
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    file_header = struct.pack("<2sIHHI", b"BM", 14 + len(header) + len(data), 0, 0, 14 + len(header))
    return file_header + header + data


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(folder, "styleedit.bmp"), "wb") as out:
        out.write(bitmap_bytes(pixels()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
