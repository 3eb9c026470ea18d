#!/usr/bin/env python3
"""Runs one program in run8051.exe and in s51 and compares the final state:
PC, the SFRs that run8051 reports, internal RAM and, unless told otherwise,
the machine cycles."""
import argparse
import re
import subprocess
import sys

NAMED_SFR = re.compile(r"^0x([0-9a-f]{2}) +\w+: +0b[01]{8} 0x([0-9a-f]{2})")
DUMP_LINE = re.compile(r"^0x([0-9a-f]{2}) {2,}((?:[0-9a-f]{2} ?)+)")
SFR_ADDRESS = {
    "ACC": 0xE0, "B": 0xF0, "PSW": 0xD0, "SP": 0x81, "DPL": 0x82, "DPH": 0x83,
    "P0": 0x80, "P1": 0x90, "P2": 0xA0, "P3": 0xB0, "IE": 0xA8, "IP": 0xB8,
    "TCON": 0x88, "TMOD": 0x89, "TL0": 0x8A, "TH0": 0x8C, "TL1": 0x8B,
    "TH1": 0x8D, "SCON": 0x98, "SBUF": 0x99, "PCON": 0x87,
}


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


def s51_state(program, steps):
    output = subprocess.run(
        ["s51", "-t", "8051", "-e", f"step {steps}", "-e", "state",
         "-e", "dump iram 0 0x7f 16", "-e", "dump sfr 0x80 0xff 16",
         "-e", "quit", program],
        capture_output=True, text=True, timeout=120, stdin=subprocess.DEVNULL).stdout
    lines = output.splitlines()[output.splitlines().index("Simulation: stopped"):]
    state = {}
    pc = re.search(r"CPU state= \w+ PC= 0x([0-9a-f]+)", output)
    clocks = re.search(r"Total time since last reset= \S+ sec \((\d+) clks\)", output)
    if not pc or not clocks:
        sys.exit("cannot read s51's output:\n" + output)
    state["PC"] = int(pc.group(1), 16)
    state["CYCLES"] = int(clocks.group(1)) // 12
    # Internal RAM and the SFRs follow each other as one dump, 0x00 to 0xFF.
    memory = parse_dump(lines, 0xFF)
    for address in range(0x80):
        state[f"IRAM[{address:02X}]"] = memory[address]
    for name, address in SFR_ADDRESS.items():
        state[name] = memory[address]
    return state


def runner_state(runner, program, steps):
    result = subprocess.run(runner + ["--steps", str(steps), program],
                            capture_output=True, text=True, timeout=120, stdin=subprocess.DEVNULL)
    if result.returncode != 0:
        sys.exit(f"run8051 failed ({result.returncode}): {result.stderr}")
    return {name: int(value, 16) for name, value in
            (line.strip().split("=", 1) for line in result.stdout.splitlines() if "=" in line)}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runner", required=True, nargs="+", help="command that starts run8051.exe")
    parser.add_argument("--steps", type=int, required=True)
    parser.add_argument("--no-cycles", action="store_true",
                        help="the program takes interrupts, whose cost the two count differently")
    parser.add_argument("program")
    args = parser.parse_args()
    peer = s51_state(args.program, args.steps)
    ours = runner_state(args.runner, args.program, args.steps)
    differences = [f"{name}: run8051 {ours.get(name, -1):02X}, s51 {value:02X}"
                   for name, value in peer.items()
                   if not (args.no_cycles and name == "CYCLES") and ours.get(name) != value]
    for line in differences:
        print(line)
    print(f"{args.program}: {len(peer) - len(differences)} values agree, {len(differences)} differ")
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
