#!/usr/bin/env python3
"""Builds the paint shop's scheme pictures: the machine as a plane in each of
the eight colour schemes, drawn with the machine's own shapes and paint, plus
the asset-table section for it (both also under --out and --table).

    data/art/menu_paintshop.png   8 frames of 132 x 56, one per scheme in
                                  scheme order (0 yellow ... 7 seafury),
                                  origin at the centre

Each picture is the plane of the scheme's skin, made smaller so that it sits
in its cell of the plate (a half row, 256 x 70) with room round it, also at
the full size the shop draws it at.

Run from anywhere:  python3 tools/make_paintshop_art.py
"""

from machine.pieces import machine
from machine.raster import Skin
from machine.roles import FH, FW
from machine.schemes import SCHEMES, role_colours
from machine.skins import resolve, write_png
from palette import art_path, emit_table, run

PW, PH = 132, 56       # a picture
SCALE = 0.85           # of the skin's own size
# The plane's middle in the skin's frame (its opaque box is 42..185 x 13..70).
CX, CY = 114.0, 42.0


def shrink(rgba):
    """The skin frame around the plane, SCALE times its size: each picture
    pixel averages the skin pixels it covers, weighted by the area covered
    and by their opacity."""
    out = bytearray(PW * PH * 4)
    step = 1.0 / SCALE
    x_left = CX - PW / 2 * step
    y_top = CY - PH / 2 * step
    for oy in range(PH):
        y0 = y_top + oy * step
        y1 = y0 + step
        for ox in range(PW):
            x0 = x_left + ox * step
            x1 = x0 + step
            r = g = b = a = 0.0
            for sy in range(max(0, int(y0)), min(FH, int(y1) + 1)):
                wy = min(y1, sy + 1) - max(y0, sy)
                if wy <= 0:
                    continue
                for sx in range(max(0, int(x0)), min(FW, int(x1) + 1)):
                    wx = min(x1, sx + 1) - max(x0, sx)
                    if wx <= 0:
                        continue
                    i = (sy * FW + sx) * 4
                    pa = rgba[i + 3] * wx * wy
                    r += rgba[i] * pa
                    g += rgba[i + 1] * pa
                    b += rgba[i + 2] * pa
                    a += pa
            if a <= 0:
                continue
            o = (oy * PW + ox) * 4
            out[o:o + 4] = bytes((round(r / a), round(g / a), round(b / a), round(a / (step * step))))
    return out


def build_pictures():
    plane = Skin()
    machine(plane, plane=1)
    pictures = []
    for _stem, sch, paint in SCHEMES:
        f = Skin()
        f.r = plane.r.copy()
        paint(f)
        pictures.append(shrink(resolve(f.r, role_colours(sch))))
    strip = bytearray()
    for y in range(PH):
        for pic in pictures:
            strip += pic[y * PW * 4:(y + 1) * PW * 4]
    write_png(art_path("menu_paintshop.png"), PW * len(pictures), PH, strip)
    return len(pictures)


def main():
    frames = build_pictures()
    # This section belongs in data/assets.ini.
    emit_table("; The paint shop's scheme pictures: the plane in each colour scheme, in\n"
               "; scheme order (tools/make_paintshop_art.py).\n"
               "[sprite menu_paintshop_sprite]\nfile=art/menu_paintshop.png\nframes=%d\nwidth=%d\nheight=%d\n"
               "origin_x=%d\norigin_y=%d" % (frames, PW, PH, PW // 2, PH // 2))


if __name__ == "__main__":
    run(main)
