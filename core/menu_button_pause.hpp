// The pause button and the owner of the pause protocol: it sets `pause`,
// freezes and restores every pausable instance, holds their timers while
// paused, builds the pause menu (or the mission-completed panel) and banks
// the run's scrap each time that menu opens.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

class menu_button_pause final : public object<menu_button_pause>, public pause_button_vars {
 public:
  static void declare(rt::TypeDecl<menu_button_pause>& d) { d.name("menu_button_pause").z(depth::menu_button); }
  void on_create() override;
  void on_begin_step() override;
  void on_timer(int k) override;
  void on_touch_press() override;
  void on_back_key() override;
  void on_step() override;
  // Places the button, and the menu built in this frame, against the view
  // as it is drawn (after the camera's step).
  void on_end_step() override;
  enum class event { build_menu = 0 };  // the pause menu, or the mission-completed panel
  void on_user_event(int n) override;

  // The pause button's timers; the numbers fix the order they fire in
  // within a frame.
  enum class timer {
    press_end = 0,  // the pressed button grows back to its size
    toggle = 1,     // the pause request: pause, resume, or the completion panel
  };

 private:
  void press();
  void resume_menus();  // removes what the resume removes
  bool paused_menu_open() const;

  // The instances the last menu build made (serials from `built_from_` up to
  // `built_to_`) and the view's top they were placed against, until the end
  // step keeps them at their screen places.
  bool menu_to_place_ = false;
  rt::Serial built_from_ = 0, built_to_ = 0;
  double built_at_top_ = 0;
};

// Every type of the pause menu's set, as the resume removes it.
void remove_pause_menu(rt::World& w);

}  // namespace game
