"""The keys and round buttons with their icons."""
import math

from palette import *  # noqa: F401,F403  (the shared palette, num and the SVG helpers)

from .kit import *  # noqa: F401,F403


# ---------------------------------------------------------------- keys

KEY = 80          # small key, square
KEY_LIP = 8       # the dark side showing under the face


def key_body(s, size, colours, radius=17):
    face, light, shade = colours
    x0, y0 = 3, 3
    w = size - 6
    hf = size - 6 - KEY_LIP
    s.fill(rrect_d(x0, y0 + KEY_LIP, w, hf, radius), shade)
    s.ink(rrect_d(x0, y0 + KEY_LIP, w, hf, radius))
    s.fill(rrect_d(x0, y0, w, hf, radius), face)
    # highlight: a short streak round the upper-left corner and a dot
    s.line(chain(arc_pts(x0 + radius, y0 + radius, radius - 6, radius - 6, 180, 95),
                 [(x0 + w * 0.5, y0 + 6)]), light, 4)
    s.line(chain([(x0 + 6, y0 + hf * 0.62)], [(x0 + 6, y0 + radius + 2)]), light, 4)
    s.ink(rrect_d(x0, y0, w, hf, radius))
    return (size / 2, y0 + hf / 2)     # centre of the face


def round_body(s, size, colours):
    face, light, shade = colours
    r = size / 2 - 3
    lip = KEY_LIP * size / 96.0
    cx = size / 2
    cy_face = 3 + r - lip / 2
    r_face = r - lip / 2
    s.circle(cx, cy_face + lip, r_face, shade)
    s.circle(cx, cy_face + lip, r_face, "none", INK, 3)
    s.circle(cx, cy_face, r_face, face)
    s.line(arc_pts(cx, cy_face, r_face - 8, r_face - 8, 165, 100), light, 5)
    s.circle(cx + (r_face - 8) * math.cos(math.radians(80)),
             cy_face - (r_face - 8) * math.sin(math.radians(80)), 2.6, light)
    s.circle(cx, cy_face, r_face, "none", INK, 3)
    return (cx, cy_face)


# icons are drawn around (0, 0) at a nominal size of about 44 px and placed by
# a translate/scale group on the key's face

def icon_play(s, c=WHITE):
    d = poly_d(rounded_poly([(-11, -17), (17, 0), (-11, 17)], 3), True)
    s.fill(d, c)
    s.ink(d, 5)


def icon_pause(s):
    for x in (-9, 9):
        s.line([(x, -14), (x, 14)], INK, 16)
    for x in (-9, 9):
        s.line([(x, -14), (x, 14)], WHITE, 9)


def curl_arrow(s, pts, head, width=8.0, o=3.0):
    """A thick stroked arrow: its path, then a triangular head, both outlined."""
    hd = poly_d(head, True)
    s.line(pts, INK, width + 2 * o)
    s.path(hd, fill=INK, stroke=INK, sw=2 * o + 3)
    s.line(pts, WHITE, width)
    s.path(hd, fill=WHITE, stroke=WHITE, sw=3)


def icon_replay(s):
    r = 14.5
    a0, a1 = 366, 96           # clockwise from the upper right, round, up to the top
    cy = 2.5
    pts = arc_pts(0, cy, r, r, a0, a1, step=0.4)
    a = math.radians(a1)
    ex, ey = r * math.cos(a), cy - r * math.sin(a)
    tx, ty = math.sin(a), math.cos(a)       # direction of travel at the end
    nx, ny = math.cos(a), -math.sin(a)      # outwards
    tip = (ex + tx * 11, ey + ty * 11)
    b1 = (ex - tx * 2 + nx * 10, ey - ty * 2 + ny * 10)
    b2 = (ex - tx * 2 - nx * 10, ey - ty * 2 - ny * 10)
    curl_arrow(s, pts, [tip, b1, b2], width=7)


def icon_back(s):
    pts = chain([(-4, -8), (5, -8)], arc_pts(5, 2, 10, 10, 90, -90, step=0.4), [(-8, 12)])
    head = [(-18, -8), (-5, -19), (-5, 3)]
    curl_arrow(s, pts, head)


def icon_trophy(s):
    # handles first, so the cup covers their inner ends
    for sx in (-1, 1):
        h = arc_pts(sx * 13, -9, 7, 7, 100 if sx > 0 else 80, -75 if sx > 0 else 255, step=0.4)
        s.line(h, INK, 10)
        s.line(h, YELLOW, 4)
    cup = "M-15 -17 L15 -17 L14 -5 C12 6 6 9 0 9 C-6 9 -12 6 -14 -5 Z"
    s.fill(cup, YELLOW)
    s.fill("M13.4 -2 C11 6 6 9 0 9 C-6 9 -11 6 -13.4 -2 C-8 3 8 3 13.4 -2 Z", YELLOW_SHADE)
    s.line([(-9, -13), (-9, -5)], YELLOW_LIGHT, 3.5)
    s.ink(cup)
    stem = poly_d([(-4, 8), (4, 8), (5, 14), (-5, 14)], True)
    s.shape(stem, YELLOW)
    base = rrect_d(-12, 13, 24, 7, 2.5)
    s.fill(base, YELLOW_SHADE)
    s.ink(base)
    # star on the cup
    star = []
    for i in range(10):
        rr = 5.2 if i % 2 == 0 else 2.4
        a = math.radians(90 + i * 36)
        star.append((rr * math.cos(a), -6 - rr * math.sin(a)))
    s.path(poly_d(star, True), fill=WHITE, stroke=INK, sw=1.6)


def gear_pts(rin, rout, teeth, cy=0.0):
    pts = []
    n = teeth * 4
    for i in range(n):
        a = 2 * math.pi * i / n + math.pi / teeth / 2
        r = rout if (i % 4) in (1, 2) else rin
        pts.append((r * math.cos(a), cy + r * math.sin(a)))
    return pts


def icon_gear(s, face):
    g = poly_d(gear_pts(13.5, 19.5, 8), True)
    s.path(g, fill=INK, stroke=INK, sw=8)
    s.path(g, fill=WHITE, stroke=WHITE, sw=2.5)
    s.circle(0, 0, 6.5, face)
    s.circle(0, 0, 6.5, "none", INK, 3)


def icon_bin(s):
    body = "M-12 -8 L12 -8 L10 18 C10 19.5 9 20 8 20 L-8 20 C-9 20 -10 19.5 -10 18 Z"
    s.fill(body, WHITE)
    s.fill("M5 -8 L12 -8 L10 18 C10 19.5 9 20 8 20 L4 20 Z", TINT_GREY)
    s.ink(body)
    for x in (-4.5, 4.5):
        s.line([(x, -2), (x * 0.85, 14)], INK, 2.5)
    lid = rrect_d(-16, -15, 32, 7, 3)
    s.shape(lid, WHITE)
    knob = rrect_d(-5, -20, 10, 6, 2.5)
    s.shape(knob, WHITE)
    s.shape(lid, WHITE)


def icon_speaker(s):
    box = poly_d([(-18, -6), (-10, -6), (1, -16), (1, 16), (-10, 6), (-18, 6)], True)
    s.path(box, fill=INK, stroke=INK, sw=9)
    s.path(box, fill=WHITE, stroke=WHITE, sw=3)
    for r in (9, 17):
        a = arc_pts(1, 0, r, r, 45, -45, step=0.4)
        s.line(a, INK, 11)
    for r in (9, 17):
        a = arc_pts(1, 0, r, r, 45, -45, step=0.4)
        s.line(a, WHITE, 5)


def icon_note(s):
    heads = [(-10, 12), (12, 8)]
    stems = [[(-4, 11), (-4, -12)], [(18, 7), (18, -16)]]
    beam = [(-4, -12), (18, -16)]

    def head(x, y, rx, ry, colour):
        e = Svg()
        e.raw('<ellipse cx="0" cy="0" rx="%s" ry="%s" fill="%s"/>' % (num(rx), num(ry), colour))
        s.group("translate(%s,%s) rotate(-20)" % (num(x), num(y)), e)
    for hx, hy in heads:
        head(hx, hy, 9.5, 7, INK)
    for st in stems:
        s.line(st, INK, 10)
    s.line(beam, INK, 14)
    for hx, hy in heads:
        head(hx, hy, 6.5, 4.2, WHITE)
    for st in stems:
        s.line(st, WHITE, 4)
    s.line(beam, WHITE, 8)


def icon_podium(s):
    shapes = [rrect_d(-19, -1, 13, 19, 2.5), rrect_d(6, 4, 13, 14, 2.5), rrect_d(-6.5, -9, 13, 27, 2.5)]
    for d in shapes:
        s.shape(d, WHITE)
    s.fill(rrect_d(-6.5, 11, 13, 7, 2.5), TINT_GREY)
    for d in shapes:
        s.ink(d)
    star = []
    for i in range(10):
        rr = 7 if i % 2 == 0 else 3.2
        a = math.radians(90 + i * 36)
        star.append((rr * math.cos(a), -17 - rr * math.sin(a)))
    s.path(poly_d(star, True), fill=YELLOW, stroke=INK, sw=2.5)


def key_sprite(name, file, colours, icon, what, round_key=False, size=KEY):
    s = Svg()
    if round_key:
        cx, cy = round_body(s, size, colours)
    else:
        cx, cy = key_body(s, size, colours)
    k = 1.1 * size / 80.0 if not round_key else size / 88.0
    ic = Svg()
    icon(ic)
    s.group("translate(%s,%s) scale(%s)" % (num(cx), num(cy), num(k)), ic)
    write_svg(file, size, size, [s], "%s, %dx%d, origin at its centre." % (what, size, size))
    sprite(name, file, 1, size, size, size // 2, size // 2, what)


def build_keys():
    key_sprite("menu_button_play_sprite", "menu_button_play.svg", KEY_YELLOW, icon_play,
               "big round play button", round_key=True, size=120)
    key_sprite("menu_button_replay_sprite", "menu_button_replay.svg", KEY_YELLOW, icon_replay,
               "big round replay button", round_key=True, size=120)
    key_sprite("menu_button_pause_sprite", "menu_button_pause.svg", KEY_YELLOW, icon_pause,
               "round pause button of a run", round_key=True, size=96)
    key_sprite("menu_button_play_small_sprite", "menu_button_play_small.svg", KEY_YELLOW, icon_play,
               "small go-on key (to the credits)")
    key_sprite("menu_button_replay_small_sprite", "menu_button_replay_small.svg", KEY_YELLOW, icon_replay,
               "small replay key of the pause menu")
    key_sprite("menu_button_score_sprite", "menu_button_score.svg", KEY_TEAL, icon_trophy,
               "scores key, a trophy; also the achievements row icon")
    key_sprite("menu_button_extra_sprite", "menu_button_extra.svg", KEY_TEAL,
               lambda s: icon_gear(s, SEA), "extra key, a cog")
    key_sprite("menu_button_sound_sprite", "menu_button_sound.svg", KEY_TEAL, icon_speaker,
               "sound switch, a speaker")
    key_sprite("menu_button_music_sprite", "menu_button_music.svg", KEY_TEAL, icon_note,
               "music switch, a note")
    key_sprite("menu_button_leaderboard_sprite", "menu_button_leaderboard.svg", KEY_TEAL, icon_podium,
               "leaderboard row icon, a podium")
    key_sprite("menu_button_delete_sprite", "menu_button_delete.svg", KEY_RED, icon_bin,
               "delete-progress key, a bin")
    key_sprite("menu_button_exit_sprite", "menu_button_exit.svg", KEY_RED, icon_back,
               "exit and back key, a turn-back arrow")
