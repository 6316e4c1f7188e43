"""The machine's pieces and the machine put together from them in any
mix of plane, submarine and drill."""

from .geometry import *  # noqa: F401,F403
from .raster import *  # noqa: F401,F403
from .roles import *  # noqa: F401,F403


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
