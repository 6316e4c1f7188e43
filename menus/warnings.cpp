/*
 * Runs both confirmation plates from one template. on_step() turns a touch or the back key into a
 * choice, which sets chosen, plays a sound, shrinks an arrow and starts a timer; on_timer() then
 * calls the derived ok() or cancel(). The derived types supply the texts, the OK sound and the
 * arrow scales. Cancel rebuilds the screen the warning replaced and destroys the warning.
 */
#include "menus/warnings.hpp"

#include "core/base/save.hpp"
#include "core/base/sounds.hpp"
#include "core/base/volume_presets.hpp"
#include "menus/screen_buttons.hpp"
#include "menus/menu_plate.hpp"

namespace game {

// ---- the shared plate and choice ----

template <class T>
void menu_warning<T>::on_create() {
  this->pausable = false;
  this->world().audio().play(snd::sound_menu_plate);
  // The scales live in the derived types under different names, so the template reaches them
  // through references.
  ok_arrow() = button_scale::rest;
  cancel_arrow() = button_scale::rest;
}

template <class T>
void menu_warning<T>::on_step() {
  if (chosen) return;
  rt::World& w = this->world();
  const double x = this->x, y = this->y;
  if (w.touch_pressed()) {
    double tx = w.touch_x(), ty = w.touch_y();
    // The split row is 512 wide and 70 high. For a plate at x 640, a touch at 600 means OK and one
    // at 700 means Cancel; a touch exactly at 640 counts as Cancel.
    if (rt::inside_strict(tx, ty, x - 256, y + 148, x + 256, y + 218)) {
      if (tx < x) {
        choose_ok();
      } else {
        choose_cancel();
      }
      // Leaving here keeps a back key pressed in the same frame from making a second choice. A
      // touch outside the row does not return, so the back key is still read.
      return;
    }
  }
  if (w.back_pressed()) choose_cancel();
}

template <class T>
void menu_warning<T>::choose_ok() {
  chosen = true;
  this->world().audio().play(ok_sound());
  // The wait leaves time for the shrunken arrow to be seen before the screen changes.
  this->timers.set(timer::ok, 2);
  ok_arrow() = button_scale::pressed;
}

template <class T>
void menu_warning<T>::choose_cancel() {
  chosen = true;
  this->world().audio().play(snd::sound_menu_back);
  cancel_arrow() = button_scale::pressed;
  this->timers.set(timer::cancel, 2);
}

template <class T>
void menu_warning<T>::on_timer(int k) {
  switch (static_cast<timer>(k)) {
    case timer::ok:
      ok();
      break;
    case timer::cancel:
      cancel();
      break;
    default:
      // Passes on numbers the template does not know, such as the delete warning's restart timer,
      // 9.
      other_timer(k);
      break;
  }
}

template <class T>
void menu_warning<T>::on_draw(rt::Draw& d) {
  rt::Assets& a = this->world().assets();
  const double x = this->x, y = this->y;
  // Drawn first, so that the texts and arrows lie on top of it.
  draw_plate(d, a, x, y, 1, 1);
  const State& s = this->g();
  draw_texts(d);
  d.text(s.font_text, s.text("text_ok"), x - 142, y + 168, rt::HAlign::center, rt::VAlign::top, 0.75);
  d.text(s.font_text, s.text("text_cancel"), x + 112, y + 168, rt::HAlign::center, rt::VAlign::top, 0.75);
  rt::SpriteId arrow = a.find_sprite("menu_button_arrow_sprite");
  d.sprite(arrow, 0, x - 27, y + 184, ok_arrow(), ok_arrow());
  d.sprite(arrow, 0, x + 226, y + 184, cancel_arrow(), cancel_arrow());
}

// The template's bodies exist only in this source file, so a further warning type needs its own
// line here or it will not link.
template class menu_warning<menu_button_quit_warning>;
template class menu_warning<menu_button_delete_warning>;

// ---- quit ----

int menu_button_quit_warning::ok_sound() const { return snd::sound_menu_back; }

void menu_button_quit_warning::ok() {
  arrow_ok_scale = button_scale::rest;
  world().quit();
}

void menu_button_quit_warning::cancel() {
  arrow_cancel_scale = button_scale::rest;
  create_main_menu_with_upgrade(world());
  destroy();
}

void menu_button_quit_warning::draw_texts(rt::Draw& d) {
  const State& s = g();
  d.text(s.font_text, s.text("text_exit"), x, y + 23, rt::HAlign::center, rt::VAlign::top, 1);
  d.text(s.font_text, s.text("text_exit_body"), x, y + 98, rt::HAlign::center, rt::VAlign::top, 0.75);
}

// ---- delete progress ----

int menu_button_delete_warning::ok_sound() const { return snd::sound_menu_start; }

void menu_button_delete_warning::ok() {
  delete_progress(g());
  // Brings the menu sounds' volumes back after the reset.
  world().create<sound_on_menu_object>(0, 0);
  // The warning stays alive because this timer is its own. A choice at frame 0 deletes at frame 2
  // and restarts the room at frame 4, and chosen blocks input throughout.
  timers.set(timer::restart, 2);
}

void menu_button_delete_warning::other_timer(int k) {
  if (static_cast<timer>(k) == timer::restart) world().restart_room();
}

void menu_button_delete_warning::cancel() {
  create_extra_screen(world());
  destroy();
}

void menu_button_delete_warning::draw_texts(rt::Draw& d) {
  const State& s = g();
  d.text(s.font_text, s.text("text_reset_head"), x, y + 23, rt::HAlign::center, rt::VAlign::top, 1);
  // The body lines are left-aligned, 24 in from the left edge of the touch row at x - 256.
  d.text(s.font_text, s.text("text_reset_body1"), x - 232, y + 88, rt::HAlign::left, rt::VAlign::top, 0.5);
  d.text(s.font_text, s.text("text_reset_body2"), x - 232, y + 118, rt::HAlign::left, rt::VAlign::top, 0.5);
}

}  // namespace game
