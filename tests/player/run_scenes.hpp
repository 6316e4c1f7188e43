// Helpers for scenario tests inside a run: a launch whose save skips the
// first-run tutorial, and the take-off from the main menu's play button.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game_fixture.hpp"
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
