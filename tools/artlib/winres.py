"""Writers of the Windows resource file formats: .ico, .cur and .bmp."""

import struct

from .source import VGA_PALETTE

BITMAPINFOHEADER = struct.Struct("<IiiHHIIiiII")
BITMAPFILEHEADER = struct.Struct("<2sIHHI")
ICONDIR = struct.Struct("<HHH")
ICONDIRENTRY = struct.Struct("<BBBBHHII")
ICON_TYPE, CURSOR_TYPE = 1, 2


def icon_bytes(picture):
    """A one-image .ico, or a .cur when the picture has a hot spot.

    Transparent pixels are 1 in the AND mask and black in the colour bits, so
    the screen shows through unchanged."""
    colour_bits = _rows(picture, 4, lambda p: 0 if p is None else VGA_PALETTE.index(p))
    mask_bits = _rows(picture, 1, lambda p: 1 if p is None else 0)
    header = BITMAPINFOHEADER.pack(
        BITMAPINFOHEADER.size, picture.width, picture.height * 2, 1, 4, 0,
        len(colour_bits) + len(mask_bits), 0, 0, 16, 0)
    image = header + _palette(VGA_PALETTE) + colour_bits + mask_bits
    if picture.hotspot is None:
        kind, field1, field2 = ICON_TYPE, 1, 4  # planes, bits per pixel
    else:
        kind, (field1, field2) = CURSOR_TYPE, picture.hotspot
    entry = ICONDIRENTRY.pack(picture.width % 256, picture.height % 256, 16, 0,
                              field1, field2, len(image),
                              ICONDIR.size + ICONDIRENTRY.size)
    return ICONDIR.pack(0, kind, 1) + entry + image


def bitmap_bytes(picture):
    """A .bmp at the picture's depth: 1 bit (black, white) or 8 bits."""
    if picture.bits == 1:
        palette = [(0, 0, 0), (255, 255, 255)]
    else:
        palette = sorted(picture.colours())
        palette += [(0, 0, 0)] * (256 - len(palette))
    index = {colour: number for number, colour in reversed(list(enumerate(palette)))}
    pixels = _rows(picture, picture.bits, index.__getitem__)
    header = BITMAPINFOHEADER.pack(
        BITMAPINFOHEADER.size, picture.width, picture.height, 1, picture.bits, 0,
        len(pixels), 2835, 2835, len(palette), 0)
    offset = BITMAPFILEHEADER.size + len(header) + 4 * len(palette)
    file_header = BITMAPFILEHEADER.pack(b"BM", offset + len(pixels), 0, 0, offset)
    return file_header + header + _palette(palette) + pixels


def _palette(colours):
    return b"".join(bytes((b, g, r, 0)) for r, g, b in colours)


def _rows(picture, bits, value_of):
    """Packs pixel values bottom row first, each row padded to 4 bytes."""
    stride = (picture.width * bits + 31) // 32 * 4
    out = bytearray()
    for row in reversed(picture.rows):
        packed = bytearray(stride)
        for x, pixel in enumerate(row):
            bit = x * bits
            packed[bit // 8] |= value_of(pixel) << (8 - bits - bit % 8)
        out += packed
    return bytes(out)
