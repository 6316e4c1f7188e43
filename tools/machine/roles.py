"""Frame size and pivot, the palette, and the roles a skin is rasterised into
(transparent, fixed colours, scheme paint)."""



FW, FH = 224, 104          # frame size
# the pixels the machine's collision shape is built from (edges included): the
# hull's (12,12)-(195,70) and one more on the right and bottom
MASK_BOX = (12, 12, 196, 71)
OX, OY = 112, 52           # pivot
SS = 4                     # samples per pixel along each axis
CY = 50.75                 # centre line of the hull

# --------------------------------------------------------------------------
# palette (STYLE.md)

PAL = {
    "ink": "#1b1b2a", "sky_high": "#3f98e8", "sky": "#7cc8f6", "glass": "#bdeeff",
    "sea_shallow": "#38c6bd", "sea": "#17939f", "sea_deep": "#0e5a72",
    "grass": "#78c94b", "soil_light": "#cf9a5b", "soil": "#9c6636", "soil_deep": "#5c3820",
    "yellow_light": "#ffe47a", "yellow": "#ffc634", "yellow_shade": "#e8922b",
    "red_light": "#f27a6c", "red": "#e8473b", "red_shade": "#a92c34",
    "cream": "#fff3d9", "wood": "#c47f46", "wood_dark": "#84502c",
    "metal_light": "#d7dee7", "metal": "#9ba8b8", "metal_dark": "#5e6a7c",
    "white": "#ffffff", "tint_grey": "#e2e4ea",
}

# Paint only used on the skins (schemes that ask for colours our palette
# does not have: navy, olive, black, pastels).
EXTRA = {
    "navy": "#27457f", "navy_shade": "#182b57", "navy_light": "#4a72b8",
    "olive": "#7f9c43", "olive_shade": "#5a7530", "olive_light": "#a6c166",
    "moss": "#4d5e2c",
    "black": "#2c2c3d", "black_light": "#4b4c63",
    "pink": "#ffbcd3", "pink_shade": "#e88daf", "pink_light": "#ffe2ed",
    "mint": "#a9e8cd", "mint_shade": "#6fc3a2", "mint_light": "#dbf7ea",
    "lilac": "#bda2ee", "shark_fin": "#6c7889", "shark_fin_shade": "#4a5466",
}
COLOURS = dict(PAL)
COLOURS.update(EXTRA)

# roles: 0 = transparent, 1.. = fixed palette colours, 32.. = scheme paint
FIXED = ["ink", "glass", "white", "metal", "metal_dark", "metal_light", "tint_grey",
         "yellow_light", "red", "red_shade"]
R = {name: i + 1 for i, name in enumerate(FIXED)}
BODY, BODY_S, BODY_H = 32, 33, 34
ACC, ACC_S, ACC_H = 35, 36, 37
P1, P2, P3, P4, P5 = 40, 43, 46, 49, 52     # pattern roles, each base/shade/highlight
TMP_A, TMP_B = 250, 251

T_BODY = (BODY, BODY_S, BODY_H)
T_ACC = (ACC, ACC_S, ACC_H)
T_MET = (R["metal"], R["metal_dark"], R["metal_light"])
T_MET_D = (R["metal_dark"], R["ink"], R["metal"])
T_GLASS = (R["glass"], R["glass"], R["white"])
INK = R["ink"]
