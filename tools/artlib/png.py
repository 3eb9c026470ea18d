"""PNG previews for review: scaled up, with a checkerboard behind transparency."""

import struct
import zlib

CHECKER = ((0xE8, 0xE8, 0xE8), (0xB8, 0xB8, 0xB8))
CHECKER_CELL = 4  # preview pixels per checkerboard square


def preview_scale(picture):
    """Small pictures are enlarged so single pixels can be judged."""
    return max(1, 256 // max(picture.width, picture.height))


def png_bytes(picture):
    scale = preview_scale(picture)
    width, height = picture.width * scale, picture.height * scale
    raw = bytearray()
    for y in range(height):
        raw.append(0)  # no row filter
        source = picture.rows[y // scale]
        for x in range(width):
            pixel = source[x // scale]
            if pixel is None:
                pixel = CHECKER[(x // CHECKER_CELL + y // CHECKER_CELL) % 2]
            raw += bytes(pixel)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header)
            + _chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + _chunk(b"IEND", b""))


def _chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data
            + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
