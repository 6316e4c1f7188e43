#!/usr/bin/env python3
"""The committed art is what its generators draw, and data/assets.ini holds
the sections they give for it.

Every art generator (tools/make_*.py but the sound tool) runs into a
temporary folder; each picture it draws must equal the committed one byte for
byte, and each asset-table section it gives must stand in data/assets.ini
with the same lines (comments aside). A picture edited by hand, or a table
line changed, fails with a diff; the fix is to change the generator and run
it again.
"""
import difflib
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DATA = os.path.join(ROOT, "data")
NOT_ART = {"make_sounds.py"}


def generators():
    return sorted(p for p in glob.glob(os.path.join(ROOT, "tools", "make_*.py")) if os.path.basename(p) not in NOT_ART)


def sections(text, where):
    """{section name: (line number, [key lines])} of an INI text; comments and blank lines left out."""
    out = {}
    current = None
    for k, line in enumerate(text.splitlines(), 1):
        s = line.strip()
        if not s or s.startswith(";"):
            continue
        m = re.fullmatch(r"\[(.+)\]", s)
        if m:
            current = m.group(1)
            if current in out:
                raise AssertionError("%s:%d: section [%s] appears twice" % (where, k, current))
            out[current] = (k, [])
        elif current is None:
            raise AssertionError("%s:%d: a line outside any section: %r" % (where, k, s))
        else:
            out[current][1].append(s)
    return out


def diff(a, b, a_name, b_name, limit=40):
    lines = list(difflib.unified_diff(a, b, a_name, b_name, lineterm="", n=1))
    more = len(lines) - limit
    return "\n".join(lines[:limit]) + ("\n... (%d more diff lines)" % more if more > 0 else "")


class Art(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="art_")
        cls.tables = {}

        def run(tool):
            name = os.path.splitext(os.path.basename(tool))[0]
            table = os.path.join(cls.tmp, name + ".ini")
            r = subprocess.run([sys.executable, tool, "--out", cls.tmp, "--table", table],
                               capture_output=True, text=True)
            return name, table, r

        with ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
            results = list(pool.map(run, generators()))
        failed = ["%s exited with %d:\n%s" % (n, r.returncode, r.stderr) for n, _, r in results if r.returncode]
        if failed:
            shutil.rmtree(cls.tmp)
            raise AssertionError("\n".join(failed))
        for name, table, _ in results:
            with open(table, encoding="utf-8") as f:
                cls.tables[name] = f.read()

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def test_every_drawn_picture_is_the_committed_one(self):
        drawn = sorted(os.path.relpath(p, self.tmp) for p in glob.glob(os.path.join(self.tmp, "*", "*"))
                       if os.path.isfile(p))
        self.assertGreater(len(drawn), 0)
        problems = []
        for rel in drawn:
            committed = os.path.join(DATA, rel)
            with open(os.path.join(self.tmp, rel), "rb") as f:
                new = f.read()
            if not os.path.exists(committed):
                problems.append("data/%s is drawn by a generator but not committed" % rel)
                continue
            with open(committed, "rb") as f:
                old = f.read()
            if old == new:
                continue
            if rel.endswith(".svg"):
                problems.append("data/%s is not what its generator draws:\n%s" % (rel, diff(
                    old.decode("utf-8", "replace").splitlines(), new.decode("utf-8", "replace").splitlines(),
                    "data/" + rel + " (committed)", rel + " (drawn)")))
            else:
                problems.append("data/%s is not what its generator draws (%d bytes committed, %d drawn)"
                                % (rel, len(old), len(new)))
        if problems:
            self.fail("\n\n".join(problems))

    def test_every_generated_section_stands_in_the_asset_table(self):
        with open(os.path.join(DATA, "assets.ini"), encoding="utf-8") as f:
            committed = sections(f.read(), "data/assets.ini")
        given = {}
        problems = []
        for tool, text in sorted(self.tables.items()):
            for name, (_, lines) in sections(text, tool).items():
                if name in given:
                    problems.append("[%s] is given by both %s and %s" % (name, given[name], tool))
                given[name] = tool
                if name not in committed:
                    problems.append("[%s] from tools/%s.py is missing from data/assets.ini" % (name, tool))
                    continue
                at, old = committed[name]
                if old != lines:
                    problems.append("[%s] at data/assets.ini:%d is not what tools/%s.py gives:\n%s" % (
                        name, at, tool, diff(old, lines, "data/assets.ini", "tools/%s.py" % tool)))
        self.assertGreater(len(given), 0)
        if problems:
            self.fail("\n\n".join(problems))


if __name__ == "__main__":
    unittest.main()
