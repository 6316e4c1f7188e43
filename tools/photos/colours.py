"""The palette under the photos' short names, and the tones: (base, shadow, highlight)."""
from palette import (CREAM, GLASS, GRASS, INK, RED, SEA, SEA_DEEP, SKY, SKY_HIGH, SOIL,  # noqa: F401
                     WHITE, WOOD)
from palette import METAL as MET, METAL_DARK as MET_D, METAL_LIGHT as MET_L  # noqa: F401
from palette import RED_LIGHT as RED_L, RED_SHADE as RED_S, SEA_SHALLOW as SEA_SH  # noqa: F401
from palette import SOIL_DEEP as SOIL_D, SOIL_LIGHT as SOIL_L, TINT_GREY as GREY, WOOD_DARK as WOOD_D  # noqa: F401
from palette import YELLOW as YEL, YELLOW_LIGHT as YEL_L, YELLOW_SHADE as YEL_S  # noqa: F401

# tones: (base, shadow, highlight)
T_YEL = (YEL, YEL_S, YEL_L)
T_RED = (RED, RED_S, RED_L)
T_MET = (MET, MET_D, MET_L)
T_MET_D = (MET_D, INK, MET)
T_WOOD = (WOOD, WOOD_D, SOIL_L)
T_WHITE = (WHITE, GREY, WHITE)
T_GLASS = (GLASS, SKY, WHITE)
T_SOIL = (SOIL, SOIL_D, SOIL_L)
T_CREAM = (CREAM, GREY, WHITE)
T_GRASS = (GRASS, GRASS, GRASS)
T_PINK = (RED_L, RED, WHITE)
T_TEAL = (SEA_SH, SEA, GLASS)

SIZE = 128
FRAMES = 36
