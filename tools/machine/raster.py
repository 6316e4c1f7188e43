"""The role rasteriser (4 x 4 samples per pixel, no blending: every sample
holds one role) and the skin drawing surface on it."""
import math

from .geometry import *  # noqa: F401,F403
from .roles import *  # noqa: F401,F403


# --------------------------------------------------------------------------
# the role rasteriser (4 x 4 samples per pixel, no blending: every sample
# holds one role)

class Raster:
    def __init__(self):
        self.w, self.h = FW * SS, FH * SS
        self.buf = bytearray(self.w * self.h)

    def _spans(self, pts):
        """(row, x0, x1) sample spans covered by the polygon (non-zero rule)."""
        p = [(x * SS, y * SS) for x, y in pts]
        edges = []
        n = len(p)
        for i in range(n):
            x0, y0 = p[i]
            x1, y1 = p[(i + 1) % n]
            if y0 != y1:
                edges.append((x0, y0, x1, y1))
        if not edges:
            return
        ymin = max(0, int(math.floor(min(min(e[1], e[3]) for e in edges))))
        ymax = min(self.h - 1, int(math.ceil(max(max(e[1], e[3]) for e in edges))))
        for row in range(ymin, ymax + 1):
            yc = row + 0.5
            xs = []
            for x0, y0, x1, y1 in edges:
                if y0 <= yc < y1:
                    xs.append((x0 + (yc - y0) * (x1 - x0) / (y1 - y0), 1))
                elif y1 <= yc < y0:
                    xs.append((x0 + (yc - y0) * (x1 - x0) / (y1 - y0), -1))
            if not xs:
                continue
            xs.sort()
            wind = 0
            start = 0.0
            for x, d in xs:
                if wind == 0:
                    start = x
                wind += d
                if wind == 0:
                    a = max(0, int(math.ceil(start - 0.5)))
                    b = min(self.w, int(math.ceil(x - 0.5)))
                    if b > a:
                        yield row, a, b

    def fill(self, pts, role, only=None):
        """Paint the polygon with role; with only (a dict old -> new role),
        recolour just the samples whose role is a key."""
        if only is None:
            chunk = bytes([role])
            for row, a, b in self._spans(pts):
                o = row * self.w
                self.buf[o + a:o + b] = chunk * (b - a)
        else:
            table = bytes(only.get(i, i) for i in range(256))
            for row, a, b in self._spans(pts):
                o = row * self.w
                self.buf[o + a:o + b] = self.buf[o + a:o + b].translate(table)

    def line(self, pts, role, w, closed=False, only=None):
        pts = thin_out(pts, 0.6)
        r = w / 2.0
        segs = list(zip(pts, pts[1:] + pts[:1])) if closed else list(zip(pts, pts[1:]))
        for (x0, y0), (x1, y1) in segs:
            L = math.hypot(x1 - x0, y1 - y0)
            if L < 1e-6:
                continue
            nx, ny = -(y1 - y0) / L * r, (x1 - x0) / L * r
            self.fill([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], role, only)
        for x, y in pts:
            self.fill(ell(x, y, r, r, n=12), role, only)

    def recolour_box(self, mapping, box):
        x0, y0, x1, y1 = box
        table = bytes(mapping.get(i, i) for i in range(256))
        a, b = max(0, int(x0 * SS)), min(self.w, int(x1 * SS) + 1)
        for row in range(max(0, int(y0 * SS)), min(self.h, int(y1 * SS) + 1)):
            o = row * self.w
            self.buf[o + a:o + b] = self.buf[o + a:o + b].translate(table)

    def copy(self):
        r = Raster()
        r.buf[:] = self.buf
        return r


def thin_out(pts, tol):
    if len(pts) < 3:
        return list(pts)
    out = [pts[0]]
    for p in pts[1:-1]:
        if math.hypot(p[0] - out[-1][0], p[1] - out[-1][1]) >= tol:
            out.append(p)
    out.append(pts[-1])
    return out


def bbox(pts):
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


class Skin:
    """Drawing calls for the skins, on top of a Raster."""

    def __init__(self):
        self.r = Raster()

    def fill(self, pts, role, only=None):
        self.r.fill(pts, role, only)

    def line(self, pts, role=INK, w=3.0, closed=False, only=None):
        self.r.line(pts, role, w, closed, only)

    def shape(self, pts, tone, shade=(-2.0, -6.0), hi=(), hw=4.0, w=3.0):
        """Flat fill, a shadow crescent along the bottom, highlight streaks,
        then the ink outline."""
        base, dark, light = tone
        if shade is not None and dark is not None and dark != base:
            self.r.fill(pts, TMP_A)
            self.r.fill(xf(pts, dx=shade[0], dy=shade[1]), TMP_B, {TMP_A: TMP_B})
            x0, y0, x1, y1 = bbox(pts)
            self.r.recolour_box({TMP_A: dark, TMP_B: base}, (x0 - 1, y0 - 1, x1 + 1, y1 + 1))
        else:
            self.r.fill(pts, base)
        for h in hi:
            self.r.line(h, light, hw)
        if w:
            self.r.line(pts, INK, w, closed=True)

    def dot(self, x, y, rad, role):
        self.r.fill(ell(x, y, rad, rad, n=14), role)
