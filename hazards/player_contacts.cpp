// The machine's contacts with the tube barriers and the laser gates.
#include "hazards/player_contacts.hpp"

#include "hazards/laser_gates.hpp"
#include "hazards/tubes.hpp"
#include "player/player.hpp"

namespace game {

void kill_machine(player& p) { p.instant_death(); }

void player::declare_medium_contacts(rt::TypeDecl<player>& d) {
  // The balls of a gate are harmless; its sparks and beam are not.
  d.on_collision<laserball_up_spark, laserball_down_spark, laserball_laser_long, laserball_laser_medium,
                 laserball_laser>(&player::touch_laser_gate);
  d.on_collision<tube_start, tube1, tube2, tube_end>(&player::touch_surface_barrier);
  d.on_collision<tube_sub_start, tube_sub1, tube_sub2, tube_sub_end>(&player::touch_ground_barrier);
}

// A laser gate destroys the machine outright, whatever its charges.
void player::touch_laser_gate(rt::Instance&) {
  if (g().pause == pause_state::paused || dying != dying_state::alive) return;
  kill_machine(*this);
}

// A barrier sends the machine back to its own side of the line, alive or a
// wreck: the speed is set, and the next step adds gravity and thrust to it.
void player::touch_surface_barrier(rt::Instance&) {
  if (g().pause == pause_state::paused) return;
  vspeed = y < kSurfaceLine ? -3 : 3;
}

void player::touch_ground_barrier(rt::Instance&) {
  if (g().pause == pause_state::paused) return;
  vspeed = y < kGroundLine ? -3 : 3;
}

}  // namespace game
