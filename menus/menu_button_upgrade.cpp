#include "menus/menu_button_upgrade.hpp"

#include "core/base/save.hpp"
#include "core/base/sounds.hpp"
#include "extras/result_plates.hpp"
#include "extras/workshop_hints.hpp"
#include "menus/menu_button.hpp"
#include "menus/run_end_buttons.hpp"
#include "menus/screen_buttons.hpp"

namespace game {

void check_afford_new_gadget(State& s) {
  save_setting(s, &State::afford_new_gadget, "tutorial", "afford_new_gadget_on", affords_next_level(s));
}

void menu_button_upgrade_arrow::on_create() {
  pausable = false;
  sprite = world().assets().find_sprite("menu_button_arrow_sprite");
}

void menu_button_upgrade::on_create() {
  pausable = false;
  sprite = world().assets().find_sprite("menu_plate_row2_sprite");
  world().create<menu_button_upgrade_arrow>(x - 27, y + 36);
  hammer_shrink = 1;
  hammer_scale = 1.1;
  timers.set(1, 15);
  check_afford_new_gadget(g());
}

void menu_button_upgrade::on_touch_press() {
  world().each<menu_button_upgrade_arrow>([](menu_button_upgrade_arrow& a) { a.image_xscale = a.image_yscale = 0.75; });
  world().audio().play(snd::sound_menu_click);
  timers.set(0, 2);
}

void menu_button_upgrade::on_step() { hammer_scale += hammer_shrink == 1 ? -0.025 : 0.025; }

void menu_button_upgrade::on_timer(int k) {
  if (k == 1) {
    hammer_shrink = hammer_shrink == 1 ? 0 : 1;
    timers.set(1, 15);
    return;
  }
  if (k != 0) return;
  rt::World& w = world();
  State& s = g();
  w.destroy_all<menu_button_mission>();
  w.destroy_all<menu_button_scores>();
  w.destroy_all<menu_button_replay>();
  w.destroy_all<menu_button_exit>();
  w.destroy_all<result_screen>();
  w.destroy_all<menu_hint_workshop>();
  w.destroy_all<menu_hint_workshop2>();
  w.destroy_all<fake_menu_buttons>();
  w.destroy_all<fake_pause_buttons>();
  w.destroy_all<menu_button_extra>();
  w.destroy_all<menu_button_play>();
  w.destroy_all<menu_button_paintshop>();
  w.destroy_all<menu_button_quit>();
  if (s.visa_hint_workshop < 2) {
    save_setting(s, &State::visa_hint_workshop, "tutorial", "hint_workshop_on", 2);
  } else if (s.visa_hint_workshop == 3) {
    save_setting(s, &State::visa_hint_workshop, "tutorial", "hint_workshop_on", 4);
  }
  open_workshop(w);
  w.destroy_all<menu_button_upgrade_arrow>();
  destroy();
}

void menu_button_upgrade::on_draw_screen(rt::Draw& d) {
  rt::World& w = world();
  const State& s = g();
  double sy = y - vy(w);
  double balance = s.scrap_saved;
  double scale = 0.75, top = 15;
  if (balance >= 100000) {
    scale = 0.5, top = 22;
  } else if (balance >= 10000) {
    scale = 0.65, top = 18;
  }
  d.number(s.font_numbers, balance, x - 54, sy + top, rt::HAlign::right, rt::VAlign::top, scale);
  double h = s.afford_new_gadget == 1 ? hammer_scale : 1;
  d.sprite(w.assets().find_sprite("menu_button_upgrade_sprite"), 0, x - 219, sy + 35, h, h);
}

}  // namespace game
