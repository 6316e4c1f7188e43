// The workshop hints and the inert button pictures under them.
//
// STAND-INS: they exist where the builders put them (at (0, 0)) until the
// workshop button removes them; their veil, texts and arrow come with the
// workshop hints themselves.
#pragma once

#include "core/depth.hpp"
#include "core/object.hpp"

namespace game {

#define SCRAPDIVE_STAND_IN(type, layer)                                                       \
  class type final : public object<type> {                                                    \
   public:                                                                                    \
    static void declare(rt::TypeDecl<type>& d) { d.name(#type).z(layer); }                    \
    void on_create() override { pausable = false; }                                           \
  };

SCRAPDIVE_STAND_IN(menu_hint_workshop, depth::menu_hint)
SCRAPDIVE_STAND_IN(menu_hint_workshop2, depth::menu_hint)
SCRAPDIVE_STAND_IN(fake_menu_buttons, depth::menu_hint)
SCRAPDIVE_STAND_IN(fake_pause_buttons, depth::menu_hint)

#undef SCRAPDIVE_STAND_IN

}  // namespace game
