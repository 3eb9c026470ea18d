"""Running a Windows command-line program (through the Wine wrapper) over a
table of bad invocations, each expected to exit with a given code and a
given piece of message on stderr, and checking its usage and version."""
import argparse
import os
import subprocess

VERSION_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "VERSION")


def runner_from_arguments():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runner", required=True, nargs="+")
    return parser.parse_args().runner


def program_name(runner):
    return os.path.splitext(os.path.basename(runner[-1]))[0]


def run(runner, args, timeout=120):
    return subprocess.run(runner + args, capture_output=True, text=True, timeout=timeout,
                          stdin=subprocess.DEVNULL)


def count_failures(runner, cases, timeout=120):
    """Runs (args, exit code, message) cases; prints and counts the ones that
    fail. An error is one line on stderr that starts with the program's name."""
    prefix = program_name(runner) + ": "
    failures = 0
    for args, code, message in cases:
        result = run(runner, args, timeout)
        one_line = result.stderr.startswith(prefix) and result.stderr.count("\n") == 1
        if result.returncode != code or message not in result.stderr or not one_line:
            failures += 1
            print(f"FAIL {args}: exit {result.returncode}, stderr {result.stderr!r}")
    return failures


def count_usage_failures(runner, options, timeout=120):
    """-h and --help print the usage with a line for each option, --version
    the version; both on stdout, with exit 0 and nothing on stderr."""
    name = program_name(runner)
    with open(VERSION_FILE) as f:
        version = f.read().strip()
    failures = 0
    for flag in ("-h", "--help", "--version"):
        result = run(runner, [flag], timeout)
        lines = result.stdout.splitlines()
        if flag == "--version":
            good = len(lines) == 1 and lines[0].startswith(f"{name} {version}")
        else:
            starts = [line.split()[0] for line in lines[1:] if line.startswith("  --")]
            good = lines[0].startswith(f"usage: {name}.exe") and \
                sorted(starts) == sorted(options + ["--version"]) and \
                any(line.startswith("  -h, --help") for line in lines)
        if result.returncode != 0 or result.stderr or not good:
            failures += 1
            print(f"FAIL {flag}: exit {result.returncode}, stdout {result.stdout!r}, "
                  f"stderr {result.stderr!r}")
    return failures
