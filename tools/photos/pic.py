"""One photo being drawn: fills, outlines, tubes and highlights, clipped to the
photo's rounded square."""
import math
from contextlib import contextmanager

from .colours import *  # noqa: F401,F403
from .geometry import *  # noqa: F401,F403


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
