#!/usr/bin/env python3
"""Builds the final boss's art as SVG, plus the asset-table lines.

The boss is one machine of 32 body segments 128 x 384 standing side by side
(the engine tail, 27 plain segments, three segments behind the head and the
head), the pipes along its back and belly and through its side, and the fin
on its back. Every piece is placed at its top-left corner; a piece's picture
may reach past its 128 x 384 (or 128 x 128) box:

  - every body segment but the tail laps 12 px over its left neighbour with a
    rib, and every straight pipe (and the pipe start) with a sleeve, drawn
    over the neighbour's end; the pieces that do not shake (the pipes' rear
    ends and the segments behind the head) thus always meet a rib or sleeve
    however far their neighbours shake (8 px at most);
  - the engine tail reaches left with its nozzle rim and a fin under the
    belly pipe's rear end; the head reaches right with its snout.

    data/art/boss_body_*.svg       the body segments (collision box: the segment)
    data/art/boss_pipes_*.svg      the pipe pieces (the upright ones are the
                                   straight piece turned by the game)
    data/art/boss_wing_*.svg       the fin pieces
    data/art/boss_crack.svg        2 frames of a crack in the body
    data/art/boss_icon.svg         the boss for the final mission's goal
    data/art/menu_reward_boss.svg  the picture of the boss reward panel
and prints the [sprite ...] sections of data/assets.ini for all of them.

Flat palette fills with ink outlines on top; only what nanosvg understands.
Deterministic: no randomness. Run from anywhere:  python3 tools/make_boss_art.py
"""

import math
import os

from palette import *  # noqa: F401,F403  (the shared palette, ROOT, ART, num and the SVG helpers)

TABLE = []


write = strip_writer(TABLE)


def placed(inner, dx, dy):
    """inner's elements moved by (dx, dy): a piece drawn in its own box placed in its frame."""
    s = Svg()
    s.group(dx, dy, inner)
    return s


# ---------------------------------------------------------------- body
SEG_W, SEG_H = 128, 384
TOP = 44          # the top armour band
FLOOR = 340       # the bottom armour band starts here
LAP = 12          # a rib's reach over the left neighbour
RIB_OUT = 7       # how far a rib stands out above and below the hull
# Frame of a plain segment: the rib's lap on the left, the rib's ends above and below.
BODY_OX, BODY_OY = 16, 10
BODY_FW, BODY_FH = BODY_OX + SEG_W, BODY_OY + SEG_H + BODY_OY


def armour(s, x0, x1):
    """The hull's red armour above and below the open side, from x0 to x1."""
    w = x1 - x0
    # top band
    s.rect(x0, 0, w, TOP, RED, stroke=None)
    s.rect(x0, 5, w, 8, RED_LIGHT, stroke=None)
    s.rect(x0, TOP - 10, w, 10, RED_SHADE, stroke=None)
    # bottom band
    s.rect(x0, FLOOR, w, SEG_H - FLOOR, RED, stroke=None)
    s.rect(x0, FLOOR + 6, w, 6, RED_LIGHT, stroke=None)
    s.rect(x0, SEG_H - 15, w, 15, RED_SHADE, stroke=None)
    for rx in range(int(x0) + 32, int(x1), 32):
        s.circle(rx, 23, 2.6, RED_SHADE, sw=1.5)
        s.circle(rx, FLOOR + 24, 2.6, RED_SHADE, sw=1.5)
    for yy in (0, TOP, FLOOR, SEG_H):
        s.line([(x0, yy), (x1, yy)], sw=3)


def interior(s, x0, x1):
    """The open side: the dark inner wall with its stringers, deck and ceiling shadow."""
    w = x1 - x0
    s.rect(x0, TOP, w, FLOOR - TOP, METAL_DARK, stroke=None)
    s.rect(x0, TOP, w, 22, INK, stroke=None, opacity=0.35)
    # the deck over the bottom armour
    s.rect(x0, FLOOR - 14, w, 14, METAL, stroke=None)
    s.rect(x0, FLOOR - 14, w, 4, METAL_LIGHT, stroke=None)
    for gx in range(int(x0) + 4, int(x1), 10):
        s.line([(gx, FLOOR - 8), (gx, FLOOR - 2)], INK, sw=2)
    s.line([(x0, FLOOR - 14), (x1, FLOOR - 14)], sw=2)
    # two stringers along the wall
    for sy in (112, 256):
        s.rect(x0, sy, w, 10, METAL, stroke=None)
        s.rect(x0, sy, w, 3, METAL_LIGHT, stroke=None)
        s.line([(x0, sy), (x1, sy)], sw=2)
        s.line([(x0, sy + 10), (x1, sy + 10)], sw=2)


def truss(s):
    """Cross braces between the stringers of a plain segment, and a ceiling lamp."""
    for (ax, ay, bx, by) in ((18, 126, 110, 252), (18, 252, 110, 126)):
        s.line([(ax, ay), (bx, by)], INK, sw=9)
        s.line([(ax, ay), (bx, by)], METAL, sw=5)
    s.circle(64, 189, 7, METAL, sw=2)
    s.circle(64, 189, 2.5, METAL_DARK, stroke=None)
    lamp(s, 64, 52)


def lamp(s, cx, cy):
    s.circle(cx, cy + 8, 20, YELLOW_LIGHT, stroke=None, opacity=0.22)
    s.rect(cx - 12, cy - 8, 24, 8, METAL, sw=2, r=2)
    s.path("M %s %s A 9 9 0 0 0 %s %s Z" % (num(cx - 9), num(cy), num(cx + 9), num(cy)), YELLOW_LIGHT, sw=2)
    s.circle(cx - 3, cy + 3, 1.6, WHITE, stroke=None)


def rib(s, cx):
    """The rib where two segments meet, standing out a little above and below the hull."""
    s.rect(cx - LAP, -RIB_OUT, 2 * LAP, SEG_H + 2 * RIB_OUT, METAL, stroke=None, r=4)
    s.rect(cx - LAP + 3, -RIB_OUT + 3, 5, SEG_H + 2 * RIB_OUT - 6, METAL_LIGHT, stroke=None, r=2)
    s.rect(cx + LAP - 8, -RIB_OUT + 3, 5, SEG_H + 2 * RIB_OUT - 6, METAL_DARK, stroke=None, r=2)
    for ry in range(14, SEG_H, 38):
        s.circle(cx, ry, 2.4, METAL_LIGHT, sw=1.5)
    s.rect(cx - LAP, -RIB_OUT, 2 * LAP, SEG_H + 2 * RIB_OUT, "none", r=4)


def segment_frame(inner, name, sprite, comment):
    write(name, sprite, BODY_FW, BODY_FH, 1, placed(inner, BODY_OX, BODY_OY), origin=(BODY_OX, BODY_OY),
          extra=("mask_box=%d,%d,%d,%d" % (BODY_OX, BODY_OY, BODY_OX + SEG_W - 1, BODY_OY + SEG_H - 1),),
          comment=comment)


def plain_segment():
    s = Svg()
    interior(s, 0, SEG_W)
    truss(s)
    armour(s, 0, SEG_W)
    rib(s, 0)
    segment_frame(s, "boss_body_straight", "boss_body_straight_sprite", "a plain body segment, open side")


def hazard_band(s, x0, x1, y, h):
    s.rect(x0, y, x1 - x0, h, YELLOW, stroke=None)
    k = x0 - h
    while k < x1:
        p = [(k, y + h), (k + h, y), (k + h + 9, y), (k + 9, y + h)]
        p = [(min(max(px, x0), x1), py) for px, py in p]
        s.poly(p, INK, stroke=None)
        k += 18
    s.line([(x0, y), (x1, y)], sw=2)
    s.line([(x0, y + h), (x1, y + h)], sw=2)


def end_segment_1():
    """The bulkhead behind the heart: warning stripes and a red alarm light."""
    s = Svg()
    interior(s, 0, SEG_W)
    hazard_band(s, 0, SEG_W, 124, 16)
    hazard_band(s, 0, SEG_W, 238, 16)
    # a heavy frame in the middle
    s.rect(48, TOP, 32, FLOOR - 14 - TOP, METAL, sw=2.5)
    s.rect(52, TOP, 6, FLOOR - 14 - TOP, METAL_LIGHT, stroke=None)
    for by in range(70, 320, 36):
        s.circle(64, by, 2.6, METAL_LIGHT, sw=1.5)
    # the alarm
    s.circle(64, 86, 26, RED_LIGHT, stroke=None, opacity=0.3)
    s.rect(50, 80, 28, 10, METAL_DARK, sw=2, r=2)
    s.path("M 52 80 A 12 12 0 0 1 76 80 Z", RED, sw=2.5)
    s.circle(59, 74, 2.2, WHITE, stroke=None)
    armour(s, 0, SEG_W)
    rib(s, 0)
    segment_frame(s, "boss_body_straight_end1", "boss_body_straight_end1_sprite", "the first segment behind the head")


def end_segment_2():
    """The glowing heart of the machine."""
    s = Svg()
    interior(s, 0, SEG_W)
    cx, cy = 64, 190
    for (x0, y0, x1, y1) in ((40, TOP, 52, 150), (88, TOP, 76, 150), (40, FLOOR - 14, 52, 230),
                             (88, FLOOR - 14, 76, 230)):
        s.line([(x0, y0), (x1, y1)], INK, sw=8)
        s.line([(x0, y0), (x1, y1)], RED_SHADE, sw=4)
    s.circle(cx, cy, 60, YELLOW_LIGHT, stroke=None, opacity=0.25)
    s.circle(cx, cy, 46, METAL, sw=3)
    s.circle(cx, cy, 36, YELLOW_SHADE, sw=2.5)
    s.circle(cx, cy, 28, YELLOW, stroke=None)
    s.circle(cx - 4, cy - 4, 17, YELLOW_LIGHT, stroke=None)
    s.circle(cx - 8, cy - 9, 6, WHITE, stroke=None)
    for a in range(0, 360, 45):
        bx, by = cx + 41 * math.cos(math.radians(a)), cy + 41 * math.sin(math.radians(a))
        s.circle(bx, by, 2.4, METAL_LIGHT, sw=1.5)
    armour(s, 0, SEG_W)
    rib(s, 0)
    segment_frame(s, "boss_body_straight_end2", "boss_body_straight_end2_sprite", "the machine's glowing heart")


def end_segment_3():
    """The control wall behind the head: screens, gauges and levers."""
    s = Svg()
    interior(s, 0, SEG_W)
    s.rect(18, 62, 92, 82, METAL, sw=2.5, r=4)
    s.rect(26, 70, 34, 26, GLASS, sw=2, r=2)
    s.line([(30, 86), (38, 78), (44, 88), (54, 76)], SEA, sw=2)
    s.rect(26, 104, 34, 30, SEA_DEEP, sw=2, r=2)
    s.line([(30, 124), (56, 124)], SEA_SHALLOW, sw=2)
    s.line([(30, 114), (46, 114)], SEA_SHALLOW, sw=2)
    for i, gy in enumerate((84, 118)):
        gx = 86
        s.circle(gx, gy, 14, CREAM, sw=2)
        a = math.radians(-40 - 70 * i)
        s.line([(gx, gy), (gx + 10 * math.cos(a), gy + 10 * math.sin(a))], RED, sw=2.5)
        s.circle(gx, gy, 2, INK, stroke=None)
    # the lower panel: a row of lights and two levers
    s.rect(18, 198, 92, 54, METAL, sw=2.5, r=4)
    for i, c in enumerate((RED, YELLOW, SEA_SHALLOW, RED, YELLOW)):
        s.circle(30 + 17 * i, 212, 5, c, sw=1.5)
    for lx, top in ((44, 228), (84, 236)):
        s.line([(lx, 246), (lx + 6, top)], INK, sw=5)
        s.line([(lx, 246), (lx + 6, top)], METAL_LIGHT, sw=2)
        s.circle(lx + 6, top, 5, RED, sw=2)
    lamp(s, 64, 52)
    armour(s, 0, SEG_W)
    rib(s, 0)
    segment_frame(s, "boss_body_straight_end3", "boss_body_straight_end3_sprite", "the control wall behind the head")


# The tail: the nozzle rim at its left edge, the fin reaching back under the
# belly pipe's rear end.
TAIL_OX, TAIL_OY = 160, 14
TAIL_FW, TAIL_FH = TAIL_OX + SEG_W, TAIL_OY + SEG_H + 48
RIM_X, RIM_RX, RIM_RY = 10, 20, SEG_H / 2 + 12


def tail():
    s = Svg()
    cy = SEG_H / 2
    # the fin behind the belly pipe's rear end
    fin = [(40, FLOOR + 8), (-138, 372), (-156, 428), (-104, 430), (60, 394)]
    s.poly(fin, RED, stroke=None)
    s.poly([(-138, 372), (-156, 428), (-104, 430), (-120, 380)], RED_SHADE, stroke=None)
    s.line([(30, FLOOR + 14), (-132, 378)], RED_LIGHT, sw=4)
    s.poly(fin, "none")
    interior(s, RIM_X, SEG_W)
    # the engine's vanes inside the mouth
    for vy in (110, 190, 270):
        s.line([(RIM_X + 8, vy), (RIM_X + 70, vy + 6)], INK, sw=7)
        s.line([(RIM_X + 8, vy), (RIM_X + 70, vy + 6)], METAL, sw=3)
    s.rect(RIM_X + 70, 96, 22, 190, METAL, sw=2.5, r=6)
    s.circle(RIM_X + 81, 190, 9, METAL_LIGHT, sw=2)
    lamp(s, 104, 52)
    armour(s, RIM_X, SEG_W)
    # exhaust vents on the top armour
    for vx in (46, 78):
        s.rect(vx - 9, -10, 18, 12, METAL_DARK, sw=2, r=2)
        s.line([(vx - 4, -6), (vx - 4, 0)], INK, sw=2)
        s.line([(vx + 4, -6), (vx + 4, 0)], INK, sw=2)
    # the nozzle rim, edge on: a thick ring with the dark mouth inside
    s.ellipse(RIM_X, cy, RIM_RX, RIM_RY, METAL, stroke=None)
    s.poly(ellipse_pts(RIM_X, cy, RIM_RX - 2, RIM_RY - 2, 20, 160) +
           ellipse_pts(RIM_X + 4, cy, RIM_RX - 8, RIM_RY - 16, 160, 20), METAL_DARK, stroke=None)
    s.line(ellipse_pts(RIM_X, cy, RIM_RX - 6, RIM_RY - 8, 200, 250, 8), METAL_LIGHT, sw=5)
    s.ellipse(RIM_X + 5, cy, 9, RIM_RY - 34, INK, stroke=None)
    # the engine's heat deep in the mouth
    s.ellipse(RIM_X + 6, cy, 6, RIM_RY - 60, RED_SHADE, stroke=None, opacity=0.8)
    s.ellipse(RIM_X + 7, cy, 3, RIM_RY - 110, RED_LIGHT, stroke=None, opacity=0.7)
    s.ellipse(RIM_X + 5, cy, 9, RIM_RY - 34, "none", METAL_DARK, sw=2)
    s.ellipse(RIM_X, cy, RIM_RX, RIM_RY, "none")
    for a in range(-60, 61, 30):
        bx, by = RIM_X + (RIM_RX - 5) * math.cos(math.radians(a + 180)), cy + (RIM_RY - 6) * math.sin(math.radians(a + 180))
        s.circle(bx, by, 2.2, METAL_LIGHT, sw=1.5)
    write("boss_body_end", "boss_body_end_sprite", TAIL_FW, TAIL_FH, 1, placed(s, TAIL_OX, TAIL_OY),
          origin=(TAIL_OX, TAIL_OY),
          extra=("mask_box=%d,%d,%d,%d" % (TAIL_OX, TAIL_OY, TAIL_OX + SEG_W - 1, TAIL_OY + SEG_H - 1),),
          comment="the engine tail, where the machine goes in")


# The head: its snout reaches 72 px past the segment's box.
HEAD_OX, HEAD_OY = 16, 12
HEAD_FW, HEAD_FH = HEAD_OX + SEG_W + 76, HEAD_OY + SEG_H + 14


def head():
    s = Svg()
    shape = "M 0 0 L 64 0 C 140 0 196 62 198 168 C 200 268 172 346 108 384 L 0 384 Z"
    s.path(shape, RED, stroke=None)
    # shade along the chin, light along the brow
    s.path("M 198 168 C 200 268 172 346 108 384 L 40 384 C 120 350 170 290 182 168 Z", RED_SHADE, stroke=None)
    s.path("M 10 8 L 64 8 C 120 8 160 40 176 86", "none", stroke=RED_LIGHT, sw=7)
    # the mouth with its teeth
    mouth = [(197, 236), (90, 262), (62, 300), (100, 300), (186, 290)]
    s.poly(mouth, INK, sw=3)
    for i in range(5):
        tx = 100 + 18 * i
        ty = 262 - (tx - 90) * 26 / 107 + 2
        s.poly([(tx, ty), (tx + 12, ty - 3), (tx + 7, ty + 12)], METAL_LIGHT, sw=2)
        by = 298 - i * 2
        s.poly([(tx - 4, by), (tx + 8, by - 1), (tx + 3, by - 13)], METAL_LIGHT, sw=2)
    # gills
    for gx in (22, 38, 54):
        s.path("M %d 150 Q %d 215 %d 280" % (gx, gx + 10, gx), "none", stroke=RED_SHADE, sw=5)
        s.path("M %d 150 Q %d 215 %d 280" % (gx, gx + 10, gx), "none", sw=2)
    # the eye under a scowling brow
    ex, ey = 116, 120
    s.circle(ex, ey, 40, METAL, sw=3)
    s.circle(ex, ey, 30, GLASS, sw=2.5)
    s.circle(ex + 10, ey + 4, 13, RED, sw=2)
    s.circle(ex + 12, ey + 5, 5, INK, stroke=None)
    s.circle(ex - 10, ey - 12, 5, WHITE, stroke=None)
    s.poly([(70, 70), (170, 92), (166, 108), (72, 86)], METAL_DARK, sw=3)
    for a in range(0, 360, 60):
        s.circle(ex + 35 * math.cos(math.radians(a)), ey + 35 * math.sin(math.radians(a)), 2.2, METAL_LIGHT, sw=1.5)
    # plates and rivets
    s.line([(0, TOP), (90, TOP), (150, 40)], RED_SHADE, sw=3)
    for rx, ry in ((24, 22), (52, 22), (80, 24), (20, 330), (50, 350), (80, 362)):
        s.circle(rx, ry, 2.6, RED_SHADE, sw=1.5)
    # the antenna
    s.line([(60, 0), (56, -8)], sw=3)
    s.path(shape, "none")
    s.line([(0, 0), (0, SEG_H)], RED, sw=3)
    rib(s, 0)
    write("boss_body_front", "boss_body_front_sprite", HEAD_FW, HEAD_FH, 1, placed(s, HEAD_OX, HEAD_OY),
          origin=(HEAD_OX, HEAD_OY),
          extra=("mask_box=%d,%d,%d,%d" % (HEAD_OX, HEAD_OY, HEAD_OX + SEG_W - 1, HEAD_OY + SEG_H - 1),),
          comment="the head")


# ---------------------------------------------------------------- pipes
# A pipe is 44 px thick, 20 px below its piece's top edge; the rings where
# pieces meet are 60 px tall. The upright pieces are the straight piece turned
# by -90 degrees about its corner: their light falls from the right.
P_TOP, P_BOT = 20, 64
SLEEVE = 12
PIPE_FH = 84


def pipe_band(s, x0, x1, y=0):
    w = x1 - x0
    s.rect(x0, y + P_TOP, w, P_BOT - P_TOP, METAL, stroke=None)
    s.rect(x0, y + P_TOP + 5, w, 7, METAL_LIGHT, stroke=None)
    s.rect(x0, y + P_BOT - 14, w, 12, METAL_DARK, stroke=None)
    s.line([(x0, y + P_TOP), (x1, y + P_TOP)], sw=3)
    s.line([(x0, y + P_BOT), (x1, y + P_BOT)], sw=3)


def upright_band(s, x_left, y0, y1):
    """An upright stretch as the turned straight piece paints it: x_left is its left edge."""
    h = y1 - y0
    w = P_BOT - P_TOP
    s.rect(x_left, y0, w, h, METAL, stroke=None)
    s.rect(x_left + w - 12, y0, 7, h, METAL_LIGHT, stroke=None)
    s.rect(x_left + 2, y0, 12, h, METAL_DARK, stroke=None)
    s.line([(x_left, y0), (x_left, y1)], sw=3)
    s.line([(x_left + w, y0), (x_left + w, y1)], sw=3)


def sleeve(s, cx, y=0):
    s.rect(cx - SLEEVE, y + P_TOP - 8, 2 * SLEEVE, P_BOT - P_TOP + 16, METAL_DARK, sw=3, r=3)
    s.rect(cx - SLEEVE + 3, y + P_TOP - 5, 2 * SLEEVE - 6, 5, METAL, stroke=None, r=2)
    for by in (y + P_TOP - 2, y + P_BOT + 2):
        s.circle(cx, by, 2.2, METAL_LIGHT, sw=1.5)


def pipes_straight():
    s = Svg()
    pipe_band(s, 0, 128)
    for rx in (48, 96):
        s.circle(rx, (P_TOP + P_BOT) / 2, 2, METAL_DARK, stroke=None)
    sleeve(s, 0)
    write("boss_pipes_straight", "boss_pipes_straight_sprite", SLEEVE + 128, PIPE_FH, 1, placed(s, SLEEVE, 0),
          origin=(SLEEVE, 0), comment="a straight pipe with its sleeve on the left")


def pipes_end():
    s = Svg()
    pipe_band(s, 26, 128)
    cy = (P_TOP + P_BOT) / 2
    s.path("M 28 %s A 22 24 0 0 0 28 %s Z" % (num(P_TOP - 2), num(P_BOT + 2)), METAL, sw=3)
    s.line(ellipse_pts(28, cy, 15, 16, 200, 250, 6), METAL_LIGHT, sw=4)
    s.rect(22, P_TOP - 8, 14, P_BOT - P_TOP + 16, METAL_DARK, sw=3, r=3)
    for by in (P_TOP - 2, P_BOT + 2):
        s.circle(29, by, 2.2, METAL_LIGHT, sw=1.5)
    write("boss_pipes_end", "boss_pipes_end_sprite", 128, PIPE_FH, 1, s, comment="a pipe's closed rear end")


def pipes_start():
    s = Svg()
    pipe_band(s, 0, 72)
    cy = (P_TOP + P_BOT) / 2
    # the bell mouth facing forward
    s.poly([(70, P_TOP), (106, 6), (106, 78), (70, P_BOT)], METAL, stroke=None)
    s.poly([(70, P_BOT - 14), (106, 66), (106, 78), (70, P_BOT)], METAL_DARK, stroke=None)
    s.line([(70, P_TOP), (106, 6)], sw=3)
    s.line([(70, P_BOT), (106, 78)], sw=3)
    s.ellipse(106, cy, 9, 37, METAL_LIGHT, sw=3)
    s.ellipse(108, cy, 5, 28, INK, stroke=None)
    s.rect(60, P_TOP - 6, 12, P_BOT - P_TOP + 12, METAL_DARK, sw=2.5, r=2)
    sleeve(s, 0)
    write("boss_pipes_start", "boss_pipes_start_sprite", SLEEVE + 128, PIPE_FH, 1, placed(s, SLEEVE, 0),
          origin=(SLEEVE, 0), comment="a pipe's open front end")


# The long run on the back comes in 18 px higher than the corner's box; the
# upright run down the side stands 82 to 126 px into the corners' boxes.
CORNER_IN = 18
UP_L = 146 - P_BOT  # 82


def pipes_corner_up():
    s = Svg()
    top, bot = P_TOP - CORNER_IN, P_BOT - CORNER_IN  # 2, 46
    # the pump under the elbow, where the front run on the back begins
    s.rect(2, 40, 78, 80, METAL_DARK, sw=3, r=6)
    s.rect(10, 100, 62, 12, METAL, sw=2, r=2)
    for bx in (10, 72):
        s.circle(bx, 108 if bx == 10 else 48, 2.4, METAL_LIGHT, sw=1.5)
    # horizontal into the elbow
    s.rect(0, top, UP_L, bot - top, METAL, stroke=None)
    s.rect(0, top + 5, UP_L, 7, METAL_LIGHT, stroke=None)
    s.rect(0, bot - 14, UP_L, 12, METAL_DARK, stroke=None)
    # the elbow
    r = bot - top
    s.path("M %d %d L %d %d A %d %d 0 0 1 %d %d Z" % (UP_L, bot, UP_L, top, r, r, UP_L + r, bot), METAL, stroke=None)
    s.line(ellipse_pts(UP_L, bot, r - 8, r - 8, -90, 0, 10), METAL_LIGHT, sw=7)
    upright_band(s, UP_L, bot, 128)
    s.line([(0, top), (UP_L, top)] + ellipse_pts(UP_L, bot, r, r, -90, 0, 12)[1:] + [(UP_L + r, 128)], sw=3)
    s.line([(0, bot), (UP_L, bot), (UP_L, 128)], sw=3)
    write("boss_pipes_corner_up", "boss_pipes_corner_up_sprite", 128, 128, 1, s,
          comment="the back pipe's turn down the side, over the pump")


def pipes_corner_down():
    s = Svg()
    top, bot = P_TOP, P_BOT
    r = bot - top
    upright_band(s, UP_L, 0, top)
    s.rect(0, top, UP_L, r, METAL, stroke=None)
    s.rect(0, top + 5, UP_L, 7, METAL_LIGHT, stroke=None)
    s.rect(0, bot - 14, UP_L, 12, METAL_DARK, stroke=None)
    s.path("M %d %d L %d %d A %d %d 0 0 1 %d %d Z" % (UP_L, top, UP_L + r, top, r, r, UP_L, bot), METAL, stroke=None)
    s.line(ellipse_pts(UP_L, top, r - 10, r - 10, 10, 80, 8), METAL_DARK, sw=8)
    s.line([(UP_L + r, 0)] + ellipse_pts(UP_L, top, r, r, 0, 90, 12) + [(0, bot)], sw=3)
    s.line([(UP_L, 0), (UP_L, top), (0, top)], sw=3)
    write("boss_pipes_corner_down", "boss_pipes_corner_down_sprite", 128, PIPE_FH, 1, s,
          comment="the side pipe's turn into the belly pipe")


def pipes_t():
    """The junction on the side pipe where a branch leaves forward, with its valve."""
    s = Svg()
    left = 128 - P_BOT  # 64
    upright_band(s, left, 0, 88)
    s.rect(left + 40, 11, 14, P_BOT - P_TOP, METAL, stroke=None)
    s.line([(left + 40, 11), (118, 11)], sw=3)
    s.line([(left + 40, 55), (118, 55)], sw=3)
    s.rect(54, 4, 64, 60, METAL_DARK, sw=3, r=6)
    s.rect(58, 8, 56, 6, METAL, stroke=None, r=2)
    for bx, by in ((60, 10), (112, 10), (60, 58), (112, 58)):
        s.circle(bx, by, 2.2, METAL_LIGHT, sw=1.5)
    # the valve wheel
    s.circle(86, 34, 17, RED, sw=3)
    s.circle(86, 34, 10, METAL_DARK, stroke=None)
    for a in (0, 60, 120):
        c, d = math.cos(math.radians(a)) * 15, math.sin(math.radians(a)) * 15
        s.line([(86 - c, 34 - d), (86 + c, 34 + d)], RED, sw=4)
    s.circle(86, 34, 5, METAL_LIGHT, sw=2)
    s.circle(80, 26, 2, WHITE, stroke=None)
    # the ring where the lower upright piece meets it
    s.rect(left - 8, 86, P_BOT - P_TOP + 16, 2 * SLEEVE, METAL_DARK, sw=3, r=3)
    write("boss_pipes_t", "boss_pipes_t_sprite", 128, 112, 1, s, comment="the side pipe's junction and valve")


# ---------------------------------------------------------------- the fin
# A spined fin on the back: its root runs down behind the back pipe to the
# hull (y 688 is 214 px under the pieces' top), its spines lean back.
ROOT_TOP = 104      # the root plate's top, hidden behind the pipe from 118
WING_FH = 226
MEMBRANE_EDGE = 60  # where the membrane meets the next piece's


def fin_root(s, x0, x1):
    w = x1 - x0
    s.rect(x0, ROOT_TOP, w, WING_FH - ROOT_TOP, RED, stroke=None)
    s.rect(x0, 176, w, WING_FH - 176, RED_SHADE, stroke=None)
    for rx in range(int(x0) + 20, int(x1), 40):
        s.circle(rx, 196, 2.6, RED_SHADE, sw=1.5)


def spine(s, base, tip):
    s.line([base, tip], INK, sw=13)
    s.line([base, tip], METAL, sw=8)
    s.line([(base[0] - 3, base[1] - 6), (tip[0] + 1, tip[1] + 4)], METAL_LIGHT, sw=2.5)
    s.circle(tip[0], tip[1], 5, METAL_LIGHT, sw=2.5)


def membrane(s, top_edge):
    """The red skin from its top edge down to the root."""
    pts = top_edge + [(top_edge[-1][0], ROOT_TOP + 10), (top_edge[0][0], ROOT_TOP + 10)]
    s.poly(pts, RED, stroke=None)
    s.line([(x + 4, y + 10) for x, y in top_edge], RED_LIGHT, sw=5)
    s.line(top_edge, sw=3)


def wing_solid():
    s = Svg()
    fin_root(s, 0, 128)
    edge = [(0, MEMBRANE_EDGE), (36, 14), (62, 34), (98, 54), (128, MEMBRANE_EDGE)]
    membrane(s, edge)
    s.poly([(62, 90), (128, 84), (128, ROOT_TOP + 10), (40, ROOT_TOP + 10)], RED_SHADE, stroke=None)
    spine(s, (84, 124), (36, 14))
    write("boss_wing_solid", "boss_wing_solid_sprite", 128, WING_FH, 1, s, comment="the fin's middle: one spine")


def wing_back():
    s = Svg()
    fin_root(s, 56, 128)
    s.line([(56, ROOT_TOP), (56, WING_FH)], sw=3)
    edge = [(18, 118), (40, 96), (76, 72), (128, MEMBRANE_EDGE)]
    membrane(s, edge)
    s.poly([(18, 118), (40, 96), (128, 84), (128, ROOT_TOP + 10), (18, ROOT_TOP + 10)], RED_SHADE, stroke=None)
    s.line(edge, sw=3)
    spine(s, (96, 124), (40, 96))
    write("boss_wing_back", "boss_wing_back_sprite", 128, WING_FH, 1, s, comment="the fin's trailing tip")


def wing_side():
    s = Svg()
    fin_root(s, 0, 80)
    s.line([(80, 150), (80, WING_FH)], sw=3)
    edge = [(0, MEMBRANE_EDGE), (28, 40), (56, 4), (74, 30), (104, 96), (112, 130)]
    membrane(s, edge)
    s.poly([(0, 84), (100, 90), (112, 130), (0, ROOT_TOP + 10)], RED_SHADE, stroke=None)
    s.line(edge, sw=3)
    spine(s, (100, 124), (56, 4))
    write("boss_wing_side", "boss_wing_side_sprite", 128, WING_FH, 1, s, comment="the fin's leading spine")


# ---------------------------------------------------------------- cracks and icon
CR = 128


def crack_frame(s, x0, branches):
    """A hole torn in the wall with jagged splits running out of it, hot inside."""
    cx, cy = x0 + CR / 2, CR / 2
    s.circle(cx, cy, 26, RED_LIGHT, stroke=None, opacity=0.3)
    for pts in branches:
        p = [(cx + x, cy + y) for x, y in pts]
        # a wedge: wide at the hole, to a point at its end
        left, right = [], []
        for i, (x, y) in enumerate(p):
            w = 10 * (1 - i / (len(p) - 1)) + 1.5
            if i + 1 < len(p):
                dx, dy = p[i + 1][0] - x, p[i + 1][1] - y
            else:
                dx, dy = x - p[i - 1][0], y - p[i - 1][1]
            n = math.hypot(dx, dy) or 1
            left.append((x - dy / n * w, y + dx / n * w))
            right.append((x + dy / n * w, y - dx / n * w))
        s.poly(left + right[::-1], INK, stroke=METAL_LIGHT, sw=2)
        s.line(p[:-1], RED_LIGHT, sw=2.5)
    hole = [(cx - 16, cy - 6), (cx - 6, cy - 17), (cx + 8, cy - 13), (cx + 17, cy - 2), (cx + 12, cy + 13),
            (cx - 2, cy + 16), (cx - 14, cy + 9)]
    s.poly(hole, INK, stroke=METAL_LIGHT, sw=3)
    s.poly([(cx - 8, cy - 2), (cx - 2, cy - 8), (cx + 7, cy - 5), (cx + 8, cy + 5), (cx - 1, cy + 8)], RED,
           stroke=None)
    s.circle(cx + 1, cy, 4, YELLOW_LIGHT, stroke=None)


def cracks():
    s = Svg()
    crack_frame(s, 0, [[(0, 0), (16, -10), (24, -28), (40, -36), (56, -52)],
                       [(0, 0), (22, 8), (34, 26), (54, 30)],
                       [(0, 0), (-12, 18), (-10, 36), (-24, 54)],
                       [(0, 0), (-20, -6), (-36, -20), (-54, -18)],
                       [(24, -28), (38, -12), (44, -4)], [(-10, 36), (6, 46), (12, 50)]])
    crack_frame(s, CR, [[(0, 0), (8, -22), (2, -40), (12, -56)],
                        [(0, 0), (24, -4), (40, 10), (56, 6)],
                        [(0, 0), (10, 20), (30, 36), (34, 56)],
                        [(0, 0), (-18, 12), (-38, 10), (-56, 24)],
                        [(0, 0), (-16, -16), (-30, -38)], [(40, 10), (46, 26), (44, 34)]])
    write("boss_crack", "boss_crack_sprite", CR, CR, 2, s, origin=(CR / 2, CR / 2),
          comment="two cracks torn in the body, glowing")


def icon():
    s = Svg()
    s.sw = 2
    # the spined fin
    for x0 in (30, 48, 66):
        s.poly([(x0, 26), (x0 + 6, 6), (x0 + 18, 26)], RED)
        s.line([(x0 + 14, 25), (x0 + 6, 7)], METAL, sw=2.5)
    # the open body with its ribs
    s.rect(20, 22, 92, 34, RED, r=3)
    s.rect(21, 30, 90, 18, METAL_DARK, stroke=None)
    for rx in (38, 56, 74, 92):
        s.rect(rx - 2, 20, 4, 38, METAL, sw=1.5)
    s.line([(20, 30), (112, 30)])
    s.line([(20, 48), (112, 48)])
    # the head with its eye and teeth
    head = "M 108 20 C 128 20 142 30 142 40 C 142 50 130 58 108 58 Z"
    s.path(head, RED)
    s.poly([(141, 45), (120, 48), (114, 54), (134, 53)], INK, stroke=None)
    s.poly([(124, 47), (128, 47), (126, 51)], METAL_LIGHT, stroke=None)
    s.poly([(132, 46), (136, 46), (134, 50)], METAL_LIGHT, stroke=None)
    s.circle(124, 33, 7, GLASS)
    s.circle(126, 34, 3, RED, stroke=None)
    s.line([(116, 25), (132, 28)], METAL_DARK, sw=3)
    s.path(head, "none")
    # the engine rim at the tail
    s.ellipse(18, 39, 6, 20, METAL)
    s.ellipse(19, 39, 3, 14, INK, stroke=None)
    write("boss_icon", "boss_icon_sprite", 144, 64, 1, s, origin=(72, 32), comment="the boss, for its mission's goal")


# ---------------------------------------------------------------- the reward picture
RW, RH = 456, 272


def reward_picture():
    s = Svg()
    # sea, light and seabed
    s.rect(4, 4, RW - 8, RH - 8, SEA, stroke=None, r=10)
    s.rect(4, 4, RW - 8, 70, SEA_SHALLOW, stroke=None, r=10)
    s.rect(4, 60, RW - 8, 20, SEA_SHALLOW, stroke=None)
    for x, w in ((60, 40), (180, 30), (300, 46)):
        s.poly([(x, 4), (x + w, 4), (x + w + 60, RH - 60), (x + 40, RH - 60)], GLASS, stroke=None, opacity=0.18)
    s.rect(4, RH - 86, RW - 8, 40, SEA_DEEP, stroke=None)
    s.path("M 4 %d C 100 %d 180 %d 260 %d C 340 %d 400 %d 452 %d L 452 %d L 4 %d Z"
           % (RH - 58, RH - 74, RH - 50, RH - 62, RH - 72, RH - 56, RH - 64, RH - 4, RH - 4), SOIL, stroke=None)
    s.path("M 4 %d C 100 %d 180 %d 260 %d C 340 %d 400 %d 452 %d" % (RH - 58, RH - 74, RH - 50, RH - 62, RH - 72,
                                                                    RH - 56, RH - 64), "none", stroke=SOIL_LIGHT, sw=5)
    # the wreck: a broken body, a torn segment, pipes and the fallen head
    wreck = Svg()
    wreck.rect(0, 0, 150, 70, RED)
    wreck.rect(0, 14, 150, 42, METAL_DARK, stroke=None)
    wreck.line([(0, 14), (150, 14)], sw=3)
    wreck.line([(0, 56), (150, 56)], sw=3)
    for rx in (30, 80, 130):
        wreck.rect(rx - 6, -3, 12, 76, METAL, sw=2.5, r=3)
    wreck.poly([(150, 0), (164, 10), (156, 24), (168, 40), (154, 56), (162, 70), (150, 70)], INK, stroke=None)
    s.group(44, RH - 116, wreck, rotate=-8, cx=75, cy=35)
    seg = Svg()
    seg.rect(0, 0, 70, 60, RED)
    seg.rect(0, 12, 70, 36, METAL_DARK, stroke=None)
    seg.line([(0, 12), (70, 12)], sw=3)
    seg.line([(0, 48), (70, 48)], sw=3)
    seg.rect(28, -3, 12, 66, METAL, sw=2.5, r=3)
    s.group(236, RH - 104, seg, rotate=14, cx=35, cy=30)
    pipe = Svg()
    pipe_band(pipe, 0, 84, -20)
    s.group(196, RH - 76, pipe, rotate=-20, cx=42, cy=22)
    headp = Svg()
    headp.path("M 0 0 L 24 0 C 60 0 88 26 88 64 C 88 100 70 116 40 120 L 0 120 Z", RED)
    headp.circle(44, 40, 17, METAL, sw=3)
    headp.circle(44, 40, 12, GLASS, sw=2)
    headp.line([(38, 34), (50, 46)], INK, sw=4)
    headp.line([(50, 34), (38, 46)], INK, sw=4)
    headp.poly([(88, 78), (48, 86), (40, 96), (80, 94)], INK, sw=2)
    s.group(330, RH - 150, headp, rotate=24, cx=44, cy=60)
    # the machine above, with a trail of bubbles
    m = Svg()
    m.path("M 0 20 C 0 6 20 0 50 0 C 84 0 104 8 104 22 C 104 36 84 42 50 42 C 20 42 0 34 0 20 Z", YELLOW)
    m.path("M 8 30 C 24 40 80 42 100 28 C 96 38 80 42 50 42 C 24 42 8 36 8 30 Z", YELLOW_SHADE, stroke=None)
    m.line([(16, 10), (60, 6)], YELLOW_LIGHT, sw=4)
    m.rect(40, -14, 26, 16, YELLOW, r=5)
    m.circle(40, 22, 7, GLASS, sw=2.5)
    m.circle(64, 22, 7, GLASS, sw=2.5)
    m.poly([(-14, 8), (2, 16), (2, 26), (-14, 34)], RED)
    m.path("M 0 20 C 0 6 20 0 50 0 C 84 0 104 8 104 22 C 104 36 84 42 50 42 C 20 42 0 34 0 20 Z", "none")
    s.group(170, 58, m, rotate=-6, cx=52, cy=20)
    for bx, by, r in ((150, 92, 7), (134, 80, 5), (120, 96, 4), (108, 76, 6), (94, 88, 3)):
        s.circle(bx, by, r, GLASS, sw=2, opacity=0.7)
    # sparkles of victory
    for sx, sy in ((302, 40), (330, 70), (126, 40)):
        s.line([(sx - 8, sy), (sx + 8, sy)], YELLOW_LIGHT, sw=3)
        s.line([(sx, sy - 8), (sx, sy + 8)], YELLOW_LIGHT, sw=3)
    s.rect(4, 4, RW - 8, RH - 8, "none", sw=4, r=10)
    write("menu_reward_boss", "menu_reward_boss_sprite", RW, RH, 1, s, origin=(RW / 2, 0),
          comment="the giant in pieces on the sea floor")


def main():
    tail()
    plain_segment()
    end_segment_1()
    end_segment_2()
    end_segment_3()
    head()
    pipes_straight()
    pipes_end()
    pipes_start()
    pipes_corner_up()
    pipes_corner_down()
    pipes_t()
    wing_back()
    wing_solid()
    wing_side()
    cracks()
    icon()
    reward_picture()
    print_short_sprite_table(TABLE, ["; The final boss, its effects, its icon and its reward picture "
                                     "(tools/make_boss_art.py)."])


if __name__ == "__main__":
    run(main)
