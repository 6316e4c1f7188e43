"""The title logo: stroke-skeleton lettering in English and Swedish, with the
machine diving in beside it."""
import math

from palette import *  # noqa: F401,F403  (the shared palette, num and the SVG helpers)

from .kit import *  # noqa: F401,F403


# ---------------------------------------------------------------- logo lettering
#
# Letters are stroke skeletons in a box whose skeleton runs from y = 0 (top)
# to y = LH (baseline); the stroke itself adds LW/2 all round.

LH = 92.0
LW = 30.0
LSTEP = 1.5        # point spacing along the letters' curves


def letter(ch):
    """Returns (polylines, width of the skeleton box). Each polyline: (points, closed)."""
    H = LH
    if ch == "S":
        w = 56
        top = arc_pts(w / 2, H * 0.255, w / 2, H * 0.255, 22, 270, step=LSTEP)
        bot = arc_pts(w / 2, H - H * 0.255, w / 2 + 1, H * 0.255, 90, -158, step=LSTEP)
        return [(chain(top, bot), False)], w
    if ch == "C":
        w = 58
        return [(arc_pts(w / 2 + 2, H / 2, w / 2 + 2, H / 2, 42, 318, step=LSTEP), False)], w
    if ch == "R":
        w = 56
        rb = H * 0.27
        bx = w - rb
        bowl = chain([(0, H), (0, 0), (bx, 0)], arc_pts(bx, rb, rb, rb, 90, -90, step=LSTEP), [(4, 2 * rb)])
        return [(bowl, False), ([(bx - 10, 2 * rb), (w, H)], False)], w
    if ch == "P":
        w = 52
        rb = H * 0.29
        bx = w - rb
        bowl = chain([(0, H), (0, 0), (bx, 0)], arc_pts(bx, rb, rb, rb, 90, -90, step=LSTEP), [(0, 2 * rb)])
        return [(bowl, False)], w
    if ch == "A":
        w = 70
        k = 7
        legs = [(0, H), (w / 2 - k, 0), (w / 2 + k, 0), (w, H)]
        yb = H * 0.66

        def xat(p0, p1, y):
            return p0[0] + (p1[0] - p0[0]) * (y - p0[1]) / (p1[1] - p0[1])
        bar = [(xat(legs[0], legs[1], yb), yb), (xat(legs[3], legs[2], yb), yb)]
        return [(legs, False), (bar, False)], w
    if ch == "D":
        w = 60
        r = H / 2
        bx = w - r
        return [(chain([(0, 0), (bx, 0)], arc_pts(bx, r, r, r, 90, -90, step=LSTEP), [(0, H)]), True)], w
    if ch == "I":
        return [([(0, 0), (0, H)], False)], 0
    if ch == "V":
        w = 68
        return [([(0, 0), (w / 2 - 4, H), (w / 2 + 4, H), (w, 0)], False)], w
    if ch == "E":
        w = 46
        return [([(w, 0), (0, 0), (0, H), (w, H)], False), ([(0, H / 2), (w - 6, H / 2)], False)], w
    if ch == "K":
        w = 56
        return [([(0, 0), (0, H)], False), ([(w, 0), (2, H * 0.56)], False),
                ([(w * 0.3, H * 0.38), (w, H)], False)], w
    if ch == "O":
        w = 66
        return [(arc_pts(w / 2, H / 2, w / 2, H / 2, 90, 450, step=LSTEP)[:-1], True)], w
    if ch == "T":
        w = 62
        return [([(0, 0), (w, 0)], False), ([(w / 2, 0), (w / 2, H)], False)], w
    if ch == "Y":
        w = 66
        return [([(0, 0), (w / 2, H * 0.5), (w, 0)], False), ([(w / 2, H * 0.5), (w / 2, H)], False)], w
    raise KeyError(ch)


def letter_shine(ch, w):
    """Short highlight streaks of a letter, in the same skeleton box as letter()."""
    H = LH
    v = lambda x, y0, y1: [(x, H * y0), (x, H * y1)]
    if ch == "S":
        return [arc_pts(w / 2, H * 0.255, w / 2, H * 0.255, 150, 100, step=LSTEP)]
    if ch == "C":
        return [arc_pts(w / 2 + 2, H / 2, w / 2 + 2, H / 2, 158, 112, step=LSTEP)]
    if ch == "O":
        return [arc_pts(w / 2, H / 2, w / 2, H / 2, 160, 112, step=LSTEP)]
    if ch in "RPDEK":
        return [v(0, 0.55, 0.12)]
    if ch == "I":
        return [v(0, 0.5, 0.1)]
    if ch == "A":
        k = 7
        p0, p1 = (0, H), (w / 2 - k, 0)
        return [[(p0[0] + (p1[0] - p0[0]) * t, p0[1] + (p1[1] - p0[1]) * t) for t in (0.45, 0.85)]]
    if ch == "V":
        p1 = (w / 2 - 4, H)
        return [[(p1[0] * t, p1[1] * t) for t in (0.1, 0.45)]]
    if ch == "Y":
        return [[(w / 2 * t, H * 0.5 * t) for t in (0.1, 0.6)]]
    if ch == "T":
        return [[(w * 0.12, 0), (w * 0.42, 0)]]
    return []


class Look:
    def __init__(self, face, light, side):
        self.face, self.light, self.side = face, light, side


LOGO_O = 7.0        # outer ink round the whole letter
LOGO_FO = 4.0       # ink between face and extruded side
LOGO_EX = (4.0, 13.0)
LOGO_HALO = 9.0     # cream sticker border round a word
LOGO_HALO_O = 5.0


def word_layout(text, kern=-9.0, tilts=None, bounce=None):
    """Places the letters of a word. Returns [(letter lines, shine lines)] and the width."""
    out = []
    x = 0.0
    for i, ch in enumerate(text):
        lines, w = letter(ch)
        shine = [(p, False) for p in letter_shine(ch, w)]
        pad = LW / 2 + LOGO_O
        cx = x + pad + w / 2
        tilt = tilts[i] if tilts else 0.0
        dy = bounce[i] if bounce else 0.0

        def place(group):
            placed = []
            for pts, closed in group:
                q = [(px - w / 2, py - LH / 2) for px, py in pts]
                q = rotate_pts(q, 0, 0, tilt)
                placed.append(([(cx + px, LH / 2 + dy + py) for px, py in q], closed))
            return placed
        out.append((place(lines), place(shine)))
        x += w + 2 * pad + kern
    return out, x - kern


def moved(lines, dx, dy, k=1.0, ox=0.0, oy=0.0):
    return [([(ox + (x + dx) * k, oy + (y + dy) * k) for x, y in pts], c) for pts, c in lines]


def stroke_all(s, lines, colour, width):
    for pts, closed in lines:
        s.line(pts, colour, width, closed)


def draw_word(s, letters, look, k, ox, oy):
    """letters: output of word_layout. k scales, (ox, oy) places the word."""
    ex, ey = LOGO_EX
    steps = [i / 4.0 for i in range(5)]
    # sticker border round the whole word (so wide that three steps sweep it smoothly)
    halo_steps = [0.0, 0.5, 1.0]
    for t in halo_steps:
        for lines, _ in letters:
            stroke_all(s, moved(lines, ex * t, ey * t, k, ox, oy), INK,
                       (LW + 2 * LOGO_O + 2 * LOGO_HALO + 2 * LOGO_HALO_O) * k)
    for t in halo_steps:
        for lines, _ in letters:
            stroke_all(s, moved(lines, ex * t, ey * t, k, ox, oy), CREAM,
                       (LW + 2 * LOGO_O + 2 * LOGO_HALO) * k)
    for lines, shine in letters:
        # outer ink of the letter and its extruded side, then the face
        for t in steps:
            stroke_all(s, moved(lines, ex * t, ey * t, k, ox, oy), INK, (LW + 2 * LOGO_O) * k)
        for t in steps[1:]:
            stroke_all(s, moved(lines, ex * t, ey * t, k, ox, oy), look.side, LW * k)
        stroke_all(s, moved(lines, 0, 0, k, ox, oy), INK, (LW + 2 * LOGO_FO) * k)
        stroke_all(s, moved(lines, 0, 0, k, ox, oy), look.face, LW * k)
        stroke_all(s, moved(shine, -LW * 0.2, -LW * 0.2, k, ox, oy), look.light, LW * 0.22 * k)


def logo_machine(s, cx, cy, deg, k=1.0):
    """The stubby yellow machine nosing down into the dive, drill first."""
    m = Svg()
    # tail propeller, spinning: a pair of blades seen edge on
    m.line([(-52, 0), (-44, 0)], INK, 9)
    m.line([(-52, 0), (-44, 0)], METAL, 3.5)
    blades = "M-56 0 C-61 -12 -61 -24 -56 -26 C-51 -24 -51 -12 -56 0 C-51 12 -51 24 -56 26 C-61 24 -61 12 -56 0 Z"
    m.fill(blades, WOOD)
    m.line([(-57.5, -19), (-57.5, -8)], SOIL_LIGHT, 2)
    m.ink(blades, 3)
    m.circle(-56, 0, 3.2, METAL_DARK, INK, 2)
    # tail fin
    fin = "M-36 -16 C-42 -30 -44 -38 -39 -40 C-32 -41 -24 -28 -16 -18 Z"
    m.fill(fin, RED)
    m.line([(-38, -34), (-32, -26)], RED_LIGHT, 3)
    m.ink(fin, 3)
    # canopy, half sunk into the body
    m.circle(10, -20, 16, GLASS)
    m.line(arc_pts(10, -20, 11, 11, 165, 105), WHITE, 3.5)
    m.circle(16.5, -29, 2.2, WHITE)
    m.circle(10, -20, 16, "none", INK, 3)
    # drill nose with its grooves
    cone = "M34 -20 L80 0 L34 20 Z"
    m.fill(cone, METAL)
    m.fill("M34 7 L62 7.8 L80 0 L34 20 Z", METAL_DARK)
    m.line([(39, -13), (54, -9)], METAL_LIGHT, 3)
    for x in (45, 57, 68):
        h = 20 * (80 - x) / 46.0
        m.line([(x - 4, -h + 3), (x + 4, h - 3)], INK, 2.5)
    m.ink(cone, 3)
    # body
    body = "M-46 0 C-46 -20 -26 -26 -4 -26 C18 -26 34 -18 34 0 C34 18 18 26 -4 26 C-26 26 -46 20 -46 0 Z"
    m.fill(body, YELLOW)
    m.fill("M-45 9 C-32 19 16 21 33 7 C30 19 16 26 -4 26 C-26 26 -40 20 -45 9 Z", YELLOW_SHADE)
    m.line([(-34, -14), (-12, -20)], YELLOW_LIGHT, 5)
    m.ink(body, 3)
    # nose collar between body and drill
    collar = rrect_d(28, -18, 10, 36, 4)
    m.shape(collar, RED)
    m.line([(31, -13), (31, -2)], RED_LIGHT, 2.5)
    m.ink(collar, 3)
    # seam and rivets
    m.path("M-18 -25 C-22 -8 -22 8 -18 25", fill="none", stroke=INK, sw=2)
    for y in (-13, 0, 13):
        m.circle(-13 if y else -14.5, y, 1.8, INK)
    s.group("translate(%s,%s) rotate(%s) scale(%s)" % (num(cx), num(cy), num(deg), num(k)), m)


def scrap_nut(s, x, y, r, deg):
    """A loose hex nut, a bit of the scrap the machine collects."""
    m = Svg()
    hexa = [(r * math.cos(math.radians(60 * i)), r * math.sin(math.radians(60 * i))) for i in range(6)]
    d = poly_d(hexa, True)
    m.fill(d, METAL)
    m.fill(poly_d([hexa[0], hexa[1], hexa[2], hexa[3], (hexa[3][0] * 0.6, hexa[3][1] + r * 0.35),
                   (hexa[0][0] * 0.6, hexa[0][1] + r * 0.35)], True), METAL_DARK)
    m.line([hexa[3], hexa[4], hexa[5]], METAL_LIGHT, 3)
    m.ink(d, 3)
    m.circle(0, 0, r * 0.42, CREAM)
    m.circle(0, 0, r * 0.42, "none", INK, 3)
    s.group("translate(%s,%s) rotate(%s)" % (num(x), num(y), num(deg)), m)


def bubble(s, x, y, r):
    s.circle(x, y, r, GLASS)
    s.circle(x - r * 0.35, y - r * 0.35, max(1.2, r * 0.3), WHITE)
    s.circle(x, y, r, "none", INK, 3 if r > 6 else 2)


LOGO_W, LOGO_H = 720, 420
LOGO_NUDGE = 10.0   # the machine makes the lower line heavy on the right


def logo_frame(top_word, bottom_word, top_tilt, bot_tilt, top_bounce, bot_bounce, k_top, k_bot):
    s = Svg()
    yellow = Look(YELLOW, YELLOW_LIGHT, YELLOW_SHADE)
    red = Look(RED, RED_LIGHT, RED_SHADE)
    top, wt = word_layout(top_word, tilts=top_tilt, bounce=top_bounce)
    bot, wb = word_layout(bottom_word, tilts=bot_tilt, bounce=bot_bounce)
    pad = LW / 2 + LOGO_O + LOGO_HALO + LOGO_HALO_O
    ht = (LH + 2 * pad) * k_top
    hb = (LH + 2 * pad) * k_bot
    gap = -34.0
    total = ht + hb + gap + LOGO_EX[1] * (k_top + k_bot)
    y0 = (LOGO_H - total) / 2
    machine_w = 236.0
    ox_t = (LOGO_W - wt * k_top) / 2 + LOGO_NUDGE
    ox_b = (LOGO_W - (wb * k_bot + machine_w)) / 2 + LOGO_NUDGE
    oy_t = y0 + pad * k_top
    oy_b = y0 + ht + LOGO_EX[1] * k_top + gap + pad * k_bot
    draw_word(s, bot, red, k_bot, ox_b, oy_b)
    draw_word(s, top, yellow, k_top, ox_t, oy_t)
    # the machine dives in to the right of the lower word, trailing bubbles
    mx = ox_b + wb * k_bot + machine_w * 0.5 - 6
    my = oy_b + LH * k_bot * 0.62
    for bx, by, br in ((-100, -84, 15), (-134, -124, 10.5), (-104, -158, 7.5)):
        bubble(s, mx + bx, my + by, br)
    logo_machine(s, mx, my, 30, 1.8)
    scrap_nut(s, ox_t + 2, oy_t - 16, 22, 12)
    return s


def build_logo():
    en = logo_frame("SCRAP", "DIVE",
                    [-5, 3, -2, 4, -3], [4, -3, 3, -4],
                    [4, -3, 2, -4, 3], [-2, 3, -3, 2],
                    1.08, 1.3)
    sv = logo_frame("SKROT", "DYK",
                    [-5, 3, -2, 4, -3], [4, -3, 3],
                    [4, -3, 2, -4, 3], [-2, 3, -3],
                    1.08, 1.3)
    write_svg("logo.svg", LOGO_W, LOGO_H, [en, sv],
              "title logo, 2 frames of %dx%d: 0 English, 1 Swedish." % (LOGO_W, LOGO_H))
    sprite("logo_sprite", "logo.svg", 2, LOGO_W, LOGO_H, LOGO_W // 2, LOGO_H // 2,
           "title logo, frame 0 English (SCRAP DIVE), frame 1 Swedish (SKROT DYK); drawn at the view centre")
