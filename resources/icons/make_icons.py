#!/usr/bin/env python3
"""Draws the program's small pictures with a transparent background, coverage sampled
8 x 8 per pixel: the console buttons' 16 x 16 icons (tick.png, cross.png), the console's
32 x 32 clock face (clock.png) and the console window's 16 x 16 icon (console.png)."""
import math
import struct
import zlib
from pathlib import Path

SAMPLES = 8


def distance_to_segment(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return ((px - ax - t * dx) ** 2 + (py - ay - t * dy) ** 2) ** 0.5


def strokes(segments, width):
    return lambda px, py: any(distance_to_segment(px, py, *s) <= width / 2 for s in segments)


def disc(cx, cy, radius):
    return lambda px, py: (px - cx) ** 2 + (py - cy) ** 2 <= radius * radius


def coverage(size, inside, x, y):
    hits = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            if inside(x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES):
                hits += 1
    return hits / SAMPLES**2


def draw(size, layers):
    """layers: (inside test, rgb) pairs, painted bottom to top."""
    rows = []
    for y in range(size):
        row = bytearray([0])  # filter: none
        for x in range(size):
            (r, g, b), a = layers[0][1], 0.0  # bare pixels keep the first colour
            for inside, rgb in layers:
                c = coverage(size, inside, x, y)
                if c == 0:
                    continue
                # "over": the new layer's coverage c on what lies beneath.
                na = c + a * (1 - c)
                r, g, b = ((rgb[i] * c + old * a * (1 - c)) / na for i, old in enumerate((r, g, b)))
                a = na
            row += bytes((round(r), round(g), round(b), round(255 * a)))
        rows.append(bytes(row))
    return b"".join(rows)


def png(size, pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b""))


def clock_face(size, hours, hands):
    """A white face with a dark rim, red marks at the given hours and black hands at the
    given angles (hour hand, minute hand, in degrees from twelve); strokes keep at least a
    pixel's width at small sizes, where the red centre is left out."""
    c = size / 2
    radius = c - 0.5
    marks = []
    for hour in hours:
        angle = math.radians(hour * 30)
        outer, inner = radius * 0.86, radius * (0.62 if hour % 3 == 0 else 0.72)
        marks.append((c + outer * math.sin(angle), c - outer * math.cos(angle),
                      c + inner * math.sin(angle), c - inner * math.cos(angle)))
    hour_hand = (c, c, c + radius * 0.45 * math.sin(math.radians(hands[0])),
                 c - radius * 0.45 * math.cos(math.radians(hands[0])))
    minute_hand = (c, c, c + radius * 0.68 * math.sin(math.radians(hands[1])),
                   c - radius * 0.68 * math.cos(math.radians(hands[1])))
    unit = max(size / 32, 0.8)
    layers = [
        (disc(c, c, radius), (0x20, 0x20, 0x20)),
        (disc(c, c, radius - 1.2 * unit), (0xFF, 0xFF, 0xFF)),
        (strokes(marks, 1.6 * unit), (0xD2, 0x1E, 0x1E)),
        (strokes([hour_hand], 2.4 * unit), (0, 0, 0)),
        (strokes([minute_hand], 1.6 * unit), (0, 0, 0)),
    ]
    if size >= 32:
        layers.append((disc(c, c, 1.8 * unit), (0xD2, 0x1E, 0x1E)))
    return layers


here = Path(__file__).parent
tick = [(2.5, 8.5, 6.0, 12.5), (6.0, 12.5, 13.5, 3.5)]
cross = [(3.5, 3.5, 12.5, 12.5), (12.5, 3.5, 3.5, 12.5)]
(here / "tick.png").write_bytes(png(16, draw(16, [(strokes(tick, 2.6), (0x1E, 0xA0, 0x32))])))
(here / "cross.png").write_bytes(png(16, draw(16, [(strokes(cross, 2.6), (0xD2, 0x1E, 0x1E))])))
(here / "clock.png").write_bytes(png(32, draw(32, clock_face(32, range(12), (305, 60)))))
(here / "console.png").write_bytes(png(16, draw(16, clock_face(16, (0, 3, 6, 9), (90, 0)))))
