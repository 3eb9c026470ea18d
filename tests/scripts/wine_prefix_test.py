#!/usr/bin/env python3
"""Which Wine prefix the wrappers choose: the display prefix for a window
run of the board simulator when there is a display, the headless one for
everything else, and BOARDS_DISPLAY and BOARDS_WINEPREFIX as given."""
import os
import subprocess
import sys

CHOOSER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                       "wine-prefix.sh")

WINDOW = ["boardsim.exe", "--plugin", "Quennet.dll"]
HEADLESS = ["boardsim.exe", "--headless", "--run-for", "1"]

# (environment, command, boards_display)
CASES = [
    ({}, WINDOW, "0"),
    ({"DISPLAY": ":1"}, WINDOW, "1"),
    ({"DISPLAY": ":1"}, ["Z:\\bin\\BoardSim.EXE"], "1"),
    ({"DISPLAY": ":1"}, HEADLESS, "0"),
    ({"DISPLAY": ":1"}, ["boardsim.exe", "--report"], "0"),
    ({"DISPLAY": ":1"}, ["boardsim.exe", "--help"], "0"),
    ({"DISPLAY": ":1"}, ["run8051.exe", "--steps", "1", "x.hex"], "0"),
    ({"DISPLAY": ":1"}, ["boardsim_test.exe"], "0"),
    ({"DISPLAY": ":1", "BOARDS_DISPLAY": "0"}, WINDOW, "0"),
    ({"BOARDS_DISPLAY": "1"}, HEADLESS, "1"),
    ({"DISPLAY": ":1", "BOARDS_WINEPREFIX": "/tmp/own"}, WINDOW, "0"),
    ({"DISPLAY": ":1", "BOARDS_WINEPREFIX": "/tmp/own", "BOARDS_DISPLAY": "1"}, WINDOW, "1"),
]


def chosen(environment, command):
    env = {key: value for key, value in os.environ.items()
           if key not in ("DISPLAY", "BOARDS_DISPLAY", "BOARDS_WINEPREFIX")}
    env.update(environment)
    result = subprocess.run(["sh", "-c", '. "$0" && echo "$boards_display"', CHOOSER] + command,
                            env=env, capture_output=True, text=True, check=True)
    return result.stdout.strip()


def main():
    failures = 0
    for environment, command, expected in CASES:
        got = chosen(environment, command)
        if got != expected:
            failures += 1
            print(f"FAIL {environment} {command}: boards_display {got}, wanted {expected}")
    print(f"{len(CASES) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
