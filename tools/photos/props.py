"""The things that turn up in several photos: our machine in its three forms,
saucers, scrap, gadgets, animals and bursts."""
import math

from .colours import *  # noqa: F401,F403
from .geometry import *  # noqa: F401,F403
from .scenery import *  # noqa: F401,F403

# our machine, in the coordinates of data/art/demo_sprite.svg (body centre 64,53)
BODY = "M22 52 C22 38 40 32 64 32 C90 32 104 40 106 52 C108 66 92 74 64 74 C38 74 22 66 22 52 Z"
BODY_SHADE = "M25 60 C36 68 90 70 105 58 C102 68 90 74 64 74 C40 74 28 68 25 60 Z"
WING = "M42 55 L86 54 C93 54 94 64 87 65 L42 67 C34 67 34 55 42 55 Z"
WING_SHADE = "M38 63 C40 66 42 67 44 67 L87 65 C90 65 92 63 92 61 C80 63 60 64 38 63 Z"


def machine_body(f):
    body = parse_d(BODY)
    f.fill(body, YEL)
    f.fill(parse_d(BODY_SHADE), YEL_S)
    f.hl(P(34, 43).C(44, 37, 58, 36, 72, 36).done(), YEL_L, 5)
    f.hl(P(84, 38).C(90, 40, 94, 42, 97, 45).done(), YEL_L, 5)
    f.line(body, closed=True)


def machine_plane(f):
    tail = parse_d("M24 50 C20 40 16 30 14 22 C13 18 16 16 20 17 C28 19 36 34 44 48 Z")
    f.shape(tail, T_RED, off=None, hi=[P(18, 22).C(22, 24, 28, 32, 33, 40).done()])
    f.shape(ell(63, 35, 15), T_GLASS, off=None, hi=[P(53, 31).C(55, 26, 59, 24, 63, 24).done()])
    f.dot(68, 29, 2, WHITE)
    machine_body(f)
    f.line(P(44, 36).C(40, 46, 40, 60, 44, 72).done(), INK, 2)
    f.rivet(50, 41)
    f.rivet(49, 48)
    f.shape(parse_d("M10 50 C10 46 14 45 18 46 L34 49 C37 50 37 55 34 56 L18 58 C13 59 10 55 10 50 Z"), T_RED, off=None)
    f.tube([(70, 72), (75, 84)], MET, 3, 2)
    f.shape(ell(75, 84, 7.5), T_MET_D, off=None)
    f.dot(75, 84, 2.6, MET_L)
    wing = parse_d(WING)
    f.fill(wing, RED)
    f.fill(parse_d(WING_SHADE), RED_S)
    f.hl([(44, 58), (82, 57)], RED_L, 3)
    f.line(wing, closed=True)
    f.shape(parse_d("M114 52 C110 40 110 22 115 20 C120 22 120 40 116 52 C120 64 120 82 115 84 C110 82 110 64 114 52 Z"),
            T_WOOD, off=None, hi=[[(113.5, 27), (113.5, 40)]], hw=2)
    f.shape(parse_d("M104 42 C112 42 121 47 121 52 C121 57 112 62 104 62 Z"), T_MET, off=None,
            hi=[P(107, 46).C(111, 46, 115, 48, 117, 50).done()], hw=3)


def machine_sub(f):
    # fins at the tail
    f.shape(P(36, 42).C(30, 34, 24, 28, 18, 26).C(15, 26, 14, 30, 16, 33).L(30, 48).done(), T_RED, off=None,
            hi=[[(20, 30), (27, 36)]], hw=3)
    f.shape(P(36, 62).C(30, 70, 24, 76, 18, 78).C(15, 78, 14, 74, 16, 71).L(30, 58).done(), T_RED, off=None)
    # tower and periscope
    f.tube([(72, 27), (72, 12), (82, 12)], MET, 4)
    f.shape(rrect(78, 7, 9, 10, 2), T_GLASS, off=None)
    f.shape(rrect(52, 20, 28, 18, 6), T_YEL, off=(0, -0.3), hi=[[(57, 25), (66, 25)]])
    f.rivet(58, 31)
    f.rivet(74, 31)
    machine_body(f)
    # portholes
    for x in (58, 80):
        f.shape(ell(x, 51, 7), T_GLASS, off=None, hi=[ell(x, 51, 4.2, 4.2, 190, 260)], hw=2.5)
    # propeller at the back
    f.tube([(22, 52), (12, 52)], MET, 3, 2)
    f.shape(P(11, 52).C(6, 44, 6, 34, 10, 32).C(14, 34, 14, 44, 11, 52).C(14, 60, 14, 70, 10, 72)
            .C(6, 70, 6, 60, 11, 52).done(), T_WOOD, off=None)
    # hydroplane
    fin = P(80, 62).L(96, 61).C(101, 61, 101, 68, 96, 68).L(80, 69).C(75, 69, 75, 62, 80, 62).done()
    f.shape(fin, T_RED, off=None, hi=[[(82, 64), (94, 63.5)]], hw=2.5)
    # headlight
    f.shape(P(104, 46).C(110, 48, 110, 56, 104, 58).done(), (YEL_L, None, None), off=None)


def drill_cone(f, x, y, length, half, tone=T_MET, turns=3):
    """Drill bit pointing right, base centre at (x, y)."""
    cone = [(x, y - half), (x + length, y), (x, y + half)]
    f.fill(cone, tone[0])
    f.fill([(x, y + half * 0.25), (x + length, y), (x, y + half)], tone[1])
    for i in range(1, turns + 1):
        t = i / (turns + 1)
        xa = x + length * (t - 0.16)
        f.line([(xa, y - half * (1 - t + 0.16)), (x + length * t, y + half * (1 - t))], INK, 2)
    f.hl([(x + 3, y - half * 0.62), (x + length * 0.55, y - half * 0.3)], tone[2], 3)
    f.line(cone, closed=True)


def machine_drill(f):
    f.shape(rrect(30, 46, 10, 10, 3), T_MET, off=None)
    f.shape(ell(60, 36, 13), T_GLASS, off=None, hi=[ell(60, 36, 8, 8, 190, 260)])
    machine_body(f)
    f.rivet(48, 44)
    f.rivet(48, 60)
    f.shape(rrect(98, 38, 10, 28, 4), T_MET, off=None)
    drill_cone(f, 106, 52, 26, 16)
    f.shape(rrect(38, 66, 48, 12, 6), T_MET_D, off=None)
    for x in (44, 56, 68, 80):
        f.dot(x, 72, 3, MET)


def saucer(f, lights=True):
    dome = P(-17, -6).C(-17, -26, 17, -26, 17, -6).done()
    f.shape(dome, T_GLASS, off=None, hi=[ell(0, -6, 11, 11, 200, 250)], hw=3)
    # a little pilot
    f.fill(P(-6, -6).C(-6, -16, 6, -16, 6, -6).done(), GRASS)
    f.dot(-2.2, -11, 1.7, INK)
    f.dot(2.2, -11, 1.7, INK)
    f.line(dome, closed=False)
    disc = ell(0, 0, 42, 12)
    f.shape(disc, T_MET, off=(0, -0.35), hi=[P(-30, -5).C(-20, -9, -8, -10, 4, -10).done()])
    f.shape(ell(0, 8, 18, 5, 0, 180) + [(-18, 6), (18, 6)], T_MET_D, off=None)
    if lights:
        with f.thin(2):
            for x in (-28, -14, 0, 14, 28):
                f.shape(ell(x, 2.5 - abs(x) * 0.06, 3.4), (YEL, None, None), off=None)


def nut(f, x, y, r, rot=0.0, tone=T_MET):
    f.shape(reg(x, y, r, 6, rot), tone, hi=[[(x - r * 0.6, y - r * 0.45), (x - r * 0.1, y - r * 0.72)]],
            hw=max(2.0, r * 0.25))
    f.shape(ell(x, y, r * 0.42), (MET_D, None, None), off=None)
    f.line(ell(x, y, r * 0.42, r * 0.42, 30, 110), MET, max(1.2, r * 0.1))


def bolt(f, x, y, length, rot=0.0, s=1.0, tone=T_MET):
    """Bolt with its head at (x, y), shaft going down (before rot)."""
    with f.at(x, y, s, rot):
        shaft = rect(-5, 4, 10, length)
        f.shape(shaft, tone, off=(-0.45, 0), hi=[[(-2.5, 9), (-2.5, length - 2)]], hw=2)
        for i in range(int((length - 4) / 5)):
            yy = 9 + i * 5
            f.line([(-5, yy), (5, yy - 3)], INK, 2)
        head = [(-12, -5), (12, -5), (13, 0), (12, 6), (-12, 6), (-13, 0)]
        f.shape(head, tone, off=(0, -0.3), hi=[[(-9, -1), (-2, -1)]], hw=3,
                seams=[[(-4, -5), (-4, 6)], [(4, -5), (4, 6)]])


def battery(f, x, y, s=1.0, rot=0.0):
    with f.at(x, y, s, rot):
        f.shape(rrect(-8, -38, 16, 10, 3), T_MET, off=None)
        body = rrect(-19, -31, 38, 64, 8)
        f.shape(body, T_YEL, off=(-0.35, 0), hi=[[(-12, -22), (-12, 10)]], hw=5)
        f.shape(P(-19, 14).L(19, 14).L(19, 25).C(19, 30, 15, 33, 11, 33).L(-11, 33).C(-15, 33, -19, 30, -19, 25).done(),
                T_MET_D, off=None)
        plus = [(-4, -14), (4, -14), (4, -6), (12, -6), (12, 2), (4, 2), (4, 10), (-4, 10), (-4, 2), (-12, 2),
                (-12, -6), (-4, -6)]
        with f.thin(2.5):
            f.shape(plus, (WHITE, None, None), off=None)
        f.line(body, closed=True)


def gas_can(f, x, y, s=1.0, rot=0.0):
    with f.at(x, y, s, rot):
        # spout
        f.shape(rrect(7, -36, 12, 10, 3), T_MET, off=None)
        body = P(-22, -18).C(-22, -24, -18, -27, -12, -27).L(4, -27).L(22, -12).L(22, 25)
        body = body.C(22, 30, 18, 32, 14, 32).L(-14, 32).C(-18, 32, -22, 30, -22, 25).done()
        f.shape(body, T_RED, off=(-0.3, -0.05), hi=[[(-16, -12), (-16, 14)]], hw=4)
        # handle
        h = rrect(-20, -38, 22, 9, 4)
        f.shape(h, T_RED, off=None)
        f.fill(rrect(-16, -35.5, 14, 4, 2), INK)
        # stamped X
        f.line([(-12, -12), (12, 20)], RED_S, 3)
        f.line([(12, -12), (-12, 20)], RED_S, 3)
        f.line(rrect(-15, -16, 30, 40, 4), INK, 2, closed=True)
        f.line(body, closed=True)


def spring(f, x, y, h, rx, turns=5, s=1.0, rot=0.0, w=6.0, plates=True):
    """Coil spring standing on (x, y + h/2)."""
    with f.at(x, y, s, rot):
        ry = rx * 0.3
        runs = helix(0, -h / 2 + ry, h / 2 - ry, rx, ry, turns)
        for pts, front in runs:
            if not front:
                f.tube(pts, MET_D, w)
        for pts, front in runs:
            if front:
                f.tube(pts, MET, w)
                mid = pts[len(pts) // 3: len(pts) // 2 + 1]
                if len(mid) > 1:
                    f.line(mid, MET_L, w * 0.4)
        if plates:
            f.shape(rrect(-rx - 5, h / 2 - 4, 2 * rx + 10, 8, 3), T_RED, off=None)
            f.shape(rrect(-rx - 5, -h / 2 - 4, 2 * rx + 10, 8, 3), T_RED, off=None,
                    hi=[[(-rx, -h / 2 - 1), (-rx + 10, -h / 2 - 1)]], hw=2.5)


def balloon(f, x, y, r, tone, string=None, tilt=0.0):
    """Balloon centred at (x, y); string = end point of its string."""
    bx, by = x, y + r * 1.18
    if string is not None:
        ex, ey = string
        f.line(P(bx, by + 3).C(bx + 4, by + 14, ex - 6, ey - 12, ex, ey).done(), INK, 2)
    with f.at(x, y, 1.0, tilt):
        f.shape([(-4, r * 1.18 + 5), (0, r * 1.18 - 1), (4, r * 1.18 + 5)], tone, off=None, w=2)
        body = P(0, r * 1.18).C(-r * 0.6, r * 1.1, -r, r * 0.5, -r, -r * 0.15).C(-r, -r * 0.75, -r * 0.55, -r * 1.0, 0, -r * 1.0)
        body = body.C(r * 0.55, -r * 1.0, r, -r * 0.75, r, -r * 0.15).C(r, r * 0.5, r * 0.6, r * 1.1, 0, r * 1.18).done()[:-1]
        f.shape(body, tone, off=(-0.1, -0.2),
                hi=[P(-r * 0.62, -r * 0.2).C(-r * 0.62, -r * 0.55, -r * 0.45, -r * 0.7, -r * 0.2, -r * 0.76).done()],
                hw=max(2.5, r * 0.22))


def burst(f, x, y, r, n=9, rot=-90, outer=T_RED, inner=T_YEL, jitter=(1.0, 0.86, 1.08, 0.92)):
    f.shape(star(x, y, r * 0.62, r, n, rot, jitter), (outer[0], None, None), off=None)
    f.shape(star(x, y, r * 0.42, r * 0.7, n, rot + 180.0 / n, jitter[::-1]), (inner[0], None, None), off=None)
    f.fill(star(x, y, r * 0.22, r * 0.38, n, rot, jitter), YEL_L)


def fish(f, x, y, s=1.0, tone=T_YEL, flip=False, rot=0.0, fin=T_RED):
    with f.at(x, y, s, rot, flip):
        tail = [(12, 0), (24, -10), (22, 0), (24, 10)]
        f.shape(tail, fin, off=None)
        body = P(-18, 0).C(-14, -12, 6, -12, 14, 0).C(6, 12, -14, 12, -18, 0).done()[:-1]
        f.shape(body, tone, off=(0, -0.3), hi=[P(-10, -5).C(-6, -7, -2, -7.5, 2, -7.5).done()], hw=3)
        f.line(P(-6, -7).C(-3, -2, -3, 2, -6, 7).done(), INK, 2)
        f.dot(-11, -2, 2.4, INK)
        f.dot(-11.7, -2.7, 0.8, WHITE)


def apple(f, x, y, r, rot=0.0):
    with f.at(x, y, 1.0, rot):
        f.line([(0, -r * 0.8), (1.5, -r * 1.25)], INK, 4)
        f.line([(0, -r * 0.8), (1.5, -r * 1.25)], WOOD_D, 2)
        leaf = P(1, -r * 1.0).C(r * 0.4, -r * 1.5, r * 1.0, -r * 1.3, r * 1.1, -r * 1.05).C(r * 0.6, -r * 0.8, r * 0.3, -r * 0.8, 1, -r * 1.0).done()
        with f.thin(2):
            f.shape(leaf, T_GRASS, off=None)
        body = P(0, -r * 0.75).C(r * 0.6, -r * 1.1, r * 1.15, -r * 0.6, r * 1.0, r * 0.15).C(r * 0.9, r * 0.8, r * 0.4, r * 1.0, 0, r * 0.85)
        body = body.C(-r * 0.4, r * 1.0, -r * 0.9, r * 0.8, -r * 1.0, r * 0.15).C(-r * 1.15, -r * 0.6, -r * 0.6, -r * 1.1, 0, -r * 0.75).done()[:-1]
        with f.thin(2.5):
            f.shape(body, T_RED, hi=[P(-r * 0.6, -r * 0.2).C(-r * 0.6, -r * 0.45, -r * 0.45, -r * 0.6, -r * 0.25, -r * 0.62).done()],
                    hw=max(2.0, r * 0.25))


def mine_ball(f, x, y, r, tone=T_RED, spikes=8, rot=0.0):
    with f.at(x, y, 1.0, rot):
        for i in range(spikes):
            a = math.radians(360.0 * i / spikes - 90)
            ca, sa = math.cos(a), math.sin(a)
            p0 = (ca * r * 0.8, sa * r * 0.8)
            p1 = (ca * (r + 7), sa * (r + 7))
            f.tube([p0, p1], MET, 4.5, 2)
            f.shape(ell(p1[0], p1[1], 3.3), (MET_D, None, None), off=None, w=2)
        f.circle(0, 0, r, tone, glint=True)


def chain(f, pts, step=7.0, size=4.5):
    """A chain along a polyline: little alternating links."""
    # resample
    out = [pts[0]]
    acc = 0.0
    for i in range(len(pts) - 1):
        (x0, y0), (x1, y1) = pts[i], pts[i + 1]
        seg = math.hypot(x1 - x0, y1 - y0)
        t = step - acc
        while t <= seg:
            out.append((x0 + (x1 - x0) * t / seg, y0 + (y1 - y0) * t / seg))
            t += step
        acc = seg - (t - step)
    with f.thin(2):
        for i in range(len(out) - 1):
            (x0, y0), (x1, y1) = out[i], out[i + 1]
            ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
            cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
            if i % 2 == 0:
                f.shape(ell(cx, cy, step * 0.62, size * 0.6, 0, 360, ang), (MET_D, None, None), off=None)
                f.line(ell(cx, cy, step * 0.3, 0.4, 0, 360, ang), INK, 2, closed=True)
            else:
                f.line([(cx - (x1 - x0) * 0.55, cy - (y1 - y0) * 0.55), (cx + (x1 - x0) * 0.55, cy + (y1 - y0) * 0.55)], INK, 4.5)
                f.line([(cx - (x1 - x0) * 0.45, cy - (y1 - y0) * 0.45), (cx + (x1 - x0) * 0.45, cy + (y1 - y0) * 0.45)], MET, 1.8)


def arrow_head(f, tip, ang, size, tone):
    a = math.radians(ang)
    ca, sa = math.cos(a), math.sin(a)
    pts = [(tip[0] + ca * size * 0.3, tip[1] + sa * size * 0.3),
           (tip[0] - ca * size + sa * size * 0.8, tip[1] - sa * size - ca * size * 0.8),
           (tip[0] - ca * size - sa * size * 0.8, tip[1] - sa * size + ca * size * 0.8)]
    f.shape(pts, tone, off=None)


def puff(f, x, y, r, tone=T_WHITE):
    c = [(x - r * 0.5, y + r * 0.1, r * 0.6), (x + r * 0.1, y - r * 0.3, r * 0.7), (x + r * 0.55, y + r * 0.2, r * 0.55)]
    with f.thin(2):
        f.shape(blob(c, x, y), tone, off=(0, -0.3))
