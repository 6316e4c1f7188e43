// The run controller: at the quay it is the machine itself, bobbing at the
// home base. It builds the start scene, chooses the first screen (reward
// panel, game-completed plate or main menu), drives the take-off and derives
// the six layer speeds from the scroll factor every frame.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

class master final : public object<master>, public master_vars {
 public:
  static void declare(rt::TypeDecl<master>& d) { d.name("master").z(depth::master); }
  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;
  // 0: a new main-menu builder.
  void on_user_event(int n) override;

  double driving = 0;  // 0 before the drive, 1 for its first step, then 2
  double lifting = 0;  // 1 from lift-off until the step of the same frame, then 2
  double snurr = 0;    // bob: 0 sinking, 1 rising
};

// The layer speeds for a scroll factor m.
void set_layer_speeds(State& s);

}  // namespace game
