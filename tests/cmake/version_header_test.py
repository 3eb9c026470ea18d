#!/usr/bin/env python3
"""The version header's writer: the plain number outside git, the commit in a
checkout, a new commit picked up by the next run, an unchanged header left
untouched (so nothing rebuilds), and a malformed VERSION refused."""
import os
import re
import subprocess
import sys
import tempfile
import unittest

CMAKE, WRITER = sys.argv[1], sys.argv[2]


def git(tree, *arguments):
    subprocess.run(["git", "-C", tree, "-c", "user.name=t", "-c", "user.email=t@t", *arguments],
                   check=True, capture_output=True)


class VersionHeader(unittest.TestCase):
    def setUp(self):
        self.tree = tempfile.mkdtemp()
        self.header = os.path.join(self.tree, "out", "ProjectVersion.h")
        self.write_version("2.5.11\n")

    def write_version(self, text):
        with open(os.path.join(self.tree, "VERSION"), "w") as f:
            f.write(text)

    def run_writer(self):
        return subprocess.run([CMAKE, "-DSOURCE_DIR=" + self.tree, "-DHEADER=" + self.header,
                               "-DGIT=git", "-P", WRITER], capture_output=True, text=True)

    def version_text(self):
        self.assertEqual(self.run_writer().returncode, 0)
        with open(self.header) as f:
            header = f.read()
        return re.search(r'#define PROJECT_VERSION_TEXT "([^"]*)"', header).group(1), header

    def commit(self):
        git(self.tree, "commit", "--allow-empty", "-q", "-m", "c")
        return subprocess.run(["git", "-C", self.tree, "rev-parse", "--short=10", "HEAD"],
                              check=True, capture_output=True, text=True).stdout.strip()

    def test_plain_number_outside_git(self):
        text, header = self.version_text()
        self.assertEqual(text, "2.5.11")
        for line in ("MAJOR 2", "MINOR 5", "PATCH 11"):
            self.assertIn("#define PROJECT_VERSION_" + line + "\n", header)

    def test_commit_follows_the_checkout(self):
        git(self.tree, "init", "-q")
        first = self.commit()
        self.assertEqual(self.version_text()[0], "2.5.11+g" + first)
        before = os.stat(self.header).st_mtime_ns
        os.utime(self.header, ns=(before - 10**9, before - 10**9))
        self.assertEqual(self.version_text()[0], "2.5.11+g" + first)
        self.assertEqual(os.stat(self.header).st_mtime_ns, before - 10**9, "rewritten unchanged")
        second = self.commit()
        self.assertEqual(self.version_text()[0], "2.5.11+g" + second)

    def test_malformed_version_refused(self):
        for text in ("2.5\n", "v2.5.11\n", "2.5.11-rc1\n", ""):
            with self.subTest(version=text):
                self.write_version(text)
                result = self.run_writer()
                self.assertNotEqual(result.returncode, 0)
                self.assertIn("VERSION must hold MAJOR.MINOR.PATCH", result.stderr)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
