#!/usr/bin/env python3
"""boardsim.exe: bad arguments and files, and runs that cannot show what they
run, get a message and a non-zero exit; its usage and version; a headless
run with two boards warns that both answer reads of P3 and writes one
snapshot per board; a break ends a headless run early, says where, and the
snapshot is still written; on the 8052 no board is loaded unless named."""
import glob
import os
import shutil
import struct
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from command_cases import count_failures, count_usage_failures, run, runner_from_arguments  # noqa: E402,E501


def png_size(path):
    with open(path, "rb") as f:
        header = f.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", header[16:24])


def main():
    runner = runner_from_arguments()
    folder = tempfile.mkdtemp()
    bad = os.path.join(folder, "bad.hex")
    with open(bad, "w") as f:
        f.write(":0300000002003ABF\n:00000001FF\n")
    good = os.path.join(folder, "good.hex")  # LJMP 003A, then NOPs
    with open(good, "w") as f:
        f.write(":0300000002003AC1\n:00000001FF\n")
    headless = ["--headless", "--run-for", "0.2"]
    # Another file with a plug-in's name: its snapshot would take the other's.
    other = os.path.join(folder, "other", "Quennet.dll")
    os.makedirs(os.path.dirname(other))
    shutil.copy(os.path.join(os.path.dirname(runner[-1]), "Quennet.dll"), other)
    cases = [
        (["--bogus"], 2, "unknown option '--bogus'"),
        (["--plugin"], 2, "--plugin needs a DLL path"),
        (["--headless"], 2, "--headless and --run-for SECONDS go together"),
        (["--run-for", "1"], 2, "--headless and --run-for SECONDS go together"),
        (["--headless", "--run-for", "-1"], 2, "--run-for wants a positive number"),
        (["--headless", "--run-for", "abc"], 2, "--run-for wants a positive number"),
        (["--snapshot", "x.png"], 2, "need --headless"),
        (headless + ["--press", "G:0:1"], 2, "no board has a key labelled 'G'"),
        (headless + ["--press", "5:2:1"], 2, "DOWN <= UP"),
        (headless + ["--press", "5"], 2, "KEY:DOWN:UP"),
        (headless + ["a.hex", "b.hex"], 2, "more than one program"),
        (headless + [os.path.join(folder, "missing.hex")], 1, "missing.hex"),
        (headless + [bad], 1, "line 1"),
        (headless + ["--plugin", os.path.join(folder, "none.dll")], 1, "none.dll: no such file"),
        (headless + ["--plugin", "AgsiHost.dll"], 1, "not a plug-in"),
        (headless + ["--plugin", "Quennet.dll", "--press", "5:0:0.1"], 1,
         "no open board has the key '5'"),
        (headless + ["--plugin", "Quennet.dll", "--press", "5:0.2:0.3"], 2,
         "--press 5: DOWN 0.2 s is not before the end of the run, at 0.2 s"),
        (headless + ["--plugin", "Trevalon.dll", "--plugin", "trevalon.DLL"], 1,
         "trevalon.DLL: loaded already, as Trevalon.dll"),
        (headless + ["--plugin", "Quennet.dll", "--plugin", "Z:" + other], 1,
         f"Z:{other}: a plug-in of that file name is loaded already, from Quennet.dll"),
        (headless + ["--snapshot", os.path.join(folder, "no-folder", "x.png")], 1, "cannot write"),
        (headless + ["--plugin", "Boardless.dll", "demos\\quennet-demo.hex"], 1,
         "the board of Boardless.dll did not open"),
        (["--plugin", "Quennet.dll"], 1, "no display: the graphics driver is Wine's null driver"),
        (headless + ["--trace-limit", "2"], 2, "--trace-limit needs --trace"),
        (headless + ["--trace", os.path.join(folder, "none", "t.vcd")], 1,
         "cannot write the trace"),
        (["--speed", "1/3", good], 2, "--speed wants one of 1/1000, 1/100, 1/10, 1, free, got '1/3'"),
        (["--serial-out", "out.bin", good], 2, "need --headless"),
        (headless + ["--break", "iram:0x80:r", good], 2, "the 8051's internal RAM ends at 0x7F"),
        (headless + ["--cpu", "8052", "--plugin", "Quennet.dll", good], 1,
         "Quennet.dll: the plug-in does not support the 8052"),
        (headless + ["--serial-in", os.path.join(folder, "none.bin"), good], 1,
         "cannot read the serial input"),
    ]
    failures = count_failures(runner, cases, timeout=60)
    # The display prefix with no display: Wine can make no windows at all.
    no_windows = [
        (args, 1, "no windows can be made: there is no display and no graphics driver")
        for args in (headless, headless + ["--snapshot", os.path.join(folder, "none.png")],
                     ["--plugin", "Quennet.dll"])
    ]
    failures += count_failures(runner, no_windows, timeout=60,
                               environment={"BOARDS_DISPLAY": "1", "BOARDS_WINEPREFIX": None})
    if os.path.exists(os.path.join(folder, "none.png")):
        failures += 1
        print("FAIL a snapshot was written with no windows")
    failures += count_usage_failures(runner, ["--plugin", "--cpu", "--headless", "--run-for",
                                              "--snapshot", "--press", "--free-run", "--speed",
                                              "--machine-window", "--report",
                                              "--break", "--serial-in", "--serial-out", "--trace",
                                              "--trace-limit"])

    snapshot = os.path.join(folder, "boards.png")
    result = run(runner, headless + ["--plugin", "Trevalon.dll", "--plugin", "Quennet.dll",
                                     "--press", "P3.2:0:1", "--snapshot", "Z:" + snapshot])
    warning = ("boardsim: warning: Trevalon.dll and Quennet.dll both answer the program's reads "
               "of P3, so the program may not see the keys of one of them\n")
    if result.stderr != warning:
        failures += 1
        print(f"FAIL the warning of two boards on P3: stderr {result.stderr!r}")
    for board in ("Trevalon", "Quennet"):
        path = os.path.join(folder, f"boards-{board}.png")
        size = png_size(path) if os.path.exists(path) else None
        if result.returncode != 0 or not size or size[0] < 200 or size[1] < 200:
            failures += 1
            print(f"FAIL snapshot of {board}: exit {result.returncode}, size {size}, "
                  f"stderr {result.stderr!r}")
    # The settings file belongs to window runs alone.
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")
    prefix = os.environ.get("BOARDS_WINEPREFIX") or os.path.join(root, "build", "wineprefix")
    made = glob.glob(os.path.join(prefix, "drive_c", "users", "*", "AppData", "Roaming",
                                  "TeachingBoards", "boardsim.ini"))
    if made:
        failures += 1
        print(f"FAIL headless runs made the settings file {made}")
    stopped_snapshot = os.path.join(folder, "stopped.png")
    serial_out = os.path.join(folder, "serial.bin")
    result = run(runner, ["--headless", "--run-for", "5", "--break", "0x3B", "--plugin",
                          "Quennet.dll", "--snapshot", "Z:" + stopped_snapshot, "--serial-out",
                          serial_out, good])
    if result.returncode != 0 or "stopped: break 0x3B, at PC=003B after 3 cycles" not in \
            result.stdout or not os.path.exists(stopped_snapshot) or \
            not os.path.exists(serial_out):
        failures += 1
        print(f"FAIL a run ended at a break: exit {result.returncode}, "
              f"stdout {result.stdout!r}, stderr {result.stderr!r}")
    result = run(runner, ["--headless", "--run-for", "0.01", "--cpu", "8052", good])
    if result.returncode != 0 or result.stdout or result.stderr:
        failures += 1
        print(f"FAIL an 8052 run with no board: exit {result.returncode}, "
              f"stdout {result.stdout!r}, stderr {result.stderr!r}")
    print(f"{len(cases) + len(no_windows) + 9 - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    raise SystemExit(main())
