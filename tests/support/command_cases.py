"""Running a Windows command-line program (through the Wine wrapper) over a
table of bad invocations, each expected to exit with a given code and a
given piece of message on stderr."""
import argparse
import subprocess


def runner_from_arguments():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runner", required=True, nargs="+")
    return parser.parse_args().runner


def run(runner, args, timeout=120):
    return subprocess.run(runner + args, capture_output=True, text=True, timeout=timeout,
                          stdin=subprocess.DEVNULL)


def count_failures(runner, cases, timeout=120):
    """Runs (args, exit code, message) cases; prints and counts the ones that fail."""
    failures = 0
    for args, code, message in cases:
        result = run(runner, args, timeout)
        if result.returncode != code or message not in result.stderr:
            failures += 1
            print(f"FAIL {args}: exit {result.returncode}, stderr {result.stderr!r}")
    return failures
