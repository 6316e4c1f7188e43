// The workshop entry plate: a half plate in the bottom-right corner of the
// main menu and of a run's result screen. It shows the saved scrap and a
// hammer that pulses while the bank pays the next level of some gadget; a
// press on the plate opens the workshop 2 frames later, clearing whatever
// the plate stood on.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"
#include "menus/menu_upgrade.hpp"
#include "menus/pulse.hpp"

namespace game {

// The plate's arrow: it lives and dies with the plate and shows the press.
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
  // action: the press's action, opening the workshop.
  enum class timer { action = 0, pulse_turn = 1 };

  void on_create() override;
  void on_touch_press() override;
  void on_step() override;
  void on_timer(int k) override;
  void on_draw_screen(rt::Draw& d) override;

  double hammer_scale = 1.1;
  pulse hammer_pulse{0.025, 15};

 private:
  void open();
};

// The affordability test: afford_new_gadget becomes 1 when the bank pays the
// next level of at least one gadget, and is written to "settings.ini".
void check_afford_new_gadget(State& s);

}  // namespace game
