#!/usr/bin/env python3
"""Checks run8051.exe --disassemble on a program two ways:

1. Against s51's `dc` listing, line by line: the same addresses, bytes and
   instructions. The two spell some things differently, and both sides are
   brought to one spelling first: s51 writes upper case, shows an SFR as
   "0x90 <P1>" and a bit as "0x8c0x88 <TCON>.4" where the assembler syntax
   has P1 and TR0, and writes the undefined opcode A5 as "-" where a
   listing that assembles needs ".db 0xa5". Names are turned into numbers
   by SDCC's own register headers, so our names are checked against them;
   each operand keeps whether it was a name, so an SFR or bit that s51
   names for the chip and ours leaves a number (or the other way round) is
   a difference too.
2. By assembling our listing again with sdas8051 and sdld: the bytes must
   be the program's.

The program is a HEX file, or "names" for one made here that reads every
direct address and sets every bit address; --cpu 8052 lists it for the
8052 and compares with s51's 8052."""
import argparse
import os
import re
import subprocess
import sys
import tempfile

HEADERS = "/usr/share/sdcc/include/mcs51"
# sdas8051 spells two of T2CON's bits without the underscore of the headers.
ASSEMBLER_SPELLINGS = {"CPRL2": "CP_RL2", "CT2": "C_T2"}
S51_LINE = re.compile(r"^0x([0-9a-f]{4}) +\?? +((?:[0-9a-f]{2} )+) *(\S+) *(.*)$")
S51_BIT = re.compile(r"^(/?)(0x[0-9a-f]{2})0x[0-9a-f]{2} <\w+>\.\d$")
S51_DIRECT = re.compile(r"^(0x[0-9a-f]{2}) <(\w+)>$")
# Names s51 gives that the listing leaves as numbers, on purpose: the
# registers of bank 0 for direct addresses 0-7 (the assembler's R0 is a
# register, not an address), and IE.6, IP.6 and IP.7, bits no chip has.
S51_BANK_REGISTERS = {f"R{n}" for n in range(8)}
BITS_NO_CHIP_HAS = {0xAE, 0xBE, 0xBF}
S51_CHIPS = {"8051": "8051", "8052": "52"}
NAMED = " named"
OUR_LINE = re.compile(r"^([0-9A-F]{4})  ((?:[0-9A-F]{2} ?)+) +(\S+) *(.*)$")


def header_names():
    """SFR and bit addresses by name, from SDCC's 8051.h and 8052.h."""
    names = {}
    for header in ("8051.h", "8052.h"):
        with open(os.path.join(HEADERS, header)) as f:
            for match in re.finditer(r"__s(?:fr|bit) __at \((0x[0-9A-Fa-f]+)\) (\w+)", f.read()):
                names[match.group(2)] = int(match.group(1), 16)
    return names


def ours_canonical(operand, names):
    slash = "/" if operand.startswith("/") else ""
    name = operand[len(slash):]
    bit = None
    if "." in name and name.split(".")[0] in names:
        name, bit = name.split(".")
    name = ASSEMBLER_SPELLINGS.get(name, name)
    if name in names:
        return f"{slash}0x{names[name] + int(bit or 0):02x}{NAMED}"
    return operand.lower()


def s51_canonical(operand):
    bit = S51_BIT.match(operand)
    if bit:
        named = int(bit.group(2), 16) not in BITS_NO_CHIP_HAS
        return bit.group(1) + bit.group(2) + (NAMED if named else "")
    direct = S51_DIRECT.match(operand)
    if direct:
        return direct.group(1) + ("" if direct.group(2) in S51_BANK_REGISTERS else NAMED)
    return operand.lower()


def s51_listing(program, first, last, chip):
    output = subprocess.run(["s51", "-t", chip, "-e", f"dc {first:#x} {last:#x}", "-e", "quit",
                             program], capture_output=True, text=True, timeout=120,
                            stdin=subprocess.DEVNULL).stdout
    rows = []
    for line in output.replace("\x1b[0K", "").splitlines():
        match = S51_LINE.match(line)
        if not match:
            continue
        mnemonic = match.group(3).lower()
        operands = [s51_canonical(o) for o in match.group(4).split(",")] if match.group(4) else []
        if mnemonic == "-":
            mnemonic, operands = ".db", ["0xa5"]
        rows.append((int(match.group(1), 16), match.group(2).split(), mnemonic, operands))
    return rows


def our_listing(runner, program, first, last, chip):
    result = subprocess.run(runner + ["--cpu", chip, "--disassemble", f"{first:#x}:{last:#x}",
                                      program],
                            capture_output=True, text=True, timeout=120, stdin=subprocess.DEVNULL)
    if result.returncode != 0 or result.stderr:
        sys.exit(f"run8051 failed ({result.returncode}): {result.stderr}")
    return result.stdout.splitlines()


def compare_with_s51(lines, peer, names):
    ours = []
    for line in lines:
        match = OUR_LINE.match(line)
        if match:
            operands = match.group(4).split(",") if match.group(4) else []
            ours.append((int(match.group(1), 16), match.group(2).lower().split(), match.group(3),
                         [ours_canonical(o, names) for o in operands]))
    failures = [f"{a:04X}: ours {b} {c} {d}, s51 {e} {f} {g}"
                for (a, b, c, d), (_, e, f, g) in zip(ours, peer) if (b, c, d) != (e, f, g)]
    if len(ours) != len(peer):
        failures.append(f"{len(ours)} instructions listed, s51 {len(peer)}")
    return failures


def read_hex(path):
    memory = {}
    with open(path) as f:
        for line in f:
            record = bytes.fromhex(line.strip()[1:])
            if record[3] == 0:
                for i, byte in enumerate(record[4:4 + record[0]]):
                    memory[(record[1] << 8 | record[2]) + i] = byte
    return memory


def as_offset(line):
    """sdld misplaces some relative and 2 KiB-page targets given as plain
    numbers (and can crash on them), so the listing's targets go to the
    assembler as distances from the instruction, which it resolves itself."""
    match = OUR_LINE.match(line)
    instruction = line[16:]
    target = re.search(r"(?<!#)0x([0-9a-f]{4})$", instruction)
    if not match or not target or match.group(3) in ("ljmp", "lcall"):
        return instruction
    distance = int(target.group(1), 16) - int(match.group(1), 16)
    return instruction[:target.start()] + f".{distance:+#x}"


def reassemble(lines, first, folder):
    source = os.path.join(folder, "listing.asm")
    with open(source, "w") as f:
        f.write(f"\t.area CSEG (ABS,CODE)\n\t.org {first:#x}\n")
        for line in lines:
            f.write(line + "\n" if line.endswith(":") else "\t" + as_offset(line) + "\n")
    rel = os.path.join(folder, "listing.rel")
    hex_file = os.path.join(folder, "listing.ihx")
    for command in (["sdas8051", "-los", "-o", rel, source], ["sdld", "-i", hex_file, rel]):
        result = subprocess.run(command, capture_output=True, text=True, timeout=60)
        if result.returncode != 0 or "rror" in result.stdout + result.stderr:
            sys.exit(f"{command[0]} refused the listing:\n{result.stdout}{result.stderr}")
    return read_hex(hex_file)


def write_hex(path, data):
    with open(path, "w") as f:
        for start in range(0, len(data), 16):
            chunk = data[start:start + 16]
            record = bytes([len(chunk), start >> 8, start & 0xFF, 0]) + chunk
            f.write(f":{record.hex().upper()}{(-sum(record)) & 0xFF:02X}\n")
        f.write(":00000001FF\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runner", required=True, nargs="+", help="command that starts run8051.exe")
    parser.add_argument("--cpu", choices=sorted(S51_CHIPS), default="8051")
    parser.add_argument("program", help='a HEX file, or "names"')
    args = parser.parse_args()
    folder = tempfile.mkdtemp()
    program = args.program
    if program == "names":
        program = os.path.join(folder, "names.ihx")
        write_hex(program, b"".join(bytes([0xE5, a, 0xD2, a]) for a in range(256)))
    original = read_hex(program)
    first, last = min(original), max(original)

    lines = our_listing(args.runner, program, first, last, args.cpu)
    peer = s51_listing(program, first, last, S51_CHIPS[args.cpu])
    failures = compare_with_s51(lines, peer, header_names())
    rebuilt = reassemble(lines, first, folder)
    failures += [f"{a:04X}: assembled again as {rebuilt.get(a, -1):02X}, was {b:02X}"
                 for a, b in sorted(original.items()) if rebuilt.get(a) != b]
    for failure in failures:
        print(failure)
    print(f"{args.program} ({args.cpu}): {len(lines)} lines, {len(failures)} differences")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
