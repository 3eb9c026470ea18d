#!/usr/bin/env python3
"""The packer: one folder NAME-VERSION laid out as below --bin, the ReadMe
with its values and CRLF lines, the same bytes from a second run, the zip
before replaced, and files it cannot pack refused."""
import os
import subprocess
import sys
import tempfile
import unittest
import zipfile

PACKER = sys.argv[1]
HEADER = '#pragma once\n#define PROJECT_VERSION_TEXT "3.1.4+gabcdef0123"\n'


class Packer(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.bin = os.path.join(self.root, "build", "bin")
        self.output = os.path.join(self.root, "dist")
        os.makedirs(os.path.join(self.bin, "demos"))
        self.files = [self.write("build/bin/tool.txt", "tool\n"),
                      self.write("build/bin/demos/board-demo.hex", ":00000001FF\n")]
        self.write("VERSION", "3.1.4\n")
        self.write("ProjectVersion.h", HEADER)
        self.write("ReadMe.txt", "Boards @VERSION@\nsource: @SOURCE_WEB_ADDRESS@\n")

    def write(self, name, text):
        path = os.path.join(self.root, name)
        with open(path, "w") as f:
            f.write(text)
        return path

    def pack(self, files=None, strip="false", values=("SOURCE_WEB_ADDRESS=https://example.org/",)):
        command = [sys.executable, PACKER, "--name", "Boards",
                   "--version-header", os.path.join(self.root, "ProjectVersion.h"),
                   "--readme", os.path.join(self.root, "ReadMe.txt"), "--source", self.root,
                   "--bin", self.bin, "--strip", strip, "--output", self.output]
        for value in values:
            command += ["--set", value]
        return subprocess.run(command + (files or self.files), capture_output=True, text=True)

    def zip_path(self):
        return os.path.join(self.output, "Boards-3.1.4+gabcdef0123.zip")

    def test_one_folder_laid_out_as_bin_with_the_readme(self):
        os.makedirs(self.output)
        self.write("dist/Boards-3.1.3.zip", "an older package")
        self.assertEqual(self.pack().returncode, 0)
        self.assertEqual(os.listdir(self.output), [os.path.basename(self.zip_path())])
        with zipfile.ZipFile(self.zip_path()) as archive:
            folder = "Boards-3.1.4+gabcdef0123/"
            self.assertEqual(archive.namelist(), [folder + "ReadMe.txt",
                                                  folder + "demos/board-demo.hex",
                                                  folder + "tool.txt"])
            self.assertEqual(archive.read(folder + "ReadMe.txt"),
                             b"Boards 3.1.4+gabcdef0123\r\nsource: https://example.org/\r\n")
            self.assertEqual(archive.read(folder + "tool.txt"), b"tool\n")

    def test_second_run_makes_the_same_bytes(self):
        self.assertEqual(self.pack().returncode, 0)
        with open(self.zip_path(), "rb") as f:
            first = f.read()
        for path in self.files:
            os.utime(path, (1e9, 1e9))
        self.assertEqual(self.pack().returncode, 0)
        with open(self.zip_path(), "rb") as f:
            self.assertEqual(f.read(), first)

    def test_refusals(self):
        outside = self.write("elsewhere.txt", "x")
        program = self.write("build/bin/boardsim.exe", "not a program")
        cases = [
            ({"values": ()}, "nothing given for @SOURCE_WEB_ADDRESS@"),
            ({"files": self.files + [outside]}, "is not below"),
            ({"files": [program]}, "could not strip"),
        ]
        for arguments, message in cases:
            with self.subTest(message):
                result = self.pack(**arguments)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn("dist: ", result.stderr)
                self.assertIn(message, result.stderr)
                self.assertFalse(os.path.exists(self.zip_path()))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
