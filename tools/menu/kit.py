"""What all the menu art shares: key colours, points and paths, the SVG
writer, and the list of sprites made."""
import math

import palette
from palette import *  # noqa: F401,F403  (the shared palette, num and the SVG helpers)


# key colour sets: (face, highlight, shadow)
KEY_YELLOW = (YELLOW, YELLOW_LIGHT, YELLOW_SHADE)
KEY_TEAL = (SEA, SEA_SHALLOW, SEA_DEEP)
KEY_RED = (RED, RED_LIGHT, RED_SHADE)


# ---------------------------------------------------------------- numbers and points

def arc_pts(cx, cy, rx, ry, a0, a1, step=0.5):
    """Points along an elliptical arc from angle a0 to a1 (degrees, 90 = up)."""
    span = math.radians(abs(a1 - a0))
    n = max(2, int(math.ceil(span * max(rx, ry) / step)))
    out = []
    for i in range(n + 1):
        t = math.radians(a0 + (a1 - a0) * i / n)
        out.append((cx + rx * math.cos(t), cy - ry * math.sin(t)))
    return out


def poly_d(pts, closed=False):
    d = "M%s %s" % (num(pts[0][0]), num(pts[0][1]))
    for x, y in pts[1:]:
        d += " L%s %s" % (num(x), num(y))
    return d + (" Z" if closed else "")


def rrect_d(x, y, w, h, r):
    """Rounded rectangle as a path (all four corners)."""
    r = min(r, w / 2, h / 2)
    return ("M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s A%s %s 0 0 1 %s %s "
            "L%s %s A%s %s 0 0 1 %s %s L%s %s A%s %s 0 0 1 %s %s Z" % tuple(num(v) for v in (
                x + r, y, x + w - r, y, r, r, x + w, y + r,
                x + w, y + h - r, r, r, x + w - r, y + h,
                x + r, y + h, r, r, x, y + h - r,
                x, y + r, r, r, x + r, y)))


def rounded_poly(pts, r):
    """A convex polygon grown by r on every side, its corners round."""
    n = len(pts)
    area = sum(pts[i][0] * pts[(i + 1) % n][1] - pts[(i + 1) % n][0] * pts[i][1] for i in range(n))
    sign = 1 if area > 0 else -1
    out = []
    for i in range(n):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]

        def normal(a, b):
            dx, dy = b[0] - a[0], b[1] - a[1]
            ln = math.hypot(dx, dy)
            return (sign * dy / ln, -sign * dx / ln)
        n1, n2 = normal(p0, p1), normal(p1, p2)
        a1, a2 = math.atan2(n1[1], n1[0]), math.atan2(n2[1], n2[0])
        while sign > 0 and a2 < a1:
            a2 += 2 * math.pi
        while sign < 0 and a2 > a1:
            a2 -= 2 * math.pi
        steps = max(2, int(abs(a2 - a1) * r / 0.5))
        for k in range(steps + 1):
            a = a1 + (a2 - a1) * k / steps
            out.append((p1[0] + r * math.cos(a), p1[1] + r * math.sin(a)))
    return out


def rotate_pts(pts, cx, cy, deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in pts]


# ---------------------------------------------------------------- SVG writer

class Svg(palette.Svg):
    """The menu art's writer: shapes are paths, filled and outlined apart."""

    def path(self, d, fill="none", stroke=None, sw=3, join="round", cap="round", opacity=None):
        a = ['d="%s"' % d, 'fill="%s"' % fill]
        if stroke:
            a.append('stroke="%s" stroke-width="%s" stroke-linejoin="%s" stroke-linecap="%s"'
                     % (stroke, num(sw), join, cap))
        if opacity is not None:
            a.append('opacity="%s"' % num(opacity))
        self.raw("<path %s/>" % " ".join(a))

    def fill(self, d, colour):
        self.path(d, fill=colour)

    def ink(self, d, sw=3, colour=INK):
        self.path(d, fill="none", stroke=colour, sw=sw)

    def shape(self, d, colour, sw=3):
        """A filled shape with its ink outline on top."""
        self.path(d, fill=colour)
        self.path(d, fill="none", stroke=INK, sw=sw)

    def line(self, pts, colour, sw, closed=False):
        self.path(poly_d(pts, closed), fill="none", stroke=colour, sw=sw)

    def circle(self, cx, cy, r, fill, stroke=None, sw=3):
        a = 'cx="%s" cy="%s" r="%s" fill="%s"' % (num(cx), num(cy), num(r), fill)
        if stroke:
            a += ' stroke="%s" stroke-width="%s"' % (stroke, num(sw))
        self.raw("<circle %s/>" % a)

    def group(self, transform, inner):
        self.raw('<g transform="%s">' % transform)
        self.parts.extend(inner.parts)
        self.raw("</g>")


def write_svg(name, w, h, frames, comment):
    write_strip(name, w, h, frames, comment, "tools/make_menu_art.py")


SPRITES = []   # (name, file, frames, w, h, ox, oy, what)


def sprite(name, file, frames, w, h, ox, oy, what):
    SPRITES.append((name, file, frames, w, h, ox, oy, what))
