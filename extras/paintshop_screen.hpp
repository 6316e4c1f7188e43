// The paint shop.
//
// STAND-IN: at its creation, with sound on, it sets the volume of sound_gas
// to 0.3; the schemes and their choice come with the paint shop itself.
#pragma once

#include "core/depth.hpp"
#include "core/object.hpp"
#include "core/sounds.hpp"

namespace game {

class paintshop_screen final : public object<paintshop_screen> {
 public:
  static void declare(rt::TypeDecl<paintshop_screen>& d) { d.name("paintshop_screen").z(depth::menu_panel); }
  void on_create() override {
    pausable = false;
    if (g().sound_toggle == 1) world().audio().set_volume(snd::sound_gas, 0.3);
  }
};

}  // namespace game
