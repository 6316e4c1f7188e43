"""The synthesis kit: oscillators, noise, filters, envelopes and the small
operations every effect and instrument is built from. Every signal is a plain
list of floats."""
import math
import random
import zlib

RATE = 22050          # effects
MRATE = 44100         # songs
PEAK = 10 ** (-1.0 / 20)        # effects peak at -1 dBFS
MUSIC_PEAK = 10 ** (-1.5 / 20)  # songs leave room for the encoder's overshoot
TAU = 2 * math.pi


def seeded(name):
    return random.Random(zlib.crc32(name.encode()))


def hz(midi):
    return 440.0 * 2 ** ((midi - 69) / 12.0)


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
