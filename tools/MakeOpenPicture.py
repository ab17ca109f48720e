#!/usr/bin/env python3
"""Draws the picture that Open shows over the main window while a model is read (bitmap 192):
a model diagram of boxes and links under the program's name, written as an 8-bit BMP with RLE8
compression so that the resource stays small. Run it from the source folder:
    python3 tools/MakeOpenPicture.py resources/bitmaps/OpenPicture.bmp
"""
import struct
import sys

W, H = 870, 620

palette = []
def colour(r, g, b):
    if (r, g, b) not in palette:
        palette.append((r, g, b))
    return palette.index((r, g, b))

# A background that darkens from top to bottom in 32 bands.
bands = [colour(236 - i * 3, 242 - i * 2, 250 - i) for i in range(32)]
ink = colour(32, 56, 96)
link = colour(90, 110, 140)
box_fill = [colour(255, 244, 214), colour(214, 236, 255), colour(222, 248, 222)]
frame = colour(60, 80, 120)
shadow = colour(170, 180, 200)

rows = [[bands[y * 32 // H]] * W for y in range(H)]

def fill(x0, y0, x1, y1, c):
    for y in range(max(0, y0), min(H, y1)):
        row = rows[y]
        for x in range(max(0, x0), min(W, x1)):
            row[x] = c

def line(x0, y0, x1, y1, c, width=3):
    steps = max(abs(x1 - x0), abs(y1 - y0), 1)
    for i in range(steps + 1):
        x = x0 + (x1 - x0) * i // steps
        y = y0 + (y1 - y0) * i // steps
        fill(x - width // 2, y - width // 2, x + width - width // 2, y + width - width // 2, c)

def box(x, y, w, h, c):
    fill(x + 6, y + 6, x + w + 6, y + h + 6, shadow)
    fill(x, y, x + w, y + h, frame)
    fill(x + 3, y + 3, x + w - 3, y + h - 3, c)

# Block letters, 5 by 7 cells.
LETTERS = {
    'O': ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    'R': ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    'V': ["10001", "10001", "10001", "10001", "01010", "01010", "00100"],
}

def text(s, x, y, cell, c):
    for ch in s:
        for r, bits in enumerate(LETTERS[ch]):
            for k, bit in enumerate(bits):
                if bit == "1":
                    fill(x + k * cell, y + r * cell, x + (k + 1) * cell, y + (r + 1) * cell, c)
        x += 6 * cell

text("ORVO", (W - (4 * 6 - 1) * 14) // 2, 40, 14, ink)

# A small model: an actor, objects and processes joined by links.
nodes = [(90, 250), (350, 230), (610, 250), (200, 430), (480, 440), (700, 450)]
edges = [(0, 1), (1, 2), (0, 3), (1, 4), (2, 5), (3, 4), (4, 5)]
bw, bh = 150, 70
for a, b in edges:
    (xa, ya), (xb, yb) = nodes[a], nodes[b]
    line(xa + bw // 2, ya + bh // 2, xb + bw // 2, yb + bh // 2, link)
for i, (x, y) in enumerate(nodes):
    box(x, y, bw, bh, box_fill[i % 3])
    fill(x + 20, y + 22, x + bw - 20, y + 28, frame)
    fill(x + 20, y + 40, x + bw - 50, y + 46, link)

def rle8(row):
    out = bytearray()
    i = 0
    while i < len(row):
        j = i
        while j < len(row) and j - i < 255 and row[j] == row[i]:
            j += 1
        out += bytes([j - i, row[i]])
        i = j
    return out + b"\x00\x00"

data = bytearray()
for y in range(H - 1, -1, -1):  # bottom-up
    data += rle8(rows[y])
data[-2:] = b"\x00\x01"  # the last end of line becomes the end of the bitmap

pal = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
offset = 14 + 40 + len(pal)
header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 8, 1, len(data), 3780, 3780, len(palette), 0)
with open(sys.argv[1], "wb") as f:
    f.write(header + info + pal + data)
