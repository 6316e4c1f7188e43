"""The mount behind a photo: 144 x 144, the photo's 128 x 128 sits at (8, 8)."""
import math

from .colours import *  # noqa: F401,F403
from .geometry import *  # noqa: F401,F403
from .pic import num_op


def ring_path(outer, inner):
    """One path with a hole: the inner loop runs the other way round."""
    if area(outer) * area(inner) > 0:
        inner = inner[::-1]
    return path_d(outer, True) + path_d(inner, True)


def mount():
    el = []
    hole = rrect(10, 10, 124, 124, 12)
    card = rrect(2.5, 2.5, 139, 139, 11)

    def ring(outer, col, op=None):
        o = '' if op is None else ' fill-opacity="%s"' % num_op(op)
        el.append('<path d="%s" fill="%s"%s/>' % (ring_path(outer, hole), col, o))
    ring(card, WOOD)
    # bevel: light on the top and left edges, dark on the bottom and right
    el.append('<path d="%s" fill="none" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>'
              % (path_d([(5.5, 120), (5.5, 14)] + ell(14, 14, 8.5, 8.5, 180, 270)[1:] + [(120, 5.5)], False), SOIL_L))
    el.append('<path d="%s" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
              % (path_d([(138.3, 22), (138.3, 130)] + ell(130, 130, 8.3, 8.3, 0, 90)[1:] + [(22, 138.3)], False), WOOD_D))
    # the photo's shadow on the card
    shade = rrect(11, 11, 127, 127, 11)
    ring(shade, INK, 0.35)
    # corner rivets
    for x, y in ((6.8, 6.8), (137.2, 6.8), (6.8, 137.2), (137.2, 137.2)):
        el.append('<circle cx="%s" cy="%s" r="2.6" fill="%s" stroke="%s" stroke-width="1.5"/>' % (num(x), num(y), MET_L, INK))
    el.append('<path d="%s" fill="none" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (path_d(card, True), INK))
    return el
