"""Point lists: ellipses, rounded rectangles, stars, SVG paths turned into
points, transforms."""
import math
import re

from .roles import *  # noqa: F401,F403


# --------------------------------------------------------------------------
# geometry

def ell(cx, cy, rx, ry=None, a0=0.0, a1=360.0, n=None):
    ry = rx if ry is None else ry
    span = a1 - a0
    full = abs(abs(span) - 360.0) < 1e-9
    if n is None:
        n = max(8, int(abs(span) / 360.0 * 2 * math.pi * max(rx, ry) / 1.5) + 1)
    pts = []
    for i in range(n if full else n + 1):
        t = math.radians(a0 + span * i / n)
        pts.append((cx + rx * math.cos(t), cy + ry * math.sin(t)))
    return pts


def rrect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (ell(x + w - r, y + r, r, r, -90, 0) + ell(x + w - r, y + h - r, r, r, 0, 90)
            + ell(x + r, y + h - r, r, r, 90, 180) + ell(x + r, y + r, r, r, 180, 270))


def star(cx, cy, r0, r1, n=5, rot=-90.0):
    return [(cx + (r1 if i % 2 == 0 else r0) * math.cos(math.radians(rot + 180.0 * i / n)),
             cy + (r1 if i % 2 == 0 else r0) * math.sin(math.radians(rot + 180.0 * i / n)))
            for i in range(2 * n)]


def path(d, steps=14):
    """Points of an absolute M/L/C/Q/Z path."""
    tok = re.findall(r"[MLCQZ]|-?[0-9]*\.?[0-9]+", d)
    pts, i, cmd = [], 0, None
    while i < len(tok):
        if tok[i] in "MLCQZ":
            cmd = tok[i]
            i += 1
            if cmd == "Z":
                continue
        v = [float(t) for t in tok[i:i + {"M": 2, "L": 2, "C": 6, "Q": 4}[cmd]]]
        if cmd in "ML":
            pts.append((v[0], v[1]))
            i += 2
        elif cmd == "C":
            p0 = pts[-1]
            for k in range(1, steps + 1):
                t = k / steps
                a, b, c, e = (1 - t) ** 3, 3 * (1 - t) ** 2 * t, 3 * (1 - t) * t * t, t ** 3
                pts.append((a * p0[0] + b * v[0] + c * v[2] + e * v[4],
                            a * p0[1] + b * v[1] + c * v[3] + e * v[5]))
            i += 6
        else:
            p0 = pts[-1]
            for k in range(1, steps + 1):
                t = k / steps
                a, b, c = (1 - t) ** 2, 2 * (1 - t) * t, t * t
                pts.append((a * p0[0] + b * v[0] + c * v[2], a * p0[1] + b * v[1] + c * v[3]))
            i += 4
    return pts


def xf(pts, sx=1.0, sy=None, ax=0.0, ay=0.0, dx=0.0, dy=0.0, rot=0.0):
    """Scale about (ax, ay), rotate about it (degrees), then move."""
    sy = sx if sy is None else sy
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    out = []
    for x, y in pts:
        u, v = (x - ax) * sx, (y - ay) * sy
        out.append((ax + u * c - v * s + dx, ay + u * s + v * c + dy))
    return out


def demo(d):
    """A path from the demo plane's coordinates, fitted onto our hull."""
    pts = path(d)
    return [(OX + (x - 64) * 1.262, CY + (y - 53) * 0.869) for x, y in pts]


BODY_PTS = demo("M22 52 C22 38 40 32 64 32 C90 32 104 40 106 52 C108 66 92 74 64 74 C38 74 22 66 22 52 Z")
BODY_HI = [demo("M34 43 C44 37 58 36 72 36"), demo("M84 38 C90 40 94 42 97 45")]
