// The two confirmation plates: quitting the game and deleting all progress.
// Each draws its own menu plate with a title, a body and a split row, OK on
// the left half and Cancel on the right, and reads the touch and the back
// key (Cancel) itself. The first choice is final: after it the warning takes
// no further touch or back key, and the choice acts 2 frames later.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

template <class T>
class menu_warning : public object<T> {
 public:
  // A type with timers of its own declares its own `timer` with these two.
  enum class timer { ok = 0, cancel = 1 };

  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;
  void on_draw(rt::Draw& d) override;

  bool chosen = false;  // a choice was made; nothing more is taken

 protected:
  virtual int ok_sound() const = 0;
  virtual void ok() = 0;
  virtual void cancel() = 0;
  virtual void other_timer(int) {}
  virtual void draw_texts(rt::Draw& d) = 0;
  virtual double& ok_arrow() = 0;
  virtual double& cancel_arrow() = 0;

  void choose_ok();
  void choose_cancel();
};

// Ends the application on OK; Cancel brings the main menu back.
class menu_button_quit_warning final : public menu_warning<menu_button_quit_warning> {
 public:
  static void declare(rt::TypeDecl<menu_button_quit_warning>& d) {
    d.name("menu_button_quit_warning").z(depth::menu_warning);
  }
  double arrow_ok_scale = 1, arrow_cancel_scale = 1;

 protected:
  int ok_sound() const override;
  void ok() override;
  void cancel() override;
  void draw_texts(rt::Draw& d) override;
  double& ok_arrow() override { return arrow_ok_scale; }
  double& cancel_arrow() override { return arrow_cancel_scale; }
};

// Resets all progress on OK and restarts the room as at a first launch;
// Cancel brings the extra screen back.
class menu_button_delete_warning final : public menu_warning<menu_button_delete_warning> {
 public:
  static void declare(rt::TypeDecl<menu_button_delete_warning>& d) {
    d.name("menu_button_delete_warning").z(depth::menu_warning);
  }
  enum class timer { ok = 0, cancel = 1, restart = 9 };
  static_assert(static_cast<int>(timer::ok) == static_cast<int>(menu_warning::timer::ok) &&
                static_cast<int>(timer::cancel) == static_cast<int>(menu_warning::timer::cancel));

  double button1_scale = 1, button2_scale = 1;

 protected:
  int ok_sound() const override;
  void ok() override;
  void cancel() override;
  void other_timer(int k) override;
  void draw_texts(rt::Draw& d) override;
  double& ok_arrow() override { return button1_scale; }
  double& cancel_arrow() override { return button2_scale; }
};

}  // namespace game
