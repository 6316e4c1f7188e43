#!/usr/bin/env python3
"""Synthesises every sound of the game from scratch; the build runs it.

    effects  <out>/<name>.wav    22050 Hz mono 16-bit
    songs    <out>/music_*.ogg   44100 Hz stereo Ogg Vorbis (oggenc, from vorbis-tools)
    <out>/sounds.ini             each sound's file and length in samples, for the game
    <out>/manifest.json          what was made, for --check

The list of sounds is read from the game's table in core/base/sounds.hpp. Each
effect is a small recipe of oscillators, noise, filters, envelopes and pitch
sweeps; each song is a set of note lists played by a little sequencer with
chip-style instruments, mixed through delay, reverb, a bus compressor and a
limiter. The seven songs last exactly the times the song rotation gives them.
The sources are in tools/sounds/.

    python3 tools/make_sounds.py --out DIR              every sound
    python3 tools/make_sounds.py --out DIR NAME ...     just these (e.g. sound_gas music_3)
    python3 tools/make_sounds.py --out DIR --effects / --music
    python3 tools/make_sounds.py --out DIR --cache C    every sound, from the cache C when it
                                                        holds a set made by these sources
    python3 tools/make_sounds.py --out DIR --check [NAME ...]
                                                        measure what is there; exit 1 on a problem

    --jobs N          at most N at once (default: make's -jN, else one per processor)
    --max-memory GB   keep the running jobs' memory within this (default: half of what is free)

Only the Python standard library is used to make the sounds; oggenc encodes
the songs, and --check reads them back through sox.
"""
import argparse
import os
import shutil
import sys
import time

from sounds import audio, cache, effects, songs, workers
from sounds.check import check
from sounds.jobs import effect_job, song_job
from sounds.table import TableError, is_music, sound_table


def synthesise(out, names, table, args):
    """Makes the named sounds into out; returns 0, or 1 when a job fails."""
    os.makedirs(out, exist_ok=True)
    n_workers, budget, server, why = workers.plan(args.jobs, args.max_memory and int(args.max_memory * workers.GB))
    jobs, seen = [], set()
    for nm in names:
        if is_music(nm):
            jobs.append(workers.Job(nm, song_job, (out, nm), workers.song_cost(songs.seconds(nm), songs.looped(nm))))
            continue
        # the effects that come from one recipe are made by one job
        group = effects.RECIPES[nm][1] if nm in effects.RECIPES else (nm,)
        if group not in seen:
            seen.add(group)
            jobs.append(workers.Job(nm, effect_job, (out, nm, table), workers.EFFECT_BYTES))
    print("synthesising %d sounds: %d at once (%s), within %.1f GB"
          % (len(names), min(n_workers, len(jobs)), why, budget / workers.GB))
    entries = {}
    peaks = []

    def report(d):
        got, message = d.result
        entries.update(got)
        peaks.append((d.peak, d.job.name))
        print("%s  [%.1f s, %.0f MB]" % (message, d.seconds, d.peak / workers.MB))
        sys.stdout.flush()

    start = time.monotonic()
    try:
        workers.run(jobs, n_workers, budget, server, report)
    except (RuntimeError, audio.EncodeError) as e:
        print("make_sounds: %s" % e, file=sys.stderr)
        return 1
    finally:
        if server:
            server.close()
    audio.write_manifest(out, entries)
    audio.write_table(out)
    top = max(peaks) if peaks else (0, "-")
    print("made %d sounds in %.1f s; the largest job, %s, peaked at %.0f MB"
          % (len(entries), time.monotonic() - start, top[1], top[0] / workers.MB))
    return 0


def from_cache(out, cache_dir, table, args):
    """Fills out with the set these sources make, synthesising it into the cache first if need be."""
    k = cache.key()
    with cache.locked(cache_dir):
        here = cache.entry(cache_dir, k)
        if os.path.isdir(here):
            print("sounds: the set made by these sources is in %s" % here)
        else:
            tmp = cache.partial(cache_dir, k)
            rc = synthesise(tmp, list(table), table, args)
            if rc:
                shutil.rmtree(tmp, ignore_errors=True)
                return rc
            audio.write_manifest(tmp, {}, key=k)
            os.rename(tmp, here)
        cache.fill(here, out, set(table) | {os.path.splitext(f)[0] for f in (audio.MANIFEST, audio.TABLE)})
        cache.prune(cache_dir, k)
    print("sounds: copied into %s" % out)
    return 0


def parse_args(argv):
    p = argparse.ArgumentParser(prog="make_sounds.py", description="Synthesises the game's sounds.")
    p.add_argument("names", nargs="*", metavar="NAME", help="just these sounds (e.g. sound_gas music_3)")
    p.add_argument("--out", required=True, metavar="DIR", help="the folder the sounds go into")
    p.add_argument("--cache", metavar="DIR", help="take the whole set from this cache, making it there first if need be")
    p.add_argument("--check", action="store_true", help="measure what is in --out; exit 1 on a problem")
    p.add_argument("--effects", action="store_true", help="only the effects")
    p.add_argument("--music", action="store_true", help="only the songs")
    p.add_argument("--jobs", "-j", type=int, metavar="N",
                   help="at most N at once (default: make's -jN, else one per processor)")
    p.add_argument("--max-memory", type=float, metavar="GB",
                   help="keep the running jobs' memory within this (default: half of what is free)")
    args = p.parse_args(argv)
    if args.jobs is not None and args.jobs < 1:
        p.error("--jobs must be at least 1")
    if args.max_memory is not None and args.max_memory <= 0:
        p.error("--max-memory must be above 0")
    if args.cache and (args.names or args.effects or args.music or args.check):
        p.error("--cache makes the whole set; it takes no names, --effects, --music or --check")
    return args


def main(argv):
    args = parse_args(argv)
    out = os.path.abspath(args.out)
    try:
        rows = sound_table()
    except TableError as e:
        print("make_sounds: cannot read the sound table: %s" % e, file=sys.stderr)
        return 1
    table = {nm: (num, looped) for num, nm, looped in rows}
    for nm in args.names:
        if nm not in table:
            print("make_sounds: unknown sound %s" % nm, file=sys.stderr)
            return 2
    if args.check:
        problems = check(out, set(args.names) or None, args.jobs or os.cpu_count() or 1)
        for p in problems:
            print("problem: %s" % p)
        print("sound check: %s" % ("%d problem(s)" % len(problems) if problems else "every sound is as made"))
        return 1 if problems else 0
    for nm in table:
        if is_music(nm) and nm not in songs.SONGS:
            print("make_sounds: no song written for %s" % nm, file=sys.stderr)
            return 2
    if args.cache:
        return from_cache(out, os.path.abspath(args.cache), table, args)
    names = args.names or [nm for nm in table
                           if not (args.effects and is_music(nm)) and not (args.music and not is_music(nm))]
    return synthesise(out, names, table, args)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
