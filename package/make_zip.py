#!/usr/bin/env python3
"""Packs the files given, laid out as below --bin, and the ReadMe into one
folder of one zip, NAME-VERSION.zip in --output, in place of any zip before.
Programs and DLLs go in without their symbols (--strip), which halves them.

The same files give the same zip: entries in name order, every entry and
every stripped image dated at the checkout's commit (outside git, at the
VERSION file's time), fixed permissions."""
import argparse
import os
import re
import subprocess
import sys
import tempfile
import time
import zipfile


def fail(message):
    sys.exit("dist: " + message)


def version_text(header):
    with open(header, encoding="utf-8") as f:
        match = re.search(r'^#define PROJECT_VERSION_TEXT "([^"]+)"$', f.read(), re.M)
    if not match:
        fail(header + " holds no PROJECT_VERSION_TEXT")
    return match.group(1)


def entry_time(source):
    if os.path.exists(os.path.join(source, ".git")):
        result = subprocess.run(["git", "-C", source, "log", "-1", "--format=%ct"],
                                capture_output=True, text=True)
        if result.returncode == 0 and result.stdout.strip():
            return int(result.stdout)
    return int(os.stat(os.path.join(source, "VERSION")).st_mtime)


def readme_text(path, values):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    for name, value in values.items():
        text = text.replace("@" + name + "@", value)
    left = re.search(r"@[A-Z_]+@", text)
    if left:
        fail(path + ": nothing given for " + left.group(0))
    # Notepad before Windows 10 shows a text with bare line feeds on one line.
    return text.replace("\r\n", "\n").replace("\n", "\r\n").encode("ascii")


def packed_bytes(path, strip, when):
    if not path.lower().endswith((".exe", ".dll")):
        with open(path, "rb") as f:
            return f.read()
    with tempfile.TemporaryDirectory() as scratch:
        stripped = os.path.join(scratch, os.path.basename(path))
        # The time stamp that strip writes into the image comes from here.
        environment = dict(os.environ, SOURCE_DATE_EPOCH=str(when))
        result = subprocess.run([strip, "-o", stripped, path], capture_output=True, text=True,
                                env=environment)
        if result.returncode != 0:
            fail("could not strip %s: %s" % (path, result.stderr.strip()))
        with open(stripped, "rb") as f:
            return f.read()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--name", required=True)
    parser.add_argument("--version-header", required=True)
    parser.add_argument("--readme", required=True)
    parser.add_argument("--set", action="append", default=[], metavar="NAME=VALUE")
    parser.add_argument("--source", required=True)
    parser.add_argument("--bin", required=True)
    parser.add_argument("--strip", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("files", nargs="+")
    arguments = parser.parse_args()

    version = version_text(arguments.version_header)
    folder = arguments.name + "-" + version
    values = dict(item.split("=", 1) for item in arguments.set)
    values["VERSION"] = version

    when = max(entry_time(arguments.source), 315532800)  # zip dates begin in 1980
    entries = {"ReadMe.txt": readme_text(arguments.readme, values)}
    bin_dir = os.path.realpath(arguments.bin)
    for path in arguments.files:
        relative = os.path.relpath(os.path.realpath(path), bin_dir)
        if relative.startswith(".."):
            fail(path + " is not below " + arguments.bin)
        entries[relative.replace(os.sep, "/")] = packed_bytes(path, arguments.strip, when)

    date = time.gmtime(when)[:6]
    os.makedirs(arguments.output, exist_ok=True)
    zip_path = os.path.join(arguments.output, folder + ".zip")
    partial = zip_path + ".part"
    with zipfile.ZipFile(partial, "w") as archive:
        for name in sorted(entries):
            info = zipfile.ZipInfo(folder + "/" + name, date)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            archive.writestr(info, entries[name], compresslevel=9)
    for old in os.listdir(arguments.output):
        if old.endswith(".zip"):
            os.remove(os.path.join(arguments.output, old))
    os.replace(partial, zip_path)
    print("dist: %s, %d bytes" % (os.path.relpath(zip_path, arguments.source),
                                 os.path.getsize(zip_path)))


if __name__ == "__main__":
    main()
