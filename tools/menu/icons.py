"""The briefing's mission icon, the mission-completed icons, the number font's
colon and the credits sign."""
from palette import *  # noqa: F401,F403  (the shared palette, num and the SVG helpers)

from .keys import *  # noqa: F401,F403
from .kit import *  # noqa: F401,F403
from .plate import *  # noqa: F401,F403


# ---------------------------------------------------------------- mission icon, colon

def build_mission_icon():
    s = Svg()
    board = rrect_d(9, 7, 42, 50, 6)
    s.fill(board, WOOD)
    s.fill("M9 45 L51 45 L51 51 C51 54.3 48.3 57 45 57 L15 57 C11.7 57 9 54.3 9 51 Z", WOOD_DARK)
    s.ink(board, 2.5)
    paper = poly_d([(15, 13), (45, 13), (45, 50), (15, 50)], True)
    s.shape(paper, CREAM, 2)
    # a check list: two ticked lines
    for y in (24, 36):
        s.line([(19, y), (23, y + 4), (29, y - 4)], RED, 3)
        s.line([(32, y), (41, y)], INK, 2.5)
    clip = rrect_d(21, 3, 18, 12, 4)
    s.fill(clip, METAL)
    s.line([(24, 7), (30, 7)], METAL_LIGHT, 2)
    s.ink(clip, 2.5)
    s.circle(30, 7, 2, INK)
    write_svg("menu_mission_icon.svg", 60, 60, [s], "mission briefing header icon, a clipboard, 60x60.")
    sprite("menu_mission_icon_sprite", "menu_mission_icon.svg", 1, 60, 60, 30, 30,
           "mission briefing header icon (clipboard)")


def build_colon():
    # the same dots as the ':' of the number font, in a narrow frame
    s = Svg()
    for y in (19, 40.5):
        s.circle(12, y, 4.6 + 3.5, INK)
    for y in (19, 40.5):
        s.circle(12, y, 4.6, WHITE)
    write_svg("menu_numbers_colon.svg", 24, 56, [s], "number-font colon, 24x56, top-left origin.")
    sprite("menu_numbers_colon", "menu_numbers_colon.svg", 1, 24, 56, 0, 0,
           "colon of the number font for pictograms and times; same height and line as font_numbers")


def build_mission_completed_icons():
    # The mission-completed panel's two row icons: fly on (frame 0) and
    # return to the quay for the reward (frame 1), 60x60 each.
    on = Svg()
    disc = rrect_d(6, 6, 48, 48, 24)
    on.fill(disc, YELLOW)
    on.fill("M6 34 C10 48 22 54 30 54 C40 54 50 48 54 34 Z", YELLOW_SHADE)
    on.ink(disc, 2.5)
    tri = poly_d([(24, 18), (42, 30), (24, 42)], True)
    on.shape(tri, WHITE, 2.5)
    back = Svg()
    plate = rrect_d(6, 6, 48, 48, 12)
    back.fill(plate, SEA)
    back.fill("M6 40 L54 40 L54 42 C54 48.6 48.6 54 42 54 L18 54 C11.4 54 6 48.6 6 42 Z", SEA_DEEP)
    back.ink(plate, 2.5)
    # a star over a little reward chest
    chest = rrect_d(18, 30, 24, 14, 3)
    back.shape(chest, WOOD, 2.5)
    back.line([(18, 36), (42, 36)], INK, 2)
    star = []
    import math as _m
    for k in range(10):
        r = 9 if k % 2 == 0 else 4
        a = _m.radians(-90 + k * 36)
        star.append((30 + r * _m.cos(a), 19 + r * _m.sin(a)))
    back.shape(poly_d(star, True), YELLOW_LIGHT, 2)
    write_svg("menu_mission_completed.svg", 60, 60, [on, back],
              "mission-completed panel icons: continue and return, 60x60 each.")
    sprite("menu_mission_completed_sprite", "menu_mission_completed.svg", 2, 60, 60, 30, 30,
           "mission-completed panel: frame 0 continue, frame 1 return for the reward")


# ---------------------------------------------------------------- credits sign

def build_sign():
    s = Svg()
    # a little arrow-shaped wooden signpost pointing along the author line
    s.line([(20, 30), (20, 45)], INK, 9)
    s.line([(20, 30), (20, 45)], WOOD_DARK, 3.5)
    board = "M5 9 L40 9 L51 20.5 L40 32 L5 32 C3.3 32 2.5 31.2 2.5 29.5 L2.5 11.5 C2.5 9.8 3.3 9 5 9 Z"
    s.fill(board, WOOD)
    s.fill("M2.5 25 L45.5 25 L40 32 L5 32 C3.3 32 2.5 31.2 2.5 29.5 Z", WOOD_DARK)
    s.line([(7, 13.5), (30, 13.5)], SOIL_LIGHT, 2.5)
    s.ink(board, 2.5)
    s.circle(9, 20, 1.6, INK)
    s.circle(36, 20, 1.6, INK)
    write_svg("credits_sign.svg", 56, 48, [s], "small signpost at the credits' author line, 56x48.")
    sprite("credits_sign_sprite", "credits_sign.svg", 1, 56, 48, 28, 24,
           "small wooden signpost drawn at the start of the credits' author line")
