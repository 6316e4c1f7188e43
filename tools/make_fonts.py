#!/usr/bin/env python3
"""Builds scrapdive's two sprite fonts as SVG strips.

    data/art/font_numbers.svg   16 frames of 40 x 56, codes 48..63
    data/art/font_text.svg     193 frames of 48 x 56, codes 63..255 (Latin-1)
and prints their sections of data/assets.ini.

Every glyph is a handful of stroke skeletons (polylines, arcs, curves) plus a
few round dots, all in pixel units of its frame.  A glyph is emitted twice:
first the skeletons stroked thick in the outline colour, then the same
skeletons stroked thinner in white on top, with round caps and joins.  That
gives the chunky, outlined, rounded cartoon look from STYLE.md and only needs
the plain SVG features our loader (nanosvg inside SDL_image) understands.

Run from anywhere:  python3 tools/make_fonts.py
"""

import math
import os
import sys

from palette import art_path, chain, emit_table, num, run

INK = "#1b1b2a"
WHITE = "#ffffff"


# --------------------------------------------------------------------------
# geometry helpers (y grows downwards, angles in degrees, 90 = up)

def arc(cx, cy, rx, ry, a0, a1):
    """Points along an elliptical arc from angle a0 to a1."""
    span = math.radians(abs(a1 - a0))
    n = max(2, int(math.ceil(span * max(rx, ry) / 0.6)))
    pts = []
    for i in range(n + 1):
        t = math.radians(a0 + (a1 - a0) * i / n)
        pts.append((cx + rx * math.cos(t), cy - ry * math.sin(t)))
    return pts


def quad(p0, c, p1, n=14):
    pts = []
    for i in range(n + 1):
        t = i / n
        u = 1 - t
        pts.append((u * u * p0[0] + 2 * u * t * c[0] + t * t * p1[0],
                    u * u * p0[1] + 2 * u * t * c[1] + t * t * p1[1]))
    return pts


def cubic(p0, c0, c1, p1, n=18):
    pts = []
    for i in range(n + 1):
        t = i / n
        u = 1 - t
        pts.append((u ** 3 * p0[0] + 3 * u * u * t * c0[0] + 3 * u * t * t * c1[0] + t ** 3 * p1[0],
                    u ** 3 * p0[1] + 3 * u * u * t * c0[1] + 3 * u * t * t * c1[1] + t ** 3 * p1[1]))
    return pts


def wave(x0, x1, ymid, amp):
    """A tilde: hump up on the left, dip on the right."""
    n = 24
    return [(x0 + (x1 - x0) * i / n, ymid - amp * math.sin(2 * math.pi * i / n)) for i in range(n + 1)]


def x_on(p0, p1, y):
    """x where the segment p0-p1 crosses height y."""
    return p0[0] + (p1[0] - p0[0]) * (y - p0[1]) / (p1[1] - p0[1])


# --------------------------------------------------------------------------
# glyph model

class Glyph:
    """Skeleton items:  ('s', points, closed, white_width, outline)
                        ('d', x, y, white_radius, outline)"""

    def __init__(self, sw, ow):
        self.sw = sw
        self.ow = ow
        self.items = []

    def s(self, pts, w=None, o=None, closed=False):
        self.items.append(("s", list(pts), closed, self.sw if w is None else w, self.ow if o is None else o))
        return self

    def loop(self, pts, w=None, o=None):
        return self.s(pts, w, o, closed=True)

    def dot(self, x, y, r=None, o=None):
        self.items.append(("d", x, y, self.sw / 2 if r is None else r, self.ow if o is None else o))
        return self

    def add(self, other):
        self.items.extend(other.copy().items)
        return self

    def copy(self):
        g = Glyph(self.sw, self.ow)
        for it in self.items:
            if it[0] == "s":
                g.items.append(("s", list(it[1]), it[2], it[3], it[4]))
            else:
                g.items.append(it)
        return g

    def map(self, f):
        """New glyph with every skeleton point passed through f."""
        g = Glyph(self.sw, self.ow)
        for it in self.items:
            if it[0] == "s":
                g.items.append(("s", [f(p) for p in it[1]], it[2], it[3], it[4]))
            else:
                x, y = f((it[1], it[2]))
                g.items.append(("d", x, y, it[3], it[4]))
        return g

    def moved(self, dx, dy=0.0):
        return self.map(lambda p: (p[0] + dx, p[1] + dy))

    def skeleton_box(self):
        xs, ys = [], []
        for it in self.items:
            if it[0] == "s":
                xs += [p[0] for p in it[1]]
                ys += [p[1] for p in it[1]]
            else:
                xs.append(it[1])
                ys.append(it[2])
        return min(xs), min(ys), max(xs), max(ys)

    def ink_box(self):
        x0 = y0 = 1e9
        x1 = y1 = -1e9
        for it in self.items:
            if it[0] == "s":
                h = it[3] / 2 + it[4]
                for x, y in it[1]:
                    x0, y0, x1, y1 = min(x0, x - h), min(y0, y - h), max(x1, x + h), max(y1, y + h)
            else:
                h = it[3] + it[4]
                x, y = it[1], it[2]
                x0, y0, x1, y1 = min(x0, x - h), min(y0, y - h), max(x1, x + h), max(y1, y + h)
        return x0, y0, x1, y1


def path_d(pts, closed):
    d = "M%s %s" % (num(pts[0][0]), num(pts[0][1]))
    for x, y in pts[1:]:
        d += " L%s %s" % (num(x), num(y))
    if closed:
        d += " Z"
    return d


def glyph_svg(g, dx):
    """Outline layer first, white layer on top, inside one translated group."""
    out = ['<g transform="translate(%s,0)">' % num(dx)]
    for layer in ("ink", "white"):
        for it in g.items:
            if it[0] == "s":
                _, pts, closed, w, o = it
                width = w + 2 * o if layer == "ink" else w
                colour = INK if layer == "ink" else WHITE
                out.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" '
                           'stroke-linecap="round" stroke-linejoin="round"/>'
                           % (path_d(pts, closed), colour, num(width)))
            else:
                _, x, y, r, o = it
                rad = r + o if layer == "ink" else r
                colour = INK if layer == "ink" else WHITE
                out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (num(x), num(y), num(rad), colour))
    out.append("</g>")
    return "\n".join(out)


def write_strip(path, frame_w, frame_h, frames, comment):
    """frames: list of (glyph or None, x offset inside the frame)."""
    width = frame_w * len(frames)
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!-- %s -->' % comment,
             '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
             % (width, frame_h, width, frame_h)]
    for k, (g, dx) in enumerate(frames):
        if g is None:
            continue
        lines.append(glyph_svg(g, k * frame_w + dx))
    lines.append("</svg>")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


# --------------------------------------------------------------------------
# numbers font: 40 x 56 frames, codes 48..63, glyphs centred, 44 px tall

NUM_W, NUM_H = 40, 56
NS, NO = 7.0, 3.5             # white stroke, outline
NH = NS / 2 + NO              # half of the full inked stroke
NT = 6 + NH                   # skeleton top  (ink top at y=6)
NB = 50 - NH                  # skeleton bottom (ink bottom at y=50)
NM = (NT + NB) / 2            # middle


def num_glyphs():
    G = lambda: Glyph(NS, NO)
    w = 18.0
    g = {}
    g["0"] = G().loop(arc(w / 2, NM, w / 2, (NB - NT) / 2, 90, 450)[:-1])
    g["1"] = G().s([(3, NT + 6), (10.5, NT), (10.5, NB)]).s([(3, NB), (18, NB)])
    r2 = 7.5
    top2 = arc(w / 2, NT + r2, w / 2, r2, 165, -28)
    g["2"] = G().s(chain(top2, [(0.5, NB), (w, NB)]))
    ry3 = (NB - NT) / 4
    g["3"] = G().s(chain(arc(w / 2, NT + ry3, 8.0, ry3, 155, -90), [(4.5, NM)])) \
                .s(chain([(4.5, NM)], arc(w / 2, NB - ry3, w / 2, ry3, 90, -155)))
    g["4"] = G().s([(13, NB), (13, NT), (0, 33.5), (18.5, 33.5)])
    ry5 = 8.3
    bowl5 = arc(8.5, NB - ry5, 9.5, ry5, 128, -150)
    g["5"] = G().s(chain([(17, NT), (2.5, NT)], [(bowl5[0][0] - 0.6, bowl5[0][1])], bowl5))
    ry6 = 8.3
    g["6"] = G().loop(arc(w / 2, NB - ry6, w / 2, ry6, 90, 450)[:-1]) \
                .s(chain(arc(w / 2 + 0.5, NM, w / 2 + 0.5, (NB - NT) / 2, 62, 180), [(0, NB - ry6)]))
    g["7"] = G().s([(0, NT), (w, NT), (6, NB)])
    ry8a = 6.9
    ry8b = (NB - NT) / 2 - ry8a
    g["8"] = G().loop(arc(w / 2, NT + ry8a, 7.8, ry8a, 90, 450)[:-1]) \
                .loop(arc(w / 2, NB - ry8b, w / 2, ry8b, 90, 450)[:-1])
    g["9"] = g["6"].map(lambda p: (w - p[0], NT + NB - p[1]))
    g[":"] = G().dot(w / 2, 19, 4.6).dot(w / 2, 40.5, 4.6)
    # the ';' slot holds the per-cent sign
    pc = G()
    pc.loop(arc(4.5, 17.5, 4.5, 5.5, 90, 450)[:-1], w=4.0)
    pc.loop(arc(19.5, 38.5, 4.5, 5.5, 90, 450)[:-1], w=4.0)
    pc.s([(21, NT), (3, NB)], w=5.0)
    g[";"] = pc
    g["<"] = G().s([(17, 16.5), (1, NM), (17, 39.5)])
    g["="] = G().s([(1, 21.5), (17, 21.5)]).s([(1, 34.5), (17, 34.5)])
    g[">"] = G().s([(1, 16.5), (17, NM), (1, 39.5)])
    q = G()
    q.s(chain(arc(w / 2, NT + 7.5, w / 2, 7.5, 160, -40), [(w / 2 + 0.2, 30.5), (w / 2, 31.5)]))
    q.dot(w / 2, 50 - NO - 4.6, 4.6)
    g["?"] = q
    return g


# --------------------------------------------------------------------------
# text font: 48 x 56 frames, codes 63..255, proportional

TXT_W, TXT_H = 48, 56
S, O = 5.0, 3.0               # white stroke, outline
H = S / 2 + O                 # 5.5
B = 44 - H                    # baseline skeleton (ink baseline y=44)
C = 10 + H                    # cap skeleton (ink cap top y=10, cap height 34)
X = 19 + H                    # x-height skeleton (ink x-height 25)
A = 9 + H                     # ascender skeleton
D = 53 - H                    # descender skeleton (ink bottom y=53)
M = (B + C) / 2               # cap middle
XM = (B + X) / 2              # x-height middle

SA = 4.4                      # white stroke of accents
CAP_ACC = 18.5                # skeleton cap line for accented capitals
CAP_ZONE = (4.2, 13.0)        # white band for accents over capitals
LOW_ZONE = (7.5, 18.5)        # white band for accents over lowercase
RING_ZONES = {True: (4.2, 14.6), False: (5.6, 18.6)}   # rings get a taller band


def G():
    return Glyph(S, O)


def ell(cx, cy, rx, ry):
    return arc(cx, cy, rx, ry, 90, 450)[:-1]


def base_glyphs():
    g = {}
    # ---- capitals
    g["A"] = G().s([(0, B), (10.5, C), (21, B)]).s([(x_on((0, B), (10.5, C), 31.5), 31.5),
                                                      (x_on((21, B), (10.5, C), 31.5), 31.5)])
    g["B"] = G().s(chain([(0, B), (0, C), (11, C)], arc(11, C + 5.5, 5.5, 5.5, 90, -90), [(0, C + 11)])) \
                .s(chain([(0, C + 11), (12, C + 11)], arc(12, B - 6, 6, 6, 90, -90), [(0, B)]))
    g["C"] = G().s(arc(11, M, 11, 11.5, 47, 313))
    g["D"] = G().loop(chain([(0, B), (0, C), (8.5, C)], arc(8.5, M, 11.5, 11.5, 90, -90)))
    g["E"] = G().s([(16, C), (0, C), (0, B), (16, B)]).s([(0, M), (13, M)])
    g["F"] = G().s([(16, C), (0, C), (0, B)]).s([(0, M), (13, M)])
    g["G"] = G().s(chain(arc(11, M, 11, 11.5, 50, 354), [(22, M - 0.5), (15, M - 0.5)]))
    g["H"] = G().s([(0, C), (0, B)]).s([(19, C), (19, B)]).s([(0, M), (19, M)])
    g["I"] = G().s([(0, C), (0, B)])
    g["J"] = G().s(chain([(14, C), (14, B - 6.5)], arc(7, B - 6.5, 7, 6.5, 0, -165)))
    g["K"] = G().s([(0, C), (0, B)]).s([(18, C), (0, 30)]) \
                .s([(6, C + (30 - C) * (12 / 18)), (18.5, B)])
    g["L"] = G().s([(0, C), (0, B), (15, B)])
    g["M"] = G().s([(0, B), (0, C), (14, 31), (28, C), (28, B)])
    g["N"] = G().s([(0, B), (0, C), (19, B), (19, C)])
    g["O"] = G().loop(ell(11.5, M, 11.5, 11.5))
    g["P"] = G().s(chain([(0, B), (0, C), (11, C)], arc(11, C + 6, 6, 6, 90, -90), [(0, C + 12)]))
    g["Q"] = G().loop(ell(11.5, M, 11.5, 11.5)).s([(14.5, 33.5), (23, B + 2)])
    g["R"] = G().s(chain([(0, B), (0, C), (11, C)], arc(11, C + 6, 6, 6, 90, -90), [(0, C + 12)])) \
                .s([(9, C + 12), (17.5, B)])
    g["S"] = G().s(chain(arc(9, C + 5.5, 8.5, 5.5, 28, 270), arc(9, B - 6, 9, 6, 90, -152)))
    g["T"] = G().s([(0, C), (20, C)]).s([(10, C), (10, B)])
    g["U"] = G().s(chain([(0, C), (0, B - 8)], arc(9.5, B - 8, 9.5, 8, 180, 360), [(19, C)]))
    g["V"] = G().s([(0, C), (10.5, B), (21, C)])
    g["W"] = G().s([(0, C), (8, B), (16.5, C + 5), (25, B), (33, C)])
    g["X"] = G().s([(0, C), (20, B)]).s([(20, C), (0, B)])
    g["Y"] = G().s([(0, C), (10.5, 28), (21, C)]).s([(10.5, 28), (10.5, B)])
    g["Z"] = G().s([(0, C), (18, C), (0, B), (18, B)])

    # ---- lowercase
    g["a"] = G().loop(ell(7, XM, 7, 7)).s([(14, X), (14, B)])
    g["b"] = G().s([(0, A), (0, B)]).loop(ell(7, XM, 7, 7))
    g["c"] = G().s(arc(7, XM, 7, 7, 48, 312))
    g["d"] = G().s([(14, A), (14, B)]).loop(ell(7, XM, 7, 7))
    g["e"] = G().s(chain([(0.5, XM), (14, XM)], arc(7, XM, 7, 7, 0, 318)))
    g["f"] = G().s(chain([(3, B), (3, A + 5)], arc(8, A + 5, 5, 5, 180, 40))).s([(0, X), (9.5, X)])
    g["g"] = G().loop(ell(7, XM, 7, 7)).s(chain([(14, X), (14, D - 4)], arc(7.5, D - 4, 6.5, 4, 0, -168)))
    g["h"] = G().s([(0, A), (0, B)]).s(chain(arc(7, X + 6, 7, 6, 180, 0), [(14, B)]))
    g["i"] = G().s([(0, X), (0, B)]).dot(0, 15.0, 3.0)
    g["j"] = G().s(chain([(5, X), (5, D - 3.5)], arc(1.5, D - 3.5, 3.5, 3.5, 0, -155))).dot(5, 15.0, 3.0)
    g["k"] = G().s([(0, A), (0, B)]).s([(13, X), (0, 34)]) \
                .s([(5, X + (34 - X) * (8 / 13)), (14, B)])
    g["l"] = G().s(chain([(0, A), (0, B - 4)], arc(4, B - 4, 4, 4, 180, 270), [(4.5, B)]))
    g["m"] = G().s([(0, X), (0, B)]).s(chain(arc(5.5, X + 5, 5.5, 5, 180, 0), [(11, B)])) \
                .s(chain(arc(16.5, X + 5, 5.5, 5, 180, 0), [(22, B)]))
    g["n"] = G().s([(0, X), (0, B)]).s(chain(arc(7, X + 6, 7, 6, 180, 0), [(14, B)]))
    g["o"] = G().loop(ell(7.5, XM, 7.5, 7))
    g["p"] = G().s([(0, X), (0, D)]).loop(ell(7, XM, 7, 7))
    g["q"] = G().s([(14, X), (14, D)]).loop(ell(7, XM, 7, 7))
    g["r"] = G().s([(0, X), (0, B)]).s(arc(6, X + 6, 6, 6, 180, 50))
    g["s"] = G().s(chain(arc(6.5, X + 3.5, 6, 3.5, 30, 270), arc(6.5, B - 3.5, 6.5, 3.5, 90, -150)))
    g["t"] = G().s(chain([(3, X - 6.5), (3, B - 4)], arc(7, B - 4, 4, 4, 180, 270), [(9, B)])) \
                .s([(0, X), (9.5, X)])
    g["u"] = G().s(chain([(0, X), (0, B - 6)], arc(7, B - 6, 7, 6, 180, 360))).s([(14, X), (14, B)])
    g["v"] = G().s([(0, X), (7.5, B), (15, X)])
    g["w"] = G().s([(0, X), (6, B), (12, X + 3), (18, B), (24, X)])
    g["x"] = G().s([(0, X), (14, B)]).s([(14, X), (0, B)])
    ytail = ((15, X), (4.5, D))
    g["y"] = G().s([ytail[0], ytail[1]]).s([(0, X), (x_on(ytail[0], ytail[1], B), B)])
    g["z"] = G().s([(0, X), (13, X), (0, B), (13, B)])

    # ---- ASCII symbols in range
    q = G()
    q.s(chain(arc(7, C + 6.5, 7, 6.5, 165, -38), [(7.6, 29.0), (7.5, 30.5)]))
    q.dot(7.5, 44 - O - 3.0, 3.0)
    g["?"] = q
    at = G()
    at.loop(ell(12.5, 29.5, 4.8, 5.2), w=4.0, o=2.5)
    at.s(chain([(17.5, 24), (17.5, 33)], quad((17.5, 33), (17.5, 36.5), (21, 36.5)),
               quad((21, 36.5), (26.5, 36.5), (26.5, 29)), arc(13, 29, 13.5, 13.5, 0, 300)), w=4.0, o=2.5)
    g["@"] = at
    g["["] = G().s([(8, C - 3.5), (0, C - 3.5), (0, B + 4.5), (8, B + 4.5)])
    g["\\"] = G().s([(0, C - 1), (13, B + 1)])
    g["]"] = G().s([(0, C - 3.5), (8, C - 3.5), (8, B + 4.5), (0, B + 4.5)])
    g["^"] = G().s([(0, 23), (6.5, C), (13, 23)])
    g["_"] = G().s([(0, D - 0.5), (18, D - 0.5)])
    g["`"] = G().s([(0, C - 2.5), (5, C + 2.5)], w=SA)
    brace = chain(quad((9, C - 3.5), (3.5, C - 3.5), (3.5, C + 2.5)), [(3.5, M - 4)],
                  quad((3.5, M - 4), (3.5, M), (0, M)), quad((0, M), (3.5, M), (3.5, M + 4)),
                  [(3.5, B - 1.5)], quad((3.5, B - 1.5), (3.5, B + 4.5), (9, B + 4.5)))
    g["{"] = G().s(brace)
    g["|"] = G().s([(0, A - 3), (0, D)])
    g["}"] = G().s([(9 - x, y) for x, y in brace])
    g["~"] = G().s(wave(0, 17, 29, 2.6))
    return g


# ---- accent marks: each builder returns a Glyph of marks centred on cx inside
#      the white band (top, bottom)

def mark_grave(cx, zone):
    t, b = zone[0] + SA / 2, zone[1] - SA / 2
    return G().s([(cx - 3.2, t), (cx + 2.4, b)], w=SA)


def mark_acute(cx, zone):
    t, b = zone[0] + SA / 2, zone[1] - SA / 2
    return G().s([(cx + 3.2, t), (cx - 2.4, b)], w=SA)


def mark_circ(cx, zone):
    t, b = zone[0] + SA / 2, zone[1] - SA / 2
    return G().s([(cx - 6, b), (cx, t), (cx + 6, b)], w=SA)


def mark_tilde(cx, zone):
    mid = (zone[0] + zone[1]) / 2
    amp = min(2.2, (zone[1] - zone[0] - SA) / 2)
    return G().s(wave(cx - 6.5, cx + 6.5, mid, amp), w=SA)


def mark_dia(cx, zone, gap=5.4):
    r = min(3.4, (zone[1] - zone[0]) / 2)
    mid = (zone[0] + zone[1]) / 2
    return G().dot(cx - gap, mid, r).dot(cx + gap, mid, r)


def mark_ring(cx, zone, wr=3.0):
    outer = (zone[1] - zone[0]) / 2
    r = outer - wr / 2
    mid = (zone[0] + zone[1]) / 2
    return G().loop(ell(cx, mid, r, r), w=wr)


def mark_cedilla(cx, base_y):
    return G().s(chain([(cx, base_y), (cx + 0.3, base_y + 3.5)],
                       arc(cx + 0.3, base_y + 6.0, 3.4, 2.5, 90, -90), [(cx - 3.0, base_y + 8.5)]), w=4.0)


MARKS = {
    "grave": mark_grave, "acute": mark_acute, "circ": mark_circ,
    "tilde": mark_tilde, "dia": mark_dia, "ring": mark_ring,
}


def centre_x(g):
    x0, _, x1, _ = g.skeleton_box()
    return (x0 + x1) / 2


def squash_cap(g):
    """Shorter capital so an accent fits above it inside the frame."""
    k = (B - CAP_ACC) / (B - C)
    return g.map(lambda p: (p[0], B - (B - p[1]) * k))


def accented(base, mark, cap, cx=None, **kw):
    g = squash_cap(base) if cap else base.copy()
    if cx is None:
        cx = centre_x(base)
    if mark == "ring":
        zone = RING_ZONES[cap]
        kw.setdefault("wr", 2.6 if cap else 3.0)
    else:
        zone = CAP_ZONE if cap else LOW_ZONE
    g.add(MARKS[mark](cx, zone, **kw))
    return g


def small_digit(nd, ch, scale, dx, dy):
    """A numbers-font digit shrunk for superscripts and fractions."""
    src = nd[ch]
    g = src.map(lambda p: (p[0] * scale + dx, (p[1] - NT) * scale + dy))
    out = Glyph(3.0, 2.4)
    for it in g.items:
        if it[0] == "s":
            out.items.append(("s", it[1], it[2], 3.0, 2.4))
        else:
            out.items.append(("d", it[1], it[2], 1.8, 2.4))
    return out


def text_glyphs():
    g = base_glyphs()
    nd = num_glyphs()
    out = {}
    for ch, gl in g.items():
        out[ord(ch)] = gl

    # ---- Latin-1 punctuation and signs, 161..191
    out[0xA1] = G().dot(0, X - 1.5, 3.0).s([(0, 32.5), (0, D)])                       # ¡
    out[0xA2] = G().s(arc(7, XM, 7, 7, 48, 312)).s([(7.5, X - 5), (7.5, B + 5)])       # ¢
    out[0xA3] = G().s(chain(arc(10.5, C + 6, 6, 6, 25, 180), [(4.5, 32.5)],
                            quad((4.5, 32.5), (4.5, B), (0, B)), [(17, B)])) \
                   .s([(0, 28.5), (11, 28.5)])                                         # £
    cur = G().loop(ell(9, 29, 5.5, 5.5), w=4.0)
    for a in (45, 135, 225, 315):
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        cur.s([(9 + 6.5 * ca, 29 - 6.5 * sa), (9 + 9.5 * ca, 29 - 9.5 * sa)], w=4.0)
    out[0xA4] = cur                                                                    # ¤
    out[0xA5] = G().s([(0, C), (10.5, 26), (21, C)]).s([(10.5, 26), (10.5, B)]) \
                   .s([(3.5, 31.5), (17.5, 31.5)])                                     # ¥
    out[0xA6] = G().s([(0, A - 2), (0, 26)]).s([(0, 34.5), (0, D)])                    # ¦
    sec = G()
    sec.s(chain(arc(6.5, C + 3.5, 6, 3.5, 30, 270), arc(6.5, C + 11.5, 6.5, 4.5, 90, -90), [(4, C + 16)]),
          w=4.2)
    sec.s(chain([(9, C + 7)], arc(6.5, C + 11.5, 6.5, 4.5, 90, 270), [(6.5, C + 16)],
                arc(6.5, C + 19.5, 6.5, 3.5, 90, -150)), w=4.2)
    sec = sec.moved(0, 1.5)
    out[0xA7] = sec                                                                    # §
    out[0xA8] = mark_dia(6, LOW_ZONE, gap=5.4)                                         # ¨
    cop = G().loop(ell(14, M, 13.5, 13.5), w=3.6, o=2.6) \
             .s(arc(14, M, 6, 6.5, 50, 310), w=4.4, o=2.6)
    out[0xA9] = cop                                                                    # ©
    sa_ = Glyph(3.4, 2.5)
    sa_.loop(ell(4.2, 17, 4.2, 4.2)).s([(8.4, 12.8), (8.4, 21.2)]).s([(0, 27), (8.4, 27)])
    out[0xAA] = sa_                                                                    # ª
    out[0xAB] = G().s([(6, X + 1), (0, XM), (6, B - 1)]).s([(15, X + 1), (9, XM), (15, B - 1)])  # «
    out[0xAC] = G().s([(0, 28), (16, 28), (16, 34.5)])                                 # ¬
    out[0xAD] = G().s([(0, 30), (10, 30)])                                             # soft hyphen
    reg = G().loop(ell(14, M, 13.5, 13.5), w=3.6, o=2.6)
    reg.s(chain([(10.5, M + 7), (10.5, M - 6.5), (15, M - 6.5)], arc(15, M - 3.2, 3.3, 3.3, 90, -90),
                [(10.5, M + 0.1)]), w=3.8, o=2.6)
    reg.s([(14.5, M + 0.1), (18, M + 7)], w=3.8, o=2.6)
    out[0xAE] = reg                                                                    # ®
    out[0xAF] = G().s([(0, 13), (14, 13)], w=SA)                                       # ¯
    out[0xB0] = G().loop(ell(5.5, 17, 4.6, 4.6), w=3.4)                                # °
    out[0xB1] = G().s([(0, 26), (16, 26)]).s([(8, 19), (8, 33)]).s([(0, 40.5), (16, 40.5)])  # ±
    out[0xB2] = small_digit(nd, "2", 0.42, 0, 12)                                      # ²
    out[0xB3] = small_digit(nd, "3", 0.42, 0, 12)                                      # ³
    out[0xB4] = mark_acute(3, LOW_ZONE)                                                # ´
    out[0xB5] = G().s([(0, X), (0, D)]).s(chain([(0, B - 6)], arc(7, B - 6, 7, 6, 180, 360))) \
                   .s([(14, X), (14, B)])                                              # µ
    pil = G()
    pil.s(chain([(9, C), (4.5, C)], arc(4.5, C + 5.5, 4.5, 5.5, 90, 270), [(9, C + 11)]), w=5.0)
    pil.s([(7, C + 3), (7, C + 8)], w=4.0)
    pil.s([(9, C), (9, B)]).s([(9, C), (15, C), (15, B)])
    out[0xB6] = pil                                                                    # ¶
    out[0xB7] = G().dot(0, 29, 3.2)                                                    # ·
    out[0xB8] = mark_cedilla(3, B - 1)                                                 # ¸
    out[0xB9] = small_digit(nd, "1", 0.42, 0, 12)                                      # ¹
    so = Glyph(3.4, 2.5)
    so.loop(ell(4.4, 17, 4.4, 4.4)).s([(0, 27), (8.8, 27)])
    out[0xBA] = so                                                                     # º
    out[0xBB] = G().s([(0, X + 1), (6, XM), (0, B - 1)]).s([(9, X + 1), (15, XM), (9, B - 1)])  # »
    for code, top in ((0xBC, "1"), (0xBD, "1"), (0xBE, "3")):
        bot = {0xBC: "4", 0xBD: "2", 0xBE: "4"}[code]
        fr = small_digit(nd, top, 0.40, 0, 11)
        fr.add(small_digit(nd, bot, 0.40, 17, 28))
        fr.s([(22, 11.5), (4.5, 43.5)], w=3.0, o=2.4)
        out[code] = fr                                                                 # ¼ ½ ¾
    inv = g["?"].map(lambda p: (15 - p[0], 62 - p[1]))
    out[0xBF] = inv                                                                    # ¿

    # ---- accented capitals and lowercase, 192..255
    acc = {
        0xC0: ("A", "grave"), 0xC1: ("A", "acute"), 0xC2: ("A", "circ"), 0xC3: ("A", "tilde"),
        0xC4: ("A", "dia"), 0xC5: ("A", "ring"),
        0xC8: ("E", "grave"), 0xC9: ("E", "acute"), 0xCA: ("E", "circ"), 0xCB: ("E", "dia"),
        0xCC: ("I", "grave"), 0xCD: ("I", "acute"), 0xCE: ("I", "circ"), 0xCF: ("I", "dia"),
        0xD1: ("N", "tilde"),
        0xD2: ("O", "grave"), 0xD3: ("O", "acute"), 0xD4: ("O", "circ"), 0xD5: ("O", "tilde"),
        0xD6: ("O", "dia"),
        0xD9: ("U", "grave"), 0xDA: ("U", "acute"), 0xDB: ("U", "circ"), 0xDC: ("U", "dia"),
        0xDD: ("Y", "acute"),
        0xE0: ("a", "grave"), 0xE1: ("a", "acute"), 0xE2: ("a", "circ"), 0xE3: ("a", "tilde"),
        0xE4: ("a", "dia"), 0xE5: ("a", "ring"),
        0xE8: ("e", "grave"), 0xE9: ("e", "acute"), 0xEA: ("e", "circ"), 0xEB: ("e", "dia"),
        0xEC: ("dotless", "grave"), 0xED: ("dotless", "acute"), 0xEE: ("dotless", "circ"),
        0xEF: ("dotless", "dia"),
        0xF1: ("n", "tilde"),
        0xF2: ("o", "grave"), 0xF3: ("o", "acute"), 0xF4: ("o", "circ"), 0xF5: ("o", "tilde"),
        0xF6: ("o", "dia"),
        0xF9: ("u", "grave"), 0xFA: ("u", "acute"), 0xFB: ("u", "circ"), 0xFC: ("u", "dia"),
        0xFD: ("y", "acute"), 0xFF: ("y", "dia"),
    }
    g["dotless"] = G().s([(0, X), (0, B)])
    for code, (base, mark) in acc.items():
        cap = base[0].isupper()
        kw = {}
        if base in ("I", "dotless") and mark == "dia":
            kw["gap"] = 4.2
        out[code] = accented(g[base], mark, cap, **kw)

    aeleg = ((0, B), (13, C))
    out[0xC6] = G().s([aeleg[0], aeleg[1], (31, C)]).s([(17, C), (17, B), (31, B)]) \
                   .s([(17, M), (29, M)]).s([(x_on(aeleg[0], aeleg[1], 32), 32), (17, 32)])        # Æ
    out[0xC7] = g["C"].copy().add(mark_cedilla(11, B))                                 # Ç
    out[0xD0] = G().loop(chain([(4, B), (4, C), (12, C)], arc(12, M, 11.5, 11.5, 90, -90))) \
                   .s([(0, M), (7.5, M)])                                    # Ð
    out[0xD7] = G().s([(0, 22), (12, 34)]).s([(12, 22), (0, 34)])                      # ×
    out[0xD8] = g["O"].copy().s([(-0.5, B + 1.5), (23.5, C - 1.5)], w=4.4)             # Ø
    out[0xDE] = G().s([(0, C), (0, B)]) \
                   .s(chain([(0, C + 5), (9.5, C + 5)], arc(9.5, M, 6.5, 6.5, 90, -90), [(0, M + 6.5)]))  # Þ
    ss = G()
    ss.s(chain([(0, B), (0, A + 5.5)], arc(5.5, A + 5.5, 5.5, 5.5, 180, 0),
               quad((11, A + 5.5), (11, 25.5), (5.5, 26)),
               quad((5.5, 26), (13.5, 26.5), (13.5, 32.5)),
               quad((13.5, 32.5), (13.5, B), (5.5, B))))
    out[0xDF] = ss                                                                     # ß
    out[0xE6] = G().loop(ell(6.5, XM, 6.5, 7)).s([(13, X), (13, B)]) \
                   .s(chain([(13, XM), (26, XM)], arc(19.5, XM, 6.5, 7, 0, 90), [(13, X)])) \
                   .s(chain([(13, B), (19.5, B)], arc(19.5, XM, 6.5, 7, 270, 318)))  # æ
    out[0xE7] = g["c"].copy().add(mark_cedilla(7, B))                                  # ç
    eth = G().loop(ell(7, XM + 0.5, 7, 6.5))
    eth.s(cubic((13.8, XM), (14.2, 22), (11.5, 15.5), (4.5, A - 1)))
    eth.s([(8, 21), (15.5, 15.5)], w=4.0)
    out[0xF0] = eth                                                                    # ð
    out[0xF7] = G().s([(0, 29), (16, 29)]).dot(8, 21, 3.0).dot(8, 37, 3.0)             # ÷
    out[0xF8] = g["o"].copy().s([(-0.5, B + 2), (15.5, X - 2)], w=4.4)                 # ø
    out[0xFE] = G().s([(0, A), (0, D)]).loop(ell(7, XM, 7, 7))                         # þ
    return out


# --------------------------------------------------------------------------

def check_inside(name, code, g, dx, frame_w, frame_h):
    x0, y0, x1, y1 = g.ink_box()
    x0 += dx
    x1 += dx
    if x0 < 1.0 or x1 > frame_w - 1.0 or y0 < 1.0 or y1 > frame_h - 1.0:
        sys.exit("%s: glyph %d (%r) ink box %.1f,%.1f..%.1f,%.1f leaves its frame"
                 % (name, code, chr(code), x0, y0, x1, y1))


def build_numbers():
    glyphs = num_glyphs()
    frames = []
    for k in range(16):
        ch = chr(48 + k)
        g = glyphs[ch]
        x0, _, x1, _ = g.ink_box()
        dx = NUM_W / 2 - (x0 + x1) / 2
        check_inside("font_numbers", 48 + k, g, dx, NUM_W, NUM_H)
        frames.append((g, dx))
    write_strip(art_path("font_numbers.svg"), NUM_W, NUM_H, frames,
                "scrapdive number font: 16 frames of 40x56, codes 48..63 (';' is drawn as a per-cent sign). "
                "Generated by tools/make_fonts.py")


def build_text():
    glyphs = text_glyphs()
    frames = []
    widths = {}
    for k in range(193):
        code = 63 + k
        g = glyphs.get(code)
        if g is None:
            frames.append((None, 0))
            continue
        x0, _, x1, _ = g.ink_box()
        dx = 2.0 - x0
        check_inside("font_text", code, g, dx, TXT_W, TXT_H)
        frames.append((g, dx))
        widths[code] = x1 - x0
    write_strip(art_path("font_text.svg"), TXT_W, TXT_H, frames,
                "scrapdive text font: 193 frames of 48x56, Latin-1 codes 63..255, baseline y=44. "
                "Generated by tools/make_fonts.py")
    return widths


# the width the game leaves for a space in running text
SPACE_W = 13


def main():
    build_numbers()
    widths = build_text()
    missing = [c for c in list(range(63, 127)) + list(range(161, 256)) if c not in widths]
    emit_table("[sprite font_numbers]\nfile=art/font_numbers.svg\nframes=16\nwidth=%d\nheight=%d\n\n"
               "[sprite font_text]\nfile=art/font_text.svg\nframes=193\nwidth=%d\nheight=%d\nspace=%d\n"
               % (NUM_W, NUM_H, TXT_W, TXT_H, SPACE_W))
    print("wrote font_numbers.svg and font_text.svg (%d text glyphs)" % len(widths))
    if missing:
        print("text codes left empty:", " ".join(str(c) for c in missing))


if __name__ == "__main__":
    run(main)
