"""The effect recipes: every sound effect of the game as a small recipe of
oscillators, noise, filters, envelopes and pitch sweeps."""
import math

from .kit import *  # noqa: F401,F403  (the synthesis kit and its constants)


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


def finish_effect(name, samples, looped):
    """Every effect ends up peaking at -1 dBFS with no DC."""
    x = samples if looped else dc_block(samples)
    if name in ("sound_base_fade_out", "sound_base_fade_in", "sound_drone_fade_out", "sound_boost_fade_out"):
        # already at their loop's level; only make sure they do not clip
        p = peak_of(x)
        return scale(x, PEAK / p) if p > PEAK else x
    return normalize(x)
