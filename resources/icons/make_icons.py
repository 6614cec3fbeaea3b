#!/usr/bin/env python3
"""Draws the console buttons' 16 x 16 icons (tick.png, cross.png) with a transparent
background: thick anti-aliased strokes, coverage sampled 8 x 8 per pixel."""
import struct
import zlib
from pathlib import Path

SIZE = 16
SAMPLES = 8


def distance_to_segment(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return ((px - ax - t * dx) ** 2 + (py - ay - t * dy) ** 2) ** 0.5


def draw(segments, width, rgb):
    rows = []
    for y in range(SIZE):
        row = bytearray([0])  # filter: none
        for x in range(SIZE):
            hits = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    px, py = x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES
                    if any(distance_to_segment(px, py, *s) <= width / 2 for s in segments):
                        hits += 1
            row += bytes(rgb) + bytes([round(255 * hits / SAMPLES**2)])
        rows.append(bytes(row))
    return b"".join(rows)


def png(pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b""))


here = Path(__file__).parent
tick = [(2.5, 8.5, 6.0, 12.5), (6.0, 12.5, 13.5, 3.5)]
cross = [(3.5, 3.5, 12.5, 12.5), (12.5, 3.5, 3.5, 12.5)]
(here / "tick.png").write_bytes(png(draw(tick, 2.6, (0x1E, 0xA0, 0x32))))
(here / "cross.png").write_bytes(png(draw(cross, 2.6, (0xD2, 0x1E, 0x1E))))
