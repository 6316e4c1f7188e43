"""The overlays drawn over the machine sprite (SVG): propellers, the screw, the
drill bit, the landing gear, pennant and beacon."""
import math

from palette import art_path, emit_table

from .geometry import *  # noqa: F401,F403
from .pieces import *  # noqa: F401,F403
from .roles import *  # noqa: F401,F403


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
