// The run's enemies and hazards that the machine and its weapons react to,
// and the debris thrown out of them: the air's saucer with its glow and beam
// and the air mine (hazards/saucer.hpp, hazards/mine.hpp), the debris
// (hazards/enemy_debris.hpp), and the water's and the ground's enemies.
//
// STAND-INS: the water's and the ground's enemies, the shark's torpedo and
// the enemy drill's tunnel hole. Each exists with the fields the machine
// reads (the enemy torpedo's `shot`) and takes part in the pause. The three
// kinds the spawners send (jellyfish, shark, enemy drill) also move with the
// ground, raise their medium's auto-fire flag and are removed silently past
// their left bound; they have no picture, so nothing touches them. Their
// pictures, motion and own reactions come with the enemies themselves, on
// the shared rules of hazards/enemy_rules.hpp.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"
#include "hazards/enemy_debris.hpp"
#include "hazards/enemy_rules.hpp"
#include "hazards/mine.hpp"
#include "hazards/saucer.hpp"

namespace game {

#define SCRAPDIVE_ENEMY_STAND_IN(type)                                                    \
  class type final : public object<type> {                                                \
   public:                                                                                \
    static void declare(rt::TypeDecl<type>& d) { d.name(#type).z(depth::enemy); }        \
    void on_create() override { pausable = true; }                                        \
  };

// The kinds the spawners send: each step, unless paused, moves it with the
// ground and raises its flag; left of its bound it goes without a trace.
#define SCRAPDIVE_SPAWNED_ENEMY_STAND_IN(type, flag, bound)                               \
  class type final : public object<type> {                                               \
   public:                                                                                \
    static constexpr double left_bound = bound;                                           \
    static void declare(rt::TypeDecl<type>& d) { d.name(#type).z(depth::enemy); }        \
    void on_create() override { join_pause(*this, *this); }                               \
    void on_step() override {                                                             \
      if (g().pause == 1) return;                                                         \
      raise_fire_flag(world(), fire_flag::flag);                                          \
      hspeed = g().hastighet7;                                                            \
      if (x < left_bound) destroy();                                                      \
    }                                                                                     \
  };

// Hazards: a hit costs a battery charge or the machine.
SCRAPDIVE_SPAWNED_ENEMY_STAND_IN(enemy_jellyfish, torpedos, -100)
SCRAPDIVE_ENEMY_STAND_IN(enemy_bullet)

// The shark's torpedo hurts only once it has been fired.
class enemy_torpedo final : public object<enemy_torpedo> {
 public:
  static void declare(rt::TypeDecl<enemy_torpedo>& d) { d.name("enemy_torpedo").z(depth::enemy); }
  void on_create() override { pausable = true; }
  double shot = 0;
};

// Drilled through by the machine.
SCRAPDIVE_SPAWNED_ENEMY_STAND_IN(enemy_shark, torpedos, -150)

// Harmless to touch; its tunnelling shot is the hazard.
SCRAPDIVE_SPAWNED_ENEMY_STAND_IN(enemy_drill, ground_mines, -70)

#undef SCRAPDIVE_SPAWNED_ENEMY_STAND_IN
#undef SCRAPDIVE_ENEMY_STAND_IN

// A tunnel hole in the ground, here the trail of the machine's ground mine:
// a hole turned at random that scrolls with the ground until left of x -80.
// STAND-IN: the enemy drill's crater, which sizes its holes from the drill,
// comes with the drill.
class enemy_drill_hole final : public object<enemy_drill_hole> {
 public:
  static void declare(rt::TypeDecl<enemy_drill_hole>& d) {
    d.name("enemy_drill_hole").z(depth::enemy_drill_hole);
  }
  static constexpr double left_bound = -80;
  void on_create() override {
    sprite = world().assets().find_sprite("dirt_hole_sprite");
    image_index = 0;
    image_speed = 0;
    image_angle = world().rng().random(360);
    join_pause(*this, *this);
  }
  void on_step() override {
    if (g().pause == pause_state::paused) return;
    if (x < left_bound) {
      destroy();
      return;
    }
    hspeed = g().hastighet7;
  }
};

}  // namespace game
