"""A strict reader of the Value Change Dumps the programs write: 8-bit wire
vectors in one scope, each value eight binary digits or eight z (no value,
read as None). Anything else, or anything out of order (a change before the
first time, time going back, an undeclared identifier, a missing $end),
raises DumpError."""
import re


class DumpError(Exception):
    pass


class Dump:
    def __init__(self):
        self.header = {}       # keyword -> text: version, timescale
        self.names = {}        # identifier -> vector name
        self.start = None      # the time of the first values
        self.initial = {}      # name -> value at the start
        self.changes = []      # (time, name, value), in file order
        self.comments = []     # comments among the changes
        self.end = None        # the last time in the file

    def of(self, name):
        """The (time, value) changes of one vector."""
        return [(time, value) for time, vector, value in self.changes if vector == name]


def _commands(text):
    """Splits the header into (keyword, words) up to $enddefinitions; returns
    them and the lines after it."""
    words = text.split()
    commands, i = [], 0
    while i < len(words):
        keyword = words[i]
        if not keyword.startswith("$"):
            raise DumpError(f"header: '{keyword}' where a command belongs")
        try:
            end = words.index("$end", i + 1)
        except ValueError:
            raise DumpError(f"header: {keyword} has no $end")
        commands.append((keyword, words[i + 1:end]))
        i = end + 1
        if keyword == "$enddefinitions":
            offset = text.index("$enddefinitions")
            offset = text.index("$end", offset + len("$enddefinitions")) + len("$end\n")
            return commands, text[offset:].split("\n")
    raise DumpError("no $enddefinitions")


def read(path):
    with open(path, "rb") as f:
        data = f.read()
    if b"\r" in data:
        raise DumpError("carriage returns in the dump")
    dump = Dump()
    commands, body = _commands(data.decode("ascii"))
    depth = 0
    for keyword, words in commands:
        if keyword == "$scope":
            if depth or len(words) != 2 or words[0] != "module":
                raise DumpError(f"$scope {words}")
            depth += 1
        elif keyword == "$upscope":
            depth -= 1
        elif keyword == "$var":
            if depth != 1 or len(words) != 4 or words[:2] != ["wire", "8"] or \
                    words[2] in dump.names:
                raise DumpError(f"$var {words}")
            dump.names[words[2]] = words[3]
        elif keyword in ("$version", "$timescale"):
            dump.header[keyword[1:]] = " ".join(words)
        elif keyword != "$enddefinitions":
            raise DumpError(f"unexpected {keyword} in the header")
    if depth != 0 or not dump.names:
        raise DumpError("scopes unbalanced or no vectors")

    if body[-1] != "":
        raise DumpError("the last line is not whole")
    time, in_dumpvars = None, False
    for line in body[:-1]:
        value = re.fullmatch(r"b([01]{8}|z{8}) (\S)", line)
        comment = re.fullmatch(r"\$comment (.*) \$end", line)
        if re.fullmatch(r"#\d+", line):
            if in_dumpvars or (time is not None and int(line[1:]) <= time):
                raise DumpError(f"time {line} after {time}")
            time = int(line[1:])
            if dump.start is None:
                dump.start = time
        elif line == "$dumpvars":
            if time != dump.start or dump.changes or dump.initial:
                raise DumpError("$dumpvars not at the start")
            in_dumpvars = True
        elif line == "$end" and in_dumpvars:
            if set(dump.initial) != set(dump.names.values()):
                raise DumpError("$dumpvars does not give every vector")
            in_dumpvars = False
        elif comment:
            dump.comments.append((time, comment.group(1)))
        elif value and value.group(2) in dump.names:
            if time is None:
                raise DumpError("a value before the first time")
            name, bits = dump.names[value.group(2)], value.group(1)
            number = None if bits == "zzzzzzzz" else int(bits, 2)
            if in_dumpvars:
                dump.initial[name] = number
            else:
                dump.changes.append((time, name, number))
        else:
            raise DumpError(f"line '{line}' after time {time}")
    if in_dumpvars or dump.start is None:
        raise DumpError("the initial values are not closed")
    dump.end = time
    return dump
