#!/usr/bin/env python3
"""Builds scrapdive's barrier, gate and sign art as SVG, plus the asset-table lines.

    data/art/hazard_ball.svg      ball_sprite: 4 frames of 72 x 72, origin at the ball's centre
                                  0 the gate's upper ball (emitter down)
                                  1 the barrier's end cap (drawn turned; the game turns it 270)
                                  2 the gate's lower ball (drawn turned; the game turns it 180)
                                  3 the barrier's start cap (drawn turned; the game turns it 90)
    data/art/hazard_tube.svg      ball_tube_sprite: the two middle pieces, 132 x 56, joining end to end
    data/art/hazard_spark.svg     ball_spark_sprite: 4 frames of crackle at the emitter's tip
    data/art/hazard_laser.svg     ball_laser_sprite: the beam, stretched in the game to its band
    data/art/hazard_arrow.svg     arrow_sprite: the sign, pointing down (the up sign is its mirror)
and prints the [sprite ...] sections of data/assets.ini for all of them.

Every turned frame is painted as it looks on screen and then turned back, so
the light keeps coming from the upper left once the game turns it.
Flat palette fills with ink outlines on top; only what nanosvg understands.
Run from anywhere:  python3 tools/make_hazard_art.py
"""

import math
import os

from palette import *  # noqa: F401,F403  (the shared palette, ROOT, ART, num and the SVG helpers)


TABLE = []


write = strip_writer(TABLE)


def circle_pts(cx, cy, r, a0, a1, n=12):
    """Points on a circle from angle a0 to a1 (degrees, y down, 0 = right)."""
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


# ---------------------------------------------------------------- balls and caps
B = 72          # ball frame size
BC = 36         # the ball's centre in its frame
BR = 23         # ball radius
TUBE_H = 40     # the tube's body height, centred on its line
FLANGE_H = 50   # the rings where pieces meet


def shaded_ball(s, cx, cy, r, base, light, shade):
    s.circle(cx, cy, r, base, stroke=None)
    # shadow: the lower-right crescent
    s.poly(circle_pts(cx, cy, r - 1, -20, 160) + circle_pts(cx - r * 0.22, cy - r * 0.22, r * 0.92, 160, -20),
           shade, stroke=None)
    # highlight streak upper left
    s.line(circle_pts(cx, cy, r * 0.66, 200, 250, 6), light, sw=5)
    s.circle(cx - r * 0.2, cy - r * 0.58, 2.2, WHITE, stroke=None)
    s.circle(cx, cy, r, "none", sw=3)


def gate_ball(d):
    """The emitter ball as seen on screen, nozzle pointing down (d = 1) or up (d = -1)."""
    s = Svg()
    cx = cy = BC
    # the nozzle: a short red-rimmed cone toward the beam
    s.poly([(cx - 12, cy + d * 12), (cx + 12, cy + d * 12), (cx + 9, cy + d * 31), (cx - 9, cy + d * 31)],
           METAL_DARK)
    s.rect(cx - 11, cy + d * 29 - 4, 22, 8, RED, r=2)
    s.rect(cx - 7, cy + d * 29 - 2.5, 6, 3, RED_LIGHT, stroke=None, r=1.5)
    # mounting fin on the far side
    fy0, fy1 = cy - d * (BR - 2), cy - d * (BR + 10)
    s.poly([(cx - 7, fy0), (cx - 4, fy1), (cx + 4, fy1), (cx + 7, fy0)], METAL_DARK)
    shaded_ball(s, cx, cy, BR, METAL, METAL_LIGHT, METAL_DARK)
    # a band of warning colour round the ball's waist, bowed toward the viewer
    s.path("M %s %s A %s %s 0 0 0 %s %s" % (num(cx - BR + 1.5), num(cy + 2), num(BR), num(BR * 0.45),
                                           num(cx + BR - 1.5), num(cy + 2)), "none", stroke=RED, sw=5)
    s.circle(cx, cy, BR, "none", sw=3)
    # the lens in front
    s.circle(cx, cy + 3, 7, RED_SHADE, sw=2)
    s.circle(cx - 2, cy + 1, 2.5, RED_LIGHT, stroke=None)
    return s


def tube_cap(d):
    """The barrier's end ball as seen on screen, its collar clamped round the
    tube's end to the right (d = 1, the start cap) or to the left (d = -1)."""
    s = Svg()
    cx = cy = BC
    s.rect(cx if d > 0 else cx - 30, cy - FLANGE_H / 2, 30, FLANGE_H, METAL_DARK, r=4)
    s.rect(cx + 4 if d > 0 else cx - 26, cy - FLANGE_H / 2 + 4, 22, 6, METAL, stroke=None, r=2)
    for by in (cy - 13, cy + 13):
        s.circle(cx + d * 20, by, 2.6, METAL_LIGHT, sw=1.5)
    bx = cx - d * 2
    shaded_ball(s, bx, cy, BR + 1, YELLOW, YELLOW_LIGHT, YELLOW_SHADE)
    # a dark seam where the ball meets its collar
    s.path("M %s %s A %s %s 0 0 %d %s %s" % (num(bx + d * 8), num(cy - BR + 1), num(BR * 0.45), num(BR),
                                            1 if d > 0 else 0, num(bx + d * 8), num(cy + BR - 1)),
           "none", stroke=INK, sw=2)
    return s


def balls():
    s = Svg()
    # frame: (its look on screen, the game's turn of it)
    frames = [(gate_ball(1), 0), (tube_cap(-1), 270), (gate_ball(-1), 180), (tube_cap(1), 90)]
    for i, (pic, turn) in enumerate(frames):
        # The game turns the frame counterclockwise by `turn`; SVG turns
        # clockwise, so painting the screen look turned by `turn` undoes it.
        s.group(i * B, 0, pic, rotate=turn, cx=BC, cy=BC)
    write("hazard_ball", "ball_sprite", B, B, 4, s, origin=(BC, BC), extra=("mask=precise_per_frame",),
          comment="gate ball, end cap, lower gate ball, start cap")


# ---------------------------------------------------------------- tube middles
TW, TH = 132, 56


def tube_body(s, x0):
    top, bot = TH / 2 - TUBE_H / 2, TH / 2 + TUBE_H / 2
    s.rect(x0, top, TW, TUBE_H, METAL, stroke=None)
    s.rect(x0, top + 3, TW, 7, METAL_LIGHT, stroke=None)
    s.rect(x0, bot - 11, TW, 9, METAL_DARK, stroke=None)
    # outline top and bottom only, so the pieces join without a seam
    s.line([(x0, top), (x0 + TW, top)], sw=3)
    s.line([(x0, bot), (x0 + TW, bot)], sw=3)
    # half rings at both ends: two pieces make one ring where they meet
    ft, fb = TH / 2 - FLANGE_H / 2, TH / 2 + FLANGE_H / 2
    for fx, w in ((x0, 9), (x0 + TW - 9, 9)):
        s.rect(fx, ft, w, FLANGE_H, METAL_DARK, stroke=None)
        s.rect(fx, ft + 3, w, 5, METAL, stroke=None)
    s.line([(x0 + 9, ft), (x0, ft)], sw=3)
    s.line([(x0 + 9, ft), (x0 + 9, fb), (x0, fb)], sw=3)
    s.line([(x0 + TW - 9, ft), (x0 + TW, ft)], sw=3)
    s.line([(x0 + TW - 9, ft), (x0 + TW - 9, fb), (x0 + TW, fb)], sw=3)
    for fx in (x0 + 4.5, x0 + TW - 4.5):
        s.circle(fx, TH / 2 - 12, 1.8, METAL_LIGHT, stroke=None)
        s.circle(fx, TH / 2 + 12, 1.8, METAL_LIGHT, stroke=None)


def tubes():
    s = Svg()
    # frame 0: plain run with a row of rivets and a small marker light
    tube_body(s, 0)
    for rx in range(26, 110, 16):
        s.circle(rx, TH / 2 + 2, 1.8, METAL_DARK, stroke=None)
    s.rect(TW / 2 - 9, TH / 2 - TUBE_H / 2 - 6, 18, 9, METAL_DARK, sw=2, r=2)
    s.rect(TW / 2 - 5, TH / 2 - TUBE_H / 2 - 9, 10, 6, RED, sw=2, r=3)
    # frame 1: a band of warning stripes
    x0 = TW
    tube_body(s, x0)
    top, bot = TH / 2 - TUBE_H / 2, TH / 2 + TUBE_H / 2
    bx, bw = x0 + 32, 68
    s.rect(bx, top + 1.5, bw, TUBE_H - 3, YELLOW, stroke=None)
    k = 0
    while k < bw + TUBE_H:
        p = [(bx + k, top + 1.5), (bx + k + 10, top + 1.5), (bx + k + 10 - TUBE_H + 3, bot - 1.5),
             (bx + k - TUBE_H + 3, bot - 1.5)]
        p = [(min(max(px, bx), bx + bw), py) for px, py in p]
        s.poly(p, INK, stroke=None)
        k += 20
    s.rect(bx, top + 1.5, bw, 5, YELLOW_LIGHT, stroke=None, opacity=0.55)
    s.line([(bx, top), (bx, bot)], sw=2)
    s.line([(bx + bw, top), (bx + bw, bot)], sw=2)
    write("hazard_tube", "ball_tube_sprite", TW, TH, 2, s, origin=(TW / 2, TH / 2),
          comment="odd and even middle pieces of a barrier")


# ---------------------------------------------------------------- sparks
SW, SH = 72, 104
TIP = 70  # the emitter's tip below the ball's centre (frame y of the spark's heart)


def sparks():
    s = Svg()
    for f in range(4):
        x0 = f * SW
        cx, cy = x0 + SW / 2, TIP
        rays = []
        for i in range(7):
            a = 18 + i * 24 + (f * 11) % 19 + (8 if i % 2 else -6)
            ln = 16 + ((i * 5 + f * 7) % 4) * 4
            if i in (2, 3, 4):
                ln += 8 + (f % 2) * 4  # the longest reach toward the beam
            rays.append((a, ln))
        # glow
        s.circle(cx, cy, 17 + (f % 2) * 3, RED_LIGHT, stroke=None, opacity=0.45)
        s.circle(cx, cy, 11, YELLOW_LIGHT, stroke=None, opacity=0.6)
        for j, (a, ln) in enumerate(rays):
            ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
            kink = 5 if (j + f) % 2 else -5
            mid = (cx + ca * ln * 0.5 - sa * kink, cy + sa * ln * 0.5 + ca * kink)
            end = (cx + ca * ln, cy + sa * ln)
            bolt = [(cx + ca * 4, cy + sa * 4), mid, end]
            s.line(bolt, INK, sw=7)
            s.line(bolt, RED, sw=4.5)
            s.line(bolt, YELLOW_LIGHT, sw=2)
        s.circle(cx, cy, 9 + (f % 2), YELLOW, sw=2.5)
        s.circle(cx, cy, 4.5, WHITE, stroke=None)
    write("hazard_spark", "ball_spark_sprite", SW, SH, 4, s, origin=(SW / 2, BC), extra=("mask=precise",),
          comment="crackle at the emitter's tip, 4 frames")


# ---------------------------------------------------------------- beam
LW, LH = 40, 136


def laser():
    s = Svg()
    cx = LW / 2
    # no caps at the ends: the beam is stretched from ball to ball
    s.rect(cx - 18, 0, 36, LH, RED_LIGHT, stroke=None, opacity=0.3)
    s.rect(cx - 13, 0, 26, LH, RED_LIGHT, stroke=None, opacity=0.45)
    s.rect(cx - 9, 0, 18, LH, RED, stroke=None)
    s.rect(cx - 4, 0, 8, LH, YELLOW_LIGHT, stroke=None)
    s.rect(cx - 1.5, 0, 3, LH, WHITE, stroke=None)
    s.line([(cx - 9, 0), (cx - 9, LH)], RED_SHADE, sw=2)
    s.line([(cx + 9, 0), (cx + 9, LH)], RED_SHADE, sw=2)
    write("hazard_laser", "ball_laser_sprite", LW, LH, 1, s, origin=(LW / 2, LH / 2),
          extra=("mask_box=11,0,28,135",), comment="the gate's beam, stretched to its band")


# ---------------------------------------------------------------- arrow sign
AW, AH = 96, 120


def arrow():
    s = Svg()
    cx = AW / 2
    shaft_w, head_w = 34, 84
    top, neck, tip = 8, 58, 112
    body = [(cx - shaft_w / 2, top), (cx + shaft_w / 2, top), (cx + shaft_w / 2, neck), (cx + head_w / 2, neck),
            (cx, tip), (cx - head_w / 2, neck), (cx - shaft_w / 2, neck)]
    s.poly(body, YELLOW, stroke=None)
    # shadow on the right side of shaft and head
    s.poly([(cx + shaft_w / 2 - 8, top), (cx + shaft_w / 2, top), (cx + shaft_w / 2, neck), (cx + head_w / 2, neck),
            (cx, tip), (cx + 6, tip - 14), (cx + head_w / 2 - 16, neck + 6), (cx + shaft_w / 2 - 8, neck + 6)],
           YELLOW_SHADE, stroke=None)
    # highlight streak upper left
    s.line([(cx - shaft_w / 2 + 7, top + 8), (cx - shaft_w / 2 + 7, neck - 4)], YELLOW_LIGHT, sw=5)
    s.line([(cx - head_w / 2 + 14, neck + 6), (cx - 10, tip - 24)], YELLOW_LIGHT, sw=4)
    # warning chevrons on the shaft
    for yy in (20, 36):
        s.line([(cx - 9, yy), (cx, yy + 8), (cx + 9, yy)], INK, sw=4)
    s.poly(body, "none", sw=4)
    write("hazard_arrow", "arrow_sprite", AW, AH, 1, s, origin=(AW / 2, AH / 2),
          comment="arrow sign pointing down")


def main():
    balls()
    tubes()
    sparks()
    laser()
    arrow()
    print_short_sprite_table(TABLE, ["; The run's tube barriers, laser gates and arrow signs (tools/make_hazard_art.py)."])

if __name__ == "__main__":
    run(main)
