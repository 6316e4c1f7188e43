#!/usr/bin/env python3
"""The hot beam picture: a saucer's laser and, turned on its side, the boost
flame at the machine's tail. One vertical capsule, white-hot in the core,
yellow, then red at the rim, with a soft outer glow; the origin is its centre
so it can be stretched either way."""
import os

from palette import RED, RED_SHADE, WHITE, YELLOW, YELLOW_LIGHT, art_path, num, print_sprite_table, run

W, H = 48, 256


def capsule(cx, cy, w, h, fill, opacity=1.0):
    r = w / 2
    return (f'<rect x="{num(cx - r)}" y="{num(cy - h / 2)}" width="{num(w)}" height="{num(h)}" '
            f'rx="{num(r)}" fill="{fill}" fill-opacity="{num(opacity)}"/>')


def main():
    cx, cy = W / 2, H / 2
    parts = [
        capsule(cx, cy, 46, 254, RED, 0.35),
        capsule(cx, cy, 34, 244, RED_SHADE),
        capsule(cx, cy, 28, 238, RED),
        capsule(cx, cy, 18, 224, YELLOW),
        capsule(cx, cy, 11, 208, YELLOW_LIGHT),
        capsule(cx, cy, 5, 188, WHITE),
    ]
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">'
           + "".join(parts) + "</svg>\n")
    with open(art_path("laser.svg"), "w") as f:
        f.write(svg)
    print_sprite_table([], [("laser_sprite", "laser.svg", 1, W, H, W // 2, H // 2,
                             "the hot beam: a saucer's laser, and turned on its side the boost flame")])


if __name__ == "__main__":
    run(main)
