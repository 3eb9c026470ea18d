"""Icon and cursor sources: a character grid with a colour legend.

    hotspot 12 1            cursors only: the click point, x then y
    colour . transparent    one legend line per character used in the grid
    colour K black          (the 16 VGA colour names; see source.VGA_COLOURS)
    grid                    every following line is one row of pixels
    ....KK....
"""

from .picture import Picture
from .source import SourceError, read_lines

MAX_SIDE = 256  # an icon directory entry stores each side in one byte


def read_grid(path, is_cursor):
    lines = read_lines(path)
    legend = {}
    hotspot = None
    grid_start = None
    for index, line in enumerate(lines):
        words = line.words()
        if words == ["grid"]:
            grid_start = index + 1
            break
        if words[0] == "colour" and len(words) == 3:
            legend[_legend_key(line, words[1], legend)] = (
                None if words[2] == "transparent"
                else line.colour(words[2], allow_hex=False))
        elif words[0] == "hotspot" and len(words) == 3 and is_cursor:
            hotspot = (line.integer(words[1]), line.integer(words[2]))
            hotspot_line = line
        else:
            line.fail(f"expected 'colour CHAR NAME', "
                      f"{'hotspot X Y, ' if is_cursor else ''}or 'grid'")
    if grid_start is None:
        _fail_at_end(path, lines, "no 'grid' line")
    rows = lines[grid_start:]
    if not rows:
        _fail_at_end(path, lines, "the grid has no rows")
    picture = _fill(rows, legend)
    if is_cursor:
        if hotspot is None:
            _fail_at_end(path, lines, "a cursor needs a 'hotspot X Y' line")
        x, y = hotspot
        if not (0 <= x < picture.width and 0 <= y < picture.height):
            hotspot_line.fail(f"hot spot ({x}, {y}) lies outside the "
                              f"{picture.width}x{picture.height} picture")
        picture.hotspot = hotspot
    return picture


def _legend_key(line, key, legend):
    if len(key) != 1 or key == "#":
        line.fail(f"a legend key is one character other than '#', got '{key}'")
    if key in legend:
        line.fail(f"'{key}' is already in the legend")
    return key


def _fill(rows, legend):
    width = len(rows[0].text)
    if width > MAX_SIDE or len(rows) > MAX_SIDE:
        rows[0].fail(f"a grid is at most {MAX_SIDE}x{MAX_SIDE}")
    picture = Picture(width, len(rows))
    for y, row in enumerate(rows):
        if len(row.text) != width:
            row.fail(f"row is {len(row.text)} wide, the first row is {width}")
        for x, key in enumerate(row.text):
            if key not in legend:
                row.fail(f"'{key}' at column {x + 1} is not in the legend")
            picture.rows[y][x] = legend[key]
    return picture


def _fail_at_end(path, lines, message):
    raise SourceError(path, lines[-1].number if lines else 1, message)
