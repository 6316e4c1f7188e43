#include "menus/run_end_buttons.hpp"

#include "core/master.hpp"
#include "core/sounds.hpp"
#include "extras/achievement_menu_screen.hpp"
#include "extras/logo_credits.hpp"
#include "extras/result_plates.hpp"
#include "menus/menu_button_upgrade.hpp"
#include "menus/screen_buttons.hpp"
#include "missions/menu_mission_reward.hpp"

namespace game {

int menu_button_back_from_reward::press_sound() const { return snd::sound_menu_back; }
int menu_button_back_to_highscore::press_sound() const { return snd::sound_menu_back; }
int menu_button_back_to_results::press_sound() const { return snd::sound_menu_back; }
int menu_button_exit_from_credits::press_sound() const { return snd::sound_menu_back; }

void menu_button_back_from_reward::act() {
  rt::World& w = world();
  w.destroy_all<menu_mission_reward>();
  w.destroy_all<klarat_spelet>();
  g().mission_current = g().mission;
  w.user_event<master>(0);
}

void menu_button_back_to_highscore::act() {
  rt::World& w = world();
  w.destroy_all<achievement_menu_screen>();
  w.each<master>([](master& m) { m.hide_pause = 0; });
  const master* m = w.first<master>();
  if (!m || m->start == 0) {
    w.create<highscore_screen>(vw(w) / 2, vh(w) / 2 - (g().use_gameservices == 1 ? 190 : 155));
    w.create<menu_button_back_to_main>(vw(w) - 102, vh(w) - 158);
  }
}

void menu_button_back_to_results::act() {
  rt::World& w = world();
  w.destroy_all<menu_upgrade>();
  w.each<master>([](master& m) { m.result_screen_active = 1; });
}

void menu_button_exit_from_credits::act() {
  for (int n = 2; n <= 9; ++n) world().audio().stop(n);
  world().restart_room();
}

}  // namespace game
