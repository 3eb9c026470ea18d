"""The in-memory picture every source turns into and every writer reads."""


class Picture:
    """Rows of (r, g, b) pixels, top row first; None marks a transparent pixel."""

    def __init__(self, width, height, fill=None, bits=4):
        self.width = width
        self.height = height
        self.bits = bits
        self.rows = [[fill] * width for _ in range(height)]
        self.hotspot = None

    def colours(self):
        return {pixel for row in self.rows for pixel in row if pixel is not None}
