"""The colour schemes: the roles' colours, and paint laid over the body and
accents."""
import math
import random

from .geometry import *  # noqa: F401,F403
from .pieces import *  # noqa: F401,F403
from .raster import *  # noqa: F401,F403
from .roles import *  # noqa: F401,F403


# --------------------------------------------------------------------------
# colour schemes: the roles' colours, and paint laid over the body/accents

def on_body(role, shade=None, light=None):
    return {BODY: role, BODY_S: role + 1 if shade is None else shade, BODY_H: role if light is None else light}


def on_acc(role, shade=None, light=None):
    return {ACC: role, ACC_S: role + 1 if shade is None else shade, ACC_H: role if light is None else light}


def on_paint(role):
    d = on_body(role)
    d.update(on_acc(role))
    return d


def tones(*names):
    return [COLOURS[n] for n in names]


def paint_none(f):
    pass


def paint_usa(f):
    # red stripes along the lower side, a blue field with stars on the nose
    for y in (55.0, 63.0):
        f.fill([(40, y), (190, y), (190, y + 4), (40, y + 4)], P1, on_body(P1))
    field = path("M134 28 L180 28 L180 50.5 L134 50.5 Z")
    f.fill(field, P2, on_body(P2, shade=P2 + 1, light=P2))
    for x, y in ((142, 38), (154, 43), (164, 37), (150, 33)):
        f.fill(star(x, y, 1.6, 3.8), R["white"], {P2: R["white"], P2 + 1: R["tint_grey"]})
    for x, y in ((110, 57.5), (70, 30), (60, 42), (63, 60)):
        f.fill(star(x, y, 1.9, 4.5), R["white"], {ACC: R["white"], ACC_S: R["tint_grey"], ACC_H: R["white"]})


def ys_at(poly, x):
    ys = []
    n = len(poly)
    for i in range(n):
        (x0, y0), (x1, y1) = poly[i], poly[(i + 1) % n]
        if (x0 <= x < x1) or (x1 <= x < x0):
            ys.append(y0 + (x - x0) * (y1 - y0) / (x1 - x0))
    return ys


def paint_shark(f):
    belly = path("M30 56 C60 58 90 54 120 55 C140 56 160 54 190 52 L190 80 L30 80 Z")
    f.fill(belly, P1, on_body(P1))
    skin = {BODY: P2, BODY_S: P2, BODY_H: P2, P1: P2, P1 + 1: P2}
    mouth = path("M137 50 C146 51.5 156 49.5 163.5 45 C164.5 51 161 56.5 155 58.5 C148 60.5 141 57 137 50 Z")
    f.fill(mouth, P2, skin)
    for i in range(6):
        x = 141.0 + i * 3.9
        ys = ys_at(mouth, x)
        if len(ys) < 2:
            continue
        top, bot = min(ys), max(ys)
        f.fill([(x - 2.0, top - 3), (x + 2.0, top - 3), (x, top + min(3.8, (bot - top) * 0.55))], R["white"], {P2: R["white"]})
        xb = x + 1.9
        ys = ys_at(mouth, xb)
        if len(ys) >= 2 and i < 5:
            top, bot = min(ys), max(ys)
            f.fill([(xb - 1.8, bot + 3), (xb + 1.8, bot + 3), (xb, bot - min(3.2, (bot - top) * 0.45))], R["white"], {P2: R["white"]})
    f.line(mouth, INK, 2, closed=True,
           only={BODY: INK, BODY_S: INK, BODY_H: INK, P1: INK, P1 + 1: INK, P2: INK, R["white"]: INK})
    f.fill(ell(151, 39.5, 4.3, 4.0), INK, on_body(INK, shade=INK, light=INK))
    f.fill(ell(151, 39.5, 2.9, 2.6), R["white"], {INK: R["white"]})
    f.fill(ell(152, 39.8, 1.5, 1.8), INK, {R["white"]: INK})
    for x in (135, 140):
        f.line(path("M%d 37 Q%d 42 %d 47" % (x, x - 3, x)), INK, 2, only={BODY: INK, BODY_S: INK, BODY_H: INK, P1: INK})


def blob(cx, cy, r, rnd, n=9):
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        rr = r * (0.72 + 0.5 * rnd.random())
        pts.append((cx + rr * math.cos(a) * 1.35, cy + rr * math.sin(a)))
    # smooth with a closed quadratic chain through the midpoints
    out = []
    for i in range(n):
        p0 = pts[i]
        p1 = pts[(i + 1) % n]
        p2 = pts[(i + 2) % n]
        m0 = ((p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2)
        m1 = ((p1[0] + p2[0]) / 2, (p1[1] + p2[1]) / 2)
        for k in range(6):
            t = k / 6
            out.append(((1 - t) ** 2 * m0[0] + 2 * (1 - t) * t * p1[0] + t * t * m1[0],
                        (1 - t) ** 2 * m0[1] + 2 * (1 - t) * t * p1[1] + t * t * m1[1]))
    return out


def paint_camo(f):
    rnd = random.Random(7)
    spots = [(58, 30, 8, P1), (76, 40, 9, P2), (96, 58, 9, P1), (112, 38, 8, P2), (132, 56, 9, P2),
             (150, 36, 8, P1), (166, 54, 7, P2), (84, 22, 7, P2), (120, 22, 6, P1), (62, 58, 7, P2),
             (140, 46, 5, P1), (104, 48, 5, P2), (48, 46, 6, P1), (176, 46, 5, P1)]
    for x, y, r, role in spots:
        f.fill(blob(x, y, r, rnd), role, on_paint(role))


def flame_pts(x0, y0, length, half, n, rnd_seed):
    rnd = random.Random(rnd_seed)
    pts = [(x0, y0 - half)]
    for i in range(n):
        t = (i + 0.5) / n
        pts.append((x0 - length * (0.65 + 0.35 * rnd.random()), y0 - half + 2 * half * t))
        pts.append((x0 - length * 0.28 - 4 * rnd.random(), y0 - half + 2 * half * (i + 1) / n))
    pts.append((x0, y0 + half))
    out = [pts[0]]
    for i in range(1, len(pts) - 1, 2):
        a, tip, b = out[-1], pts[i], pts[i + 1]
        for k in range(1, 7):
            t = k / 6
            out.append(((1 - t) ** 2 * a[0] + 2 * (1 - t) * t * tip[0] + t * t * tip[0],
                        (1 - t) ** 2 * a[1] + 2 * (1 - t) * t * (tip[1] - 2) + t * t * tip[1]))
        for k in range(1, 5):
            t = k / 4
            out.append((tip[0] + (b[0] - tip[0]) * t, tip[1] + (b[1] - tip[1]) * t))
    out.append(pts[-1])
    out += [(196, CY + half), (196, CY - half)]
    return out


def paint_flames(f):
    f.fill(flame_pts(150, 52, 70, 17, 4, 3), P1, on_body(P1))
    f.fill(flame_pts(156, 52, 56, 12, 3, 5), P2, {P1: P2, P1 + 1: P2 + 1, BODY: P2, BODY_S: P2 + 1})
    f.fill(flame_pts(162, 52, 36, 7, 2, 9), P3, {P2: P3, P2 + 1: P3 + 1})


def flower(f, x, y, r, petal, targets):
    for i in range(5):
        a = math.radians(-90 + 72 * i)
        f.fill(ell(x + r * 0.62 * math.cos(a), y + r * 0.62 * math.sin(a), r * 0.48, r * 0.48, n=14),
               petal, {t: petal for t in targets})
    f.fill(ell(x, y, r * 0.34, r * 0.34, n=12), P3, {petal: P3})


def paint_flower(f):
    body_t = (BODY, BODY_S, BODY_H)
    acc_t = (ACC, ACC_S, ACC_H)
    for x, y, r, col in ((72, 43, 9, P1), (94, 60, 8, P2), (134, 40, 9, P1), (152, 58, 8, P2),
                         (112, 27, 7, P2), (160, 44, 6, P1), (58, 27, 7, P1), (116, 57, 7, P2),
                         (66, 60, 6, P2), (95, 36, 5, P2)):
        flower(f, x, y, r, col, body_t + acc_t)


def paint_rocket(f):
    f.fill([(30, 45.5), (196, 45.5), (196, 52.5), (30, 52.5)], P1, on_body(P1))
    f.fill([(155, 0), (200, 0), (200, 104), (155, 104)], P1, on_body(P1))
    f.fill([(150, 0), (152.5, 0), (152.5, 104), (150, 104)], INK, on_body(INK, INK, INK))
    f.fill([(30, 44.2), (154, 44.2), (154, 45.5), (30, 45.5)], INK, on_body(INK, INK, INK))
    f.fill([(30, 52.5), (154, 52.5), (154, 53.8), (30, 53.8)], INK, on_body(INK, INK, INK))


def paint_seafury(f):
    f.fill([(30, 50), (196, 50), (196, 53.5), (30, 53.5)], P1, on_body(P1))
    f.fill([(148, 0), (152, 0), (152, 104), (148, 104)], P1, on_body(P1))
    for x, y in ((84, 40), (70, 48)):
        f.fill(star(x, y, 1.8, 4.2), P1, on_body(P1))


SCHEMES = [
    ("machine_yellow", dict(body=tones("yellow", "yellow_shade", "yellow_light"),
                            acc=tones("red", "red_shade", "red_light")), paint_none),
    ("machine_usa", dict(body=tones("white", "tint_grey", "white"),
                         acc=tones("navy", "navy_shade", "navy_light"),
                         p1=tones("red", "red_shade", "red_light"),
                         p2=tones("navy", "navy_shade", "navy_light")), paint_usa),
    ("machine_shark", dict(body=tones("metal", "metal_dark", "metal_light"),
                           acc=tones("shark_fin", "shark_fin_shade", "metal"),
                           p1=tones("white", "tint_grey", "white"),
                           p2=tones("red_shade", "red_shade", "red_shade")), paint_shark),
    ("machine_camo", dict(body=tones("olive", "olive_shade", "olive_light"),
                          acc=tones("olive_shade", "moss", "olive"),
                          p1=tones("soil", "soil_deep", "soil_light"),
                          p2=tones("moss", "ink", "olive_shade")), paint_camo),
    ("machine_flames", dict(body=tones("black", "ink", "black_light"),
                            acc=tones("red", "red_shade", "red_light"),
                            p1=tones("red", "red_shade", "red_light"),
                            p2=tones("yellow_shade", "red", "yellow"),
                            p3=tones("yellow", "yellow_shade", "yellow_light")), paint_flames),
    ("machine_flower", dict(body=tones("pink", "pink_shade", "pink_light"),
                            acc=tones("mint", "mint_shade", "mint_light"),
                            p1=tones("white", "tint_grey", "white"),
                            p2=tones("lilac", "lilac", "white"),
                            p3=tones("yellow", "yellow", "yellow")), paint_flower),
    ("machine_rocket", dict(body=tones("white", "metal_light", "white"),
                            acc=tones("red", "red_shade", "red_light"),
                            p1=tones("red", "red_shade", "red_light")), paint_rocket),
    ("machine_seafury", dict(body=tones("navy", "navy_shade", "navy_light"),
                             acc=tones("navy", "navy_shade", "yellow"),
                             p1=tones("yellow", "yellow_shade", "yellow_light")), paint_seafury),
]


def rgb(h):
    return (int(h[1:3], 16), int(h[3:5], 16), int(h[5:7], 16))


def role_colours(sch):
    col = [None] * 256
    for name, i in R.items():
        col[i] = rgb(COLOURS[name])
    for key, base in (("body", BODY), ("acc", ACC), ("p1", P1), ("p2", P2), ("p3", P3), ("p4", P4), ("p5", P5)):
        if key in sch:
            for k in range(3):
                col[base + k] = rgb(sch[key][k])
    return col
