#!/usr/bin/env python3
"""boardsim --trace on the full board's demo, headless: the digit selects
come in order, the running light steps every 120 ms, and P3 holds what the
program reads, a held key's column pulled low by the board, only while the
key is down."""
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from command_cases import run, runner_from_arguments  # noqa: E402
import vcd  # noqa: E402

CYCLES_PER_SECOND = 1000000
SELECT_ORDER = [0x7F, 0xBF, 0xDF, 0xEF, 0xF7, 0xFB, 0xFD, 0xFE]
LIGHT_STEP = 120000
# The demo looks at its tick count once per pass of its main loop.
LOOP_PASS = 5000
# Key 5 is row 2, column 2: the program drives P3.5 low, the board pulls P3.1.
KEY_5_READ = 0xFF & ~0x20 & ~0x02


def main():
    runner = runner_from_arguments()
    path = os.path.join(tempfile.mkdtemp(), "demo.vcd")
    result = run(runner, ["--plugin", "Trevalon.dll", "--headless", "--run-for", "0.5",
                          "--press", "5:0.2:0.3", "--trace", "Z:" + path])
    if result.returncode != 0 or result.stderr:
        print(f"FAIL: exit {result.returncode}, stderr {result.stderr!r}")
        return 1
    dump = vcd.read(path)
    problems = []

    selects = [value for _, value in dump.of("P2") if value != 0xFF]
    first = SELECT_ORDER.index(selects[0])
    if len(selects) < 80 or selects != [SELECT_ORDER[(first + n) % 8] for n in range(len(selects))]:
        problems.append(f"digit selects out of order: {[hex(v) for v in selects[:20]]}")

    light = dump.of("P1")
    steps = [later - earlier for (earlier, _), (later, _) in zip(light, light[1:])]
    rotated = all(value == ((earlier << 1) | (earlier >> 7)) & 0xFF
                  for (_, earlier), (_, value) in zip(light, light[1:]))
    if len(steps) != 4 or not rotated or any(abs(step - LIGHT_STEP) > LOOP_PASS for step in steps):
        problems.append(f"the running light: {light}")

    pressed = [time for time, value in dump.of("P3") if value == KEY_5_READ]
    down, up = 0.2 * CYCLES_PER_SECOND, 0.3 * CYCLES_PER_SECOND
    if not pressed or pressed[0] < down or pressed[0] > down + LOOP_PASS or \
            pressed[-1] > up + LOOP_PASS:
        problems.append(f"key 5 read at {pressed[:3]}..{pressed[-3:]}")

    if not 0.5 * CYCLES_PER_SECOND <= dump.end < 0.5 * CYCLES_PER_SECOND + 4:
        problems.append(f"the dump ends at {dump.end}")
    for problem in problems:
        print("FAIL " + problem)
    return 1 if problems else 0


if __name__ == "__main__":
    raise SystemExit(main())
