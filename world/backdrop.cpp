#include "world/backdrop.hpp"

#include <algorithm>
#include <iterator>

#include "world/world_common.hpp"

namespace game {

void mist::on_create() {
  sprite = sprite_named(world(), "mist_sprite");
  image_index = 0;
  image_speed = 0;
  image_xscale = 5.04;
  image_yscale = 4;
}

void backdrop::on_create() {
  join_pause(*this, *this);
  sprite = sprite_named(world(), "world_backdrop_sprite");
}

namespace {
// Bands of the backdrop, top to bottom: frame of the colour sheet, top edge.
struct band {
  int frame;
  double top;
};
constexpr band kBands[] = {{0, -400}, {1, 140}, {2, 420}, {3, 590}, {4, 900}, {5, 1124}};
constexpr double kBottom = 2400;
constexpr double kCell = 8;  // the colour sheet's cell size
}  // namespace

void backdrop::on_draw(rt::Draw& d) {
  const rt::View& v = world().view();
  double view_top = v.y, view_bottom = v.y + v.h;
  double xs = (v.w + 2 * kCell) / kCell;
  for (size_t i = 0; i < std::size(kBands); ++i) {
    double top = kBands[i].top;
    double bottom = i + 1 < std::size(kBands) ? kBands[i + 1].top : kBottom;
    top = std::max(top, view_top - kCell);
    bottom = std::min(bottom, view_bottom + kCell);
    if (bottom <= top) continue;
    // One pixel of overlap so no seam of the clear colour shows.
    d.sprite(sprite, kBands[i].frame, -kCell, top, xs, (bottom - top + 1) / kCell);
  }
}

}  // namespace game
