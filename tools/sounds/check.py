"""Measuring what was made.

Every sound of the table must be in its folder in the format the build
makes, with no leftover in another format; it must read in full, at its
kind's rate and channels, as long and as loud block by block as the
synthesiser noted in the folder's manifest when it wrote it; it must not
clip, and a looped sound must join its end to its start without a click.
The folder's sound table must give every sound's file and the length it
really has, since the game takes the lengths from there.
"""
import math
import operator
import os
from multiprocessing import get_context

from . import audio
from .table import sound_table

# how far a block's loudness may stray from what was made (room for a lossy format)
LEVEL_TOLERANCE_DB = 1.5
# blocks quieter than this were made near silent; they only have to stay quiet
QUIET_DB = -60.0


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


def measure(folder, number, name, looped, expected):
    """(one line of the report, the problems found) for one sound."""
    problems = []
    fmt, rate, channels = audio.kind(name)
    fname = audio.file_name(name)
    path = os.path.join(folder, fname)
    for other in audio.KNOWN_FORMATS:
        if other != fmt and os.path.exists(os.path.join(folder, "%s.%s" % (name, other))):
            problems.append("%s.%s is left over beside %s" % (name, other, fname))
    if not os.path.exists(path):
        return "%-3d %-26s missing" % (number, fname), problems + ["%s is missing" % fname], None
    try:
        d = audio.decode(path)
    except audio.DecodeError as e:
        return "%-3d %-26s unreadable" % (number, fname), problems + ["%s: %s" % (fname, e)], None
    if d.rate != rate or d.channels != channels:
        problems.append("%s is %d Hz with %d channel(s); the game's %s are %d Hz with %d"
                        % (fname, d.rate, d.channels, "songs" if channels == 2 else "effects", rate, channels))
    if d.frames != d.declared:
        problems.append("%s is cut short: its header says %d frames, it holds %d" % (fname, d.declared, d.frames))
    if not d.frames:
        return "%-3d %-26s empty" % (number, fname), problems + ["%s holds no sound" % fname], (0, d.rate)
    data = d.data
    peak = max(max(data), -min(data)) / 32768.0
    rms = math.sqrt(sum(map(operator.mul, data, data)) / len(data)) / 32768.0
    clips = data.count(32767) + data.count(-32767) + data.count(-32768)
    if clips:
        problems.append("%s clips %d times" % (fname, clips))
    note = ""
    if looped:
        chans = [[v / 32768.0 for v in data[c::d.channels]] for c in range(d.channels)]
        join, near, whole = seam(chans)
        good = join <= max(1.5 * near, 0.002) and join <= whole
        note = "join %.4f  nearby p95 %.4f  file p99.9 %.4f  %s" % (join, near, whole, "ok" if good else "CLICK")
        if not good:
            problems.append("%s clicks where its loop joins (jump %.4f, nearby %.4f)" % (fname, join, near))
    if expected is None:
        problems.append("%s is not in %s: it was not made by tools/make_sounds.py" % (fname, audio.MANIFEST))
    else:
        problems += against_manifest(fname, d, expected)
    line = "%-3d %-26s %7.2f %8.2f %8.2f %6d  %s" % (number, fname, d.frames / d.rate, audio.db(peak), audio.db(rms),
                                                      clips, note)
    return line, problems, (d.frames, d.rate)


def against_manifest(fname, d, expected):
    problems = []
    if expected["frames"] != d.frames:
        problems.append("%s lasts %d frames (%.3f s); %d (%.3f s) were made"
                        % (fname, d.frames, d.frames / d.rate, expected["frames"], expected["frames"] / expected["rate"]))
    if expected["rate"] != d.rate or expected["channels"] != d.channels:
        return problems
    got = audio.levels(d.data, d.channels, expected["block_frames"])
    block_s = expected["block_frames"] / expected["rate"]
    for k, (want, have) in enumerate(zip(expected["levels"], got)):
        if (want > QUIET_DB and abs(have - want) > LEVEL_TOLERANCE_DB) or (want <= QUIET_DB and have > QUIET_DB):
            problems.append("%s is %.1f dB at %.2f-%.2f s; it was made at %.1f dB"
                            % (fname, have, k * block_s, (k + 1) * block_s, want))
            break
    return problems


def against_table(name, entry, length):
    """What the sound table gets wrong about one sound, given its decoded (frames, rate)."""
    if entry is None:
        return ["%s does not list %s" % (audio.TABLE, name)]
    fname = audio.file_name(name)
    if entry.get("file") != fname:
        return ["%s gives %s the file %s; it is %s" % (audio.TABLE, name, entry.get("file"), fname)]
    if length is None:
        return []
    frames, rate = length
    if entry.get("samples") != str(frames) or entry.get("rate") != str(rate):
        return ["%s gives %s %s samples at %s Hz; %s holds %d at %d Hz"
                % (audio.TABLE, name, entry.get("samples"), entry.get("rate"), fname, frames, rate)]
    return []


def _measure(args):
    return measure(*args)


def check(folder, names=None, jobs=1):
    """Prints a report of the folder and returns the problems found."""
    manifest = audio.read_manifest(folder)
    rows = [(num, name, looped) for num, name, looped in sound_table() if names is None or name in names]
    work = [(folder, num, name, looped, manifest.get(name)) for num, name, looped in rows]
    if jobs > 1 and len(work) > 1:
        with get_context("fork").Pool(min(jobs, len(work))) as pool:
            results = pool.map(_measure, work, chunksize=1)
    else:
        results = [measure(*w) for w in work]
    print("%-3s %-26s %7s %8s %8s %6s  %s" % ("no", "file", "seconds", "peak dB", "rms dB", "clips", "loop seam"))
    problems = []
    table = audio.read_table(folder)
    for (num, name, looped), (line, found, length) in zip(rows, results):
        print(line)
        problems += found + against_table(name, table.get(name), length)
    total = sum(os.path.getsize(os.path.join(folder, audio.file_name(n)))
                for _, n, _ in rows if os.path.exists(os.path.join(folder, audio.file_name(n))))
    print("%s: %d sounds, %.1f MB" % (folder, len(rows), total / 1e6))
    return problems
