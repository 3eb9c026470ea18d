#!/usr/bin/env python3
"""run8051.exe refuses bad arguments and bad files with a message and a
non-zero exit, and never crashes; its usage and version; its stdout is the
machine state alone; runs end at a break or at the step cap, on either
chip, with the serial output file made at the start."""
import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from command_cases import count_failures, count_usage_failures, run, runner_from_arguments  # noqa: E402,E501

GOOD_HEX = ":0300000002003AC1\n:00000001FF\n"


# Good runs of good.hex (LJMP 003A, then NOPs): the arguments, and lines the
# state must have. The serial output file is made even though nothing is sent.
RUNS = [
    (["--break", "0x3B"], {"STOP=break 0x3B", "PC=003B", "CYCLES=3"}),
    (["--break", "59", "--steps", "1"], {"STOP=steps", "PC=003A"}),
    (["--break", "0x1000", "--steps", "3"], {"STOP=steps", "PC=003C"}),
    (["--break", "iram:0x7F:w", "--steps", "5"], {"STOP=steps"}),
    (["--cpu", "8052", "--steps", "1"], {"T2CON=00", "TH2=00", "IRAM[FF]=00"}),
]


def count_run_failures(runner, folder, good):
    failures = 0
    serial_out = os.path.join(folder, "serial.bin")
    for args, wanted in RUNS:
        if os.path.exists(serial_out):
            os.remove(serial_out)
        result = run(runner, args + ["--serial-out", serial_out, good], timeout=60)
        lines = set(result.stdout.splitlines())
        made = os.path.exists(serial_out) and os.path.getsize(serial_out) == 0
        on_8051 = "--cpu" not in args
        if result.returncode != 0 or not wanted <= lines or not made or \
                on_8051 == ("IRAM[80]=00" in lines or "T2CON=00" in lines):
            failures += 1
            print(f"FAIL {args}: exit {result.returncode}, file made {made}, "
                  f"stdout {result.stdout[:200]!r}, stderr {result.stderr!r}")
    return failures


def main():
    runner = runner_from_arguments()
    folder = tempfile.mkdtemp()
    good = os.path.join(folder, "good.hex")
    bad = os.path.join(folder, "bad.hex")
    with open(good, "w") as f:
        f.write(GOOD_HEX)
    with open(bad, "w") as f:
        f.write(":0300000002003ABF\n:00000001FF\n")
    cases = [
        ([good], 2, "--steps N is required"),
        (["--steps", "5"], 2, "no program given"),
        (["--steps", "-5", good], 2, "not a whole number"),
        (["--steps", "99999999999999999999999", good], 2, "not a whole number"),
        (["--steps", "18446744073709551616", good], 2, "not a whole number"),
        (["--steps", "+5", good], 2, "not a whole number"),
        (["--steps", "0x10", good], 2, "not a whole number"),
        (["--steps", "", good], 2, "not a whole number"),
        # The largest count is taken: the run gets as far as the missing file.
        (["--steps", "18446744073709551615", os.path.join(folder, "missing.hex")], 1,
         "cannot open"),
        (["--steps"], 2, "--steps needs a number"),
        (["--bogus", good], 2, "unknown option '--bogus'"),
        (["--steps", "1", good, good], 2, "more than one program"),
        (["--steps", "1", os.path.join(folder, "missing.hex")], 1, "cannot open"),
        (["--steps", "1", bad], 1, "line 1: bad checksum"),
        (["--steps", "1", "--plugin", os.path.join(folder, "none.dll"), good], 1, "none.dll"),
        (["--steps", "1", "--plugin", good, good], 1, "good.hex"),
        (["--steps", "1", "--trace-limit", "5", good], 2, "--trace-limit needs --trace"),
        (["--steps", "1", "--trace", "t.vcd", "--trace-limit", "0", good], 2,
         "--trace-limit wants a whole number of megabytes from 1 to 1048576, got '0'"),
        (["--steps", "1", "--trace", "t.vcd", "--trace-limit", "1048577", good], 2, "got '1048577'"),
        (["--steps", "1", "--trace", "t.vcd", "--trace-limit", "1.5", good], 2, "got '1.5'"),
        (["--trace", "t.vcd", "--disassemble", "0:1", good], 2, "it takes no --steps, --plugin or"),
        (["--steps", "1", "--trace", os.path.join(folder, "none", "t.vcd"), good], 1,
         "cannot write the trace"),
        (["--break", "0x3B"], 2, "no program given"),
        (["--break", "bogus:1:r", good], 2, "--break wants ADDR or xdata|iram|sfr:ADDR:r|w|rw"),
        (["--break", "xdata:1:x", good], 2, "got 'xdata:1:x'"),
        (["--break", "xdata:0x10000:r", good], 2, "beyond the last address, 0xFFFF"),
        (["--break", "iram:0x90:r", good], 2, "the 8051's internal RAM ends at 0x7F"),
        (["--break", "sfr:0x20:w", good], 2, "0x20 is not an SFR"),
        (["--break", "sfr:T2CON:w", good], 2, "T2CON is an SFR of the 8052 only"),
        (["--break", "_main", good], 2, "_main: no symbols"),
        (["--break", "012", good], 2, "write hexadecimal with 0x"),
        (["--cpu", "8053", "--steps", "1", good], 2, "--cpu wants 8051 or 8052, got '8053'"),
        (["--steps", "1", "--serial-out", "-", good], 2, "give --state FILE"),
        (["--disassemble", "0:1", "--break", "1", good], 2, "runs nothing"),
        (["--steps", "1", "--serial-in", os.path.join(folder, "none.bin"), good], 1,
         "cannot read the serial input"),
        (["--steps", "1", "--serial-out", os.path.join(folder, "none", "out.bin"), good], 1,
         "cannot write the serial output"),
        (["--steps", "1", "--state", os.path.join(folder, "none", "state.txt"), good], 1,
         "cannot write the state"),
        (["--cpu", "8052", "--steps", "1", "--plugin", "Quennet.dll", good], 1,
         "Quennet.dll: the plug-in does not support the 8052"),
    ]
    failures = count_failures(runner, cases, timeout=60)
    failures += count_usage_failures(runner, ["--plugin", "--steps", "--disassemble", "--cpu",
                                              "--break", "--serial-in", "--serial-out", "--state",
                                              "--trace", "--trace-limit"], timeout=60)

    # LJMP 003A, then 19 NOPs: 21 machine cycles, printed in hex like every value.
    result = run(runner, ["--steps", "20", good], timeout=60)
    lines = result.stdout.splitlines()
    names = [line.split("=")[0] for line in lines]
    state_only = lines[0] == "STOP=steps" and \
        all(re.fullmatch(r"[A-Z0-9]+(\[[0-9A-F]{2}\])?=[0-9A-F]+", line) for line in lines[1:])
    if result.returncode != 0 or not state_only or len(set(names)) != len(names) or \
            not {"PC=004D", "CYCLES=15", "IRAM[00]=00", "IRAM[7F]=00"} <= set(lines):
        failures += 1
        print(f"FAIL good run: exit {result.returncode}, output {result.stdout[:300]!r}")
    failures += count_run_failures(runner, folder, good)
    print(f"{len(cases) + 4 + len(RUNS) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
