"""Both programs print a file name with Chinese characters so that a UTF-8
terminal shows it: through a pipe as UTF-8, and on a terminal (Wine then
gives the program a console) readable too. The programs run with code page
936, in which Windows hands them the name."""
import os
import pty
import re
import select
import subprocess
import sys

NAME = "第一次实验.hex"
ESCAPES = re.compile(rb"\x1b\[[0-9;?]*[A-Za-z]|\x1b\][^\x07]*\x07|\r")


def through_pipe(command):
    result = subprocess.run(command, stdin=subprocess.DEVNULL, capture_output=True, timeout=120)
    return result.stderr.decode("utf-8", errors="replace")


def on_terminal(command):
    """What a terminal shows of the program's output, control sequences and
    carriage returns taken out."""
    main, side = pty.openpty()
    process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=side, stderr=side,
                               start_new_session=True)
    os.close(side)
    shown = b""
    while True:
        ready, _, _ = select.select([main], [], [], 120)
        if not ready:
            break
        try:
            chunk = os.read(main, 4096)
        except OSError:  # the program's side is closed
            break
        if not chunk:
            break
        shown += chunk
    process.wait(timeout=120)
    os.close(main)
    return ESCAPES.sub(b"", shown).decode("utf-8", errors="replace")


def main():
    runner, programs = sys.argv[1], sys.argv[2:]
    failures = 0
    for program in programs:
        name = os.path.splitext(os.path.basename(program))[0]
        arguments = ["--steps", "1"] if name == "run8051" else ["--headless", "--run-for", "1"]
        expected = f"{name}: cannot open {NAME}"
        for way, read in (("pipe", through_pipe), ("terminal", on_terminal)):
            shown = read([runner, program] + arguments + [NAME])
            if expected not in shown:
                failures += 1
                print(f"FAIL {name} through a {way}: {shown!r}, not {expected!r}")
    print(f"{2 * len(programs) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
