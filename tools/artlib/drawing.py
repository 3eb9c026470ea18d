"""Bitmap sources: a small drawing language, rendered pixel by pixel.

    canvas 211 260 1          width, height, bits per pixel (1 or 8); starts white
    ink black                 colour of what follows: a VGA name or #rrggbb
    gradient #102040 #2080a0 0 107   vertical blend from row 0 to row 107
    width 3                   stroke width of lines and outlines (odd widths are exact)
    line X Y X Y ...          a polyline
    rect X0 Y0 X1 Y1          outline; corners are inclusive
    fill-rect X0 Y0 X1 Y1
    ellipse CX CY RX RY       outline; fill-ellipse fills
    arc CX CY RX RY FROM TO   part of an outline, degrees clockwise from east
    polygon X Y X Y ...       closed outline; fill-polygon fills
    text X Y "P1.{i}" [SCALE] built-in 5x7 font, top left at X Y
    repeat N DX DY ... end    the block N times, moved by DX DY each time;
                              {i} or {i+K} in its text is the repeat count
"""

import math
import re

from . import font
from .picture import Picture
from .source import VGA_BY_NAME, SourceError, read_lines

WHITE = VGA_BY_NAME["white"]
BLACK = VGA_BY_NAME["black"]
MAX_COLOURS = {1: 2, 8: 256}

# Argument shapes: x and y are coordinates moved by repeats, n plain numbers,
# and a trailing '*' means "any number of further x y pairs".
SHAPES = {
    "line": "xyxy*", "polygon": "xyxyxy*", "fill-polygon": "xyxyxy*",
    "rect": "xyxy", "fill-rect": "xyxy",
    "ellipse": "xynn", "fill-ellipse": "xynn", "arc": "xynnnn",
}
TEXT = re.compile(r'text\s+(-?\d+)\s+(-?\d+)\s+"([^"]*)"(?:\s+(\d+))?$')
COUNTER = re.compile(r"\{i(?:\+(\d+))?\}")


def read_drawing(path):
    lines = read_lines(path)
    if not lines:
        raise SourceError(path, 1, "empty source: start with 'canvas W H BITS'")
    canvas = Canvas(lines[0])
    body, _ = _block(lines[1:], opener=None)
    for line, offset, counter in _expand(body, (0, 0), 0):
        canvas.run(line, offset, counter)
    return canvas.picture


def _block(lines, opener):
    """Nests repeat blocks: a list of lines and ('repeat', line, body) items."""
    items = []
    while lines:
        line, lines = lines[0], lines[1:]
        word = line.words()[0]
        if word == "end":
            if opener is None:
                line.fail("'end' without 'repeat'")
            return items, lines
        if word == "repeat":
            body, lines = _block(lines, opener=line)
            items.append(("repeat", line, body))
        else:
            items.append(line)
    if opener is not None:
        opener.fail("'repeat' without 'end'")
    return items, []


def _expand(items, offset, counter):
    """Yields each drawing line with the offset and counter it is drawn with."""
    for item in items:
        if not isinstance(item, tuple):
            yield item, offset, counter
            continue
        _, line, body = item
        words = line.words()
        if len(words) != 4:
            line.fail("expected 'repeat N DX DY'")
        count, dx, dy = (line.integer(word) for word in words[1:])
        for index in range(count):
            moved = (offset[0] + dx * index, offset[1] + dy * index)
            yield from _expand(body, moved, index)


class Canvas:
    """Runs drawing lines on a picture, checking colours against the depth."""

    def __init__(self, line):
        words = line.words()
        if len(words) != 4 or words[0] != "canvas":
            line.fail("the first line must be 'canvas W H BITS'")
        width, height, bits = (line.integer(word) for word in words[1:])
        if bits not in MAX_COLOURS:
            line.fail(f"bits per pixel must be 1 or 8, got {bits}")
        if not (0 < width <= 4096 and 0 < height <= 4096):
            line.fail(f"canvas size {width}x{height} is out of range")
        self.picture = Picture(width, height, fill=WHITE, bits=bits)
        self.used = {WHITE}
        self.ink = lambda x, y: BLACK
        self.width = 1

    def run(self, line, offset, counter):
        words = line.words()
        command = words[0]
        if command == "ink" and len(words) == 2:
            colour = line.colour(words[1])
            self._check_depth(line, [colour])
            self.ink = lambda x, y: colour
        elif command == "gradient" and len(words) == 5:
            top, bottom = line.colour(words[1]), line.colour(words[2])
            y0, y1 = line.integer(words[3]) + offset[1], line.integer(words[4]) + offset[1]
            self._check_depth(line, [top, bottom])
            self.ink = _blend(top, bottom, y0, y1)
        elif command == "width" and len(words) == 2:
            self.width = line.integer(words[1])
            if self.width < 1:
                line.fail("width must be at least 1")
        elif command == "text":
            self._text(line, offset, counter)
        elif command in SHAPES:
            self._shape(line, command, _arguments(line, SHAPES[command], offset))
        else:
            line.fail(f"unknown command or wrong number of arguments: '{line.text}'")
        if len(self.used) > MAX_COLOURS[self.picture.bits]:
            line.fail(f"more than {MAX_COLOURS[self.picture.bits]} colours "
                      f"at {self.picture.bits} bits per pixel")

    def _check_depth(self, line, colours):
        if self.picture.bits == 1 and any(c not in (BLACK, WHITE) for c in colours):
            line.fail("a 1-bit picture is drawn in black and white only")

    def plot(self, x, y):
        if 0 <= x < self.picture.width and 0 <= y < self.picture.height:
            colour = self.ink(x, y)
            self.picture.rows[y][x] = colour
            self.used.add(colour)

    def fill(self, box, inside):
        x0, y0, x1, y1 = box
        for y in range(math.floor(y0), math.ceil(y1) + 1):
            for x in range(math.floor(x0), math.ceil(x1) + 1):
                if inside(x, y):
                    self.plot(x, y)

    def _shape(self, line, command, args):
        half = self.width / 2
        if command in ("line", "polygon"):
            points = list(zip(args[0::2], args[1::2]))
            if command == "polygon":
                points.append(points[0])
            for start, end in zip(points, points[1:]):
                self.fill(_grow(_bounds([start, end]), half),
                          lambda x, y, s=start, e=end: _distance(x, y, s, e) <= half)
        elif command == "rect":
            x0, y0, x1, y1 = args
            self._shape(line, "polygon", [x0, y0, x1, y0, x1, y1, x0, y1])
        elif command == "fill-rect":
            x0, y0, x1, y1 = args
            self.fill((min(x0, x1), min(y0, y1), max(x0, x1), max(y0, y1)),
                      lambda x, y: True)
        elif command == "fill-polygon":
            points = list(zip(args[0::2], args[1::2]))
            self.fill(_bounds(points), lambda x, y: _inside_polygon(x, y, points))
        else:
            cx, cy, rx, ry = args[:4]
            if rx < 0 or ry < 0:
                line.fail("radii must not be negative")
            if command == "fill-ellipse":
                ring = lambda x, y: _ellipse(x, y, cx, cy, rx, ry) <= 1
            else:
                ring = lambda x, y: (_ellipse(x, y, cx, cy, rx + half, ry + half) <= 1
                                     and _ellipse(x, y, cx, cy, rx - half, ry - half) > 1)
            if command == "arc":
                start, stop = args[4], args[5]
                outline = ring
                ring = lambda x, y: outline(x, y) and _angle_within(x - cx, y - cy, start, stop)
            self.fill(_grow((cx, cy, cx, cy), max(rx, ry) + half), ring)

    def _text(self, line, offset, counter):
        match = TEXT.match(line.text)
        if not match:
            line.fail('expected \'text X Y "STRING" [SCALE]\'')
        x, y = int(match.group(1)) + offset[0], int(match.group(2)) + offset[1]
        scale = int(match.group(4) or 1)
        if scale < 1:
            line.fail("text scale must be at least 1")
        string = COUNTER.sub(lambda m: str(counter + int(m.group(1) or 0)), match.group(3))
        for index, char in enumerate(string):
            pixels = font.glyph_pixels(char)
            if pixels is None:
                line.fail(f"the built-in font has no '{char}'")
            left = x + index * font.ADVANCE * scale
            for dx, dy in pixels:
                for sy in range(scale):
                    for sx in range(scale):
                        self.plot(left + dx * scale + sx, y + dy * scale + sy)


def _arguments(line, shape, offset):
    words = line.words()[1:]
    repeating = shape.endswith("*")
    fixed = shape.rstrip("*")
    if len(words) < len(fixed) or (not repeating and len(words) != len(fixed)) \
            or (repeating and len(words) % 2):
        line.fail(f"'{line.words()[0]}' takes " + (
            f"{len(fixed) // 2} or more X Y pairs" if repeating
            else f"{len(fixed)} numbers"))
    kinds = fixed + "xy" * ((len(words) - len(fixed)) // 2)
    moved = {"x": offset[0], "y": offset[1], "n": 0}
    return [line.integer(word) + moved[kind] for word, kind in zip(words, kinds)]


def _blend(top, bottom, y0, y1):
    def colour(x, y):
        t = 0.0 if y1 == y0 else min(1.0, max(0.0, (y - y0) / (y1 - y0)))
        return tuple(round(a + (b - a) * t) for a, b in zip(top, bottom))
    return colour


def _bounds(points):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return min(xs), min(ys), max(xs), max(ys)


def _grow(box, by):
    return box[0] - by, box[1] - by, box[2] + by, box[3] + by


def _distance(x, y, start, end):
    (ax, ay), (bx, by) = start, end
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length))
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


def _ellipse(x, y, cx, cy, rx, ry):
    """Below 1 inside the ellipse; a zero radius is a line of pixels."""
    def term(d, r):
        if r <= 0:
            return 0.0 if d == 0 else math.inf
        return (d / r) ** 2
    return term(x - cx, rx) + term(y - cy, ry)


def _angle_within(dx, dy, start, stop):
    angle = math.degrees(math.atan2(dy, dx)) % 360
    return (angle - start) % 360 <= (stop - start) % 360


def _inside_polygon(x, y, points):
    """Even-odd rule at the pixel centre, nudged off the vertices' rows."""
    y += 1e-6
    inside = False
    for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
        if (ay > y) != (by > y) and x <= ax + (y - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return inside
