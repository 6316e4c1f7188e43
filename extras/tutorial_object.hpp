// The first-run tutorial.
//
// STAND-IN: while it exists it holds the scheduler's timers 1, 7 and 8 still
// (every unpaused step), and after 300 unpaused steps it ends the way the
// tutorial does: "tutorial_on" 0, the workshop hint from 0 to 1, and gone.
// Its pages come with the tutorial itself.
#pragma once

#include "core/depth.hpp"
#include "core/object.hpp"
#include "core/save.hpp"
#include "hazards/obsticle_spawner.hpp"

namespace game {

class tutorial_object final : public object<tutorial_object> {
 public:
  static void declare(rt::TypeDecl<tutorial_object>& d) { d.name("tutorial_object").z(depth::menu_hint); }
  void on_create() override { pausable = true; }
  void on_step() override {
    if (g().pause == 1) return;
    world().each<obsticle_spawner>([](obsticle_spawner& o) {
      for (int k : {1, 7, 8}) o.timers.add(k, 1);
    });
    if (++steps < 300) return;
    State& s = g();
    save_setting(s, &State::visa_tutorial, "tutorial", "tutorial_on", 0);
    if (s.visa_hint_workshop == 0) save_setting(s, &State::visa_hint_workshop, "tutorial", "hint_workshop_on", 1);
    s.visa_tutorial = 0;
    destroy();
  }
  int steps = 0;
};

}  // namespace game
