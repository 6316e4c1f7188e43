#!/usr/bin/env python3
"""make_sounds.py --check passes sounds as they were made and names the file
of every damaged one.

The sounds come from the build's folder (SCRAPDIVE_SOUND_DIR, set by CTest);
without it the effects are synthesised here and the song cases are skipped.
"""
import io
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import wave
from contextlib import redirect_stdout

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")
sys.path.insert(0, TOOLS)

from sounds import audio  # noqa: E402
from sounds.check import check  # noqa: E402

EFFECT = "sound_dive"
LOOP = "sound_bubbles"
SONG = "music_1"


def frames_of(path):
    """The WAV parameters and 16-bit frames of a sound file; an Ogg song is decoded through sox."""
    if path.endswith(".ogg"):
        wav = path + ".decoded.wav"
        subprocess.run(["sox", "-q", path, "-b", "16", "-e", "signed-integer", wav], check=True)
        try:
            return frames_of(wav)
        finally:
            os.remove(wav)
    with wave.open(path) as w:
        return w.getparams(), w.readframes(w.getnframes())


def rewrite(path, params, raw, rate=None):
    """Writes the frames back in the file's own format (an Ogg song is encoded again)."""
    target = path + ".wav" if path.endswith(".ogg") else path
    with wave.open(target, "wb") as w:
        w.setnchannels(params.nchannels)
        w.setsampwidth(params.sampwidth)
        w.setframerate(rate or params.framerate)
        w.writeframes(raw)
    if target != path:
        subprocess.run(["oggenc", "-Q", "-q", str(audio.OGG_QUALITY), "-o", path, target], check=True)
        os.remove(target)


class SoundCheck(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="sound_check_")
        cls.made = os.path.join(cls.tmp, "made")
        build = os.environ.get("SCRAPDIVE_SOUND_DIR")
        cls.names = [EFFECT, LOOP]
        if build and os.path.isdir(build):
            os.makedirs(cls.made)
            cls.names.append(SONG)
            for n in cls.names:
                shutil.copy(os.path.join(build, audio.file_name(n)), cls.made)
            shutil.copy(os.path.join(build, audio.MANIFEST), cls.made)
            shutil.copy(os.path.join(build, audio.TABLE), cls.made)
        else:
            subprocess.run([sys.executable, os.path.join(TOOLS, "make_sounds.py"), "--out", cls.made, "--jobs", "2",
                            EFFECT, LOOP], check=True, stdout=subprocess.DEVNULL)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def setUp(self):
        self.dir = os.path.join(self.tmp, self.id().rsplit(".", 1)[-1])
        shutil.copytree(self.made, self.dir)

    def tearDown(self):
        shutil.rmtree(self.dir)

    def path(self, name):
        return os.path.join(self.dir, audio.file_name(name))

    def problems(self, names):
        with redirect_stdout(io.StringIO()):
            return check(self.dir, set(names))

    def assertNamed(self, name, words):
        found = self.problems([name])
        self.assertTrue(any(audio.file_name(name) in p and words in p for p in found),
                        "no problem naming %s with %r in %s" % (audio.file_name(name), words, found))

    def test_sounds_as_made_pass(self):
        self.assertEqual(self.problems(self.names), [])

    def test_a_file_cut_short(self):
        size = os.path.getsize(self.path(EFFECT))
        with open(self.path(EFFECT), "r+b") as f:
            f.truncate(size // 2)
        self.assertNamed(EFFECT, "cut short")

    def test_a_file_at_the_wrong_rate(self):
        params, raw = frames_of(self.path(EFFECT))
        rewrite(self.path(EFFECT), params, raw, rate=44100)
        self.assertNamed(EFFECT, "44100 Hz")

    def test_a_file_of_the_wrong_length(self):
        params, raw = frames_of(self.path(LOOP))
        rewrite(self.path(LOOP), params, raw[:len(raw) - 2 * 2205])
        self.assertNamed(LOOP, "frames")

    def test_silence_where_sound_was(self):
        name = SONG if SONG in self.names else EFFECT
        params, raw = frames_of(self.path(name))
        frame = params.nchannels * 2
        start = len(raw) // frame // 3 * frame
        hole = int(0.4 * params.framerate) * frame
        rewrite(self.path(name), params, raw[:start] + bytes(hole) + raw[start + hole:])
        self.assertNamed(name, "dB at")

    def test_a_loop_that_clicks(self):
        params, raw = frames_of(self.path(LOOP))
        last = struct.pack("<h", 30000) * 8
        rewrite(self.path(LOOP), params, raw[:len(raw) - len(last)] + last)
        self.assertNamed(LOOP, "clicks")

    def test_a_file_that_is_not_a_sound(self):
        with open(self.path(EFFECT), "wb") as f:
            f.write(b"not a sound file at all")
        self.assertNamed(EFFECT, "not a readable")

    def test_a_missing_file(self):
        os.remove(self.path(LOOP))
        self.assertNamed(LOOP, "missing")

    def test_a_leftover_in_another_format(self):
        other = "ogg" if audio.file_name(EFFECT).endswith(".wav") else "wav"
        with open(os.path.join(self.dir, "%s.%s" % (EFFECT, other)), "wb") as f:
            f.write(b"an older build's file")
        self.assertNamed(EFFECT, "left over")

    def test_a_sound_table_that_gives_a_wrong_length(self):
        name = SONG if SONG in self.names else LOOP
        table = os.path.join(self.dir, audio.TABLE)
        with open(table) as f:
            text = f.read()
        at = text.index("[%s]" % name)
        line = text.index("samples=", at)
        end = text.index("\n", line)
        with open(table, "w") as f:
            f.write(text[:line] + "samples=1000" + text[end:])
        self.assertTrue(any(audio.TABLE in p and name in p and "1000 samples" in p for p in self.problems([name])))

    def test_a_missing_sound_table(self):
        os.remove(os.path.join(self.dir, audio.TABLE))
        self.assertTrue(any(audio.TABLE in p and "does not list %s" % EFFECT in p for p in self.problems([EFFECT])))

    def test_the_command_line_fails_naming_the_file(self):
        tool = [sys.executable, os.path.join(TOOLS, "make_sounds.py"), "--check", "--out", self.dir, EFFECT]
        ok = subprocess.run(tool, capture_output=True, text=True)
        self.assertEqual(ok.returncode, 0, ok.stdout + ok.stderr)
        with open(self.path(EFFECT), "r+b") as f:
            f.truncate(100)
        bad = subprocess.run(tool, capture_output=True, text=True)
        self.assertEqual(bad.returncode, 1)
        self.assertIn("problem: %s" % audio.file_name(EFFECT), bad.stdout)


if __name__ == "__main__":
    unittest.main()
