#!/usr/bin/env python3
"""Synthesises every sound of the game from scratch; the build runs it.

    effects  <out>/<name>.wav    22050 Hz mono 16-bit
    songs    <out>/music_*.wav   44100 Hz stereo 16-bit

The list of sounds is read from the game's table in core/base/sounds.hpp. Each
effect is a small recipe of oscillators, noise, filters, envelopes and pitch
sweeps; each song is a set of note lists played by a little sequencer with
chip-style instruments, mixed through delay, reverb, a bus compressor and a
limiter. The seven songs last exactly the times the song rotation gives them.

    python3 tools/make_sounds.py --out DIR          every sound
    python3 tools/make_sounds.py --out DIR NAME ... just these (e.g. sound_gas music_3)
    python3 tools/make_sounds.py --effects / --music
    python3 tools/make_sounds.py --out DIR --check  measure what is there (needs sox)

Only the Python standard library is used to make the sounds.
"""
import os
import sys
from multiprocessing import Pool

from sounds import effects, songs
from sounds.audio import write_wav
from sounds.check import check
from sounds.kit import MRATE, RATE
from sounds.table import is_music, sound_table

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "sound")


def make_effects(names):
    table = {nm: (num, lp) for num, nm, lp in sound_table()}
    done = set()
    for name in names:
        if name in done:
            continue
        if name not in effects.RECIPES:
            num, looped = table[name]
            print("warning: no recipe for %s, writing a placeholder tone" % name)
            write_wav(os.path.join(OUT, name + ".wav"), effects.placeholder(num, looped), RATE)
            done.add(name)
            continue
        for nm, samples in effects.build_effect(name).items():
            if nm not in table or nm in done:
                continue
            looped = table[nm][1]
            write_wav(os.path.join(OUT, nm + ".wav"), effects.finish_effect(nm, samples, looped), RATE)
            done.add(nm)
            print("wrote %s.wav (%.2f s)" % (nm, len(samples) / RATE))


def _effect_job(name):
    make_effects([name])
    return name


def write_song(name):
    L, R, bpm = songs.render(name)
    inter = [0.0] * (2 * len(L))
    inter[0::2] = L
    inter[1::2] = R
    write_wav(os.path.join(OUT, name + ".wav"), inter, MRATE, 2)
    return "wrote %s.wav (%.2f s, %d bpm)" % (name, len(L) / MRATE, bpm)


def main(argv):
    global OUT
    if "--out" in argv:
        i = argv.index("--out")
        OUT = os.path.abspath(argv[i + 1])
        argv = argv[:i] + argv[i + 2:]
    os.makedirs(OUT, exist_ok=True)
    if "--check" in argv:
        return 0 if check(OUT) else 1
    table = sound_table()
    names = [a for a in argv if not a.startswith("--")]
    known = {nm for _, nm, _ in table}
    for nm in names:
        if nm not in known:
            print("unknown sound %s" % nm)
            return 2
    if not names:
        names = [nm for _, nm, _ in table
                 if not ("--effects" in argv and is_music(nm)) and not ("--music" in argv and not is_music(nm))]
    song_names = [nm for nm in names if is_music(nm)]
    effect_names = [nm for nm in names if not is_music(nm)]
    for nm in song_names:
        if nm not in songs.SONGS:
            print("no song written for %s" % nm)
            return 2
    # group the effects that come from one recipe so it runs once
    jobs, seen = [], set()
    for nm in effect_names:
        key = effects.RECIPES[nm][1] if nm in effects.RECIPES else (nm,)
        if key not in seen:
            seen.add(key)
            jobs.append(nm)
    with Pool(min(16, os.cpu_count() or 4)) as pool:
        song_runs = [pool.apply_async(write_song, (nm,)) for nm in song_names]
        for _ in pool.imap_unordered(_effect_job, jobs):
            pass
        for r in song_runs:
            print(r.get())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
