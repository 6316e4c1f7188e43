"""The backgrounds: sky, land, earth, sea and the surface between them."""
import math

from .colours import *  # noqa: F401,F403
from .geometry import *  # noqa: F401,F403


def cloud(f, x, y, s=1.0, tone=T_WHITE):
    c = [(-14, 2, 9), (-3, -5, 12), (11, -1, 10), (20, 4, 7), (-22, 6, 6)]
    pts = blob([(x + a * s, y + b * s, r * s) for a, b, r in c], x, y + 2 * s, flat=y + 11 * s)
    with f.thin(2):
        f.shape(pts, tone, off=(0, -0.3))


def bg_sky(f, clouds=(), haze=True, high=30):
    f.bg(rect(-5, -5, 140, 140), SKY)
    f.bg(band_above(wavy(-5, 133, high, 3, 0.5, math.pi)), SKY_HIGH)
    if haze:
        f.bg(band_below(wavy(-5, 133, 108, 2.5, 1.0)), GLASS)
    for c in clouds:
        cloud(f, *c)


def bg_land(f, horizon=96, clouds=(), grass=GRASS, high=30):
    bg_sky(f, clouds, haze=False, high=high)
    f.bg(band_below(wavy(-5, 133, horizon - 6, 1.5, 1.0)), GLASS)
    top = wavy(-5, 133, horizon, 2.0, 2.0, 0.7)
    f.bg(band_below(top), grass)
    f.bg(band_below(wavy(-5, 133, horizon + 9, 1.5, 2.5, 1.9)), SOIL)
    f.bg(band_below(wavy(-5, 133, horizon + 20, 1.5, 1.5, 0.4)), SOIL_D)
    f.bgline(wavy(-5, 133, horizon + 9, 1.5, 2.5, 1.9), INK, 2)
    f.bgline(top, INK, 2)


def pebbles(f, spots):
    with f.thin(2):
        for (x, y, r, tone) in spots:
            f.shape(ell(x, y, r * 1.3, r, 0, 360, -10), tone, off=(0, -0.35))


def bg_earth(f, surface=None, spots=None):
    """Earth cross-section; surface = y of the grass line (with sky above)."""
    if surface is not None:
        f.bg(rect(-5, -5, 140, 140), SKY)
        f.bg(band_above(wavy(-5, 133, surface * 0.45, 2, 0.5, math.pi)), SKY_HIGH)
        top = wavy(-5, 133, surface, 1.5, 2.0, 0.3)
        f.bg(band_below(top), GRASS)
        f.bg(band_below(wavy(-5, 133, surface + 7, 1.5, 2.5, 1.0)), SOIL_L)
        f.bg(band_below(wavy(-5, 133, surface + 22, 2.5, 1.5, 2.0)), SOIL)
        f.bgline(wavy(-5, 133, surface + 7, 1.5, 2.5, 1.0), INK, 2)
        f.bgline(top, INK, 2)
    else:
        f.bg(rect(-5, -5, 140, 140), SOIL)
        f.bg(band_above(wavy(-5, 133, 24, 3, 1.2, 0.5)), SOIL_L)
    f.bg(band_below(wavy(-5, 133, 104, 3, 1.3, 2.2)), SOIL_D)
    if spots is None:
        spots = [(16, 44, 4, T_SOIL), (112, 36, 3.5, T_SOIL), (22, 112, 4, T_SOIL), (108, 116, 3, T_SOIL),
                 (104, 70, 3, T_SOIL)]
    pebbles(f, spots)


def bg_sea(f, bubbles=(), bed=True, rays=True):
    f.bg(rect(-5, -5, 140, 140), SEA)
    if rays:
        for x in (18, 58, 96):
            f.bg([(x, -5), (x + 18, -5), (x - 6, 133), (x - 28, 133)], SEA_SH, 0.28)
    f.bg(band_above(wavy(-5, 133, 14, 2.5, 2.0, 0.0)), SEA_SH)
    f.bgline(wavy(-5, 133, 14, 2.5, 2.0, 0.0), GLASS, 2)
    if bed:
        f.bg(band_below(wavy(-5, 133, 110, 3, 1.5, 1.0)), SEA_DEEP)
    for b in bubbles:
        bubble(f, *b)


def bubble(f, x, y, r):
    with f.thin(2):
        f.shape(ell(x, y, r), (GLASS, None, None))
        f.dot(x - r * 0.35, y - r * 0.35, max(1.0, r * 0.3), WHITE)


def bg_surface(f, level=46, clouds=()):
    """Sky above, sea below a wavy water line."""
    f.bg(rect(-5, -5, 140, 140), SKY)
    f.bg(band_above(wavy(-5, 133, 22, 2, 0.5, math.pi)), SKY_HIGH)
    for c in clouds:
        cloud(f, *c)
    top = wavy(-5, 133, level, 2.5, 3.0)
    f.bg(band_below(top), SEA_SH)
    f.bg(band_below(wavy(-5, 133, level + 8, 2, 3.0, 1.0)), SEA)
    f.bg(band_below(wavy(-5, 133, 112, 2, 1.5, 1.0)), SEA_DEEP)
    f.bgline(top, INK, 2)
