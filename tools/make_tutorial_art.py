#!/usr/bin/env python3
"""Builds the art of the controls tutorial and the workshop hints as SVG,
plus the asset-table lines for it.

    data/art/tutorial.svg            the glove on the touch pad: 0 held, 1 let go
    data/art/tutorial_arrow.svg      the pointer arrow, pointing up, tintable
    data/art/menu_hint_workshop.svg  the hint veil with its window over the
                                     workshop entry plate

Everything else the tutorial and the hints show is existing art drawn as it
stands: the machine sprites (as a black silhouette), the plate pieces, the
round buttons and the arrows.

The veil is tiny on purpose: the game draws it from its bottom-right corner
enlarged twelve times, so 216 x 72 covers any view up to 2592 x 864 (the
widest view is 2560, on a 4:1 display), and its window (23 x 7, that is
276 x 84 on screen) leaves the entry plate with its scrap number, hammer and
arrow clear in the bottom-right corner.

Run from anywhere:  python3 tools/make_tutorial_art.py
"""

import os

from palette import *  # noqa: F401,F403  (the shared palette, ROOT, ART, num and the SVG helpers)
from menu.kit import Svg, arc_pts, poly_d, rrect_d  # shared drawing helpers


def write_svg(name, w, h, frames, comment):
    write_strip(name, w, h, frames, comment, "tools/make_tutorial_art.py")


SPRITES = []   # (name, file, frames, w, h, ox, oy, what)


def sprite(name, file, frames, w, h, ox, oy, what):
    SPRITES.append((name, file, frames, w, h, ox, oy, what))


def ellipse_d(cx, cy, rx, ry):
    return ("M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 0 %s %s Z"
            % tuple(num(v) for v in (cx - rx, cy, rx, ry, cx + rx, cy, rx, ry, cx - rx, cy)))


# ---------------------------------------------------------------- the glove on the pad
#
# A white cartoon glove seen from its back, index finger pointing down at a
# round touch pad.  Frame 0: the fingertip presses the pad, rings spread from
# it.  Frame 1: the glove has lifted off, the pad is idle, lift marks beside
# the finger.  200 x 200, origin at the centre; the game also draws frame 0
# mirrored in a corner of the closing page.

TW, TH = 200, 200


def touch_pad(s, cx, cy, lit):
    """The pad: a flat metal disc seen at a slant, its face yellow when pressed."""
    s.fill(ellipse_d(cx, cy + 5, 54, 17), METAL_DARK)
    s.fill(ellipse_d(cx, cy, 54, 17), METAL)
    face = YELLOW if lit else METAL_LIGHT
    s.fill(ellipse_d(cx, cy - 1, 40, 12), face)
    s.fill(ellipse_d(cx + 6, cy + 2, 30, 8), YELLOW_SHADE if lit else METAL)
    s.fill(ellipse_d(cx, cy - 2, 34, 9.5), face)
    s.ink(ellipse_d(cx, cy - 1, 40, 12), 2.5)
    s.path(ellipse_d(cx, cy + 2.5, 54, 20.5), fill="none", stroke=INK, sw=3)


def press_rings(s, cx, cy):
    """Rings spreading over the pad from the fingertip."""
    for rx, ry, sw in ((66, 22, 4), (82, 28, 3.5)):
        # only the front half of each ring shows: the glove hides the back
        pts = arc_pts(cx, cy, rx, ry, 200, 340, 1.0)
        s.line(pts, INK, sw + 3)
        s.line(pts, YELLOW_LIGHT, sw)


def glove(s, dx, dy):
    """The glove, its fingertip at (100 + dx, 150 + dy).  Each piece is laid
    in tint_grey, then in white shifted up and left, so its shadow is a
    crescent on the lower right; the ink outline goes on last."""
    def at(pts):
        return [(x + dx, y + dy) for x, y in pts]

    def piece(d_shadow, d_face, d_outline):
        s.fill(d_shadow, TINT_GREY)
        s.fill(d_face, WHITE)
        s.ink(d_outline, 3)

    # cuff
    cuff = rrect_d(63 + dx, 10 + dy, 74, 28, 9)
    s.fill(cuff, YELLOW)
    s.fill(rrect_d(66 + dx, 27 + dy, 68, 9, 4), YELLOW_SHADE)
    s.line(at([(70, 16.5), (96, 16.5)]), YELLOW_LIGHT, 3)
    s.ink(cuff, 3)
    # the back of the hand
    palm = rrect_d(60 + dx, 34 + dy, 80, 74, 26)
    piece(palm, rrect_d(60 + dx, 34 + dy, 72, 66, 24), palm)
    # three curled fingers along the bottom edge, right of the index finger
    for kx, ky in ((136, 88), (127, 100), (115, 106)):
        k = ellipse_d(kx + dx, ky + dy, 11, 11.5)
        piece(k, ellipse_d(kx - 2 + dx, ky - 2.5 + dy, 8.5, 8.5), k)
    # thumb, folded in on the left, a leaning oval
    thumb = Svg()
    t_out = ellipse_d(0, 0, 12, 22)
    thumb.fill(t_out, TINT_GREY)
    thumb.fill(ellipse_d(-2, -3, 9.5, 18), WHITE)
    thumb.ink(t_out, 3)
    s.group("translate(%s,%s) rotate(35)" % (num(70 + dx), num(84 + dy)), thumb)
    # the index finger
    finger = rrect_d(87 + dx, 70 + dy, 27, 82, 13.5)
    piece(finger, rrect_d(87 + dx, 70 + dy, 20, 78, 10), finger)
    s.line(at([(93.5, 86), (93.5, 124)]), TINT_GREY, 2.5)
    # the glove's seams
    s.line(at([(80, 48), (80, 62)]), INK, 2)
    s.line(at([(100, 46), (100, 60)]), INK, 2)
    s.line(at([(120, 46), (120, 58)]), INK, 2)
    # the cuff's stud
    s.circle(126 + dx, 23 + dy, 3.2, INK)
    s.circle(125 + dx, 22 + dy, 1.2, METAL_LIGHT)


def lift_marks(s, x, y):
    """Short strokes beside the finger: it is moving up, away from the pad."""
    for mx, y0, y1 in ((x - 30, y + 6, y - 22), (x + 30, y + 6, y - 22), (x - 44, y + 30, y + 8)):
        s.line([(mx, y0), (mx, y1)], INK, 7)
        s.line([(mx, y0), (mx, y1)], WHITE, 3)


def tutorial_frames():
    held = Svg()
    touch_pad(held, 100, 162, True)
    press_rings(held, 100, 160)
    glove(held, 0, 8)
    let_go = Svg()
    touch_pad(let_go, 100, 162, False)
    glove(let_go, 0, -6)
    lift_marks(let_go, 100, 128)
    return [held, let_go]


# ---------------------------------------------------------------- the pointer arrow
#
# A fat arrow pointing up, white and tint_grey with an ink outline so any
# blend colour tints it: black in the tutorial, plain white where a saucer
# points at itself.  64 x 96, origin at the centre.

AW, AH = 64, 96


def build_arrow():
    s = Svg()
    shape = [(32, 5), (59, 40), (43, 40), (43, 91), (21, 91), (21, 40), (5, 40)]
    d = poly_d(shape, True)
    s.fill(d, WHITE)
    s.fill(poly_d([(32, 8), (56, 39), (43, 39), (43, 89), (35, 89), (35, 39), (32, 39)], True), TINT_GREY)
    s.line([(26, 46), (26, 84)], WHITE, 3)
    s.path(d, fill="none", stroke=INK, sw=4)
    write_svg("tutorial_arrow.svg", AW, AH, [s], "pointer arrow, 64x96, points up, origin at its centre.")
    sprite("tutorial_arrow_sprite", "tutorial_arrow.svg", 1, AW, AH, AW // 2, AH // 2,
           "pointer arrow, up; tinted black by the tutorial, turned to point by a saucer")


# ---------------------------------------------------------------- the hint veil
#
# Flat ink at most of full strength, with a window in the bottom-right corner
# where the workshop entry plate stands; a softer band round the window
# leads the eye to it.  The game draws it at alpha 0.9 and twelve times its
# size, from the bottom-right corner.

VW, VH = 216, 72
WIN_W, WIN_H = 23, 7          # the window, in veil pixels from the corner
BAND = 1.0                    # the softer band round it


def build_veil():
    s = Svg()
    x0, y0 = VW - WIN_W, VH - WIN_H
    # the veil: everything but the band and the window
    outer = ("M0 0 L%s 0 L%s %s L%s %s L%s %s L0 %s Z"
             % tuple(num(v) for v in (VW, VW, y0 - BAND, x0 - BAND, y0 - BAND, x0 - BAND, VH, VH)))
    s.path(outer, fill=INK, opacity=0.85)
    band = ("M%s %s L%s %s L%s %s L%s %s L%s %s L%s %s Z"
            % tuple(num(v) for v in (x0 - BAND, y0 - BAND, VW, y0 - BAND, VW, y0, x0, y0, x0, VH,
                                     x0 - BAND, VH)))
    s.path(band, fill=INK, opacity=0.5)
    write_svg("menu_hint_workshop.svg", VW, VH, [s],
              "workshop hint veil, 216x72, drawn x12 from its bottom-right origin; "
              "window over the entry plate.")
    sprite("menu_hint_workshop_sprite", "menu_hint_workshop.svg", 1, VW, VH, VW, VH,
           "workshop hint veil; drawn twelve times its size from the bottom-right corner")


def build_tutorial():
    write_svg("tutorial.svg", TW, TH, tutorial_frames(),
              "tutorial glove on the touch pad, 2 frames of 200x200: 0 held, 1 let go.")
    sprite("tutorial_sprite", "tutorial.svg", 2, TW, TH, TW // 2, TH // 2,
           "tutorial glove on the touch pad, frame 0 pressing, frame 1 lifted; origin at the centre")


# ---------------------------------------------------------------- asset table

def write_ini():
    # These sections belong in data/assets.ini.
    print_sprite_table(["; The controls tutorial and the workshop hints: glove, pointer arrow and veil.",
                        "; Generated by tools/make_tutorial_art.py; edit that script, not this file.", ""], SPRITES)


def main():
    build_tutorial()
    build_arrow()
    build_veil()
    write_ini()
    print("wrote %d tutorial sprites" % len(SPRITES))


if __name__ == "__main__":
    run(main)
