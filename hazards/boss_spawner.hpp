// The builder of the final mission's boss.
//
// STAND-IN: it only exists, made once per run at (1400, 90) when the boss
// fight begins, and takes part in the pause. The boss assembly replaces it.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"
#include "world/world_common.hpp"

namespace game {

class boss_spawner final : public object<boss_spawner> {
 public:
  static void declare(rt::TypeDecl<boss_spawner>& d) { d.name("boss_spawner").z(depth::invisible); }
  void on_create() override { join_pause(*this, *this); }
};

}  // namespace game
