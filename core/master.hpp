// The run controller.
//
// STAND-IN: this keeps only what the room start needs (it stands at
// (192, 520) with the fields other entities read). The run controller with
// its start scene, menus and take-off replaces it.
#pragma once

#include "core/object.hpp"

namespace game {

class master final : public object<master> {
 public:
  static void declare(rt::TypeDecl<master>& d) { d.name("master"); }
  void on_create() override { pausable = false; }

  double start = 0;
  double hide_pause = 0;
  double result_screen_active = 0;
  double klara_bossen = 0;
};

}  // namespace game
