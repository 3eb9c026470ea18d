"""Reading picture sources line by line, with errors that point at the line."""

import re

# The 16 colours of the standard VGA palette, in palette order; icons and
# cursors may use only these, so any display shows them unchanged.
VGA_COLOURS = [
    ("black", (0x00, 0x00, 0x00)), ("maroon", (0x80, 0x00, 0x00)),
    ("green", (0x00, 0x80, 0x00)), ("olive", (0x80, 0x80, 0x00)),
    ("navy", (0x00, 0x00, 0x80)), ("purple", (0x80, 0x00, 0x80)),
    ("teal", (0x00, 0x80, 0x80)), ("silver", (0xC0, 0xC0, 0xC0)),
    ("grey", (0x80, 0x80, 0x80)), ("red", (0xFF, 0x00, 0x00)),
    ("lime", (0x00, 0xFF, 0x00)), ("yellow", (0xFF, 0xFF, 0x00)),
    ("blue", (0x00, 0x00, 0xFF)), ("fuchsia", (0xFF, 0x00, 0xFF)),
    ("aqua", (0x00, 0xFF, 0xFF)), ("white", (0xFF, 0xFF, 0xFF)),
]
VGA_BY_NAME = dict(VGA_COLOURS)
VGA_PALETTE = [rgb for _, rgb in VGA_COLOURS]

HEX_COLOUR = re.compile(r"#([0-9a-fA-F]{6})$")


class SourceError(Exception):
    """A fault in a picture source; the message names the file and line."""

    def __init__(self, path, line, message):
        super().__init__(f"{path}:{line}: {message}")


class SourceLine:
    """One meaningful line of a source: its number and its words."""

    def __init__(self, path, number, text):
        self.path = path
        self.number = number
        self.text = text

    def fail(self, message):
        raise SourceError(self.path, self.number, message)

    def words(self):
        return self.text.split()

    def integer(self, word):
        try:
            return int(word)
        except ValueError:
            self.fail(f"expected a whole number, got '{word}'")

    def colour(self, word, allow_hex=True):
        if word in VGA_BY_NAME:
            return VGA_BY_NAME[word]
        match = HEX_COLOUR.match(word)
        if allow_hex and match:
            value = int(match.group(1), 16)
            return (value >> 16, (value >> 8) & 0xFF, value & 0xFF)
        known = ", ".join(VGA_BY_NAME)
        self.fail(f"unknown colour '{word}' (known: {known}"
                  + (", or #rrggbb)" if allow_hex else ")"))


def read_lines(path):
    """The file's non-blank lines; a '#' at the start of a line makes it a comment."""
    with open(path, encoding="utf-8") as handle:
        numbered = list(enumerate(handle.read().splitlines(), start=1))
    return [SourceLine(path, number, text.strip())
            for number, text in numbered
            if text.strip() and not text.lstrip().startswith("#")]
