// The pause button.
//
// STAND-IN: it stands where the run start puts it, shows the pause sprite
// and keeps the fields other entities set on it (timer 1 as the pause
// request, pause_mission_completed). The pause protocol and menu replace it.
#pragma once

#include "core/depth.hpp"
#include "core/object.hpp"

namespace game {

class menu_button_pause final : public object<menu_button_pause> {
 public:
  static void declare(rt::TypeDecl<menu_button_pause>& d) { d.name("menu_button_pause").z(depth::menu_button); }
  void on_create() override {
    pausable = false;
    sprite = world().assets().find_sprite("menu_button_pause_sprite");
  }
  double pause_mission_completed = 0;
};

}  // namespace game
