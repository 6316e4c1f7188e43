"""Measuring what was made: length, peak, loudness, clipping and loop seams."""
import math
import os

from .audio import read_samples
from .table import is_music, sound_table


def seam(chans):
    """Plays the file three times over, as a looping voice would, and looks at
    the two joins: (largest jump at a join, the 95th percentile of the jumps
    within 200 samples of it, the 99.9th percentile of all jumps in the file)."""
    join = near = whole = 0.0
    for x in chans:
        n = len(x)
        y = x * 3
        d = sorted(abs(b - a) for a, b in zip(x, x[1:]))
        whole = max(whole, d[int(0.999 * (len(d) - 1))])
        for j in (n, 2 * n):
            jump = abs(y[j] - y[j - 1])
            around = sorted(abs(y[k] - y[k - 1]) for k in list(range(j - 200, j)) + list(range(j + 1, j + 201)))
            if jump >= join:
                join, near = jump, around[int(0.95 * (len(around) - 1))]
    return join, near, whole


def db(v):
    return 20 * math.log10(v) if v > 0 else -120.0


def check(out):
    ok = True
    total = 0
    print("%-3s %-26s %7s %8s %8s %6s  %s" % ("no", "file", "seconds", "peak dB", "rms dB", "clips", "loop seam"))
    for num, name, looped in sound_table():
        path = os.path.join(out, name + ".wav")
        if not os.path.exists(path):
            print("%-3d %-26s missing" % (num, os.path.basename(path)))
            ok = False
            continue
        total += os.path.getsize(path)
        chans, rate = read_samples(path)
        allv = [v for c in chans for v in c]
        pk = max(abs(v) for v in allv)
        rms = math.sqrt(sum(v * v for v in allv) / len(allv))
        clips = sum(1 for v in allv if abs(v) >= 32767 / 32768.0)
        note = ""
        if looped:
            join, near, whole = seam(chans)
            good = join <= max(1.5 * near, 0.002) and join <= whole
            note = "join %.4f  nearby p95 %.4f  file p99.9 %.4f  %s" % (join, near, whole, "ok" if good else "CLICK")
            ok = ok and good
        if clips:
            ok = False
        if is_music(name) and os.path.exists(os.path.join(out, name + ".wav")):
            note += "  (stale %s.wav left over)" % name
            ok = False
        print("%-3d %-26s %7.2f %8.2f %8.2f %6d  %s" % (num, os.path.basename(path), len(chans[0]) / rate, db(pk),
                                                          db(rms), clips, note))
    print("data/sound: %.1f MB" % (total / 1e6))
    return ok
