#!/usr/bin/env python3
"""Builds the machine's art: the skins (PNG strips, one set per colour
scheme) and the overlays drawn on top of them (SVG strips).

    data/skins/<stem>.png                 plane, submarine, drill
    data/skins/<stem>_plane_to_sub.png    3 in-betweens, plane side first
    data/skins/<stem>_plane_to_drill.png  3 in-betweens, plane side first
    data/skins/<stem>_sub_to_drill.png    3 in-betweens, submarine side first
    data/art/machine_propeller_off.svg    1 frame, still propeller at the nose
    data/art/machine_propeller_on.svg     4 frames, spinning propeller
    data/art/machine_propeller_sub.svg    4 frames, the screw at the stern
    data/art/machine_propeller_drill.svg  4 frames, the turning drill bit
    data/art/machine_animation_start.svg  3 frames, landing gear folding up
    data/art/machine_animation_plane.svg  4 frames, pennant and wing light
    data/art/machine_animation_sub.svg    4 frames, beacon and periscope glint
    (and prints the asset table sections of the machine and its overlays
    for data/assets.ini)

Every frame is 224 x 104 with the machine's pivot (the hull's centre) at
(112, 52).  The solid hull stays inside (12,12)-(195,70), which is the box the
game builds the collision shape from.

The skins are rasterised here (4 x 4 samples per pixel) into an image of
"roles" (body, body shade, accent, glass, ink, ...); a colour scheme is then
just paint: patterns are laid only over body/accent roles, so outlines and
glass stay untouched, and the roles are finally turned into colours.  All
eight schemes share the same shapes.

Overlays use only neutral colours so they sit well on every scheme.

Run from anywhere:  python3 tools/make_machine_art.py
"""

import math
import os
import random
import re
import struct
import zlib

from palette import art_path, emit_table, run, skin_path

FW, FH = 224, 104          # frame size
# the pixels the machine's collision shape is built from (edges included): the
# hull's (12,12)-(195,70) and one more on the right and bottom
MASK_BOX = (12, 12, 196, 71)
OX, OY = 112, 52           # pivot
SS = 4                     # samples per pixel along each axis
CY = 50.75                 # centre line of the hull

# --------------------------------------------------------------------------
# palette (STYLE.md)

PAL = {
    "ink": "#1b1b2a", "sky_high": "#3f98e8", "sky": "#7cc8f6", "glass": "#bdeeff",
    "sea_shallow": "#38c6bd", "sea": "#17939f", "sea_deep": "#0e5a72",
    "grass": "#78c94b", "soil_light": "#cf9a5b", "soil": "#9c6636", "soil_deep": "#5c3820",
    "yellow_light": "#ffe47a", "yellow": "#ffc634", "yellow_shade": "#e8922b",
    "red_light": "#f27a6c", "red": "#e8473b", "red_shade": "#a92c34",
    "cream": "#fff3d9", "wood": "#c47f46", "wood_dark": "#84502c",
    "metal_light": "#d7dee7", "metal": "#9ba8b8", "metal_dark": "#5e6a7c",
    "white": "#ffffff", "tint_grey": "#e2e4ea",
}

# Paint only used on the skins (schemes that ask for colours our palette
# does not have: navy, olive, black, pastels).
EXTRA = {
    "navy": "#27457f", "navy_shade": "#182b57", "navy_light": "#4a72b8",
    "olive": "#7f9c43", "olive_shade": "#5a7530", "olive_light": "#a6c166",
    "moss": "#4d5e2c",
    "black": "#2c2c3d", "black_light": "#4b4c63",
    "pink": "#ffbcd3", "pink_shade": "#e88daf", "pink_light": "#ffe2ed",
    "mint": "#a9e8cd", "mint_shade": "#6fc3a2", "mint_light": "#dbf7ea",
    "lilac": "#bda2ee", "shark_fin": "#6c7889", "shark_fin_shade": "#4a5466",
}
COLOURS = dict(PAL)
COLOURS.update(EXTRA)

# roles: 0 = transparent, 1.. = fixed palette colours, 32.. = scheme paint
FIXED = ["ink", "glass", "white", "metal", "metal_dark", "metal_light", "tint_grey",
         "yellow_light", "red", "red_shade"]
R = {name: i + 1 for i, name in enumerate(FIXED)}
BODY, BODY_S, BODY_H = 32, 33, 34
ACC, ACC_S, ACC_H = 35, 36, 37
P1, P2, P3, P4, P5 = 40, 43, 46, 49, 52     # pattern roles, each base/shade/highlight
TMP_A, TMP_B = 250, 251

T_BODY = (BODY, BODY_S, BODY_H)
T_ACC = (ACC, ACC_S, ACC_H)
T_MET = (R["metal"], R["metal_dark"], R["metal_light"])
T_MET_D = (R["metal_dark"], R["ink"], R["metal"])
T_GLASS = (R["glass"], R["glass"], R["white"])
INK = R["ink"]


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


# --------------------------------------------------------------------------
# the machine's pieces; s is how far a piece is out (1 = fully, 0 = gone)

def piece_tail(f, s):
    if s <= 0.02:
        return
    tail = path("M62 48 C57 38 52 30 48 21 C46 16 50 14 54 15 C64 18 76 32 88 46 Z")
    hi = path("M52 21 C56 24 62 32 67 40")
    k = dict(sx=0.35 + 0.65 * s, sy=s, ax=76, ay=46)
    f.shape(xf(tail, **k), T_ACC, shade=(2.5, -3), hi=[xf(hi, **k)])


def piece_canopy(f, s, cx=113.0, cy=34.0, rx=17.0, ry=15.5):
    if s <= 0.02:
        return
    dy = (1 - s) * 19
    f.shape(ell(cx, cy + dy, rx, ry), T_GLASS, shade=None,
            hi=[ell(cx, cy + dy, rx - 5, ry - 5, 195, 255)], hw=4)
    f.dot(cx + 5, cy - 7 + dy, 2.2, R["white"])


def piece_body(f, seam=True):
    f.shape(BODY_PTS, T_BODY, shade=(-2.0, -7.5), hi=BODY_HI, hw=5)


def piece_plane_details(f, s):
    if s > 0.5:
        f.line(demo("M44 36 C40 46 40 60 44 72"), INK, 2)
        f.dot(94.0, 40.3, 1.7, INK)
        f.dot(93.0, 46.4, 1.7, INK)


def piece_stabiliser(f, s):
    if s <= 0.02:
        return
    stab = demo("M10 50 C10 46 14 45 18 46 L34 49 C37 50 37 55 34 56 L18 58 C13 59 10 55 10 50 Z")
    f.shape(xf(stab, sx=s, sy=0.5 + 0.5 * s, ax=74, ay=50), T_ACC, shade=(0, -2.5),
            hi=[xf([(49, 47.5), (66, 49)], sx=s, sy=0.5 + 0.5 * s, ax=74, ay=50)], hw=2.5)


def piece_wing(f, s):
    if s <= 0.02:
        return
    wing = demo("M42 55 L86 54 C93 54 94 64 87 65 L42 67 C34 67 34 55 42 55 Z")
    k = dict(sx=s, sy=0.45 + 0.55 * s, ax=108, ay=57)
    f.shape(xf(wing, **k), T_ACC, shade=(0, -3.5), hi=[xf([(88, 55.3), (136, 54.5)], **k)], hw=3)


def spinner_pts():
    return demo("M104 42 C112 42 121 47 121 52 C121 57 112 62 104 62 Z")


def piece_spinner(f, s):
    if s <= 0.02:
        return
    k = dict(sx=s, sy=0.4 + 0.6 * s, ax=162, ay=CY)
    cone = xf(spinner_pts(), **k)
    f.fill(cone, R["metal"])
    f.fill(xf(spinner_shade(), **k), R["metal_dark"])
    f.line(xf(path("M166 45 C171 45 175 47 178 49"), **k), R["metal_light"], 3)
    f.line(cone, INK, 3, closed=True)


def clip_below(pts, y0):
    """The part of a polygon below the line y = y0."""
    out = []
    n = len(pts)
    for i in range(n):
        (x0, y_0), (x1, y1) = pts[i], pts[(i + 1) % n]
        in0, in1 = y_0 >= y0, y1 >= y0
        if in0:
            out.append((x0, y_0))
        if in0 != in1:
            t = (y0 - y_0) / (y1 - y_0)
            out.append((x0 + (x1 - x0) * t, y0))
    return out


def spinner_shade():
    return clip_below(spinner_pts(), CY + 3.5)


SUB_FIN_UP = "M80 44 C72 36 64 29 56 25 C51 23 47 26 49 30 L66 48 Z"
SUB_FIN_DN = "M80 58 C73 62 66 65 58 67 C53 68 50 65 53 62 L66 54 Z"


def piece_sub_fins(f, s):
    if s <= 0.02:
        return
    k = dict(sx=0.4 + 0.6 * s, sy=s, ax=74, ay=CY)
    f.shape(xf(path(SUB_FIN_UP), **k), T_ACC, shade=(2, -3), hi=[xf([(53, 28), (62, 35)], **k)], hw=3)
    f.shape(xf(path(SUB_FIN_DN), **k), T_ACC, shade=(0, -2.5))


def piece_tower(f, s):
    if s <= 0.02:
        return
    dy = (1 - s) * 22
    # periscope behind the tower
    tube = [(122, 28 + dy), (122, 17.5 + dy), (129, 17.5 + dy)]
    f.line(tube, INK, 7)
    f.line(tube, R["metal"], 3.5)
    f.shape(rrect(127, 13.5 + dy, 10, 8.5, 2.5), T_GLASS, shade=None, w=2.5)
    f.shape(rrect(95, 20 + dy, 36, 23, 6), T_BODY, shade=(-1, -4), hi=[[(101, 25 + dy), (113, 25 + dy)]], hw=3.5)
    f.dot(102, 31 + dy, 1.7, INK)
    f.dot(124, 31 + dy, 1.7, INK)


PORTHOLES = ((99.0, 49.0), (124.0, 49.0))


def piece_portholes(f, s):
    if s <= 0.5:
        return
    for x, y in PORTHOLES:
        r = 7.0 * (0.6 + 0.4 * s)
        if s >= 0.6:
            f.shape(ell(x, y, r, r), T_GLASS, shade=None, hi=[ell(x, y, r * 0.58, r * 0.58, 190, 260)], hw=2.5)
        else:
            # shutters still closed
            f.shape(ell(x, y, r, r), T_MET, shade=(-1, -2))
            f.line([(x - r + 1.5, y), (x + r - 1.5, y)], INK, 2)


def piece_shaft(f, s):
    if s <= 0.02:
        return
    x1 = 61 - 19 * s
    f.line([(61, CY), (x1, CY)], INK, 8)
    f.line([(61, CY), (x1, CY)], R["metal"], 4)


def piece_hydroplane(f, s):
    if s <= 0.02:
        return
    fin = demo("M80 62 L96 61 C101 61 101 68 96 68 L80 69 C75 69 75 62 80 62 Z")
    k = dict(sx=s, sy=0.5 + 0.5 * s, ax=134, ay=61)
    f.shape(xf(fin, **k), T_ACC, shade=(0, -2.5), hi=[xf([(134, 60), (151, 59.3)], **k)], hw=2.5)


def piece_headlight(f, s):
    if s <= 0.05:
        return
    lamp = demo("M104 46 C110 48 110 56 104 58 Z")
    f.shape(xf(lamp, sx=s, sy=s, ax=162.5, ay=CY), T_GLASS, shade=None, w=2.5)
    f.dot(164.5 + 2 * s, 47.5, 1.2 * s + 0.3, R["white"])


def piece_exhaust(f, s):
    if s <= 0.02:
        return
    k = dict(sx=s, sy=s, ax=64, ay=44)
    f.shape(xf(rrect(47, 37, 17, 12, 3.5), **k), T_MET, shade=(0, -3))
    f.shape(xf(rrect(43, 35, 7, 16, 2.5), **k), T_MET_D, shade=None)


def piece_dome(f, s):
    piece_canopy(f, s, cx=104.0, cy=33.0, rx=13.0, ry=12.0)


def cone_pts(s=1.0):
    base, half, tip = 168.0, 15.5, 193.5
    return [(base, CY - half * s), (base + (tip - base) * s, CY), (base, CY + half * s)]


def cone_grooves(phase, s=1.0):
    """Spiral grooves on the drill bit; phase 0..1 moves them one step
    towards the tip."""
    base, half, tip = 168.0, 15.5 * s, 168.0 + 25.5 * s
    L = tip - base
    out = []
    n = 4
    for i in range(n + 1):
        t = (i + phase) / (n + 0.6)
        ta = t - 0.15
        if ta < 0.04 or t > 0.9:
            continue
        top = (base + L * ta, CY - half * (1 - ta))
        bot = (base + L * t, CY + half * (1 - t))
        out.append([top, bot])
    return out


def piece_drill(f, s, phase=0.0):
    if s <= 0.02:
        return
    collar = xf(rrect(155, 35, 15, 31.5, 5), sx=0.5 + 0.5 * s, sy=0.4 + 0.6 * s, ax=157, ay=CY)
    f.shape(collar, T_MET, shade=(-1, -4), hi=[xf([(160, 40), (160, 50)], sx=0.5 + 0.5 * s, sy=0.4 + 0.6 * s, ax=157, ay=CY)], hw=3)
    cone = cone_pts(s)
    f.fill(cone, R["metal"])
    f.fill([(cone[0][0], CY + 3 * s), cone[1], cone[2]], R["metal_dark"])
    for g in cone_grooves(phase, s):
        f.line(g, INK, 2)
    f.line([(171, CY - 10 * s), (171 + 12 * s, CY - 4 * s)], R["metal_light"], 2.5)
    f.line(cone, INK, 3, closed=True)


def piece_tread(f, s):
    if s <= 0.02:
        return
    k = dict(sx=0.6 + 0.4 * s, sy=s, ax=112, ay=59)
    f.shape(xf(rrect(77, 59, 70, 10, 5), **k), T_MET_D, shade=None)
    for x in (86, 98, 110, 122, 134):
        px, py = xf([(x, 64)], **k)[0]
        f.dot(px, py, 2.6 * (0.5 + 0.5 * s), R["metal"])


def piece_drill_details(f, s):
    if s > 0.5:
        f.dot(91.5, 43.8, 1.7, INK)
        f.dot(91.5, 57.7, 1.7, INK)
        # a bolted armour band round the back of the hull
        armour = {BODY: R["metal"], BODY_S: R["metal_dark"], BODY_H: R["metal_light"]}
        f.fill([(60, 20), (79, 20), (79, 75), (60, 75)], R["metal"], armour)
        steel = {R["metal"]: INK, R["metal_dark"]: INK, R["metal_light"]: INK}
        f.line([(79, 26), (79, 66)], INK, 2, only=steel)
        f.line([(66.5, 40), (66.5, 47)], R["metal_light"], 2, only={R["metal"]: R["metal_light"]})
        for y in (39.0, 49.0, 59.0):
            f.dot(73.5, y, 1.6, INK)


def machine(f, plane=0.0, sub=0.0, drill=0.0):
    """The machine with each form's pieces out by the given amount."""
    piece_tail(f, plane)
    piece_sub_fins(f, sub)
    piece_exhaust(f, drill)
    piece_canopy(f, plane)
    piece_dome(f, drill)
    piece_tower(f, sub)
    piece_body(f)
    piece_plane_details(f, plane)
    piece_drill_details(f, drill)
    piece_portholes(f, sub)
    piece_shaft(f, sub)
    piece_stabiliser(f, plane)
    piece_hydroplane(f, sub)
    piece_headlight(f, sub)
    piece_wing(f, plane)
    piece_spinner(f, plane)
    piece_tread(f, drill)
    piece_drill(f, drill)


SPARKS = (((86, 26, 4.5), (148, 66, 3.5)), ((70, 30, 5.5), (140, 27, 4.0), (160, 66, 3.5)), ((150, 24, 4.5), (62, 64, 3.5)))


def sparks(f, k):
    """Little glints around the pieces that move while the machine changes."""
    for x, y, r in SPARKS[k]:
        pts = star(x, y, r * 0.3, r, 4)
        f.fill(pts, R["white"])
        f.line(pts, INK, 1.5, closed=True)


# how far the pieces are out in the three in-betweens
GOING = (0.72, 0.38, 0.0)
COMING = (0.0, 0.42, 0.78)

STRIPS = {
    "": [dict(plane=1), dict(sub=1), dict(drill=1)],
    "_plane_to_sub": [dict(plane=GOING[i], sub=COMING[i]) for i in range(3)],
    "_plane_to_drill": [dict(plane=GOING[i], drill=COMING[i]) for i in range(3)],
    "_sub_to_drill": [dict(sub=GOING[i], drill=COMING[i]) for i in range(3)],
}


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


# --------------------------------------------------------------------------
# roles -> RGBA, PNG writing

def resolve(r, col):
    """Average each pixel's 4 x 4 samples into straight RGBA."""
    out = bytearray(FW * FH * 4)
    cache = {}
    w = r.w
    buf = bytes(r.buf)
    zero = bytes(SS * SS)
    for oy in range(FH):
        rows = [buf[(oy * SS + k) * w:(oy * SS + k + 1) * w] for k in range(SS)]
        o = oy * FW * 4
        for ox in range(FW):
            a = ox * SS
            key = rows[0][a:a + SS] + rows[1][a:a + SS] + rows[2][a:a + SS] + rows[3][a:a + SS]
            if key == zero:
                continue
            px = cache.get(key)
            if px is None:
                n = 0
                sr = sg = sb = 0
                for v in key:
                    if v:
                        c = col[v]
                        if c is None:
                            raise ValueError("role %d has no colour" % v)
                        n += 1
                        sr += c[0]
                        sg += c[1]
                        sb += c[2]
                px = bytes((round(sr / n), round(sg / n), round(sb / n), round(255 * n / (SS * SS))))
                cache[key] = px
            out[o + ox * 4:o + ox * 4 + 4] = px
    return out


def write_png(fn, width, height, rgba):
    raw = bytearray()
    stride = width * 4
    prev = bytes(stride)
    for y in range(height):
        line = rgba[y * stride:(y + 1) * stride]
        # "up" filter on rows like the one above, "sub" otherwise, whichever is smaller
        up = bytes((line[i] - prev[i]) & 255 for i in range(stride))
        sub = bytes((line[i] - (line[i - 4] if i >= 4 else 0)) & 255 for i in range(stride))
        cost_up = sum(v if v < 128 else 256 - v for v in up)
        cost_sub = sum(v if v < 128 else 256 - v for v in sub)
        if cost_up < cost_sub:
            raw += b"\x02" + up
        else:
            raw += b"\x01" + sub
        prev = line

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xffffffff)

    png = (b"\x89PNG\r\n\x1a\n"
           + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
           + chunk(b"IEND", b""))
    with open(fn, "wb") as fh:
        fh.write(png)


def build_skins():
    # shapes once per frame, paint per scheme
    frames = {}
    for suffix, forms in STRIPS.items():
        frames[suffix] = []
        for form in forms:
            f = Skin()
            machine(f, **form)
            if suffix:
                sparks(f, len(frames[suffix]))
            frames[suffix].append(f.r)
    for stem, sch, paint in SCHEMES:
        col = role_colours(sch)
        for suffix, rasters in frames.items():
            imgs = []
            for base in rasters:
                f = Skin()
                f.r = base.copy()
                paint(f)
                imgs.append(resolve(f.r, col))
            strip = bytearray()
            for y in range(FH):
                for img in imgs:
                    strip += img[y * FW * 4:(y + 1) * FW * 4]
            write_png(skin_path(stem + suffix + ".png"), FW * 3, FH, strip)


# --------------------------------------------------------------------------
# overlays (SVG)

HEX = {k: v for k, v in PAL.items()}


def num(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def d_of(pts, closed=True):
    d = "M" + " L".join("%s %s" % (num(x), num(y)) for x, y in thin_out(pts, 0.5))
    return d + (" Z" if closed else "")


class Svg:
    def __init__(self):
        self.el = []

    def fill(self, pts, col, op=None):
        extra = ' fill-opacity="%s"' % num(op) if op is not None else ""
        self.el.append('<path d="%s" fill="%s"%s/>' % (d_of(pts), HEX[col], extra))

    def line(self, pts, col="ink", w=3.0, closed=False, op=None):
        extra = ' opacity="%s"' % num(op) if op is not None else ""
        self.el.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                       'stroke-linejoin="round"%s/>' % (d_of(pts, closed), HEX[col], num(w), extra))

    def shape(self, pts, col, w=3.0, op=None):
        extra = ' opacity="%s"' % num(op) if op is not None else ""
        self.el.append('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"%s/>'
                       % (d_of(pts), HEX[col], HEX["ink"], num(w), extra))

    def dot(self, x, y, r, col):
        self.el.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (num(x), num(y), num(r), HEX[col]))


PROP_X = 177.0      # propeller disc, just behind the spinner's tip
PROP_R = 34.0


def blade(cx, cy, half, w=5.2):
    """Two-bladed propeller seen from the side, blades reaching half up and
    down (negative half swaps them)."""
    h = abs(half)
    return path("M{a} {y} C{b} {y1} {b} {y2} {c} {y3} C{d} {y2} {d} {y1} {e} {y} "
                "C{d} {y4} {d} {y5} {c} {y6} C{b} {y5} {b} {y4} {a} {y} Z".format(
                    a=cx - 1, b=cx - w, c=cx, d=cx + w, e=cx + 1, y=cy,
                    y1=cy - h * 0.36, y2=cy - h * 0.88, y3=cy - h,
                    y4=cy + h * 0.36, y5=cy + h * 0.88, y6=cy + h), steps=8)


def spinner_svg(g):
    g.fill(spinner_pts(), "metal")
    g.fill(spinner_shade(), "metal_dark")
    g.line(path("M166 45 C171 45 175 47 178 49"), "metal_light", 3)
    g.line(spinner_pts(), "ink", 3, closed=True)


def overlay_propeller_off():
    g = Svg()
    b = blade(PROP_X, CY, PROP_R)
    g.shape(b, "metal")
    g.line([(PROP_X - 1.2, CY - 28), (PROP_X - 1.2, CY - 14)], "metal_light", 2)
    g.line([(PROP_X - 1.2, CY + 14), (PROP_X - 1.2, CY + 24)], "metal_light", 2)
    g.line(b, "ink", 3, closed=True)
    spinner_svg(g)
    return [g]


def overlay_propeller_on():
    out = []
    for k in range(4):
        g = Svg()
        g.fill(ell(PROP_X, CY, 6.5, PROP_R + 1), "white", 0.42)
        g.line(ell(PROP_X, CY, 6.5, PROP_R + 1, 200, 340), "white", 2, op=0.8)
        # a ghost of the blades where they were a moment ago
        half = PROP_R * math.cos(math.radians(45 * k))
        ghost = PROP_R * math.cos(math.radians(45 * k - 30))
        if abs(ghost) > 3:
            g.fill(blade(PROP_X, CY, ghost, 4), "metal_dark", 0.3)
        if abs(half) > 3:
            b = blade(PROP_X, CY, half, 4.2)
            g.fill(b, "metal", 0.85)
            g.line(b, "ink", 2.5, closed=True, op=0.85)
        else:
            b = rrect(PROP_X - 3, CY - 4, 6, 8, 2)
            g.shape(b, "metal", 2.5)
        # streaks at the disc's rim
        a0 = -80 + 45 * k
        for a in (a0, a0 + 180):
            g.line(ell(PROP_X, CY, 6.5, PROP_R - 3, a, a + 40), "white", 2.5)
        spinner_svg(g)
        out.append(g)
    return out


SCREW_X, SCREW_R = 40.0, 16.0


def overlay_propeller_sub():
    out = []
    for k in range(4):
        g = Svg()
        blades = []
        for j in range(3):
            a = math.radians(30 * k + 120 * j - 90)
            blades.append((math.cos(a), math.sin(a)))
        # back blades first
        for c, s in sorted(blades, key=lambda b: b[0]):
            tip_y = CY + SCREW_R * s
            wid = 1.8 + 4.5 * abs(c)
            mid_y = (CY + tip_y) / 2
            leaf = ell(SCREW_X + (0.8 if c > 0 else -0.8), mid_y, wid, abs(tip_y - CY) / 2 + 2.4, n=24)
            g.shape(leaf, "metal" if c >= 0 else "metal_dark", 2.5)
            if c > 0.3:
                g.line([(SCREW_X - wid * 0.35, mid_y - (tip_y - CY) * 0.25),
                        (SCREW_X - wid * 0.35, mid_y + (tip_y - CY) * 0.15)], "metal_light", 1.6)
        g.shape(ell(SCREW_X, CY, 4.2, 4.2), "metal_dark", 2.5)
        g.dot(SCREW_X - 1, CY - 1, 1.4, "metal_light")
        out.append(g)
    return out


def overlay_propeller_drill():
    out = []
    for k in range(4):
        g = Svg()
        cone = cone_pts()
        g.fill(cone, "metal")
        g.fill([(cone[0][0], CY + 3), cone[1], cone[2]], "metal_dark")
        for gr in cone_grooves(k / 4.0):
            g.line(gr, "ink", 2)
        g.line([(171, CY - 10), (183, CY - 4)], "metal_light", 2.5)
        # a glint sliding along the bit
        t = 0.2 + 0.18 * k
        gx = 168 + 25.5 * t
        g.dot(gx, CY - 15.5 * (1 - t) + 3.5, 1.3, "white")
        g.line(cone, "ink", 3, closed=True)
        out.append(g)
    return out


GEAR_PIVOT = (116.0, 62.0)


def overlay_animation_start():
    out = []
    for k, (ang, r) in enumerate(((0, 9.0), (42, 8.0), (78, 6.5))):
        g = Svg()
        px, py = GEAR_PIVOT
        wx, wy = xf([(px + 6, py + 21)], ax=px, ay=py, rot=ang)[0]
        g.line([(px, py), (wx, wy)], "ink", 7)
        g.line([(px, py), (wx, wy)], "metal", 3)
        g.shape(ell(wx, wy, r, r), "metal_dark")
        g.dot(wx, wy, r * 0.36, "metal_light")
        g.shape(ell(px, py, 3.2, 3.2), "metal", 2)
        out.append(g)
    return out


def overlay_animation_plane():
    out = []
    for k in range(4):
        g = Svg()
        # pennant streaming from the fin's tip
        x0, y0 = 50.0, 18.5
        top, bot = [], []
        n = 10
        for i in range(n + 1):
            t = i / n
            x = x0 - 30 * t
            wv = 2.6 * t * math.sin(2 * math.pi * (t * 1.2 - k / 4.0))
            half = 4.2 * (1 - t) + 0.6
            top.append((x, y0 + wv - half))
            bot.append((x, y0 + wv + half))
        flag = top + bot[::-1]
        g.fill(flag, "white")
        g.fill(bot[: n // 2 + 1][::-1] + [(p[0], p[1] - 2.4) for p in bot[: n // 2 + 1]], "tint_grey")
        g.line(flag, "ink", 2, closed=True)
        # a light on the wing tip, blinking
        lx, ly = 149.5, 56.5
        if k == 0:
            g.line([(lx + 5, ly), (lx + 9, ly)], "white", 2)
            g.line([(lx + 4, ly - 4), (lx + 7, ly - 7)], "white", 2)
            g.line([(lx + 4, ly + 4), (lx + 7, ly + 7)], "white", 2)
        g.shape(ell(lx, ly, 3.0, 3.0), ("white", "glass", "metal_dark", "glass")[k], 2)
        out.append(g)
    return out


BEACON = (102.0, 20.0)


def overlay_animation_sub():
    out = []
    for k in range(4):
        g = Svg()
        bx, by = BEACON
        if k in (1, 2):
            rays = 1.0 if k == 1 else 0.7
            for a in (-150, -110, -70, -30):
                ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
                g.line([(bx + ca * 6, by + sa * 6), (bx + ca * (6 + 4 * rays), by + sa * (6 + 4 * rays))], "white", 2)
        dome = ell(bx, by, 4.2, 4.2, 180, 360) + [(bx + 4.2, by + 1.5), (bx - 4.2, by + 1.5)]
        g.shape(dome, ("metal", "white", "glass", "metal")[k], 2)
        g.shape(rrect(bx - 5.5, by + 0.5, 11, 3.2, 1.2), "metal_dark", 2)
        # a glint moving across the periscope's glass
        gx = (129.5, 131.5, 133.5, 135.0)[k]
        g.line([(gx, 15.5), (gx - 1.2, 19.5)], "white", 1.8)
        out.append(g)
    return out


OVERLAYS = [
    ("machine_propeller_off", overlay_propeller_off, "still propeller at the nose"),
    ("machine_propeller_on", overlay_propeller_on, "spinning propeller"),
    ("machine_propeller_sub", overlay_propeller_sub, "screw turning at the stern"),
    ("machine_propeller_drill", overlay_propeller_drill, "drill bit turning"),
    ("machine_animation_start", overlay_animation_start, "landing gear folding up at lift-off"),
    ("machine_animation_plane", overlay_animation_plane, "pennant and blinking wing light"),
    ("machine_animation_sub", overlay_animation_sub, "beacon and periscope glint"),
]


def write_svg(fn, frames, comment):
    w = FW * len(frames)
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             "<!-- %s -->" % comment,
             '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (w, FH, w, FH)]
    for k, g in enumerate(frames):
        lines.append('<g transform="translate(%d,0)">' % (k * FW))
        lines += g.el
        lines.append("</g>")
    lines.append("</svg>")
    with open(fn, "w") as fh:
        fh.write("\n".join(lines) + "\n")


def build_overlays():
    ini = ["; The machine's overlays, drawn over the machine sprite at the same origin.",
           "; Generated by tools/make_machine_art.py.", ""]
    for name, fn, what in OVERLAYS:
        frames = fn()
        write_svg(art_path(name + ".svg"), frames,
                  "scrapdive %s: %s; %d frame(s) of %d x %d, origin (%d,%d); generated by tools/make_machine_art.py"
                  % (name, what, len(frames), FW, FH, OX, OY))
        ini += ["[sprite %s]" % name, "file=art/%s.svg" % name, "frames=%d" % len(frames),
                "width=%d" % FW, "height=%d" % FH, "origin_x=%d" % OX, "origin_y=%d" % OY, ""]
    # These sections belong in data/assets.ini.
    emit_table("\n".join(ini))


def machine_table():
    """The machine's own sprites: scheme 0's strips; the game swaps in the chosen scheme's."""
    stem = SCHEMES[0][0]
    ini = ["; The machine's four sprites: three frames each; the colour scheme replaces",
           "; them from the skin strips at launch (these are scheme 0's)."]
    for suffix in ("", "_plane_to_drill", "_plane_to_sub", "_sub_to_drill"):
        ini += ["[sprite machine%s]" % suffix, "file=skins/%s%s.png" % (stem, suffix), "frames=%d" % len(STRIPS[suffix]),
                "width=%d" % FW, "height=%d" % FH, "origin_x=%d" % OX, "origin_y=%d" % OY, "mask=precise",
                "mask_box=%d,%d,%d,%d" % MASK_BOX, ""]
    emit_table("\n".join(ini))


def main():
    machine_table()
    build_overlays()
    build_skins()


if __name__ == "__main__":
    run(main)
