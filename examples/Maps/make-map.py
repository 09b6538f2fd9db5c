#!/usr/bin/env python3
"""Writes level.fmp, the tile map the Maps example loads, with the standard library only: a map file of the
.fmp form (an IFF "FORM" of type "FMAP"), 24 x 8 blocks of 16 x 16 pixels in 16-bit colour. Change MAP
(one character a block) or TILES and run it again to make a map of your own."""
import pathlib
import struct

BLOCK = 16

# Each character of MAP is a block: its picture and its flags (bits 0 to 3 the collision corners top left,
# top right, bottom left, bottom right, which MAPPY.BLOCKFLAG asks as flags 0 to 3; bit 4 the trigger).
MAP = """
########################
#......................#
##.......##.......##...#
#....##.......##.......#
#..........##......##..#
#...##...........##....#
#======================#
########################
""".split()

SKY = (120, 190, 255)
MORTAR = (200, 200, 190)
BRICK = (170, 70, 40)
GRASS = (60, 170, 60)
EARTH = (140, 90, 40)


def sky(x, y):
    return SKY


def wall(x, y):
    # Rows of bricks 4 pixels high, each row's joints half a brick from the last one's.
    if y % 4 == 3:
        return MORTAR
    return MORTAR if (x + (y // 4 % 2) * 4) % 8 == 7 else BRICK


def ground(x, y):
    return GRASS if y < 4 else EARTH


# character: (picture, flags); the block numbers follow this order, from 0.
TILES = {".": (sky, 0x00), "#": (wall, 0x0F), "=": (ground, 0x0F)}


def rgb565(colour):
    r, g, b = colour
    return (r >> 3) << 11 | (g >> 2) << 5 | b >> 3


def chunk(name, data):
    return name.encode("ascii") + struct.pack(">I", len(data)) + data


def fmp():
    order = list(TILES)
    width, height = len(MAP[0]), len(MAP)
    # MPHD: version 1.0, most significant byte first, map type 1 (blocks and graphics by number), the map's
    # and a block's size, 16-bit colour, 32-byte block structures, the counts, and the see-through colour
    # (magenta, which no picture here uses).
    header = struct.pack(">BBBBHHHHHHHHHHBBBB", 1, 0, 0, 1, width, height, 0, 0, BLOCK, BLOCK, 16, 32,
                         len(order), len(order), 0, 255, 0, 255)
    # BKDT: per block its background graphic (the one of the same number), no foregrounds, no user values.
    blocks = b"".join(struct.pack(">IIII15xB", n, 0, 0, 0, TILES[c][1]) for n, c in enumerate(order))
    graphics = b"".join(struct.pack(">H", rgb565(TILES[c][0](x, y)))
                        for c in order for y in range(BLOCK) for x in range(BLOCK))
    body = b"".join(struct.pack(">H", order.index(c)) for row in MAP for c in row)
    chunks = chunk("MPHD", header) + chunk("BKDT", blocks) + chunk("BGFX", graphics) + chunk("BODY", body)
    return b"FORM" + struct.pack(">I", 4 + len(chunks)) + b"FMAP" + chunks


if __name__ == "__main__":
    (pathlib.Path(__file__).resolve().parent / "level.fmp").write_bytes(fmp())
