#!/usr/bin/env python3
"""Builds the machine's art: the skins (PNG strips, one set per colour
scheme) and the overlays drawn on top of them (SVG strips).

    data/skins/<stem>.png                 plane, submarine, drill
    data/skins/<stem>_plane_to_sub.png    3 in-betweens, plane side first
    data/skins/<stem>_plane_to_drill.png  3 in-betweens, plane side first
    data/skins/<stem>_sub_to_drill.png    3 in-betweens, submarine side first
    data/art/machine_propeller_off.svg    1 frame, still propeller at the nose
    data/art/machine_propeller_on.svg     4 frames, spinning propeller
    data/art/machine_propeller_sub.svg    4 frames, the screw at the stern
    data/art/machine_propeller_drill.svg  4 frames, the turning drill bit
    data/art/machine_animation_start.svg  3 frames, landing gear folding up
    data/art/machine_animation_plane.svg  4 frames, pennant and wing light
    data/art/machine_animation_sub.svg    4 frames, beacon and periscope glint
    (and prints the asset table sections of the machine and its overlays
    for data/assets.ini)

Every frame is 224 x 104 with the machine's pivot (the hull's centre) at
(112, 52).  The solid hull stays inside (12,12)-(195,70), which is the box the
game builds the collision shape from.

The skins are rasterised here (4 x 4 samples per pixel) into an image of
"roles" (body, body shade, accent, glass, ink, ...); a colour scheme is then
just paint: patterns are laid only over body/accent roles, so outlines and
glass stay untouched, and the roles are finally turned into colours.  All
eight schemes share the same shapes.

Overlays use only neutral colours so they sit well on every scheme.

Run from anywhere:  python3 tools/make_machine_art.py
"""

from machine.overlays import build_overlays
from machine.pieces import STRIPS
from machine.roles import FH, FW, MASK_BOX, OX, OY
from machine.schemes import SCHEMES
from machine.skins import build_skins
from palette import emit_table, run


def machine_table():
    """The machine's own sprites: scheme 0's strips; the game swaps in the chosen scheme's."""
    stem = SCHEMES[0][0]
    ini = ["; The machine's four sprites: three frames each; the colour scheme replaces",
           "; them from the skin strips at launch (these are scheme 0's)."]
    for suffix in ("", "_plane_to_drill", "_plane_to_sub", "_sub_to_drill"):
        ini += ["[sprite machine%s]" % suffix, "file=skins/%s%s.png" % (stem, suffix), "frames=%d" % len(STRIPS[suffix]),
                "width=%d" % FW, "height=%d" % FH, "origin_x=%d" % OX, "origin_y=%d" % OY, "mask=precise",
                "mask_box=%d,%d,%d,%d" % MASK_BOX, ""]
    emit_table("\n".join(ini))


def main():
    machine_table()
    build_overlays()
    build_skins()


if __name__ == "__main__":
    run(main)
