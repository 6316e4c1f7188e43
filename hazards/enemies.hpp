// The run's enemies and hazards that the machine reacts to, and the debris
// the drill throws out of them.
//
// STAND-INS: each type exists with the fields the machine reads (the enemy
// torpedo's `shot`) and takes part in the pause. The five kinds the spawners
// send (saucer, mine, jellyfish, shark, enemy drill) also move with the
// ground, raise their medium's auto-fire flag and are removed silently past
// their left bound; they have no picture, so nothing touches them. Their
// pictures, motion and own reactions come with the enemies themselves.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"
#include "hazards/enemy_rules.hpp"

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
SCRAPDIVE_ENEMY_STAND_IN(laser)
SCRAPDIVE_SPAWNED_ENEMY_STAND_IN(mine, bullets, -300)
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
SCRAPDIVE_SPAWNED_ENEMY_STAND_IN(saucer, bullets, -300)
SCRAPDIVE_SPAWNED_ENEMY_STAND_IN(enemy_shark, torpedos, -150)

// Harmless to touch; its tunnelling shot is the hazard.
SCRAPDIVE_SPAWNED_ENEMY_STAND_IN(enemy_drill, ground_mines, -70)

#undef SCRAPDIVE_SPAWNED_ENEMY_STAND_IN
#undef SCRAPDIVE_ENEMY_STAND_IN

// Debris thrown by the drill-through: it flies off on its launch motion and
// is gone after 20 frames.
#define SCRAPDIVE_DEBRIS_STAND_IN(type)                                                   \
  class type final : public object<type> {                                                \
   public:                                                                                \
    static void declare(rt::TypeDecl<type>& d) { d.name(#type).z(depth::enemy); }        \
    enum class timer { life_end = 0 };                                                    \
    void on_create() override {                                                           \
      pausable = true;                                                                    \
      timers.set(timer::life_end, 20);                                                    \
    }                                                                                     \
    void on_timer(int k) override {                                                       \
      if (static_cast<timer>(k) == timer::life_end) destroy();                            \
    }                                                                                     \
  };

SCRAPDIVE_DEBRIS_STAND_IN(saucer_scrap)
SCRAPDIVE_DEBRIS_STAND_IN(enemy_shark_scrap)

#undef SCRAPDIVE_DEBRIS_STAND_IN

}  // namespace game
