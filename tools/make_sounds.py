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
import array
import math
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import wave
import zlib
from multiprocessing import Pool

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
OUT = os.path.join(ROOT, "data", "sound")
HEADER = os.path.join(ROOT, "core", "base", "sounds.hpp")

RATE = 22050          # effects
MRATE = 44100         # songs
PEAK = 10 ** (-1.0 / 20)        # effects peak at -1 dBFS
MUSIC_PEAK = 10 ** (-1.5 / 20)  # songs leave room for the encoder's overshoot
TAU = 2 * math.pi


def sound_table():
    """(number, name, looped) for every sound, read from the game's table."""
    rows = re.findall(r"X\((\d+), (\w+), (true|false)\)", open(HEADER).read())
    return [(int(n), name, loop == "true") for n, name, loop in rows]


def is_music(name):
    return name.startswith("music_")


def seeded(name):
    return random.Random(zlib.crc32(name.encode()))


# ---------------------------------------------------------------------------
# building blocks: every signal is a plain list of floats


def N(seconds, sr=RATE):
    return max(0, int(round(seconds * sr)))


def curve(n, pts, sr=RATE, exp=False):
    """Per-sample values through (time, value) points; linear or exponential in between."""
    out = [pts[-1][1]] * n
    first = min(n, N(pts[0][0], sr))
    for i in range(first):
        out[i] = pts[0][1]
    for (t0, v0), (t1, v1) in zip(pts, pts[1:]):
        a, b = N(t0, sr), N(t1, sr)
        span = max(1, b - a)
        lo, hi = max(0, a), min(n, b)
        if exp:
            r = math.log(v1 / v0) / span
            for i in range(lo, hi):
                out[i] = v0 * math.exp(r * (i - a))
        else:
            d = (v1 - v0) / span
            for i in range(lo, hi):
                out[i] = v0 + d * (i - a)
    return out


def _blep(t, dt):
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def osc(n, freq, shape="sine", sr=RATE, duty=0.5, phase=0.0):
    """An oscillator; freq is a number or a per-sample list. Saw and pulse are band-limited (polyBLEP)."""
    out = [0.0] * n
    fl = freq if isinstance(freq, list) else None
    inc = 0.0 if fl else freq / sr
    p = phase % 1.0
    if shape == "sine":
        sin = math.sin
        for i in range(n):
            out[i] = sin(TAU * p)
            p += fl[i] / sr if fl else inc
            if p >= 1.0:
                p -= int(p)
    elif shape == "tri":
        for i in range(n):
            out[i] = 4.0 * p - 1.0 if p < 0.5 else 3.0 - 4.0 * p
            p += fl[i] / sr if fl else inc
            if p >= 1.0:
                p -= int(p)
    elif shape == "saw":
        for i in range(n):
            dt = fl[i] / sr if fl else inc
            out[i] = 2.0 * p - 1.0 - _blep(p, dt)
            p += dt
            if p >= 1.0:
                p -= int(p)
    elif shape == "pulse":
        for i in range(n):
            dt = fl[i] / sr if fl else inc
            v = 1.0 if p < duty else -1.0
            v += _blep(p, dt)
            q = p - duty
            if q < 0:
                q += 1.0
            v -= _blep(q, dt)
            out[i] = v
            p += dt
            if p >= 1.0:
                p -= int(p)
    else:
        raise ValueError(shape)
    return out


def fscale(fr, k):
    """A frequency (number or per-sample list) times k."""
    return [x * k for x in fr] if isinstance(fr, list) else fr * k


def noise(n, rng):
    r = rng.random
    return [r() * 2.0 - 1.0 for _ in range(n)]


def lp1(x, fc, sr=RATE):
    """One-pole low-pass; fc is a number or a per-sample list."""
    out = [0.0] * len(x)
    y = 0.0
    if isinstance(fc, list):
        for i, v in enumerate(x):
            a = 1.0 - math.exp(-TAU * fc[i] / sr)
            y += a * (v - y)
            out[i] = y
    else:
        a = 1.0 - math.exp(-TAU * fc / sr)
        for i, v in enumerate(x):
            y += a * (v - y)
            out[i] = y
    return out


def hp1(x, fc, sr=RATE):
    low = lp1(x, fc, sr)
    return [a - b for a, b in zip(x, low)]


def svf(x, freq, q=0.707, mode="lp", sr=RATE):
    """State-variable filter (trapezoidal); freq is a number or a per-sample list.
    Band-pass is normalised to unity gain at its centre."""
    k = 1.0 / q
    out = [0.0] * len(x)
    ic1 = ic2 = 0.0
    fl = freq if isinstance(freq, list) else None
    nyq = sr * 0.45

    def coef(f):
        g = math.tan(math.pi * min(f, nyq) / sr)
        a1 = 1.0 / (1.0 + g * (g + k))
        return a1, g * a1, g * g * a1

    a1, a2, a3 = coef(freq) if fl is None else (0, 0, 0)
    last = None
    for i, v in enumerate(x):
        if fl is not None:
            f = fl[i]
            if f != last:
                a1, a2, a3 = coef(f)
                last = f
        v3 = v - ic2
        v1 = a1 * ic1 + a2 * v3
        v2 = ic2 + a2 * ic1 + a3 * v3
        ic1 = 2.0 * v1 - ic1
        ic2 = 2.0 * v2 - ic2
        if mode == "lp":
            out[i] = v2
        elif mode == "bp":
            out[i] = k * v1
        else:
            out[i] = v - k * v1 - v2
    return out


def env_decay(n, tau, attack=0.002, sr=RATE, hold=0.0):
    """Linear attack, optional hold, then exponential decay with time constant tau."""
    out = [0.0] * n
    na = max(1, N(attack, sr))
    nh = N(hold, sr)
    k = math.exp(-1.0 / (tau * sr))
    v = 1.0
    for i in range(n):
        if i < na:
            out[i] = i / na
        elif i < na + nh:
            out[i] = 1.0
        else:
            out[i] = v
            v *= k
    return out


def env_pts(n, pts, sr=RATE):
    return curve(n, pts, sr)


def mul(a, b):
    return [x * y for x, y in zip(a, b)]


def scale(a, g):
    return [x * g for x in a]


def mix(*parts):
    n = max(len(p) for p in parts)
    out = [0.0] * n
    for p in parts:
        for i, v in enumerate(p):
            out[i] += v
    return out


def place(buf, x, at, gain=1.0):
    """Adds x into buf starting at sample at (clipped to buf)."""
    if at < 0:
        x = x[-at:]
        at = 0
    end = min(len(buf), at + len(x))
    if end <= at:
        return
    buf[at:end] = [a + gain * b for a, b in zip(buf[at:end], x)]


def place_wrap(buf, x, at, gain=1.0):
    """Adds x into buf starting at sample at, wrapping round the end (for loops)."""
    n = len(buf)
    at %= n
    while x:
        take = min(len(x), n - at)
        buf[at:at + take] = [a + gain * b for a, b in zip(buf[at:at + take], x[:take])]
        x = x[take:]
        at = 0


def sat(x, drive=1.0):
    t = math.tanh
    g = 1.0 / t(drive)
    return [t(drive * v) * g for v in x]


def peak_of(x):
    return max((abs(v) for v in x), default=0.0)


def normalize(x, peak=PEAK):
    p = peak_of(x)
    return scale(x, peak / p) if p > 0 else x


def fade(x, fin=0.002, fout=0.01, sr=RATE):
    x = list(x)
    n = len(x)
    a, b = min(n, N(fin, sr)), min(n, N(fout, sr))
    for i in range(a):
        x[i] *= i / a
    for i in range(b):
        x[n - 1 - i] *= i / b
    return x


def dc_block(x, sr=RATE):
    return hp1(x, 20.0, sr)


def periodic(build, n, passes=3):
    """Runs build(tiled_source) over several periods of a periodic source and
    keeps the last one: filters and other memory are then in their steady
    state, so the result loops without a seam."""
    return lambda src: build(src * passes)[-n:]


def tile(x, n):
    """x repeated from its start to exactly n samples."""
    out = []
    while len(out) < n:
        out.extend(x[:n - len(out)])
    return out


def modes(n, freqs, amps, taus, sr=RATE, attack=0.0005):
    """A struck object: decaying sine partials."""
    out = [0.0] * n
    for f, a, tau in zip(freqs, amps, taus):
        if f >= sr * 0.45:
            continue
        s = osc(n, f, "sine", sr)
        e = env_decay(n, tau, attack, sr)
        for i in range(n):
            out[i] += a * s[i] * e[i]
    return out


def bubble(f0, dur, rise=1.7, sr=RATE):
    """One bubble: a sine whose pitch rises as it rings away."""
    n = N(dur, sr)
    fr = curve(n, [(0, f0), (dur, f0 * rise)], sr, exp=True)
    return mul(osc(n, fr, "sine", sr), env_decay(n, dur * 0.3, 0.002, sr))


def burst(n, rng, tau, f, q=0.8, mode="bp", attack=0.001, sr=RATE):
    """A filtered noise burst."""
    return mul(svf(noise(n, rng), f, q, mode, sr), env_decay(n, tau, attack, sr))


# ---------------------------------------------------------------------------
# effects

RECIPES = {}


def recipe(*names):
    """Registers a function that returns {name: samples} for the given names,
    or the samples of its one name."""
    def wrap(fn):
        for nm in names:
            RECIPES[nm] = (fn, names)
        return fn
    return wrap


def build_effect(name):
    fn, names = RECIPES[name]
    got = fn()
    if not isinstance(got, dict):
        got = {names[0]: got}
    return got


# --- water ------------------------------------------------------------------


@recipe("sound_bubbles")
def fx_bubbles():
    rng = seeded("bubbles")
    n = N(2.0)
    src = scale(noise(n, rng), 1.0)

    def chain(s):
        return scale(lp1(lp1(s, 260), 260), 0.9)
    bed = periodic(chain, n)(src)
    pops = [0.0] * n
    t = 0.0
    while t < 2.0:
        f = math.exp(rng.uniform(math.log(320), math.log(1500)))
        dur = 0.11 * (500 / f) ** 0.6 + rng.uniform(0.0, 0.03)
        place_wrap(pops, bubble(f, dur, rng.uniform(1.4, 2.0)), N(t), rng.uniform(0.25, 1.0))
        # now and then a little cluster
        if rng.random() < 0.25:
            for _ in range(rng.randint(2, 4)):
                f2 = f * rng.uniform(1.1, 1.7)
                place_wrap(pops, bubble(f2, dur * 0.7), N(t + rng.uniform(0.02, 0.09)), rng.uniform(0.2, 0.6))
        t += rng.expovariate(11.0)
    return mix(bed, pops)


@recipe("sound_dive")
def fx_dive():
    rng = seeded("dive")
    n = N(0.85)
    splash = burst(n, rng, 0.13, curve(n, [(0, 3800), (0.35, 500)], exp=True), 0.7, attack=0.004)
    plunge_f = curve(n, [(0, 520), (0.3, 110)], exp=True)
    plunge = mul(osc(n, plunge_f, "sine"), env_decay(n, 0.12, 0.003))
    low = mul(lp1(noise(n, rng), 300), env_pts(n, [(0, 0), (0.05, 1), (0.3, 0.5), (0.85, 0)]))
    out = mix(scale(splash, 0.9), scale(plunge, 0.8), scale(low, 1.2))
    t = 0.16
    while t < 0.7:
        place(out, bubble(rng.uniform(380, 1000), rng.uniform(0.04, 0.09)), N(t), 0.45 * (1.0 - t))
        t += rng.uniform(0.03, 0.08)
    return fade(sat(out, 1.3), 0.001, 0.05)


@recipe("sound_surface")
def fx_surface():
    rng = seeded("surface")
    n = N(0.75)
    rise = burst(n, rng, 0.14, curve(n, [(0, 450), (0.12, 2600), (0.5, 1600)], exp=True), 0.6, attack=0.05)
    body = mul(osc(n, curve(n, [(0, 140), (0.12, 320)], exp=True), "sine"), env_decay(n, 0.07, 0.02))
    out = mix(rise, scale(body, 0.6))
    for _ in range(14):
        t = rng.uniform(0.12, 0.62)
        f = rng.uniform(1300, 3200)
        place(out, bubble(f, rng.uniform(0.02, 0.045), 1.4), N(t), rng.uniform(0.15, 0.4) * (1.1 - t))
    return fade(out, 0.001, 0.06)


@recipe("sound_explosion_water1", "sound_explosion_water2", "sound_explosion_water3", "sound_explosion_water4")
def fx_explosion_water():
    out = {}
    for v in range(4):
        rng = seeded("water%d" % v)
        n = N(1.05 + 0.05 * v)
        pitch = [1.0, 0.85, 1.15, 0.95][v]
        boom_f = curve(n, [(0, 900 * pitch), (0.5, 140)], exp=True)
        boom = mul(lp1(svf(noise(n, rng), boom_f, 0.9, "lp"), 1500), env_decay(n, 0.22, 0.004))
        thump = mul(osc(n, curve(n, [(0, 130 * pitch), (0.35, 38)], exp=True), "sine"), env_decay(n, 0.22, 0.002))
        gloop = mul(osc(n, curve(n, [(0.0, 180 * pitch), (0.5, 90 * pitch)], exp=True), "sine"),
                    mul(env_pts(n, [(0, 0), (0.06, 0), (0.12, 1), (0.6, 0)]), osc(n, 9.0, "sine")))
        snd = mix(scale(boom, 1.3), scale(thump, 1.0), scale(gloop, 0.25))
        snd = sat(snd, 1.6)
        t = 0.06
        while t < n / RATE - 0.1:
            f = rng.uniform(300, 900) * (1 + t) * pitch
            place(snd, bubble(f, rng.uniform(0.04, 0.1)), N(t), 0.35 * math.exp(-2.2 * t) + 0.05)
            t += rng.uniform(0.012, 0.05) * (1 + 3 * t)
        out["sound_explosion_water%d" % (v + 1)] = fade(snd, 0.0005, 0.12)
    return out


@recipe("sound_torpedo1", "sound_torpedo2", "sound_torpedo3")
def fx_torpedo():
    out = {}
    for v in range(3):
        rng = seeded("torpedo%d" % v)
        p = [1.0, 1.12, 0.9][v]
        n = N(0.8)
        pop = mul(osc(n, curve(n, [(0, 260 * p), (0.12, 70 * p)], exp=True), "sine"), env_decay(n, 0.06, 0.001))
        hiss = burst(n, rng, 0.05, 1400 * p, 0.9, attack=0.001)
        whoosh_f = curve(n, [(0, 500 * p), (0.25, 900 * p), (0.8, 650 * p)], exp=True)
        whoosh = mul(svf(noise(n, rng), whoosh_f, 1.6, "bp"),
                     env_pts(n, [(0, 0), (0.08, 1), (0.35, 0.7), (0.8, 0)]))
        whirr = mul(osc(n, curve(n, [(0, 90 * p), (0.3, 160 * p)], exp=True), "saw"),
                    env_pts(n, [(0, 0), (0.1, 0.2), (0.5, 0.12), (0.8, 0)]))
        snd = mix(scale(pop, 1.0), scale(hiss, 0.5), scale(whoosh, 1.0), lp1(whirr, 600))
        t = 0.08
        while t < 0.7:
            place(snd, bubble(rng.uniform(500, 1300) * p, rng.uniform(0.03, 0.06)), N(t), 0.25)
            t += rng.uniform(0.025, 0.06)
        out["sound_torpedo%d" % (v + 1)] = fade(snd, 0.0005, 0.05)
    return out


@recipe("sound_net_drop1", "sound_net_drop2", "sound_net_drop3")
def fx_net_drop():
    out = {}
    for v in range(3):
        rng = seeded("netdrop%d" % v)
        p = [1.0, 1.1, 0.92][v]
        n = N(0.38)
        swish = mul(svf(noise(n, rng), curve(n, [(0, 2600 * p), (0.3, 700 * p)], exp=True), 1.2, "bp"),
                    env_pts(n, [(0, 0), (0.04, 1), (0.15, 0.6), (0.38, 0)]))
        flutter = [0.6 + 0.4 * math.sin(TAU * 34 * p * i / RATE) for i in range(n)]
        fwip = mul(osc(n, curve(n, [(0, 420 * p), (0.1, 260 * p)], exp=True), "tri"), env_decay(n, 0.05, 0.003))
        out["sound_net_drop%d" % (v + 1)] = fade(mix(mul(swish, flutter), scale(fwip, 0.45)), 0.001, 0.04)
    return out


@recipe("sound_net_hit1", "sound_net_hit2", "sound_net_hit3")
def fx_net_hit():
    out = {}
    for v in range(3):
        rng = seeded("nethit%d" % v)
        f0 = [220, 247, 196][v]
        n = N(0.5)
        wob = [1 + 0.09 * math.exp(-i / (0.18 * RATE)) * math.sin(TAU * 11 * i / RATE) for i in range(n)]
        fr = [f0 * (1 + 0.5 * math.exp(-i / (0.015 * RATE))) * w for i, w in enumerate(wob)]
        boing = mul(mix(osc(n, fr, "sine"), scale(osc(n, [2 * f for f in fr], "sine"), 0.25)),
                    env_decay(n, 0.14, 0.002))
        rustle = burst(n, rng, 0.06, 1800, 0.7, attack=0.002)
        thwump = mul(osc(n, curve(n, [(0, 150), (0.08, 70)], exp=True), "sine"), env_decay(n, 0.05, 0.001))
        out["sound_net_hit%d" % (v + 1)] = fade(mix(boing, scale(rustle, 0.35), scale(thwump, 0.6)), 0.0005, 0.05)
    return out


@recipe("sound_mine_drop1", "sound_mine_drop2", "sound_mine_drop3")
def fx_mine_drop():
    out = {}
    for v in range(3):
        rng = seeded("minedrop%d" % v)
        p = [1.0, 0.9, 1.1][v]
        n = N(0.4)
        clank = modes(n, [330 * p, 528 * p, 761 * p, 1190 * p], [1.0, 0.6, 0.4, 0.25], [0.09, 0.07, 0.05, 0.03])
        click = burst(n, rng, 0.006, 3500, 0.8)
        bloop = mul(osc(n, curve(n, [(0.05, 560 * p), (0.3, 190 * p)], exp=True), "sine"),
                    env_pts(n, [(0, 0), (0.05, 0), (0.07, 1), (0.32, 0)]))
        out["sound_mine_drop%d" % (v + 1)] = fade(mix(scale(clank, 0.8), scale(click, 0.4), scale(bloop, 0.6)),
                                                   0.0005, 0.04)
    return out


# --- air ----------------------------------------------------------------------


def engine(n, fire, amp, rng, sr=RATE, bright=1.0, src_noise=None):
    """The little propeller engine: a buzzy pulse at the firing rate, its body
    resonance, and a propeller flutter on breathy noise."""
    fire = fire if isinstance(fire, list) else [fire] * n
    buzz = osc(n, fire, "pulse", sr, duty=0.3)
    body = svf(buzz, 520 * bright, 1.4, "lp", sr)
    growl = osc(n, [f * 0.5 for f in fire], "saw", sr)
    prop = osc(n, [f * 0.25 for f in fire], "sine", sr)
    nz = src_noise if src_noise is not None else noise(n, rng)
    air = svf(nz, 1100 * bright, 0.8, "bp", sr)
    out = [0.0] * n
    for i in range(n):
        flutter = 0.55 + 0.45 * prop[i]
        out[i] = amp[i] * (0.8 * body[i] * (0.45 + 0.55 * flutter) + 0.16 * growl[i] + 0.22 * air[i] * flutter)
    return lp1(out, 2600 * bright, sr)


@recipe("sound_flying_throttle")
def fx_flying_throttle():
    rng = seeded("throttle")
    n = N(2.0)
    nz = noise(n, rng)
    return periodic(lambda s: engine(len(s), 92.0, [1.0] * len(s), rng, src_noise=s), n)(nz)


@recipe("sound_flying_diving")
def fx_flying_diving():
    rng = seeded("diving")
    n = N(2.0)
    nz = noise(n, rng)

    def chain(s):
        m = len(s)
        eng = engine(m, 124.0, [1.0] * m, rng, bright=1.35, src_noise=s)
        wind = svf(s, [1700 + 500 * math.sin(TAU * 1.0 * i / RATE) for i in range(m)], 1.5, "bp")
        whine = osc(m, [620 + 8 * math.sin(TAU * 5.0 * i / RATE) for i in range(m)], "sine")
        return [0.8 * a + 0.55 * b + 0.12 * c for a, b, c in zip(eng, wind, whine)]
    return periodic(chain, n)(nz)


@recipe("sound_flying_start")
def fx_flying_start():
    rng = seeded("start")
    n = N(1.0)
    # two coughs, then the engine catches and revs up to cruising speed
    fire = curve(n, [(0, 30), (0.3, 38), (0.45, 60), (0.8, 110), (0.9, 96), (1.0, 92)], exp=True)
    amp = env_pts(n, [(0, 0), (0.01, 1), (0.08, 0.1), (0.14, 1), (0.22, 0.15), (0.32, 0.9), (0.85, 1), (1.0, 0.9)])
    eng = engine(n, fire, amp, rng)
    coughs = scale(burst(n, rng, 0.04, 500, 1.0), 0.8)
    place(coughs, burst(N(0.2), rng, 0.04, 420, 1.0), N(0.14), 0.8)
    return fade(mix(eng, coughs), 0.001, 0.03)


def explosion(rng, n, pitch=1.0, bright=1.0, tail=0.4, sr=RATE):
    thump = mul(osc(n, curve(n, [(0, 170 * pitch), (0.16, 42 * pitch)], sr, exp=True), "sine", sr),
                env_decay(n, 0.2, 0.001, sr))
    cut = curve(n, [(0, 7000 * bright), (0.08, 2500 * bright), (0.7, 260)], sr, exp=True)
    blast = mul(svf(noise(n, rng), cut, 0.9, "lp", sr),
                mix(env_decay(n, 0.09, 0.001, sr), scale(env_decay(n, tail, 0.02, sr), 0.45)))
    crackle = [0.0] * n
    t = 0.03
    while t < n / sr * 0.7:
        place(crackle, burst(N(0.012, sr), rng, 0.003, rng.uniform(2000, 5000), 1.0, sr=sr), N(t, sr),
              rng.uniform(0.2, 0.6) * math.exp(-3 * t))
        t += rng.expovariate(45)
    return sat(mix(scale(thump, 1.1), scale(blast, 1.5), crackle), 2.0)


@recipe("sound_explosion_air1", "sound_explosion_air2", "sound_explosion_air3")
def fx_explosion_air():
    out = {}
    for v in range(3):
        rng = seeded("air%d" % v)
        n = N([0.9, 1.0, 0.85][v])
        snd = explosion(rng, n, [1.0, 0.85, 1.15][v], [1.0, 0.85, 1.2][v], [0.35, 0.45, 0.3][v])
        if v == 1:  # a double bang
            place(snd, scale(explosion(rng, N(0.6), 1.2, 1.1, 0.2), 0.55), N(0.11))
        out["sound_explosion_air%d" % (v + 1)] = fade(snd, 0.0005, 0.1)
    return out


@recipe("sound_dying")
def fx_dying():
    rng = seeded("dying")
    n = N(2.1)
    # the cartoon fall: a slide whistle drops while the engine sputters
    fall = N(1.2)
    fr = curve(fall, [(0, 1500), (1.2, 230)], exp=True)
    fr = [f * (1 + 0.025 * math.sin(TAU * 6.5 * i / RATE)) for i, f in enumerate(fr)]
    whistle = mul(mix(osc(fall, fr, "sine"), scale(osc(fall, fscale(fr, 2), "sine"), 0.12),
                      scale(osc(fall, fscale(fr, 3), "sine"), 0.06)),
                  env_pts(fall, [(0, 0), (0.04, 0.8), (0.9, 1.0), (1.2, 0.6)]))
    out = [0.0] * n
    place(out, whistle, 0, 0.55)
    sputter = engine(N(0.7), [70.0] * N(0.7), env_pts(N(0.7), [(0, 1), (0.1, 0.2), (0.2, 0.9), (0.3, 0.1),
                                                               (0.42, 0.7), (0.5, 0.0), (0.7, 0)]), rng)
    place(out, sputter, 0, 0.5)
    # the crash: a bang, a tumble of metal and a few bounces
    crash_at = N(1.2)
    m = n - crash_at
    bang = explosion(rng, m, 0.8, 0.9, 0.3)
    clang = modes(m, [312, 861, 1687, 2790, 3511], [1.0, 0.7, 0.5, 0.35, 0.2], [0.35, 0.25, 0.18, 0.12, 0.08])
    place(out, bang, crash_at, 0.9)
    place(out, clang, crash_at, 0.35)
    for t, g, f in [(1.47, 0.5, 1.15), (1.64, 0.33, 1.3), (1.76, 0.22, 1.45), (1.84, 0.14, 1.6)]:
        k = N(0.3)
        bump = mix(modes(k, [312 * f, 861 * f, 1687 * f], [1.0, 0.6, 0.3], [0.08, 0.05, 0.03]),
                   mul(osc(k, curve(k, [(0, 160), (0.1, 70)], exp=True), "sine"), env_decay(k, 0.05, 0.001)))
        place(out, bump, N(t), g)
    return fade(out, 0.002, 0.15)


# --- saucers and enemies ------------------------------------------------------


@recipe("sound_saucer_charge")
def fx_saucer_charge():
    rng = seeded("charge")
    n = N(1.0)
    fc = curve(n, [(0, 260), (1.0, 1700)], exp=True)
    rate = curve(n, [(0, 6), (1.0, 34)], exp=True)
    trem_p = 0.0
    mod = osc(n, [f * 1.5 for f in fc], "sine")
    idx = curve(n, [(0, 2.5), (1.0, 0.6)])
    out = [0.0] * n
    p = 0.0
    for i in range(n):
        trem_p += rate[i] / RATE
        p += fc[i] / RATE
        trem = 0.65 + 0.35 * math.sin(TAU * trem_p)
        out[i] = math.sin(TAU * p + idx[i] * mod[i]) * trem
    shimmer = svf(noise(n, rng), [f * 3 for f in fc], 4.0, "bp")
    amp = env_pts(n, [(0, 0), (0.6, 0.7), (0.95, 1.0), (1.0, 0)])
    return fade(mul(mix(out, scale(shimmer, 0.4)), amp), 0.002, 0.02)


@recipe("sound_saucer_fire")
def fx_saucer_fire():
    rng = seeded("fire")
    n = N(0.42)
    fr = curve(n, [(0, 2400), (0.3, 320)], exp=True)
    mod = osc(n, [f * 0.5 for f in fr], "sine")
    out = [0.0] * n
    p = 0.0
    for i in range(n):
        p += fr[i] / RATE
        out[i] = math.sin(TAU * p + 1.8 * mod[i])
    ring = mul(osc(n, [f * 1.5 for f in fr], "pulse", duty=0.25), env_decay(n, 0.06))
    zap = burst(n, rng, 0.01, 5000, 0.8)
    env = env_decay(n, 0.14, 0.002)
    return fade(mix(mul(out, env), scale(ring, 0.15), scale(zap, 0.3)), 0.0005, 0.04)


@recipe("sound_saucer_vaporize")
def fx_saucer_vaporize():
    rng = seeded("vaporize")
    n = N(1.25)
    zn = N(0.18)
    zap_f = curve(zn, [(0, 1900), (0.18, 240)], exp=True)
    zap = mul(osc(zn, zap_f, "pulse", duty=0.4), env_decay(zn, 0.08, 0.001))
    out = [0.0] * n
    place(out, lp1(zap, 4000), 0, 0.55)
    # sizzle: noise switched by random grains, dying away
    sizzle = hp1(noise(n, rng), 2500)
    gate = [0.0] * n
    t = 0.02
    while t < 1.2:
        g = N(rng.uniform(0.004, 0.02))
        a = N(t)
        lvl = rng.uniform(0.3, 1.0) * math.exp(-2.6 * t)
        for i in range(a, min(n, a + g)):
            gate[i] = max(gate[i], lvl * math.sin(math.pi * (i - a) / g))
        t += rng.expovariate(70 * math.exp(-1.5 * t) + 8)
    place(out, mul(sizzle, gate), 0, 0.9)
    droop = mul(osc(n, curve(n, [(0.05, 1100), (1.2, 150)], exp=True), "sine"),
                env_pts(n, [(0, 0), (0.06, 0), (0.1, 0.35), (1.25, 0)]))
    puff = mul(svf(noise(n, rng), curve(n, [(0, 3000), (1.0, 400)], exp=True), 0.7, "lp"),
               env_decay(n, 0.3, 0.01))
    return fade(mix(out, droop, scale(puff, 0.4)), 0.0005, 0.1)


@recipe("sound_enemy_bullet")
def fx_enemy_bullet():
    rng = seeded("enemybullet")
    n = N(0.2)
    fr = curve(n, [(0, 1100), (0.15, 260)], exp=True)
    tone = mul(osc(n, fr, "pulse", duty=0.25), env_decay(n, 0.06, 0.001))
    thp = burst(n, rng, 0.015, 900, 0.8)
    return fade(mix(lp1(tone, 3500), scale(thp, 0.5)), 0.0005, 0.03)


@recipe("sound_enemy_drill")
def fx_enemy_drill():
    rng = seeded("enemydrill")
    n = N(1.5)
    wob = [1 + 0.03 * math.sin(TAU * 2.3 * i / RATE) for i in range(n)]
    motor = osc(n, [72 * w for w in wob], "saw")
    flutes = [0.5 + 0.5 * abs(math.sin(TAU * 9 * w * i / RATE)) for i, w in enumerate(wob)]
    grind = svf(noise(n, rng), 1500, 1.3, "bp")
    grit = hp1(noise(n, rng), 3000)
    grit_gate = lp1([1.0 if rng.random() < 0.03 else 0.0 for _ in range(n)], 200)
    screech = osc(n, [2210 * w for w in wob], "sine")
    screech_amp = lp1([0.5 + 0.5 * math.sin(TAU * 1.3 * i / RATE) for i in range(n)], 5)
    out = [0.0] * n
    for i in range(n):
        out[i] = (0.45 * motor[i] * flutes[i] + 0.7 * grind[i] * flutes[i] + 2.5 * grit[i] * grit_gate[i]
                  + 0.06 * screech[i] * screech_amp[i])
    out = lp1(out, 4500)
    return fade(mul(sat(out, 1.5), env_pts(n, [(0, 0), (0.12, 1), (1.15, 1), (1.5, 0)])), 0.001, 0.02)


# --- underground ---------------------------------------------------------------


@recipe("sound_drilling_metal1", "sound_drilling_metal2", "sound_drilling_metal3")
def fx_drilling_metal():
    out = {}
    for v in range(3):
        rng = seeded("drillmetal%d" % v)
        p = [1.0, 1.12, 0.89][v]
        n = N(0.45)
        rot = [0.45 + 0.55 * abs(math.sin(TAU * 21 * i / RATE)) for i in range(n)]
        screech = modes(n, [1780 * p, 2390 * p, 3130 * p, 4470 * p], [1.0, 0.7, 0.45, 0.3],
                        [0.16, 0.12, 0.09, 0.06], attack=0.003)
        grind = mul(svf(noise(n, rng), 3200 * p, 1.5, "bp"), env_decay(n, 0.12, 0.002))
        chunk = mul(osc(n, curve(n, [(0, 190 * p), (0.07, 90 * p)], exp=True), "sine"), env_decay(n, 0.04, 0.001))
        snd = mix(mul(mix(scale(screech, 0.5), scale(grind, 0.8)), rot), scale(chunk, 0.7))
        out["sound_drilling_metal%d" % (v + 1)] = fade(snd, 0.0005, 0.05)
    return out


@recipe("sound_digging")
def fx_digging():
    rng = seeded("digging")
    n = N(2.0)
    nz = noise(n, rng)
    grit = [0.0] * n
    for _ in range(70):
        place_wrap(grit, burst(N(0.02), rng, rng.uniform(0.002, 0.006), rng.uniform(600, 2600), 1.0),
                   rng.randrange(n), rng.uniform(0.3, 1.0))
    clods = [0.0] * n
    for k in range(8):
        at = N(k * 0.25 + rng.uniform(-0.03, 0.03))
        place_wrap(clods, mul(lp1(noise(N(0.08), rng), 350), env_decay(N(0.08), 0.025, 0.002)), at, 1.0)

    def chain(s):
        m = len(s)
        dirt = lp1(lp1(s, 900), 1400)
        hum = osc(m, 60.0, "saw")
        out = [0.0] * m
        for i in range(m):
            rot = 0.55 + 0.45 * abs(math.sin(TAU * 5.0 * i / RATE))
            out[i] = 1.6 * dirt[i] * rot + 0.08 * hum[i]
        return lp1(out, 3000)
    base = periodic(chain, n)(nz)
    return mix(base, scale(grit, 0.35), scale(clods, 1.4))


# --- boss ----------------------------------------------------------------------


@recipe("sound_boss_engine")
def fx_boss_engine():
    rng = seeded("bossengine")
    n = N(2.0)
    f0 = 45.0  # whole cycles in the loop
    tone = [0.0] * n
    for k, a in [(1, 1.0), (2, 0.55), (3, 0.6), (4, 0.4), (5, 0.2), (6, 0.22), (7, 0.1), (8, 0.1), (10, 0.05)]:
        ph = rng.random()
        for i in range(n):
            tone[i] += a * math.sin(TAU * (k * f0 * i / RATE + ph))
    knocks = [0.0] * n
    for k in range(12):
        place_wrap(knocks, mul(lp1(noise(N(0.12), rng), 500), env_decay(N(0.12), 0.03, 0.002)), N(k / 6.0), 1.0)
    nz = noise(n, rng)

    def chain(s):
        m = len(s)
        wash = lp1(lp1(s, 250), 250)
        out = [0.0] * m
        for i in range(m):
            throb = 0.75 + 0.25 * math.sin(TAU * 3.0 * i / RATE)
            out[i] = 0.35 * tone[i % n] * throb + 1.8 * wash[i] + 0.5 * knocks[i % n]
        return sat(lp1(out, 1800), 1.2)
    return periodic(chain, n)(nz)


@recipe("sound_boss_crumbling")
def fx_boss_crumbling():
    rng = seeded("crumbling")
    n = N(2.5)
    hits = [0.0] * n
    for _ in range(22):
        k = N(rng.uniform(0.05, 0.2))
        h = burst(k, rng, rng.uniform(0.02, 0.06), rng.uniform(150, 900), 1.2, attack=0.001)
        if rng.random() < 0.4:
            h = mix(h, mul(osc(k, rng.uniform(70, 160), "sine"), env_decay(k, 0.04, 0.001)))
        place_wrap(hits, h, rng.randrange(n), rng.uniform(0.3, 1.0))
    ticks = [0.0] * n
    for _ in range(40):
        place_wrap(ticks, burst(N(0.02), rng, 0.004, rng.uniform(1500, 4000), 1.0), rng.randrange(n),
                   rng.uniform(0.1, 0.4))
    nz = noise(n, rng)

    def chain(s):
        m = len(s)
        rumble = lp1(lp1(lp1(s, 140), 140), 200)
        swell = [0.8 + 0.2 * math.sin(TAU * 0.8 * i / RATE) for i in range(m)]
        return [4.0 * a * b for a, b in zip(rumble, swell)]
    bed = periodic(chain, n)(nz)
    return sat(mix(bed, scale(hits, 0.9), scale(ticks, 0.5)), 1.3)


@recipe("sound_boss_exploding")
def fx_boss_exploding():
    rng = seeded("bossexploding")
    n = N(3.1)
    out = [0.0] * n
    main = N(2.6)
    sub = mul(osc(main, curve(main, [(0, 95), (1.2, 26)], exp=True), "sine"), env_decay(main, 0.6, 0.002))
    cut = curve(main, [(0, 6500), (0.2, 2400), (2.2, 180)], exp=True)
    roar = mul(svf(noise(main, rng), cut, 0.8, "lp"),
               mix(env_decay(main, 0.2, 0.002), scale(env_decay(main, 0.9, 0.05), 0.6)))
    place(out, sat(mix(scale(sub, 1.2), scale(roar, 1.6)), 2.0), 0, 1.0)
    for t, p, g in [(0.33, 1.2, 0.6), (0.62, 0.95, 0.7), (0.98, 1.35, 0.5), (1.4, 1.05, 0.55), (1.9, 0.9, 0.4)]:
        place(out, explosion(rng, N(0.9), p, 1.0, 0.3), N(t), g)
    # metal groans and falling debris
    groan_n = N(1.6)
    groan_f = curve(groan_n, [(0, 180), (1.6, 95)], exp=True)
    groan = mul(svf(osc(groan_n, groan_f, "saw"), 700, 2.0, "bp"), env_pts(groan_n, [(0, 0), (0.3, 1), (1.6, 0)]))
    place(out, groan, N(0.8), 0.25)
    t = 0.4
    while t < 2.9:
        k = N(0.2)
        place(out, modes(k, [rng.uniform(600, 1400) * r for r in (1, 2.4, 4.1)], [1, 0.5, 0.3], [0.05, 0.03, 0.02]),
              N(t), rng.uniform(0.05, 0.25) * (3.0 - t) / 3.0)
        t += rng.uniform(0.05, 0.2)
    return fade(out, 0.0005, 0.4)


# --- base and gadgets -----------------------------------------------------------


def base_source(n, rng):
    """The home base hum: a warm mains chord that swells once per loop, air
    handling, and two soft computer blips."""
    L = n / RATE
    d = 1.0 / L   # the one-swell-per-loop detune
    tone = [0.0] * n
    for f, a in [(100.0, 1.0), (100.0 + d, 0.6), (150.0, 0.35), (200.0, 0.45), (300.0, 0.18), (400.0, 0.08),
                 (250.0 + d, 0.12)]:
        ph = rng.random()
        for i in range(n):
            tone[i] += a * math.sin(TAU * (f * i / RATE + ph))
    blips = [0.0] * n
    for t, f in [(0.35, 1318.5), (0.45, 1760.0), (1.55, 1568.0)]:
        k = N(0.09)
        place_wrap(blips, mul(osc(k, f, "tri"), env_decay(k, 0.025, 0.003)), N(t), 1.0)
    return tone, blips


@recipe("sound_base", "sound_base_fade_out", "sound_base_fade_in")
def fx_base():
    rng = seeded("base")
    n = N(2.4)
    tone, blips = base_source(n, rng)
    nz = noise(n, rng)

    def chain(s):
        air = lp1(hp1(s, 200), 900)
        return [0.28 * tone[i % n] + 0.9 * air[i] + 0.05 * blips[i % n] for i in range(len(s))]
    loop = periodic(chain, n)(nz)
    g = PEAK / peak_of(loop)
    loop = scale(loop, g)
    m = N(1.5)
    # fading out: the hum winds down with a falling whirr
    down = tile(loop, m)
    env = [math.cos(0.5 * math.pi * min(1.0, i / m)) ** 2 for i in range(m)]
    whirr = mul(osc(m, curve(m, [(0, 420), (1.5, 90)], exp=True), "sine"), env_pts(m, [(0, 0.12), (1.5, 0)]))
    fade_out = mix(mul(down, env), scale(whirr, g * 0.6))
    # fading in: ends exactly where the loop starts, with a rising whirr
    up = (loop * (m // n + 1))[-m:]
    env_in = [math.sin(0.5 * math.pi * min(1.0, i / m)) ** 2 for i in range(m)]
    whirr_in = mul(osc(m, curve(m, [(0, 90), (1.5, 420)], exp=True), "sine"),
                   env_pts(m, [(0, 0), (0.3, 0.12), (1.5, 0)]))
    fade_in = mix(mul(up, env_in), scale(whirr_in, g * 0.6))
    return {"sound_base": loop, "sound_base_fade_out": fade(fade_out, 0.001, 0.01),
            "sound_base_fade_in": fade(fade_in, 0.01, 0.0)}


@recipe("sound_gas")
def fx_gas():
    rng = seeded("gas")
    n = N(2.0)
    nz = noise(n, rng)
    fizz = [0.0] * n
    for _ in range(90):
        place_wrap(fizz, burst(N(0.01), rng, 0.002, rng.uniform(3000, 7000), 1.2), rng.randrange(n),
                   rng.uniform(0.2, 0.8))
    flutter_src = [rng.random() for _ in range(n)]

    def chain(s):
        m = len(s)
        hiss = svf(hp1(s, 2200), 5200, 0.9, "bp")
        fl = lp1(flutter_src * (m // n), 6)
        out = [0.0] * m
        for i in range(m):
            swell = 0.8 + 0.2 * math.sin(TAU * 1.0 * i / RATE)
            out[i] = hiss[i] * swell * (0.7 + 0.6 * fl[i]) + 0.25 * fizz[i % n]
        return out
    return periodic(chain, n)(nz)


def drone_source(n, speed, amp, rng, nz):
    """Two little rotors a touch apart in pitch, so they beat."""
    r1 = osc(n, [150.0 * s for s in speed], "saw", phase=0.37)
    r2 = osc(n, [157.5 * s for s in speed], "saw", phase=0.71)
    blade = osc(n, [75.0 * s for s in speed], "sine", phase=0.2)
    air = svf(nz, 2400, 0.7, "bp")
    out = [0.0] * n
    for i in range(n):
        b = 0.7 + 0.3 * blade[i]
        out[i] = amp[i] * ((0.5 * r1[i] + 0.45 * r2[i]) * b + 0.5 * air[i] * b)
    return lp1(lp1(out, 2600), 5000)


@recipe("sound_drone", "sound_drone_fade_out")
def fx_drone():
    rng = seeded("drone")
    n = N(2.0)
    nz = noise(n, rng)
    loop = periodic(lambda s: drone_source(len(s), [1.0] * len(s), [1.0] * len(s), rng, s), n)(nz)
    g = PEAK / peak_of(loop)
    m = N(1.3)
    fs = curve(m, [(0, 1.0), (1.3, 0.35)], exp=True)
    amp = [math.cos(0.5 * math.pi * min(1.0, i / m)) ** 1.5 for i in range(m)]
    out = drone_source(m, fs, amp, rng, tile(nz, m))
    return {"sound_drone": scale(loop, g), "sound_drone_fade_out": fade(scale(out, g), 0.001, 0.01)}


def boost_source(n, amp, cut, pitch, rng, nz, crackle):
    rumble = svf(nz, [900 * c for c in cut], 0.7, "lp")
    hiss = svf(nz, [2300 * c for c in cut], 1.0, "bp")
    tone = osc(n, [110.0 * p for p in pitch], "saw", phase=0.43)
    tone2 = osc(n, [165.0 * p for p in pitch], "saw", phase=0.81)
    flut = osc(n, [25.0 * p for p in pitch], "sine")
    out = [0.0] * n
    for i in range(n):
        f = 0.8 + 0.2 * flut[i]
        out[i] = amp[i] * (1.6 * rumble[i] * f + 0.5 * hiss[i] + (0.25 * tone[i] + 0.15 * tone2[i]) * f
                           + 0.6 * crackle[i % len(crackle)])
    return sat(lp1(out, 5000), 1.4)


@recipe("sound_boost", "sound_boost_fade_out")
def fx_boost():
    rng = seeded("boost")
    n = N(2.0)
    nz = noise(n, rng)
    crackle = [0.0] * n
    for _ in range(160):
        place_wrap(crackle, burst(N(0.008), rng, 0.0015, rng.uniform(1500, 6000), 1.0), rng.randrange(n),
                   rng.uniform(0.2, 1.0))
    loop = periodic(lambda s: boost_source(len(s), [1.0] * len(s), [1.0] * len(s), [1.0] * len(s), rng, s,
                                           crackle), n)(nz)
    g = PEAK / peak_of(loop)
    m = N(1.4)
    amp = [math.cos(0.5 * math.pi * min(1.0, i / m)) ** 1.4 for i in range(m)]
    cut = curve(m, [(0, 1.0), (1.4, 0.25)], exp=True)
    pitch = curve(m, [(0, 1.0), (1.4, 0.55)], exp=True)
    out = boost_source(m, amp, cut, pitch, rng, tile(nz, m), crackle)
    return {"sound_boost": scale(loop, g), "sound_boost_fade_out": fade(scale(out, g), 0.001, 0.01)}


@recipe("sound_bullet1", "sound_bullet2", "sound_bullet3")
def fx_bullet():
    out = {}
    for v in range(3):
        rng = seeded("bullet%d" % v)
        p = [1.0, 1.08, 0.93][v]
        n = N(0.11)
        crack = burst(n, rng, 0.012, 2600 * p, 0.7, mode="lp", attack=0.0003)
        thump = mul(osc(n, curve(n, [(0, 240 * p), (0.05, 90 * p)], exp=True), "sine"), env_decay(n, 0.025, 0.0005))
        snap = burst(n, rng, 0.003, 5000, 0.9, attack=0.0002)
        out["sound_bullet%d" % (v + 1)] = fade(sat(mix(scale(crack, 1.2), thump, scale(snap, 0.5)), 1.5),
                                                0.0002, 0.02)
    return out


@recipe("sound_bullet_hit1", "sound_bullet_hit2", "sound_bullet_hit3")
def fx_bullet_hit():
    out = {}
    for v in range(3):
        rng = seeded("bullethit%d" % v)
        p = [1.0, 1.15, 0.87][v]
        n = N(0.14)
        tink = modes(n, [2630 * p, 3970 * p, 5410 * p], [1.0, 0.6, 0.35], [0.03, 0.02, 0.012])
        click = burst(n, rng, 0.004, 1800 * p, 0.8, attack=0.0002)
        body = mul(osc(n, 700 * p, "tri"), env_decay(n, 0.012, 0.0005))
        out["sound_bullet_hit%d" % (v + 1)] = fade(mix(scale(tink, 0.6), scale(click, 0.8), scale(body, 0.4)),
                                                    0.0002, 0.02)
    return out


# --- rewards and menus ------------------------------------------------------------


def chip_note(freq, dur, shape="pulse", duty=0.5, tau=0.08, sr=RATE):
    n = N(dur, sr)
    return mul(osc(n, freq, shape, sr, duty=duty), env_decay(n, tau, 0.002, sr))


def hz(midi):
    return 440.0 * 2 ** ((midi - 69) / 12.0)


@recipe("sound_pickup")
def fx_pickup():
    n = N(0.42)
    out = [0.0] * n
    for k, m in enumerate([84, 88, 91, 96]):
        t = 0.045 * k
        note = mix(scale(chip_note(hz(m), 0.3, "pulse", 0.25, 0.07), 0.35), scale(chip_note(hz(m), 0.3, "sine", tau=0.12), 0.6))
        place(out, note, N(t), 0.8 if k < 3 else 1.0)
    sparkle = modes(N(0.3), [hz(108), hz(103) * 1.01], [0.3, 0.2], [0.08, 0.06])
    place(out, sparkle, N(0.14), 1.0)
    return fade(lp1(out, 7000), 0.0005, 0.05)


@recipe("sound_pickup_scrap1", "sound_pickup_scrap2", "sound_pickup_scrap3", "sound_pickup_scrap4")
def fx_pickup_scrap():
    out = {}
    for v in range(4):
        rng = seeded("scrap%d" % v)
        f = [900.0, 1010.0, 820.0, 1120.0][v]
        n = N(0.28)
        clink = modes(n, [f, f * 2.32, f * 4.25, f * 6.63], [1.0, 0.55, 0.35, 0.2], [0.12, 0.08, 0.05, 0.03])
        tick = burst(n, rng, 0.003, 4000, 0.8, attack=0.0002)
        up = [0.0] * n
        root = [76, 77, 74, 79][v]
        place(up, chip_note(hz(root + 12), 0.09, "tri", tau=0.04), N(0.02), 0.35)
        place(up, chip_note(hz(root + 19), 0.12, "tri", tau=0.05), N(0.07), 0.35)
        out["sound_pickup_scrap%d" % (v + 1)] = fade(mix(scale(clink, 0.6), scale(tick, 0.4), up), 0.0003, 0.04)
    return out


@recipe("sound_menu_click")
def fx_menu_click():
    rng = seeded("click")
    n = N(0.07)
    tick = mul(osc(n, curve(n, [(0, 2600), (0.03, 1700)], exp=True), "sine"), env_decay(n, 0.012, 0.0003))
    body = mul(osc(n, curve(n, [(0, 520), (0.05, 380)], exp=True), "tri"), env_decay(n, 0.018, 0.0005))
    snap = burst(n, rng, 0.002, 6000, 1.0, attack=0.0001)
    return fade(mix(tick, scale(body, 0.6), scale(snap, 0.3)), 0.0002, 0.01)


@recipe("sound_menu_back")
def fx_menu_back():
    n = N(0.2)
    out = [0.0] * n
    place(out, mix(chip_note(hz(81), 0.08, "pulse", 0.5, 0.04), scale(chip_note(hz(81), 0.08, "sine", tau=0.05), 0.6)),
          0, 0.45)
    place(out, mix(chip_note(hz(74), 0.12, "pulse", 0.5, 0.05), scale(chip_note(hz(74), 0.12, "sine", tau=0.06), 0.6)),
          N(0.07), 0.5)
    return fade(lp1(out, 5000), 0.0005, 0.03)


@recipe("sound_menu_plate")
def fx_menu_plate():
    rng = seeded("plate")
    n = N(0.42)
    slide_n = N(0.26)
    slide = mul(svf(noise(slide_n, rng), curve(slide_n, [(0, 700), (0.26, 2600)], exp=True), 1.4, "bp"),
                env_pts(slide_n, [(0, 0), (0.18, 1), (0.26, 0.3)]))
    out = [0.0] * n
    place(out, slide, 0, 0.6)
    k = N(0.16)
    clunk = mix(mul(osc(k, curve(k, [(0, 240), (0.08, 150)], exp=True), "sine"), env_decay(k, 0.04, 0.0005)),
                scale(modes(k, [880, 1410, 2210], [1, 0.5, 0.3], [0.035, 0.025, 0.015]), 0.35),
                scale(burst(k, rng, 0.004, 2500, 0.8), 0.4))
    place(out, clunk, N(0.24), 1.0)
    return fade(out, 0.001, 0.03)


@recipe("sound_menu_start")
def fx_menu_start():
    n = N(1.0)
    out = [0.0] * n
    for k, m in enumerate([72, 76, 79, 84]):
        note = mix(scale(chip_note(hz(m), 0.16, "pulse", 0.25, 0.08), 0.4), scale(chip_note(hz(m), 0.16, "tri", tau=0.1), 0.5))
        place(out, note, N(0.065 * k), 0.7)
    # the chord that rings out, with a little shimmer
    chord_n = N(0.72)
    chord = [0.0] * chord_n
    for m, a in [(84, 0.5), (88, 0.35), (91, 0.35), (96, 0.2)]:
        fr = [hz(m) * (1 + 0.004 * math.sin(TAU * 6 * i / RATE)) for i in range(chord_n)]
        place(chord, mul(osc(chord_n, fr, "pulse", duty=0.5), env_decay(chord_n, 0.22, 0.005)), 0, a * 0.5)
        place(chord, mul(osc(chord_n, fr, "sine"), env_decay(chord_n, 0.3, 0.005)), 0, a)
    place(out, lp1(chord, 6000), N(0.26), 1.0)
    return fade(out, 0.0005, 0.08)


def placeholder(number, looped):
    """A soft tone for a sound that has no recipe yet."""
    f = 220 * 2 ** ((number % 24) / 12)
    if looped:
        # one second of a whole number of cycles, so it loops without a click
        return scale(osc(RATE, float(round(f)), "tri"), 0.3)
    n = N(0.25)
    return mul(osc(n, f, "tri"), env_decay(n, 0.08))


# ---------------------------------------------------------------------------
# writing


def write_wav(path, samples, rate=RATE, channels=1):
    data = array.array("h", (max(-32767, min(32767, int(round(s * 32767)))) for s in samples))
    if sys.byteorder != "little":
        data.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(data.tobytes())


def finish_effect(name, samples, looped):
    """Every effect ends up peaking at -1 dBFS with no DC."""
    x = samples if looped else dc_block(samples)
    if name in ("sound_base_fade_out", "sound_base_fade_in", "sound_drone_fade_out", "sound_boost_fade_out"):
        # already at their loop's level; only make sure they do not clip
        p = peak_of(x)
        return scale(x, PEAK / p) if p > PEAK else x
    return normalize(x)


def make_effects(names):
    table = {nm: (num, lp) for num, nm, lp in sound_table()}
    done = set()
    for name in names:
        if name in done:
            continue
        if name not in RECIPES:
            num, looped = table[name]
            print("warning: no recipe for %s, writing a placeholder tone" % name)
            write_wav(os.path.join(OUT, name + ".wav"), placeholder(num, looped))
            done.add(name)
            continue
        for nm, samples in build_effect(name).items():
            if nm not in table or nm in done:
                continue
            looped = table[nm][1]
            write_wav(os.path.join(OUT, nm + ".wav"), finish_effect(nm, samples, looped))
            done.add(nm)
            print("wrote %s.wav (%.2f s)" % (nm, len(samples) / RATE))


def _effect_job(name):
    make_effects([name])
    return name


# ---------------------------------------------------------------------------
# music: a small sequencer
#
# Melodies are written in C (minor and modal tunes on the white keys) and each
# song transposes to its own key. A melody is a list of notes "e5:2" (name,
# octave, length in sixteenths; the length carries over to the next note),
# "r:4" rests, and "|" bar lines that are checked against the bar length.
# Chords are written one bar at a time, "F G" splits a bar in halves and
# "F:12 G:4" splits it by sixteenths.

NOTE_PC = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
CHORD_KINDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
               "sus4": (0, 5, 7), "sus2": (0, 2, 7), "dim": (0, 3, 6), "6": (0, 4, 7, 9), "add9": (0, 4, 7, 14)}
C_MAJOR = {0, 2, 4, 5, 7, 9, 11}


def note_midi(tok):
    m = re.fullmatch(r"([a-g])(#|b)?(\d)", tok)
    if not m:
        raise ValueError("bad note %r" % tok)
    pc = NOTE_PC[m.group(1)] + {"#": 1, "b": -1, None: 0}[m.group(2)]
    return 12 * (int(m.group(3)) + 1) + pc


def parse_melody(text, bar_steps):
    """[(step, length, midi)] and the number of bars."""
    notes, pos, dur = [], 0.0, 2.0
    bars = text.split("|")
    for bi, bar in enumerate(bars):
        start = pos
        for tok in bar.split():
            name, _, d = tok.partition(":")
            if d:
                dur = float(d)
            if name == "-":
                s, l, m = notes[-1]
                notes[-1] = (s, l + dur, m)
            elif name != "r":
                notes.append((pos, dur, note_midi(name)))
            pos += dur
        if abs(pos - start - bar_steps) > 1e-9:
            raise ValueError("bar %d has %g sixteenths, not %d: %s" % (bi + 1, pos - start, bar_steps, bar.strip()))
    return notes, len(bars)


def parse_chord(sym):
    m = re.fullmatch(r"([A-G])(#|b)?(.*)", sym)
    if not m or m.group(3) not in CHORD_KINDS:
        raise ValueError("bad chord %r" % sym)
    root = (NOTE_PC[m.group(1).lower()] + {"#": 1, "b": -1, None: 0}[m.group(2)]) % 12
    return root, CHORD_KINDS[m.group(3)]


def parse_chords(text, bar_steps):
    """Per bar: [(step, length, (root, intervals))]."""
    bars = []
    for bar in text.split("|"):
        toks = bar.split()
        segs, pos = [], 0.0
        even = bar_steps / len(toks)
        for tok in toks:
            sym, _, d = tok.partition(":")
            d = float(d) if d else even
            segs.append((pos, d, parse_chord(sym)))
            pos += d
        if abs(pos - bar_steps) > 1e-9:
            raise ValueError("chord bar %r does not fill the bar" % bar)
        bars.append(segs)
    return bars


def third_below(m):
    """The diatonic third under a written note (C major scale)."""
    k = m - 3
    while k % 12 not in C_MAJOR:
        k -= 1
    return k


def voicing(root, ints, center):
    """The chord's tones packed into the octave around center, low to high."""
    out = []
    for iv in ints:
        pc = (root + iv) % 12
        k = center - 6 + ((pc - (center - 6)) % 12)
        out.append(k)
    return sorted(out)


BASS_STYLES = {
    "bounce": [(2 * i, 2, "r" if i % 2 == 0 else "8") for i in range(8)],
    "chug": [(2 * i, 2, "r") for i in range(7)] + [(14, 2, "8")],
    "pop8": [(2 * i, 2, "8" if i in (3, 7) else "r") for i in range(8)],
    "gallop": [x for b in (0, 4, 8, 12) for x in ((b, 2, "r"), (b + 2, 1, "r"), (b + 3, 1, "r" if b < 12 else "5"))],
    "oompah": [(0, 4, "r"), (8, 4, "5")],
    "tresillo": [(0, 3, "r"), (3, 3, "5"), (6, 2, "8"), (8, 3, "r"), (11, 3, "5"), (14, 2, "3")],
    "six8": [(0, 6, "r"), (6, 4, "5"), (10, 2, "8")],
    "walk": [(0, 4, "r"), (4, 4, "3"), (8, 4, "5"), (12, 4, "a")],
    "long2": [(0, 8, "r"), (8, 6, "5"), (14, 2, "8")],
    "hit": [(0, 8, "r")],
}
UPDOWN = [0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0, 1, 2, 3]
ARP_STYLES = {
    "up16": [(i, 1, i % 4) for i in range(16)],
    "updown16": [(i, 1, UPDOWN[i]) for i in range(16)],
    "up8": [(2 * i, 2, i % 4) for i in range(8)],
    "bell8": [(2 * i, 2, [0, 2, 1, 3, 2, 1, 3, 2][i]) for i in range(8)],
    "six8": [(2 * i, 2, [0, 1, 2, 3, 2, 1][i]) for i in range(6)],
}
STAB_STYLES = {
    "off8": [(2, 2), (6, 2), (10, 2), (14, 2)],
    "off4": [(4, 2), (12, 2)],
}


def chord_at(segs, step):
    for s, l, ch in segs:
        if s <= step < s + l:
            return ch
    return segs[-1][2]


def cyc(v, i):
    """A per-bar setting: one value, or a list taken bar by bar."""
    if isinstance(v, list):
        return v[i % len(v)]
    return v


def song_events(song):
    """Every note of a song as (time, gate, part, midi, velocity, pan); plus its length in seconds."""
    bar_steps = song.get("bar", 16)
    step_s = 60.0 / song["bpm"] / 4
    tr = song["transpose"]
    rng = seeded(song["name"] + "/events")
    bars = []   # (section, index in section, chord segments)
    melodies = []
    for sec_name in song["form"]:
        sec = song["sections"][sec_name]
        chords = parse_chords(sec["chords"], bar_steps)
        if sec.get("melody"):
            notes, nb = parse_melody(sec["melody"], bar_steps)
            if nb != len(chords):
                raise ValueError("%s/%s: %d melody bars, %d chord bars" % (song["name"], sec_name, nb, len(chords)))
            melodies.append((len(bars) * bar_steps, sec, notes))
        for i, segs in enumerate(chords):
            bars.append((sec, i, segs, len(chords)))
    ev = []
    parts = song["parts"]
    # melody, its harmony and its doubling
    for off, sec, notes in melodies:
        for s, l, m in notes:
            t = (off + s) * step_s
            vel = 1.0 if s % 4 == 0 else 0.88
            lead = parts["lead"]
            gate = l * step_s * (lead.get("gate", 0.85) if l <= 4 else lead.get("legato", 0.95))
            if sec.get("lead", True):
                ev.append((t, gate, "lead", m + tr, vel, None))
            if sec.get("harmony"):
                ev.append((t, gate, "harmony", third_below(m) + tr, vel, None))
            if sec.get("double"):
                ev.append((t, gate, "double", m + tr + parts["double"].get("shift", 12), vel, None))
    # bass, arpeggios, stabs, pads
    for bi, (sec, i, segs, nbars) in enumerate(bars):
        bar_t = bi * bar_steps
        nxt = bars[bi + 1][2][0][2] if bi + 1 < len(bars) else bars[0][2][0][2]
        style = cyc(sec.get("bass"), i)
        if style:
            bp = parts["bass"]
            lo = bp.get("low", 40)
            for s, l, tone in BASS_STYLES[style]:
                root, ints = chord_at(segs, s)
                r = lo + ((root + tr - lo) % 12)
                if tone == "r":
                    m = r
                elif tone == "8":
                    m = r + 12
                elif tone == "5":
                    m = r + ints[2]
                elif tone == "3":
                    m = r + ints[1]
                else:  # a leading note into the next chord
                    nr = lo + ((nxt[0] + tr - lo) % 12)
                    m = nr - 1 if nr - 1 != r else nr + 2
                gate = l * step_s * bp.get("gate", 0.8)
                ev.append(((bar_t + s) * step_s, gate, "bass", m, 1.0 if s % 8 == 0 else 0.9, None))
        style = cyc(sec.get("arp"), i)
        if style:
            ap = parts["arp"]
            for k, (s, l, idx) in enumerate(ARP_STYLES[style]):
                root, ints = chord_at(segs, s)
                tones = voicing(root + tr, ints[:3], ap.get("center", 76))
                tones = tones + [tones[0] + 12]
                pan = ap.get("pan", 0.0) * (1 if k % 2 == 0 else -1) if ap.get("alt") else None
                vel = round((1.0 if s % 4 == 0 else 0.8) * rng.uniform(0.92, 1.0), 2)
                ev.append(((bar_t + s) * step_s, l * step_s * ap.get("gate", 0.7), "arp", tones[idx], vel, pan))
        style = cyc(sec.get("stab"), i)
        if style:
            sp = parts["stab"]
            for s, l in STAB_STYLES[style]:
                root, ints = chord_at(segs, s)
                for j, m in enumerate(voicing(root + tr, ints, sp.get("center", 67))):
                    ev.append(((bar_t + s) * step_s, l * step_s * sp.get("gate", 0.6), "stab", m, 0.9,
                               sp.get("pan", 0.0) + 0.2 * (j - 1)))
        if cyc(sec.get("pad"), i):
            pp = parts["pad"]
            for s, l, (root, ints) in segs:
                for j, m in enumerate(voicing(root + tr, ints, pp.get("center", 64))):
                    ev.append(((bar_t + s) * step_s, l * step_s * 0.98, "pad", m, 1.0, 0.45 * (j - 1)))
        # drums
        pat = cyc(sec.get("drums"), i)
        if sec.get("fill") and i == nbars - 1:
            pat = sec["fill"]
        if pat:
            for lane, hits in song["drums"][pat].items():
                if len(hits) != bar_steps:
                    raise ValueError("%s drum pattern %s/%s is %d long" % (song["name"], pat, lane, len(hits)))
                for s, ch in enumerate(hits):
                    if ch == ".":
                        continue
                    vel = {"x": 1.0, "X": 1.25, "o": 0.6, "g": 0.35}[ch]
                    ev.append(((bar_t + s) * step_s, 0.0, "drum:" + lane, 0, vel, None))
    length = len(bars) * bar_steps * step_s
    return ev, length


# --- instruments --------------------------------------------------------------


def adsr(n, gate_n, a, d, s, r, sr=MRATE):
    out = [0.0] * n
    na = max(1, N(a, sr))
    kd = math.exp(-1.0 / (max(d, 1e-4) * sr))
    kr = math.exp(-1.0 / (max(r, 1e-4) * sr))
    v = 0.0
    dec = 1.0
    for i in range(n):
        if i < gate_n:
            if i < na:
                v = i / na
            else:
                v = s + (1.0 - s) * dec
                dec *= kd
        else:
            v *= kr
        out[i] = v
    tail = min(n, 64)
    for i in range(tail):
        out[n - 1 - i] *= i / tail
    return out


def vibrato(f, n, depth, rate, delay, sr=MRATE):
    if not depth:
        return f
    ratio = 2 ** (depth / 12.0) - 1.0
    ramp = 0.25 * sr
    d = delay * sr
    return [f * (1.0 + ratio * min(1.0, max(0.0, (i - d) / ramp)) * math.sin(TAU * rate * i / sr)) for i in range(n)]


def render_note(p, midi, gate, vel):
    """One note of an instrument; p holds the instrument and its settings."""
    kind = p["inst"]
    f = hz(midi)
    sr = MRATE
    gate_n = N(gate, sr)
    if kind in ("pulse", "soft", "saw_pluck", "bass_pulse", "bass_saw", "bass_round", "tuba", "pad"):
        a, d, s, r = p.get("adsr", {"pulse": (0.004, 0.12, 0.65, 0.06), "soft": (0.03, 0.25, 0.8, 0.18),
                                    "saw_pluck": (0.003, 0.2, 0.5, 0.08), "bass_pulse": (0.003, 0.15, 0.6, 0.04),
                                    "bass_saw": (0.003, 0.2, 0.55, 0.05), "bass_round": (0.004, 0.3, 0.5, 0.06),
                                    "tuba": (0.02, 0.2, 0.75, 0.06), "pad": (0.25, 0.6, 0.8, 0.45)}[kind])
        n = gate_n + N(r * 4, sr)
        fr = vibrato(f, n, p.get("vib", 0.0), p.get("vib_rate", 5.5), p.get("vib_delay", 0.18))
        if kind == "pulse":
            sig = osc(n, fr, "pulse", sr, duty=p.get("duty", 0.5))
            if p.get("detune"):
                sig = [x + 0.7 * y for x, y in zip(sig, osc(n, fscale(fr, 1 + p["detune"]), "pulse", sr,
                                                            duty=p.get("duty", 0.5), phase=0.3))]
            if p.get("oct"):
                sig = [x + p["oct"] * y for x, y in zip(sig, osc(n, fscale(fr, 2), "pulse", sr, duty=0.25))]
            sig = lp1(sig, p.get("lp", 6000), sr)
            gain = 0.5
        elif kind == "soft":
            sig = [x + 0.3 * y for x, y in zip(osc(n, fr, "tri", sr), osc(n, fscale(fr, 2), "sine", sr))]
            gain = 0.8
        elif kind == "saw_pluck":
            lo, hi, tau = p.get("cut", (900, 4500, 0.12))
            cut = [lo + (hi - lo) * math.exp(-i / (tau * sr)) for i in range(n)]
            sig = svf(osc(n, fr, "saw", sr), cut, 1.3, "lp", sr)
            gain = 0.6
        elif kind == "bass_pulse":
            sig = lp1([x + 0.8 * y for x, y in zip(osc(n, fr, "pulse", sr, duty=p.get("duty", 0.5)),
                                                   osc(n, fr, "sine", sr))], p.get("lp", 1400), sr)
            gain = 0.6
        elif kind == "bass_saw":
            cut = [500 + 1900 * math.exp(-i / (0.07 * sr)) for i in range(n)]
            sig = [x + 0.6 * y for x, y in zip(svf(osc(n, fr, "saw", sr), cut, 1.2, "lp", sr), osc(n, fr, "sine", sr))]
            gain = 0.6
        elif kind == "bass_round":
            sig = [x + 0.35 * y + 0.15 * z for x, y, z in zip(osc(n, fr, "sine", sr), osc(n, fr, "tri", sr),
                                                              osc(n, fscale(fr, 2), "sine", sr))]
            gain = 0.7
        elif kind == "tuba":
            sig = lp1(lp1(osc(n, fr, "pulse", sr, duty=0.5), 800, sr), 1200, sr)
            sig = [x + 0.5 * y for x, y in zip(sig, osc(n, fr, "sine", sr))]
            gain = 0.7
        else:  # pad
            sig = [0.0] * n
            for k, det in enumerate((-0.006, 0.0, 0.0065)):
                place(sig, osc(n, fscale(fr, 1 + det), "saw", sr, phase=0.37 * k), 0, 0.4)
            sig = lp1(lp1(sig, p.get("lp", 1800), sr), p.get("lp", 1800), sr)
            gain = 0.8
        env = adsr(n, gate_n, a, d, s, r)
        return [gain * vel * x * e for x, e in zip(sig, env)]
    if kind == "bell":
        n = N(p.get("len", 1.2), sr)
        ratio, idx0, ti = p.get("fm", (3.5, 1.4, 0.15))
        mod = osc(n, f * ratio, "sine", sr)
        env = env_decay(n, p.get("tau", 0.45), 0.002, sr)
        out = [0.0] * n
        ph = 0.0
        inc = f / sr
        kk = math.exp(-1.0 / (ti * sr))
        ix = idx0
        for i in range(n):
            out[i] = math.sin(TAU * ph + ix * mod[i]) * env[i]
            ph += inc
            ix *= kk
        return fade([0.5 * vel * x for x in out], 0.0, 0.01, sr)
    if kind in ("marimba", "steel"):
        n = N(p.get("len", 0.9), sr)
        if kind == "marimba":
            hr = p.get("ratio", 4.0)
            parts = [(1.0, 1.0, p.get("tau", 0.3)), (hr, 0.3, 0.05), (hr * 2.5, 0.06, 0.015)]
            bend = 0.0
        else:
            parts = [(1.0, 1.0, 0.55), (2.0, 0.55, 0.35), (3.0, 0.22, 0.18), (4.02, 0.1, 0.08), (1.5, 0.04, 0.1)]
            bend = 0.03
        out = [0.0] * n
        fr = [f * (1 + bend * math.exp(-i / (0.012 * sr))) for i in range(n)] if bend else f
        for ratio, amp, tau in parts:
            if f * ratio > sr * 0.45:
                continue
            s_ = osc(n, fscale(fr, ratio), "sine", sr)
            e = env_decay(n, tau, 0.004 if kind == "steel" else 0.001, sr)
            for i in range(n):
                out[i] += amp * s_[i] * e[i]
        # damp the ring once the note is over
        cut = gate_n + N(0.12, sr)
        for i in range(cut, n):
            out[i] *= math.exp(-(i - cut) / (0.06 * sr))
        return fade([0.55 * vel * x for x in out], 0.0, 0.01, sr)
    raise ValueError(kind)


def render_drum(lane, vel, var, kit):
    sr = MRATE
    rng = random.Random(zlib.crc32(("%s/%d" % (lane, var)).encode()))
    tune = kit.get("tune", {}).get(lane, 1.0)
    if lane == "k":
        n = N(0.38, sr)
        fr = curve(n, [(0, 170 * tune), (0.07, 48 * tune)], sr, exp=True)
        body = mul(osc(n, fr, "sine", sr), env_decay(n, 0.14, 0.001, sr))
        click = mul(hp1(noise(n, rng), 1500, sr), env_decay(n, 0.004, 0.0002, sr))
        out = sat([b + 0.35 * c for b, c in zip(body, click)], 1.6)
    elif lane in ("s", "c"):
        n = N(0.32, sr)
        if lane == "s":
            tone = mul(mix(osc(n, 185 * tune, "sine", sr), scale(osc(n, 330 * tune, "sine", sr), 0.5)),
                       env_decay(n, 0.045, 0.001, sr))
            nz = mul(svf(hp1(noise(n, rng), 1200, sr), 3800, 0.6, "bp", sr), env_decay(n, 0.09 * tune, 0.001, sr))
            out = [0.7 * a + 1.1 * b for a, b in zip(tone, nz)]
        else:
            nz = svf(noise(n, rng), 1300, 1.1, "bp", sr)
            env = [0.0] * n
            for k, t0 in enumerate((0.0, 0.011, 0.022, 0.032)):
                e = env_decay(n - N(t0, sr), 0.007 if k < 3 else 0.07, 0.0005, sr)
                for i, v in enumerate(e):
                    env[i + N(t0, sr)] = max(env[i + N(t0, sr)], v)
            out = scale(mul(nz, env), 1.6)
    elif lane in ("h", "H"):
        n = N(0.07 if lane == "h" else 0.4, sr)
        metal = [0.0] * n
        for fq in (2050, 3040, 3690, 5220, 5400, 8000):
            place(metal, osc(n, fq * tune, "pulse", sr, phase=rng.random()), 0, 0.15)
        nz = [a + 0.6 * b for a, b in zip(noise(n, rng), metal)]
        out = mul(hp1(hp1(nz, 6500, sr), 6500, sr), env_decay(n, 0.02 if lane == "h" else 0.12, 0.0005, sr))
        out = scale(out, 0.9)
    elif lane == "S":
        n = N(0.09, sr)
        out = mul(svf(noise(n, rng), 6500, 0.9, "bp", sr), env_decay(n, 0.025, 0.01, sr))
    elif lane in ("t", "m", "l"):
        base = {"t": 240, "m": 175, "l": 125}[lane] * tune
        n = N(0.4, sr)
        fr = curve(n, [(0, base * 1.5), (0.05, base)], sr, exp=True)
        out = mix(mul(osc(n, fr, "sine", sr), env_decay(n, kit.get("tom_tau", 0.16), 0.001, sr)),
                  mul(svf(noise(n, rng), base * 4, 1.0, "bp", sr), env_decay(n, 0.02, 0.001, sr)))
    elif lane == "r":
        n = N(0.08, sr)
        out = mix(mul(osc(n, 2300 * tune, "sine", sr), env_decay(n, 0.018, 0.0005, sr)),
                  scale(mul(osc(n, 820 * tune, "tri", sr), env_decay(n, 0.01, 0.0005, sr)), 0.5))
    elif lane == "B":
        n = N(0.2, sr)
        out = mix(modes(n, [1240 * tune, 2190 * tune, 3370 * tune], [1.0, 0.6, 0.4], [0.05, 0.03, 0.02], sr),
                  scale(burst(n, rng, 0.003, 4000, 0.8, sr=sr), 0.5))
    elif lane == "b":
        n = N(0.12, sr)
        fr = curve(n, [(0, 380 * tune), (0.08, 1200 * tune)], sr, exp=True)
        out = mul(osc(n, fr, "sine", sr), env_decay(n, 0.035, 0.003, sr))
    elif lane == "C":
        n = N(2.2, sr)
        metal = [0.0] * n
        for fq in (410, 608, 739, 1045, 1080, 1600):
            place(metal, osc(n, fq * tune, "pulse", sr, phase=rng.random()), 0, 0.15)
        nz = [a + 0.8 * b for a, b in zip(noise(n, rng), metal)]
        out = mul(hp1(svf(nz, 7000, 0.5, "bp", sr), 3000, sr), env_decay(n, 0.55, 0.001, sr))
        out = scale(out, 1.2)
    else:
        raise ValueError(lane)
    return fade(scale(out, vel), 0.0, 0.005, sr)


# --- effects buses and mastering ----------------------------------------------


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
    passes = 2 if loop else 1

    def run(fn, x):
        y = fn(x * passes)
        return y[-n:]
    step_s = 60.0 / song["bpm"] / 4
    dsend = lp1(dsend, 3500, sr)
    dl = run(lambda x: fb_delay(x, N(3 * step_s, sr), 0.35), dsend)
    dr = run(lambda x: fb_delay(x, N(4 * step_s, sr), 0.35), dsend)
    rsend = hp1(lp1(rsend, 5000, sr), 250, sr)
    rl = run(lambda x: reverb(x, 0, song.get("room", 0.8)), rsend)
    rrr = run(lambda x: reverb(x, 1, song.get("room", 0.8)), rsend)
    L = [a + 0.55 * b + 0.18 * c + c2 for a, b, c, c2 in zip(L, dl, dr, rl)]
    R = [a + 0.18 * b + 0.55 * c + c2 for a, b, c, c2 in zip(R, dl, dr, rrr)]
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


# The rotation starts the next song after a fixed time, so each song lasts
# exactly that long: its sections are cycled to fill the time and the last
# one fades out at the end.
SONG_SECONDS = {"music_1": 58, "music_2": 73, "music_3": 67, "music_4": 62, "music_5": 82, "music_6": 71,
                "music_7": 75}


def fitted(song, seconds):
    bar_steps = song.get("bar", 16)
    bar_s = 60.0 / song["bpm"] / 4 * bar_steps
    lens = {k: len(parse_chords(v["chords"], bar_steps)) * bar_s for k, v in song["sections"].items()}
    form, total, i = [], 0.0, 0
    while total < seconds - 1e-9:
        sec = song["form"][i % len(song["form"])]
        form.append(sec)
        total += lens[sec]
        i += 1
    return dict(song, form=form, tail=seconds - total, fade=3.0 if total - seconds > 0.5 else 1.0)


def write_song(name):
    song = SONGS[name]
    if name in SONG_SECONDS:
        song = fitted(song, SONG_SECONDS[name])
    L, R, length = render_song(song)
    inter = [0.0] * (2 * len(L))
    inter[0::2] = L
    inter[1::2] = R
    write_wav(os.path.join(OUT, name + ".wav"), inter, MRATE, 2)
    return "wrote %s.wav (%.2f s, %d bpm)" % (name, len(L) / MRATE, song["bpm"])


# --- the songs ------------------------------------------------------------------

HIT = {"k": "x...............", "C": "x..............."}


def kit(reverb=0.08, tune=None, tom_tau=0.16, **vol):
    return {"reverb": reverb, "tune": tune or {}, "tom_tau": tom_tau, "vol": vol}


SONGS = {}

# 1. Up and away: the bouncy sky tune. F major, 144 bpm.
SONGS["music_1"] = dict(
    bpm=144, transpose=-7,
    parts=dict(
        lead=dict(inst="pulse", duty=0.25, vib=0.12, lp=6000, gate=0.75, vol=0.5, delay=0.22, reverb=0.12),
        harmony=dict(inst="pulse", duty=0.5, lp=3500, gate=0.75, vol=0.2, pan=-0.35, reverb=0.15),
        bass=dict(inst="bass_pulse", gate=0.7, vol=0.55, low=38),
        arp=dict(inst="pulse", duty=0.125, adsr=(0.002, 0.05, 0.3, 0.03), lp=5000, gate=0.6, vol=0.13, pan=0.45,
                 alt=True, center=74, delay=0.2, reverb=0.1),
    ),
    kit=kit(k=(0.85, 0), s=(0.55, 0.05), h=(0.2, 0.3), C=(0.3, -0.2), t=(0.4, 0.3), m=(0.4, 0), l=(0.4, -0.3)),
    drums=dict(
        intro={"k": "x.......x.......", "h": "x.o.x.o.x.o.x.o."},
        main={"k": "x.......x.x.....", "s": "....x.......x...", "h": "x.o.x.o.x.o.x.o."},
        half={"k": "x.........x.....", "s": "........x.......", "h": "x.o.x.o.x.o.x.o."},
        fill={"k": "x.......x.x.....", "s": "....x.....x.xxxx", "h": "x.o.x.o.x.o.....",
              "t": "..........x....."},
        crash={"k": "x.......x.x.....", "s": "....x.......x...", "h": "..o.x.o.x.o.x.o.", "C": "x..............."},
        hit=HIT,
    ),
    sections=dict(
        intro=dict(chords="C | G", bass="bounce", arp="up16", drums=["intro", "fill"]),
        A1=dict(chords="C | Am | F | G", bass="bounce", arp="up16", drums=["crash", "main"],
                melody="e5:2 g5:2 c6:2 g5:2 e5:2 g5:2 c6:4 | a5:2 g5:2 e5:2 c5:2 e5:4 r:4 | "
                       "f5:2 a5:2 c6:2 a5:2 f5:2 a5:2 c6:2 d6:2 | b5:3 a5:1 g5:4 d5:4 r:4"),
        A2=dict(chords="C | Am | F G | C", bass="bounce", arp="up16", drums="main", fill="fill",
                melody="e5:2 g5:2 c6:2 g5:2 e5:2 g5:2 c6:2 e6:2 | d6:2 c6:2 a5:2 e5:2 a5:4 c6:4 | "
                       "a5:2 f5:2 c6:4 b5:2 g5:2 d6:4 | c6:6 g5:2 c6:4 r:4"),
        B=dict(chords="F | G | Em | Am | Dm | G | C F | G", bass="bounce", arp="updown16", harmony=True,
               drums=["crash", "main"], fill="fill",
               melody="a5:6 g5:2 f5:4 e5:4 | d5:6 e5:2 g5:8 | g5:6 f5:2 e5:4 d5:4 | c5:6 d5:2 e5:8 | "
                      "f5:4 a5:4 d6:4 c6:4 | b5:4 d6:4 g6:8 | e6:4 c6:4 a5:4 c6:4 | d6:8 r:4 g5:2 b5:2"),
        C=dict(chords="Am | F | Dm | G", bass="walk", arp="up16", drums="half", fill="fill",
               melody="a5:2 c6:2 e6:4 d6:2 c6:2 a5:4 | f5:2 a5:2 c6:4 d6:2 c6:2 a5:4 | "
                      "d5:2 f5:2 a5:4 c6:2 a5:2 f5:4 | g5:2 b5:2 d6:2 f6:2 g6:4 r:4"),
        end=dict(chords="C | C", bass=["bounce", "hit"], arp=["up16", None], drums=["main", "hit"],
                 melody="c6:2 g5:2 e5:2 g5:2 c6:4 g5:4 | c6:8 r:8"),
    ),
    form=["intro", "A1", "A2", "B", "A1", "A2", "C", "A2", "end"],
)

# 2. Deep blue: the lilting underwater waltz in 6/8. B flat major, 70 dotted-crotchets a minute.
SONGS["music_2"] = dict(
    bpm=105, bar=12, transpose=-2, room=0.84,
    parts=dict(
        lead=dict(inst="soft", vib=0.2, vib_rate=4.5, vib_delay=0.2, gate=0.95, vol=0.55, delay=0.28, reverb=0.35),
        harmony=dict(inst="soft", vib=0.15, vib_rate=4.2, gate=0.95, vol=0.22, pan=-0.35, reverb=0.35),
        bass=dict(inst="bass_round", gate=0.9, vol=0.6, low=38),
        arp=dict(inst="bell", fm=(3.5, 1.2, 0.12), tau=0.4, len=1.0, vol=0.2, pan=0.45, alt=True, center=79,
                 delay=0.2, reverb=0.4),
        pad=dict(inst="pad", lp=1400, vol=0.11, reverb=0.4, center=62),
    ),
    kit=kit(reverb=0.2, tune={"k": 0.85}, k=(0.6, 0), S=(0.22, -0.3), r=(0.25, 0.3), b=(0.35, 0.4),
            t=(0.3, 0.3), l=(0.3, -0.3), C=(0.15, 0)),
    drums=dict(
        w1={"k": "x.....o.....", "S": "o.g.o.o.g.o.", "r": "......x.....", "b": "........x..."},
        w2={"k": "x.....o.....", "S": "o.g.o.o.g.o.", "r": "......x.....", "b": "..x.......x."},
        fill={"k": "x.....x.....", "S": "o.g.o.o.g.o.", "t": "......x.x...", "l": "..........x."},
        hit={"k": "x...........", "C": "x..........."},
    ),
    sections=dict(
        intro=dict(chords="C | C", bass="six8", arp="six8", drums=["w1", "fill"]),
        A=dict(chords="C | Em | F | C | Am | Dm | G | G7", bass="six8", arp="six8", drums=["w1", "w2"],
               melody="e5:6 g5:4 e5:2 | d5:4 e5:2 b4:6 | c5:4 d5:2 f5:4 a5:2 | g5:12 | "
                      "a5:6 c6:4 a5:2 | g5:4 f5:2 d5:6 | e5:4 f5:2 g5:4 b5:2 | d6:8 r:4"),
        A2=dict(chords="C | Em | F | C | Am | Dm | G7 | C", bass="six8", arp="six8", drums=["w1", "w2"], fill="fill",
                melody="e5:6 g5:4 e5:2 | d5:4 e5:2 b4:6 | c5:4 d5:2 f5:4 a5:2 | g5:12 | "
                       "a5:6 c6:4 a5:2 | g5:4 f5:2 d5:6 | f5:4 e5:2 d5:4 b4:2 | c5:12"),
        B=dict(chords="F | G | Em | Am | Dm | G | C | G", bass="six8", arp="six8", pad=True, harmony=True,
               drums=["w2", "w1"], fill="fill",
               melody="a5:4 g5:2 f5:4 e5:2 | d5:4 e5:2 g5:6 | b5:4 a5:2 g5:4 e5:2 | c6:6 a5:6 | "
                      "d6:4 c6:2 a5:4 f5:2 | b5:4 a5:2 g5:4 d5:2 | e5:2 g5:2 c6:2 e6:6 | d6:6 b5:4 g5:2"),
        end=dict(chords="C | C", bass=["six8", "hit"], arp=["six8", None], pad=True, drums=["w1", "hit"],
                 melody="e5:2 g5:2 c6:2 e6:6 | c6:12"),
    ),
    form=["intro", "A", "A2", "B", "A2", "end"],
)

# 3. Mine cart: the chugging underground tune. D dorian, 128 bpm.
SONGS["music_3"] = dict(
    bpm=128, transpose=0,
    parts=dict(
        lead=dict(inst="saw_pluck", cut=(900, 4500, 0.12), vib=0.08, gate=0.7, vol=0.45, delay=0.18, reverb=0.12),
        harmony=dict(inst="saw_pluck", cut=(700, 3000, 0.1), gate=0.7, vol=0.2, pan=-0.35, reverb=0.12),
        bass=dict(inst="bass_pulse", gate=0.55, vol=0.55, lp=1000, low=38),
        arp=dict(inst="pulse", duty=0.25, adsr=(0.002, 0.06, 0.3, 0.03), lp=3500, gate=0.5, vol=0.12, pan=0.4,
                 alt=True, center=69, reverb=0.1),
    ),
    kit=kit(k=(0.9, 0), s=(0.6, 0.05), h=(0.18, 0.3), B=(0.22, -0.35), t=(0.45, 0.35), m=(0.45, 0),
            l=(0.45, -0.35), C=(0.3, 0.2)),
    drums=dict(
        intro={"k": "x.......x.......", "h": "x.x.x.x.x.x.x.x.", "B": "..o...o...o...o."},
        main={"k": "x.....x.x.......", "s": "....x.......x...", "h": "x.x.x.x.x.x.x.x.", "B": "..o...o...o...o."},
        drive={"k": "x.....x.x.....x.", "s": "....x.......x...", "h": "xoxoxoxoxoxoxoxo", "B": "..o...o...o...o."},
        crash={"k": "x.....x.x.......", "s": "....x.......x...", "h": "..x.x.x.x.x.x.x.", "C": "x...............",
               "B": "..o...o...o...o."},
        fill={"k": "x.....x.x.......", "s": "....x...........", "t": "........xx......", "m": "..........xx....",
              "l": "............x.xx"},
        brk={"k": "x.......x.......", "B": "o.o.o.o.o.o.o.o.", "h": "..x...x...x...x."},
        hit=HIT,
    ),
    sections=dict(
        intro=dict(chords="Dm | Dm | C | G", bass="chug", drums=["intro", "intro", "main", "fill"]),
        A=dict(chords="Dm | C | G | Dm | F | C | G | Am", bass="chug", drums=["crash", "main"], fill="fill",
               melody="d5:2 r:1 d5:1 f5:2 a5:2 g5:2 f5:2 e5:2 d5:2 | e5:2 r:1 e5:1 g5:2 c6:2 b5:3 a5:1 g5:4 | "
                      "b5:2 r:1 b5:1 d6:2 b5:2 a5:2 g5:2 f5:2 e5:2 | f5:3 e5:1 d5:4 a4:4 r:4 | "
                      "a5:2 r:1 a5:1 c6:2 a5:2 g5:2 f5:2 g5:2 a5:2 | g5:2 r:1 g5:1 e5:2 c5:2 d5:2 e5:2 g5:2 e5:2 | "
                      "d5:2 g5:2 b5:2 d6:2 c6:2 b5:2 a5:2 b5:2 | a5:8 e5:4 r:4"),
        B=dict(chords="F | G | Am | Dm | F | G | A | A", bass="pop8", arp="up8", harmony=True,
               drums=["crash", "drive"], fill="fill",
               melody="c6:4 a5:4 f5:4 a5:4 | d6:4 b5:4 g5:4 b5:4 | e6:4 c6:4 a5:2 b5:2 c6:4 | d6:6 c6:2 a5:8 | "
                      "c6:2 d6:2 c6:2 a5:2 f5:4 a5:4 | b5:2 c6:2 b5:2 g5:2 d5:4 g5:4 | "
                      "a5:4 c#6:4 e6:4 c#6:4 | e6:6 d6:2 c#6:4 a5:4"),
        brk=dict(chords="Dm | Dm", bass="chug", drums=["brk", "fill"]),
        end=dict(chords="Dm | Dm", bass=["chug", "hit"], drums=["main", "hit"],
                 melody="d5:2 f5:2 a5:2 d6:2 c6:2 a5:2 f5:2 e5:2 | d5:8 r:8"),
    ),
    form=["intro", "A", "B", "brk", "A", "end"],
)

# 4. Full throttle: the galloping chase. A major, 160 bpm.
SONGS["music_4"] = dict(
    bpm=160, transpose=-3,
    parts=dict(
        lead=dict(inst="pulse", duty=0.5, oct=0.25, vib=0.1, lp=6500, gate=0.8, vol=0.42, delay=0.2, reverb=0.1),
        harmony=dict(inst="pulse", duty=0.25, lp=4000, gate=0.8, vol=0.18, pan=-0.35, reverb=0.12),
        bass=dict(inst="bass_saw", gate=0.7, vol=0.55, low=38),
        arp=dict(inst="pulse", duty=0.125, adsr=(0.002, 0.04, 0.3, 0.02), lp=5000, gate=0.6, vol=0.12, pan=0.45,
                 alt=True, center=78, delay=0.15, reverb=0.08),
    ),
    kit=kit(k=(0.9, 0), s=(0.65, 0.05), h=(0.17, 0.3), H=(0.14, -0.3), C=(0.3, -0.2)),
    drums=dict(
        main={"k": "x.....x...x.....", "s": "....x.......x...", "h": "xoxoxoxoxoxoxoxo"},
        crash={"k": "x.....x...x.....", "s": "....x.......x...", "h": "..xoxoxoxoxoxoxo", "C": "x..............."},
        four={"k": "x...x...x...x...", "s": "....x.......x...", "h": "xo.oxo.oxo.oxo.o", "H": "..x...x...x...x."},
        fill={"k": "x.....x...x.....", "s": "....x...x.x.xxXX", "h": "xoxoxoxo........"},
        hit=HIT,
    ),
    sections=dict(
        intro=dict(chords="C | G | Am | G", bass="gallop", arp="up16", drums=["main", "main", "main", "fill"]),
        A=dict(chords="C | G | Am | F G | C | G | F | G", bass="gallop", arp="up16", drums=["crash", "main"],
               fill="fill",
               melody="c6:2 c6:1 c6:1 g5:2 e5:2 g5:2 c6:2 e6:2 d6:2 | b5:2 b5:1 b5:1 g5:2 d5:2 g5:2 b5:2 d6:4 | "
                      "a5:2 a5:1 a5:1 e5:2 c5:2 e5:2 a5:2 c6:2 b5:2 | a5:4 g5:2 f5:2 g5:8 | "
                      "c6:2 c6:1 c6:1 g5:2 e5:2 g5:2 c6:2 e6:2 d6:2 | b5:2 b5:1 b5:1 g5:2 d5:2 g5:2 b5:2 d6:4 | "
                      "a5:2 c6:2 f6:2 e6:2 d6:2 c6:2 a5:2 c6:2 | b5:2 c6:2 d6:4 g6:4 r:4"),
        B=dict(chords="Am | F | C | G7 | Am | F | D | G", bass="gallop", arp="updown16", harmony=True,
               drums=["crash", "four"], fill="fill",
               melody="e6:6 d6:2 c6:4 b5:4 | c6:6 a5:2 f5:8 | g5:4 c6:4 e6:4 g6:4 | f6:6 e6:2 d6:8 | "
                      "e6:2 c6:2 a5:2 c6:2 e6:2 a6:2 g6:2 e6:2 | f6:4 c6:4 a5:4 f5:4 | "
                      "f#5:2 a5:2 d6:2 f#6:2 a6:4 f#6:4 | g6:4 d6:4 b5:4 g5:4"),
        end=dict(chords="C | C", bass=["gallop", "hit"], arp=["up16", None], drums=["main", "hit"],
                 melody="c6:2 g5:2 e5:2 g5:2 c6:2 e6:2 g6:4 | c6:8 r:8"),
    ),
    form=["intro", "A", "B", "A", "B", "end"],
)

# 5. Tin soldiers: the goofy cartoon march. B flat major, 116 bpm.
SONGS["music_5"] = dict(
    bpm=116, transpose=-2,
    parts=dict(
        lead=dict(inst="marimba", ratio=3.0, tau=0.35, len=0.8, gate=1.0, vol=0.6, delay=0.12, reverb=0.15),
        double=dict(inst="pulse", duty=0.5, lp=2500, gate=0.6, vol=0.14, shift=0, pan=0.15, reverb=0.1),
        harmony=dict(inst="marimba", ratio=3.0, tau=0.3, len=0.7, gate=1.0, vol=0.28, pan=-0.35, reverb=0.15),
        bass=dict(inst="tuba", gate=0.7, vol=0.62, low=36),
        stab=dict(inst="pulse", duty=0.25, adsr=(0.003, 0.08, 0.4, 0.04), lp=3000, gate=0.6, vol=0.12, pan=0.3,
                  center=66, reverb=0.1),
    ),
    kit=kit(tune={"s": 1.15}, k=(0.75, 0), s=(0.55, 0.1), H=(0.16, -0.3), C=(0.3, 0.2)),
    drums=dict(
        march={"k": "x.......x.......", "s": "....x.g.....x.gg", "H": "....o.......o..."},
        crash={"k": "x.......x.......", "s": "....x.g.....x.gg", "H": "....o.......o...", "C": "x..............."},
        roll={"k": "x.......x.......", "s": "x.g.x.g.x.g.xggg"},
        fill={"k": "x.......x.......", "s": "x.x.x.x.xxxxXXXX"},
        hit=HIT,
    ),
    sections=dict(
        intro=dict(chords="C | G7", bass="oompah", stab="off4", drums=["roll", "fill"]),
        A=dict(chords="C | G7 | G7 | C | C | F | G7 | C", bass="oompah", stab="off4", double=True,
               drums=["crash", "march"], fill="fill",
               melody="g5:3 e5:1 c5:4 e5:3 g5:1 c6:4 | b5:3 a5:1 g5:4 f5:4 d5:4 | "
                      "b4:2 d5:2 f5:2 g5:2 b5:4 a5:2 g5:2 | e5:4 c5:4 c5:4 r:4 | "
                      "g5:3 e5:1 c5:4 e5:3 g5:1 c6:4 | a5:3 c6:1 f6:4 c6:3 a5:1 f5:4 | "
                      "d5:2 e5:2 f5:2 g5:2 a5:2 b5:2 d6:2 b5:2 | c6:4 g5:2 e5:2 c5:4 r:4"),
        B=dict(chords="F | F C | C | C | G7 | G7 | C | C", bass="oompah", stab="off4", harmony=True,
               drums=["crash", "march"], fill="fill",
               melody="a5:6 c6:2 a5:4 f5:4 | g5:2 a5:2 bb5:2 a5:2 g5:8 | g5:6 a5:2 g5:4 e5:4 | "
                      "c5:2 d5:2 e5:2 f5:2 g5:8 | f5:6 g5:2 f5:4 d5:4 | b4:2 c5:2 d5:2 f5:2 a5:4 g5:4 | "
                      "e5:4 g5:4 c6:4 e6:4 | c6:8 r:8"),
        end=dict(chords="C | C", bass=["oompah", "hit"], stab=["off4", None], double=True, drums=["march", "hit"],
                 melody="e5:2 g5:2 c6:2 g5:2 e5:2 d5:2 c5:4 | c6:4 r:12"),
    ),
    form=["intro", "A", "B", "A", "end"],
)

# 6. Coconut cove: the sunny calypso. G major, 120 bpm.
SONGS["music_6"] = dict(
    bpm=120, transpose=-5,
    parts=dict(
        lead=dict(inst="steel", len=0.9, gate=1.0, vol=0.6, delay=0.2, reverb=0.2),
        harmony=dict(inst="steel", len=0.8, gate=1.0, vol=0.24, pan=-0.35, reverb=0.2),
        bass=dict(inst="bass_round", gate=0.8, vol=0.65, low=36),
        stab=dict(inst="marimba", ratio=4.0, tau=0.18, len=0.4, gate=0.5, vol=0.16, pan=0.35, center=67,
                  reverb=0.12),
    ),
    kit=kit(tune={"t": 1.35, "l": 1.25}, tom_tau=0.09, k=(0.7, 0), S=(0.2, -0.3), r=(0.28, 0.3), t=(0.33, 0.4),
            l=(0.33, -0.2), C=(0.25, 0.2)),
    drums=dict(
        cal={"k": "x.....x.x.....x.", "S": "xoxoxoxoxoxoxoxo", "r": "x..x..x...x.x...", "t": "......x.......x.",
             "l": "...x.....x.x...."},
        crash={"k": "x.....x.x.....x.", "S": "xoxoxoxoxoxoxoxo", "r": "x..x..x...x.x...", "t": "......x.......x.",
               "l": "...x.....x.x....", "C": "x..............."},
        perc={"k": "x.......x.......", "S": "xoxoxoxoxoxoxoxo", "t": "..x.x..x..x.x..x", "l": "x.....x...x.....",
              "r": "x..x..x...x.x..."},
        fill={"k": "x.....x.x.......", "S": "xoxoxoxo........", "t": "........x.x.x...", "l": "..........x...xx"},
        hit=HIT,
    ),
    sections=dict(
        intro=dict(chords="C | G", bass="tresillo", stab="off8", drums=["cal", "fill"]),
        A=dict(chords="C | F | G | C | Am | F | G | C", bass="tresillo", stab="off8", drums=["crash", "cal"],
               fill="fill",
               melody="e5:3 e5:3 g5:2 e5:2 d5:2 c5:4 | f5:3 f5:3 a5:2 c6:4 a5:4 | "
                      "g5:3 g5:3 b5:2 d6:2 c6:2 b5:2 g5:2 | c6:6 g5:2 e5:8 | "
                      "e5:3 e5:3 a5:2 c6:2 b5:2 a5:4 | f5:3 a5:3 c6:2 f6:4 e6:2 d6:2 | "
                      "d6:3 c6:3 b5:2 a5:2 g5:2 b5:2 d6:2 | c6:8 r:8"),
        B=dict(chords="F | C | G | Am | F | C | D7 | G", bass="tresillo", stab="off8", harmony=True,
               drums=["crash", "cal"], fill="fill",
               melody="a5:2 c6:2 r:2 a5:2 c6:4 d6:4 | e6:2 c6:2 r:2 g5:2 e5:4 g5:4 | "
                      "d6:2 b5:2 r:2 g5:2 d5:4 g5:4 | a5:3 b5:3 c6:2 e6:8 | f6:3 e6:3 d6:2 c6:4 a5:4 | "
                      "g5:3 a5:3 c6:2 e6:4 c6:4 | f#5:3 a5:3 c6:2 d6:4 f#6:4 | g6:4 f6:2 d6:2 b5:4 g5:4"),
        brk=dict(chords="C | C", bass="tresillo", stab="off8", drums=["perc", "fill"]),
        end=dict(chords="C | C", bass=["tresillo", "hit"], stab=["off8", None], drums=["cal", "hit"],
                 melody="e5:3 g5:3 c6:2 e6:4 c6:4 | c6:4 r:12"),
    ),
    form=["intro", "A", "B", "brk", "A", "end"],
)

# 7. High score: the soaring synth-pop anthem. E major, 150 bpm.
SONGS["music_7"] = dict(
    bpm=150, transpose=-8,
    parts=dict(
        lead=dict(inst="pulse", duty=0.5, detune=0.004, vib=0.15, lp=5500, gate=0.85, vol=0.4, delay=0.25,
                  reverb=0.15),
        double=dict(inst="pulse", duty=0.25, lp=4000, gate=0.7, vol=0.1, shift=12, pan=0.2, reverb=0.15),
        harmony=dict(inst="pulse", duty=0.5, lp=3000, gate=0.85, vol=0.18, pan=-0.35, reverb=0.15),
        bass=dict(inst="bass_saw", gate=0.75, vol=0.55, low=40),
        arp=dict(inst="pulse", duty=0.125, adsr=(0.002, 0.04, 0.3, 0.02), lp=5000, gate=0.6, vol=0.11, pan=0.45,
                 alt=True, center=71, delay=0.15, reverb=0.1),
        pad=dict(inst="pad", lp=2000, vol=0.1, reverb=0.3, center=60),
    ),
    kit=kit(k=(0.9, 0), c=(0.5, 0.05), s=(0.55, 0.05), H=(0.14, -0.3), h=(0.12, 0.3), S=(0.14, 0.35),
            C=(0.3, -0.2)),
    drums=dict(
        intro={"k": "x...x...x...x...", "h": "x.x.x.x.x.x.x.x."},
        main={"k": "x...x...x...x...", "c": "....x.......x...", "H": "..x...x...x...x.", "h": "o...o...o...o..."},
        crash={"k": "x...x...x...x...", "c": "....x.......x...", "H": "..x...x...x...x.", "C": "x..............."},
        drive={"k": "x...x...x...x...", "c": "....x.......x...", "H": "..x...x...x...x.", "S": "gogogogogogogogo"},
        fill={"k": "x...x...x...x.x.", "s": "....x...x.xxXXXX", "H": "..x...x........."},
        hit=HIT,
    ),
    sections=dict(
        intro=dict(chords="Am | F | C | G", bass="pop8", arp="up16", drums=["intro", "intro", "intro", "fill"]),
        A=dict(chords="Am | F | C | G | Am | F | C G | C", bass="pop8", arp="up16", drums=["crash", "main"],
               fill="fill",
               melody="a5:3 b5:3 c6:2 e6:4 c6:2 b5:2 | a5:3 b5:3 c6:2 a5:8 | g5:3 a5:3 c6:2 g6:4 e6:2 c6:2 | "
                      "d6:6 b5:2 g5:8 | a5:3 b5:3 c6:2 e6:4 a6:2 g6:2 | f6:3 e6:3 c6:2 a5:8 | "
                      "e6:3 d6:3 c6:2 d6:3 e6:3 g6:2 | c6:8 r:4 g5:2 b5:2"),
        B=dict(chords="F | G | Em | Am | F | G | C | C", bass="pop8", arp="updown16", pad=True, harmony=True,
               double=True, drums=["crash", "drive"], fill="fill",
               melody="c6:4 c6:2 d6:2 e6:4 f6:4 | g6:6 f6:2 e6:4 d6:4 | e6:4 e6:2 d6:2 e6:4 g6:4 | "
                      "a6:8 e6:4 c6:4 | f6:4 f6:2 e6:2 d6:4 c6:4 | d6:4 d6:2 c6:2 b5:4 g5:4 | "
                      "c6:4 e6:4 g6:8 | e6:8 r:8"),
        end=dict(chords="F G | C", bass=["pop8", "hit"], arp=["up16", None], pad=True, drums=["main", "hit"],
                 melody="f6:4 e6:4 d6:4 b5:4 | c6:8 r:8"),
    ),
    form=["intro", "A", "B", "A", "B", "end"],
)

# The closing theme: calm and proud, and it loops. D major, 88 bpm.
SONGS["music_end"] = dict(
    bpm=88, transpose=2, loop=True, room=0.84, drive=2.0,
    parts=dict(
        lead=dict(inst="pulse", duty=0.5, adsr=(0.02, 0.3, 0.85, 0.25), vib=0.15, vib_rate=5.0, vib_delay=0.25,
                  lp=2600, gate=0.95, vol=0.45, delay=0.22, reverb=0.35),
        harmony=dict(inst="soft", vib=0.12, gate=0.95, vol=0.2, pan=-0.35, reverb=0.35),
        bass=dict(inst="bass_round", gate=0.95, vol=0.6, low=38),
        arp=dict(inst="bell", fm=(3.5, 1.0, 0.12), tau=0.5, len=1.2, vol=0.17, pan=0.45, alt=True, center=81,
                 delay=0.2, reverb=0.4),
        pad=dict(inst="pad", lp=1600, vol=0.13, reverb=0.45, center=62),
    ),
    kit=kit(reverb=0.18, tune={"s": 0.9}, k=(0.6, 0), s=(0.35, 0.05), S=(0.18, -0.3), C=(0.2, 0.25),
            t=(0.35, 0.3), m=(0.35, 0), l=(0.35, -0.3)),
    drums=dict(
        calm={"k": "x.........x.....", "s": "........x.......", "S": "o.g.o.g.o.g.o.g."},
        crash={"k": "x.........x.....", "s": "........x.......", "S": "o.g.o.g.o.g.o.g.", "C": "x..............."},
        fill={"k": "x.........x.....", "s": "........x.......", "t": "............x...", "m": ".............x..",
              "l": "..............xx"},
    ),
    sections=dict(
        E1=dict(chords="C | G | Am | F | C | F | G | G", bass="long2", arp="bell8", pad=True, drums=["crash", "calm"],
                fill="fill",
                melody="e5:6 d5:2 c5:4 e5:4 | g5:8 d5:8 | c5:6 d5:2 e5:4 a5:4 | a5:8 g5:4 f5:4 | "
                       "e5:6 f5:2 g5:4 c6:4 | a5:6 g5:2 f5:4 a5:4 | g5:12 f5:2 e5:2 | d5:12 r:4"),
        E2=dict(chords="F | C | Dm | Em G | F | G", bass="long2", arp="bell8", pad=True, harmony=True,
                drums=["crash", "calm"], fill="fill",
                melody="c6:6 b5:2 a5:4 c6:4 | g5:6 f5:2 e5:4 g5:4 | f5:6 e5:2 d5:4 f5:4 | e5:8 d5:8 | "
                       "c5:6 d5:2 e5:4 f5:4 | g5:12 r:4"),
    ),
    form=["E1", "E2"],
)

for _name, _song in SONGS.items():
    _song["name"] = _name


# ---------------------------------------------------------------------------
# measuring


def read_samples(path):
    """Samples of a WAV or (through sox) an OGG file as per-channel float lists, and its rate."""
    tmp = None
    if path.endswith(".ogg"):
        tmp = tempfile.NamedTemporaryFile(suffix=".wav", delete=False)
        tmp.close()
        subprocess.run(["sox", "-q", path, "-b", "16", tmp.name], check=True)
        path = tmp.name
    try:
        with wave.open(path) as w:
            ch, rate, frames = w.getnchannels(), w.getframerate(), w.getnframes()
            data = array.array("h")
            data.frombytes(w.readframes(frames))
    finally:
        if tmp:
            os.remove(tmp.name)
    if sys.byteorder != "little":
        data.byteswap()
    return [[v / 32768.0 for v in data[c::ch]] for c in range(ch)], rate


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


def check():
    ok = True
    total = 0
    print("%-3s %-26s %7s %8s %8s %6s  %s" % ("no", "file", "seconds", "peak dB", "rms dB", "clips", "loop seam"))
    for num, name, looped in sound_table():
        path = os.path.join(OUT, name + ".wav")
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
        if is_music(name) and os.path.exists(os.path.join(OUT, name + ".wav")):
            note += "  (stale %s.wav left over)" % name
            ok = False
        print("%-3d %-26s %7.2f %8.2f %8.2f %6d  %s" % (num, os.path.basename(path), len(chans[0]) / rate, db(pk),
                                                          db(rms), clips, note))
    print("data/sound: %.1f MB" % (total / 1e6))
    return ok


# ---------------------------------------------------------------------------


def main(argv):
    global OUT
    if "--out" in argv:
        i = argv.index("--out")
        OUT = os.path.abspath(argv[i + 1])
        argv = argv[:i] + argv[i + 2:]
    os.makedirs(OUT, exist_ok=True)
    if "--check" in argv:
        return 0 if check() else 1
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
    songs = [nm for nm in names if is_music(nm)]
    effects = [nm for nm in names if not is_music(nm)]
    for nm in songs:
        if nm not in SONGS:
            print("no song written for %s" % nm)
            return 2
    # group the effects that come from one recipe so it runs once
    jobs, seen = [], set()
    for nm in effects:
        key = RECIPES[nm][1] if nm in RECIPES else (nm,)
        if key not in seen:
            seen.add(key)
            jobs.append(nm)
    with Pool(min(16, os.cpu_count() or 4)) as pool:
        song_runs = [pool.apply_async(write_song, (nm,)) for nm in songs]
        for _ in pool.imap_unordered(_effect_job, jobs):
            pass
        for r in song_runs:
            print(r.get())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
