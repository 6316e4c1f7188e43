"""Point lists and paths: shapes, clipping to the photo, strokes turned into outlines.

y grows downwards; angles are in degrees, 0 = right, 90 = down."""
import math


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
