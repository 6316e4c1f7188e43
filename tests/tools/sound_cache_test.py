#!/usr/bin/env python3
"""The build directories of a checkout share finished sound sets through a
cache keyed by the sources that make them: a second build copies the set, a
changed source makes a new one, and a build's folder ends up holding exactly
the set."""
import io
import os
import shutil
import sys
import tempfile
import time
import unittest
from contextlib import redirect_stdout
from unittest import mock

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")
sys.path.insert(0, TOOLS)

import make_sounds  # noqa: E402
from sounds import cache  # noqa: E402


class SoundCache(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="sound_cache_")
        self.made = []

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def fake_synthesise(self, out, names, table, args):
        self.made.append(out)
        os.makedirs(out, exist_ok=True)
        for n in names:
            with open(os.path.join(out, n + ".wav"), "w") as f:
                f.write(n)
        return 0

    def build(self, out, key="k1"):
        with mock.patch.object(make_sounds, "synthesise", self.fake_synthesise), \
                mock.patch.object(cache, "key", lambda: key), redirect_stdout(io.StringIO()):
            return make_sounds.main(["--out", os.path.join(self.tmp, out), "--cache", os.path.join(self.tmp, "cache")])

    def test_a_second_build_copies_the_set_made_for_the_first(self):
        self.assertEqual(self.build("default"), 0)
        self.assertEqual(self.build("asan"), 0)
        self.assertEqual(len(self.made), 1)
        self.assertEqual(sorted(os.listdir(os.path.join(self.tmp, "asan"))),
                         sorted(os.listdir(os.path.join(self.tmp, "default"))))
        self.assertIn("music_1.wav", os.listdir(os.path.join(self.tmp, "asan")))

    def test_a_new_key_makes_a_new_set_and_the_folder_holds_only_it(self):
        self.build("default", "k1")
        out = os.path.join(self.tmp, "default")
        for name in ("music_1.ogg", "notes.txt"):       # an older build's song, and a file of someone's
            with open(os.path.join(out, name), "w") as f:
                f.write("x")
        os.remove(os.path.join(self.tmp, "cache", "k1", "sound_gas.wav"))
        self.build("default", "k2")
        self.assertEqual(len(self.made), 2)
        files = os.listdir(out)
        self.assertIn("sound_gas.wav", files)
        self.assertNotIn("music_1.ogg", files)
        self.assertIn("notes.txt", files)

    def test_a_failed_synthesis_leaves_nothing_in_the_cache(self):
        with mock.patch.object(make_sounds, "synthesise", lambda out, *a: os.makedirs(out) or 1), \
                mock.patch.object(cache, "key", lambda: "k1"), redirect_stdout(io.StringIO()):
            rc = make_sounds.main(["--out", os.path.join(self.tmp, "d"), "--cache", os.path.join(self.tmp, "cache")])
        self.assertEqual(rc, 1)
        self.assertEqual([n for n in os.listdir(os.path.join(self.tmp, "cache")) if not n.startswith(".")], [])
        self.assertEqual(self.build("d"), 0)
        self.assertEqual(len(self.made), 1)

    def test_only_the_most_recently_used_sets_are_kept(self):
        for k in range(cache.KEEP + 2):
            self.build("default", "k%d" % k)
            then = time.time() - 100 + k
            os.utime(os.path.join(self.tmp, "cache", "k%d" % k), (then, then))
        kept = sorted(n for n in os.listdir(os.path.join(self.tmp, "cache")) if not n.startswith("."))
        self.assertEqual(kept, ["k%d" % k for k in range(2, cache.KEEP + 2)])

    def test_the_key_follows_what_makes_the_samples(self):
        src = os.path.join(self.tmp, "src")
        shutil.copytree(os.path.dirname(cache.__file__), os.path.join(src, "sounds"),
                        ignore=shutil.ignore_patterns("__pycache__"))
        header = os.path.join(src, "sounds.hpp")
        shutil.copy(cache.HEADER, header)

        def key():
            with mock.patch.object(cache, "PACKAGE", os.path.join(src, "sounds")), \
                    mock.patch.object(cache, "HEADER", header), mock.patch.object(cache, "ROOT", src):
                return cache.key()

        first = key()
        self.assertEqual(key(), first)
        with open(os.path.join(src, "sounds", "check.py"), "a") as f:
            f.write("# measuring only\n")
        self.assertEqual(key(), first)
        for changed in (os.path.join(src, "sounds", "songs.py"), header):
            with self.subTest(changed=os.path.basename(changed)):
                with open(changed, "a") as f:
                    f.write("\n")
                self.assertNotEqual(key(), first)
                first = key()


if __name__ == "__main__":
    unittest.main()
