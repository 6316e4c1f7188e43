// Helpers for scenes about the run's enemies, and for scenes about other
// things that the air's enemies would get in the way of.
#pragma once

#include <type_traits>

#include "core/base/depth.hpp"
#include "core/base/object.hpp"
#include "hazards/enemies.hpp"
#include "hazards/enemy_spawners.hpp"

namespace game::testing {

// A test fixture: every frame, after the steps of everything made before it,
// it takes away the air's saucers, mines, glows and beams, before anything
// can touch them. They go without a trace, as past their left bound.
class air_clearer final : public object<air_clearer> {
 public:
  static void declare(rt::TypeDecl<air_clearer>& d) { d.name("air_clearer").z(depth::invisible); }
  void on_step() override {
    rt::World& w = world();
    w.destroy_all<saucer>(), w.destroy_all<mine>(), w.destroy_all<saucer_charge>(), w.destroy_all<laser>();
  }
};

// For the rest of the run the air's enemies are cleared as they come.
inline void keep_the_air_clear(rt::World& w) { w.create<air_clearer>(0, 0); }

// The spawners now running send no more enemies: their phases no longer
// end, so a pickup phase stays one and an enemy phase sends nothing more;
// the enemies already sent are taken away. Later segments' spawners are
// not held.
inline void hold_enemy_phases(rt::World& w) {
  auto hold = [](auto& sp) {
    using T = typename std::decay_t<decltype(sp)>::timer;
    sp.timers.stop(T::phase_end);
    sp.timers.stop(T::first_enemy);
    sp.timers.stop(T::second_enemy);
  };
  w.each<enemy_air_spawner>(hold);
  w.each<enemy_water_spawner>(hold);
  w.each<enemy_drill_spawner>(hold);
  w.destroy_all<saucer>(), w.destroy_all<mine>(), w.destroy_all<saucer_charge>(), w.destroy_all<laser>();
}

}  // namespace game::testing
