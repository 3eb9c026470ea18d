#!/usr/bin/env python3
"""run8051.exe --disassemble end to end: a program compiled by SDCC is
listed with the symbols of the map beside it, and ranges may be given by
name; a missing map changes nothing but the labels, an unreadable one costs
one line on stderr; bad ranges are refused."""
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from command_cases import count_failures, run  # noqa: E402


def main():
    program = sys.argv[1]
    runner = sys.argv[2:]
    folder = tempfile.mkdtemp()
    bare = os.path.join(folder, "bare.hex")  # the same program without its map
    shutil.copy(program, bare)
    garbled = os.path.join(folder, "garbled.hex")
    shutil.copy(program, garbled)
    with open(os.path.join(folder, "garbled.map"), "w") as f:
        f.write("this is no linker map\n")

    failures = 0

    def expect(what, condition, result):
        nonlocal failures
        if not condition:
            failures += 1
            print(f"FAIL {what}: exit {result.returncode}\nstdout {result.stdout[:600]!r}\n"
                  f"stderr {result.stderr!r}")

    named = run(runner, ["--disassemble", "0:_main", program])
    lines = named.stdout.splitlines()
    expect("labels and symbol operands",
           named.returncode == 0 and named.stderr == "" and lines[-2] == "_main:"
           and any(line.endswith("ljmp  _main") for line in lines)
           and "_tick:" in lines and any(line.endswith("inc   _counter") for line in lines),
           named)
    one = run(runner, ["--disassemble", "_main:_main", program])
    expect("a range of one instruction by name",
           one.returncode == 0 and one.stdout.splitlines()[:1] == ["_main:"]
           and len(one.stdout.splitlines()) == 2 and one.stdout.splitlines()[1] == lines[-1], one)

    main_address = "0x" + lines[-1][:4]
    instructions = [line for line in lines if not line.endswith(":")]
    plain = run(runner, ["--disassemble", "0:" + main_address, bare])
    plain_lines = plain.stdout.splitlines()
    expect("no map: the same instructions, no symbols",
           plain.returncode == 0 and plain.stderr == "" and len(plain_lines) == len(instructions)
           and [line[:16] for line in plain_lines] == [line[:16] for line in instructions]
           and "_" not in plain.stdout, plain)
    unreadable = run(runner, ["--disassemble", "0:0x10", garbled])
    expect("an unreadable map: one line on stderr, listing without symbols",
           unreadable.returncode == 0 and unreadable.stderr.count("\n") == 1
           and "garbled.map: not a linker map" in unreadable.stderr
           and "_" not in unreadable.stdout and unreadable.stdout.startswith("0000  02 "),
           unreadable)
    last = run(runner, ["--disassemble", "0xFFFF:65535", bare])
    expect("the last address", last.returncode == 0 and last.stdout == "FFFF  00        nop\n", last)

    cases = [
        (["--disassemble", "0x10", program], 2, "'0x10' is not START:END"),
        (["--disassemble", "0x20:0x10", program], 2, "START after END"),
        (["--disassemble", "0:_mian", program], 2, "unknown symbol _mian"),
        (["--disassemble", "_main:0x100", bare], 2, "no symbols"),
        (["--disassemble", "0:0x10000", program], 2, "beyond the last address"),
        (["--disassemble", "0040:0x50", program], 2, "write hexadecimal with 0x"),
        (["--disassemble", "0:1", os.path.join(folder, "none.hex")], 1, "cannot open"),
        (["--disassemble", "0:1", "--steps", "5", program], 2, "takes no --steps, --plugin or --trace"),
        (["--disassemble", "0:1:2", program], 2, "is not START:END"),
    ]
    failures += count_failures(runner, cases, timeout=60)
    print(f"{len(cases) + 5 - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
