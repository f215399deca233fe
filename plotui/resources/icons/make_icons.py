#!/usr/bin/python3
"""Writes the icons of the page setup dialog's orientation picture.

    /usr/bin/python3 make_icons.py [FOLDER]

Each is a 32 x 32 icon with one 32-bit image: a white sheet with a dark edge
on a transparent ground, and on it the letter "A" turned as the drawing is
turned on the paper. Turns are counter-clockwise, as the plot rotation counts
them.
  orient_661.ico  portrait sheet, "A" upright
  orient_662.ico  portrait sheet, "A" upside down
  orient_663.ico  portrait sheet, "A" turned 90 degrees
  orient_664.ico  portrait sheet, "A" turned 270 degrees
  orient_665.ico  landscape sheet, "A" turned 90 degrees
  orient_666.ico  landscape sheet, "A" turned 270 degrees
  orient_695.ico  landscape sheet, "A" upright
  orient_696.ico  landscape sheet, "A" upside down
  sheetset_2105.ico  a small stack of sheets
  copy_824.ico  two overlapping sheets (copy to the clipboard)
and the cursors of the print preview's tools (black with a white edge):
  preview_zoom_934.cur    a magnifying glass
  preview_window_935.cur  a magnifying glass over a dashed window
  preview_pan_936.cur     four arrows
The files are written beside this script unless a folder is given.
"""
import os
import struct
import sys

SIZE = 32
CLEAR = (0, 0, 0, 0)
EDGE = (64, 64, 64, 255)
PAPER = (255, 255, 255, 255)
INK = (0, 0, 160, 255)

# The letter on a 7 x 9 grid, top row first.
LETTER_A = [
    "..###..",
    ".#...#.",
    "#.....#",
    "#.....#",
    "#######",
    "#.....#",
    "#.....#",
    "#.....#",
    "#.....#",
]


def blank():
    return [[CLEAR] * SIZE for _ in range(SIZE)]


def sheet(pixels, left, top, width, height):
    for y in range(top, top + height):
        for x in range(left, left + width):
            edge = x in (left, left + width - 1) or y in (top, top + height - 1)
            pixels[y][x] = EDGE if edge else PAPER


def turned(glyph, quarter_turns):
    """The glyph turned counter-clockwise by quarter turns."""
    rows = [list(row) for row in glyph]
    for _ in range(quarter_turns % 4):
        rows = [list(row) for row in zip(*rows)][::-1]
    return rows


def letter(pixels, quarter_turns, centre_x, centre_y, scale=2):
    glyph = turned(LETTER_A, quarter_turns)
    height, width = len(glyph), len(glyph[0])
    left = centre_x - width * scale // 2
    top = centre_y - height * scale // 2
    for gy, row in enumerate(glyph):
        for gx, cell in enumerate(row):
            if cell != "#":
                continue
            for dy in range(scale):
                for dx in range(scale):
                    pixels[top + gy * scale + dy][left + gx * scale + dx] = INK


def orientation(landscape, quarter_turns):
    pixels = blank()
    if landscape:
        sheet(pixels, 1, 6, 30, 21)
        letter(pixels, quarter_turns, 16, 16)
    else:
        sheet(pixels, 6, 1, 21, 30)
        letter(pixels, quarter_turns, 16, 16)
    return pixels


def sheet_stack():
    pixels = blank()
    for step in (2, 1, 0):
        sheet(pixels, 4 + 4 * step, 1 + 3 * step, 18, 24)
    return pixels


def icon_bytes(pixels):
    """An .ico file with one 32-bit image (BGRA rows bottom-up, then the AND mask)."""
    xor = bytearray()
    for row in reversed(pixels):
        for r, g, b, a in row:
            xor += bytes((b, g, r, a))
    mask_stride = ((SIZE + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(pixels):
        bits = bytearray(mask_stride)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    image = header + xor + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 6 + 16)
    return directory + entry + image


def copy_sheets():
    pixels = blank()
    sheet(pixels, 3, 2, 18, 22)
    sheet(pixels, 11, 8, 18, 22)
    return pixels


BLACK = (0, 0, 0, 255)
WHITE = (255, 255, 255, 255)


def dot(pixels, x, y, colour=BLACK):
    if 0 <= x < SIZE and 0 <= y < SIZE:
        pixels[y][x] = colour


def outlined(pixels):
    """A white edge around every black pixel, so the cursor shows on any ground."""
    out = [row[:] for row in pixels]
    for y in range(SIZE):
        for x in range(SIZE):
            if pixels[y][x] != BLACK:
                continue
            for dy in (-1, 0, 1):
                for dx in (-1, 0, 1):
                    nx, ny = x + dx, y + dy
                    if 0 <= nx < SIZE and 0 <= ny < SIZE and pixels[ny][nx] == CLEAR:
                        out[ny][nx] = WHITE
    return out


def magnifier(pixels):
    for y in range(SIZE):
        for x in range(SIZE):
            d = ((x - 11) ** 2 + (y - 11) ** 2) ** 0.5
            if 7 <= d <= 9:
                dot(pixels, x, y)
    for i in range(8):
        for w in range(3):
            dot(pixels, 17 + i + w, 18 + i)


def zoom_cursor():
    pixels = blank()
    magnifier(pixels)
    return outlined(pixels)


def window_cursor():
    pixels = blank()
    magnifier(pixels)
    for i in range(2, 30, 3):
        dot(pixels, i, 30), dot(pixels, i + 1, 30)
        dot(pixels, 30, i), dot(pixels, 30, i + 1)
    return outlined(pixels)


def pan_cursor():
    pixels = blank()
    for i in range(4, 28):
        dot(pixels, 16, i), dot(pixels, i, 16)
    for i in range(5):
        for j in range(-i, i + 1):
            dot(pixels, 16 + j, 3 + i), dot(pixels, 16 + j, 28 - i)
            dot(pixels, 3 + i, 16 + j), dot(pixels, 28 - i, 16 + j)
    return outlined(pixels)


def cursor_bytes(pixels, hot_x, hot_y):
    """A .cur file: an icon file of type 2 whose entry holds the hot spot."""
    data = icon_bytes(pixels)
    image = data[6 + 16:]
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, hot_x, hot_y, len(image), 6 + 16)
    return directory + entry + image


CURSORS = {
    "preview_zoom_934.cur": (zoom_cursor, 11, 11),
    "preview_window_935.cur": (window_cursor, 11, 11),
    "preview_pan_936.cur": (pan_cursor, 16, 16),
}


ICONS = {
    "orient_661.ico": lambda: orientation(False, 0),
    "orient_662.ico": lambda: orientation(False, 2),
    "orient_663.ico": lambda: orientation(False, 1),
    "orient_664.ico": lambda: orientation(False, 3),
    "orient_665.ico": lambda: orientation(True, 1),
    "orient_666.ico": lambda: orientation(True, 3),
    "orient_695.ico": lambda: orientation(True, 0),
    "orient_696.ico": lambda: orientation(True, 2),
    "sheetset_2105.ico": sheet_stack,
    "copy_824.ico": copy_sheets,
}


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for name, draw in ICONS.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(icon_bytes(draw()))
    for name, (draw, hot_x, hot_y) in CURSORS.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(cursor_bytes(draw(), hot_x, hot_y))
    return 0


if __name__ == "__main__":
    sys.exit(main())
