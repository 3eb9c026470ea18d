#!/usr/bin/env python3
"""The serial demo, headless, fed from --serial-in: it greets, echoes what
comes in, rubs out a backspaced character and sends each line back in upper
case, leaving GBK characters whole even where their second byte looks like
a letter. It is the program of a run with no board (the 8052's default) and
runs as well on the 8051 beside a board."""
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from command_cases import run, runner_from_arguments  # noqa: E402

# Lines as a Windows file and as others end them; 0x81 0x61 is one GBK
# character whose second byte is "a".
TYPED = b"hello, world\r\nabx\bc\n\x81\x61x\xc4\xe3q\n"
SENT = (b"8051 serial demo: type a line and press Enter; it comes back in upper case.\r\n> "
        b"hello, world\r\nHELLO, WORLD\r\n> "
        b"abx\b \bc\r\nABC\r\n> "
        b"\x81\x61x\xc4\xe3q\r\n\x81\x61X\xc4\xe3Q\r\n> ")


def main():
    runner = runner_from_arguments()
    folder = tempfile.mkdtemp()
    typed = os.path.join(folder, "typed.txt")
    with open(typed, "wb") as f:
        f.write(TYPED)
    failures = 0
    runs = [["--cpu", "8052"], ["--plugin", "Quennet.dll", "demos\\serial-demo.hex"]]
    for n, chosen in enumerate(runs):
        sent = os.path.join(folder, f"sent{n}.bin")
        result = run(runner, ["--headless", "--run-for", "1", "--serial-in", typed,
                              "--serial-out", sent] + chosen)
        with open(sent, "rb") as f:
            out = f.read() if result.returncode == 0 else b""
        if result.returncode != 0 or result.stderr or out != SENT:
            failures += 1
            print(f"FAIL {chosen}: exit {result.returncode}, stderr {result.stderr!r}, "
                  f"sent {out!r}")
    print(f"{len(runs) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    raise SystemExit(main())
