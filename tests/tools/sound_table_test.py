#!/usr/bin/env python3
"""The sound tools read the game's sound table from the C++ header, and refuse
a header they cannot read completely instead of making fewer sounds."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))

from sounds.table import HEADER, TableError, parse, sound_table  # noqa: E402

with open(HEADER, encoding="utf-8") as _f:
    REAL = _f.read()


class SoundTable(unittest.TestCase):
    def test_the_game_header_reads_in_full(self):
        rows = sound_table()
        macro = REAL.split("#define SCRAPDIVE_SOUNDS(X)")[1].split("\n\n")[0]
        self.assertEqual(len(rows), macro.count("X("))
        self.assertEqual([n for n, _, _ in rows], list(range(len(rows))))
        self.assertIn((0, "sound_bubbles", True), rows)
        self.assertIn((1, "sound_dive", False), rows)

    def test_a_header_that_does_not_read_in_full_is_refused(self):
        cases = {
            "two rows on one line": (REAL.replace("  X(3, music_2, false) \\\n  X(4, music_3, false) \\\n",
                                                  "  X(3, music_2, false) X(4, music_3, false) \\\n"), "not a sound row"),
            "a comment inside the macro": (REAL.replace("  X(5, music_4, false) \\\n",
                                                        "  /* songs */ \\\n  X(5, music_4, false) \\\n"), "not a sound row"),
            "a row missing": (REAL.replace("  X(68, sound_boost_fade_out, false)", "")
                              .replace("X(67, sound_boost, true) \\", "X(67, sound_boost, true)"), "says 69"),
            "the count changed": (REAL.replace("std::array<SoundEntry, 69>", "std::array<SoundEntry, 70>"), "says 70"),
            "the count not found": (REAL.replace("std::array<SoundEntry, 69> kSoundTable",
                                                 "auto kSoundTable = std::to_array"), "kSoundTable"),
            "numbers out of order": (REAL.replace("X(7, music_6", "X(70, music_6"), "expected 7"),
            "a name twice": (REAL.replace("X(8, music_7,", "X(8, music_6,"), "twice"),
            "the macro renamed": (REAL.replace("#define SCRAPDIVE_SOUNDS(X)", "#define SOUNDS(X)"), "SCRAPDIVE_SOUNDS"),
            "a row with a stray token": (REAL.replace("X(9, music_end, true)", "X(9, music_end, yes)"), "not a sound row"),
        }
        for what, (text, message) in cases.items():
            with self.subTest(what):
                self.assertNotEqual(text, REAL, "the case does not change the header")
                with self.assertRaises(TableError) as caught:
                    parse(text)
                self.assertIn(message, str(caught.exception))


if __name__ == "__main__":
    unittest.main()
