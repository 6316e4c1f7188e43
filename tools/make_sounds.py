#!/usr/bin/env python3
"""Synthesises the game's sound effects as 16-bit mono WAV files.

Each sound is a short recipe of tones, sweeps and noise with an envelope, so
the whole set can be rebuilt from this file: python3 tools/make_sounds.py
"""
import math
import os
import random
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(__file__), "..", "data", "sound")


def envelope(i, n, attack=0.005, release=0.05):
    t = i / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (n - i) / (release * RATE)) if release > 0 else 1.0
    return a * r


def sweep(seconds, f0, f1, volume=0.6, shape="sine", attack=0.004, release=0.06):
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        f = f0 + (f1 - f0) * i / max(1, n - 1)
        phase += 2 * math.pi * f / RATE
        if shape == "square":
            v = 1.0 if math.sin(phase) >= 0 else -1.0
            v *= 0.5
        elif shape == "triangle":
            v = 2 / math.pi * math.asin(math.sin(phase))
        else:
            v = math.sin(phase)
        out.append(v * volume * envelope(i, n, attack, release))
    return out


def write(name, samples):
    os.makedirs(OUT, exist_ok=True)
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples))


def sound_table():
    """(number, name, looped) for every sound, read from the game's table."""
    import re
    header = os.path.join(os.path.dirname(__file__), "..", "core", "sounds.hpp")
    rows = re.findall(r"X\((\d+), (\w+), (true|false)\)", open(header).read())
    return [(int(n), name, loop == "true") for n, name, loop in rows]


def placeholder(number, looped):
    """A short tone of its own pitch per sound, until the real sound is made."""
    f = 220 * 2 ** ((number % 24) / 12)
    if looped:
        # Whole cycles so the loop joins without a click.
        seconds = round(f) / f
        return sweep(seconds, f, f, 0.3, "triangle", 0, 0)
    return sweep(0.25, f * 1.2, f, 0.4, "triangle", 0.003, 0.08)


def main():
    random.seed(1)
    made = {}
    # A short bright click with a little body under it.
    made["sound_menu_click"] = [a + b for a, b in zip(sweep(0.09, 1800, 900, 0.45, "triangle", 0.001, 0.05),
                                                      sweep(0.09, 420, 300, 0.35, "sine", 0.001, 0.06))]
    for number, name, looped in sound_table():
        write(name, made.get(name) or placeholder(number, looped))


if __name__ == "__main__":
    main()
