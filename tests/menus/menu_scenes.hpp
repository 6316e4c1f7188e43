// Helpers for the menu scenario tests: a launch that reaches the first main
// menu, taps on instances, and counts of sounds played.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game_fixture.hpp"
#include "menus/screen_buttons.hpp"

namespace game::testing {

inline rt::headless::HarnessConfig menu_config(rt::Size display = {1280, 720}, std::string language = "en") {
  rt::headless::HarnessConfig cfg;
  cfg.display = display;
  cfg.language = std::move(language);
  return cfg;
}

// Runs a launched game until the first main menu stands (room frame 91).
inline void to_main_menu(Launch& l) {
  int f = l.h->run_until([&] { return l.w().exists<menu_button_scores>(); }, 200);
  ASSERT_GE(f, 0) << "no main menu";
}

// How many times sound n was started since the log was last cleared.
inline int plays(Launch& l, int n) {
  int c = 0;
  for (const rt::AudioLogEntry& e : l.h->audio().log())
    if (e.sound == n && (e.op == rt::AudioLogEntry::Op::play || e.op == rt::AudioLogEntry::Op::loop)) ++c;
  return c;
}

// A tap on the instance's own point (the middle of a round button).
template <class T>
int tap_on(Launch& l) {
  T* t = l.w().first<T>();
  EXPECT_NE(t, nullptr);
  if (!t) return -1;
  return l.h->tap(t->x, t->y - l.w().view().y);
}

}  // namespace game::testing
