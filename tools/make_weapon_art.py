#!/usr/bin/env python3
"""Builds the art of the machine's weapons as SVG, plus the asset-table lines.

    data/art/weapon_bullet.svg       bullet_sprite: the gun's shot, 28 x 14, pointing right
    data/art/weapon_torpedo.svg      torpedo_sprite: 56 x 20, pointing right; light, for the water's cast
    data/art/weapon_drill.svg        gadget_drill_sprite: the mole drill, 2 frames of 56 x 28:
                                     0 burrowing (spinning tip), 1 spent (stopped, dull)
    data/art/weapon_net.svg          net_sprite: the fishing net, 80 x 80; light, for the water's cast
    data/art/weapon_ground_mine.svg  ground_mine_sprite: 40 x 40, round (it spins)
    data/art/weapon_drone.svg        gadget_drone_sprite: the surveillance drone, 64 x 40
and prints the [sprite ...] sections of data/assets.ini for all of them.
Every origin is at the picture's middle.

Flat palette fills with ink outlines on top; only what nanosvg understands.
Deterministic: no randomness. Run from anywhere:  python3 tools/make_weapon_art.py
"""

import math

from palette import *  # noqa: F401,F403  (the shared palette, ROOT, ART, num and the SVG helpers)

TABLE = []
strip = strip_writer(TABLE)


def write(name, sprite, w, h, frames, svg, extra=(), comment=""):
    """Every weapon picture has its origin at its middle."""
    strip(name, sprite, w, h, frames, svg, (w / 2, h / 2), extra, comment)


def bullet():
    s = Svg()
    s.sw = 2
    # a short tracer streak behind a brass slug
    s.line([(3, 7), (12, 7)], YELLOW_LIGHT, sw=3, opacity=0.7)
    body = "M 9 3 L 18 3 C 24 3 26 5 26 7 C 26 9 24 11 18 11 L 9 11 Z"
    s.path(body, YELLOW, stroke=None)
    s.rect(9, 8, 12, 3, YELLOW_SHADE, stroke=None)
    s.line([(11, 5), (19, 5)], YELLOW_LIGHT, sw=2)
    s.path(body, "none")
    s.line([(12, 3), (12, 11)], INK, sw=1.5)
    write("weapon_bullet", "bullet_sprite", 28, 14, 1, s, comment="the gun's shot")


def torpedo():
    s = Svg()
    s.sw = 2
    # tail fins and the propeller
    s.poly([(12, 10), (4, 2), (9, 2), (18, 8)], TINT_GREY)
    s.poly([(12, 10), (4, 18), (9, 18), (18, 12)], TINT_GREY)
    s.rect(2, 6, 4, 8, METAL_LIGHT, r=1.5)
    # the body: white, with its shadow underneath and a red warhead band
    body = "M 10 5 L 42 5 C 50 5 54 8 54 10 C 54 12 50 15 42 15 L 10 15 Z"
    s.path(body, WHITE, stroke=None)
    s.rect(10, 11, 38, 4, TINT_GREY, stroke=None)
    s.rect(38, 5, 5, 10, RED_LIGHT, stroke=None)
    s.line([(14, 7.5), (34, 7.5)], WHITE, sw=2)
    s.path(body, "none")
    write("weapon_torpedo", "torpedo_sprite", 56, 20, 1, s, comment="the torpedo")


def drill_frame(s, x0, burrowing):
    cy = 14
    body, shade, light = (YELLOW, YELLOW_SHADE, YELLOW_LIGHT) if burrowing else (METAL, METAL_DARK, METAL_LIGHT)
    # the housing with its motor's stripe
    s.rect(x0 + 4, cy - 7, 22, 14, body, r=4)
    s.rect(x0 + 5, cy + 2, 20, 4, shade, stroke=None)
    s.line([(x0 + 8, cy - 4), (x0 + 20, cy - 4)], light, sw=2)
    s.rect(x0 + 2, cy - 4, 4, 8, METAL_DARK, sw=1.5, r=1)
    # the cone with its spiral
    cone = [(x0 + 25, cy - 9), (x0 + 52, cy), (x0 + 25, cy + 9)]
    s.poly(cone, METAL_LIGHT if burrowing else METAL)
    for k in range(3):
        xa = x0 + 29 + 7 * k
        h = 7 - 2.2 * k
        s.line([(xa, cy - h), (xa + 5, cy + h)], METAL_DARK, sw=1.5)
    s.poly(cone, "none", sw=2)
    if burrowing:
        # a glint and the motion of the tip
        s.circle(x0 + 33, cy - 3, 1.5, WHITE, stroke=None)
        for dy in (-11, 11):
            s.line([(x0 + 44, cy + dy * 0.9), (x0 + 50, cy + dy * 0.55)], INK, sw=1.5)


def gadget_drill():
    s = Svg()
    drill_frame(s, 0, True)
    drill_frame(s, 56, False)
    write("weapon_drill", "gadget_drill_sprite", 56, 28, 2, s, comment="the mole drill, burrowing and spent")


def fishing_net():
    s = Svg()
    n = 80
    top, bot, left, right = 10, 70, 8, 72
    # the mesh: ropes drawn as an ink line under a white one
    ropes = []
    for k in range(5):
        x = left + (right - left) * k / 4
        ropes.append([(x, top), (x + (3 if k % 2 else -3), (top + bot) / 2), (x, bot)])
    for k in range(4):
        y = top + (bot - top) * (k + 1) / 4
        ropes.append([(left, y), ((left + right) / 2, y + 3), (right, y)])
    ropes.append([(left, bot), (right, bot)])
    for r in ropes:
        s.line(r, INK, sw=4)
    for r in ropes:
        s.line(r, WHITE, sw=2)
    # the head rope with its floats, the foot rope with its weights
    s.line([(left - 2, top), (right + 2, top)], INK, sw=5)
    s.line([(left - 2, top), (right + 2, top)], TINT_GREY, sw=2.5)
    for k in range(4):
        x = left + 8 + (right - left - 16) * k / 3
        s.ellipse(x, top, 6, 4.5, WHITE, sw=2)
        s.line([(x - 3, top - 1.5), (x + 1, top - 2.5)], TINT_GREY, sw=1.5)
    for k in range(5):
        x = left + (right - left) * k / 4
        s.circle(x, bot + 2, 3, TINT_GREY, sw=2)
    write("weapon_net", "net_sprite", n, n, 1, s, comment="the fishing net, spread")


def ground_mine():
    s = Svg()
    s.sw = 2
    c, r = 20, 13
    # stubby prongs all round
    for k in range(6):
        a = math.radians(k * 60)
        p0 = (c + (r - 1) * math.cos(a), c + (r - 1) * math.sin(a))
        p1 = (c + (r + 5) * math.cos(a), c + (r + 5) * math.sin(a))
        s.line([p0, p1], INK, sw=5)
        s.line([p0, p1], METAL_LIGHT, sw=2)
    s.circle(c, c, r, YELLOW, stroke=None)
    s.poly(ellipse_pts(c, c, r - 1, r - 1, -10, 170) + ellipse_pts(c - 3, c - 3, r - 3, r - 3, 170, -10), YELLOW_SHADE,
           stroke=None)
    # hazard stripes across it
    for dx in (-6, 2):
        s.poly([(c + dx - 2, c - 10), (c + dx + 3, c - 10), (c + dx + 7, c + 10), (c + dx + 2, c + 10)], INK,
               stroke=None, opacity=0.85)
    s.circle(c, c, r, "none")
    s.circle(c, c, 4.5, RED, sw=2)
    s.circle(c - 1.2, c - 1.2, 1.4, RED_LIGHT, stroke=None)
    write("weapon_ground_mine", "ground_mine_sprite", 40, 40, 1, s, comment="the ground mine")


def drone():
    s = Svg()
    s.sw = 2
    # the rotor on its mast
    s.line([(32, 14), (32, 7)], INK, sw=4)
    s.ellipse(32, 6, 24, 3, METAL_LIGHT, sw=2)
    s.circle(32, 6, 2.5, METAL_DARK, stroke=None)
    # the body: machine yellow with a camera eye ahead and a tail fin
    body = "M 10 20 C 10 14 18 12 32 12 C 46 12 54 15 54 22 C 54 29 46 31 32 31 C 18 31 10 27 10 20 Z"
    s.poly([(12, 18), (4, 10), (8, 10), (18, 16)], RED)
    s.path(body, YELLOW, stroke=None)
    s.path("M 12 25 C 18 31 46 31 54 23 C 52 29 44 31 32 31 C 20 31 13 29 12 25 Z", YELLOW_SHADE, stroke=None)
    s.line([(18, 16), (34, 14.5)], YELLOW_LIGHT, sw=2.5)
    s.path(body, "none")
    s.circle(47, 22, 5.5, GLASS, sw=2)
    s.circle(48, 22, 2.5, INK, stroke=None)
    s.circle(45.5, 20.5, 1.3, WHITE, stroke=None)
    # skids
    s.line([(22, 31), (20, 36), (42, 36), (40, 31)], INK, sw=2)
    write("weapon_drone", "gadget_drone_sprite", 64, 40, 1, s, comment="the surveillance drone")


def main():
    bullet()
    torpedo()
    gadget_drill()
    fishing_net()
    ground_mine()
    drone()
    print_short_sprite_table(TABLE, ["; The machine's weapons and the drone (tools/make_weapon_art.py)."])


if __name__ == "__main__":
    run(main)
