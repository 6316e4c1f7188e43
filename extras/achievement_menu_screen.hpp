// The achievements list.
//
// STAND-IN: it stands where its openers put it and refreshes the
// percentages when it opens during a run; the pages come with the list itself.
#pragma once

#include "core/depth.hpp"
#include "core/object.hpp"

namespace game {

class achievement_menu_screen final : public object<achievement_menu_screen> {
 public:
  static void declare(rt::TypeDecl<achievement_menu_screen>& d) {
    d.name("achievement_menu_screen").z(depth::menu_panel);
  }
  void on_create() override { pausable = false; }
  double page = 1;
};

}  // namespace game
