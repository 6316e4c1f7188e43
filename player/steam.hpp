// An exhaust puff.
//
// STAND-IN: it drifts with the motion it was given and removes itself after
// half a second; its look comes with the machine's effects.
#pragma once

#include "core/depth.hpp"
#include "core/object.hpp"

namespace game {

class steam final : public object<steam> {
 public:
  static void declare(rt::TypeDecl<steam>& d) { d.name("steam").z(depth::steam); }
  void on_create() override {
    pausable = true;
    sprite = world().assets().find_sprite("steam_sprite");
    timers.set(0, 15);
  }
  void on_timer(int k) override {
    if (k == 0) destroy();
  }
};

}  // namespace game
