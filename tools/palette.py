"""The game's palette (data/art/STYLE.md) and what every art generator shares."""
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
ART = os.path.join(ROOT, "data", "art")

INK = "#1b1b2a"
SKY_HIGH = "#3f98e8"
SKY = "#7cc8f6"
GLASS = "#bdeeff"
SEA_SHALLOW = "#38c6bd"
SEA = "#17939f"
SEA_DEEP = "#0e5a72"
GRASS = "#78c94b"
SOIL_LIGHT = "#cf9a5b"
SOIL = "#9c6636"
SOIL_DEEP = "#5c3820"
YELLOW_LIGHT = "#ffe47a"
YELLOW = "#ffc634"
YELLOW_SHADE = "#e8922b"
RED_LIGHT = "#f27a6c"
RED = "#e8473b"
RED_SHADE = "#a92c34"
CREAM = "#fff3d9"
WOOD = "#c47f46"
WOOD_DARK = "#84502c"
METAL_LIGHT = "#d7dee7"
METAL = "#9ba8b8"
METAL_DARK = "#5e6a7c"
WHITE = "#ffffff"
TINT_GREY = "#e2e4ea"


def num(v):
    """A coordinate for SVG text: at most two decimals, no trailing zeros."""
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def chain(*runs):
    """Joins point lists into one polyline, dropping repeated points."""
    out = []
    for run in runs:
        for p in run:
            if out and abs(out[-1][0] - p[0]) < 1e-6 and abs(out[-1][1] - p[1]) < 1e-6:
                continue
            out.append(p)
    return out
