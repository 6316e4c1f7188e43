"""A song's mix and master: the notes placed into the stereo field, the delay
and reverb buses, a bus compressor and a look-ahead limiter."""
import math

from .instruments import render_drum, render_note
from .kit import *  # noqa: F401,F403  (the synthesis kit and its constants)
from .sequencer import song_events


def fb_delay(x, d, fb):
    """y[n] = x[n-d] + fb*y[n-d], worked out a block of d samples at a time."""
    n = len(x)
    y = [0.0] * n
    for start in range(d, n, d):
        end = min(n, start + d)
        y[start:end] = [a + fb * b for a, b in zip(x[start - d:end - d], y[start - d:end - d])]
    return y


def comb(x, d, g, damp=0.4):
    """A feedback comb with a gentle low-pass in its loop."""
    n = len(x)
    y = [0.0] * n
    k0, k1 = g * (1 - damp), g * damp
    for start in range(d + 1, n, d):
        end = min(n, start + d)
        y[start:end] = [a + k0 * b + k1 * c for a, b, c in
                        zip(x[start - d:end - d], y[start - d:end - d], y[start - d - 1:end - d - 1])]
    return y


def allpass(x, d, g=0.5):
    n = len(x)
    y = [0.0] * n
    y[:d] = [-g * v for v in x[:d]]
    for start in range(d, n, d):
        end = min(n, start + d)
        y[start:end] = [-g * a + b + g * c for a, b, c in zip(x[start:end], x[start - d:end - d], y[start - d:end - d])]
    return y


def reverb(x, side, size=0.8):
    """A small room: parallel combs into two all-passes; side 0/1 picks
    slightly different lengths for left and right."""
    extra = 23 * side
    wet = [0.0] * len(x)
    for d in (1116, 1188, 1277, 1356, 1422, 1491):
        c = comb(x, d + extra, size)
        wet = [a + b for a, b in zip(wet, c)]
    for d in (556, 441, 341):
        wet = allpass(wet, d + extra)
    return scale(wet, 0.12)


def master(L, R, drive_db=3.0, thr_db=-9.0, ratio=2.5):
    """Bus compression and a look-ahead limiter; peaks end at MUSIC_PEAK."""
    sr = MRATE
    n = len(L)
    p = max(peak_of(L), peak_of(R)) or 1.0
    L = scale(L, 1.0 / p)
    R = scale(R, 1.0 / p)
    # compressor, stereo-linked, on a smoothed peak
    att = math.exp(-1.0 / (0.005 * sr))
    rel = math.exp(-1.0 / (0.18 * sr))
    thr = 10 ** (thr_db / 20)
    expo = 1.0 / ratio - 1.0
    env = 0.0
    for i in range(n):
        a, b = L[i], R[i]
        x = a if a > -a else -a
        y = b if b > -b else -b
        if y > x:
            x = y
        env = (att if x > env else rel) * (env - x) + x
        if env > thr:
            g = (env / thr) ** expo
            L[i] = a * g
            R[i] = b * g
    # drive into the limiter
    p = max(peak_of(L), peak_of(R))
    g0 = MUSIC_PEAK / p * 10 ** (drive_db / 20)
    B = 64
    nb = (n + B - 1) // B
    need = []
    for b in range(nb):
        pk = max(max(abs(v) for v in L[b * B:(b + 1) * B]), max(abs(v) for v in R[b * B:(b + 1) * B])) * g0
        need.append(min(1.0, MUSIC_PEAK / pk) if pk > 0 else 1.0)
    g = [min(need[max(0, b - 1):b + 2]) for b in range(nb)]
    up = 1.0 - math.exp(-B / (0.08 * sr))
    gs = [1.0] * (nb + 1)
    cur = 1.0
    for b in range(nb):
        cur = min(g[b], cur + (1.0 - cur) * up)
        gs[b] = cur
    gs[nb] = gs[nb - 1]
    for b in range(nb):
        a0, a1 = gs[b] * g0, gs[b + 1] * g0
        lo = b * B
        hi = min(n, lo + B)
        step = (a1 - a0) / B
        L[lo:hi] = [v * (a0 + step * k) for k, v in enumerate(L[lo:hi])]
        R[lo:hi] = [v * (a0 + step * k) for k, v in enumerate(R[lo:hi])]
    p = max(peak_of(L), peak_of(R))
    if p > MUSIC_PEAK:
        L, R = scale(L, MUSIC_PEAK / p), scale(R, MUSIC_PEAK / p)
    return L, R


# How far the parts spread across the stereo field (their pans are scaled by
# this); the melody, bass and kick stay in the middle.
WIDTH = 1.5

# Where each part sits against the melody, in dB of loudness.
BALANCE = {"lead": 0.0, "bass": -3.0, "drums": -2.0, "harmony": -8.0, "double": -10.0, "arp": -10.0,
           "stab": -9.0, "pad": -12.0}


def render_song(song):
    sr = MRATE
    events, length = song_events(song)
    loop = song.get("loop", False)
    n = N(length if loop else length + song.get("tail", 2.5), sr)
    L, R, dsend, rsend = [0.0] * n, [0.0] * n, [0.0] * n, [0.0] * n
    put = place_wrap if loop else place
    cache = {}
    energy = {}
    rr = {}
    parts = song["parts"]
    kit = song.get("kit", {})
    notes = []
    for t, gate, part, midi, vel, pan in events:
        if part.startswith("drum:"):
            lane = part[5:]
            var = rr.get(lane, 0)
            rr[lane] = (var + 1) % 4
            key = (part, vel, var)
            if key not in cache:
                cache[key] = render_drum(lane, vel, var, kit)
            vol, dpan = kit.get("vol", {}).get(lane, (0.5, 0.0))
            pr = dict(vol=vol, pan=dpan, delay=0.0, reverb=kit.get("reverb", 0.08))
            group = "drums"
        else:
            pr = parts[part]
            key = (part, midi, round(gate, 3), vel)
            if key not in cache:
                cache[key] = render_note(pr, midi, gate, vel)
            vol = pr.get("vol", 0.5)
            dpan = pr.get("pan", 0.0) if pan is None else pan
            group = part
        if key not in energy:
            energy[key] = sum(v * v for v in cache[key])
        notes.append((t, key, group, pr, vol, dpan))
    # Each part sits at its own level under the melody: the summed energy of
    # its notes gives its loudness, and the part is scaled to its target.
    level, active = {}, {}
    bar_s = 60.0 / song["bpm"] / 4 * song.get("bar", 16)
    for t, key, group, pr, vol, dpan in notes:
        level[group] = level.get(group, 0.0) + vol * vol * energy[key]
        active.setdefault(group, set()).add(int(t / bar_s + 1e-6))
    level = {g: e / len(active[g]) for g, e in level.items()}
    balance = dict(BALANCE, **song.get("balance", {}))
    ref = level.get("lead", 1.0)
    trim = {g: 10 ** (balance.get(g, -10.0) / 20) * math.sqrt(ref / e) if e > 0 else 1.0 for g, e in level.items()}
    for t, key, group, pr, vol, dpan in notes:
        x = cache[key]
        vol *= trim[group]
        at = N(t, sr)
        ang = (max(-0.85, min(0.85, dpan * WIDTH)) + 1) * math.pi / 4
        put(L, x, at, vol * math.cos(ang))
        put(R, x, at, vol * math.sin(ang))
        if pr.get("delay"):
            put(dsend, x, at, vol * pr["delay"])
        if pr.get("reverb"):
            put(rsend, x, at, vol * pr["reverb"])
    # the notes are placed; only the buses are needed from here on
    del cache, energy, notes
    passes = 2 if loop else 1

    def run(fn, x):
        y = fn(x * passes)
        return y[-n:]
    step_s = 60.0 / song["bpm"] / 4
    dsend = lp1(dsend, 3500, sr)
    dl = run(lambda x: fb_delay(x, N(3 * step_s, sr), 0.35), dsend)
    dr = run(lambda x: fb_delay(x, N(4 * step_s, sr), 0.35), dsend)
    del dsend
    rsend = hp1(lp1(rsend, 5000, sr), 250, sr)
    rl = run(lambda x: reverb(x, 0, song.get("room", 0.8)), rsend)
    rrr = run(lambda x: reverb(x, 1, song.get("room", 0.8)), rsend)
    del rsend
    L = [a + 0.55 * b + 0.18 * c + c2 for a, b, c, c2 in zip(L, dl, dr, rl)]
    R = [a + 0.18 * b + 0.55 * c + c2 for a, b, c, c2 in zip(R, dl, dr, rrr)]
    del dl, dr, rl, rrr
    L = run(lambda x: dc_block(x, sr), L)
    R = run(lambda x: dc_block(x, sr), R)
    if loop:
        L2, R2 = master(L * 2, R * 2, song.get("drive", 3.0))
        L, R = L2[-n:], R2[-n:]
    else:
        L, R = master(L, R, song.get("drive", 3.0))
        f = N(song.get("fade", 0.4), sr)
        for i in range(f):
            g = i / f
            L[n - 1 - i] *= g
            R[n - 1 - i] *= g
    return L, R, length
