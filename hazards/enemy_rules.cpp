#include "hazards/enemy_rules.hpp"

#include "player/player.hpp"

namespace game {

void raise_fire_flag(rt::World& w, fire_flag f) {
  w.each<player>([f](player& p) {
    switch (f) {
      case fire_flag::bullets:
        p.fire_bullets = 1;
        break;
      case fire_flag::torpedos:
        p.fire_torpedos = 1;
        break;
      case fire_flag::ground_mines:
        p.fire_ground_mines = 1;
        break;
    }
  });
}

}  // namespace game
