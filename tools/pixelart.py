#!/usr/bin/env python3
"""Builds a Windows resource file and a PNG preview from a picture source.

    pixelart.py SOURCE OUTPUT PREVIEW

SOURCE is a .icon or .cursor character grid (made into .ico / .cur) or a .draw
drawing (made into .bmp); see artlib/grid.py and artlib/drawing.py for the
formats. A faulty source is reported as FILE:LINE: message, and nothing is written.
"""

import os
import sys

from artlib.drawing import read_drawing
from artlib.grid import read_grid
from artlib.png import png_bytes
from artlib.source import SourceError
from artlib.winres import bitmap_bytes, icon_bytes

BUILDERS = {
    ".icon": (lambda path: read_grid(path, is_cursor=False), icon_bytes),
    ".cursor": (lambda path: read_grid(path, is_cursor=True), icon_bytes),
    ".draw": (read_drawing, bitmap_bytes),
}


def main(argv):
    if len(argv) != 4:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    source, output, preview = argv[1:]
    extension = os.path.splitext(source)[1]
    if extension not in BUILDERS:
        print(f"{source}: unknown kind of source (use {', '.join(BUILDERS)})", file=sys.stderr)
        return 2
    read, encode = BUILDERS[extension]
    try:
        picture = read(source)
    except SourceError as error:
        print(error, file=sys.stderr)
        return 1
    except OSError as error:
        print(f"{source}: {error.strerror}", file=sys.stderr)
        return 1
    for path, data in ((output, encode(picture)), (preview, png_bytes(picture))):
        with open(path, "wb") as handle:
            handle.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
