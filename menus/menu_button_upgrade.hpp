// The workshop entry plate: a half plate in the bottom-right corner.
//
// STAND-IN: it keeps what the menus rely on: its creation recomputes and
// saves afford_new_gadget, it shows the half plate with its arrow, and a
// press opens the workshop 2 frames later (removing the main menu and the
// hints, moving the hint state and offering the way back). Its scrap number
// and hammer come with the workshop entry plate itself.
#pragma once

#include "core/depth.hpp"
#include "core/object.hpp"

namespace game {

class menu_button_upgrade_arrow final : public object<menu_button_upgrade_arrow> {
 public:
  static void declare(rt::TypeDecl<menu_button_upgrade_arrow>& d) {
    d.name("menu_button_upgrade_arrow").z(depth::menu_button);
  }
  void on_create() override;
};

class menu_button_upgrade final : public object<menu_button_upgrade> {
 public:
  static void declare(rt::TypeDecl<menu_button_upgrade>& d) { d.name("menu_button_upgrade").z(depth::menu_plate); }
  void on_create() override;
  void on_touch_press() override;
  void on_timer(int k) override;
  void on_draw_screen(rt::Draw& d) override;
};

// The workshop screen.
//
// STAND-IN: its creation re-reads the ten gadget levels; the rows, pages and
// purchases come with the workshop itself.
class menu_upgrade final : public object<menu_upgrade> {
 public:
  static void declare(rt::TypeDecl<menu_upgrade>& d) { d.name("menu_upgrade").z(depth::menu_panel); }
  void on_create() override;
};

}  // namespace game
