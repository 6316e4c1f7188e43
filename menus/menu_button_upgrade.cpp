#include "menus/menu_button_upgrade.hpp"

#include "core/master.hpp"
#include "core/save.hpp"
#include "core/sounds.hpp"
#include "extras/workshop_hints.hpp"
#include "menus/main_menu.hpp"
#include "menus/menu_button.hpp"
#include "menus/run_end_buttons.hpp"
#include "menus/screen_buttons.hpp"

namespace game {

void menu_button_upgrade_arrow::on_create() {
  pausable = false;
  sprite = world().assets().find_sprite("menu_button_arrow_sprite");
}

void menu_button_upgrade::on_create() {
  pausable = false;
  sprite = world().assets().find_sprite("menu_plate_row2_sprite");
  save_setting(g(), &State::afford_new_gadget, "tutorial", "afford_new_gadget_on", affords_next_level(g()));
  world().create<menu_button_upgrade_arrow>(x - 30, y + 35);
}

void menu_button_upgrade::on_touch_press() {
  world().each<menu_button_upgrade_arrow>([](menu_button_upgrade_arrow& a) { a.image_xscale = a.image_yscale = 0.75; });
  world().audio().play(snd::sound_menu_click);
  timers.set(0, 2);
}

void menu_button_upgrade::on_timer(int k) {
  if (k != 0) return;
  rt::World& w = world();
  State& s = g();
  destroy_main_menu(w);
  w.destroy_all<menu_hint_workshop>();
  w.destroy_all<menu_hint_workshop2>();
  w.destroy_all<fake_menu_buttons>();
  w.destroy_all<fake_pause_buttons>();
  if (s.visa_hint_workshop < 2) save_setting(s, &State::visa_hint_workshop, "tutorial", "hint_workshop_on", 2);
  if (s.visa_hint_workshop == 3) save_setting(s, &State::visa_hint_workshop, "tutorial", "hint_workshop_on", 4);
  w.create<menu_upgrade>(vw(w) / 2, vy(w) + vh(w) / 2 - 190);
  const master* m = w.first<master>();
  if (!m || m->visible) {
    w.create<menu_button_back_to_main>(vw(w) - 102, vy(w) + vh(w) - 158);
  } else {
    w.create<menu_button_back_to_results>(vw(w) - 102, vy(w) + vh(w) - 158);
  }
}

void menu_button_upgrade::on_draw_screen(rt::Draw&) {}

void menu_upgrade::on_create() {
  pausable = false;
  reload_gadgets(g());
}

}  // namespace game
