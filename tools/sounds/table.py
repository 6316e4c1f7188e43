"""The game's sound table, read from core/base/sounds.hpp.

The header is the one source of the table: the X-macro SCRAPDIVE_SOUNDS lists
every sound as `X(number, name, looped)`, one row a line, and kSoundTable
states how many rows there are. Anything in the macro that is not such a row,
or a count that differs from the rows found, stops the tools with the line at
fault instead of silently making fewer sounds.
"""
import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
HEADER = os.path.join(ROOT, "core", "base", "sounds.hpp")

_MACRO = re.compile(r"\s*#\s*define\s+SCRAPDIVE_SOUNDS\(X\)\s*\\\s*$")
_ROW = re.compile(r"\s*X\(\s*(\d+)\s*,\s*([A-Za-z_]\w*)\s*,\s*(true|false)\s*\)\s*(\\?)\s*$")
_COUNT = re.compile(r"std::array<\s*SoundEntry\s*,\s*(\d+)\s*>\s*kSoundTable\b")


class TableError(Exception):
    """The header's table cannot be read as it stands."""


def parse(text, where="sounds.hpp"):
    """(number, name, looped) for every row of the table in the header text."""
    lines = text.splitlines()
    starts = [i for i, line in enumerate(lines) if _MACRO.match(line)]
    if len(starts) != 1:
        raise TableError("%s: expected one '#define SCRAPDIVE_SOUNDS(X) \\' line, found %d" % (where, len(starts)))
    rows = []
    i = starts[0] + 1
    while True:
        if i >= len(lines):
            raise TableError("%s: the SCRAPDIVE_SOUNDS macro runs off the end of the file" % where)
        m = _ROW.match(lines[i])
        if not m:
            raise TableError("%s:%d: not a sound row X(number, name, true|false): %r" % (where, i + 1, lines[i]))
        rows.append((int(m.group(1)), m.group(2), m.group(3) == "true", i + 1))
        if not m.group(4):
            break
        i += 1
    counts = _COUNT.findall(text)
    if len(counts) != 1:
        raise TableError("%s: expected one 'std::array<SoundEntry, N> kSoundTable', found %d" % (where, len(counts)))
    if int(counts[0]) != len(rows):
        raise TableError("%s: kSoundTable says %s sounds, the SCRAPDIVE_SOUNDS macro lists %d"
                         % (where, counts[0], len(rows)))
    seen = set()
    for k, (number, name, _, line) in enumerate(rows):
        if number != k:
            raise TableError("%s:%d: sound %s has number %d, expected %d (numbers run 0, 1, 2, ... in order)"
                             % (where, line, name, number, k))
        if name in seen:
            raise TableError("%s:%d: sound %s is listed twice" % (where, line, name))
        seen.add(name)
    return [(number, name, looped) for number, name, looped, _ in rows]


def sound_table(header=HEADER):
    """(number, name, looped) for every sound, read from the game's table."""
    with open(header, encoding="utf-8") as f:
        return parse(f.read(), os.path.relpath(header, ROOT) if header.startswith(ROOT) else header)


def is_music(name):
    return name.startswith("music_")
