// Small helpers shared by the scrolling world's entity types.
#pragma once

#include <algorithm>

#include "core/base/object.hpp"

namespace game {

// The cool, darker cast of things below the surface: y measured from base b,
// never darker than 180, every component within 0..255.
inline rt::Rgb depth_tint(double y, double b) {
  double d = std::clamp(std::max(180.0, 255 * (1 - (y - b) / 2000)), 0.0, 255.0);
  return rt::Rgb{0.9 * d, d, d};
}

// The scenery's own random stream, drawn fresh from the world's at every room
// start, so the scenery's steady puffs and bubbles leave the draws of the
// game's other entities as they are.
rt::Random& scenery_rng(rt::World& w);
void reseed_scenery_rng(rt::World& w);

inline rt::SpriteId sprite_named(rt::World& w, const char* name) { return w.assets().find_sprite(name); }

// One step of a thing that scrolls with a layer: it stands while the game is
// paused and is removed once left of `bound`; otherwise it moves at the
// layer's `speed`. True when the step goes on.
template <class T>
bool scroll_with_layer(T& t, double bound, double speed) {
  if (t.g().pause == pause_state::paused) return false;
  if (t.x < bound) {
    t.destroy();
    return false;
  }
  t.hspeed = speed;
  return true;
}

}  // namespace game
