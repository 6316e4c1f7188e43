/*
 * A press is mapped to a scheme number, and a number that differs from the current one is applied
 * to the machine, then masked, then saved. Hit testing and drawing compute the same grid
 * separately, so a change to the layout has to be made in both scheme_at() and on_draw_screen().
 */
#include "extras/paintshop_screen.hpp"

#include "core/base/save.hpp"
#include "core/base/skins.hpp"
#include "core/base/sounds.hpp"
#include "menus/menu_button.hpp"
#include "menus/menu_plate.hpp"

namespace game {

void paintshop_screen::on_create() {
  pausable = false;
  world().audio().play(snd::sound_menu_plate);
  // The volume is touched only while sound is on, so opening the shop can't make a muted sound
  // audible.
  if (g().sound_toggle == 1) world().audio().set_volume(snd::sound_gas, 0.3);
  paintscale.fill(button_scale::rest);
}

int paintshop_screen::scheme_at(double tx, double ty) const {
  if (!(ty > y + 148)) return -1;
  int column;
  // Strict bounds leave the centre line x in neither column, so a touch exactly there chooses
  // nothing.
  if (tx > x - 256 && tx < x) {
    column = 0;
  } else if (tx > x && tx < x + 256) {
    column = 1;
  } else {
    return -1;
  }
  int row;
  if (ty < y + 218) {
    row = 1;
  } else if (ty < y + 288) {
    row = 2;
  } else if (ty < y + 358) {
    row = 3;
  } else if (ty < y + 428) {
    row = 4;
  } else {
    return -1;
  }
  // Numbers run down the left column as 0 to 3 and down the right as 4 to 7: right column, row 2
  // gives 2 + 3 = 5.
  return column == 0 ? row - 1 : row + 3;
}

void paintshop_screen::on_step() {
  rt::World& w = world();
  if (!w.touch_pressed()) return;
  // The plate stands on the screen layer with the view at its air stop: the
  // touch compares with the plate's own coordinates.
  int k = scheme_at(w.input().x, w.input().y);
  State& s = g();
  // Touching the current scheme does nothing: no sound, no shrinking picture and no write.
  if (k < 0 || k == s.color_scheme) return;
  w.audio().play(snd::sound_gas);
  paintscale[static_cast<size_t>(k)] = button_scale::pressed;
  timers.set(timer::release_pictures, 2);
  apply_color_scheme(w, k);
  // Called directly, so the masks are set within this step, after the scheme is applied.
  on_user_event(static_cast<int>(event::mask_machine));
  save_setting(s, &State::color_scheme, "misc", "color_scheme", k);
}

void paintshop_screen::on_timer(int k) {
  if (static_cast<timer>(k) == timer::release_pictures) paintscale.fill(button_scale::rest);
}

void paintshop_screen::on_user_event(int n) {
  if (static_cast<event>(n) == event::mask_machine) set_machine_masks(world());
}

void paintshop_screen::on_draw_screen(rt::Draw& d) {
  const State& s = g();
  rt::Assets& a = world().assets();
  draw_plate(d, a, x, y, 1, 4);
  d.text(s.font_text, s.text("text_paintshop"), x, y + 39, rt::HAlign::center, rt::VAlign::middle, 1);
  d.text(s.font_text, s.text("text_paintshop_body1"), x - 232, y + 84, rt::HAlign::left, rt::VAlign::top, 0.5);
  d.text(s.font_text, s.text("text_paintshop_body2_all_unlocked"), x - 232, y + 112, rt::HAlign::left,
         rt::VAlign::top, 0.5);
  rt::SpriteId pictures = a.find_sprite("menu_paintshop_sprite");
  for (int k = 0; k < 8; ++k) {
    double cx = k < 4 ? x - 128 : x + 128;
    // The inverse of scheme_at(): k = 5 is centred at x + 128, y + 253, halfway down the band from
    // y + 218 to y + 288.
    double cy = y + 148 + 70 * (k % 4) + 35;
    double sc = paintscale[static_cast<size_t>(k)];
    d.sprite(pictures, k, cx, cy, sc, sc);
  }
}

}  // namespace game
