#!/usr/bin/env python3
"""Builds the art of the ground's enemies as SVG, plus the asset-table lines.

    data/art/enemy_drill.svg         enemy_drill_sprite: the enemy drill's cutter head seen face on as it
                                     bores up through the ground, 3 frames of 112 x 112, origin at its
                                     hub: 0 closed (hidden and digging), 1 the hatch thrown open with the
                                     shot's flash, 2 open and empty (its rest after the launch)
    data/art/enemy_bullet_spawn.svg  enemy_bullet_spawn_sprite: the tunnelling shot pushing out of the
                                     ground, 4 frames of 72 x 40, origin at its tail (60, 20)
    data/art/enemy_bullet.svg        enemy_bullet_sprite: the tunnelling shot boring left, 4 frames of
                                     72 x 32 (its bit turns), origin at its tail (60, 16); light, since it
                                     is drawn in the ground's grey
and prints the [sprite ...] sections of data/assets.ini for all of them.

Flat palette fills with ink outlines on top; only what nanosvg understands.
Deterministic: no randomness. Run from anywhere:  python3 tools/make_ground_enemy_art.py
"""

import math

from palette import *  # noqa: F401,F403  (the shared palette, ROOT, ART, num and the SVG helpers)

TABLE = []


write = strip_writer(TABLE)


def polar(cx, cy, r, a):
    return (cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))


def circle_pts(cx, cy, r, a0, a1, n=12):
    return [polar(cx, cy, r, a0 + (a1 - a0) * i / n) for i in range(n + 1)]


# ---------------------------------------------------------------- the drill
D = 112
TEETH = 12
BLADES = 4


def drill_frame(x0, hatch):
    """hatch: "closed", "flash" or "open"."""
    s = Svg()
    c = D / 2
    cx, cy = x0 + c, c
    # the cutting teeth round the rim, light metal with a dark edge
    for k in range(TEETH):
        a = k * 360 / TEETH
        tooth = [polar(cx, cy, 42, a - 9), polar(cx, cy, 53, a - 3), polar(cx, cy, 53, a + 5), polar(cx, cy, 42, a + 11)]
        s.poly(tooth, METAL_LIGHT, sw=2.5)
        s.line([polar(cx, cy, 45, a + 6), polar(cx, cy, 51, a + 3)], METAL, sw=2)
    # the red ring of the head with its shadow in the lower right
    s.circle(cx, cy, 44, RED, stroke=None)
    s.poly(circle_pts(cx, cy, 43, -20, 110) + circle_pts(cx - 4, cy - 4, 40, 110, -20), RED_SHADE, stroke=None)
    s.line(circle_pts(cx, cy, 39, 195, 245, 6), RED_LIGHT, sw=4)
    s.circle(cx, cy, 44, "none")
    # the face plate and its curved blades: they show the head's turning
    s.circle(cx, cy, 32, TINT_GREY, sw=2.5)
    for k in range(BLADES):
        a = k * 360 / BLADES
        outer = [polar(cx, cy, 14 + 18 * i / 6, a + 55 * i / 6) for i in range(7)]
        back = [polar(cx, cy, 14 + 18 * i / 6, a + 55 * i / 6 - 16 + 6 * i / 6) for i in range(6, -1, -1)]
        s.poly(outer + back, METAL, sw=2)
        s.line(outer[1:5], METAL_LIGHT, sw=1.5)
    # the hub with its hatch
    s.circle(cx, cy, 14, METAL_LIGHT, sw=2.5)
    if hatch == "closed":
        s.circle(cx, cy, 9, METAL, sw=2)
        s.line([(cx - 6, cy), (cx + 6, cy)], INK, sw=2)
        s.line([(cx, cy - 6), (cx, cy + 6)], INK, sw=2)
        s.circle(cx - 3.5, cy - 3.5, 1.8, WHITE, stroke=None)
    else:
        s.circle(cx, cy, 10, INK, stroke=None)
        s.circle(cx, cy, 10, "none", sw=2)
        # the two halves of the hatch folded back on the hub
        s.path("M %s %s A 12 12 0 0 1 %s %s" % (num(cx - 12), num(cy - 2), num(cx + 12), num(cy - 2)), "none",
               stroke=METAL_DARK, sw=3)
        s.path("M %s %s A 12 12 0 0 0 %s %s" % (num(cx - 12), num(cy + 2), num(cx + 12), num(cy + 2)), "none",
               stroke=METAL_DARK, sw=3)
        if hatch == "flash":
            s.circle(cx, cy, 24, YELLOW_LIGHT, stroke=None, opacity=0.45)
            s.circle(cx, cy, 9, YELLOW, sw=2)
            s.circle(cx, cy, 4.5, WHITE, stroke=None)
            for k in range(6):
                a = 30 + k * 60
                s.line([polar(cx, cy, 13, a), polar(cx, cy, 22, a)], YELLOW_LIGHT, sw=2.5)
    return s


def drill():
    s = Svg()
    for k, hatch in enumerate(("closed", "flash", "open")):
        s.parts.extend(drill_frame(k * D, hatch).parts)
    write("enemy_drill", "enemy_drill_sprite", D, D, 3, s, origin=(D / 2, D / 2), extra=("mask=precise",),
          comment="the enemy drill's cutter head: closed, the launch's flash, open and empty")


# ---------------------------------------------------------------- the tunnelling shot
BW, BH = 72, 32
TAIL_X = 60  # the origin: where it sits on its drill's hub


def shot(s, x0, y0, turn, scale=1.0):
    """The shot pointing left, its tail at (x0 + TAIL_X, y0 + h/2), drawn at `scale` about that point.

    turn 0..3: how far its bit's grooves have turned."""
    ox, oy = x0 + TAIL_X, y0

    def p(u, v):
        return (ox + (u - TAIL_X) * scale, oy + v * scale)

    sw = max(1.2, 2 * scale)
    # the tail fins
    s.poly([p(52, -4), p(66, -12), p(69, -12), p(64, -4)], TINT_GREY, sw=sw)
    s.poly([p(52, 4), p(66, 12), p(69, 12), p(64, 4)], TINT_GREY, sw=sw)
    # the body: light, with its shadow underneath and one red band
    body = [p(24, -9), p(62, -9), p(66, -6), p(66, 6), p(62, 9), p(24, 9)]
    s.poly(body, WHITE, stroke=None)
    s.poly([p(24, 4), p(66, 4), p(66, 6), p(62, 9), p(24, 9)], TINT_GREY, stroke=None)
    s.poly([p(44, -9), p(50, -9), p(50, 9), p(44, 9)], RED_LIGHT, stroke=None)
    s.line([p(30, -5.5), p(58, -5.5)], WHITE, sw=max(1, 1.5 * scale))
    s.poly(body, "none", sw=sw)
    # the bit: a cone whose grooves run round as it turns
    cone = [p(26, -11), p(4, 0), p(26, 11)]
    s.poly(cone, METAL_LIGHT, stroke=None)
    s.poly([p(26, 3), p(4, 0), p(26, 11)], METAL, stroke=None)
    for g in range(4):
        u = 9 + 5.5 * g + 1.4 * turn
        if u > 25:
            continue
        h = 11 * (u - 4) / 22
        s.line([p(u, -h), p(u + 3, h)], METAL_DARK, sw=max(1, 1.6 * scale))
    s.poly(cone, "none", sw=sw)


def bullet():
    s = Svg()
    for k in range(4):
        shot(s, k * BW, BH / 2, k)
    write("enemy_bullet", "enemy_bullet_sprite", BW, BH, 4, s, origin=(TAIL_X, BH / 2), extra=("mask=precise",),
          comment="the tunnelling shot boring left, its bit turning")


SH = 40


def spawn():
    s = Svg()
    for k, scale in enumerate((0.4, 0.6, 0.8, 1.0)):
        x0, cy = k * BW, SH / 2
        # the ground cracking open round it
        r = 9 + 5 * k
        for j in range(6):
            a = 200 + j * 60 + 17 * k
            q = polar(x0 + TAIL_X - 4, cy, r, a)
            s.circle(q[0], q[1], 2.6 - 0.3 * k, SOIL_LIGHT, sw=1.5)
        shot(s, x0, cy, k, scale)
    write("enemy_bullet_spawn", "enemy_bullet_spawn_sprite", BW, SH, 4, s, origin=(TAIL_X, SH / 2),
          extra=("mask=precise_per_frame",), comment="the tunnelling shot pushing out of the ground")


def main():
    drill()
    spawn()
    bullet()
    print_short_sprite_table(TABLE, ["; The ground's enemies (tools/make_ground_enemy_art.py)."])


if __name__ == "__main__":
    run(main)
