// Helpers for scenario tests inside a run: a launch whose save skips the
// first-run tutorial, and the take-off from the main menu's play button.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "game_fixture.hpp"
#include "hazards/enemy_spawners.hpp"
#include "hazards/pickup.hpp"
#include "hazards/pickup_balloon.hpp"
#include "hazards/pickup_scrap.hpp"
#include "hazards/scrap_trail_spawners.hpp"
#include "menus/menu_scenes.hpp"
#include "player/player.hpp"

namespace game::testing {

// The settings of a player who has seen the tutorial.
inline const char* kNoTutorial = "[tutorial]\ntutorial_on = 0\n";

// From the main menu to the machine's lift-off: the mission's briefing, then
// play, then until the machine exists. Returns the room frame after which it
// first existed.
inline int take_off(Launch& l) {
  to_main_menu(l);
  if (::testing::Test::HasFatalFailure()) return -1;
  if (!l.w().exists<menu_button_play>()) {
    tap_on<menu_button_mission>(l);
    if (l.h->run_until([&] { return l.w().exists<menu_button_play>(); }, 100) < 0) {
      ADD_FAILURE() << "no play button";
      return -1;
    }
    l.h->run(2);
  }
  tap_on<menu_button_play>(l);
  int f = l.h->run_until([&] { return l.w().exists<player>(); }, 400);
  EXPECT_GE(f, 0) << "no lift-off";
  return f;
}

// For runs whose test needs the score to stay as it set it: the spawners
// send nothing more (their batches, phases and balloons stopped), and
// nothing they sent is left to take. Later segments' spawners are not held.
inline void no_collectibles(rt::World& w) {
  auto hold = [](auto& sp) {
    using T = typename std::decay_t<decltype(sp)>::timer;
    sp.timers.stop(T::pickup_batch);
    sp.timers.stop(T::phase_end);
    sp.timers.stop(T::balloon);
  };
  w.each<enemy_air_spawner>(hold);
  w.each<enemy_water_spawner>(hold);
  w.each<enemy_drill_spawner>(hold);
  w.destroy_all<pickup_scrap_air_spawner>(), w.destroy_all<pickup_scrap_water_spawner>();
  w.destroy_all<pickup_scrap_dirt_spawner>();
  w.destroy_all<pickup>(), w.destroy_all<pickup_scrap>(), w.destroy_all<pickup_balloon>();
}

// A run that has taken off, at 1280x720, without the tutorial unless the
// save says otherwise.
struct InRun {
  Launch l;
  explicit InRun(const std::string& settings = kNoTutorial, const std::string& gadgets = "",
                 rt::headless::HarnessConfig cfg = menu_config())
      : l(std::move(cfg)) {
    if (!settings.empty()) l.file("settings.ini", settings);
    if (!gadgets.empty()) l.file("gadgets.ini", gadgets);
  }
  player& p() { return *l.w().first<player>(); }
  bool start() {
    l.start();
    if (::testing::Test::HasFatalFailure()) return false;
    return take_off(l) >= 0;
  }
};

}  // namespace game::testing
