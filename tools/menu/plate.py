"""The menu plate pieces and the choice arrow."""
from palette import *  # noqa: F401,F403  (the shared palette, num and the SVG helpers)

from .kit import *  # noqa: F401,F403


# ---------------------------------------------------------------- menu plate
#
# The plate is a riveted steel board 512 px wide.  Each piece carries its own
# sunk window (deep teal) where the game writes, so pieces stack in any order
# and a lone split row in a screen corner still looks finished.  Rows begin
# with an ink seam at their top edge: stacked, the seams read as the joints
# between welded sections.

PW = 512
EDGE_L, EDGE_R = 2.5, PW - 2.5      # centre lines of the side outlines
WIN_L, WIN_R = 12, PW - 12          # sunk windows, left and right edge
SPLIT_L, SPLIT_R = 250, 262         # the divider column of the split row
WIN_R_RADIUS = 10


def rivet(s, x, y, r=3.0):
    s.circle(x, y, r, INK)
    s.circle(x - r * 0.35, y - r * 0.35, r * 0.38, METAL_LIGHT)


def window(s, x0, y0, x1, y1, colour=SEA_DEEP, lip=SEA):
    """A sunk window: ink lip along its top (it lies in the shade), flat fill."""
    w, h = x1 - x0, y1 - y0
    s.fill(rrect_d(x0, y0, w, h, WIN_R_RADIUS), INK)
    s.fill(rrect_d(x0, y0 + 4, w, h - 4, WIN_R_RADIUS - 1), colour)
    # the lower lip of the recess catches the light
    s.line([(x0 + WIN_R_RADIUS, y1 - 3.5), (x1 - WIN_R_RADIUS, y1 - 3.5)], lip, 2)
    s.ink(rrect_d(x0, y0, w, h, WIN_R_RADIUS), sw=2.5)


def side_shading(s, y0, y1):
    """Highlight streak on the left border, shadow strip on the right border."""
    if y1 - y0 > 14:
        s.line([(7.5, y0 + 6), (7.5, y1 - 6)], METAL_LIGHT, 2.5)
    s.fill(poly_d([(PW - 9, y0), (PW - 4, y0), (PW - 4, y1), (PW - 9, y1)], True), METAL_DARK)


def plate_row(split):
    s = Svg()
    h = 70
    s.fill(poly_d([(EDGE_L, 0), (EDGE_R, 0), (EDGE_R, h), (EDGE_L, h)], True), METAL)
    side_shading(s, 3, h)
    # metal between window and seam picks up light along the top
    if split:
        window(s, WIN_L, 7, SPLIT_L, 65)
        window(s, SPLIT_R, 7, WIN_R, 65)
    else:
        window(s, WIN_L, 7, WIN_R, 65)
    s.line([(EDGE_L, 0), (EDGE_L, h)], INK, 3)
    s.line([(EDGE_R, 0), (EDGE_R, h)], INK, 3)
    s.line([(1, 1.5), (PW - 1, 1.5)], INK, 3)
    return s


def plate_head():
    s = Svg()
    h = 78
    r = 18
    body = ("M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s A%s %s 0 0 1 %s %s L%s %s Z"
            % tuple(num(v) for v in (EDGE_L, h, EDGE_L, 2.5 + r, r, r, EDGE_L + r, 2.5,
                                     EDGE_R - r, 2.5, r, r, EDGE_R, 2.5 + r, EDGE_R, h)))
    s.fill(body, METAL)
    side_shading(s, 22, h)
    # light along the top rim, brightest at the upper-left corner
    s.line(chain(arc_pts(EDGE_L + r, 2.5 + r, r - 5, r - 5, 180, 90), [(300, 7.5)]), METAL_LIGHT, 3)
    s.line([(330, 7.5), (350, 7.5)], METAL_LIGHT, 3)
    window(s, WIN_L, 19, WIN_R, 74, SEA, SEA_SHALLOW)
    for x in (20, 128, 256, 384, PW - 20):
        rivet(s, x, 11.5 if x not in (20, PW - 20) else 12.5, 3.0)
    s.path(("M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s A%s %s 0 0 1 %s %s L%s %s"
            % tuple(num(v) for v in (EDGE_L, h, EDGE_L, 2.5 + r, r, r, EDGE_L + r, 2.5,
                                     EDGE_R - r, 2.5, r, r, EDGE_R, 2.5 + r, EDGE_R, h))),
           fill="none", stroke=INK, sw=3)
    return s


BOTTOM_H = 64


def plate_bottom():
    s = Svg()
    h = BOTTOM_H
    r = 16
    yb = h - 2.5
    outline = ("M%s %s L%s %s A%s %s 0 0 0 %s %s L%s %s A%s %s 0 0 0 %s %s L%s %s"
               % tuple(num(v) for v in (EDGE_L, 0, EDGE_L, yb - r, r, r, EDGE_L + r, yb,
                                        EDGE_R - r, yb, r, r, EDGE_R, yb - r, EDGE_R, 0)))
    s.fill(outline + " Z", METAL)
    side_shading(s, 3, yb - r)
    # the bottom rim lies in the shade
    rs = r - 1.5
    shade = ("M%s %s L%s %s A%s %s 0 0 0 %s %s L%s %s A%s %s 0 0 0 %s %s L%s %s Z"
             % tuple(num(v) for v in (4, 50, 4, yb - r, rs, rs, EDGE_L + r, yb - 1.5,
                                      EDGE_R - r, yb - 1.5, rs, rs, PW - 4, yb - r, PW - 4, 50)))
    s.fill(shade, METAL_DARK)
    window(s, WIN_L, 7, WIN_R, 47)
    for x in (22, PW - 22):
        rivet(s, x, 52.5, 3.0)
    s.path(outline, fill="none", stroke=INK, sw=3)
    s.line([(1, 1.5), (PW - 1, 1.5)], INK, 3)
    return s


def build_plate():
    write_svg("menu_plate_head.svg", PW, 78, [plate_head()], "menu plate head piece, 512x78.")
    write_svg("menu_plate_row1.svg", PW, 70, [plate_row(False)], "menu plate plain row, 512x70.")
    write_svg("menu_plate_row2.svg", PW, 70, [plate_row(True)],
              "menu plate split row, 512x70, halves x 0..256 and 256..512.")
    write_svg("menu_plate_bottom.svg", PW, BOTTOM_H, [plate_bottom()], "menu plate bottom piece, 512x64.")
    sprite("menu_plate_head_sprite", "menu_plate_head.svg", 1, PW, 78, 256, 0,
           "plate head piece with the title window; placed by its top centre")
    sprite("menu_plate_row1_sprite", "menu_plate_row1.svg", 1, PW, 70, 256, 0,
           "plain plate row; placed by its top centre")
    sprite("menu_plate_row2_sprite", "menu_plate_row2.svg", 1, PW, 70, 256, 0,
           "split plate row, two windows of 256; also the corner half plates")
    sprite("menu_plate_bottom_sprite", "menu_plate_bottom.svg", 1, PW, BOTTOM_H, 256, 0,
           "plate bottom piece with a low window for a foot line")


# ---------------------------------------------------------------- choice arrow

def build_arrow():
    s = Svg()
    tri = [(7, 6.5), (25.5, 20), (7, 33.5)]
    face = poly_d(rounded_poly(tri, 2.5), True)
    s.fill(face, YELLOW)
    s.line([(9, 30.5), (22.5, 21.8)], YELLOW_SHADE, 5)
    s.line([(8.5, 10), (16.5, 15.5)], YELLOW_LIGHT, 3)
    s.ink(face, 5)
    write_svg("menu_button_arrow.svg", 32, 40, [s], "choice arrow, 32x40, origin at its centre.")
    sprite("menu_button_arrow_sprite", "menu_button_arrow.svg", 1, 32, 40, 16, 20,
           "yellow arrow at the right end of a touchable row or half")
