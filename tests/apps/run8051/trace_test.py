#!/usr/bin/env python3
"""run8051 --trace: the ports of a program with a known display scan, as a
Value Change Dump timed in machine cycles; the serial frames of a program
that sends and echoes, each where the program sees its TI or RI; at
--trace-limit the dump stops whole, one line on stderr says so, and the run
goes on unchanged."""
import os
import subprocess
import sys
import tempfile

SUPPORT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support")
sys.path.insert(0, SUPPORT)
from command_cases import run, runner_from_arguments  # noqa: E402
import vcd  # noqa: E402

# The fixture's timing, from its instruction cycles: a digit is selected at
# the end of its MOV, held through the delay loop and the deselecting MOV,
# and the next one follows after RR and SJMP.
FIRST_SELECT = 2
DIGIT_PERIOD = 207
SELECT_HELD = 203
SELECT_ORDER = [0x7F, 0xBF, 0xDF, 0xEF, 0xF7, 0xFB, 0xFD, 0xFE]
PORTS = {"P0": 0xFF, "P1": 0xFF, "P2": 0xFF, "P3": 0xFF}
NO_FRAMES = {"SerialOut": None, "SerialIn": None}

# The serial fixture's line: 96 cycles a bit. TI rises at the 10th rollover
# of the free-running bit counter after the SBUF write; RI at the last shift,
# 9.5 bits after the start bit, give or take a tick of 6 cycles.
BIT = 96
SENT_SPAN = range(9 * BIT + 1, 10 * BIT + 1)
RECEIVED_SPAN = range(912 - 6, 912 + 7)
# From TI or RI risen to the port write after it: the end of the JNB that
# sees the flag, then CLR and MOV (RI: CLR, MOV A,SBUF and MOV).
SEEN_AFTER_TI = range(3, 5)
SEEN_AFTER_RI = range(4, 6)


def assemble(folder, name):
    source = os.path.join(SUPPORT, name + ".asm")
    subprocess.run(["sdas8051", "-los", "-o", os.path.join(folder, name + ".rel"), source],
                   check=True)
    subprocess.run(["sdld", "-i", os.path.join(folder, name + ".ihx"),
                    os.path.join(folder, name + ".rel")], check=True, stdout=subprocess.DEVNULL)
    return os.path.join(folder, name + ".ihx")


def frames(dump, name):
    """(begin, end, byte) of each frame on a serial vector, which holds no
    value between frames."""
    changes = dump.of(name)
    spans = []
    for (begin, byte), (end, after) in zip(changes[0::2], changes[1::2]):
        if byte is None or after is not None:
            return None
        spans.append((begin, end, byte))
    return spans


def seen_after(frame_ends, port_changes, delays):
    """Whether each port change follows its frame's end by one of the delays."""
    return len(frame_ends) == len(port_changes) and \
        all(time - end in delays for end, (time, _) in zip(frame_ends, port_changes))


def state(result):
    return dict(line.split("=") for line in result.stdout.splitlines())


def scan_problems(dump):
    """What departs from the fixture's scan, in words; empty when nothing."""
    problems = []
    if dump.header.get("timescale") != "1 us" or \
            sorted(dump.names.values()) != sorted({**PORTS, **NO_FRAMES}):
        problems.append(f"header {dump.header} {dump.names}")
    if dump.initial != {**PORTS, **NO_FRAMES} or dump.start != 0:
        problems.append(f"start {dump.start}: {dump.initial}")
    if {name for _, name, _ in dump.changes} != {"P2"}:
        problems.append("ports other than P2 change")
    p2 = dump.of("P2")
    selects, deselects = p2[0::2], p2[1::2]
    if len(selects) < 16:
        problems.append(f"only {len(selects)} selects")
    for n, (time, value) in enumerate(selects):
        if (time, value) != (FIRST_SELECT + n * DIGIT_PERIOD, SELECT_ORDER[n % 8]):
            problems.append(f"select {n}: {value:02X} at {time}")
            break
    for n, (time, value) in enumerate(deselects):
        if (time, value) != (selects[n][0] + SELECT_HELD, 0xFF):
            problems.append(f"deselect {n}: {value:02X} at {time}")
            break
    return problems


def main():
    runner = runner_from_arguments()
    folder = tempfile.mkdtemp()
    program = assemble(folder, "digit-scan")
    failures = 0

    def check(name, problems):
        nonlocal failures
        if problems:
            failures += 1
            print(f"FAIL {name}: " + "; ".join(problems))

    plain_args = ["--plugin", "Trevalon.dll", "--steps", "20000", program]
    plain = run(runner, plain_args)
    traced_path = os.path.join(folder, "scan.vcd")
    traced = run(runner, ["--trace", "Z:" + traced_path] + plain_args)
    problems = []
    if traced.returncode != 0 or traced.stderr:
        problems.append(f"exit {traced.returncode}, stderr {traced.stderr!r}")
    elif traced.stdout != plain.stdout:
        problems.append("the machine state differs from the run without a trace")
    else:
        dump = vcd.read(traced_path)
        problems += scan_problems(dump)
        if dump.end != int(state(traced)["CYCLES"], 16) or dump.comments:
            problems.append(f"ends at {dump.end}, comments {dump.comments}")
    check("the scan's trace", problems)

    # About 25,000 digits fill a megabyte; the run has 45,000 more.
    limit_args = ["--plugin", "Trevalon.dll", "--steps", "7000000", program]
    plain = run(runner, limit_args)
    capped_path = os.path.join(folder, "capped.vcd")
    capped = run(runner, ["--trace", "Z:" + capped_path, "--trace-limit", "1"] + limit_args)
    problems = []
    lines = capped.stderr.splitlines()
    if capped.returncode != 0 or len(lines) != 1 or not lines[0].startswith("run8051: ") or \
            "limit of 1 MB" not in lines[0]:
        problems.append(f"exit {capped.returncode}, stderr {capped.stderr!r}")
    elif capped.stdout != plain.stdout:
        problems.append("the machine state differs from the run without a trace")
    else:
        size = os.path.getsize(capped_path)
        dump = vcd.read(capped_path)
        problems += scan_problems(dump)
        if not (1 << 20) - 100 < size <= 1 << 20:
            problems.append(f"{size} bytes for a limit of {1 << 20}")
        if len(dump.comments) != 1 or dump.comments[0][0] != dump.end or \
                f"at cycle {dump.end} " not in lines[0]:
            problems.append(f"the stop: {dump.comments} at {dump.end}, said: {lines[0]}")
        if dump.end >= int(state(capped)["CYCLES"], 16) // 2:
            problems.append(f"the cap came at cycle {dump.end}, late in the run")
    check("the limit", problems)

    # "HELLO" goes out, its second L a frame of its own; "ok" comes in: "o"
    # at once, taken by the program only after sending, and "k" only once
    # the program has cleared RI.
    incoming = os.path.join(folder, "in.txt")
    with open(incoming, "wb") as f:
        f.write(b"ok")
    serial_path = os.path.join(folder, "serial.vcd")
    result = run(runner, ["--steps", "20000", "--serial-in", "Z:" + incoming,
                          "--trace", "Z:" + serial_path, assemble(folder, "serial-hello")])
    problems = []
    if result.returncode != 0 or result.stderr:
        problems.append(f"exit {result.returncode}, stderr {result.stderr!r}")
    else:
        dump = vcd.read(serial_path)
        sent, received = frames(dump, "SerialOut"), frames(dump, "SerialIn")
        p1, p2 = dump.of("P1"), dump.of("P2")
        if not sent or bytes(byte for _, _, byte in sent) != b"HELLO" or \
                any(end - begin not in SENT_SPAN for begin, end, _ in sent):
            problems.append(f"frames sent: {sent}")
        # P1 changes where a byte differs from the one before.
        elif not seen_after([end for n, (_, end, byte) in enumerate(sent)
                             if n == 0 or byte != sent[n - 1][2]], p1, SEEN_AFTER_TI):
            problems.append(f"frames sent {sent}, P1 {p1}")
        if not received or bytes(byte for _, _, byte in received) != b"ok" or \
                any(end - begin not in RECEIVED_SPAN for begin, end, _ in received):
            problems.append(f"frames received: {received}")
        elif len(p2) != 2 or p2[0][0] < sent[-1][1] or received[1][0] < p2[0][0] - 2 or \
                p2[1][0] - received[1][1] not in SEEN_AFTER_RI:
            problems.append(f"frames received {received}, P2 {p2}")
    check("the serial frames", problems)

    print(f"{3 - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    raise SystemExit(main())
