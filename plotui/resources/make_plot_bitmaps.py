#!/usr/bin/python3
"""Writes the Plot dialog's button pictures, 16 x 16 24-bit bitmaps:
contract.bmp and expand.bmp (a double arrow to the left / right, the
options panel folding in or out) and stampsettings.bmp (a stamp over a line
of text).

    /usr/bin/python3 make_plot_bitmaps.py [FOLDER]
"""
import os
import sys

from make_styleedit_bitmap import GROUND, SIZE, bitmap_bytes

ARROW = (0, 0, 0)
STAMP = (160, 32, 32)
TEXT = (96, 96, 96)


def arrows(pointing_left):
    rows = [[GROUND] * SIZE for _ in range(SIZE)]
    for start in (3, 8):  # two chevrons
        for i in range(5):
            for y in (7 - i, 8 + i):
                x = start + i if pointing_left else start + 4 - i
                rows[y][x] = ARROW
                rows[y][x + 1] = ARROW
    return rows


def stamp():
    rows = [[GROUND] * SIZE for _ in range(SIZE)]
    for y in range(1, 4):  # the handle
        for x in range(6, 10):
            rows[y][x] = STAMP
    for x in range(7, 9):
        rows[4][x] = STAMP
        rows[5][x] = STAMP
    for y in range(6, 9):  # the foot
        for x in range(3, 13):
            rows[y][x] = STAMP
    for y in (11, 13):  # the stamped lines
        for x in range(2, 14):
            rows[y][x] = TEXT
    return rows


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for name, rows in (("contract.bmp", arrows(True)), ("expand.bmp", arrows(False)), ("stampsettings.bmp", stamp())):
        with open(os.path.join(folder, name), "wb") as out:
            out.write(bitmap_bytes(rows))
    return 0


if __name__ == "__main__":
    sys.exit(main())
