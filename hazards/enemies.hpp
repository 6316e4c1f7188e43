// The run's enemies and hazards that the machine reacts to, and the debris
// the drill throws out of them.
//
// STAND-INS: each type exists with the fields the machine reads (the enemy
// torpedo's `shot`), takes part in the pause and does nothing else; nothing
// spawns them yet. Their pictures, motion and own reactions come with the
// enemies themselves.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

#define SCRAPDIVE_ENEMY_STAND_IN(type)                                                    \
  class type final : public object<type> {                                                \
   public:                                                                                \
    static void declare(rt::TypeDecl<type>& d) { d.name(#type).z(depth::enemy); }        \
    void on_create() override { pausable = true; }                                        \
  };

// Hazards: a hit costs a battery charge or the machine.
SCRAPDIVE_ENEMY_STAND_IN(laser)
SCRAPDIVE_ENEMY_STAND_IN(mine)
SCRAPDIVE_ENEMY_STAND_IN(enemy_jellyfish)
SCRAPDIVE_ENEMY_STAND_IN(enemy_bullet)

// The shark's torpedo hurts only once it has been fired.
class enemy_torpedo final : public object<enemy_torpedo> {
 public:
  static void declare(rt::TypeDecl<enemy_torpedo>& d) { d.name("enemy_torpedo").z(depth::enemy); }
  void on_create() override { pausable = true; }
  double shot = 0;
};

// Drilled through by the machine.
SCRAPDIVE_ENEMY_STAND_IN(saucer)
SCRAPDIVE_ENEMY_STAND_IN(enemy_shark)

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
