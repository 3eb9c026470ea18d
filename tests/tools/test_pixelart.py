"""Checks the picture tool and the boards' picture sources.

Usage: test_pixelart.py REPO_ROOT. The generated files are read back with the
small decoders below, written from the file format rather than from the tool.
"""

import os
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

REPO = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else
                       os.path.join(os.path.dirname(__file__), "..", ".."))
TOOL = os.path.join(REPO, "tools", "pixelart.py")

# Every picture the two plug-ins' resources name, by folder.
REQUIRED_SOURCES = {
    "widgets/art": ["led-lit.icon"],
    "fourkey/art": ["led-dark.icon", "key-released.icon", "key-held.icon",
                    "pointing-hand.cursor", "schematic.draw"],
    "fullboard/art": ["led-dark.icon", "key-released.icon", "key-pressed.icon",
                      "pointing-hand.cursor", "logo.draw"],
}
BITMAP_FORMATS = {"schematic.draw": (211, 260, 1), "logo.draw": (75, 108, 8)}
CURSOR_HOTSPOT = (12, 1)
LED_LENS_MAX = (24, 20)  # the lens is an oval of about 22 x 18 pixels
LED_PITCH = 30           # rows below this overlap the next LED of the column


def read_bytes(path):
    with open(path, "rb") as handle:
        return handle.read()


def run_tool(source, workdir):
    stem, extension = os.path.splitext(os.path.basename(source))
    output = os.path.join(workdir, stem + {".icon": ".ico", ".cursor": ".cur",
                                           ".draw": ".bmp"}[extension])
    preview = os.path.join(workdir, stem + ".png")
    result = subprocess.run([sys.executable, TOOL, source, output, preview],
                            capture_output=True, text=True)
    return result, output, preview


def read_icon(path):
    """(type, width, height, hotspot or None, pixel(x, y) -> (colour, masked))."""
    data = read_bytes(path)
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    assert (reserved, count) == (0, 1), "one image per file"
    w, h, colours, _, field1, field2, size, offset = struct.unpack_from("<BBBBHHII", data, 6)
    header = struct.unpack_from("<IiiHHIIiiII", data, offset)
    assert header[0] == 40 and header[1] == w and header[2] == 2 * h, header
    assert header[3] == 1 and header[4] == 4 and colours == 16, "16 colours at 4 bpp"
    assert offset + size == len(data), "directory size matches the image"
    bits = data[offset + 40 + 16 * 4:]
    stride, mask_stride = (w * 4 + 31) // 32 * 4, (w + 31) // 32 * 4
    masks = bits[stride * h:]
    assert len(masks) == mask_stride * h

    def pixel(x, y):
        row = h - 1 - y
        byte = bits[row * stride + x // 2]
        colour = byte >> 4 if x % 2 == 0 else byte & 0x0F
        masked = masks[row * mask_stride + x // 8] >> (7 - x % 8) & 1
        return colour, masked
    if kind == 1:
        assert (field1, field2) == (1, 4), "icon entry: 1 plane, 4 bits"
        return kind, w, h, None, pixel
    return kind, w, h, (field1, field2), pixel


def read_bitmap(path):
    """(width, height, bits, palette, pixel(x, y) -> palette index)."""
    data = read_bytes(path)
    magic, size, _, _, offset = struct.unpack_from("<2sIHHI", data, 0)
    assert magic == b"BM" and size == len(data)
    _, w, h, planes, bits, compression, _, _, _, used, _ = struct.unpack_from("<IiiHHIIiiII", data, 14)
    assert planes == 1 and compression == 0 and h > 0
    palette = [tuple(data[54 + 4 * i: 57 + 4 * i][::-1]) for i in range(used)]
    assert offset == 54 + 4 * used
    stride = (w * bits + 31) // 32 * 4
    assert len(data) - offset == stride * h

    def pixel(x, y):
        bit = x * bits
        byte = data[offset + (h - 1 - y) * stride + bit // 8]
        return byte >> (8 - bits - bit % 8) & ((1 << bits) - 1)
    return w, h, bits, palette, pixel


def read_png_size(path):
    data = read_bytes(path)
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    position, chunks = 8, {}
    while position < len(data):
        length, kind = struct.unpack_from(">I4s", data, position)
        body = data[position + 8: position + 8 + length]
        crc, = struct.unpack_from(">I", data, position + 8 + length)
        assert crc == zlib.crc32(kind + body), f"bad CRC in {kind}"
        chunks.setdefault(kind, b"")
        chunks[kind] += body
        position += 12 + length
    width, height = struct.unpack_from(">II", chunks[b"IHDR"])
    assert len(zlib.decompress(chunks[b"IDAT"])) == height * (1 + 3 * width)
    return width, height


class BoardPictures(unittest.TestCase):
    """The real sources build into what the resource tables ask for."""

    @classmethod
    def setUpClass(cls):
        cls.workdir = tempfile.TemporaryDirectory()
        cls.built = {}
        for folder, names in REQUIRED_SOURCES.items():
            for name in names:
                source = os.path.join(REPO, folder, name)
                out = os.path.join(cls.workdir.name, folder.replace("/", "-"))
                os.makedirs(out, exist_ok=True)
                cls.built[folder, name] = run_tool(source, out)

    @classmethod
    def tearDownClass(cls):
        cls.workdir.cleanup()

    def test_every_source_builds_with_a_preview(self):
        for (folder, name), (result, output, preview) in self.built.items():
            with self.subTest(source=f"{folder}/{name}"):
                self.assertEqual(result.returncode, 0, result.stderr)
                width, height = BITMAP_FORMATS.get(name, (32, 32))[:2]
                shown = read_png_size(preview)
                scale = shown[0] // width
                self.assertGreaterEqual(scale, 1)
                self.assertEqual(shown, (width * scale, height * scale))

    def test_icons_and_cursors_are_32x32_with_a_transparent_surround(self):
        for (folder, name), (_, output, _) in self.built.items():
            if name.endswith(".draw"):
                continue
            with self.subTest(source=f"{folder}/{name}"):
                kind, w, h, hotspot, pixel = read_icon(output)
                self.assertEqual((w, h), (32, 32))
                self.assertEqual(kind, 2 if name.endswith(".cursor") else 1)
                masks = {pixel(x, y)[1] for x in range(w) for y in range(h)}
                self.assertEqual(masks, {0, 1}, "both opaque and transparent pixels")
                for x, y in ((0, 0), (31, 0), (0, 31), (31, 31)):
                    self.assertEqual(pixel(x, y), (0, 1), "transparent: black under a set mask")
                if hotspot is not None:
                    self.assertEqual(hotspot, CURSOR_HOTSPOT)
                    self.assertEqual(pixel(*hotspot)[1], 0, "the hot spot is on the hand")

    def test_led_lens_fits_its_pitch(self):
        for (folder, name), (_, output, _) in self.built.items():
            if not name.startswith("led-"):
                continue
            with self.subTest(source=f"{folder}/{name}"):
                _, w, h, _, pixel = read_icon(output)
                opaque = [(x, y) for x in range(w) for y in range(h) if pixel(x, y)[1] == 0]
                xs, ys = [x for x, _ in opaque], [y for _, y in opaque]
                size = (max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)
                self.assertLessEqual(size, LED_LENS_MAX)
                self.assertLess(max(ys), LED_PITCH)

    def test_bitmaps_have_their_size_and_depth(self):
        for name, (width, height, bits) in BITMAP_FORMATS.items():
            folder = next(f for f, names in REQUIRED_SOURCES.items() if name in names)
            with self.subTest(source=name):
                w, h, b, palette, _ = read_bitmap(self.built[folder, name][1])
                self.assertEqual((w, h, b), (width, height, bits))
                self.assertEqual(len(palette), 1 << bits)
                if bits == 1:
                    self.assertEqual(palette, [(0, 0, 0), (255, 255, 255)])


class Encoding(unittest.TestCase):
    """Small fixtures whose every pixel is known, so packing faults show."""

    def setUp(self):
        self.workdir = tempfile.TemporaryDirectory()
        self.addCleanup(self.workdir.cleanup)

    def build(self, name, text):
        source = os.path.join(self.workdir.name, name)
        with open(source, "w", encoding="utf-8") as handle:
            handle.write(text)
        result, output, _ = run_tool(source, self.workdir.name)
        self.assertEqual(result.returncode, 0, result.stderr)
        return output

    def test_cursor_rows_run_top_down_in_the_source(self):
        grid = ["R" + "." * 30 + "W"] + ["." * 32] * 30 + ["K" * 32]
        output = self.build("probe.cursor", "hotspot 31 0\ncolour . transparent\n"
                            "colour R red\ncolour W white\ncolour K black\ngrid\n"
                            + "\n".join(grid) + "\n")
        kind, _, _, hotspot, pixel = read_icon(output)
        self.assertEqual((kind, hotspot), (2, (31, 0)))
        cases = {(0, 0): (9, 0), (31, 0): (15, 0), (1, 0): (0, 1),
                 (5, 31): (0, 0), (5, 15): (0, 1)}
        for point, expected in cases.items():
            self.assertEqual(pixel(*point), expected, point)

    def test_one_bit_drawing_with_a_padded_row(self):
        output = self.build("probe.draw", "canvas 9 3 1\nink black\n"
                            "repeat 3 4 0\nfill-rect 0 0 0 0\nend\nline 0 2 8 2\n")
        w, h, bits, palette, pixel = read_bitmap(output)
        black = palette.index((0, 0, 0))
        drawn = {(x, y) for x in range(w) for y in range(h) if pixel(x, y) == black}
        self.assertEqual(drawn, {(0, 0), (4, 0), (8, 0)} | {(x, 2) for x in range(9)})

    def test_eight_bit_drawing_keeps_each_colour(self):
        output = self.build("probe.draw", "canvas 3 2 8\nink #123456\nfill-rect 0 0 0 1\n"
                            "gradient #000000 #ff0000 0 1\nfill-rect 2 0 2 1\n")
        _, _, _, palette, pixel = read_bitmap(output)
        colours = [[palette[pixel(x, y)] for x in range(3)] for y in range(2)]
        self.assertEqual(colours, [[(0x12, 0x34, 0x56), (255, 255, 255), (0, 0, 0)],
                                   [(0x12, 0x34, 0x56), (255, 255, 255), (255, 0, 0)]])


GRID_HEAD = "colour . transparent\ncolour K black\ngrid\n"
ROW = "." * 32 + "\n"
MALFORMED = [
    # (file name, source text, line named, words of the message)
    ("a.icon", GRID_HEAD + ROW + "." * 31 + "\n", 5, "31 wide"),
    ("a.icon", GRID_HEAD + ROW + "." * 31 + "Q\n", 5, "'Q' at column 32"),
    ("a.icon", "# note\ncolour K crimson\ngrid\n" + ROW, 2, "unknown colour"),
    ("a.icon", "colour K #ff0000\ngrid\n" + ROW, 1, "unknown colour"),
    ("a.icon", "hotspot 1 1\n" + GRID_HEAD + ROW, 1, "expected"),
    ("a.icon", "colour . transparent\n", 1, "no 'grid'"),
    ("a.cursor", GRID_HEAD + ROW, 4, "hotspot"),
    ("a.cursor", "hotspot 40 1\n" + GRID_HEAD + ROW, 1, "outside"),
    ("a.draw", "canvas 10 10 4\n", 1, "1 or 8"),
    ("a.draw", "canvas 10 10 1\nink red\n", 2, "black and white"),
    ("a.draw", "canvas 10 10 1\nline 0 0 5\n", 2, "X Y pairs"),
    ("a.draw", "canvas 10 10 1\nrect 0 0 x 5\n", 2, "whole number"),
    ("a.draw", "canvas 10 10 1\n\nsquiggle 1 2\n", 3, "unknown command"),
    ("a.draw", "canvas 10 10 1\nrepeat 2 1 1\nline 0 0 1 1\n", 2, "without 'end'"),
    ("a.draw", "canvas 10 10 1\nend\n", 2, "without 'repeat'"),
    ("a.draw", 'canvas 10 10 1\ntext 0 0 "Vcc"\n', 2, "no 'c'"),
    ("a.draw", "canvas 2 200 8\ngradient #000000 #ff0000 0 199\nfill-rect 0 0 0 199\n"
               "gradient #000000 #0000ff 0 199\nfill-rect 1 0 1 199\n", 5, "more than 256"),
]


class Rejection(unittest.TestCase):
    def test_malformed_sources_name_file_and_line_and_write_nothing(self):
        for name, text, line, words in MALFORMED:
            with self.subTest(source=text), tempfile.TemporaryDirectory() as workdir:
                source = os.path.join(workdir, name)
                with open(source, "w", encoding="utf-8") as handle:
                    handle.write(text)
                result, output, preview = run_tool(source, workdir)
                self.assertEqual(result.returncode, 1)
                self.assertTrue(result.stderr.startswith(f"{source}:{line}: "), result.stderr)
                self.assertIn(words, result.stderr)
                self.assertFalse(os.path.exists(output) or os.path.exists(preview))


if __name__ == "__main__":
    unittest.main(verbosity=1)
