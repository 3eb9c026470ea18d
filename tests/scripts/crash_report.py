#!/usr/bin/env python3
"""A program that crashes under the project's Wine runner ends within seconds
with a non-zero exit and Wine's report of the fault, instead of waiting on a
crash dialog that no one can see."""
import os
import signal
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from command_cases import runner_from_arguments  # noqa: E402

# Far longer than a crash takes (a tenth of a second with a warm prefix), far
# shorter than a hang.
PATIENCE_SECONDS = 30
# A debugger that ends the crashed program gave exit 0 about one time in
# twenty; a few crashes in a row show such a race.
CRASHES = 20


def crash_once(runner):
    """Returns what went wrong, or None."""
    # A session of its own, so that a hung crash dialog and whatever Wine
    # started for it can be ended together.
    process = subprocess.Popen(runner, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, text=True, start_new_session=True)
    try:
        output, _ = process.communicate(timeout=PATIENCE_SECONDS)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()
        return f"the crashing program still ran after {PATIENCE_SECONDS} s"
    if process.returncode == 0 or "page fault" not in output:
        return f"exit {process.returncode}, output {output[:400]!r}"
    return None


def main():
    runner = runner_from_arguments()  # the Wine wrapper and the crashing program
    # The prefix is made, if need be, before any clock starts.
    subprocess.run([runner[0], "wineboot"], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, timeout=300)
    for crash in range(1, CRASHES + 1):
        failure = crash_once(runner)
        if failure:
            print(f"FAIL on crash {crash}: {failure}")
            return 1
    print(f"{CRASHES} crashes reported, each with a non-zero exit")
    return 0


if __name__ == "__main__":
    sys.exit(main())
