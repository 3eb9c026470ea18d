"""Running a Windows command-line program (through the Wine wrapper) over a
table of bad invocations, each expected to exit with a given code and a
given piece of message on stderr, and checking its usage and version."""
import argparse
import os
import signal
import subprocess
import tempfile

VERSION_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "VERSION")


def runner_from_arguments():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runner", required=True, nargs="+")
    return parser.parse_args().runner


def program_name(runner):
    return os.path.splitext(os.path.basename(runner[-1]))[0]


def run(runner, args, timeout=120, environment=None):
    """Runs the program in its own session, so that one that would run for
    ever is ended with whatever Wine started for it. The caller's display
    stays out of it unless the environment names one. Its output goes to
    files, not pipes: the desktop process Wine starts for a program's first
    window inherits them and outlives the program by more than a second, and
    reading a pipe to its end would wait for that."""
    env = {key: value for key, value in os.environ.items() if key != "DISPLAY"}
    env.update(environment or {})
    env = {key: value for key, value in env.items() if value is not None}
    with tempfile.TemporaryFile("w+") as out, tempfile.TemporaryFile("w+") as err:
        process = subprocess.Popen(runner + args, stdin=subprocess.DEVNULL, stdout=out,
                                   stderr=err, text=True, env=env, start_new_session=True)
        note = ""
        try:
            process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
            note = f"(still running after {timeout} s)"
        out.seek(0)
        err.seek(0)
        stdout, stderr = out.read(), err.read() + note
    return subprocess.CompletedProcess(process.args, process.returncode, stdout, stderr)


def count_failures(runner, cases, timeout=120, environment=None):
    """Runs (args, exit code, message) cases; prints and counts the ones that
    fail. An error is one line on stderr that starts with the program's name."""
    prefix = program_name(runner) + ": "
    failures = 0
    for args, code, message in cases:
        result = run(runner, args, timeout, environment)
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
