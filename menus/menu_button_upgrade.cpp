/*
 * Runs the plate through which the player enters the workshop. Creation adds the arrow, starts the
 * hammer's pulse and stores the affordability flag that drawing reads later. A touch shrinks the
 * arrow and arms a timer, whose handler clears the screen underneath, moves the hint state on,
 * opens the workshop and finally removes arrow and plate.
 */
#include "menus/menu_button_upgrade.hpp"

#include "core/base/save.hpp"
#include "core/base/sounds.hpp"
#include "extras/result_plates.hpp"
#include "extras/workshop_hints.hpp"
#include "menus/main_menu.hpp"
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
  hammer_scale = 1.1;
  // The pulse sets off shrinking: 15 frames at 0.025 take the hammer from 1.1 to about 0.725, then
  // it grows back.
  hammer_pulse.start(timers, timer::pulse_turn, false);
  // The flag is a snapshot taken as the plate appears; on_draw_screen reads it without testing the
  // bank again.
  check_afford_new_gadget(g());
}

void menu_button_upgrade::on_touch_press() {
  world().each<menu_button_upgrade_arrow>(
      [](menu_button_upgrade_arrow& a) { a.image_xscale = a.image_yscale = button_scale::pressed; });
  world().audio().play(snd::sound_menu_click);
  timers.set(timer::action, 2);
}

void menu_button_upgrade::on_step() { hammer_scale = hammer_pulse.next(hammer_scale); }

void menu_button_upgrade::on_timer(int k) {
  switch (static_cast<timer>(k)) {
    case timer::pulse_turn:
      hammer_pulse.turn(timers, timer::pulse_turn);
      break;
    case timer::action:
      open();
      break;
  }
}

// Clears the main menu or the result screen with any hint over it, and
// opens the workshop; the opening moves the hint state on.
void menu_button_upgrade::open() {
  rt::World& w = world();
  State& s = g();
  // Plate and arrow are spared here because this code runs inside the plate; both go after
  // open_workshop.
  destroy_main_menu<menu_button_upgrade, menu_button_upgrade_arrow>(w);
  w.destroy_all<menu_button_replay>();
  w.destroy_all<menu_button_exit>();
  w.destroy_all<result_screen>();
  w.destroy_all<menu_hint_workshop>();
  w.destroy_all<menu_hint_workshop2>();
  w.destroy_all<fake_menu_buttons>();
  w.destroy_all<fake_pause_buttons>();
  // States below opened rise to it and second_due ends at done; any other state stays, with no
  // write.
  if (s.visa_hint_workshop < visa_hint_workshop_state::opened) {
    save_setting(s, &State::visa_hint_workshop, "tutorial", "hint_workshop_on", visa_hint_workshop_state::opened);
  } else if (s.visa_hint_workshop == visa_hint_workshop_state::second_due) {
    save_setting(s, &State::visa_hint_workshop, "tutorial", "hint_workshop_on", visa_hint_workshop_state::done);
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
  // Longer balances get smaller digits and a lower top: 99999 is drawn at 0.65, 100000 at 0.5.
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
