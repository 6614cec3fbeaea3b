#!/usr/bin/env python3
"""Draws the hyperlink pointer of gxLabel: a 32 x 32 two-colour hand with the index
finger pointing up, its tip at the hot spot (12, 9). Writes hand.png beside this script
(black outline, white fill, transparent elsewhere). Standard library only."""
import pathlib
import struct
import zlib

# '.' transparent, 'X' black, 'o' white. Rows 0..8 and 28..31 are empty.
ART = {
    9:  "............XX",
    10: "...........XooX",
    11: "...........XooX",
    12: "...........XooX",
    13: "...........XooX",
    14: "...........XooXXX",
    15: "...........XooXooXXX",
    16: "...........XooXooXooXX",
    17: "........XX.XooXooXooXoX",
    18: ".......XooXXooooooooooX",
    19: ".......XoooXooooooooooX",
    20: "........XooXooooooooooX",
    21: ".........XooooooooooooX",
    22: ".........XoooooooooooX",
    23: "..........XooooooooooX",
    24: "..........XoooooooooX",
    25: "...........XooooooooX",
    26: "...........XooooooooX",
    27: "...........XXXXXXXXXX",
}
SIZE = 32
PIXEL = {".": (0, 0, 0, 0), "X": (0, 0, 0, 255), "o": (255, 255, 255, 255)}


def rows():
    for y in range(SIZE):
        line = ART.get(y, "").ljust(SIZE, ".")
        assert len(line) == SIZE, y
        yield b"\x00" + b"".join(bytes(PIXEL[c]) for c in line)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def main():
    assert ART[9][12] == "X"  # the fingertip is the hot spot
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(b"".join(rows()), 9))
    png += chunk(b"IEND", b"")
    (pathlib.Path(__file__).parent / "hand.png").write_bytes(png)


if __name__ == "__main__":
    main()
