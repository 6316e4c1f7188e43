// The player's machine.
//
// STAND-IN: created by the take-off at master's position, it makes the
// run's camera and achievement controller and holds the fields every run
// entity reads (dying 0, the auto-fire flags), and starts the song rotation. Its
// flight, hits and end of run replace it.
#pragma once

#include "core/depth.hpp"
#include "core/object.hpp"

namespace game {

class player final : public object<player> {
 public:
  static void declare(rt::TypeDecl<player>& d) {
    d.name("player").z(depth::player);
    declare_medium_contacts(d);
  }
  void on_create() override;

  // Contacts with the medium's barriers and the laser gates (hazards/player_contacts.cpp).
  static void declare_medium_contacts(rt::TypeDecl<player>& d);
  void touch_laser_gate(rt::Instance& part);
  void touch_surface_barrier(rt::Instance& piece);
  void touch_ground_barrier(rt::Instance& piece);

  double dying = 0;  // 0 alive, 1 hit, 2 mission plate shown, 3 run ended
  double fire_bullets = 0, fire_torpedos = 0, fire_ground_mines = 0;
};

}  // namespace game
