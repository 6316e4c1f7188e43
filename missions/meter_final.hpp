// The final mission's tracker.
//
// STAND-IN: it only exists; the distance count that hands the run over to
// the boss comes with the tracker itself.
#pragma once

#include "core/depth.hpp"
#include "core/object.hpp"

namespace game {

class meter_final final : public object<meter_final> {
 public:
  static void declare(rt::TypeDecl<meter_final>& d) { d.name("meter_final").z(depth::invisible); }
  void on_create() override { pausable = true; }
  double distance_reached = 0;
};

}  // namespace game
