#!/usr/bin/env python3
"""Runs one program in run8051.exe and in s51 and compares them.

A program runs a number of instructions (--steps) or until it reads an
xdata address (--until-xdata-read). What is compared:
- the final state (unless --no-state): PC, the SFRs that run8051 reports,
  internal RAM and, unless --no-cycles, the machine cycles;
- with --serial, the bytes the program sent on the serial port, exactly,
  with --serial-in FILE fed to the receiver on both sides;
- with --frame-stamps START:FRAMES:LOW:HIGH, how long each frame took,
  from the stamps a polled sender stored in internal RAM from START: for
  each frame, a timer's count (16 bits, high byte first) when it wrote
  SBUF and when it saw TI. s51 times a frame from the start of the
  instruction that writes SBUF, the data sheet from the transmitter's
  free-running bit clock, so the two need not agree to the cycle: s51's
  time less ours must lie in LOW..HIGH.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

NAMED_SFR = re.compile(r"0x([0-9a-f]{2}) +\w+: +0b[01]{8} 0x([0-9a-f]{2})")
DUMP_LINE = re.compile(r"^0x([0-9a-f]{2}) {2,}((?:[0-9a-f]{2} ?)+)")
SFR_ADDRESS = {
    "ACC": 0xE0, "B": 0xF0, "PSW": 0xD0, "SP": 0x81, "DPL": 0x82, "DPH": 0x83,
    "P0": 0x80, "P1": 0x90, "P2": 0xA0, "P3": 0xB0, "IE": 0xA8, "IP": 0xB8,
    "TCON": 0x88, "TMOD": 0x89, "TL0": 0x8A, "TH0": 0x8C, "TL1": 0x8B,
    "TH1": 0x8D, "SCON": 0x98, "SBUF": 0x99, "PCON": 0x87,
}
TIMER2_SFR_ADDRESS = {"T2CON": 0xC8, "RCAP2L": 0xCA, "RCAP2H": 0xCB, "TL2": 0xCC, "TH2": 0xCD}
S51_CPU = {"8051": "8051", "8052": "52"}


def parse_dump(lines, last):
    """Reads an s51 memory dump into {address: byte}. A row holds as many
    bytes as the next row's address says, the last one up to `last`."""
    rows = []
    for line in lines:
        named = NAMED_SFR.match(line)
        if named:
            rows.append((int(named.group(1), 16), [int(named.group(2), 16)]))
            continue
        dump = DUMP_LINE.match(line)
        if dump:
            rows.append((int(dump.group(1), 16), [int(b, 16) for b in dump.group(2).split()]))
    memory = {}
    for i, (start, values) in enumerate(rows):
        end = rows[i + 1][0] if i + 1 < len(rows) else last + 1
        for offset in range(end - start):
            memory[start + offset] = values[offset]
    return memory


def s51_run(args, serial_out):
    """s51 steps, or runs to the break, and prints its state. Commands come
    on standard input, where a run can end at a break."""
    iram_top = 0xFF if args.cpu == "8052" else 0x7F
    if args.until_xdata_read is not None:
        start = f"break xram r {args.until_xdata_read:#x}\nrun\n"
    else:
        start = f"step {args.steps}\n"
    commands = (start + f"state\ndump iram 0 {iram_top:#x} 16\ndump sfr 0x80 0xff 16\nquit\n")
    serial_in = args.serial_in or os.devnull
    output = subprocess.run(
        ["s51", "-t", S51_CPU[args.cpu], "-S", f"in={serial_in},out={serial_out}",
         args.program],
        input=commands, capture_output=True, text=True, timeout=300).stdout
    pc = re.search(r"CPU state= \w+ PC= 0x([0-9a-f]+)", output)
    clocks = re.search(r"Total time since last reset= \S+ sec \((\d+) clks\)", output)
    if not pc or not clocks:
        sys.exit("cannot read s51's output:\n" + output)
    lines = output[output.index("Simulation: stopped"):].splitlines()
    memory = parse_dump(lines, 0xFF)
    # The iram dump runs on into the SFR dump; on the 8052 the upper RAM
    # and the SFRs share addresses, so the dumps are read apart.
    if args.cpu == "8052":
        split = next(i for i, line in enumerate(lines) if line.startswith("0x80 ") and
                     NAMED_SFR.match(line))
        ram = parse_dump(lines[:split], 0xFF)
        sfrs = parse_dump(lines[split:], 0xFF)
    else:
        ram = sfrs = memory
    state = {"PC": int(pc.group(1), 16), "CYCLES": int(clocks.group(1)) // 12}
    for address in range(iram_top + 1):
        state[f"IRAM[{address:02X}]"] = ram[address]
    names = dict(SFR_ADDRESS, **(TIMER2_SFR_ADDRESS if args.cpu == "8052" else {}))
    for name, address in names.items():
        state[name] = sfrs[address]
    return state


def runner_run(args, serial_out):
    command = args.runner + ["--cpu", args.cpu, "--serial-out", serial_out]
    if args.serial_in:
        command += ["--serial-in", args.serial_in]
    if args.until_xdata_read is not None:
        command += ["--break", f"xdata:{args.until_xdata_read:#x}:r"]
    else:
        command += ["--steps", str(args.steps)]
    result = subprocess.run(command + [args.program], capture_output=True, text=True,
                            timeout=300, stdin=subprocess.DEVNULL)
    if result.returncode != 0:
        sys.exit(f"run8051 failed ({result.returncode}): {result.stderr}")
    values = dict(line.strip().split("=", 1) for line in result.stdout.splitlines() if "=" in line)
    # STOP says why the run ended; every other value is hex.
    if args.until_xdata_read is not None and \
            values.get("STOP") != f"break xdata:{args.until_xdata_read:#x}:r":
        sys.exit(f"run8051 did not stop at its break: STOP={values.get('STOP')}")
    return {name: int(value, 16) for name, value in values.items() if name != "STOP"}


def compare_states(args, ours, peer):
    skipped = {"CYCLES"} if args.no_cycles else set()
    return [f"{name}: run8051 {ours.get(name, -1):02X}, s51 {value:02X}"
            for name, value in peer.items() if name not in skipped and ours.get(name) != value]


def frame_times(state, start, frames):
    def stamp(address):
        return state[f"IRAM[{address:02X}]"] << 8 | state[f"IRAM[{address + 1:02X}]"]
    return [(stamp(start + 4 * i + 2) - stamp(start + 4 * i)) & 0xFFFF for i in range(frames)]


def compare_frame_times(args, ours, peer):
    start, frames, low, high = (int(x, 0) for x in args.frame_stamps.split(":"))
    differences = []
    for i, (mine, theirs) in enumerate(zip(frame_times(ours, start, frames),
                                           frame_times(peer, start, frames))):
        if not low <= theirs - mine <= high:
            differences.append(f"frame {i}: run8051 took {mine} cycles, s51 {theirs}")
    return differences


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runner", required=True, nargs="+", help="command that starts run8051.exe")
    parser.add_argument("--cpu", choices=["8051", "8052"], default="8051")
    parser.add_argument("--steps", type=int)
    parser.add_argument("--until-xdata-read", type=lambda text: int(text, 0))
    parser.add_argument("--no-cycles", action="store_true",
                        help="the program takes interrupts, whose cost the two count differently")
    parser.add_argument("--no-state", action="store_true",
                        help="the state depends on timing where the two differ: not compared")
    parser.add_argument("--serial", action="store_true", help="compare the bytes sent")
    parser.add_argument("--serial-in")
    parser.add_argument("--frame-stamps", help="START:FRAMES:LOW:HIGH, see above")
    parser.add_argument("program")
    args = parser.parse_args()
    if (args.steps is None) == (args.until_xdata_read is None):
        parser.error("give one of --steps and --until-xdata-read")

    folder = tempfile.mkdtemp()
    ours_out, peer_out = os.path.join(folder, "ours.bin"), os.path.join(folder, "s51.bin")
    peer = s51_run(args, peer_out)
    ours = runner_run(args, ours_out)
    differences = [] if args.no_state else compare_states(args, ours, peer)
    if args.frame_stamps:
        differences += compare_frame_times(args, ours, peer)
    if args.serial:
        with open(ours_out, "rb") as f:
            sent = f.read()
        with open(peer_out, "rb") as f:
            expected = f.read()
        if sent != expected or not sent:
            differences.append(f"sent: run8051 {sent!r}, s51 {expected!r}")
    for line in differences:
        print(line)
    print(f"{args.program}: {len(differences)} differences")
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
