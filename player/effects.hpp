// The run's short-lived effects: smoke puffs, sparks, machine parts, the hit
// overlay and the marks the drill leaves in the ground.
//
// STAND-INS: each exists, keeps the motion it was launched with and removes
// itself after a short life; their pictures and behaviour come with the
// effects themselves.
#pragma once

#include "core/depth.hpp"
#include "core/object.hpp"

namespace game {

#define SCRAPDIVE_EFFECT_STAND_IN(type, layer, life)                          \
  class type final : public object<type> {                                     \
   public:                                                                     \
    static void declare(rt::TypeDecl<type>& d) { d.name(#type).z(layer); }     \
    void on_create() override {                                                \
      pausable = true;                                                         \
      timers.set(0, life);                                                     \
    }                                                                          \
    void on_timer(int k) override {                                            \
      if (k == 0) destroy();                                                   \
    }                                                                          \
  };

SCRAPDIVE_EFFECT_STAND_IN(steam, depth::steam, 20)
SCRAPDIVE_EFFECT_STAND_IN(steam_dying, depth::steam, 20)
SCRAPDIVE_EFFECT_STAND_IN(steam_large, depth::steam, 20)
SCRAPDIVE_EFFECT_STAND_IN(explosion_player, depth::steam, 20)
SCRAPDIVE_EFFECT_STAND_IN(sparks, depth::steam, 7)
SCRAPDIVE_EFFECT_STAND_IN(electrics, depth::steam, 12)
SCRAPDIVE_EFFECT_STAND_IN(electrics_player, depth::steam, 12)
SCRAPDIVE_EFFECT_STAND_IN(parts, depth::steam, 40)
SCRAPDIVE_EFFECT_STAND_IN(machine_hit, depth::steam, 40)
SCRAPDIVE_EFFECT_STAND_IN(dirt_hole, depth::steam, 30)
SCRAPDIVE_EFFECT_STAND_IN(dirt_hole_small, depth::steam, 30)
SCRAPDIVE_EFFECT_STAND_IN(dirt_rock, depth::steam, 30)

#undef SCRAPDIVE_EFFECT_STAND_IN

}  // namespace game
