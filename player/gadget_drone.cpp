/*
 * Flies a fixed script driven by timers: creation starts three of them, the climb timer flips the
 * state that the step reads and arms the fourth, and the steam timer renews itself until the drone
 * is destroyed.
 */
#include "player/gadget_drone.hpp"

#include "core/base/sounds.hpp"
#include "player/effects.hpp"

namespace game {

void gadget_drone::on_create() {
  sprite = world().assets().find_sprite("gadget_drone_sprite");
  image_index = 0;
  image_speed = 0;
  vspeed = 2;
  hspeed = 0;
  gasa_upp = gasa_upp_state::sinking;
  timers.set(timer::steam, 30);
  timers.set(timer::climb, 30);
  timers.set(timer::gone, 180);
  join_pause(*this, *this);
}

void gadget_drone::on_step() {
  if (g().pause == pause_state::paused) return;
  // At 0.2 a step from rest, top speed is reached after about 150 steps.
  if (hspeed < kTopSpeed) hspeed += 0.2;
  if (gasa_upp == gasa_upp_state::sinking) {
    // It sinks, speeding up, but stops above the water.
    if (y < kLowest) {
      vspeed += 0.1;
    } else {
      vspeed = 0;
    }
  } else if (vspeed > kClimbLimit) {
    // Runs only while vspeed is above -5, so a climb begun at vspeed 4 needs about 45 steps to
    // reach its limit.
    vspeed -= 0.2;
  }
  image_angle = -vspeed;
}

void gadget_drone::on_timer(int k) {
  rt::World& w = world();
  switch (static_cast<timer>(k)) {
    case timer::steam:
      exhaust_puff<steam>(w, x, y, 9);
      timers.set(timer::steam, 2);
      break;
    case timer::gone:
      destroy();
      break;
    case timer::climb:
      gasa_upp = gasa_upp_state::climbing;
      w.audio().loop(snd::sound_drone);
      timers.set(timer::hum_ends, 60);
      break;
    case timer::hum_ends:
      w.audio().stop(snd::sound_drone);
      w.audio().play(snd::sound_drone_fade_out);
      break;
  }
}

}  // namespace game
