// Helpers for scenes about the run's enemies, and for scenes about other
// things that the air's enemies would get in the way of.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"
#include "hazards/enemies.hpp"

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

}  // namespace game::testing
