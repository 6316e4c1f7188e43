#!/usr/bin/env python3
"""Builds scrapdive's scrolling-world art as SVG, plus the asset-table lines.

    data/art/world_backdrop.svg     the colour fields behind everything (6 cells)
    data/art/world_cloud.svg        the cloud strip tile
    data/art/world_kajkant.svg      the quay edge tile
    data/art/world_water_N.svg      the four water bands at the surface
    data/art/world_dirt.svg         the sea-floor ridge tile (tinted per layer)
    data/art/world_dirt_tile.svg    the ground under the sea floor
    data/art/world_mist.svg         the haze over the scene
    data/art/world_steam.svg        smoke puffs (3 frames, light so they tint)
    data/art/world_bubbles.svg      a bubble that swells and pops (6 frames)
    data/art/world_building_N.svg   the 18 city buildings, standing on their foot
    data/art/world_base_*.svg       the home base's layers, magnet and propeller
and prints the [sprite ...] sections of data/assets.ini for all of them.

Flat palette fills with ink outlines on top; only what nanosvg understands.
Run from anywhere:  python3 tools/make_world_art.py
"""

import math
import os
import random

from palette import *  # noqa: F401,F403  (the shared palette, ROOT, ART, num and the SVG helpers)


TABLE = []


write = strip_writer(TABLE)


def wave_pts(x0, x1, y, amp, period, phase=0.0, step=8):
    out = []
    x = x0
    while x <= x1 + 0.01:
        out.append((x, y + amp * math.sin((x / period) * 2 * math.pi + phase)))
        x += step
    return out


# ---------------------------------------------------------------- backdrop
def backdrop():
    s = Svg()
    for i, c in enumerate([SKY_HIGH, SKY, GLASS, SEA, SEA_DEEP, SOIL_DEEP]):
        s.rect(i * 8, 0, 8, 8, c, stroke=None)
    write("world_backdrop", "world_backdrop_sprite", 8, 8, 6, s, comment="sky high, sky, haze, sea, deep sea, rock")


# ---------------------------------------------------------------- clouds
def cloud():
    # 1024 wide; every cloud sits well inside the tile so the tiles join in
    # open sky.  Outline pass first (wide ink), then the fills over it, so
    # only the silhouette keeps its outline; a grey flat underside last.
    W, H = 1024, 200
    s = Svg()
    rnd = random.Random(3)
    groups = [(190, 70, 1.0), (520, 120, 0.8), (840, 60, 0.9)]
    for gx, gy, k in groups:
        puffs = []
        for i in range(5):
            r = rnd.uniform(28, 40) * k * (1.25 if i == 2 else 1)
            puffs.append((gx + (i - 2) * 36 * k, gy - (18 * k if i == 2 else rnd.uniform(0, 8)), r))
        base = (gx - 100 * k, gy, 200 * k, 34 * k)
        for cx, cy, r in puffs:
            s.circle(cx, cy, r + 1.5, INK, stroke=None)
        s.rect(base[0] - 1.5, base[1] - 1.5, base[2] + 3, base[3] + 3, INK, stroke=None, r=base[3] / 2 + 1.5)
        for cx, cy, r in puffs:
            s.circle(cx, cy, r - 1.5, WHITE, stroke=None)
        s.rect(base[0] + 1.5, base[1] + 1.5, base[2] - 3, base[3] - 3, WHITE, stroke=None, r=base[3] / 2 - 1.5)
        s.rect(base[0] + 14 * k, base[1] + base[3] * 0.55, base[2] - 28 * k, base[3] * 0.3, TINT_GREY, stroke=None,
               r=base[3] * 0.15)
        cx, cy, r = puffs[1]
        s.circle(cx - r * 0.3, cy - r * 0.35, r * 0.22, TINT_GREY, stroke=None)
    write("world_cloud", "cloud_sprite", W, H, 1, s)


# ---------------------------------------------------------------- quay edge
def kajkant():
    W, H = 384, 110
    s = Svg()
    s.rect(-4, 0, W + 8, 100, METAL_DARK, stroke=None)
    # coping stones on top
    s.rect(-4, 0, W + 8, 14, METAL, stroke=None)
    s.line([(-4, 14), (W + 4, 14)], INK, 3)
    s.line([(-4, 1.5), (W + 4, 1.5)], INK, 3)
    for i in range(8):
        x = i * 48
        s.line([(x, 2), (x, 14)], INK, 2)
    # block courses
    for row in range(4):
        y = 14 + row * 22
        s.line([(-4, y + 22), (W + 4, y + 22)], INK, 2)
        off = 0 if row % 2 == 0 else 32
        for i in range(7):
            x = off + i * 64
            if 0 < x < W:
                s.line([(x, y), (x, y + 22)], INK, 2)
    # tyre fenders hanging on the wall
    for x in (96, 288):
        s.line([(x, 14), (x, 30)], INK, 3)
        s.circle(x, 46, 16, METAL_DARK, stroke=INK, sw=3)
        s.circle(x, 46, 7, SEA_DEEP, stroke=INK, sw=2)
    write("world_kajkant", "kajkant_sprite", W, H, 1, s)


# ---------------------------------------------------------------- water bands
def water(n, W, crest, colour, light):
    # A band whose wavy top lies `crest` pixels below its y; it repeats every
    # W pixels so the tiles join.
    H = 140
    s = Svg()
    per = W / (4 if W == 384 else 4)
    top = wave_pts(-8, W + 8, crest, 5, per, phase=n)
    s.poly(top + [(W + 8, H + 4), (-8, H + 4)], colour, stroke=None)
    # highlight streaks just under the crest
    for i in range(4):
        x = i * per + per * 0.25
        s.line([(x, crest + 12), (x + per * 0.3, crest + 12)], light, 4)
    s.line(top, INK, 3)
    write("world_water_%d" % n, "water_%d_sprite" % n, W, H, 1, s)


# ---------------------------------------------------------------- sea floor and ground
def dirt():
    W, H = 1024, 160
    s = Svg()
    # ridge profile: repeats over W, peaks 0..60 below the top
    pts = []
    for i in range(0, 65):
        x = i * 16
        y = 50 + 28 * math.sin(x / W * 2 * math.pi * 3) + 12 * math.sin(x / W * 2 * math.pi * 7 + 1)
        pts.append((x, y))
    s.poly(pts + [(W, H), (0, H)], SOIL, stroke=None)
    rim = [(x, y + 10) for x, y in pts]
    s.line(rim, SOIL_LIGHT, 6)
    # pebbles
    rnd = random.Random(5)
    for i in range(24):
        x = rnd.uniform(20, W - 20)
        s.ellipse(x, rnd.uniform(100, 145), rnd.uniform(6, 12), rnd.uniform(4, 7), SOIL_DEEP, stroke=None)
    s.line(pts, INK, 3)
    write("world_dirt", "dirt_sprite", W, H, 1, s)


def dirt_tile():
    W, H = 512, 640
    s = Svg()
    s.rect(-4, 0, W + 8, H + 4, SOIL, stroke=None)
    s.rect(-4, 0, W + 8, 22, SOIL_LIGHT, stroke=None)
    s.line([(-4, 22), (W + 4, 22)], SOIL_DEEP, 3)
    s.line([(-4, 1.5), (W + 4, 1.5)], INK, 3)
    rnd = random.Random(11)
    for band in range(6):
        y0 = 60 + band * 100
        for i in range(6):
            x = rnd.uniform(10, W - 50)
            y = y0 + rnd.uniform(-20, 20)
            s.ellipse(x, y, rnd.uniform(14, 30), rnd.uniform(8, 14), SOIL_DEEP, stroke=INK, sw=2)
            s.ellipse(x - 4, y - 3, 5, 2.5, SOIL_LIGHT, stroke=None)
    write("world_dirt_tile", "dirt_tile_sprite", W, H, 1, s, origin=(0, 28),
          comment="the ground line runs along the top edge")


# ---------------------------------------------------------------- mist
def mist():
    # drawn 5.04 times as wide: 512 covers the widest view (2560, a 4:1 display)
    W, H = 512, 300
    s = Svg()
    # a soft haze over the city's foot, as see-through flat bands
    s.rect(-2, 96, W + 4, 34, WHITE, stroke=None, opacity=0.10)
    s.rect(-2, 112, W + 4, 18, WHITE, stroke=None, opacity=0.10)
    write("world_mist", "mist_sprite", W, H, 1, s)


# ---------------------------------------------------------------- particles
def steam():
    W, H = 64, 64
    s = Svg()
    shapes = [
        [(32, 32, 20), (20, 28, 12), (44, 36, 12)],
        [(30, 34, 18), (42, 24, 13), (22, 40, 11)],
        [(32, 30, 16), (20, 38, 13), (44, 38, 13), (32, 44, 10)],
    ]
    for k, blobs in enumerate(shapes):
        g = Svg()
        for cx, cy, r in blobs:
            g.circle(cx, cy, r, TINT_GREY, stroke=INK, sw=2)
        for cx, cy, r in blobs:
            g.circle(cx, cy, r - 1, TINT_GREY, stroke=None)
        cx, cy, r = blobs[0]
        g.circle(cx - r * 0.3, cy - r * 0.3, r * 0.45, WHITE, stroke=None)
        s.group(k * W, 0, g)
    write("world_steam", "steam_sprite", W, H, 3, s, origin=(32, 32))


def bubbles():
    W, H = 24, 24
    s = Svg()
    radii = [3, 5, 6.5, 8, 9, 0]
    for k, r in enumerate(radii):
        g = Svg()
        if r > 0:
            g.circle(12, 12, r, WHITE, stroke=INK, sw=2, opacity=0.35)
            g.circle(12 - r * 0.35, 12 - r * 0.35, max(1, r * 0.28), WHITE, stroke=None)
        else:
            for a in range(0, 360, 60):
                x, y = 12 + 8 * math.cos(math.radians(a)), 12 + 8 * math.sin(math.radians(a))
                g.circle(x, y, 1.5, WHITE, stroke=INK, sw=1)
        s.group(k * W, 0, g)
    write("world_bubbles", "bubbles_sprite", W, H, 6, s, origin=(12, 12))


# ---------------------------------------------------------------- buildings
BUILDINGS = {
    # type: (width, height, wall, roof style)
    1: (108, 170, RED_SHADE, "flat"),
    2: (126, 220, METAL, "flat"),
    3: (102, 150, WOOD, "gable"),
    4: (96, 250, SEA_DEEP, "flat"),
    5: (66, 130, METAL_DARK, "gable"),
    6: (136, 190, CREAM, "flat"),
    7: (124, 240, RED, "step"),
    8: (172, 160, METAL, "saw"),
    9: (122, 280, SEA, "flat"),
    10: (104, 180, WOOD_DARK, "gable"),
    11: (126, 170, METAL_DARK, "flat"),
    12: (360, 190, RED_SHADE, "saw"),
    13: (298, 180, METAL, "saw"),
    14: (196, 160, WOOD, "flat"),
    15: (142, 200, SEA_DEEP, "flat"),
    16: (160, 190, METAL_DARK, "flat"),
    17: (266, 230, CREAM, "step"),
    18: (192, 300, METAL, "flat"),
}
CHIMNEYS = {11: (16, 202), 12: (216, 246), 13: (37, 232), 14: (63, 206), 15: (56, 244), 16: (142, 240)}


def building(k):
    w, h, wall, roof = BUILDINGS[k]
    top_extra = 20
    H = max(h, CHIMNEYS.get(k, (0, 0))[1]) + top_extra
    s = Svg()
    foot = H
    top = foot - h
    x0, x1 = 1.5, w - 1.5
    # chimney first, so the roof's outline sits on it
    if k in CHIMNEYS:
        cx, cy = CHIMNEYS[k]
        cw = 22 if k in (12, 13) else 16
        s.rect(cx - cw / 2, foot - cy, cw, cy - h + 20, RED_SHADE if wall != RED_SHADE else METAL_DARK)
        s.rect(cx - cw / 2 - 3, foot - cy, cw + 6, 8, METAL_DARK)
    if roof == "gable":
        s.poly([(x0, top + 24), (w / 2, top), (x1, top + 24), (x1, foot + 2), (x0, foot + 2)], wall)
        s.line([(x0, top + 24), (w / 2, top), (x1, top + 24)], INK, 5)
        body_top = top + 24
    elif roof == "step":
        s.poly([(x0, top + 40), (w * 0.3, top + 40), (w * 0.3, top), (w * 0.7, top), (w * 0.7, top + 40),
                (x1, top + 40), (x1, foot + 2), (x0, foot + 2)], wall)
        body_top = top + 40
    elif roof == "saw":
        teeth = max(2, int(w // 60))
        tw = (x1 - x0) / teeth
        pts = [(x0, top + 30)]
        for i in range(teeth):
            pts += [(x0 + i * tw, top), (x0 + (i + 1) * tw, top + 30)]
        pts += [(x1, foot + 2), (x0, foot + 2)]
        s.poly(pts, wall)
        for i in range(teeth):
            s.poly([(x0 + i * tw + 4, top + 10), (x0 + i * tw + 4, top + 28), (x0 + (i + 0.5) * tw, top + 28)],
                   GLASS, sw=2)
        body_top = top + 30
    else:
        s.rect(x0, top, w - 3, h + 2, wall)
        s.rect(x0 - 1, top - 6, w - 1, 10, METAL_DARK)
        body_top = top + 4
    # shadow down the right side, highlight on the left
    s.rect(x1 - w * 0.18, body_top + 3, w * 0.18 - 2, foot - body_top - 3, INK, stroke=None, opacity=0.18)
    s.rect(x0 + 2, body_top + 3, 5, foot - body_top - 10, WHITE, stroke=None, opacity=0.25)
    # windows
    cols = max(1, int((w - 20) // 30))
    gap = (w - 20) / cols
    rows = max(1, int((foot - body_top - 40) // 38))
    lit = random.Random(k)
    for r in range(rows):
        for c in range(cols):
            wx = 10 + c * gap + (gap - 16) / 2
            wy = body_top + 16 + r * 38
            s.rect(wx, wy, 16, 20, YELLOW_LIGHT if lit.random() < 0.3 else GLASS, sw=2, r=2)
    # the door
    s.rect(w / 2 - 10, foot - 26, 20, 28, WOOD_DARK, sw=2)
    write("world_building_%d" % k, "building_%d" % k, w, H, 1, s, origin=(0, foot))


# ---------------------------------------------------------------- home base
# Every layer shares one frame: the point P (the machine's centre at the quay)
# sits at (OX, OY) of each picture, so the parts line up where they overlap.
OX, OY = 200, 350
BW, BH = 860, 520


def base_frame(name, sprite, s, oy=OY):
    write(name, sprite, BW, BH, 1, s, origin=(OX, oy))


def P(x, y):
    return (OX + x, OY + y)


def base_3():
    # the pontoon deck the machine stands on
    s = Svg()
    x0, x1 = OX - 175, OX + 640
    s.rect(x0, OY + 46, x1 - x0, 20, METAL)
    s.rect(x0, OY + 46, x1 - x0, 6, METAL_LIGHT, stroke=None)
    s.rect(x0, OY + 64, x1 - x0, 70, RED_SHADE)
    for i in range(12):
        s.circle(x0 + 30 + i * 68, OY + 76, 3, INK, stroke=None)
    base_frame("world_base_3", "base_3_sprite", s)


def base_2():
    s = Svg()
    # factory block with the tall stack (outlet at +126, -330)
    s.rect(*P(111, -330), 30, 140, RED)
    s.rect(*P(105, -334), 42, 12, METAL_DARK)
    s.rect(*P(112, -316), 6, 110, RED_LIGHT, stroke=None)
    s.rect(*P(96, -200), 150, 250, METAL)
    s.poly([P(96, -200), P(171, -232), P(246, -200)], METAL_DARK)
    for r in range(3):
        for c in range(3):
            s.rect(*P(112 + c * 44, -176 + r * 56), 26, 32, GLASS, sw=2, r=3)
    # the thin pipe behind the house (outlet at +322, -284)
    s.rect(*P(314, -284), 16, 120, METAL_DARK)
    # the shed with two stacks (outlets at +454 and +520, -300)
    for cx in (454, 520):
        s.rect(*P(cx - 13, -300), 26, 110, YELLOW_SHADE)
        s.rect(*P(cx - 17, -304), 34, 10, METAL_DARK)
        s.rect(*P(cx - 10, -286), 5, 90, YELLOW, stroke=None)
    s.rect(*P(420, -196), 150, 246, WOOD)
    s.rect(*P(420, -196), 150, 14, WOOD_DARK)
    s.rect(*P(456, -110), 80, 160, WOOD_DARK, sw=3)
    for i in range(4):
        s.line([P(456 + 20 * i, -110), P(456 + 20 * i, 48)], INK, 2)
    base_frame("world_base_2", "base_2_sprite", s)


def base_5():
    # the house (outlet at +368, -272)
    s = Svg()
    s.rect(*P(356, -272), 24, 50, RED_SHADE)
    s.rect(*P(352, -276), 32, 9, METAL_DARK)
    s.rect(*P(280, -200), 150, 250, CREAM)
    s.poly([P(268, -196), P(355, -250), P(442, -196)], RED)
    s.line([P(280, -196), P(355, -240)], RED_LIGHT, 4)
    s.rect(*P(300, -160), 34, 40, GLASS, sw=2, r=3)
    s.rect(*P(376, -160), 34, 40, GLASS, sw=2, r=3)
    s.rect(*P(300, -90), 34, 40, GLASS, sw=2, r=3)
    s.rect(*P(376, -90), 34, 40, GLASS, sw=2, r=3)
    base_frame("world_base_5", "base_5_sprite", s)


def base_4():
    # the crane: a lattice tower at the stern and a jib over the deck
    s = Svg()
    tx = 600
    s.rect(*P(tx, -270), 30, 320, YELLOW)
    for i in range(8):
        y = -260 + i * 38
        s.line([P(tx + 2, y), P(tx + 28, y + 36)], INK, 2)
    s.rect(*P(tx + 4, -266), 6, 310, YELLOW_LIGHT, stroke=None)
    s.rect(*P(220, -276), tx - 220 + 50, 18, YELLOW)
    s.rect(*P(222, -274), tx - 224 + 46, 5, YELLOW_LIGHT, stroke=None)
    for i in range(10):
        x = 232 + i * 40
        s.line([P(x, -274), P(x + 20, -260)], INK, 2)
    s.rect(*P(tx - 14, -300), 58, 30, METAL, r=4)
    s.rect(*P(tx - 6, -294), 20, 14, GLASS, sw=2)
    s.rect(*P(236, -262), 22, 14, METAL_DARK, sw=2)
    base_frame("world_base_4", "base_4_sprite", s)


def base_0():
    # bollards and the front rail at the deck's edge, in front of the machine
    s = Svg()
    for x in (-150, 160, 300, 440, 580):
        s.rect(*P(x - 9, 30), 18, 20, METAL_DARK, r=4)
        s.rect(*P(x - 13, 26), 26, 7, METAL, r=3)
    s.rect(*P(-175, 48), 815, 8, METAL_LIGHT, r=3)
    base_frame("world_base_0", "base_0_sprite", s)


def base_1():
    # the hull's front face; it flexes up and down from its top (P + (0, 10))
    s = Svg()
    oy = 120
    x0, x1 = OX - 178, OX + 640
    s.rect(x0, oy + 46, x1 - x0, 90, RED)
    s.rect(x0, oy + 46, x1 - x0, 10, RED_LIGHT, stroke=None)
    s.rect(x0, oy + 108, x1 - x0, 28, RED_SHADE, stroke=None)
    s.rect(x0, oy + 46, x1 - x0, 90, RED, stroke=INK, sw=3, opacity=0)
    for i in range(13):
        s.circle(x0 + 20 + i * 64, oy + 66, 3.5, INK, stroke=None)
    for x in (-120, 100, 330, 540):
        s.circle(*P(x, 0), 0, INK, stroke=None)
        s.ellipse(OX + x, oy + 86, 20, 24, METAL_DARK, stroke=INK, sw=3)
        s.ellipse(OX + x, oy + 86, 9, 12, SEA_DEEP, stroke=INK, sw=2)
    write("world_base_1", "base_1_sprite", BW, 300, 1, s, origin=(OX, oy + 36))


def base_magnet():
    W, H = 80, 120
    s = Svg()
    s.line([(40, 2), (40, 70)], INK, 4)
    s.line([(40, 2), (40, 70)], METAL_LIGHT, 1.5)
    s.poly([(24, 70), (56, 70), (60, 80), (20, 80)], METAL_DARK)
    s.rect(10, 80, 60, 30, RED, r=6)
    s.rect(10, 100, 60, 10, METAL, r=3)
    s.rect(16, 84, 20, 5, RED_LIGHT, stroke=None, r=2)
    write("world_base_magnet", "base_magnet_sprite", W, H, 1, s, origin=(40, 4))


def base_propeller():
    W, H = 90, 90
    s = Svg()
    for k in range(3):
        g = Svg()
        g.rect(45, 40, 40, 10, METAL_DARK, sw=2)
        for b in range(3):
            a = math.radians(k * 40 + b * 120)
            ex, ey = 45 + 34 * math.cos(a), 45 + 34 * math.sin(a)
            px, py = -math.sin(a) * 9, math.cos(a) * 9
            g.poly([(45, 45), (ex + px, ey + py), (ex - px * 0.3, ey - py * 0.3)], WOOD, sw=2)
        g.circle(45, 45, 9, METAL, sw=2)
        s.group(k * W, 0, g)
    write("world_base_propeller", "base_propeller_sprite", W, H, 3, s, origin=(45, 45))


def main():
    backdrop()
    cloud()
    kajkant()
    water(1, 384, 52, SEA_SHALLOW, GLASS)
    water(2, 384, 56, SEA_SHALLOW, GLASS)
    water(3, 384, 50, SEA, SEA_SHALLOW)
    water(4, 512, 40, SEA, SEA_SHALLOW)
    dirt()
    dirt_tile()
    mist()
    steam()
    bubbles()
    for k in range(1, 19):
        building(k)
    base_3()
    base_2()
    base_5()
    base_4()
    base_0()
    base_1()
    base_magnet()
    base_propeller()
    print_short_sprite_table(TABLE)

if __name__ == "__main__":
    run(main)
