"""The game's sound table, read from core/base/sounds.hpp."""
import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
HEADER = os.path.join(ROOT, "core", "base", "sounds.hpp")


def sound_table(header=HEADER):
    """(number, name, looped) for every sound, read from the game's table."""
    rows = re.findall(r"X\((\d+), (\w+), (true|false)\)", open(header).read())
    return [(int(n), name, loop == "true") for n, name, loop in rows]


def is_music(name):
    return name.startswith("music_")
