/*
 * Keeps a flame on the first player found in the world: creation picks a random size and the
 * starting tilt, each unpaused step copies position and tilt, and a timer that renews itself
 * rerolls the size.
 */
#include "player/gadget_boost.hpp"

#include "player/player.hpp"

namespace game {

void gadget_boost::flicker() {
  rt::Random& r = world().rng();
  image_xscale = 0.5 + r.random(0.2);
  image_yscale = 0.5 + r.random(0.2);
}

void gadget_boost::on_create() {
  join_pause(*this, *this);
  sprite = world().assets().find_sprite("laser_sprite");
  image_index = 0;
  flicker();
  if (const player* p = world().first<player>()) image_angle = p->image_angle + 90;
  timers.set(timer::flicker, 3);
}

void gadget_boost::on_step() {
  if (g().pause == pause_state::paused) return;
  const player* p = world().first<player>();
  if (!p) return;
  x = p->x - 60;
  // Taking off vspeed shifts the flame against the vertical motion: sinking at 10 puts it at y -
  // 25, climbing at -10 at y - 5.
  y = p->y - 15 - p->vspeed;
  image_angle = p->image_angle + 90;
}

void gadget_boost::on_timer(int k) {
  if (static_cast<timer>(k) != timer::flicker) return;
  flicker();
  timers.set(timer::flicker, 3);
}

}  // namespace game
