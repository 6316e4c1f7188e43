#!/usr/bin/env python3
"""Builds the air enemies' art as SVG, plus the asset-table lines.

    data/art/enemy_saucer.svg         saucer_sprite: the flying saucer, 128 x 72, origin at its middle
    data/art/enemy_saucer_charge.svg  saucer_charge_sprite: the glow under a charging saucer, 48 x 48
    data/art/enemy_mine.svg           mine_sprite: the air mine, 4 frames of 80 x 80 (its lamp blinks)
    data/art/saucer_scrap.svg         saucer_scrap_sprite: 3 pieces of debris, 40 x 40 each; light
                                      metal, since the sharks' debris takes the water's cast, the
                                      enemy drills' a grey and the projectiles' small debris both
and prints the [sprite ...] sections of data/assets.ini for all of them.

Flat palette fills with ink outlines on top; only what nanosvg understands.
Deterministic: no randomness. Run from anywhere:  python3 tools/make_enemy_art.py
"""

import math

from palette import *  # noqa: F401,F403  (the shared palette, ROOT, ART, num and the SVG helpers)

TABLE = []


write = strip_writer(TABLE)


# ---------------------------------------------------------------- the saucer
SW, SH = 128, 72


def saucer():
    s = Svg()
    cx = SW / 2
    # the emitter under the belly, where the glow and the beam come from
    s.poly([(cx - 12, 50), (cx + 12, 50), (cx + 8, 62), (cx - 8, 62)], METAL_DARK)
    s.rect(cx - 9, 59, 18, 6, RED, r=3, sw=2)
    # the dome: glass with a small pilot's silhouette and a glint
    dome = ellipse_pts(cx, 36, 27, 25, 180, 360)
    s.poly(dome, GLASS, stroke=None)
    s.ellipse(cx + 4, 28, 8, 9, SKY, stroke=None)
    s.poly(ellipse_pts(cx + 4, 36, 13, 8, 180, 360, 8), SKY, stroke=None)
    s.line(ellipse_pts(cx, 36, 19, 18, 205, 245, 6), WHITE, sw=4)
    s.circle(cx - 16, 23, 2, WHITE, stroke=None)
    s.poly(dome, "none")
    # the disc: metal with its shadow underneath and a light streak on top
    s.ellipse(cx, 42, 60, 15, METAL)
    s.poly(ellipse_pts(cx, 42, 58, 13, 10, 170) + ellipse_pts(cx, 40, 52, 8, 170, 10), METAL_DARK, stroke=None)
    s.line(ellipse_pts(cx, 42, 50, 10, 200, 250, 8), METAL_LIGHT, sw=4)
    # the rim band with its row of lamps
    s.path("M %s 41 C %s 52 %s 52 %s 41" % (num(cx - 59), num(cx - 40), num(cx + 40), num(cx + 59)), "none",
           stroke=RED, sw=6)
    for dx in (-42, -21, 0, 21, 42):
        yy = 46.5 - abs(dx) * 0.07
        s.circle(cx + dx, yy, 4, YELLOW_LIGHT, sw=2)
    s.ellipse(cx, 42, 60, 15, "none")
    # where the dome sits on the disc
    s.path("M %s 36 C %s 42 %s 42 %s 36" % (num(cx - 27), num(cx - 14), num(cx + 14), num(cx + 27)), "none", sw=2.5)
    write("enemy_saucer", "saucer_sprite", SW, SH, 1, s, origin=(SW / 2, SH / 2), extra=("mask=precise",),
          comment="the flying saucer")


def charge():
    s = Svg()
    c = 24
    s.circle(c, c, 22, RED_LIGHT, stroke=None, opacity=0.35)
    s.circle(c, c, 16, RED, stroke=None, opacity=0.6)
    s.circle(c, c, 11, YELLOW, sw=2)
    s.circle(c, c, 6, YELLOW_LIGHT, stroke=None)
    s.circle(c - 3, c - 3, 2.5, WHITE, stroke=None)
    # a few sparks of charge round it
    for a in (20, 110, 200, 290):
        r0, r1 = 13, 21
        p0 = (c + r0 * math.cos(math.radians(a)), c + r0 * math.sin(math.radians(a)))
        p1 = (c + r1 * math.cos(math.radians(a + 12)), c + r1 * math.sin(math.radians(a + 12)))
        s.line([p0, p1], YELLOW_LIGHT, sw=2.5)
    write("enemy_saucer_charge", "saucer_charge_sprite", 48, 48, 1, s, origin=(24, 24),
          comment="the glow under a charging saucer")


# ---------------------------------------------------------------- the mine
M = 80


def mine_frame(s, x0, lamp_on):
    cx, cy, r = x0 + M / 2, M / 2 + 2, 22
    # eight spikes with round caps
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        base = (cx + (r - 2) * math.cos(a), cy + (r - 2) * math.sin(a))
        tip = (cx + (r + 11) * math.cos(a), cy + (r + 11) * math.sin(a))
        s.line([base, tip], INK, sw=7)
        s.line([base, tip], METAL, sw=3)
        s.circle(tip[0], tip[1], 4, METAL_LIGHT, sw=2)
    # the shell: red with its shadow and a highlight
    s.circle(cx, cy, r, RED, stroke=None)
    s.poly(ellipse_pts(cx, cy, r - 1, r - 1, -10, 170) + ellipse_pts(cx - 5, cy - 5, r - 4, r - 4, 170, -10), RED_SHADE,
           stroke=None)
    s.line(ellipse_pts(cx, cy, r - 7, r - 7, 200, 250, 6), RED_LIGHT, sw=4)
    # a metal band round its middle with rivets
    s.path("M %s %s C %s %s %s %s %s %s" % (num(cx - r + 1), num(cy), num(cx - 10), num(cy + 8), num(cx + 10),
                                            num(cy + 8), num(cx + r - 1), num(cy)), "none", stroke=METAL_DARK, sw=5)
    for dx in (-12, 0, 12):
        s.circle(cx + dx, cy + 4 + (2 if dx == 0 else 0), 1.8, METAL_LIGHT, stroke=None)
    s.circle(cx, cy, r, "none")
    # the lamp on top
    s.rect(cx - 6, cy - r - 5, 12, 8, METAL_DARK, sw=2, r=2)
    if lamp_on:
        s.circle(cx, cy - r - 8, 9, YELLOW_LIGHT, stroke=None, opacity=0.45)
        s.circle(cx, cy - r - 8, 5, YELLOW_LIGHT, sw=2)
        s.circle(cx - 1.5, cy - r - 9.5, 1.5, WHITE, stroke=None)
    else:
        s.circle(cx, cy - r - 8, 5, YELLOW_SHADE, sw=2)


def mine():
    s = Svg()
    for k, on in enumerate((True, True, False, False)):
        mine_frame(s, k * M, on)
    write("enemy_mine", "mine_sprite", M, M, 4, s, origin=(M / 2, M / 2), extra=("mask=precise",),
          comment="the air mine, its lamp on for two frames and off for two")


# ---------------------------------------------------------------- debris
D = 40


def debris():
    s = Svg()
    s.sw = 2
    # a bent plate torn from a disc, with a rivet
    plate = [(6, 15), (21, 6), (34, 11), (31, 26), (17, 34), (8, 27)]
    s.poly(plate, METAL_LIGHT, stroke=None)
    s.poly([(8, 27), (17, 34), (31, 26), (29, 22), (16, 28)], TINT_GREY, stroke=None)
    s.line([(11, 17), (22, 11)], WHITE, sw=3)
    s.circle(24, 19, 2.4, METAL, sw=1.5)
    s.poly(plate, "none")
    # a cog
    x0 = D
    cx, cy = x0 + 20, 20
    teeth = []
    for i in range(16):
        r = 15 if i % 2 == 0 else 11
        a = math.radians(i * 22.5)
        teeth.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    s.poly(teeth, TINT_GREY)
    s.circle(cx, cy, 8, METAL_LIGHT, stroke=None)
    s.circle(cx, cy, 4, WHITE, sw=2)
    # a torn strip of the rim band with a lamp
    x0 = 2 * D
    strip = [(x0 + 5, 13), (x0 + 31, 8), (x0 + 35, 20), (x0 + 27, 30), (x0 + 9, 31), (x0 + 12, 22)]
    s.poly(strip, TINT_GREY, stroke=None)
    s.poly([(x0 + 7, 17), (x0 + 32, 12), (x0 + 34, 18), (x0 + 9, 24)], RED_LIGHT, stroke=None)
    s.circle(x0 + 20, 25, 3, WHITE, sw=1.5)
    s.poly(strip, "none")
    write("saucer_scrap", "saucer_scrap_sprite", D, D, 3, s, origin=(D / 2, D / 2),
          comment="three pieces of debris: a bent plate, a cog, a torn strip of the rim band")


def main():
    saucer()
    charge()
    mine()
    debris()
    print_short_sprite_table(TABLE, ["; The air enemies and the enemies' debris (tools/make_enemy_art.py)."])


if __name__ == "__main__":
    run(main)
