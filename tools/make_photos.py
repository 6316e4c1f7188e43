#!/usr/bin/env python3
"""Builds the little "photos" shown on mission reward panels, the achievement
popup and the achievements list.

    data/art/menu_photo.svg         36 frames of 128 x 128 in one strip
    data/art/menu_photo_frame.svg   the 144 x 144 mount drawn behind a photo

Both sprites are placed by the photo's top-left corner: origin (0,0) for a
photo, (8,8) for the mount.  The mount is drawn first; it sticks out 8 px
around the photo and keeps its inner 124 x 124 free (transparent).  The tool
also prints the two sprites' sections of data/assets.ini.

Everything is built from point lists (polygons and polylines) in python and
written as plain <path>/<circle> elements, so the output only uses what our
loader (nanosvg inside SDL_image) understands.  Backgrounds are clipped to the
photo's rounded square in python, since the loader has no clip paths.

Look and palette follow data/art/STYLE.md: flat fills, one shadow and one
highlight tone per surface, light from the upper left, ink outlines drawn
last (3 px on the big pieces, 2 px on small ones).

Run from anywhere:  python3 tools/make_photos.py
"""

import math
import os
from contextlib import contextmanager

from palette import (CREAM, GLASS, GRASS, INK, RED, ROOT, SEA, SEA_DEEP, SKY, SKY_HIGH, SOIL,  # noqa: F401
                     WHITE, WOOD, art_path, emit_table, run)
from palette import METAL as MET, METAL_DARK as MET_D, METAL_LIGHT as MET_L  # noqa: E402
from palette import RED_LIGHT as RED_L, RED_SHADE as RED_S, SEA_SHALLOW as SEA_SH  # noqa: E402
from palette import SOIL_DEEP as SOIL_D, SOIL_LIGHT as SOIL_L, TINT_GREY as GREY, WOOD_DARK as WOOD_D  # noqa: E402
from palette import YELLOW as YEL, YELLOW_LIGHT as YEL_L, YELLOW_SHADE as YEL_S  # noqa: E402

# tones: (base, shadow, highlight)
T_YEL = (YEL, YEL_S, YEL_L)
T_RED = (RED, RED_S, RED_L)
T_MET = (MET, MET_D, MET_L)
T_MET_D = (MET_D, INK, MET)
T_WOOD = (WOOD, WOOD_D, SOIL_L)
T_WHITE = (WHITE, GREY, WHITE)
T_GLASS = (GLASS, SKY, WHITE)
T_SOIL = (SOIL, SOIL_D, SOIL_L)
T_CREAM = (CREAM, GREY, WHITE)
T_GRASS = (GRASS, GRASS, GRASS)
T_PINK = (RED_L, RED, WHITE)
T_TEAL = (SEA_SH, SEA, GLASS)

SIZE = 128
FRAMES = 36


# --------------------------------------------------------------------------
# geometry (y grows downwards; angles in degrees, 0 = right, 90 = down)

def ell(cx, cy, rx, ry=None, a0=0.0, a1=360.0, rot=0.0):
    """Points on an (optionally rotated) ellipse; a full turn gives a closed
    ring without the repeated end point."""
    ry = rx if ry is None else ry
    span = a1 - a0
    full = abs(abs(span) - 360.0) < 1e-9
    n = max(6, int(abs(span) / 360.0 * 2 * math.pi * max(rx, ry) / 2.0) + 1)
    cr, sr = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    pts = []
    for i in range(n if full else n + 1):
        t = math.radians(a0 + span * i / n)
        x, y = rx * math.cos(t), ry * math.sin(t)
        pts.append((cx + x * cr - y * sr, cy + x * sr + y * cr))
    return pts


def rrect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    pts = []
    pts += ell(x + w - r, y + r, r, r, -90, 0)
    pts += ell(x + w - r, y + h - r, r, r, 0, 90)
    pts += ell(x + r, y + h - r, r, r, 90, 180)
    pts += ell(x + r, y + r, r, r, 180, 270)
    return pts


def rect(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def reg(cx, cy, r, n, rot=0.0):
    return [(cx + r * math.cos(math.radians(rot + 360.0 * i / n)),
             cy + r * math.sin(math.radians(rot + 360.0 * i / n))) for i in range(n)]


def star(cx, cy, r0, r1, n, rot=-90.0, jitter=None):
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r0
        if jitter:
            r *= jitter[i % len(jitter)]
        a = math.radians(rot + 180.0 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def shift(pts, dx, dy):
    return [(x + dx, y + dy) for x, y in pts]


def bbox(pts):
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


def area(pts):
    a = 0.0
    for i in range(len(pts)):
        x0, y0 = pts[i]
        x1, y1 = pts[(i + 1) % len(pts)]
        a += x0 * y1 - x1 * y0
    return a / 2


def hull(pts):
    p = sorted(set((round(x, 4), round(y, 4)) for x, y in pts))
    if len(p) < 3:
        return p

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    lo, hi = [], []
    for q in p:
        while len(lo) >= 2 and cross(lo[-2], lo[-1], q) <= 0:
            lo.pop()
        lo.append(q)
    for q in reversed(p):
        while len(hi) >= 2 and cross(hi[-2], hi[-1], q) <= 0:
            hi.pop()
        hi.append(q)
    return lo[:-1] + hi[:-1]


def _sidefn(win):
    o = 1.0 if area(win) > 0 else -1.0
    n = len(win)
    fns = []
    for i in range(n):
        ax, ay = win[i]
        bx, by = win[(i + 1) % n]
        fns.append((lambda ax, ay, bx, by: lambda p: o * ((bx - ax) * (p[1] - ay) - (by - ay) * (p[0] - ax)))(ax, ay, bx, by))
    return fns


def clip(subj, win):
    """Polygon subj clipped to the convex polygon win (Sutherland-Hodgman)."""
    out = list(subj)
    for side in _sidefn(win):
        if not out:
            break
        inp, out = out, []
        s = inp[-1]
        ss = side(s)
        for e in inp:
            se = side(e)
            if se >= 0:
                if ss < 0:
                    t = ss / (ss - se)
                    out.append((s[0] + t * (e[0] - s[0]), s[1] + t * (e[1] - s[1])))
                out.append(e)
            elif ss >= 0:
                t = ss / (ss - se)
                out.append((s[0] + t * (e[0] - s[0]), s[1] + t * (e[1] - s[1])))
            s, ss = e, se
    return out


def clip_line(pts, win, closed=False):
    """Polyline clipped to a convex polygon: a list of polylines."""
    sides = _sidefn(win)
    seq = list(pts) + ([pts[0]] if closed else [])
    runs = []
    for i in range(len(seq) - 1):
        p, q = seq[i], seq[i + 1]
        t0, t1 = 0.0, 1.0
        ok = True
        for side in sides:
            sp, sq = side(p), side(q)
            if sp < 0 and sq < 0:
                ok = False
                break
            if sp < 0:
                t0 = max(t0, sp / (sp - sq))
            elif sq < 0:
                t1 = min(t1, sp / (sp - sq))
        if not ok or t0 >= t1:
            continue
        a = (p[0] + t0 * (q[0] - p[0]), p[1] + t0 * (q[1] - p[1]))
        b = (p[0] + t1 * (q[0] - p[0]), p[1] + t1 * (q[1] - p[1]))
        if runs and abs(runs[-1][-1][0] - a[0]) < 1e-6 and abs(runs[-1][-1][1] - a[1]) < 1e-6:
            runs[-1].append(b)
        else:
            runs.append([a, b])
    return runs


def blob(circles, cx, cy, flat=None, n=140):
    """Outline of a union of circles (x, y, r), seen from (cx, cy); an optional
    flat bottom at y = flat.  Good for clouds, puffs and heaps."""
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        dx, dy = math.cos(t), math.sin(t)
        best = 0.0
        for (x, y, r) in circles:
            ox, oy = cx - x, cy - y
            b = ox * dx + oy * dy
            disc = b * b - (ox * ox + oy * oy - r * r)
            if disc >= 0:
                best = max(best, -b + math.sqrt(disc))
        if flat is not None and dy > 1e-6 and cy + best * dy > flat:
            best = (flat - cy) / dy
        pts.append((cx + best * dx, cy + best * dy))
    return pts


def wavy(x0, x1, y, amp, waves, phase=0.0, step=2.0):
    n = max(2, int(abs(x1 - x0) / step))
    return [(x0 + (x1 - x0) * i / n,
             y + amp * math.sin(phase + 2 * math.pi * waves * i / n)) for i in range(n + 1)]


def band_below(line, bottom=140.0):
    """Polygon under a left-to-right polyline."""
    return list(line) + [(line[-1][0], bottom), (line[0][0], bottom)]


def band_above(line, top=-12.0):
    return list(line) + [(line[-1][0], top), (line[0][0], top)]


class P:
    """Tiny path builder: absolute M/L/Q/C/arc turned into points."""

    def __init__(self, x, y):
        self.pts = [(x, y)]

    def L(self, *xy):
        for i in range(0, len(xy), 2):
            self.pts.append((xy[i], xy[i + 1]))
        return self

    def Q(self, x1, y1, x, y):
        x0, y0 = self.pts[-1]
        n = max(4, int((abs(x1 - x0) + abs(y1 - y0) + abs(x - x1) + abs(y - y1)) / 3))
        for i in range(1, n + 1):
            t = i / n
            u = 1 - t
            self.pts.append((u * u * x0 + 2 * u * t * x1 + t * t * x,
                             u * u * y0 + 2 * u * t * y1 + t * t * y))
        return self

    def C(self, x1, y1, x2, y2, x, y):
        x0, y0 = self.pts[-1]
        n = max(4, int((abs(x1 - x0) + abs(y1 - y0) + abs(x2 - x1) + abs(y2 - y1) + abs(x - x2) + abs(y - y2)) / 3))
        for i in range(1, n + 1):
            t = i / n
            u = 1 - t
            self.pts.append((u ** 3 * x0 + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t ** 3 * x,
                             u ** 3 * y0 + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t ** 3 * y))
        return self

    def A(self, cx, cy, rx, ry, a0, a1):
        self.pts += ell(cx, cy, rx, ry, a0, a1)[1:]
        return self

    def done(self):
        return self.pts


def parse_d(d):
    """Points of a single-subpath absolute M/L/C/Q/Z path string."""
    toks = d.replace(",", " ").replace("Z", " Z ").replace("z", " Z ")
    for c in "MLCQ":
        toks = toks.replace(c, " %s " % c)
    toks = toks.split()
    i = 0
    p = None
    cmd = None
    while i < len(toks):
        t = toks[i]
        if t in "MLCQZ":
            cmd = t
            i += 1
            if cmd == "Z":
                continue
        v = [float(x) for x in toks[i:i + {"M": 2, "L": 2, "C": 6, "Q": 4}[cmd]]]
        i += len(v)
        if cmd == "M":
            p = P(*v)
            cmd = "L"
        elif cmd == "L":
            p.L(*v)
        elif cmd == "C":
            p.C(*v)
        elif cmd == "Q":
            p.Q(*v)
    pts = p.done()
    if len(pts) > 2 and abs(pts[0][0] - pts[-1][0]) < 1e-6 and abs(pts[0][1] - pts[-1][1]) < 1e-6:
        pts = pts[:-1]
    return pts


def helix(cx, top, bottom, rx, ry, turns, step=0.08):
    """A coil spring standing upright: list of (points, in_front) runs."""
    runs = []
    n = int(turns * 2 * math.pi / step)
    cur, front = [], None
    for i in range(n + 1):
        t = turns * 2 * math.pi * i / n
        y = top + (bottom - top) * i / n + ry * math.sin(t)
        p = (cx + rx * math.cos(t), y)
        f = math.sin(t) > 0
        if front is None:
            front = f
        if f != front:
            cur.append(p)
            runs.append((cur, front))
            cur, front = [p], f
        else:
            cur.append(p)
    runs.append((cur, front))
    return runs


def num(v):
    s = "%.1f" % v
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s in ("-0", "") else s


def simplify(pts, tol=0.2):
    """Drops points that sit within tol of the line through their neighbours
    (Ramer-Douglas-Peucker); keeps the files small without changing the look."""
    if len(pts) < 3:
        return list(pts)
    keep = [False] * len(pts)
    keep[0] = keep[-1] = True
    stack = [(0, len(pts) - 1)]
    while stack:
        a, b = stack.pop()
        (ax, ay), (bx, by) = pts[a], pts[b]
        dx, dy = bx - ax, by - ay
        ln = math.hypot(dx, dy)
        best, idx = 0.0, -1
        for i in range(a + 1, b):
            px, py = pts[i]
            if ln < 1e-9:
                dist = math.hypot(px - ax, py - ay)
            else:
                dist = abs(dx * (py - ay) - dy * (px - ax)) / ln
            if dist > best:
                best, idx = dist, i
        if best > tol:
            keep[idx] = True
            stack += [(a, idx), (idx, b)]
    return [p for p, k in zip(pts, keep) if k]


def path_d(pts, closed):
    pts = simplify(pts)
    d = "M%s %s" % (num(pts[0][0]), num(pts[0][1]))
    last = None
    for x, y in pts[1:]:
        seg = "%s %s" % (num(x), num(y))
        if seg == last:
            continue
        d += "L" + seg
        last = seg
    if closed:
        d += "Z"
    return d


# the photo's own rounded square; backgrounds are clipped to it and its ink
# border (3 px, so x = 1..127) is drawn last
PHOTO = rrect(2.5, 2.5, 123, 123, 10)
INSIDE = rrect(4, 4, 120, 120, 8.5)




def safe_box(pts, pad):
    """True when the points (grown by pad) sit well inside the photo square,
    clear of its rounded corners, so no clipping is needed."""
    x0, y0, x1, y1 = bbox(pts)
    return x0 - pad >= 6.5 and y0 - pad >= 6.5 and x1 + pad <= 121.5 and y1 + pad <= 121.5


_WINDOWS = {}


def stroke_window(w):
    """Where the centre line of a stroke of width w may run so that the stroke
    stays under the photo's border (outer edge 1 px from the cell edge)."""
    d = max(0.0, w / 2 - 1.5)
    if d not in _WINDOWS:
        _WINDOWS[d] = rrect(2.5 + d, 2.5 + d, 123 - 2 * d, 123 - 2 * d, max(0.5, 10 - d))
    return _WINDOWS[d]


def stroke_poly(pts, w):
    """Polygon covering a thick stroke along pts (butt ends, mitred joins)."""
    left, right = [], []
    h = w / 2
    for i, (x, y) in enumerate(pts):
        ns = []
        for a, b in ((i - 1, i), (i, i + 1)):
            if 0 <= a and b < len(pts):
                dx, dy = pts[b][0] - pts[a][0], pts[b][1] - pts[a][1]
                d = math.hypot(dx, dy) or 1.0
                ns.append((-dy / d, dx / d))
        nx = sum(n[0] for n in ns)
        ny = sum(n[1] for n in ns)
        d = math.hypot(nx, ny) or 1.0
        nx, ny = nx / d, ny / d
        k = 1.0
        if len(ns) == 2:
            k = 1.0 / max(0.5, nx * ns[0][0] + ny * ns[0][1])
        left.append((x + nx * h * k, y + ny * h * k))
        right.append((x - nx * h * k, y - ny * h * k))
    return left + right[::-1]


# --------------------------------------------------------------------------
# drawing

class Pic:
    def __init__(self):
        self.el = []
        self.m = (1.0, 0.0, 0.0, 1.0, 0.0, 0.0)
        self.w = 3.0
        self.win = None

    # transforms ----------------------------------------------------------
    @contextmanager
    def at(self, x, y, s=1.0, rot=0.0, flip=False, sy=None):
        old = self.m
        a, b, c, d, e, f = old
        cr, sr = math.cos(math.radians(rot)), math.sin(math.radians(rot))
        sx = -s if flip else s
        sy = s if sy is None else sy
        # local -> parent: translate(x,y) rotate(rot) scale(sx,sy)
        la, lb, lc, ld = cr * sx, sr * sx, -sr * sy, cr * sy
        self.m = (a * la + c * lb, b * la + d * lb, a * lc + c * ld, b * lc + d * ld,
                  a * x + c * y + e, b * x + d * y + f)
        try:
            yield
        finally:
            self.m = old

    @contextmanager
    def thin(self, w=2.0):
        old = self.w
        self.w = w
        try:
            yield
        finally:
            self.w = old

    @contextmanager
    def clipped(self, win=None):
        old = self.win
        self.win = INSIDE if win is None else win
        try:
            yield
        finally:
            self.win = old

    def mp(self, pts):
        a, b, c, d, e, f = self.m
        return [(a * x + c * y + e, b * x + d * y + f) for x, y in pts]

    def scale(self):
        a, b, c, d, _, _ = self.m
        return math.sqrt(abs(a * d - b * c))

    # raw output (global coordinates) -----------------------------------
    def _fill(self, g, col, op=None):
        if self.win is not None:
            g = clip(g, self.win)
        if g and not safe_box(g, 0.0):
            g = clip(g, PHOTO)
        if len(g) < 3:
            return
        o = '' if op is None else ' fill-opacity="%s"' % num_op(op)
        self.el.append('<path d="%s" fill="%s"%s/>' % (path_d(g, True), col, o))

    def _line(self, g, col, w, closed=False, op=None, cap="round"):
        runs = [g + ([g[0]] if closed else [])] if self.win is None else clip_line(g, self.win, closed)
        if not all(safe_box(r, w / 2) for r in runs):
            win = stroke_window(w)
            runs = [q for r in runs for q in clip_line(r, win)]
        o = '' if op is None else ' opacity="%s"' % num_op(op)
        for r in runs:
            if len(r) < 2:
                continue
            self.el.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" '
                           'stroke-linecap="%s" stroke-linejoin="round"%s/>'
                           % (path_d(r, False), col, num(w), cap, o))

    # local-coordinate drawing --------------------------------------------
    def fill(self, pts, col, op=None):
        self._fill(self.mp(pts), col, op)

    def line(self, pts, col=INK, w=None, closed=False, op=None, cap="round"):
        self._line(self.mp(pts), col, self.w if w is None else w, closed, op, cap)

    def tube(self, pts, col, w, ow=None, closed=False):
        """A stroke with an ink outline: ink underneath, colour on top."""
        ow = self.w if ow is None else ow
        self.line(pts, INK, w + 2 * ow, closed)
        self.line(pts, col, w, closed)

    def hl(self, pts, col, w=4.0):
        s = max(0.55, min(1.2, self.scale()))
        self.line(pts, col, w * s)

    def shape(self, pts, tone, hi=None, hw=4.0, off=(-0.08, -0.24), seams=None, w=None, lit=None):
        """Fill, shadow crescent, highlight strokes, seams, outline."""
        g = self.mp(pts)
        if isinstance(tone, str):
            tone = (tone, None, None)
        base, shade, light = tone
        if shade and off:
            x0, y0, x1, y1 = bbox(g)
            self._fill(g, shade)
            win = shift(hull(g), off[0] * (x1 - x0), off[1] * (y1 - y0)) if lit is None else self.mp(lit)
            self._fill(clip(g, win), base)
        else:
            self._fill(g, base)
        if hi:
            for h in hi:
                self.hl(h, light if light else WHITE, hw)
        if seams:
            for s in seams:
                self.line(s, INK, 2)
        self._line(g, INK, self.w if w is None else w, True)

    def circle(self, cx, cy, r, tone, hi=True, off=(-0.08, -0.24), w=None, glint=False):
        pts = ell(cx, cy, r)
        his = [ell(cx, cy, r * 0.66, r * 0.66, 200, 250)] if hi else None
        self.shape(pts, tone, his, hw=max(2.0, min(5.0, r * 0.3)), off=off, w=w)
        if glint:
            self.dot(cx - r * 0.38, cy - r * 0.42, max(1.2, r * 0.14), WHITE)

    def dot(self, x, y, r, col):
        (gx, gy), = self.mp([(x, y)])
        rr = r * self.scale()
        if self.win is not None or not safe_box([(gx - rr, gy - rr), (gx + rr, gy + rr)], 0.0):
            self._fill(ell(gx, gy, rr), col)
            return
        self.el.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (num(gx), num(gy), num(rr), col))

    def rivet(self, x, y, r=1.7):
        self.dot(x, y, r, INK)

    # backgrounds (global coordinates, clipped to the photo) -------------
    def bg(self, pts, col, op=None):
        g = clip(self.mp(pts), PHOTO)
        if len(g) >= 3:
            o = '' if op is None else ' fill-opacity="%s"' % num_op(op)
            self.el.append('<path d="%s" fill="%s"%s/>' % (path_d(g, True), col, o))

    def bgline(self, pts, col=INK, w=2.0, op=None):
        for r in clip_line(self.mp(pts), INSIDE):
            o = '' if op is None else ' opacity="%s"' % num_op(op)
            self.el.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" '
                           'stroke-linecap="round" stroke-linejoin="round"%s/>'
                           % (path_d(r, False), col, num(w), o))

    def border(self):
        self.el.append('<path d="%s" fill="none" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
                       % (path_d(PHOTO, True), INK))


def num_op(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


# --------------------------------------------------------------------------
# backgrounds

def cloud(f, x, y, s=1.0, tone=T_WHITE):
    c = [(-14, 2, 9), (-3, -5, 12), (11, -1, 10), (20, 4, 7), (-22, 6, 6)]
    pts = blob([(x + a * s, y + b * s, r * s) for a, b, r in c], x, y + 2 * s, flat=y + 11 * s)
    with f.thin(2):
        f.shape(pts, tone, off=(0, -0.3))


def bg_sky(f, clouds=(), haze=True, high=30):
    f.bg(rect(-5, -5, 140, 140), SKY)
    f.bg(band_above(wavy(-5, 133, high, 3, 0.5, math.pi)), SKY_HIGH)
    if haze:
        f.bg(band_below(wavy(-5, 133, 108, 2.5, 1.0)), GLASS)
    for c in clouds:
        cloud(f, *c)


def bg_land(f, horizon=96, clouds=(), grass=GRASS, high=30):
    bg_sky(f, clouds, haze=False, high=high)
    f.bg(band_below(wavy(-5, 133, horizon - 6, 1.5, 1.0)), GLASS)
    top = wavy(-5, 133, horizon, 2.0, 2.0, 0.7)
    f.bg(band_below(top), grass)
    f.bg(band_below(wavy(-5, 133, horizon + 9, 1.5, 2.5, 1.9)), SOIL)
    f.bg(band_below(wavy(-5, 133, horizon + 20, 1.5, 1.5, 0.4)), SOIL_D)
    f.bgline(wavy(-5, 133, horizon + 9, 1.5, 2.5, 1.9), INK, 2)
    f.bgline(top, INK, 2)


def pebbles(f, spots):
    with f.thin(2):
        for (x, y, r, tone) in spots:
            f.shape(ell(x, y, r * 1.3, r, 0, 360, -10), tone, off=(0, -0.35))


def bg_earth(f, surface=None, spots=None):
    """Earth cross-section; surface = y of the grass line (with sky above)."""
    if surface is not None:
        f.bg(rect(-5, -5, 140, 140), SKY)
        f.bg(band_above(wavy(-5, 133, surface * 0.45, 2, 0.5, math.pi)), SKY_HIGH)
        top = wavy(-5, 133, surface, 1.5, 2.0, 0.3)
        f.bg(band_below(top), GRASS)
        f.bg(band_below(wavy(-5, 133, surface + 7, 1.5, 2.5, 1.0)), SOIL_L)
        f.bg(band_below(wavy(-5, 133, surface + 22, 2.5, 1.5, 2.0)), SOIL)
        f.bgline(wavy(-5, 133, surface + 7, 1.5, 2.5, 1.0), INK, 2)
        f.bgline(top, INK, 2)
    else:
        f.bg(rect(-5, -5, 140, 140), SOIL)
        f.bg(band_above(wavy(-5, 133, 24, 3, 1.2, 0.5)), SOIL_L)
    f.bg(band_below(wavy(-5, 133, 104, 3, 1.3, 2.2)), SOIL_D)
    if spots is None:
        spots = [(16, 44, 4, T_SOIL), (112, 36, 3.5, T_SOIL), (22, 112, 4, T_SOIL), (108, 116, 3, T_SOIL),
                 (104, 70, 3, T_SOIL)]
    pebbles(f, spots)


def bg_sea(f, bubbles=(), bed=True, rays=True):
    f.bg(rect(-5, -5, 140, 140), SEA)
    if rays:
        for x in (18, 58, 96):
            f.bg([(x, -5), (x + 18, -5), (x - 6, 133), (x - 28, 133)], SEA_SH, 0.28)
    f.bg(band_above(wavy(-5, 133, 14, 2.5, 2.0, 0.0)), SEA_SH)
    f.bgline(wavy(-5, 133, 14, 2.5, 2.0, 0.0), GLASS, 2)
    if bed:
        f.bg(band_below(wavy(-5, 133, 110, 3, 1.5, 1.0)), SEA_DEEP)
    for b in bubbles:
        bubble(f, *b)


def bubble(f, x, y, r):
    with f.thin(2):
        f.shape(ell(x, y, r), (GLASS, None, None))
        f.dot(x - r * 0.35, y - r * 0.35, max(1.0, r * 0.3), WHITE)


def bg_surface(f, level=46, clouds=()):
    """Sky above, sea below a wavy water line."""
    f.bg(rect(-5, -5, 140, 140), SKY)
    f.bg(band_above(wavy(-5, 133, 22, 2, 0.5, math.pi)), SKY_HIGH)
    for c in clouds:
        cloud(f, *c)
    top = wavy(-5, 133, level, 2.5, 3.0)
    f.bg(band_below(top), SEA_SH)
    f.bg(band_below(wavy(-5, 133, level + 8, 2, 3.0, 1.0)), SEA)
    f.bg(band_below(wavy(-5, 133, 112, 2, 1.5, 1.0)), SEA_DEEP)
    f.bgline(top, INK, 2)


# --------------------------------------------------------------------------
# things that appear in several pictures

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


# --------------------------------------------------------------------------
# the pictures, one function per frame

def wrench(f, x, y, s=1.0, rot=0.0):
    with f.at(x, y, s, rot):
        pts = [(-24.78, -6), (26.25, -6)] + ell(40, 0, 15, 15, 203.6, 340.5)[1:] + [(41, -5)]
        pts += ell(41, 0, 5, 5, 270, 90)[1:] + [(54.14, 5)] + ell(40, 0, 15, 15, 19.5, 156.4)[1:]
        pts += [(-24.78, 6)] + ell(-34, 0, 11, 11, 33.1, 326.9)[1:-1]
        f.shape(pts, T_MET, off=(0, -0.1), hi=[[(-22, -2.5), (22, -2.5)], ell(40, 0, 11, 11, 215, 250)], hw=3)
        f.shape(ell(-34, 0, 5), (MET_D, None, None), off=None, w=2.5)


def pic_saucer(f):
    bg_sky(f, clouds=[(26, 100, 0.8), (104, 24, 0.6)])
    with f.at(64, 66, 0.82):
        saucer(f)
    # cross-hairs: it is being hunted
    ring = ell(64, 64, 47)
    f.line(ring, INK, 8, closed=True)
    f.line(ring, RED, 4, closed=True)
    for a in (0, 90, 180, 270):
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        seg = [(64 + ca * 38, 64 + sa * 38), (64 + ca * 57, 64 + sa * 57)]
        f.line(seg, INK, 8)
        f.line(seg, RED, 4)


def pic_stockpile(f):
    bg_land(f, 100, clouds=[(100, 26, 0.6)])
    gas_can(f, 38, 66, 0.85, -8)
    battery(f, 94, 62, 0.8, 12)
    spring(f, 66, 82, 40, 13, turns=3, w=4.5)


def pic_shark(f):
    bg_sea(f, bubbles=[(18, 30, 4), (26, 20, 2.5), (110, 96, 3.5), (104, 106, 2.5)])
    with f.at(64, 64, 0.98):
        dorsal = P(-16, -17).C(-10, -28, -4, -38, 6, -42).C(5, -34, 8, -24, 14, -17).done()
        f.shape(dorsal, T_MET, off=None, hi=[[(-6, -24), (2, -34)]], hw=3)
        body = P(-52, 3).C(-48, -12, -28, -20, -6, -20).C(14, -20, 30, -10, 40, -4).L(55, -24)
        body = body.C(58, -26, 61, -23, 59, -20).L(50, 1).L(58, 18).C(59, 21, 56, 23, 54, 21).L(40, 5)
        body = body.C(26, 14, 0, 18, -18, 16).C(-32, 15, -44, 12, -48, 8).C(-51, 6, -52, 5, -52, 3).done()
        g = f.mp(body)
        f._fill(g, MET)
        belly = clip(body, [(-70, 5), (70, 1), (70, 50), (-70, 50)])
        f.fill(belly, GREY)
        f.fill(clip(belly, [(-70, 6), (70, 2), (70, 12), (-70, 15)]), WHITE)
        f.hl(P(-36, -11).C(-24, -17, -8, -18, 8, -16).done(), MET_L, 4)
        # mouth full of teeth
        mouth = [(-49, 6), (-27, 6.5), (-43, 13)]
        f.fill(mouth, RED_S)
        with f.thin(1.5):
            for i in range(4):
                x0 = -47 + i * 5
                f.shape([(x0, 6.2), (x0 + 4, 6.3), (x0 + 2, 9.5)], (WHITE, None, None), off=None)
        f.line(mouth, INK, 2.5, closed=True)
        f.line(body, closed=True)
        for x in (-20, -15, -10):
            f.line(P(x, -7).C(x - 2, -3, x - 2, 1, x, 5).done(), INK, 2)
        # eye with a mean brow
        f.dot(-33, -5, 4.6, WHITE)
        f.line(ell(-33, -5, 4.6), INK, 2, closed=True)
        f.dot(-34.2, -4.4, 2.6, INK)
        f.line([(-40, -12), (-28, -9)], INK, 3)
        pect = P(-12, 12).C(-8, 22, 0, 30, 10, 32).C(8, 24, 6, 16, 4, 12).done()
        f.shape(pect, T_MET, off=None)


def pic_maintenance(f):
    bg_land(f, 100, clouds=[(26, 24, 0.55)])
    wrench(f, 64, 52, 1.15, -32)
    bolt(f, 30, 100, 16, rot=-75, s=0.85)
    nut(f, 64, 102, 9, 10)
    nut(f, 86, 104, 7, 0)
    bolt(f, 106, 84, 14, rot=10, s=0.8)


def loudspeaker(f):
    # driver box at the back, horn opening to the right
    f.shape(rrect(-30, -12, 18, 24, 5), T_YEL, off=(0, -0.3), hi=[[(-25, -7), (-18, -7)]], hw=3)
    horn = [(-13, -8), (22, -24), (22, 24), (-13, 8)]
    f.shape(horn, T_MET, off=(0, -0.2), hi=[[(-8, -6), (14, -18)]], hw=3)
    f.shape(ell(22, 0, 7, 24), (MET_D, None, None), off=None)
    f.fill(ell(23, 0, 3.5, 15), INK)
    f.rivet(-21, 0, 2.2)


def note(f, x, y, s=1.0, double=False):
    with f.at(x, y, s):
        heads = [(0, 0)] + ([(16, -4)] if double else [])
        for hx, hy in heads:
            f.tube([(hx + 5, hy - 1), (hx + 5, hy - 24)], YEL, 3, 2)
        if double:
            f.tube([(5, -24), (21, -28)], YEL, 5, 2)
        else:
            f.tube(P(5, -24).C(9, -18, 16, -16, 13, -8).done(), YEL, 3, 2)
        for hx, hy in heads:
            f.shape(ell(hx, hy, 6.5, 4.8, 0, 360, -22), T_YEL, off=None, w=2)


def pic_radio(f):
    bg_sky(f, clouds=[(40, 98, 1.5), (108, 110, 0.6)])
    with f.at(42, 74, 1.05, -16):
        loudspeaker(f)
        for i, r in enumerate((14, 24, 34)):
            arc = ell(22, 0, r, r * 1.05, -42, 42)
            f.line(arc, INK, 7)
            f.line(arc, WHITE, 3)
    note(f, 88, 40, 1.05, double=True)
    note(f, 58, 30, 0.85)


def jig(f, x, y, s=1.0):
    with f.at(x, y, s):
        # hook behind the skirt
        hook = P(0, 0).L(0, 34).C(0, 44, 14, 44, 14, 34).L(11, 30).done()
        f.tube(hook, MET, 3, 2)
        for i, a in enumerate((-30, -15, 0, 15, 30)):
            ca, sa = math.sin(math.radians(a)), math.cos(math.radians(a))
            col = YEL if i % 2 == 0 else RED
            f.tube(P(0, 4).Q(ca * 10, 12, ca * 16, 4 + sa * 22).done(), col, 3.5, 2)
        f.circle(0, 0, 8.5, T_RED, glint=False)
        f.dot(-2.5, -1, 3.6, WHITE)
        f.line(ell(-2.5, -1, 3.6), INK, 1.6, closed=True)
        f.dot(-3.3, -0.5, 1.8, INK)
        f.line(ell(0, -11.5, 3, 3), INK, 2, closed=True)


def pic_fishing(f):
    bg_surface(f, 50, clouds=[(30, 20, 0.5)])
    # rod from the lower left up to the tip
    tip = (110, 14)
    f.line([(6, 46), tip], INK, 6)
    f.line([(6, 46), tip], WOOD, 3)
    f.tube([(4, 47), (30, 39)], SOIL_L, 5)
    f.line([(6, 44.5), (26, 38.5)], CREAM, 1.6)
    # line down into the water
    lx, ly = 86, 78
    f.line([tip, (lx, 50)], INK, 1.5)
    f.line([(lx, 50), (lx, ly - 12)], INK, 1.5)
    f.line(ell(lx, 51, 9, 2.5), GLASS, 2, closed=True)
    # reel
    f.tube([(24, 42), (24, 50)], MET, 3, 2)
    f.circle(24, 52, 7, T_RED, hi=False)
    f.dot(24, 52, 2.4, MET_L)
    f.line(ell(24, 52, 2.4), INK, 1.5, closed=True)
    fish(f, 38, 92, 0.9, T_YEL, flip=True)
    jig(f, lx, ly, 1.1)


def bunting(f, pts, cols, size=11, every=17):
    f.line(pts, INK, 2)
    # flags hanging from the cord at regular steps
    acc, nxt, k = 0.0, every * 0.5, 0
    for i in range(len(pts) - 1):
        (x0, y0), (x1, y1) = pts[i], pts[i + 1]
        seg = math.hypot(x1 - x0, y1 - y0)
        while acc + seg >= nxt:
            t = (nxt - acc) / seg
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            c = cols[k % len(cols)]
            with f.thin(2):
                f.shape([(x - size * 0.5, y), (x + size * 0.5, y), (x, y + size * 1.15)], (c, None, None), off=None)
            k += 1
            nxt += every
        acc += seg


def confetti(f, x, y, ang, col, ln=6.0):
    ca, sa = math.cos(math.radians(ang)), math.sin(math.radians(ang))
    seg = [(x - ca * ln / 2, y - sa * ln / 2), (x + ca * ln / 2, y + sa * ln / 2)]
    f.line(seg, INK, 6.5, cap="round")
    f.line(seg, col, 3, cap="round")


def pic_party(f):
    bg_sky(f, clouds=[(100, 108, 0.7)])
    bunting(f, P(2, 14).Q(64, 44, 126, 14).done(), [RED, YEL, SEA_SH, WHITE], 12, 17)
    balloon(f, 42, 62, 17, T_RED, string=(60, 122), tilt=-10)
    balloon(f, 86, 58, 17, T_YEL, string=(62, 122), tilt=10)
    bits = [(18, 44, 30, YEL), (110, 42, -40, RED), (64, 56, 80, SEA_SH), (20, 86, -20, WHITE), (108, 86, 60, GRASS),
            (30, 110, 10, RED), (96, 112, -60, WHITE), (66, 92, 20, YEL), (14, 64, 75, GRASS), (114, 64, 20, SEA_SH),
            (46, 96, -50, SEA_SH), (84, 96, 40, RED)]
    for x, y, a, c in bits:
        confetti(f, x, y, a, c)


def tunnel_tube(f, pts, w):
    """A dug tunnel: dark inside, light rim, ink edge; runs off the photo."""
    f.bg(stroke_poly(pts, w + 8), INK)
    f.bg(stroke_poly(pts, w + 4), SOIL_L)
    f.bg(stroke_poly(pts, w - 4), SOIL_D)


def rock(f, x, y, r, rot=0.0, tone=T_SOIL):
    with f.thin(2):
        with f.at(x, y, 1.0, rot):
            f.shape([(-r, -r * 0.3), (-r * 0.3, -r), (r * 0.8, -r * 0.6), (r, r * 0.4), (0, r * 0.9), (-r * 0.9, r * 0.6)],
                    tone, off=(0, -0.3))


def pic_tunnel_fight(f):
    bg_earth(f, spots=[(16, 16, 3.5, T_SOIL), (110, 14, 4, T_SOIL), (20, 114, 4, T_SOIL), (100, 116, 3, T_SOIL)])
    tunnel_tube(f, wavy(-10, 140, 66, 3, 0.7), 36)
    # the drill shot, spinning in from the left
    for y in (57, 66, 75):
        f.line([(4, y), (12, y)], SOIL_L, 3)
    with f.at(42, 66, 1.3):
        f.shape(rrect(-22, -8, 16, 16, 5), T_RED, off=(0, -0.3))
        f.shape(rrect(-10, -10, 8, 20, 3), T_MET, off=None)
        drill_cone(f, -2, 0, 24, 10, turns=2)
    burst(f, 86, 64, 30, n=9, rot=-80)
    rock(f, 108, 34, 6, 20)
    rock(f, 114, 86, 5, -30)
    rock(f, 74, 28, 4.5, 10)
    rock(f, 94, 104, 5, 40)
    for a, r0, r1 in ((-60, 34, 42), (20, 34, 42), (140, 32, 38)):
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        f.tube([(86 + ca * r0, 64 + sa * r0), (86 + ca * r1, 64 + sa * r1)], YEL, 3, 2)


def engine(f):
    # fan pulley and belt at the front
    f.tube([(26, 80), (40, 44)], INK, 4, 1)
    f.circle(26, 80, 15, T_MET_D, hi=False)
    for a in (0, 90, 180, 270):
        with f.at(26, 80, 1.0, a + 20):
            f.shape(P(0, 0).C(4, -6, 6, -11, 3, -12).C(-1, -12, -3, -6, 0, 0).done(), T_MET, off=None, w=2)
    f.circle(26, 80, 4.5, T_MET, hi=False)
    # exhaust
    f.tube([(90, 64), (106, 64), (106, 100)], MET_D, 6)
    f.tube([(90, 78), (112, 78), (112, 100)], MET_D, 6)
    # block with cooling ribs
    block = rrect(34, 54, 58, 44, 6)
    f.shape(block, T_MET, hi=[[(40, 60), (56, 60)]], hw=4)
    for y in (66, 74, 82):
        f.line([(40, y), (86, y)], INK, 2)
    # rocker cover
    f.shape(rrect(36, 38, 54, 18, 6), T_RED, off=(0, -0.3), hi=[[(42, 43), (60, 43)]], hw=3,
            seams=[[(54, 40), (54, 54)], [(72, 40), (72, 54)]])
    # air filter on top
    f.shape(rrect(50, 22, 26, 12, 5), T_YEL, off=(0, -0.3), hi=[[(55, 26), (64, 26)]], hw=3)
    f.shape(rrect(58, 32, 10, 7, 2), T_MET_D, off=None, w=2)
    # oil pan
    f.shape(rrect(40, 96, 46, 10, 4), T_MET_D, off=None)
    for x in (40, 86):
        f.rivet(x, 90, 2)
    f.rivet(63, 90, 2)


def pic_engine(f):
    bg_land(f, 104, clouds=[(100, 24, 0.6)])
    engine(f)


def pic_tunnel(f):
    bg_sky(f, clouds=[(28, 24, 0.6), (104, 18, 0.5)], haze=False)
    hill = P(-5, 64).C(20, 34, 100, 26, 133, 54).L(133, 133).L(-5, 133).done()
    f.bg(hill, GRASS)
    f.bg(shift(hill, 0, 9), SOIL)
    f.bg(band_below(wavy(-5, 133, 112, 2, 1.5, 0.5)), SOIL_D)
    f.bgline(hill[:-3], INK, 2.5)
    f.bgline(shift(hill, 0, 9)[:-3], INK, 2)
    pebbles(f, [(16, 86, 3.5, T_SOIL), (112, 80, 4, T_SOIL), (104, 104, 3, T_SOIL), (20, 110, 3, T_SOIL)])
    # the opening, with daylight from the far end
    arch = P(40, 130).L(40, 84).C(40, 58, 88, 58, 88, 84).L(88, 130).done()
    f.fill(arch, SOIL_D)
    f.fill(P(48, 130).L(48, 88).C(48, 70, 80, 70, 80, 88).L(80, 130).done(), INK, 0.45)
    f.fill(P(58, 104).L(58, 98).C(58, 92, 70, 92, 70, 98).L(70, 104).done(), YEL_L)
    # rails running in
    for x0, x1 in ((46, 61), (82, 67)):
        f.line([(x0, 126), (x1, 103)], MET, 3)
    for y, hw in ((120, 20), (112, 14), (106, 9)):
        f.line([(64 - hw, y), (64 + hw, y)], WOOD_D, 3)
    # stone ring round the mouth
    ring = P(40, 122).L(40, 84).C(40, 58, 88, 58, 88, 84).L(88, 122).done()
    f.tube(ring, MET, 9)
    f.hl(P(36.5, 110).L(36.5, 84).C(36.5, 66, 48, 58, 60, 56.5).done(), MET_L, 2.5)
    n = len(ring)
    for i in range(1, 8):
        j = int(n * i / 8)
        (x0, y0), (x1, y1) = ring[j - 1], ring[j + 1]
        dx, dy = x1 - x0, y1 - y0
        d = math.hypot(dx, dy)
        nx, ny = -dy / d, dx / d
        x, y = ring[j]
        f.line([(x - nx * 4.5, y - ny * 4.5), (x + nx * 4.5, y + ny * 4.5)], INK, 2)


def drone(f):
    # rear rotors
    for x in (36, 92):
        f.tube([(64, 56), (x, 40)], MET_D, 3, 2)
        f.tube([(x, 40), (x, 34)], MET_D, 3, 2)
        f.fill(ell(x, 33, 18, 3.5), MET_L, 0.8)
        f.line(ell(x, 33, 18, 3.5), INK, 2, closed=True)
    # legs
    for x0, x1 in ((54, 46), (74, 82)):
        f.tube([(x0, 66), (x1, 80)], MET_D, 3, 2)
        f.tube([(x1 - 6, 80), (x1 + 6, 80)], MET_D, 3, 2)
    # front arms and rotors
    for x in (18, 110):
        f.tube([(64, 58), (x, 46)], MET, 4, 2)
        f.tube([(x, 46), (x, 38)], MET, 4, 2)
        f.fill(ell(x, 37, 22, 4.5), MET_L, 0.85)
        f.line(ell(x, 37, 22, 4.5), INK, 2, closed=True)
        f.shape(ell(x, 37, 3.5), (MET_D, None, None), off=None, w=2)
    body = P(42, 58).C(42, 44, 52, 40, 64, 40).C(76, 40, 86, 44, 86, 58).C(86, 66, 76, 68, 64, 68).C(52, 68, 42, 66, 42, 58).done()
    f.shape(body, T_WHITE, hi=[P(48, 52).C(50, 47, 55, 45, 60, 44).done()], hw=3)
    f.shape(rrect(44, 52, 40, 5, 2), (RED, None, None), off=None, w=2)
    f.dot(78, 47, 2.2, RED)
    # camera
    f.shape(ell(64, 71, 8), T_MET_D, off=None, hi=[ell(64, 71, 5, 5, 200, 250)], hw=2)
    f.shape(ell(64, 72, 4.2), T_GLASS, off=None, w=2)
    f.dot(62.5, 70.5, 1.2, WHITE)


def pic_drone(f):
    bg_sky(f, clouds=[(26, 100, 0.7), (104, 104, 0.5)])
    with f.at(64, 62, 0.86):
        with f.at(-64, -56):
            drone(f)


def pic_camera(f):
    bg_land(f, 104, clouds=[(28, 22, 0.5)])
    # field of view
    cone = [(54, 58), (14, 106), (84, 106)]
    f.bg(cone, YEL_L, 0.45)
    f.bgline([(54, 58), (14, 106)], YEL, 2)
    f.bgline([(54, 58), (84, 106)], YEL, 2)
    f.fill(ell(49, 106, 35, 5), YEL_L, 0.6)
    # wall bracket
    f.tube([(120, 20), (108, 20), (98, 26)], MET_D, 5)
    f.shape(rrect(114, 10, 10, 22, 3), T_MET, off=None)
    with f.at(82, 36, 1.0, -34):
        f.shape(rrect(-24, -14, 44, 26, 6), T_WHITE, hi=[[(-16, -8), (6, -8)]], hw=3)
        f.shape(P(-30, -20).L(24, -20).C(26, -20, 26, -16, 24, -15).L(-26, -15).done(), T_RED, off=None, w=2.5)
        f.dot(12, -4, 2.8, RED)
        f.line(ell(12, -4, 2.8), INK, 1.5, closed=True)
    # the eye in the lens, looking down
    f.shape(ell(57, 55, 12), T_MET_D, off=None)
    f.shape(ell(57, 55, 8.5), (WHITE, None, None), off=None, w=2)
    f.dot(54.5, 59, 5, SKY_HIGH)
    f.dot(54, 60, 2.6, INK)
    f.dot(52.5, 57.5, 1.4, WHITE)


def pic_air_mine(f):
    bg_sky(f, clouds=[(22, 108, 0.6)])
    puff(f, 24, 28, 12, T_WHITE)
    puff(f, 106, 100, 13, T_WHITE)
    puff(f, 108, 30, 9, T_WHITE)
    burst(f, 64, 64, 48, n=11, rot=-84, jitter=(1.0, 0.8, 1.1, 0.9, 1.05, 0.85))
    # bits of the mine flying off
    for x, y, a in ((22, 72, 200), (104, 56, 20), (58, 110, 100), (76, 18, -70), (26, 44, 150)):
        with f.at(x, y, 1.0, a):
            f.line([(-16, 0), (-8, 0)], WHITE, 3)
            f.shape([(-6, -5), (6, -3), (3, 6), (-5, 4)], T_MET_D, off=None, w=2.5)
    for a in range(0, 360, 45):
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        f.tube([(64 + ca * 10, 64 + sa * 10), (64 + ca * 17, 64 + sa * 17)], MET, 4, 2)
        f.shape(ell(64 + ca * 17, 64 + sa * 17, 3), (MET_D, None, None), off=None, w=2)
    f.circle(64, 64, 11, (MET_D, INK, MET), hi=True)
    f.tube([(57, 58), (62, 63), (59, 67), (66, 71)], YEL_L, 2.5, 1.5)


def pic_submarine(f):
    bg_sea(f, bubbles=[(12, 50, 3), (16, 40, 2), (22, 62, 2.5), (110, 22, 3), (104, 100, 3)])
    with f.at(66, 70, 0.98):
        with f.at(-64, -46):
            machine_sub(f)


def pic_jellyfish(f):
    bg_sea(f, bubbles=[(20, 96, 3), (106, 30, 3.5), (112, 42, 2)])
    cx, cy = 64, 50
    # tentacles
    for i, x in enumerate((-22, -11, 11, 22)):
        pts = [(cx + x + 4 * math.sin(t / 5.0 + i), cy + 16 + t) for t in range(0, 60, 2)]
        f.tube(pts, RED_L, 3.5, 2)
    # frilly arms in the middle
    for x in (-5, 5):
        pts = [(cx + x + 5 * math.sin(t / 4.0 + x), cy + 14 + t) for t in range(0, 48, 2)]
        f.tube(pts, CREAM, 6, 2)
    bell = P(cx - 34, cy + 12).C(cx - 36, cy - 36, cx + 36, cy - 36, cx + 34, cy + 12).done()
    for i in range(6):
        x0 = cx + 34 - i * (68 / 6.0)
        x1 = x0 - 68 / 6.0
        bell += ell((x0 + x1) / 2, cy + 12, (x0 - x1) / 2, 4.5, 0, 180)[1:]
    bell = bell[:-1]
    f.shape(bell, T_PINK, off=(0, -0.22),
            hi=[P(cx - 24, cy - 2).C(cx - 24, cy - 14, cx - 14, cy - 22, cx - 2, cy - 23).done()], hw=5)
    f.dot(cx - 10, cy - 1, 4, INK)
    f.dot(cx + 10, cy - 1, 4, INK)
    f.dot(cx - 11.3, cy - 2.4, 1.4, WHITE)
    f.dot(cx + 8.7, cy - 2.4, 1.4, WHITE)
    f.line(P(cx - 5, cy + 5).Q(cx, cy + 9, cx + 5, cy + 5).done(), INK, 2)
    for x, y in ((cx + 14, cy - 14), (cx + 22, cy - 6), (cx + 6, cy - 19)):
        f.dot(x, y, 2.4, RED_S)


def enemy_drill(f):
    f.shape(rrect(-40, 12, 58, 16, 8), T_MET_D, off=None)
    for x in (-31, -18, -5, 8):
        f.circle(x, 20, 4.5, T_MET, hi=False, w=2)
    body = rrect(-38, -22, 56, 38, 12)
    f.shape(body, T_RED, hi=[P(-30, -12).C(-28, -16, -22, -17, -14, -17).done()], hw=4)
    f.shape(rrect(12, -18, 10, 34, 4), T_MET, off=None)
    # the angry window
    f.shape(ell(-8, -4, 9), T_GLASS, off=None)
    f.dot(-5.5, -2.5, 3.5, INK)
    f.line([(-19, -15), (0, -10)], INK, 4)
    f.rivet(-30, 4, 2)
    f.rivet(-30, -8, 2)
    drill_cone(f, 21, -1, 34, 19, turns=3)


def pic_enemy_drill(f):
    bg_earth(f, spots=[(108, 24, 4, T_SOIL), (16, 104, 4, T_SOIL), (24, 62, 3, T_SOIL), (108, 112, 3, T_SOIL)])
    tunnel_tube(f, [(-30, 14), (44, 53)], 40)
    with f.at(56, 60, 1.0, 28):
        enemy_drill(f)
    rock(f, 104, 102, 6, 20)
    rock(f, 112, 80, 4.5, -10)
    rock(f, 78, 114, 4.5, 40)


def pic_plane(f):
    bg_sky(f, clouds=[(24, 102, 0.8), (108, 22, 0.6)])
    for y, x0, x1 in ((44, 4, 16), (58, 2, 12), (80, 6, 18)):
        f.line([(x0, y), (x1, y)], WHITE, 3)
    with f.at(65, 66, 0.94):
        with f.at(-65.5, -51):
            machine_plane(f)


def safe(f):
    for x in (38, 82):
        f.shape(rrect(x, 98, 10, 8, 2), T_MET_D, off=None, w=2.5)
    f.shape(rrect(28, 24, 72, 78, 8), T_MET, hi=[[(34, 32), (34, 60)]], hw=3)
    f.shape(rrect(37, 33, 54, 60, 5), T_MET, off=(0, -0.1), hi=[[(43, 38), (60, 38)]], hw=3)
    for y in (42, 80):
        f.shape(rrect(33, y - 5, 7, 12, 2), T_MET_D, off=None, w=2.5)
    # dial
    f.shape(ell(64, 56, 14), T_CREAM, off=None)
    with f.thin(2):
        for a in range(0, 360, 30):
            ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
            f.line([(64 + ca * 10, 56 + sa * 10), (64 + ca * 13, 56 + sa * 13)], INK, 2)
    f.shape(ell(64, 56, 6), T_MET_D, off=None, w=2.5)
    f.line([(64, 56), (64, 46)], RED, 3)
    # handle
    for a in (-90, 30, 150):
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        f.tube([(64, 82), (64 + ca * 10, 82 + sa * 10)], MET_L, 3, 2)
    f.circle(64, 82, 3.5, T_MET_D, hi=False, w=2)


def coin(f, x, y, r=6.0):
    with f.thin(2):
        f.shape(ell(x, y, r * 1.0, r * 0.45), T_YEL, off=(0, -0.3))


def pic_safe(f):
    bg_land(f, 102, clouds=[(104, 22, 0.55)])
    safe(f)
    for x, y in ((20, 110), (26, 106), (108, 110), (104, 105), (112, 101)):
        coin(f, x, y)


def sector(c, a0, a1, r=220):
    return [c] + ell(c[0], c[1], r, r, a0, a1)


def pic_transform(f):
    c = (64, 64)
    f.bg(sector(c, -150, -30), SKY)
    f.bg(sector(c, -30, 90), SOIL)
    f.bg(sector(c, 90, 210), SEA)
    for a in (-30, 90, 210):
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        f.bgline([c, (c[0] + ca * 120, c[1] + sa * 120)], INK, 2)
    with f.thin(2):
        with f.at(64, 26, 0.48):
            with f.at(-65.5, -51):
                machine_plane(f)
        with f.at(32, 88, 0.44):
            with f.at(-64, -46):
                machine_sub(f)
        with f.at(95, 90, 0.46, 20):
            with f.at(-72, -56):
                machine_drill(f)
    # arrows going round from one machine to the next
    r = 41
    for a0, a1 in ((-58, -4), (66, 114), (176, 236)):
        arc = ell(64, 64, r, r, a0, a1)
        f.line(arc, INK, 9)
        f.line(arc, WHITE, 4)
        arrow_head(f, arc[-1], a1 + 90, 8, (WHITE, None, None))


def pic_rust_gas(f):
    bg_sky(f, clouds=[(104, 106, 0.6)])
    circles = [(40, 66, 20), (60, 50, 22), (84, 56, 20), (92, 76, 16), (66, 80, 20), (42, 86, 14), (30, 48, 12)]
    pts = blob(circles, 62, 66)
    g = f.mp(pts)
    f._fill(g, GRASS)
    f._fill(g, INK, 0.22)
    f._fill(clip(g, shift(hull(g), -4, -10)), GRASS)
    for c in ((48, 48, 7), (76, 46, 6)):
        f.line(ell(c[0], c[1], c[2] * 1.4, c[2], 190, 280), WHITE, 4, op=0.6)
    f.line(g, INK, 3, closed=True)
    # swirls of gas
    for x, y in ((52, 66), (78, 68)):
        sp = [(x + (1.5 + t * 0.55) * math.cos(t * 0.5), y + (1.5 + t * 0.55) * math.sin(t * 0.5)) for t in range(0, 22)]
        f.line(sp, INK, 2, op=0.55)
    # a nut rotting away in it
    nut(f, 66, 92, 9, 12, tone=(SOIL_L, SOIL, YEL_S))
    for x, y, r in ((100, 36, 4), (108, 26, 3), (22, 30, 3.5), (18, 100, 3)):
        with f.thin(2):
            f.shape(ell(x, y, r), (GRASS, None, None), off=None)
    f.dot(80, 100, 2, SOIL)
    f.dot(56, 102, 1.6, WOOD_D)


def torpedo(f):
    # propeller
    f.tube([(-50, 0), (-58, 0)], MET, 3, 2)
    f.shape(P(-59, 0).C(-63, -6, -63, -14, -60, -16).C(-56, -14, -56, -6, -59, 0).C(-56, 6, -56, 14, -60, 16)
            .C(-63, 14, -63, 6, -59, 0).done(), T_WOOD, off=None, w=2.5)
    # fins
    f.shape([(-36, -8), (-50, -22), (-54, -20), (-48, -6)], T_RED, off=None)
    f.shape([(-36, 8), (-50, 22), (-54, 20), (-48, 6)], T_RED, off=None)
    body = P(-50, -6).L(-36, -12).L(28, -12).C(44, -12, 52, -6, 52, 0).C(52, 6, 44, 12, 28, 12).L(-36, 12).L(-50, 6).done()
    f.shape(body, T_MET, off=(0, -0.26), hi=[[(-30, -6), (26, -6)]], hw=4)
    nose = P(28, -12).C(44, -12, 52, -6, 52, 0).C(52, 6, 44, 12, 28, 12).done()
    f.shape(nose, T_RED, off=(0, -0.26), hi=[[(34, -6), (42, -5)]], hw=3)
    f.fill(rect(-12, -12, 10, 24), YEL)
    f.fill(rect(-12, 6, 10, 6), YEL_S)
    f.line([(-12, -12), (-12, 12)], INK, 2)
    f.line([(-2, -12), (-2, 12)], INK, 2)
    f.line(body, closed=True)
    f.rivet(-24, 0, 2)
    f.rivet(14, 0, 2)


def pic_torpedo(f):
    bg_sea(f, bubbles=[(10, 60, 2.5), (16, 72, 3.5), (6, 78, 2), (20, 52, 2)])
    with f.at(71, 60, 1.02, -10):
        torpedo(f)


def flame(f, x, y, s=1.0, rot=0.0):
    with f.at(x, y, s, rot):
        outer = P(0, -9).C(-10, -10, -20, -6, -28, 0).C(-20, 6, -10, 10, 0, 9).done()
        f.shape(outer, (RED, None, None), off=None, w=2.5)
        inner = P(0, -5).C(-6, -5, -12, -3, -16, 0).C(-12, 3, -6, 5, 0, 5).done()
        f.fill(inner, YEL)


def drill_missile(f):
    flame(f, -38, 0)
    f.shape([(-24, -8), (-38, -20), (-42, -18), (-36, -6)], T_RED, off=None)
    f.shape([(-24, 8), (-38, 20), (-42, 18), (-36, 6)], T_RED, off=None)
    body = rrect(-40, -10, 56, 20, 8)
    f.shape(body, T_YEL, off=(0, -0.3), hi=[[(-32, -5), (8, -5)]], hw=4)
    f.line([(-20, -10), (-20, 10)], INK, 2)
    f.shape(rrect(12, -13, 8, 26, 3), T_MET, off=None)
    drill_cone(f, 19, 0, 30, 13, turns=3)


def pic_drill_missile(f):
    bg_earth(f, spots=[(14, 16, 3.5, T_SOIL), (112, 22, 4, T_SOIL), (104, 112, 3.5, T_SOIL), (26, 108, 3, T_SOIL),
                       (60, 20, 3, T_SOIL)])
    tunnel_tube(f, [(-10, 52), (52, 64)], 22)
    with f.at(64, 64, 1.0, 10):
        drill_missile(f)
    rock(f, 114, 58, 5, 15)
    rock(f, 112, 84, 4, -20)
    rock(f, 100, 96, 3.5, 30)


def pic_bolt_heap(f):
    bg_land(f, 104, clouds=[(28, 22, 0.6)])
    mound = blob([(64, 104, 44), (64, 70, 20), (40, 92, 22), (88, 92, 22)], 64, 90, flat=106)
    f.shape(mound, T_MET_D, off=(0, -0.15))
    brass = (YEL, YEL_S, YEL_L)
    items = [
        ("b", 62, 32, 18, -15, T_MET), ("n", 88, 50, 10, 0, brass), ("b", 40, 50, 16, 55, T_MET),
        ("n", 62, 64, 11, 10, T_MET), ("b", 90, 72, 18, -60, T_MET), ("n", 34, 80, 10, 20, brass),
        ("b", 60, 86, 18, 95, T_MET), ("n", 100, 98, 9, 5, T_MET), ("n", 24, 102, 8, 0, T_MET),
        ("n", 78, 102, 9, 15, brass),
    ]
    for kind, x, y, a, b, tone in items:
        if kind == "b":
            bolt(f, x, y, a, rot=b, s=1.0, tone=tone)
        else:
            nut(f, x, y, a, b, tone=tone)


def robot(f):
    # antenna
    f.tube([(64, 22), (64, 12)], MET_D, 3, 2)
    f.circle(64, 10, 5, T_RED, hi=False, glint=True)
    # arms
    f.tube([(36, 70), (22, 58), (20, 44)], MET_D, 5)
    f.tube([(92, 70), (104, 84), (104, 96)], MET_D, 5)
    for x, y, a in ((20, 40, 180), (104, 100, 0)):
        with f.at(x, y, 1.0, a):
            f.shape(P(-7, 0).C(-8, 8, 8, 8, 7, 0).L(4, 0).C(4, 4, -4, 4, -4, 0).done(), T_MET, off=None, w=2.5)
    # body
    f.shape(rrect(34, 60, 60, 40, 8), T_MET, hi=[[(40, 66), (52, 66)]], hw=4)
    f.shape(rrect(48, 68, 32, 20, 4), T_YEL, off=(0, -0.3))
    for x, col in ((56, RED), (64, GRASS), (72, SKY_HIGH)):
        with f.thin(2):
            f.shape(ell(x, 78, 3), (col, None, None), off=None)
    # tracks
    f.shape(rrect(38, 100, 52, 14, 7), T_MET_D, off=None)
    for x in (46, 58, 70, 82):
        f.dot(x, 107, 2.5, MET)
    # neck and head
    f.shape(rect(56, 54, 16, 8), T_MET_D, off=None, w=2.5)
    f.shape(rrect(38, 22, 52, 34, 9), T_MET, hi=[[(45, 28), (58, 28)]], hw=4)
    for x in (34, 94):
        f.shape(rrect(x - 4, 32, 8, 14, 3), T_MET_D, off=None, w=2.5)
    for x in (52, 76):
        f.shape(ell(x, 38, 8), T_GLASS, off=None)
        f.dot(x + 1, 39, 3.6, INK)
        f.dot(x - 2.5, 35, 1.6, WHITE)
    f.shape(rrect(52, 47, 24, 5, 2), (INK, None, None), off=None, w=2)
    for x in (58, 64, 70):
        f.line([(x, 47.5), (x, 51.5)], MET_L, 1.5)


def pic_robot(f):
    bg_land(f, 104, clouds=[(108, 24, 0.55)])
    robot(f)


def bolt_zap(f, x, y, s=1.0, rot=0.0):
    with f.at(x, y, s, rot):
        pts = [(-2, -12), (6, -12), (2, -3), (8, -3), (-4, 13), (-1, 2), (-7, 2)]
        with f.thin(2):
            f.shape(pts, (YEL_L, None, None), off=None)


def pic_battery(f):
    bg_sky(f, clouds=[(26, 104, 0.7), (106, 100, 0.5)])
    battery(f, 64, 68, 1.35)
    bolt_zap(f, 22, 38, 1.3, -15)
    bolt_zap(f, 106, 42, 1.2, 15)
    bolt_zap(f, 104, 84, 0.9, 25)
    bolt_zap(f, 24, 78, 0.9, -25)


def pic_shovel(f):
    bg_land(f, 96, clouds=[(24, 24, 0.55), (108, 40, 0.45)])
    with f.at(58, 80, 0.86, 22):
        f.tube([(0, -8), (0, -76)], WOOD, 6)
        f.line([(-1.5, -20), (-1.5, -62)], SOIL_L, 2)
        grip = rrect(-10, -92, 20, 16, 6)
        f.line(grip, INK, 10, closed=True)
        f.line(grip, WOOD, 5, closed=True)
        f.tube([(0, -77), (0, -70)], WOOD, 6)
        f.shape([(-5, -10), (5, -10), (7, -2), (-7, -2)], T_MET_D, off=None)
        blade = P(-15, -2).L(15, -2).L(15, 18).C(15, 28, 5, 34, 0, 36).C(-5, 34, -15, 28, -15, 18).done()
        f.shape(blade, T_MET, off=(-0.2, -0.1), hi=[[(-10, 3), (-10, 16)]], hw=3)
        f.line([(-5, -2), (-5, 8)], INK, 2)
        f.line([(5, -2), (5, 8)], INK, 2)
    # the dug-up heap the spade is stuck in
    heap = blob([(62, 124, 36), (34, 116, 18), (92, 114, 18), (60, 104, 14), (76, 106, 12)], 62, 112, flat=140)
    f.shape(heap, T_SOIL, off=(0, -0.2), hi=[[(40, 104), (50, 98)], [(70, 96), (78, 96)]], hw=3)
    pebbles(f, [(46, 112, 3, T_SOIL), (84, 116, 3.5, T_SOIL), (64, 118, 2.5, T_SOIL)])
    rock(f, 96, 82, 4.5, 20)
    rock(f, 24, 84, 4, -10)
    rock(f, 104, 64, 3, 40)


def pic_gas_cans(f):
    bg_land(f, 106, clouds=[(24, 22, 0.5), (108, 30, 0.45)])
    gas_can(f, 42, 82, 0.7, -3)
    gas_can(f, 88, 82, 0.7, 3)
    gas_can(f, 66, 36, 0.7, -6)


def barrel(f):
    body = P(-30, -30).C(-37, -10, -37, 12, -30, 32).C(-22, 35, 22, 35, 30, 32).C(37, 12, 37, -10, 30, -30).done()
    f.shape(body, T_WOOD, off=(-0.12, -0.1), hi=[P(-25, -20).C(-28, -8, -28, 4, -26, 12).done()], hw=4)
    for x in (-14, 0, 14):
        f.line(P(x, -32).C(x * 1.2, -10, x * 1.2, 12, x, 34).done(), WOOD_D, 2)
    for yy in (-18, 20):
        hoop = P(-34, yy).C(-20, yy + 6, 20, yy + 6, 34, yy).done()
        f.tube(hoop, MET_D, 4, 2)
    f.line(body, closed=True)


def pic_apples(f):
    bg_land(f, 104, clouds=[(106, 22, 0.55)])
    with f.at(64, 76):
        barrel(f)
        f.shape(ell(0, -30, 30, 8), (WOOD_D, None, None), off=None)
        for x, y, r in ((-20, -38, 9), (16, -40, 9.5), (-2, -46, 10), (-12, -30, 9), (8, -30, 9.5), (22, -30, 8),
                        (-24, -28, 7.5)):
            apple(f, x, y, r, rot=x * 0.6)
        rim = ell(0, -30, 30, 8, 0, 180) + ell(0, -26, 31, 8.5, 180, 0)[1:]
        f.shape(rim, T_WOOD, off=None)
    apple(f, 104, 104, 8, 20)
    apple(f, 22, 108, 7, -20)


def pic_net(f):
    bg_sea(f, bubbles=[(20, 30, 3), (110, 90, 3.5), (104, 100, 2)], rays=True)
    # rope up to the surface
    f.tube([(64, 2), (64, 22)], WOOD, 4)
    sack = P(44, 26).C(18, 58, 28, 112, 64, 112).C(100, 112, 110, 58, 84, 26).done()
    f.fill(sack, SEA_DEEP, 0.45)
    fish(f, 56, 56, 1.15, T_YEL, rot=-20)
    fish(f, 74, 90, 1.15, T_RED, flip=True, rot=10, fin=T_YEL)
    with f.clipped(sack):
        for i in range(-6, 7):
            x = 64 + i * 15
            f.line([(x - 60, -20), (x + 60, 140)], CREAM, 2)
            f.line([(x + 60, -20), (x - 60, 140)], CREAM, 2)
    f.line(sack, INK, 3, closed=False)
    f.tube(ell(64, 26, 21, 5), WOOD, 4)
    # knot and rope ends
    f.tube([(58, 20), (64, 24), (70, 20)], WOOD, 4)


def pic_sea_mines(f):
    bg_sea(f, bubbles=[(110, 28, 3), (20, 22, 2.5)])
    for x, y, r, top in ((92, 68, 13, 82), (40, 46, 18, 64)):
        chain(f, [(x, top), (x, 110)], step=6.5)
        f.shape(rrect(x - 11, 106, 22, 10, 3), T_MET_D, off=None)
        mine_ball(f, x, y, r, T_RED, spikes=8)


def pic_fuel_gauge(f):
    bg_sky(f, clouds=[(22, 106, 0.6), (106, 22, 0.5)])
    c = (64, 66)
    f.shape(ell(c[0], c[1], 48), T_MET, off=(-0.05, -0.1), hi=[ell(c[0], c[1], 44, 44, 200, 250)], hw=4)
    f.shape(ell(c[0], c[1], 39), (CREAM, None, None), off=None)
    # red zone at the empty end
    zone = ell(c[0], c[1], 31, 31, 150, 190)
    f.line(zone, RED, 7, cap="butt")
    for i in range(9):
        a = 150 + i * 30.0
        if a > 390:
            break
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        r0 = 26 if i % 2 == 0 else 29
        f.line([(c[0] + ca * r0, c[1] + sa * r0), (c[0] + ca * 35, c[1] + sa * 35)], INK, 3 if i % 2 == 0 else 2)
    # E and F
    with f.at(38, 86, 0.9):
        f.line([(5, -8), (-3, -8), (-3, 8), (5, 8)], INK, 3)
        f.line([(-3, 0), (3, 0)], INK, 3)
    with f.at(90, 86, 0.9):
        f.line([(5, -8), (-3, -8), (-3, 8)], INK, 3)
        f.line([(-3, 0), (3, 0)], INK, 3)
    # fuel drop
    drop = P(64, 78).C(67, 83, 70, 86, 70, 89).C(70, 93, 67, 95, 64, 95).C(61, 95, 58, 93, 58, 89).C(58, 86, 61, 83, 64, 78).done()
    with f.thin(2):
        f.shape(drop, (YEL, None, None), off=None)
    # needle, nearly full
    a = math.radians(320)
    tip = (c[0] + math.cos(a) * 30, c[1] + math.sin(a) * 30)
    f.tube([c, tip], RED, 3, 2)
    f.circle(c[0], c[1], 6, T_MET_D, hi=False)
    f.dot(c[0] - 1.8, c[1] - 1.8, 1.4, MET_L)


def pic_descend(f):
    bg_earth(f, surface=46, spots=[(16, 76, 4, T_SOIL), (112, 80, 3.5, T_SOIL), (20, 112, 3.5, T_SOIL),
                                   (108, 114, 3, T_SOIL)])
    f.fill(ell(64, 48, 24, 6), SOIL_D)
    f.line(ell(64, 48, 24, 6), INK, 2, closed=True)
    for x0, y0, x1, y1 in ((38, 50, 28, 58), (90, 50, 100, 56), (44, 54, 40, 64)):
        f.line([(x0, y0), (x1, y1)], INK, 2)
    arrow = [(53, 12), (75, 12), (75, 70), (92, 70), (64, 108), (36, 70), (53, 70)]
    f.shape(arrow, T_YEL, off=(-0.1, -0.12), hi=[[(58, 18), (58, 64)]], hw=4)
    for x, y, a in ((26, 34, 30), (102, 30, -20), (30, 20, 60), (96, 18, -50)):
        rock(f, x, y, 4, a)


def pic_balloons(f):
    bg_sky(f, clouds=[(24, 104, 0.6), (108, 98, 0.5)])
    knot = (64, 110)
    bs = [(38, 40, 14, T_TEAL, -14), (90, 40, 14, T_PINK, 14), (64, 28, 15, T_YEL, 0),
          (46, 62, 14, T_WHITE, -8), (82, 62, 14, T_RED, 8), (64, 52, 14, (GRASS, SEA, WHITE), 0)]
    for x, y, r, tone, tilt in bs:
        balloon(f, x, y, r, tone, string=knot, tilt=tilt)
    # a bow where the strings meet
    with f.thin(2):
        f.shape([(64, 110), (54, 104), (54, 116)], T_RED, off=None)
        f.shape([(64, 110), (74, 104), (74, 116)], T_RED, off=None)
        f.shape(ell(64, 110, 3.2), (RED, None, None), off=None)
    f.line([(64, 113), (60, 122)], INK, 2)
    f.line([(64, 113), (68, 122)], INK, 2)


def boot(f, x, y, s=1.0, tone=T_RED):
    with f.at(x, y, s):
        sole = P(-17, 20).L(32, 20).C(36, 20, 36, 28, 32, 28).L(-17, 28).C(-20, 28, -20, 20, -17, 20).done()
        f.shape(sole, T_MET_D, off=None)
        for xx in (-10, 0, 10, 20):
            f.line([(xx, 25), (xx + 4, 25)], INK, 2)
        body = P(-15, -36).L(9, -36).L(9, -4).C(18, -2, 28, 2, 31, 10).C(33, 15, 32, 20, 28, 20).L(-15, 20).done()
        f.shape(body, tone, off=(-0.25, 0), hi=[[(-9, -28), (-9, 10)], [(14, 3), (22, 6)]], hw=4)
        f.shape(rrect(-18, -42, 30, 10, 4), (tone[1], None, None), off=None)
        f.line([(-15, 12), (29, 12)], INK, 2)


def pic_boots(f):
    bg_land(f, 100, clouds=[(30, 24, 0.55), (104, 30, 0.5)])
    boot(f, 44, 72, 1.0, T_RED)
    boot(f, 76, 78, 1.0, T_RED)


def pic_reverb(f):
    bg_sky(f, clouds=[(104, 108, 0.5)])
    for i, r in enumerate((30, 40, 50)):
        for a0, a1 in ((-40, 40), (140, 220)):
            arc = ell(64, 66, r, r * 1.1, a0, a1)
            f.line(arc, INK, 7)
            f.line(arc, WHITE if i < 2 else GLASS, 3)
    spring(f, 64, 66, 70, 16, turns=5.5, w=6)
    for x in (52, 64, 76):
        f.line([(x, 20), (x, 12)], WHITE, 3)


def dog(f):
    # sitting body with the collar
    f.shape(ell(64, 108, 28, 22), T_WOOD, off=None, hi=[ell(64, 108, 22, 18, 200, 240)], hw=4)
    f.shape(ell(64, 106, 12, 14), (CREAM, None, None), off=None, w=2.5)
    # ears hang behind the head
    for sgn in (-1, 1):
        ear = P(64 + sgn * 18, 36).C(64 + sgn * 34, 30, 64 + sgn * 44, 50, 64 + sgn * 38, 70).C(64 + sgn * 34, 76, 64 + sgn * 26, 70, 64 + sgn * 24, 60).done()
        f.shape(ear, (WOOD_D, None, None), off=None)
    head = ell(64, 60, 28, 26)
    f.shape(head, T_WOOD, off=(0, -0.12), hi=[ell(64, 60, 22, 20, 200, 245)], hw=4)
    f.fill(ell(78, 50, 9, 8), CREAM)
    f.shape(P(50, 86).L(78, 86).C(82, 86, 82, 93, 78, 93).L(50, 93).C(46, 93, 46, 86, 50, 86).done(), T_RED, off=None, w=2.5)
    f.circle(64, 96, 4.5, T_YEL, hi=False, w=2)
    f.shape(ell(64, 72, 15, 11), (CREAM, None, None), off=None, w=2.5)
    # tongue
    f.shape(P(59, 78).L(69, 78).C(69, 86, 66, 89, 64, 89).C(62, 89, 59, 86, 59, 78).done(), (RED_L, None, None), off=None, w=2)
    f.line([(64, 80), (64, 85)], RED, 1.5)
    f.line(P(55, 74).Q(59, 80, 64, 76).Q(69, 80, 73, 74).done(), INK, 2.5)
    f.shape(ell(64, 67, 6.5, 4.5), (INK, None, None), off=None, w=2)
    f.dot(62, 65.5, 1.6, WHITE)
    for x in (53, 75):
        f.dot(x, 54, 4.6, INK)
        f.dot(x - 1.6, 52.4, 1.6, WHITE)
    f.line(P(48, 44).Q(52, 41, 57, 43).done(), INK, 2.5)
    f.line(P(71, 43).Q(76, 41, 80, 44).done(), INK, 2.5)


def pic_dog(f):
    bg_land(f, 100, clouds=[(24, 24, 0.5), (106, 26, 0.5)])
    dog(f)


PICTURES = [
    pic_saucer, pic_stockpile, pic_shark, pic_maintenance, pic_radio, pic_fishing, pic_party, pic_tunnel_fight,
    pic_engine, pic_tunnel, pic_drone, pic_camera, pic_air_mine, pic_submarine, pic_jellyfish, pic_enemy_drill,
    pic_plane, pic_safe, pic_transform, pic_rust_gas, pic_torpedo, pic_drill_missile, pic_bolt_heap, pic_robot,
    pic_battery, pic_shovel, pic_gas_cans, pic_apples, pic_net, pic_sea_mines, pic_fuel_gauge, pic_descend,
    pic_balloons, pic_boots, pic_reverb, pic_dog,
]


# --------------------------------------------------------------------------
# the mount behind a photo: 144 x 144, the photo's 128 x 128 sits at (8, 8)

def ring_path(outer, inner):
    """One path with a hole: the inner loop runs the other way round."""
    if area(outer) * area(inner) > 0:
        inner = inner[::-1]
    return path_d(outer, True) + path_d(inner, True)


def mount():
    el = []
    hole = rrect(10, 10, 124, 124, 12)
    card = rrect(2.5, 2.5, 139, 139, 11)

    def ring(outer, col, op=None):
        o = '' if op is None else ' fill-opacity="%s"' % num_op(op)
        el.append('<path d="%s" fill="%s"%s/>' % (ring_path(outer, hole), col, o))
    ring(card, WOOD)
    # bevel: light on the top and left edges, dark on the bottom and right
    el.append('<path d="%s" fill="none" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>'
              % (path_d([(5.5, 120), (5.5, 14)] + ell(14, 14, 8.5, 8.5, 180, 270)[1:] + [(120, 5.5)], False), SOIL_L))
    el.append('<path d="%s" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
              % (path_d([(138.3, 22), (138.3, 130)] + ell(130, 130, 8.3, 8.3, 0, 90)[1:] + [(22, 138.3)], False), WOOD_D))
    # the photo's shadow on the card
    shade = rrect(11, 11, 127, 127, 11)
    ring(shade, INK, 0.35)
    # corner rivets
    for x, y in ((6.8, 6.8), (137.2, 6.8), (6.8, 137.2), (137.2, 137.2)):
        el.append('<circle cx="%s" cy="%s" r="2.6" fill="%s" stroke="%s" stroke-width="1.5"/>' % (num(x), num(y), MET_L, INK))
    el.append('<path d="%s" fill="none" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (path_d(card, True), INK))
    return el


# --------------------------------------------------------------------------

def write(path, width, height, comment, body):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!-- %s -->' % comment,
             '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
             % (width, height, width, height)]
    lines += body
    lines.append("</svg>")
    with open(path, "w", encoding="utf-8") as fh:
        fh.write("\n".join(lines) + "\n")


MOUNT = 144      # the mount's size
MOUNT_PAD = 8    # how far it sticks out round the photo


def main():
    assert len(PICTURES) == FRAMES
    body = []
    for k, fn in enumerate(PICTURES):
        f = Pic()
        fn(f)
        f.border()
        body.append('<g transform="translate(%d,0)">' % (k * SIZE))
        body += f.el
        body.append("</g>")
    write(art_path("menu_photo.svg"), SIZE * FRAMES, SIZE,
          "scrapdive photos: %d frames of %d x %d, generated by tools/make_photos.py" % (FRAMES, SIZE, SIZE), body)
    write(art_path("menu_photo_frame.svg"), MOUNT, MOUNT,
          "scrapdive photo mount: 144 x 144, drawn behind a photo at the same centre; generated by tools/make_photos.py",
          mount())
    emit_table("; The picture set: mission pictures and achievement pictures, each drawn over\n"
               "; its mount at the same point (the photo's top-left corner).\n"
               "[sprite menu_photo]\nfile=art/menu_photo.svg\nframes=%d\nwidth=%d\nheight=%d\n\n"
               "[sprite menu_photo_frame]\nfile=art/menu_photo_frame.svg\nframes=1\nwidth=%d\nheight=%d\n"
               "origin_x=%d\norigin_y=%d\n" % (FRAMES, SIZE, SIZE, MOUNT, MOUNT, MOUNT_PAD, MOUNT_PAD))


if __name__ == "__main__":
    run(main)
