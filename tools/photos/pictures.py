"""The photos themselves, one function a frame, in frame order in PICTURES."""
import math

from .colours import *  # noqa: F401,F403
from .geometry import *  # noqa: F401,F403
from .props import *  # noqa: F401,F403
from .scenery import *  # noqa: F401,F403

def wrench(f, x, y, s=1.0, rot=0.0):
    with f.at(x, y, s, rot):
        pts = [(-24.78, -6), (26.25, -6)] + ell(40, 0, 15, 15, 203.6, 340.5)[1:] + [(41, -5)]
        pts += ell(41, 0, 5, 5, 270, 90)[1:] + [(54.14, 5)] + ell(40, 0, 15, 15, 19.5, 156.4)[1:]
        pts += [(-24.78, 6)] + ell(-34, 0, 11, 11, 33.1, 326.9)[1:-1]
        f.shape(pts, T_MET, off=(0, -0.1), hi=[[(-22, -2.5), (22, -2.5)], ell(40, 0, 11, 11, 215, 250)], hw=3)
        f.shape(ell(-34, 0, 5), (MET_D, None, None), off=None, w=2.5)


def pic_saucer(f):
    bg_sky(f, clouds=[(26, 100, 0.8), (104, 24, 0.6)])
    with f.at(64, 66, 0.82):
        saucer(f)
    # cross-hairs: it is being hunted
    ring = ell(64, 64, 47)
    f.line(ring, INK, 8, closed=True)
    f.line(ring, RED, 4, closed=True)
    for a in (0, 90, 180, 270):
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        seg = [(64 + ca * 38, 64 + sa * 38), (64 + ca * 57, 64 + sa * 57)]
        f.line(seg, INK, 8)
        f.line(seg, RED, 4)


def pic_stockpile(f):
    bg_land(f, 100, clouds=[(100, 26, 0.6)])
    gas_can(f, 38, 66, 0.85, -8)
    battery(f, 94, 62, 0.8, 12)
    spring(f, 66, 82, 40, 13, turns=3, w=4.5)


def pic_shark(f):
    bg_sea(f, bubbles=[(18, 30, 4), (26, 20, 2.5), (110, 96, 3.5), (104, 106, 2.5)])
    with f.at(64, 64, 0.98):
        dorsal = P(-16, -17).C(-10, -28, -4, -38, 6, -42).C(5, -34, 8, -24, 14, -17).done()
        f.shape(dorsal, T_MET, off=None, hi=[[(-6, -24), (2, -34)]], hw=3)
        body = P(-52, 3).C(-48, -12, -28, -20, -6, -20).C(14, -20, 30, -10, 40, -4).L(55, -24)
        body = body.C(58, -26, 61, -23, 59, -20).L(50, 1).L(58, 18).C(59, 21, 56, 23, 54, 21).L(40, 5)
        body = body.C(26, 14, 0, 18, -18, 16).C(-32, 15, -44, 12, -48, 8).C(-51, 6, -52, 5, -52, 3).done()
        g = f.mp(body)
        f._fill(g, MET)
        belly = clip(body, [(-70, 5), (70, 1), (70, 50), (-70, 50)])
        f.fill(belly, GREY)
        f.fill(clip(belly, [(-70, 6), (70, 2), (70, 12), (-70, 15)]), WHITE)
        f.hl(P(-36, -11).C(-24, -17, -8, -18, 8, -16).done(), MET_L, 4)
        # mouth full of teeth
        mouth = [(-49, 6), (-27, 6.5), (-43, 13)]
        f.fill(mouth, RED_S)
        with f.thin(1.5):
            for i in range(4):
                x0 = -47 + i * 5
                f.shape([(x0, 6.2), (x0 + 4, 6.3), (x0 + 2, 9.5)], (WHITE, None, None), off=None)
        f.line(mouth, INK, 2.5, closed=True)
        f.line(body, closed=True)
        for x in (-20, -15, -10):
            f.line(P(x, -7).C(x - 2, -3, x - 2, 1, x, 5).done(), INK, 2)
        # eye with a mean brow
        f.dot(-33, -5, 4.6, WHITE)
        f.line(ell(-33, -5, 4.6), INK, 2, closed=True)
        f.dot(-34.2, -4.4, 2.6, INK)
        f.line([(-40, -12), (-28, -9)], INK, 3)
        pect = P(-12, 12).C(-8, 22, 0, 30, 10, 32).C(8, 24, 6, 16, 4, 12).done()
        f.shape(pect, T_MET, off=None)


def pic_maintenance(f):
    bg_land(f, 100, clouds=[(26, 24, 0.55)])
    wrench(f, 64, 52, 1.15, -32)
    bolt(f, 30, 100, 16, rot=-75, s=0.85)
    nut(f, 64, 102, 9, 10)
    nut(f, 86, 104, 7, 0)
    bolt(f, 106, 84, 14, rot=10, s=0.8)


def loudspeaker(f):
    # driver box at the back, horn opening to the right
    f.shape(rrect(-30, -12, 18, 24, 5), T_YEL, off=(0, -0.3), hi=[[(-25, -7), (-18, -7)]], hw=3)
    horn = [(-13, -8), (22, -24), (22, 24), (-13, 8)]
    f.shape(horn, T_MET, off=(0, -0.2), hi=[[(-8, -6), (14, -18)]], hw=3)
    f.shape(ell(22, 0, 7, 24), (MET_D, None, None), off=None)
    f.fill(ell(23, 0, 3.5, 15), INK)
    f.rivet(-21, 0, 2.2)


def note(f, x, y, s=1.0, double=False):
    with f.at(x, y, s):
        heads = [(0, 0)] + ([(16, -4)] if double else [])
        for hx, hy in heads:
            f.tube([(hx + 5, hy - 1), (hx + 5, hy - 24)], YEL, 3, 2)
        if double:
            f.tube([(5, -24), (21, -28)], YEL, 5, 2)
        else:
            f.tube(P(5, -24).C(9, -18, 16, -16, 13, -8).done(), YEL, 3, 2)
        for hx, hy in heads:
            f.shape(ell(hx, hy, 6.5, 4.8, 0, 360, -22), T_YEL, off=None, w=2)


def pic_radio(f):
    bg_sky(f, clouds=[(40, 98, 1.5), (108, 110, 0.6)])
    with f.at(42, 74, 1.05, -16):
        loudspeaker(f)
        for i, r in enumerate((14, 24, 34)):
            arc = ell(22, 0, r, r * 1.05, -42, 42)
            f.line(arc, INK, 7)
            f.line(arc, WHITE, 3)
    note(f, 88, 40, 1.05, double=True)
    note(f, 58, 30, 0.85)


def jig(f, x, y, s=1.0):
    with f.at(x, y, s):
        # hook behind the skirt
        hook = P(0, 0).L(0, 34).C(0, 44, 14, 44, 14, 34).L(11, 30).done()
        f.tube(hook, MET, 3, 2)
        for i, a in enumerate((-30, -15, 0, 15, 30)):
            ca, sa = math.sin(math.radians(a)), math.cos(math.radians(a))
            col = YEL if i % 2 == 0 else RED
            f.tube(P(0, 4).Q(ca * 10, 12, ca * 16, 4 + sa * 22).done(), col, 3.5, 2)
        f.circle(0, 0, 8.5, T_RED, glint=False)
        f.dot(-2.5, -1, 3.6, WHITE)
        f.line(ell(-2.5, -1, 3.6), INK, 1.6, closed=True)
        f.dot(-3.3, -0.5, 1.8, INK)
        f.line(ell(0, -11.5, 3, 3), INK, 2, closed=True)


def pic_fishing(f):
    bg_surface(f, 50, clouds=[(30, 20, 0.5)])
    # rod from the lower left up to the tip
    tip = (110, 14)
    f.line([(6, 46), tip], INK, 6)
    f.line([(6, 46), tip], WOOD, 3)
    f.tube([(4, 47), (30, 39)], SOIL_L, 5)
    f.line([(6, 44.5), (26, 38.5)], CREAM, 1.6)
    # line down into the water
    lx, ly = 86, 78
    f.line([tip, (lx, 50)], INK, 1.5)
    f.line([(lx, 50), (lx, ly - 12)], INK, 1.5)
    f.line(ell(lx, 51, 9, 2.5), GLASS, 2, closed=True)
    # reel
    f.tube([(24, 42), (24, 50)], MET, 3, 2)
    f.circle(24, 52, 7, T_RED, hi=False)
    f.dot(24, 52, 2.4, MET_L)
    f.line(ell(24, 52, 2.4), INK, 1.5, closed=True)
    fish(f, 38, 92, 0.9, T_YEL, flip=True)
    jig(f, lx, ly, 1.1)


def bunting(f, pts, cols, size=11, every=17):
    f.line(pts, INK, 2)
    # flags hanging from the cord at regular steps
    acc, nxt, k = 0.0, every * 0.5, 0
    for i in range(len(pts) - 1):
        (x0, y0), (x1, y1) = pts[i], pts[i + 1]
        seg = math.hypot(x1 - x0, y1 - y0)
        while acc + seg >= nxt:
            t = (nxt - acc) / seg
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            c = cols[k % len(cols)]
            with f.thin(2):
                f.shape([(x - size * 0.5, y), (x + size * 0.5, y), (x, y + size * 1.15)], (c, None, None), off=None)
            k += 1
            nxt += every
        acc += seg


def confetti(f, x, y, ang, col, ln=6.0):
    ca, sa = math.cos(math.radians(ang)), math.sin(math.radians(ang))
    seg = [(x - ca * ln / 2, y - sa * ln / 2), (x + ca * ln / 2, y + sa * ln / 2)]
    f.line(seg, INK, 6.5, cap="round")
    f.line(seg, col, 3, cap="round")


def pic_party(f):
    bg_sky(f, clouds=[(100, 108, 0.7)])
    bunting(f, P(2, 14).Q(64, 44, 126, 14).done(), [RED, YEL, SEA_SH, WHITE], 12, 17)
    balloon(f, 42, 62, 17, T_RED, string=(60, 122), tilt=-10)
    balloon(f, 86, 58, 17, T_YEL, string=(62, 122), tilt=10)
    bits = [(18, 44, 30, YEL), (110, 42, -40, RED), (64, 56, 80, SEA_SH), (20, 86, -20, WHITE), (108, 86, 60, GRASS),
            (30, 110, 10, RED), (96, 112, -60, WHITE), (66, 92, 20, YEL), (14, 64, 75, GRASS), (114, 64, 20, SEA_SH),
            (46, 96, -50, SEA_SH), (84, 96, 40, RED)]
    for x, y, a, c in bits:
        confetti(f, x, y, a, c)


def tunnel_tube(f, pts, w):
    """A dug tunnel: dark inside, light rim, ink edge; runs off the photo."""
    f.bg(stroke_poly(pts, w + 8), INK)
    f.bg(stroke_poly(pts, w + 4), SOIL_L)
    f.bg(stroke_poly(pts, w - 4), SOIL_D)


def rock(f, x, y, r, rot=0.0, tone=T_SOIL):
    with f.thin(2):
        with f.at(x, y, 1.0, rot):
            f.shape([(-r, -r * 0.3), (-r * 0.3, -r), (r * 0.8, -r * 0.6), (r, r * 0.4), (0, r * 0.9), (-r * 0.9, r * 0.6)],
                    tone, off=(0, -0.3))


def pic_tunnel_fight(f):
    bg_earth(f, spots=[(16, 16, 3.5, T_SOIL), (110, 14, 4, T_SOIL), (20, 114, 4, T_SOIL), (100, 116, 3, T_SOIL)])
    tunnel_tube(f, wavy(-10, 140, 66, 3, 0.7), 36)
    # the drill shot, spinning in from the left
    for y in (57, 66, 75):
        f.line([(4, y), (12, y)], SOIL_L, 3)
    with f.at(42, 66, 1.3):
        f.shape(rrect(-22, -8, 16, 16, 5), T_RED, off=(0, -0.3))
        f.shape(rrect(-10, -10, 8, 20, 3), T_MET, off=None)
        drill_cone(f, -2, 0, 24, 10, turns=2)
    burst(f, 86, 64, 30, n=9, rot=-80)
    rock(f, 108, 34, 6, 20)
    rock(f, 114, 86, 5, -30)
    rock(f, 74, 28, 4.5, 10)
    rock(f, 94, 104, 5, 40)
    for a, r0, r1 in ((-60, 34, 42), (20, 34, 42), (140, 32, 38)):
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        f.tube([(86 + ca * r0, 64 + sa * r0), (86 + ca * r1, 64 + sa * r1)], YEL, 3, 2)


def engine(f):
    # fan pulley and belt at the front
    f.tube([(26, 80), (40, 44)], INK, 4, 1)
    f.circle(26, 80, 15, T_MET_D, hi=False)
    for a in (0, 90, 180, 270):
        with f.at(26, 80, 1.0, a + 20):
            f.shape(P(0, 0).C(4, -6, 6, -11, 3, -12).C(-1, -12, -3, -6, 0, 0).done(), T_MET, off=None, w=2)
    f.circle(26, 80, 4.5, T_MET, hi=False)
    # exhaust
    f.tube([(90, 64), (106, 64), (106, 100)], MET_D, 6)
    f.tube([(90, 78), (112, 78), (112, 100)], MET_D, 6)
    # block with cooling ribs
    block = rrect(34, 54, 58, 44, 6)
    f.shape(block, T_MET, hi=[[(40, 60), (56, 60)]], hw=4)
    for y in (66, 74, 82):
        f.line([(40, y), (86, y)], INK, 2)
    # rocker cover
    f.shape(rrect(36, 38, 54, 18, 6), T_RED, off=(0, -0.3), hi=[[(42, 43), (60, 43)]], hw=3,
            seams=[[(54, 40), (54, 54)], [(72, 40), (72, 54)]])
    # air filter on top
    f.shape(rrect(50, 22, 26, 12, 5), T_YEL, off=(0, -0.3), hi=[[(55, 26), (64, 26)]], hw=3)
    f.shape(rrect(58, 32, 10, 7, 2), T_MET_D, off=None, w=2)
    # oil pan
    f.shape(rrect(40, 96, 46, 10, 4), T_MET_D, off=None)
    for x in (40, 86):
        f.rivet(x, 90, 2)
    f.rivet(63, 90, 2)


def pic_engine(f):
    bg_land(f, 104, clouds=[(100, 24, 0.6)])
    engine(f)


def pic_tunnel(f):
    bg_sky(f, clouds=[(28, 24, 0.6), (104, 18, 0.5)], haze=False)
    hill = P(-5, 64).C(20, 34, 100, 26, 133, 54).L(133, 133).L(-5, 133).done()
    f.bg(hill, GRASS)
    f.bg(shift(hill, 0, 9), SOIL)
    f.bg(band_below(wavy(-5, 133, 112, 2, 1.5, 0.5)), SOIL_D)
    f.bgline(hill[:-3], INK, 2.5)
    f.bgline(shift(hill, 0, 9)[:-3], INK, 2)
    pebbles(f, [(16, 86, 3.5, T_SOIL), (112, 80, 4, T_SOIL), (104, 104, 3, T_SOIL), (20, 110, 3, T_SOIL)])
    # the opening, with daylight from the far end
    arch = P(40, 130).L(40, 84).C(40, 58, 88, 58, 88, 84).L(88, 130).done()
    f.fill(arch, SOIL_D)
    f.fill(P(48, 130).L(48, 88).C(48, 70, 80, 70, 80, 88).L(80, 130).done(), INK, 0.45)
    f.fill(P(58, 104).L(58, 98).C(58, 92, 70, 92, 70, 98).L(70, 104).done(), YEL_L)
    # rails running in
    for x0, x1 in ((46, 61), (82, 67)):
        f.line([(x0, 126), (x1, 103)], MET, 3)
    for y, hw in ((120, 20), (112, 14), (106, 9)):
        f.line([(64 - hw, y), (64 + hw, y)], WOOD_D, 3)
    # stone ring round the mouth
    ring = P(40, 122).L(40, 84).C(40, 58, 88, 58, 88, 84).L(88, 122).done()
    f.tube(ring, MET, 9)
    f.hl(P(36.5, 110).L(36.5, 84).C(36.5, 66, 48, 58, 60, 56.5).done(), MET_L, 2.5)
    n = len(ring)
    for i in range(1, 8):
        j = int(n * i / 8)
        (x0, y0), (x1, y1) = ring[j - 1], ring[j + 1]
        dx, dy = x1 - x0, y1 - y0
        d = math.hypot(dx, dy)
        nx, ny = -dy / d, dx / d
        x, y = ring[j]
        f.line([(x - nx * 4.5, y - ny * 4.5), (x + nx * 4.5, y + ny * 4.5)], INK, 2)


def drone(f):
    # rear rotors
    for x in (36, 92):
        f.tube([(64, 56), (x, 40)], MET_D, 3, 2)
        f.tube([(x, 40), (x, 34)], MET_D, 3, 2)
        f.fill(ell(x, 33, 18, 3.5), MET_L, 0.8)
        f.line(ell(x, 33, 18, 3.5), INK, 2, closed=True)
    # legs
    for x0, x1 in ((54, 46), (74, 82)):
        f.tube([(x0, 66), (x1, 80)], MET_D, 3, 2)
        f.tube([(x1 - 6, 80), (x1 + 6, 80)], MET_D, 3, 2)
    # front arms and rotors
    for x in (18, 110):
        f.tube([(64, 58), (x, 46)], MET, 4, 2)
        f.tube([(x, 46), (x, 38)], MET, 4, 2)
        f.fill(ell(x, 37, 22, 4.5), MET_L, 0.85)
        f.line(ell(x, 37, 22, 4.5), INK, 2, closed=True)
        f.shape(ell(x, 37, 3.5), (MET_D, None, None), off=None, w=2)
    body = P(42, 58).C(42, 44, 52, 40, 64, 40).C(76, 40, 86, 44, 86, 58).C(86, 66, 76, 68, 64, 68).C(52, 68, 42, 66, 42, 58).done()
    f.shape(body, T_WHITE, hi=[P(48, 52).C(50, 47, 55, 45, 60, 44).done()], hw=3)
    f.shape(rrect(44, 52, 40, 5, 2), (RED, None, None), off=None, w=2)
    f.dot(78, 47, 2.2, RED)
    # camera
    f.shape(ell(64, 71, 8), T_MET_D, off=None, hi=[ell(64, 71, 5, 5, 200, 250)], hw=2)
    f.shape(ell(64, 72, 4.2), T_GLASS, off=None, w=2)
    f.dot(62.5, 70.5, 1.2, WHITE)


def pic_drone(f):
    bg_sky(f, clouds=[(26, 100, 0.7), (104, 104, 0.5)])
    with f.at(64, 62, 0.86):
        with f.at(-64, -56):
            drone(f)


def pic_camera(f):
    bg_land(f, 104, clouds=[(28, 22, 0.5)])
    # field of view
    cone = [(54, 58), (14, 106), (84, 106)]
    f.bg(cone, YEL_L, 0.45)
    f.bgline([(54, 58), (14, 106)], YEL, 2)
    f.bgline([(54, 58), (84, 106)], YEL, 2)
    f.fill(ell(49, 106, 35, 5), YEL_L, 0.6)
    # wall bracket
    f.tube([(120, 20), (108, 20), (98, 26)], MET_D, 5)
    f.shape(rrect(114, 10, 10, 22, 3), T_MET, off=None)
    with f.at(82, 36, 1.0, -34):
        f.shape(rrect(-24, -14, 44, 26, 6), T_WHITE, hi=[[(-16, -8), (6, -8)]], hw=3)
        f.shape(P(-30, -20).L(24, -20).C(26, -20, 26, -16, 24, -15).L(-26, -15).done(), T_RED, off=None, w=2.5)
        f.dot(12, -4, 2.8, RED)
        f.line(ell(12, -4, 2.8), INK, 1.5, closed=True)
    # the eye in the lens, looking down
    f.shape(ell(57, 55, 12), T_MET_D, off=None)
    f.shape(ell(57, 55, 8.5), (WHITE, None, None), off=None, w=2)
    f.dot(54.5, 59, 5, SKY_HIGH)
    f.dot(54, 60, 2.6, INK)
    f.dot(52.5, 57.5, 1.4, WHITE)


def pic_air_mine(f):
    bg_sky(f, clouds=[(22, 108, 0.6)])
    puff(f, 24, 28, 12, T_WHITE)
    puff(f, 106, 100, 13, T_WHITE)
    puff(f, 108, 30, 9, T_WHITE)
    burst(f, 64, 64, 48, n=11, rot=-84, jitter=(1.0, 0.8, 1.1, 0.9, 1.05, 0.85))
    # bits of the mine flying off
    for x, y, a in ((22, 72, 200), (104, 56, 20), (58, 110, 100), (76, 18, -70), (26, 44, 150)):
        with f.at(x, y, 1.0, a):
            f.line([(-16, 0), (-8, 0)], WHITE, 3)
            f.shape([(-6, -5), (6, -3), (3, 6), (-5, 4)], T_MET_D, off=None, w=2.5)
    for a in range(0, 360, 45):
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        f.tube([(64 + ca * 10, 64 + sa * 10), (64 + ca * 17, 64 + sa * 17)], MET, 4, 2)
        f.shape(ell(64 + ca * 17, 64 + sa * 17, 3), (MET_D, None, None), off=None, w=2)
    f.circle(64, 64, 11, (MET_D, INK, MET), hi=True)
    f.tube([(57, 58), (62, 63), (59, 67), (66, 71)], YEL_L, 2.5, 1.5)


def pic_submarine(f):
    bg_sea(f, bubbles=[(12, 50, 3), (16, 40, 2), (22, 62, 2.5), (110, 22, 3), (104, 100, 3)])
    with f.at(66, 70, 0.98):
        with f.at(-64, -46):
            machine_sub(f)


def pic_jellyfish(f):
    bg_sea(f, bubbles=[(20, 96, 3), (106, 30, 3.5), (112, 42, 2)])
    cx, cy = 64, 50
    # tentacles
    for i, x in enumerate((-22, -11, 11, 22)):
        pts = [(cx + x + 4 * math.sin(t / 5.0 + i), cy + 16 + t) for t in range(0, 60, 2)]
        f.tube(pts, RED_L, 3.5, 2)
    # frilly arms in the middle
    for x in (-5, 5):
        pts = [(cx + x + 5 * math.sin(t / 4.0 + x), cy + 14 + t) for t in range(0, 48, 2)]
        f.tube(pts, CREAM, 6, 2)
    bell = P(cx - 34, cy + 12).C(cx - 36, cy - 36, cx + 36, cy - 36, cx + 34, cy + 12).done()
    for i in range(6):
        x0 = cx + 34 - i * (68 / 6.0)
        x1 = x0 - 68 / 6.0
        bell += ell((x0 + x1) / 2, cy + 12, (x0 - x1) / 2, 4.5, 0, 180)[1:]
    bell = bell[:-1]
    f.shape(bell, T_PINK, off=(0, -0.22),
            hi=[P(cx - 24, cy - 2).C(cx - 24, cy - 14, cx - 14, cy - 22, cx - 2, cy - 23).done()], hw=5)
    f.dot(cx - 10, cy - 1, 4, INK)
    f.dot(cx + 10, cy - 1, 4, INK)
    f.dot(cx - 11.3, cy - 2.4, 1.4, WHITE)
    f.dot(cx + 8.7, cy - 2.4, 1.4, WHITE)
    f.line(P(cx - 5, cy + 5).Q(cx, cy + 9, cx + 5, cy + 5).done(), INK, 2)
    for x, y in ((cx + 14, cy - 14), (cx + 22, cy - 6), (cx + 6, cy - 19)):
        f.dot(x, y, 2.4, RED_S)


def enemy_drill(f):
    f.shape(rrect(-40, 12, 58, 16, 8), T_MET_D, off=None)
    for x in (-31, -18, -5, 8):
        f.circle(x, 20, 4.5, T_MET, hi=False, w=2)
    body = rrect(-38, -22, 56, 38, 12)
    f.shape(body, T_RED, hi=[P(-30, -12).C(-28, -16, -22, -17, -14, -17).done()], hw=4)
    f.shape(rrect(12, -18, 10, 34, 4), T_MET, off=None)
    # the angry window
    f.shape(ell(-8, -4, 9), T_GLASS, off=None)
    f.dot(-5.5, -2.5, 3.5, INK)
    f.line([(-19, -15), (0, -10)], INK, 4)
    f.rivet(-30, 4, 2)
    f.rivet(-30, -8, 2)
    drill_cone(f, 21, -1, 34, 19, turns=3)


def pic_enemy_drill(f):
    bg_earth(f, spots=[(108, 24, 4, T_SOIL), (16, 104, 4, T_SOIL), (24, 62, 3, T_SOIL), (108, 112, 3, T_SOIL)])
    tunnel_tube(f, [(-30, 14), (44, 53)], 40)
    with f.at(56, 60, 1.0, 28):
        enemy_drill(f)
    rock(f, 104, 102, 6, 20)
    rock(f, 112, 80, 4.5, -10)
    rock(f, 78, 114, 4.5, 40)


def pic_plane(f):
    bg_sky(f, clouds=[(24, 102, 0.8), (108, 22, 0.6)])
    for y, x0, x1 in ((44, 4, 16), (58, 2, 12), (80, 6, 18)):
        f.line([(x0, y), (x1, y)], WHITE, 3)
    with f.at(65, 66, 0.94):
        with f.at(-65.5, -51):
            machine_plane(f)


def safe(f):
    for x in (38, 82):
        f.shape(rrect(x, 98, 10, 8, 2), T_MET_D, off=None, w=2.5)
    f.shape(rrect(28, 24, 72, 78, 8), T_MET, hi=[[(34, 32), (34, 60)]], hw=3)
    f.shape(rrect(37, 33, 54, 60, 5), T_MET, off=(0, -0.1), hi=[[(43, 38), (60, 38)]], hw=3)
    for y in (42, 80):
        f.shape(rrect(33, y - 5, 7, 12, 2), T_MET_D, off=None, w=2.5)
    # dial
    f.shape(ell(64, 56, 14), T_CREAM, off=None)
    with f.thin(2):
        for a in range(0, 360, 30):
            ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
            f.line([(64 + ca * 10, 56 + sa * 10), (64 + ca * 13, 56 + sa * 13)], INK, 2)
    f.shape(ell(64, 56, 6), T_MET_D, off=None, w=2.5)
    f.line([(64, 56), (64, 46)], RED, 3)
    # handle
    for a in (-90, 30, 150):
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        f.tube([(64, 82), (64 + ca * 10, 82 + sa * 10)], MET_L, 3, 2)
    f.circle(64, 82, 3.5, T_MET_D, hi=False, w=2)


def coin(f, x, y, r=6.0):
    with f.thin(2):
        f.shape(ell(x, y, r * 1.0, r * 0.45), T_YEL, off=(0, -0.3))


def pic_safe(f):
    bg_land(f, 102, clouds=[(104, 22, 0.55)])
    safe(f)
    for x, y in ((20, 110), (26, 106), (108, 110), (104, 105), (112, 101)):
        coin(f, x, y)


def sector(c, a0, a1, r=220):
    return [c] + ell(c[0], c[1], r, r, a0, a1)


def pic_transform(f):
    c = (64, 64)
    f.bg(sector(c, -150, -30), SKY)
    f.bg(sector(c, -30, 90), SOIL)
    f.bg(sector(c, 90, 210), SEA)
    for a in (-30, 90, 210):
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        f.bgline([c, (c[0] + ca * 120, c[1] + sa * 120)], INK, 2)
    with f.thin(2):
        with f.at(64, 26, 0.48):
            with f.at(-65.5, -51):
                machine_plane(f)
        with f.at(32, 88, 0.44):
            with f.at(-64, -46):
                machine_sub(f)
        with f.at(95, 90, 0.46, 20):
            with f.at(-72, -56):
                machine_drill(f)
    # arrows going round from one machine to the next
    r = 41
    for a0, a1 in ((-58, -4), (66, 114), (176, 236)):
        arc = ell(64, 64, r, r, a0, a1)
        f.line(arc, INK, 9)
        f.line(arc, WHITE, 4)
        arrow_head(f, arc[-1], a1 + 90, 8, (WHITE, None, None))


def pic_rust_gas(f):
    bg_sky(f, clouds=[(104, 106, 0.6)])
    circles = [(40, 66, 20), (60, 50, 22), (84, 56, 20), (92, 76, 16), (66, 80, 20), (42, 86, 14), (30, 48, 12)]
    pts = blob(circles, 62, 66)
    g = f.mp(pts)
    f._fill(g, GRASS)
    f._fill(g, INK, 0.22)
    f._fill(clip(g, shift(hull(g), -4, -10)), GRASS)
    for c in ((48, 48, 7), (76, 46, 6)):
        f.line(ell(c[0], c[1], c[2] * 1.4, c[2], 190, 280), WHITE, 4, op=0.6)
    f.line(g, INK, 3, closed=True)
    # swirls of gas
    for x, y in ((52, 66), (78, 68)):
        sp = [(x + (1.5 + t * 0.55) * math.cos(t * 0.5), y + (1.5 + t * 0.55) * math.sin(t * 0.5)) for t in range(0, 22)]
        f.line(sp, INK, 2, op=0.55)
    # a nut rotting away in it
    nut(f, 66, 92, 9, 12, tone=(SOIL_L, SOIL, YEL_S))
    for x, y, r in ((100, 36, 4), (108, 26, 3), (22, 30, 3.5), (18, 100, 3)):
        with f.thin(2):
            f.shape(ell(x, y, r), (GRASS, None, None), off=None)
    f.dot(80, 100, 2, SOIL)
    f.dot(56, 102, 1.6, WOOD_D)


def torpedo(f):
    # propeller
    f.tube([(-50, 0), (-58, 0)], MET, 3, 2)
    f.shape(P(-59, 0).C(-63, -6, -63, -14, -60, -16).C(-56, -14, -56, -6, -59, 0).C(-56, 6, -56, 14, -60, 16)
            .C(-63, 14, -63, 6, -59, 0).done(), T_WOOD, off=None, w=2.5)
    # fins
    f.shape([(-36, -8), (-50, -22), (-54, -20), (-48, -6)], T_RED, off=None)
    f.shape([(-36, 8), (-50, 22), (-54, 20), (-48, 6)], T_RED, off=None)
    body = P(-50, -6).L(-36, -12).L(28, -12).C(44, -12, 52, -6, 52, 0).C(52, 6, 44, 12, 28, 12).L(-36, 12).L(-50, 6).done()
    f.shape(body, T_MET, off=(0, -0.26), hi=[[(-30, -6), (26, -6)]], hw=4)
    nose = P(28, -12).C(44, -12, 52, -6, 52, 0).C(52, 6, 44, 12, 28, 12).done()
    f.shape(nose, T_RED, off=(0, -0.26), hi=[[(34, -6), (42, -5)]], hw=3)
    f.fill(rect(-12, -12, 10, 24), YEL)
    f.fill(rect(-12, 6, 10, 6), YEL_S)
    f.line([(-12, -12), (-12, 12)], INK, 2)
    f.line([(-2, -12), (-2, 12)], INK, 2)
    f.line(body, closed=True)
    f.rivet(-24, 0, 2)
    f.rivet(14, 0, 2)


def pic_torpedo(f):
    bg_sea(f, bubbles=[(10, 60, 2.5), (16, 72, 3.5), (6, 78, 2), (20, 52, 2)])
    with f.at(71, 60, 1.02, -10):
        torpedo(f)


def flame(f, x, y, s=1.0, rot=0.0):
    with f.at(x, y, s, rot):
        outer = P(0, -9).C(-10, -10, -20, -6, -28, 0).C(-20, 6, -10, 10, 0, 9).done()
        f.shape(outer, (RED, None, None), off=None, w=2.5)
        inner = P(0, -5).C(-6, -5, -12, -3, -16, 0).C(-12, 3, -6, 5, 0, 5).done()
        f.fill(inner, YEL)


def drill_missile(f):
    flame(f, -38, 0)
    f.shape([(-24, -8), (-38, -20), (-42, -18), (-36, -6)], T_RED, off=None)
    f.shape([(-24, 8), (-38, 20), (-42, 18), (-36, 6)], T_RED, off=None)
    body = rrect(-40, -10, 56, 20, 8)
    f.shape(body, T_YEL, off=(0, -0.3), hi=[[(-32, -5), (8, -5)]], hw=4)
    f.line([(-20, -10), (-20, 10)], INK, 2)
    f.shape(rrect(12, -13, 8, 26, 3), T_MET, off=None)
    drill_cone(f, 19, 0, 30, 13, turns=3)


def pic_drill_missile(f):
    bg_earth(f, spots=[(14, 16, 3.5, T_SOIL), (112, 22, 4, T_SOIL), (104, 112, 3.5, T_SOIL), (26, 108, 3, T_SOIL),
                       (60, 20, 3, T_SOIL)])
    tunnel_tube(f, [(-10, 52), (52, 64)], 22)
    with f.at(64, 64, 1.0, 10):
        drill_missile(f)
    rock(f, 114, 58, 5, 15)
    rock(f, 112, 84, 4, -20)
    rock(f, 100, 96, 3.5, 30)


def pic_bolt_heap(f):
    bg_land(f, 104, clouds=[(28, 22, 0.6)])
    mound = blob([(64, 104, 44), (64, 70, 20), (40, 92, 22), (88, 92, 22)], 64, 90, flat=106)
    f.shape(mound, T_MET_D, off=(0, -0.15))
    brass = (YEL, YEL_S, YEL_L)
    items = [
        ("b", 62, 32, 18, -15, T_MET), ("n", 88, 50, 10, 0, brass), ("b", 40, 50, 16, 55, T_MET),
        ("n", 62, 64, 11, 10, T_MET), ("b", 90, 72, 18, -60, T_MET), ("n", 34, 80, 10, 20, brass),
        ("b", 60, 86, 18, 95, T_MET), ("n", 100, 98, 9, 5, T_MET), ("n", 24, 102, 8, 0, T_MET),
        ("n", 78, 102, 9, 15, brass),
    ]
    for kind, x, y, a, b, tone in items:
        if kind == "b":
            bolt(f, x, y, a, rot=b, s=1.0, tone=tone)
        else:
            nut(f, x, y, a, b, tone=tone)


def robot(f):
    # antenna
    f.tube([(64, 22), (64, 12)], MET_D, 3, 2)
    f.circle(64, 10, 5, T_RED, hi=False, glint=True)
    # arms
    f.tube([(36, 70), (22, 58), (20, 44)], MET_D, 5)
    f.tube([(92, 70), (104, 84), (104, 96)], MET_D, 5)
    for x, y, a in ((20, 40, 180), (104, 100, 0)):
        with f.at(x, y, 1.0, a):
            f.shape(P(-7, 0).C(-8, 8, 8, 8, 7, 0).L(4, 0).C(4, 4, -4, 4, -4, 0).done(), T_MET, off=None, w=2.5)
    # body
    f.shape(rrect(34, 60, 60, 40, 8), T_MET, hi=[[(40, 66), (52, 66)]], hw=4)
    f.shape(rrect(48, 68, 32, 20, 4), T_YEL, off=(0, -0.3))
    for x, col in ((56, RED), (64, GRASS), (72, SKY_HIGH)):
        with f.thin(2):
            f.shape(ell(x, 78, 3), (col, None, None), off=None)
    # tracks
    f.shape(rrect(38, 100, 52, 14, 7), T_MET_D, off=None)
    for x in (46, 58, 70, 82):
        f.dot(x, 107, 2.5, MET)
    # neck and head
    f.shape(rect(56, 54, 16, 8), T_MET_D, off=None, w=2.5)
    f.shape(rrect(38, 22, 52, 34, 9), T_MET, hi=[[(45, 28), (58, 28)]], hw=4)
    for x in (34, 94):
        f.shape(rrect(x - 4, 32, 8, 14, 3), T_MET_D, off=None, w=2.5)
    for x in (52, 76):
        f.shape(ell(x, 38, 8), T_GLASS, off=None)
        f.dot(x + 1, 39, 3.6, INK)
        f.dot(x - 2.5, 35, 1.6, WHITE)
    f.shape(rrect(52, 47, 24, 5, 2), (INK, None, None), off=None, w=2)
    for x in (58, 64, 70):
        f.line([(x, 47.5), (x, 51.5)], MET_L, 1.5)


def pic_robot(f):
    bg_land(f, 104, clouds=[(108, 24, 0.55)])
    robot(f)


def bolt_zap(f, x, y, s=1.0, rot=0.0):
    with f.at(x, y, s, rot):
        pts = [(-2, -12), (6, -12), (2, -3), (8, -3), (-4, 13), (-1, 2), (-7, 2)]
        with f.thin(2):
            f.shape(pts, (YEL_L, None, None), off=None)


def pic_battery(f):
    bg_sky(f, clouds=[(26, 104, 0.7), (106, 100, 0.5)])
    battery(f, 64, 68, 1.35)
    bolt_zap(f, 22, 38, 1.3, -15)
    bolt_zap(f, 106, 42, 1.2, 15)
    bolt_zap(f, 104, 84, 0.9, 25)
    bolt_zap(f, 24, 78, 0.9, -25)


def pic_shovel(f):
    bg_land(f, 96, clouds=[(24, 24, 0.55), (108, 40, 0.45)])
    with f.at(58, 80, 0.86, 22):
        f.tube([(0, -8), (0, -76)], WOOD, 6)
        f.line([(-1.5, -20), (-1.5, -62)], SOIL_L, 2)
        grip = rrect(-10, -92, 20, 16, 6)
        f.line(grip, INK, 10, closed=True)
        f.line(grip, WOOD, 5, closed=True)
        f.tube([(0, -77), (0, -70)], WOOD, 6)
        f.shape([(-5, -10), (5, -10), (7, -2), (-7, -2)], T_MET_D, off=None)
        blade = P(-15, -2).L(15, -2).L(15, 18).C(15, 28, 5, 34, 0, 36).C(-5, 34, -15, 28, -15, 18).done()
        f.shape(blade, T_MET, off=(-0.2, -0.1), hi=[[(-10, 3), (-10, 16)]], hw=3)
        f.line([(-5, -2), (-5, 8)], INK, 2)
        f.line([(5, -2), (5, 8)], INK, 2)
    # the dug-up heap the spade is stuck in
    heap = blob([(62, 124, 36), (34, 116, 18), (92, 114, 18), (60, 104, 14), (76, 106, 12)], 62, 112, flat=140)
    f.shape(heap, T_SOIL, off=(0, -0.2), hi=[[(40, 104), (50, 98)], [(70, 96), (78, 96)]], hw=3)
    pebbles(f, [(46, 112, 3, T_SOIL), (84, 116, 3.5, T_SOIL), (64, 118, 2.5, T_SOIL)])
    rock(f, 96, 82, 4.5, 20)
    rock(f, 24, 84, 4, -10)
    rock(f, 104, 64, 3, 40)


def pic_gas_cans(f):
    bg_land(f, 106, clouds=[(24, 22, 0.5), (108, 30, 0.45)])
    gas_can(f, 42, 82, 0.7, -3)
    gas_can(f, 88, 82, 0.7, 3)
    gas_can(f, 66, 36, 0.7, -6)


def barrel(f):
    body = P(-30, -30).C(-37, -10, -37, 12, -30, 32).C(-22, 35, 22, 35, 30, 32).C(37, 12, 37, -10, 30, -30).done()
    f.shape(body, T_WOOD, off=(-0.12, -0.1), hi=[P(-25, -20).C(-28, -8, -28, 4, -26, 12).done()], hw=4)
    for x in (-14, 0, 14):
        f.line(P(x, -32).C(x * 1.2, -10, x * 1.2, 12, x, 34).done(), WOOD_D, 2)
    for yy in (-18, 20):
        hoop = P(-34, yy).C(-20, yy + 6, 20, yy + 6, 34, yy).done()
        f.tube(hoop, MET_D, 4, 2)
    f.line(body, closed=True)


def pic_apples(f):
    bg_land(f, 104, clouds=[(106, 22, 0.55)])
    with f.at(64, 76):
        barrel(f)
        f.shape(ell(0, -30, 30, 8), (WOOD_D, None, None), off=None)
        for x, y, r in ((-20, -38, 9), (16, -40, 9.5), (-2, -46, 10), (-12, -30, 9), (8, -30, 9.5), (22, -30, 8),
                        (-24, -28, 7.5)):
            apple(f, x, y, r, rot=x * 0.6)
        rim = ell(0, -30, 30, 8, 0, 180) + ell(0, -26, 31, 8.5, 180, 0)[1:]
        f.shape(rim, T_WOOD, off=None)
    apple(f, 104, 104, 8, 20)
    apple(f, 22, 108, 7, -20)


def pic_net(f):
    bg_sea(f, bubbles=[(20, 30, 3), (110, 90, 3.5), (104, 100, 2)], rays=True)
    # rope up to the surface
    f.tube([(64, 2), (64, 22)], WOOD, 4)
    sack = P(44, 26).C(18, 58, 28, 112, 64, 112).C(100, 112, 110, 58, 84, 26).done()
    f.fill(sack, SEA_DEEP, 0.45)
    fish(f, 56, 56, 1.15, T_YEL, rot=-20)
    fish(f, 74, 90, 1.15, T_RED, flip=True, rot=10, fin=T_YEL)
    with f.clipped(sack):
        for i in range(-6, 7):
            x = 64 + i * 15
            f.line([(x - 60, -20), (x + 60, 140)], CREAM, 2)
            f.line([(x + 60, -20), (x - 60, 140)], CREAM, 2)
    f.line(sack, INK, 3, closed=False)
    f.tube(ell(64, 26, 21, 5), WOOD, 4)
    # knot and rope ends
    f.tube([(58, 20), (64, 24), (70, 20)], WOOD, 4)


def pic_sea_mines(f):
    bg_sea(f, bubbles=[(110, 28, 3), (20, 22, 2.5)])
    for x, y, r, top in ((92, 68, 13, 82), (40, 46, 18, 64)):
        chain(f, [(x, top), (x, 110)], step=6.5)
        f.shape(rrect(x - 11, 106, 22, 10, 3), T_MET_D, off=None)
        mine_ball(f, x, y, r, T_RED, spikes=8)


def pic_fuel_gauge(f):
    bg_sky(f, clouds=[(22, 106, 0.6), (106, 22, 0.5)])
    c = (64, 66)
    f.shape(ell(c[0], c[1], 48), T_MET, off=(-0.05, -0.1), hi=[ell(c[0], c[1], 44, 44, 200, 250)], hw=4)
    f.shape(ell(c[0], c[1], 39), (CREAM, None, None), off=None)
    # red zone at the empty end
    zone = ell(c[0], c[1], 31, 31, 150, 190)
    f.line(zone, RED, 7, cap="butt")
    for i in range(9):
        a = 150 + i * 30.0
        if a > 390:
            break
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        r0 = 26 if i % 2 == 0 else 29
        f.line([(c[0] + ca * r0, c[1] + sa * r0), (c[0] + ca * 35, c[1] + sa * 35)], INK, 3 if i % 2 == 0 else 2)
    # E and F
    with f.at(38, 86, 0.9):
        f.line([(5, -8), (-3, -8), (-3, 8), (5, 8)], INK, 3)
        f.line([(-3, 0), (3, 0)], INK, 3)
    with f.at(90, 86, 0.9):
        f.line([(5, -8), (-3, -8), (-3, 8)], INK, 3)
        f.line([(-3, 0), (3, 0)], INK, 3)
    # fuel drop
    drop = P(64, 78).C(67, 83, 70, 86, 70, 89).C(70, 93, 67, 95, 64, 95).C(61, 95, 58, 93, 58, 89).C(58, 86, 61, 83, 64, 78).done()
    with f.thin(2):
        f.shape(drop, (YEL, None, None), off=None)
    # needle, nearly full
    a = math.radians(320)
    tip = (c[0] + math.cos(a) * 30, c[1] + math.sin(a) * 30)
    f.tube([c, tip], RED, 3, 2)
    f.circle(c[0], c[1], 6, T_MET_D, hi=False)
    f.dot(c[0] - 1.8, c[1] - 1.8, 1.4, MET_L)


def pic_descend(f):
    bg_earth(f, surface=46, spots=[(16, 76, 4, T_SOIL), (112, 80, 3.5, T_SOIL), (20, 112, 3.5, T_SOIL),
                                   (108, 114, 3, T_SOIL)])
    f.fill(ell(64, 48, 24, 6), SOIL_D)
    f.line(ell(64, 48, 24, 6), INK, 2, closed=True)
    for x0, y0, x1, y1 in ((38, 50, 28, 58), (90, 50, 100, 56), (44, 54, 40, 64)):
        f.line([(x0, y0), (x1, y1)], INK, 2)
    arrow = [(53, 12), (75, 12), (75, 70), (92, 70), (64, 108), (36, 70), (53, 70)]
    f.shape(arrow, T_YEL, off=(-0.1, -0.12), hi=[[(58, 18), (58, 64)]], hw=4)
    for x, y, a in ((26, 34, 30), (102, 30, -20), (30, 20, 60), (96, 18, -50)):
        rock(f, x, y, 4, a)


def pic_balloons(f):
    bg_sky(f, clouds=[(24, 104, 0.6), (108, 98, 0.5)])
    knot = (64, 110)
    bs = [(38, 40, 14, T_TEAL, -14), (90, 40, 14, T_PINK, 14), (64, 28, 15, T_YEL, 0),
          (46, 62, 14, T_WHITE, -8), (82, 62, 14, T_RED, 8), (64, 52, 14, (GRASS, SEA, WHITE), 0)]
    for x, y, r, tone, tilt in bs:
        balloon(f, x, y, r, tone, string=knot, tilt=tilt)
    # a bow where the strings meet
    with f.thin(2):
        f.shape([(64, 110), (54, 104), (54, 116)], T_RED, off=None)
        f.shape([(64, 110), (74, 104), (74, 116)], T_RED, off=None)
        f.shape(ell(64, 110, 3.2), (RED, None, None), off=None)
    f.line([(64, 113), (60, 122)], INK, 2)
    f.line([(64, 113), (68, 122)], INK, 2)


def boot(f, x, y, s=1.0, tone=T_RED):
    with f.at(x, y, s):
        sole = P(-17, 20).L(32, 20).C(36, 20, 36, 28, 32, 28).L(-17, 28).C(-20, 28, -20, 20, -17, 20).done()
        f.shape(sole, T_MET_D, off=None)
        for xx in (-10, 0, 10, 20):
            f.line([(xx, 25), (xx + 4, 25)], INK, 2)
        body = P(-15, -36).L(9, -36).L(9, -4).C(18, -2, 28, 2, 31, 10).C(33, 15, 32, 20, 28, 20).L(-15, 20).done()
        f.shape(body, tone, off=(-0.25, 0), hi=[[(-9, -28), (-9, 10)], [(14, 3), (22, 6)]], hw=4)
        f.shape(rrect(-18, -42, 30, 10, 4), (tone[1], None, None), off=None)
        f.line([(-15, 12), (29, 12)], INK, 2)


def pic_boots(f):
    bg_land(f, 100, clouds=[(30, 24, 0.55), (104, 30, 0.5)])
    boot(f, 44, 72, 1.0, T_RED)
    boot(f, 76, 78, 1.0, T_RED)


def pic_reverb(f):
    bg_sky(f, clouds=[(104, 108, 0.5)])
    for i, r in enumerate((30, 40, 50)):
        for a0, a1 in ((-40, 40), (140, 220)):
            arc = ell(64, 66, r, r * 1.1, a0, a1)
            f.line(arc, INK, 7)
            f.line(arc, WHITE if i < 2 else GLASS, 3)
    spring(f, 64, 66, 70, 16, turns=5.5, w=6)
    for x in (52, 64, 76):
        f.line([(x, 20), (x, 12)], WHITE, 3)


def dog(f):
    # sitting body with the collar
    f.shape(ell(64, 108, 28, 22), T_WOOD, off=None, hi=[ell(64, 108, 22, 18, 200, 240)], hw=4)
    f.shape(ell(64, 106, 12, 14), (CREAM, None, None), off=None, w=2.5)
    # ears hang behind the head
    for sgn in (-1, 1):
        ear = P(64 + sgn * 18, 36).C(64 + sgn * 34, 30, 64 + sgn * 44, 50, 64 + sgn * 38, 70).C(64 + sgn * 34, 76, 64 + sgn * 26, 70, 64 + sgn * 24, 60).done()
        f.shape(ear, (WOOD_D, None, None), off=None)
    head = ell(64, 60, 28, 26)
    f.shape(head, T_WOOD, off=(0, -0.12), hi=[ell(64, 60, 22, 20, 200, 245)], hw=4)
    f.fill(ell(78, 50, 9, 8), CREAM)
    f.shape(P(50, 86).L(78, 86).C(82, 86, 82, 93, 78, 93).L(50, 93).C(46, 93, 46, 86, 50, 86).done(), T_RED, off=None, w=2.5)
    f.circle(64, 96, 4.5, T_YEL, hi=False, w=2)
    f.shape(ell(64, 72, 15, 11), (CREAM, None, None), off=None, w=2.5)
    # tongue
    f.shape(P(59, 78).L(69, 78).C(69, 86, 66, 89, 64, 89).C(62, 89, 59, 86, 59, 78).done(), (RED_L, None, None), off=None, w=2)
    f.line([(64, 80), (64, 85)], RED, 1.5)
    f.line(P(55, 74).Q(59, 80, 64, 76).Q(69, 80, 73, 74).done(), INK, 2.5)
    f.shape(ell(64, 67, 6.5, 4.5), (INK, None, None), off=None, w=2)
    f.dot(62, 65.5, 1.6, WHITE)
    for x in (53, 75):
        f.dot(x, 54, 4.6, INK)
        f.dot(x - 1.6, 52.4, 1.6, WHITE)
    f.line(P(48, 44).Q(52, 41, 57, 43).done(), INK, 2.5)
    f.line(P(71, 43).Q(76, 41, 80, 44).done(), INK, 2.5)


def pic_dog(f):
    bg_land(f, 100, clouds=[(24, 24, 0.5), (106, 26, 0.5)])
    dog(f)


PICTURES = [
    pic_saucer, pic_stockpile, pic_shark, pic_maintenance, pic_radio, pic_fishing, pic_party, pic_tunnel_fight,
    pic_engine, pic_tunnel, pic_drone, pic_camera, pic_air_mine, pic_submarine, pic_jellyfish, pic_enemy_drill,
    pic_plane, pic_safe, pic_transform, pic_rust_gas, pic_torpedo, pic_drill_missile, pic_bolt_heap, pic_robot,
    pic_battery, pic_shovel, pic_gas_cans, pic_apples, pic_net, pic_sea_mines, pic_fuel_gauge, pic_descend,
    pic_balloons, pic_boots, pic_reverb, pic_dog,
]
