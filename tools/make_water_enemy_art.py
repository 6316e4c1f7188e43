#!/usr/bin/env python3
"""Builds the water enemies' art as SVG, plus the asset-table lines.

    data/art/enemy_jellyfish.svg       enemy_jellyfish_sprite: the jellyfish, 80 x 100, origin at the
                                       middle of its bell, where its slime drops from
    data/art/enemy_jellyfish_blob.svg  enemy_jellyfish_blob_sprite: a drop of its slime, 32 x 32
    data/art/enemy_shark.svg           enemy_shark_sprite: the riveted shark, 214 x 88, facing left,
                                       its origin in the middle of its length; its tail ends just
                                       short of 112 px right of the origin, where its bubbles come
                                       from, and its belly covers the torpedo clamp 50 px left of
                                       the origin and 4 px down
    data/art/enemy_torpedo.svg         enemy_torpedo_sprite: the shark's torpedo, 80 x 28, nose left
and prints the [sprite ...] sections of data/assets.ini for all of them.

The water casts its depth tint over all four (a blend of about (0.9 d, d, d),
d from 255 down to 180), so they are drawn in light tones that stay readable
under it: white, tint grey and light metal, with a few red and yellow
accents. Their frame 0 is also the missions' icon of each.

Flat palette fills with ink outlines on top; only what nanosvg understands.
Deterministic: no randomness. Run from anywhere:  python3 tools/make_water_enemy_art.py
"""

import math

from palette import *  # noqa: F401,F403  (the shared palette, ROOT, ART, num and the SVG helpers)

TABLE = []


strip = strip_writer(TABLE)


def write(name, sprite, w, h, svg, origin, extra=(), comment=""):
    """Each of these pictures is a single frame."""
    strip(name, sprite, w, h, 1, svg, origin, extra, comment)


def quad(p0, c, p1, n=10):
    """Points on the quadratic curve from p0 through control c to p1, p0 left out."""
    out = []
    for i in range(1, n + 1):
        t = i / n
        u = 1 - t
        out.append((u * u * p0[0] + 2 * u * t * c[0] + t * t * p1[0],
                    u * u * p0[1] + 2 * u * t * c[1] + t * t * p1[1]))
    return out


def at(o, pts, k=1):
    """Points given from an origin o at scale k, moved into the frame."""
    return [(o[0] + k * x, o[1] + k * y) for x, y in pts]


# ---------------------------------------------------------------- the jellyfish
JW, JH = 80, 100
JO = (40, 36)  # the middle of the bell


def tentacle(s, o, x0, sway, length, width):
    """One wavy tentacle hanging from the bell's rim at x0."""
    pts = [(o[0] + x0 + sway * math.sin(i * 0.9) * (i / 6), o[1] + 14 + i * length / 6) for i in range(7)]
    s.line(pts, INK, sw=width + 3)
    s.line(pts, TINT_GREY, sw=width)


def jellyfish():
    s = Svg()
    o = JO
    # the tentacles behind the bell: two long frilly ones and four thin ones
    for x0, sway, length in ((-22, 4, 40), (-9, -5, 46), (7, 5, 44), (20, -4, 38)):
        tentacle(s, o, x0, sway, length, 2.5)
    for x0, sway in ((-14, 3), (13, -3)):
        pts = [(o[0] + x0 + sway * math.sin(i * 1.3), o[1] + 16 + i * 6.5) for i in range(7)]
        s.line(pts, INK, sw=9)
        s.line(pts, WHITE, sw=5)
        for k in (2, 4):
            s.circle(pts[k][0], pts[k][1], 3, RED_LIGHT, sw=1.5)
    # the bell: a dome with a scalloped rim, a glassy shade under its crown
    rim_y = 14
    dome = ellipse_pts(o[0], o[1] + rim_y, 34, 42, 180, 360, 20)
    scallops = []
    for k in range(6):
        x_a = o[0] + 34 - k * (68 / 6)
        x_b = x_a - 68 / 6
        scallops += quad((x_a, o[1] + rim_y), ((x_a + x_b) / 2, o[1] + rim_y + 8), (x_b, o[1] + rim_y), 4)
    bell = dome + scallops
    s.poly(bell, WHITE, stroke=None)
    inner = ellipse_pts(o[0], o[1] + rim_y, 26, 30, 200, 340, 14)
    s.poly(inner + [(o[0] + 20, o[1] + rim_y - 2), (o[0] - 20, o[1] + rim_y - 2)], GLASS, stroke=None)
    # its shadow along the rim and the spots that warn of the sting
    s.poly(quad((o[0] - 33, o[1] + 8), (o[0], o[1] + 18), (o[0] + 33, o[1] + 8), 12)
           + [(o[0] + 34, o[1] + rim_y), (o[0] - 34, o[1] + rim_y)], TINT_GREY, stroke=None)
    for dx, dy, r in ((-13, -10, 4.5), (5, -16, 3.5), (16, -4, 4), (-2, 0, 3)):
        s.circle(o[0] + dx, o[1] + dy, r, RED_LIGHT, sw=2)
    # the highlight, top left
    s.line(ellipse_pts(o[0], o[1] + rim_y, 27, 34, 200, 238, 6), WHITE, sw=4)
    s.line(ellipse_pts(o[0], o[1] + rim_y, 27, 34, 200, 238, 6), GLASS, sw=1.5)
    s.poly(bell, "none")
    # two dozy eyes, so it reads as a creature at a glance
    for dx in (-9, 9):
        s.ellipse(o[0] + dx, o[1] + 6, 4, 5, INK, stroke=None)
        s.circle(o[0] + dx - 1.3, o[1] + 4.5, 1.4, WHITE, stroke=None)
    write("enemy_jellyfish", "enemy_jellyfish_sprite", JW, JH, s, origin=JO, extra=("mask=precise",),
          comment="the jellyfish, its bell spotted red where it stings")


def blob():
    s = Svg()
    s.sw = 2
    c = 16
    drop = ellipse_pts(c, c + 3, 11, 10, -20, 200, 14) + [(c, c - 12)]
    s.poly(drop, GLASS, stroke=None, opacity=0.85)
    s.poly(ellipse_pts(c, c + 3, 9, 7, 20, 160, 10), TINT_GREY, stroke=None, opacity=0.9)
    s.circle(c - 4, c + 1, 2.5, WHITE, stroke=None)
    s.poly(drop, "none")
    write("enemy_jellyfish_blob", "enemy_jellyfish_blob_sprite", 32, 32, s, origin=(16, 16),
          comment="a drop of the jellyfish's slime")


# ---------------------------------------------------------------- the shark
SW, SH = 214, 88
SO = (107, 58)  # its point, in the middle of its length
K = 0.89  # the outline below is drawn at this scale about its point: 208 px from nose to tail


def shark_outline():
    """The body's silhouette from the nose round the top, the tail and the belly."""
    nose = (-117, -6)
    top = quad(nose, (-104, -40), (-52, -40), 10) + quad((-52, -40), (30, -38), (86, -14), 12)
    tail = [(100, -30), (117, -52), (112, -26), (107, -8), (115, 20), (100, 12), (86, 4)]
    belly = quad((86, 4), (20, 22), (-50, 14), 12) + quad((-50, 14), (-100, 12), nose, 10)
    return [nose] + top + tail + belly


def shark():
    s = Svg()

    def ps(pts):
        return at(SO, pts, K)

    def pt(x, y):
        return ps([(x, y)])[0]

    body = shark_outline()
    # the far pectoral fin, behind the body
    s.poly(ps([(-30, 8), (-6, 10), (-34, 30), (-40, 22)]), METAL_DARK)
    # the dorsal fin, red like the other hazards
    fin = ps([(-18, -38), (4, -62), (8, -60), (22, -37)])
    s.poly(fin, RED)
    s.poly(ps([(4, -58), (8, -60), (20, -38), (12, -38)]), RED_SHADE, stroke=None)
    s.poly(fin, "none")
    # the body: metal above, a pale belly below, the shadow along the belly's lower third
    s.poly(ps(body), METAL, stroke=None)
    belly = ps(quad((-112, 2), (-60, 6), (0, 0), 10) + quad((0, 0), (50, -4), (86, 0), 8)
               + quad((86, 4), (20, 22), (-50, 14), 12) + quad((-50, 14), (-100, 12), (-116, 0), 8))
    s.poly(belly, TINT_GREY, stroke=None)
    s.poly(ps(quad((-96, 10), (-30, 18), (60, 8), 12) + quad((60, 8), (20, 22), (-50, 14), 10)
              + quad((-50, 14), (-80, 13), (-96, 10), 4)), METAL_LIGHT, stroke=None)
    # the highlight along the back
    s.line(ps(quad((-96, -28), (-60, -38), (-10, -36), 10)), METAL_LIGHT, sw=5)
    # plate seams and rivets
    for sx in (-40, 20, 66):
        top_y = -40 + abs(sx + 40) * 0.22 if sx > -40 else -40
        s.line(ps([(sx, top_y + 3), (sx + 4, -10), (sx, 10)]), INK, sw=2)
        for ry in (-24, -8):
            s.circle(*pt(sx - 5, ry), 1.8, METAL_DARK, stroke=None)
    # the gills
    for gx in (-64, -57, -50):
        s.line(ps([(gx, -20), (gx - 3, -10), (gx, -2)]), INK, sw=2.5)
    # the tail's fork plate
    s.poly(ps([(86, -14), (100, -30), (107, -8), (100, 12), (86, 4)]), METAL_DARK, stroke=None)
    s.poly(ps(body), "none")
    # the torpedo clamp under the belly, where a torpedo hangs before it is fired
    s.rect(*pt(-66, 8), 32 * K, 9 * K, METAL_DARK, sw=2.5, r=3)
    s.circle(*pt(-58, 12.5), 1.8, METAL_LIGHT, stroke=None)
    s.circle(*pt(-42, 12.5), 1.8, METAL_LIGHT, stroke=None)
    # the jaw: a grin of white teeth
    mouth = quad((-112, 2), (-96, 10), (-76, 4), 8)
    s.poly(ps(mouth + [(-80, 0), (-100, 2)]), RED_SHADE, sw=2.5)
    for k in range(4):
        tx = -106 + k * 7
        ty = 2 + (3 if 0 < k < 3 else 1)
        s.poly(ps([(tx, ty + 3), (tx + 3.5, ty - 4), (tx + 7, ty + 3)]), WHITE, sw=1.5)
    # the near pectoral fin
    s.poly(ps([(-26, 4), (4, 6), (-14, 30), (-30, 28)]), METAL, sw=3)
    s.line(ps([(-22, 8), (-4, 9)]), METAL_LIGHT, sw=3)
    # the eye: a lamp with an angry lid
    s.circle(*pt(-86, -18), 7 * K, YELLOW_LIGHT, sw=2.5)
    s.circle(*pt(-87, -17), 3 * K, INK, stroke=None)
    s.line(ps([(-96, -27), (-78, -22)]), INK, sw=3.5)
    write("enemy_shark", "enemy_shark_sprite", SW, SH, s, origin=SO, extra=("mask=precise",),
          comment="the riveted shark, facing left, its torpedo clamp under the belly")


# ---------------------------------------------------------------- the torpedo
TW, TH = 80, 28


def torpedo():
    s = Svg()
    cy = TH / 2
    # the fins and the screw at the back
    s.poly([(58, cy - 3), (70, cy - 12), (75, cy - 12), (72, cy - 2)], RED, sw=2.5)
    s.poly([(58, cy + 3), (70, cy + 12), (75, cy + 12), (72, cy + 2)], RED, sw=2.5)
    s.rect(70, cy - 5, 7, 10, YELLOW, sw=2.5, r=2)
    # the body: metal with a pale top and a shadow underneath
    hull = chain([(14, cy - 8), (64, cy - 7)], [(66, cy), (64, cy + 7), (14, cy + 8)],
                 ellipse_pts(14, cy, 12, 8, 90, 270, 10))
    s.poly(hull, METAL_LIGHT, stroke=None)
    s.poly([(14, cy + 3), (64, cy + 3), (64, cy + 7), (14, cy + 8)], METAL, stroke=None)
    s.line([(16, cy - 4), (48, cy - 4)], WHITE, sw=2.5)
    # the warhead's red band and a rivet row
    s.poly(ellipse_pts(14, cy, 12, 8, 90, 270, 10) + [(14, cy - 8), (20, cy - 8), (20, cy + 8)], RED_LIGHT,
           stroke=None)
    s.line([(20, cy - 8), (20, cy + 8)], INK, sw=2)
    for rx in (30, 40, 50):
        s.circle(rx, cy + 1, 1.5, METAL_DARK, stroke=None)
    s.poly(hull, "none", sw=2.5)
    write("enemy_torpedo", "enemy_torpedo_sprite", TW, TH, s, origin=(TW / 2, TH / 2),
          comment="the shark's torpedo, nose to the left")


def main():
    jellyfish()
    blob()
    shark()
    torpedo()
    print_short_sprite_table(TABLE, ["; The water's enemies (tools/make_water_enemy_art.py)."])


if __name__ == "__main__":
    run(main)
