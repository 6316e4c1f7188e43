// The menu plate every panel stands on: a head piece, rows of 70 pixels and a
// bottom piece, each centred on x with its top at the given y.
#pragma once

#include "rt/assets.hpp"
#include "rt/draw.hpp"

namespace game {

inline constexpr double kPlateHead = 78, kPlateRow = 70;

// Top of row n (from 1) of a plate whose head piece starts at y.
inline double plate_row_top(double y, int n) { return y + kPlateHead + kPlateRow * (n - 1); }

// The head, `plain` rows of the first row piece, then `lower` rows of the
// second, and the bottom piece under them.
inline void draw_plate(rt::Draw& d, const rt::Assets& a, double x, double y, int plain, int lower = 0) {
  d.sprite(a.find_sprite("menu_plate_head_sprite"), 0, x, y);
  rt::SpriteId row1 = a.find_sprite("menu_plate_row1_sprite"), row2 = a.find_sprite("menu_plate_row2_sprite");
  for (int n = 1; n <= plain; ++n) d.sprite(row1, 0, x, plate_row_top(y, n));
  for (int n = plain + 1; n <= plain + lower; ++n) d.sprite(row2, 0, x, plate_row_top(y, n));
  d.sprite(a.find_sprite("menu_plate_bottom_sprite"), 0, x, plate_row_top(y, plain + lower + 1));
}

}  // namespace game
