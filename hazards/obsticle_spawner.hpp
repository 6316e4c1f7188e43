// The run-segment scheduler.
//
// STAND-IN: it only exists (one per run, created at (0, 0) by the run start)
// and keeps its timers 1, 7 and 8 unarmed. The scheduler with its segments,
// barriers and gates replaces it.
#pragma once

#include "core/depth.hpp"
#include "core/object.hpp"

namespace game {

class obsticle_spawner final : public object<obsticle_spawner> {
 public:
  static void declare(rt::TypeDecl<obsticle_spawner>& d) { d.name("obsticle_spawner").z(depth::obsticle_spawner); }
  void on_create() override { pausable = true; }
};

}  // namespace game
