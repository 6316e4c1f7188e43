// The menu plate every panel stands on: a head piece, rows of 70 pixels and a
// bottom piece, each centred on x with its top at the given y.
#pragma once

#include "core/base/sounds.hpp"
#include "rt/assets.hpp"
#include "rt/draw.hpp"
#include "rt/world.hpp"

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

// The values of `draw_on` of a plate that shows itself some frames after
// its creation.
namespace draw_on_state {
inline constexpr double hidden = 0, shown = 1;
}

// Such a plate's showing: the plate sound, and drawn from now on.
inline void show_plate(rt::Instance& plate, double& draw_on) {
  plate.world().audio().play(snd::sound_menu_plate);
  draw_on = draw_on_state::shown;
}

}  // namespace game
