/*
 * Decides what stands on the screen between runs. The menu builder tests the replay flag first,
 * then the new-game flag, then the two workshop hints, and each match returns early, so the main
 * menu is built here only when none applies. The reward and game-completed builders have no
 * branches: each places its panel and the same back button near the lower right corner.
 */
#include "core/menu_builders.hpp"

#include "core/master.hpp"
#include "core/base/save.hpp"
#include "extras/logo_credits.hpp"
#include "extras/workshop_hints.hpp"
#include "menus/main_menu.hpp"
#include "menus/menu_button.hpp"
#include "menus/menu_button_upgrade.hpp"
#include "menus/run_end_buttons.hpp"
#include "missions/menu_mission_reward.hpp"

namespace game {

void master_menuspawner::build() {
  rt::World& w = world();
  State& s = g();
  if (s.autostart == 1) {
    // A replay: the take-off starts 15 frames later without a menu.
    w.set_timer_all<master>(master::timer::replay_takeoff, 15);
    w.set_timer_all<master>(master::timer::exhaust, 1);
    return;
  }
  if (s.new_game == 1) {
    w.set_timer_all<master>(master::timer::first_main_menu, 90);  // the logo, then the first main menu
    destroy();
    return;
  }
  // The workshop button recomputes and saves afford_new_gadget in its creation.
  w.create<menu_button_upgrade>(vw(w) - 1, vh(w) - 70);
  if (s.visa_hint_workshop == visa_hint_workshop_state::first_due) {
    w.create<menu_hint_workshop>(0, 0);
    w.create<fake_menu_buttons>(0, 0);
    return;
  }
  // Written after the early returns above, so a replay, a new game or a due first hint leaves this
  // value alone.
  save_setting(s, &State::afford_new_gadget, "tutorial", "afford_new_gadget_on", affords_next_level(s));
  if (workshop_hint_due(s) == 2) {
    w.create<menu_hint_workshop2>(0, 0);
    w.create<fake_menu_buttons>(0, 0);
    return;
  }
  create_main_menu(w);
  destroy();
}

void master_rewardspawner::build() {
  rt::World& w = world();
  State& s = g();
  w.create<menu_mission_reward>(vw(w) / 2, vh(w) / 2 - 85);
  w.create<menu_button_back_from_reward>(vw(w) - 102, vy(w) + vh(w) - 68);
  // The bonus grows with the mission number: mission 3 pays 25 + 25 * 3 = 100.
  bank_bonus(s, 25 + 25 * s.mission_current);
  destroy();
}

void master_aftermathspawner::build() {
  rt::World& w = world();
  w.create<klarat_spelet>(vw(w) / 2, vh(w) / 2 - 120);
  w.create<menu_button_back_from_reward>(vw(w) - 102, vy(w) + vh(w) - 68);
  destroy();
}

}  // namespace game
