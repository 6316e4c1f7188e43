"""The songs' instruments: chip-style voices and the drum kit, one note at a
time."""
import math
import random
import zlib

from .kit import *  # noqa: F401,F403  (the synthesis kit and its constants)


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
