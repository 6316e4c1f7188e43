#!/usr/bin/env python3
"""Builds scrapdive's menu art as SVG, plus the asset-table lines for it.

    data/art/menu_plate_*.svg       the menu plate pieces (head, two rows, bottom)
    data/art/menu_button_*.svg      the keys, the round buttons and the choice arrow
    data/art/menu_mission_icon.svg  the briefing's header icon
    data/art/menu_numbers_colon.svg the number font's colon as a sprite of its own
    data/art/logo.svg               the title logo, English and Swedish frames
    data/art/credits_sign.svg       the little sign at the credits' author line
and prints the [sprite ...] sections of data/assets.ini for all of them.

Shapes are flat palette fills with their ink outline drawn over them; stroked
marks (icon strokes, the logo lettering) are a wide ink stroke with a narrower
colour stroke on top, as in the sprite fonts.  Only what our SVG loader
(nanosvg inside SDL_image) understands is used: <svg>, <g transform>, <path>, <rect>, <circle>, <ellipse>,
<polygon>, <polyline>, <line> and plain presentation attributes.

The logo lettering is made of stroke skeletons like the sprite fonts: every
letter is stroked several times (outer ink, the extruded side, the face's own
ink, the face, a highlight), so no font file is involved.

Run from anywhere:  python3 tools/make_menu_art.py
"""

import math
import os

import palette
from palette import *  # noqa: F401,F403  (the shared palette, ROOT, ART, num and the SVG helpers)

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


# ---------------------------------------------------------------- menu plate
#
# The plate is a riveted steel board 512 px wide.  Each piece carries its own
# sunk window (deep teal) where the game writes, so pieces stack in any order
# and a lone split row in a screen corner still looks finished.  Rows begin
# with an ink seam at their top edge: stacked, the seams read as the joints
# between welded sections.

PW = 512
EDGE_L, EDGE_R = 2.5, PW - 2.5      # centre lines of the side outlines
WIN_L, WIN_R = 12, PW - 12          # sunk windows, left and right edge
SPLIT_L, SPLIT_R = 250, 262         # the divider column of the split row
WIN_R_RADIUS = 10


def rivet(s, x, y, r=3.0):
    s.circle(x, y, r, INK)
    s.circle(x - r * 0.35, y - r * 0.35, r * 0.38, METAL_LIGHT)


def window(s, x0, y0, x1, y1, colour=SEA_DEEP, lip=SEA):
    """A sunk window: ink lip along its top (it lies in the shade), flat fill."""
    w, h = x1 - x0, y1 - y0
    s.fill(rrect_d(x0, y0, w, h, WIN_R_RADIUS), INK)
    s.fill(rrect_d(x0, y0 + 4, w, h - 4, WIN_R_RADIUS - 1), colour)
    # the lower lip of the recess catches the light
    s.line([(x0 + WIN_R_RADIUS, y1 - 3.5), (x1 - WIN_R_RADIUS, y1 - 3.5)], lip, 2)
    s.ink(rrect_d(x0, y0, w, h, WIN_R_RADIUS), sw=2.5)


def side_shading(s, y0, y1):
    """Highlight streak on the left border, shadow strip on the right border."""
    if y1 - y0 > 14:
        s.line([(7.5, y0 + 6), (7.5, y1 - 6)], METAL_LIGHT, 2.5)
    s.fill(poly_d([(PW - 9, y0), (PW - 4, y0), (PW - 4, y1), (PW - 9, y1)], True), METAL_DARK)


def plate_row(split):
    s = Svg()
    h = 70
    s.fill(poly_d([(EDGE_L, 0), (EDGE_R, 0), (EDGE_R, h), (EDGE_L, h)], True), METAL)
    side_shading(s, 3, h)
    # metal between window and seam picks up light along the top
    if split:
        window(s, WIN_L, 7, SPLIT_L, 65)
        window(s, SPLIT_R, 7, WIN_R, 65)
    else:
        window(s, WIN_L, 7, WIN_R, 65)
    s.line([(EDGE_L, 0), (EDGE_L, h)], INK, 3)
    s.line([(EDGE_R, 0), (EDGE_R, h)], INK, 3)
    s.line([(1, 1.5), (PW - 1, 1.5)], INK, 3)
    return s


def plate_head():
    s = Svg()
    h = 78
    r = 18
    body = ("M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s A%s %s 0 0 1 %s %s L%s %s Z"
            % tuple(num(v) for v in (EDGE_L, h, EDGE_L, 2.5 + r, r, r, EDGE_L + r, 2.5,
                                     EDGE_R - r, 2.5, r, r, EDGE_R, 2.5 + r, EDGE_R, h)))
    s.fill(body, METAL)
    side_shading(s, 22, h)
    # light along the top rim, brightest at the upper-left corner
    s.line(chain(arc_pts(EDGE_L + r, 2.5 + r, r - 5, r - 5, 180, 90), [(300, 7.5)]), METAL_LIGHT, 3)
    s.line([(330, 7.5), (350, 7.5)], METAL_LIGHT, 3)
    window(s, WIN_L, 19, WIN_R, 74, SEA, SEA_SHALLOW)
    for x in (20, 128, 256, 384, PW - 20):
        rivet(s, x, 11.5 if x not in (20, PW - 20) else 12.5, 3.0)
    s.path(("M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s A%s %s 0 0 1 %s %s L%s %s"
            % tuple(num(v) for v in (EDGE_L, h, EDGE_L, 2.5 + r, r, r, EDGE_L + r, 2.5,
                                     EDGE_R - r, 2.5, r, r, EDGE_R, 2.5 + r, EDGE_R, h))),
           fill="none", stroke=INK, sw=3)
    return s


BOTTOM_H = 64


def plate_bottom():
    s = Svg()
    h = BOTTOM_H
    r = 16
    yb = h - 2.5
    outline = ("M%s %s L%s %s A%s %s 0 0 0 %s %s L%s %s A%s %s 0 0 0 %s %s L%s %s"
               % tuple(num(v) for v in (EDGE_L, 0, EDGE_L, yb - r, r, r, EDGE_L + r, yb,
                                        EDGE_R - r, yb, r, r, EDGE_R, yb - r, EDGE_R, 0)))
    s.fill(outline + " Z", METAL)
    side_shading(s, 3, yb - r)
    # the bottom rim lies in the shade
    rs = r - 1.5
    shade = ("M%s %s L%s %s A%s %s 0 0 0 %s %s L%s %s A%s %s 0 0 0 %s %s L%s %s Z"
             % tuple(num(v) for v in (4, 50, 4, yb - r, rs, rs, EDGE_L + r, yb - 1.5,
                                      EDGE_R - r, yb - 1.5, rs, rs, PW - 4, yb - r, PW - 4, 50)))
    s.fill(shade, METAL_DARK)
    window(s, WIN_L, 7, WIN_R, 47)
    for x in (22, PW - 22):
        rivet(s, x, 52.5, 3.0)
    s.path(outline, fill="none", stroke=INK, sw=3)
    s.line([(1, 1.5), (PW - 1, 1.5)], INK, 3)
    return s


def build_plate():
    write_svg("menu_plate_head.svg", PW, 78, [plate_head()], "menu plate head piece, 512x78.")
    write_svg("menu_plate_row1.svg", PW, 70, [plate_row(False)], "menu plate plain row, 512x70.")
    write_svg("menu_plate_row2.svg", PW, 70, [plate_row(True)],
              "menu plate split row, 512x70, halves x 0..256 and 256..512.")
    write_svg("menu_plate_bottom.svg", PW, BOTTOM_H, [plate_bottom()], "menu plate bottom piece, 512x64.")
    sprite("menu_plate_head_sprite", "menu_plate_head.svg", 1, PW, 78, 256, 0,
           "plate head piece with the title window; placed by its top centre")
    sprite("menu_plate_row1_sprite", "menu_plate_row1.svg", 1, PW, 70, 256, 0,
           "plain plate row; placed by its top centre")
    sprite("menu_plate_row2_sprite", "menu_plate_row2.svg", 1, PW, 70, 256, 0,
           "split plate row, two windows of 256; also the corner half plates")
    sprite("menu_plate_bottom_sprite", "menu_plate_bottom.svg", 1, PW, BOTTOM_H, 256, 0,
           "plate bottom piece with a low window for a foot line")


# ---------------------------------------------------------------- choice arrow

def build_arrow():
    s = Svg()
    tri = [(7, 6.5), (25.5, 20), (7, 33.5)]
    face = poly_d(rounded_poly(tri, 2.5), True)
    s.fill(face, YELLOW)
    s.line([(9, 30.5), (22.5, 21.8)], YELLOW_SHADE, 5)
    s.line([(8.5, 10), (16.5, 15.5)], YELLOW_LIGHT, 3)
    s.ink(face, 5)
    write_svg("menu_button_arrow.svg", 32, 40, [s], "choice arrow, 32x40, origin at its centre.")
    sprite("menu_button_arrow_sprite", "menu_button_arrow.svg", 1, 32, 40, 16, 20,
           "yellow arrow at the right end of a touchable row or half")


# ---------------------------------------------------------------- keys

KEY = 80          # small key, square
KEY_LIP = 8       # the dark side showing under the face


def key_body(s, size, colours, radius=17):
    face, light, shade = colours
    x0, y0 = 3, 3
    w = size - 6
    hf = size - 6 - KEY_LIP
    s.fill(rrect_d(x0, y0 + KEY_LIP, w, hf, radius), shade)
    s.ink(rrect_d(x0, y0 + KEY_LIP, w, hf, radius))
    s.fill(rrect_d(x0, y0, w, hf, radius), face)
    # highlight: a short streak round the upper-left corner and a dot
    s.line(chain(arc_pts(x0 + radius, y0 + radius, radius - 6, radius - 6, 180, 95),
                 [(x0 + w * 0.5, y0 + 6)]), light, 4)
    s.line(chain([(x0 + 6, y0 + hf * 0.62)], [(x0 + 6, y0 + radius + 2)]), light, 4)
    s.ink(rrect_d(x0, y0, w, hf, radius))
    return (size / 2, y0 + hf / 2)     # centre of the face


def round_body(s, size, colours):
    face, light, shade = colours
    r = size / 2 - 3
    lip = KEY_LIP * size / 96.0
    cx = size / 2
    cy_face = 3 + r - lip / 2
    r_face = r - lip / 2
    s.circle(cx, cy_face + lip, r_face, shade)
    s.circle(cx, cy_face + lip, r_face, "none", INK, 3)
    s.circle(cx, cy_face, r_face, face)
    s.line(arc_pts(cx, cy_face, r_face - 8, r_face - 8, 165, 100), light, 5)
    s.circle(cx + (r_face - 8) * math.cos(math.radians(80)),
             cy_face - (r_face - 8) * math.sin(math.radians(80)), 2.6, light)
    s.circle(cx, cy_face, r_face, "none", INK, 3)
    return (cx, cy_face)


# icons are drawn around (0, 0) at a nominal size of about 44 px and placed by
# a translate/scale group on the key's face

def icon_play(s, c=WHITE):
    d = poly_d(rounded_poly([(-11, -17), (17, 0), (-11, 17)], 3), True)
    s.fill(d, c)
    s.ink(d, 5)


def icon_pause(s):
    for x in (-9, 9):
        s.line([(x, -14), (x, 14)], INK, 16)
    for x in (-9, 9):
        s.line([(x, -14), (x, 14)], WHITE, 9)


def curl_arrow(s, pts, head, width=8.0, o=3.0):
    """A thick stroked arrow: its path, then a triangular head, both outlined."""
    hd = poly_d(head, True)
    s.line(pts, INK, width + 2 * o)
    s.path(hd, fill=INK, stroke=INK, sw=2 * o + 3)
    s.line(pts, WHITE, width)
    s.path(hd, fill=WHITE, stroke=WHITE, sw=3)


def icon_replay(s):
    r = 14.5
    a0, a1 = 366, 96           # clockwise from the upper right, round, up to the top
    cy = 2.5
    pts = arc_pts(0, cy, r, r, a0, a1, step=0.4)
    a = math.radians(a1)
    ex, ey = r * math.cos(a), cy - r * math.sin(a)
    tx, ty = math.sin(a), math.cos(a)       # direction of travel at the end
    nx, ny = math.cos(a), -math.sin(a)      # outwards
    tip = (ex + tx * 11, ey + ty * 11)
    b1 = (ex - tx * 2 + nx * 10, ey - ty * 2 + ny * 10)
    b2 = (ex - tx * 2 - nx * 10, ey - ty * 2 - ny * 10)
    curl_arrow(s, pts, [tip, b1, b2], width=7)


def icon_back(s):
    pts = chain([(-4, -8), (5, -8)], arc_pts(5, 2, 10, 10, 90, -90, step=0.4), [(-8, 12)])
    head = [(-18, -8), (-5, -19), (-5, 3)]
    curl_arrow(s, pts, head)


def icon_trophy(s):
    # handles first, so the cup covers their inner ends
    for sx in (-1, 1):
        h = arc_pts(sx * 13, -9, 7, 7, 100 if sx > 0 else 80, -75 if sx > 0 else 255, step=0.4)
        s.line(h, INK, 10)
        s.line(h, YELLOW, 4)
    cup = "M-15 -17 L15 -17 L14 -5 C12 6 6 9 0 9 C-6 9 -12 6 -14 -5 Z"
    s.fill(cup, YELLOW)
    s.fill("M13.4 -2 C11 6 6 9 0 9 C-6 9 -11 6 -13.4 -2 C-8 3 8 3 13.4 -2 Z", YELLOW_SHADE)
    s.line([(-9, -13), (-9, -5)], YELLOW_LIGHT, 3.5)
    s.ink(cup)
    stem = poly_d([(-4, 8), (4, 8), (5, 14), (-5, 14)], True)
    s.shape(stem, YELLOW)
    base = rrect_d(-12, 13, 24, 7, 2.5)
    s.fill(base, YELLOW_SHADE)
    s.ink(base)
    # star on the cup
    star = []
    for i in range(10):
        rr = 5.2 if i % 2 == 0 else 2.4
        a = math.radians(90 + i * 36)
        star.append((rr * math.cos(a), -6 - rr * math.sin(a)))
    s.path(poly_d(star, True), fill=WHITE, stroke=INK, sw=1.6)


def gear_pts(rin, rout, teeth, cy=0.0):
    pts = []
    n = teeth * 4
    for i in range(n):
        a = 2 * math.pi * i / n + math.pi / teeth / 2
        r = rout if (i % 4) in (1, 2) else rin
        pts.append((r * math.cos(a), cy + r * math.sin(a)))
    return pts


def icon_gear(s, face):
    g = poly_d(gear_pts(13.5, 19.5, 8), True)
    s.path(g, fill=INK, stroke=INK, sw=8)
    s.path(g, fill=WHITE, stroke=WHITE, sw=2.5)
    s.circle(0, 0, 6.5, face)
    s.circle(0, 0, 6.5, "none", INK, 3)


def icon_bin(s):
    body = "M-12 -8 L12 -8 L10 18 C10 19.5 9 20 8 20 L-8 20 C-9 20 -10 19.5 -10 18 Z"
    s.fill(body, WHITE)
    s.fill("M5 -8 L12 -8 L10 18 C10 19.5 9 20 8 20 L4 20 Z", TINT_GREY)
    s.ink(body)
    for x in (-4.5, 4.5):
        s.line([(x, -2), (x * 0.85, 14)], INK, 2.5)
    lid = rrect_d(-16, -15, 32, 7, 3)
    s.shape(lid, WHITE)
    knob = rrect_d(-5, -20, 10, 6, 2.5)
    s.shape(knob, WHITE)
    s.shape(lid, WHITE)


def icon_speaker(s):
    box = poly_d([(-18, -6), (-10, -6), (1, -16), (1, 16), (-10, 6), (-18, 6)], True)
    s.path(box, fill=INK, stroke=INK, sw=9)
    s.path(box, fill=WHITE, stroke=WHITE, sw=3)
    for r in (9, 17):
        a = arc_pts(1, 0, r, r, 45, -45, step=0.4)
        s.line(a, INK, 11)
    for r in (9, 17):
        a = arc_pts(1, 0, r, r, 45, -45, step=0.4)
        s.line(a, WHITE, 5)


def icon_note(s):
    heads = [(-10, 12), (12, 8)]
    stems = [[(-4, 11), (-4, -12)], [(18, 7), (18, -16)]]
    beam = [(-4, -12), (18, -16)]

    def head(x, y, rx, ry, colour):
        e = Svg()
        e.raw('<ellipse cx="0" cy="0" rx="%s" ry="%s" fill="%s"/>' % (num(rx), num(ry), colour))
        s.group("translate(%s,%s) rotate(-20)" % (num(x), num(y)), e)
    for hx, hy in heads:
        head(hx, hy, 9.5, 7, INK)
    for st in stems:
        s.line(st, INK, 10)
    s.line(beam, INK, 14)
    for hx, hy in heads:
        head(hx, hy, 6.5, 4.2, WHITE)
    for st in stems:
        s.line(st, WHITE, 4)
    s.line(beam, WHITE, 8)


def icon_podium(s):
    shapes = [rrect_d(-19, -1, 13, 19, 2.5), rrect_d(6, 4, 13, 14, 2.5), rrect_d(-6.5, -9, 13, 27, 2.5)]
    for d in shapes:
        s.shape(d, WHITE)
    s.fill(rrect_d(-6.5, 11, 13, 7, 2.5), TINT_GREY)
    for d in shapes:
        s.ink(d)
    star = []
    for i in range(10):
        rr = 7 if i % 2 == 0 else 3.2
        a = math.radians(90 + i * 36)
        star.append((rr * math.cos(a), -17 - rr * math.sin(a)))
    s.path(poly_d(star, True), fill=YELLOW, stroke=INK, sw=2.5)


def key_sprite(name, file, colours, icon, what, round_key=False, size=KEY):
    s = Svg()
    if round_key:
        cx, cy = round_body(s, size, colours)
    else:
        cx, cy = key_body(s, size, colours)
    k = 1.1 * size / 80.0 if not round_key else size / 88.0
    ic = Svg()
    icon(ic)
    s.group("translate(%s,%s) scale(%s)" % (num(cx), num(cy), num(k)), ic)
    write_svg(file, size, size, [s], "%s, %dx%d, origin at its centre." % (what, size, size))
    sprite(name, file, 1, size, size, size // 2, size // 2, what)


def build_keys():
    key_sprite("menu_button_play_sprite", "menu_button_play.svg", KEY_YELLOW, icon_play,
               "big round play button", round_key=True, size=120)
    key_sprite("menu_button_replay_sprite", "menu_button_replay.svg", KEY_YELLOW, icon_replay,
               "big round replay button", round_key=True, size=120)
    key_sprite("menu_button_pause_sprite", "menu_button_pause.svg", KEY_YELLOW, icon_pause,
               "round pause button of a run", round_key=True, size=96)
    key_sprite("menu_button_play_small_sprite", "menu_button_play_small.svg", KEY_YELLOW, icon_play,
               "small go-on key (to the credits)")
    key_sprite("menu_button_replay_small_sprite", "menu_button_replay_small.svg", KEY_YELLOW, icon_replay,
               "small replay key of the pause menu")
    key_sprite("menu_button_score_sprite", "menu_button_score.svg", KEY_TEAL, icon_trophy,
               "scores key, a trophy; also the achievements row icon")
    key_sprite("menu_button_extra_sprite", "menu_button_extra.svg", KEY_TEAL,
               lambda s: icon_gear(s, SEA), "extra key, a cog")
    key_sprite("menu_button_sound_sprite", "menu_button_sound.svg", KEY_TEAL, icon_speaker,
               "sound switch, a speaker")
    key_sprite("menu_button_music_sprite", "menu_button_music.svg", KEY_TEAL, icon_note,
               "music switch, a note")
    key_sprite("menu_button_leaderboard_sprite", "menu_button_leaderboard.svg", KEY_TEAL, icon_podium,
               "leaderboard row icon, a podium")
    key_sprite("menu_button_delete_sprite", "menu_button_delete.svg", KEY_RED, icon_bin,
               "delete-progress key, a bin")
    key_sprite("menu_button_exit_sprite", "menu_button_exit.svg", KEY_RED, icon_back,
               "exit and back key, a turn-back arrow")


# ---------------------------------------------------------------- mission icon, colon

def build_mission_icon():
    s = Svg()
    board = rrect_d(9, 7, 42, 50, 6)
    s.fill(board, WOOD)
    s.fill("M9 45 L51 45 L51 51 C51 54.3 48.3 57 45 57 L15 57 C11.7 57 9 54.3 9 51 Z", WOOD_DARK)
    s.ink(board, 2.5)
    paper = poly_d([(15, 13), (45, 13), (45, 50), (15, 50)], True)
    s.shape(paper, CREAM, 2)
    # a check list: two ticked lines
    for y in (24, 36):
        s.line([(19, y), (23, y + 4), (29, y - 4)], RED, 3)
        s.line([(32, y), (41, y)], INK, 2.5)
    clip = rrect_d(21, 3, 18, 12, 4)
    s.fill(clip, METAL)
    s.line([(24, 7), (30, 7)], METAL_LIGHT, 2)
    s.ink(clip, 2.5)
    s.circle(30, 7, 2, INK)
    write_svg("menu_mission_icon.svg", 60, 60, [s], "mission briefing header icon, a clipboard, 60x60.")
    sprite("menu_mission_icon_sprite", "menu_mission_icon.svg", 1, 60, 60, 30, 30,
           "mission briefing header icon (clipboard)")


def build_colon():
    # the same dots as the ':' of the number font, in a narrow frame
    s = Svg()
    for y in (19, 40.5):
        s.circle(12, y, 4.6 + 3.5, INK)
    for y in (19, 40.5):
        s.circle(12, y, 4.6, WHITE)
    write_svg("menu_numbers_colon.svg", 24, 56, [s], "number-font colon, 24x56, top-left origin.")
    sprite("menu_numbers_colon", "menu_numbers_colon.svg", 1, 24, 56, 0, 0,
           "colon of the number font for pictograms and times; same height and line as font_numbers")


def build_mission_completed_icons():
    # The mission-completed panel's two row icons: fly on (frame 0) and
    # return to the quay for the reward (frame 1), 60x60 each.
    on = Svg()
    disc = rrect_d(6, 6, 48, 48, 24)
    on.fill(disc, YELLOW)
    on.fill("M6 34 C10 48 22 54 30 54 C40 54 50 48 54 34 Z", YELLOW_SHADE)
    on.ink(disc, 2.5)
    tri = poly_d([(24, 18), (42, 30), (24, 42)], True)
    on.shape(tri, WHITE, 2.5)
    back = Svg()
    plate = rrect_d(6, 6, 48, 48, 12)
    back.fill(plate, SEA)
    back.fill("M6 40 L54 40 L54 42 C54 48.6 48.6 54 42 54 L18 54 C11.4 54 6 48.6 6 42 Z", SEA_DEEP)
    back.ink(plate, 2.5)
    # a star over a little reward chest
    chest = rrect_d(18, 30, 24, 14, 3)
    back.shape(chest, WOOD, 2.5)
    back.line([(18, 36), (42, 36)], INK, 2)
    star = []
    import math as _m
    for k in range(10):
        r = 9 if k % 2 == 0 else 4
        a = _m.radians(-90 + k * 36)
        star.append((30 + r * _m.cos(a), 19 + r * _m.sin(a)))
    back.shape(poly_d(star, True), YELLOW_LIGHT, 2)
    write_svg("menu_mission_completed.svg", 60, 60, [on, back],
              "mission-completed panel icons: continue and return, 60x60 each.")
    sprite("menu_mission_completed_sprite", "menu_mission_completed.svg", 2, 60, 60, 30, 30,
           "mission-completed panel: frame 0 continue, frame 1 return for the reward")


# ---------------------------------------------------------------- credits sign

def build_sign():
    s = Svg()
    # a little arrow-shaped wooden signpost pointing along the author line
    s.line([(20, 30), (20, 45)], INK, 9)
    s.line([(20, 30), (20, 45)], WOOD_DARK, 3.5)
    board = "M5 9 L40 9 L51 20.5 L40 32 L5 32 C3.3 32 2.5 31.2 2.5 29.5 L2.5 11.5 C2.5 9.8 3.3 9 5 9 Z"
    s.fill(board, WOOD)
    s.fill("M2.5 25 L45.5 25 L40 32 L5 32 C3.3 32 2.5 31.2 2.5 29.5 Z", WOOD_DARK)
    s.line([(7, 13.5), (30, 13.5)], SOIL_LIGHT, 2.5)
    s.ink(board, 2.5)
    s.circle(9, 20, 1.6, INK)
    s.circle(36, 20, 1.6, INK)
    write_svg("credits_sign.svg", 56, 48, [s], "small signpost at the credits' author line, 56x48.")
    sprite("credits_sign_sprite", "credits_sign.svg", 1, 56, 48, 28, 24,
           "small wooden signpost drawn at the start of the credits' author line")


# ---------------------------------------------------------------- logo lettering
#
# Letters are stroke skeletons in a box whose skeleton runs from y = 0 (top)
# to y = LH (baseline); the stroke itself adds LW/2 all round.

LH = 92.0
LW = 30.0
LSTEP = 1.5        # point spacing along the letters' curves


def letter(ch):
    """Returns (polylines, width of the skeleton box). Each polyline: (points, closed)."""
    H = LH
    if ch == "S":
        w = 56
        top = arc_pts(w / 2, H * 0.255, w / 2, H * 0.255, 22, 270, step=LSTEP)
        bot = arc_pts(w / 2, H - H * 0.255, w / 2 + 1, H * 0.255, 90, -158, step=LSTEP)
        return [(chain(top, bot), False)], w
    if ch == "C":
        w = 58
        return [(arc_pts(w / 2 + 2, H / 2, w / 2 + 2, H / 2, 42, 318, step=LSTEP), False)], w
    if ch == "R":
        w = 56
        rb = H * 0.27
        bx = w - rb
        bowl = chain([(0, H), (0, 0), (bx, 0)], arc_pts(bx, rb, rb, rb, 90, -90, step=LSTEP), [(4, 2 * rb)])
        return [(bowl, False), ([(bx - 10, 2 * rb), (w, H)], False)], w
    if ch == "P":
        w = 52
        rb = H * 0.29
        bx = w - rb
        bowl = chain([(0, H), (0, 0), (bx, 0)], arc_pts(bx, rb, rb, rb, 90, -90, step=LSTEP), [(0, 2 * rb)])
        return [(bowl, False)], w
    if ch == "A":
        w = 70
        k = 7
        legs = [(0, H), (w / 2 - k, 0), (w / 2 + k, 0), (w, H)]
        yb = H * 0.66

        def xat(p0, p1, y):
            return p0[0] + (p1[0] - p0[0]) * (y - p0[1]) / (p1[1] - p0[1])
        bar = [(xat(legs[0], legs[1], yb), yb), (xat(legs[3], legs[2], yb), yb)]
        return [(legs, False), (bar, False)], w
    if ch == "D":
        w = 60
        r = H / 2
        bx = w - r
        return [(chain([(0, 0), (bx, 0)], arc_pts(bx, r, r, r, 90, -90, step=LSTEP), [(0, H)]), True)], w
    if ch == "I":
        return [([(0, 0), (0, H)], False)], 0
    if ch == "V":
        w = 68
        return [([(0, 0), (w / 2 - 4, H), (w / 2 + 4, H), (w, 0)], False)], w
    if ch == "E":
        w = 46
        return [([(w, 0), (0, 0), (0, H), (w, H)], False), ([(0, H / 2), (w - 6, H / 2)], False)], w
    if ch == "K":
        w = 56
        return [([(0, 0), (0, H)], False), ([(w, 0), (2, H * 0.56)], False),
                ([(w * 0.3, H * 0.38), (w, H)], False)], w
    if ch == "O":
        w = 66
        return [(arc_pts(w / 2, H / 2, w / 2, H / 2, 90, 450, step=LSTEP)[:-1], True)], w
    if ch == "T":
        w = 62
        return [([(0, 0), (w, 0)], False), ([(w / 2, 0), (w / 2, H)], False)], w
    if ch == "Y":
        w = 66
        return [([(0, 0), (w / 2, H * 0.5), (w, 0)], False), ([(w / 2, H * 0.5), (w / 2, H)], False)], w
    raise KeyError(ch)


def letter_shine(ch, w):
    """Short highlight streaks of a letter, in the same skeleton box as letter()."""
    H = LH
    v = lambda x, y0, y1: [(x, H * y0), (x, H * y1)]
    if ch == "S":
        return [arc_pts(w / 2, H * 0.255, w / 2, H * 0.255, 150, 100, step=LSTEP)]
    if ch == "C":
        return [arc_pts(w / 2 + 2, H / 2, w / 2 + 2, H / 2, 158, 112, step=LSTEP)]
    if ch == "O":
        return [arc_pts(w / 2, H / 2, w / 2, H / 2, 160, 112, step=LSTEP)]
    if ch in "RPDEK":
        return [v(0, 0.55, 0.12)]
    if ch == "I":
        return [v(0, 0.5, 0.1)]
    if ch == "A":
        k = 7
        p0, p1 = (0, H), (w / 2 - k, 0)
        return [[(p0[0] + (p1[0] - p0[0]) * t, p0[1] + (p1[1] - p0[1]) * t) for t in (0.45, 0.85)]]
    if ch == "V":
        p1 = (w / 2 - 4, H)
        return [[(p1[0] * t, p1[1] * t) for t in (0.1, 0.45)]]
    if ch == "Y":
        return [[(w / 2 * t, H * 0.5 * t) for t in (0.1, 0.6)]]
    if ch == "T":
        return [[(w * 0.12, 0), (w * 0.42, 0)]]
    return []


class Look:
    def __init__(self, face, light, side):
        self.face, self.light, self.side = face, light, side


LOGO_O = 7.0        # outer ink round the whole letter
LOGO_FO = 4.0       # ink between face and extruded side
LOGO_EX = (4.0, 13.0)
LOGO_HALO = 9.0     # cream sticker border round a word
LOGO_HALO_O = 5.0


def word_layout(text, kern=-9.0, tilts=None, bounce=None):
    """Places the letters of a word. Returns [(letter lines, shine lines)] and the width."""
    out = []
    x = 0.0
    for i, ch in enumerate(text):
        lines, w = letter(ch)
        shine = [(p, False) for p in letter_shine(ch, w)]
        pad = LW / 2 + LOGO_O
        cx = x + pad + w / 2
        tilt = tilts[i] if tilts else 0.0
        dy = bounce[i] if bounce else 0.0

        def place(group):
            placed = []
            for pts, closed in group:
                q = [(px - w / 2, py - LH / 2) for px, py in pts]
                q = rotate_pts(q, 0, 0, tilt)
                placed.append(([(cx + px, LH / 2 + dy + py) for px, py in q], closed))
            return placed
        out.append((place(lines), place(shine)))
        x += w + 2 * pad + kern
    return out, x - kern


def moved(lines, dx, dy, k=1.0, ox=0.0, oy=0.0):
    return [([(ox + (x + dx) * k, oy + (y + dy) * k) for x, y in pts], c) for pts, c in lines]


def stroke_all(s, lines, colour, width):
    for pts, closed in lines:
        s.line(pts, colour, width, closed)


def draw_word(s, letters, look, k, ox, oy):
    """letters: output of word_layout. k scales, (ox, oy) places the word."""
    ex, ey = LOGO_EX
    steps = [i / 4.0 for i in range(5)]
    # sticker border round the whole word (so wide that three steps sweep it smoothly)
    halo_steps = [0.0, 0.5, 1.0]
    for t in halo_steps:
        for lines, _ in letters:
            stroke_all(s, moved(lines, ex * t, ey * t, k, ox, oy), INK,
                       (LW + 2 * LOGO_O + 2 * LOGO_HALO + 2 * LOGO_HALO_O) * k)
    for t in halo_steps:
        for lines, _ in letters:
            stroke_all(s, moved(lines, ex * t, ey * t, k, ox, oy), CREAM,
                       (LW + 2 * LOGO_O + 2 * LOGO_HALO) * k)
    for lines, shine in letters:
        # outer ink of the letter and its extruded side, then the face
        for t in steps:
            stroke_all(s, moved(lines, ex * t, ey * t, k, ox, oy), INK, (LW + 2 * LOGO_O) * k)
        for t in steps[1:]:
            stroke_all(s, moved(lines, ex * t, ey * t, k, ox, oy), look.side, LW * k)
        stroke_all(s, moved(lines, 0, 0, k, ox, oy), INK, (LW + 2 * LOGO_FO) * k)
        stroke_all(s, moved(lines, 0, 0, k, ox, oy), look.face, LW * k)
        stroke_all(s, moved(shine, -LW * 0.2, -LW * 0.2, k, ox, oy), look.light, LW * 0.22 * k)


def logo_machine(s, cx, cy, deg, k=1.0):
    """The stubby yellow machine nosing down into the dive, drill first."""
    m = Svg()
    # tail propeller, spinning: a pair of blades seen edge on
    m.line([(-52, 0), (-44, 0)], INK, 9)
    m.line([(-52, 0), (-44, 0)], METAL, 3.5)
    blades = "M-56 0 C-61 -12 -61 -24 -56 -26 C-51 -24 -51 -12 -56 0 C-51 12 -51 24 -56 26 C-61 24 -61 12 -56 0 Z"
    m.fill(blades, WOOD)
    m.line([(-57.5, -19), (-57.5, -8)], SOIL_LIGHT, 2)
    m.ink(blades, 3)
    m.circle(-56, 0, 3.2, METAL_DARK, INK, 2)
    # tail fin
    fin = "M-36 -16 C-42 -30 -44 -38 -39 -40 C-32 -41 -24 -28 -16 -18 Z"
    m.fill(fin, RED)
    m.line([(-38, -34), (-32, -26)], RED_LIGHT, 3)
    m.ink(fin, 3)
    # canopy, half sunk into the body
    m.circle(10, -20, 16, GLASS)
    m.line(arc_pts(10, -20, 11, 11, 165, 105), WHITE, 3.5)
    m.circle(16.5, -29, 2.2, WHITE)
    m.circle(10, -20, 16, "none", INK, 3)
    # drill nose with its grooves
    cone = "M34 -20 L80 0 L34 20 Z"
    m.fill(cone, METAL)
    m.fill("M34 7 L62 7.8 L80 0 L34 20 Z", METAL_DARK)
    m.line([(39, -13), (54, -9)], METAL_LIGHT, 3)
    for x in (45, 57, 68):
        h = 20 * (80 - x) / 46.0
        m.line([(x - 4, -h + 3), (x + 4, h - 3)], INK, 2.5)
    m.ink(cone, 3)
    # body
    body = "M-46 0 C-46 -20 -26 -26 -4 -26 C18 -26 34 -18 34 0 C34 18 18 26 -4 26 C-26 26 -46 20 -46 0 Z"
    m.fill(body, YELLOW)
    m.fill("M-45 9 C-32 19 16 21 33 7 C30 19 16 26 -4 26 C-26 26 -40 20 -45 9 Z", YELLOW_SHADE)
    m.line([(-34, -14), (-12, -20)], YELLOW_LIGHT, 5)
    m.ink(body, 3)
    # nose collar between body and drill
    collar = rrect_d(28, -18, 10, 36, 4)
    m.shape(collar, RED)
    m.line([(31, -13), (31, -2)], RED_LIGHT, 2.5)
    m.ink(collar, 3)
    # seam and rivets
    m.path("M-18 -25 C-22 -8 -22 8 -18 25", fill="none", stroke=INK, sw=2)
    for y in (-13, 0, 13):
        m.circle(-13 if y else -14.5, y, 1.8, INK)
    s.group("translate(%s,%s) rotate(%s) scale(%s)" % (num(cx), num(cy), num(deg), num(k)), m)


def scrap_nut(s, x, y, r, deg):
    """A loose hex nut, a bit of the scrap the machine collects."""
    m = Svg()
    hexa = [(r * math.cos(math.radians(60 * i)), r * math.sin(math.radians(60 * i))) for i in range(6)]
    d = poly_d(hexa, True)
    m.fill(d, METAL)
    m.fill(poly_d([hexa[0], hexa[1], hexa[2], hexa[3], (hexa[3][0] * 0.6, hexa[3][1] + r * 0.35),
                   (hexa[0][0] * 0.6, hexa[0][1] + r * 0.35)], True), METAL_DARK)
    m.line([hexa[3], hexa[4], hexa[5]], METAL_LIGHT, 3)
    m.ink(d, 3)
    m.circle(0, 0, r * 0.42, CREAM)
    m.circle(0, 0, r * 0.42, "none", INK, 3)
    s.group("translate(%s,%s) rotate(%s)" % (num(x), num(y), num(deg)), m)


def bubble(s, x, y, r):
    s.circle(x, y, r, GLASS)
    s.circle(x - r * 0.35, y - r * 0.35, max(1.2, r * 0.3), WHITE)
    s.circle(x, y, r, "none", INK, 3 if r > 6 else 2)


LOGO_W, LOGO_H = 720, 420
LOGO_NUDGE = 10.0   # the machine makes the lower line heavy on the right


def logo_frame(top_word, bottom_word, top_tilt, bot_tilt, top_bounce, bot_bounce, k_top, k_bot):
    s = Svg()
    yellow = Look(YELLOW, YELLOW_LIGHT, YELLOW_SHADE)
    red = Look(RED, RED_LIGHT, RED_SHADE)
    top, wt = word_layout(top_word, tilts=top_tilt, bounce=top_bounce)
    bot, wb = word_layout(bottom_word, tilts=bot_tilt, bounce=bot_bounce)
    pad = LW / 2 + LOGO_O + LOGO_HALO + LOGO_HALO_O
    ht = (LH + 2 * pad) * k_top
    hb = (LH + 2 * pad) * k_bot
    gap = -34.0
    total = ht + hb + gap + LOGO_EX[1] * (k_top + k_bot)
    y0 = (LOGO_H - total) / 2
    machine_w = 236.0
    ox_t = (LOGO_W - wt * k_top) / 2 + LOGO_NUDGE
    ox_b = (LOGO_W - (wb * k_bot + machine_w)) / 2 + LOGO_NUDGE
    oy_t = y0 + pad * k_top
    oy_b = y0 + ht + LOGO_EX[1] * k_top + gap + pad * k_bot
    draw_word(s, bot, red, k_bot, ox_b, oy_b)
    draw_word(s, top, yellow, k_top, ox_t, oy_t)
    # the machine dives in to the right of the lower word, trailing bubbles
    mx = ox_b + wb * k_bot + machine_w * 0.5 - 6
    my = oy_b + LH * k_bot * 0.62
    for bx, by, br in ((-100, -84, 15), (-134, -124, 10.5), (-104, -158, 7.5)):
        bubble(s, mx + bx, my + by, br)
    logo_machine(s, mx, my, 30, 1.8)
    scrap_nut(s, ox_t + 2, oy_t - 16, 22, 12)
    return s


def build_logo():
    en = logo_frame("SCRAP", "DIVE",
                    [-5, 3, -2, 4, -3], [4, -3, 3, -4],
                    [4, -3, 2, -4, 3], [-2, 3, -3, 2],
                    1.08, 1.3)
    sv = logo_frame("SKROT", "DYK",
                    [-5, 3, -2, 4, -3], [4, -3, 3],
                    [4, -3, 2, -4, 3], [-2, 3, -3],
                    1.08, 1.3)
    write_svg("logo.svg", LOGO_W, LOGO_H, [en, sv],
              "title logo, 2 frames of %dx%d: 0 English, 1 Swedish." % (LOGO_W, LOGO_H))
    sprite("logo_sprite", "logo.svg", 2, LOGO_W, LOGO_H, LOGO_W // 2, LOGO_H // 2,
           "title logo, frame 0 English (SCRAP DIVE), frame 1 Swedish (SKROT DYK); drawn at the view centre")


# ---------------------------------------------------------------- asset table

def write_ini():
    # These sections belong in data/assets.ini.
    print_sprite_table(["; Menu art: plate pieces, keys, icons, logo and credits sign.",
                        "; Generated by tools/make_menu_art.py; edit that script, not this file.", ""], SPRITES)


def main():
    build_plate()
    build_mission_completed_icons()
    build_arrow()
    build_keys()
    build_mission_icon()
    build_colon()
    build_sign()
    build_logo()
    write_ini()
    print("wrote %d menu sprites" % len(SPRITES))


if __name__ == "__main__":
    run(main)
