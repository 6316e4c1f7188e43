// A player's round through the game, played headless by touching what stands
// on the screen: the main menu, a purchase in the workshop, the sound and
// music switches, a run flown until it ends (or left through the pause menu),
// and the way back to the main menu. Each step returns false when what it
// waits for does not come within its frames, so damaged saves or a killed
// game can be driven through the same moves.
#pragma once

#include <functional>
#include <string>

#include "core/menu_button_pause.hpp"
#include "headless/harness.hpp"
#include "menus/gadget_page.hpp"
#include "menus/menu_upgrade.hpp"
#include "menus/run_end_buttons.hpp"
#include "menus/screen_buttons.hpp"
#include "menus/switches.hpp"
#include "missions/mission_completed.hpp"
#include "player/player.hpp"

namespace game::play {

class Round {
 public:
  explicit Round(rt::headless::Harness& h) : h_(h) {}

  // Called just before each press of a buy box.
  std::function<void()> before_buy_press;

  rt::World& w() { return h_.world(); }
  bool until(const std::function<bool()>& cond, int frames) { return h_.run_until(cond, frames) >= 0; }

  template <class T>
  bool tap_on() {
    T* t = w().first<T>();
    if (!t) return false;
    h_.tap(t->x, t->y - w().view().y);
    return true;
  }

  bool at_main_menu() { return w().exists<menu_button_scores>(); }
  bool to_main_menu(int frames = 400) { return at_main_menu() || until([&] { return at_main_menu(); }, frames); }

  // From the main menu: opens gadget n's page and presses its buy box.
  bool buy(int n, int presses) {
    if (!to_main_menu()) return false;
    const rt::View& v = w().view();
    h_.tap(v.w - 100, v.h - 35);  // the workshop plate
    if (!until([&] { return w().exists<menu_upgrade>(); }, 10)) return false;
    h_.run(2);
    menu_upgrade& u = *w().first<menu_upgrade>();
    h_.tap(n < 5 ? u.x - 128 : u.x + 128, u.y + 113 + 70 * (n % 5) - w().view().y);
    if (!until([&] { return count_gadget_pages(w()) == 1; }, 10)) return false;
    h_.run(1);
    rt::Instance* page = nullptr;
    w().each_instance([&](rt::Instance& i) {
      if (i.type_name() == "menu_gadget_" + std::to_string(n)) page = &i;
    });
    if (!page) return false;
    for (int i = 0; i < presses; ++i) {
      if (before_buy_press) before_buy_press();
      h_.tap(page->x + 128, page->y + 183 - w().view().y);
      h_.run(3);
    }
    return back_to_main_menu();
  }

  // From the main menu: both switches on the extra screen, and back.
  bool switch_sound_and_music() {
    if (!to_main_menu() || !tap_on<menu_button_extra>()) return false;
    if (!until([&] { return w().exists<menu_button_sound>(); }, 10)) return false;
    h_.run(2);
    tap_on<menu_button_sound>();
    h_.run(3);
    tap_on<menu_button_music>();
    h_.run(3);
    return back_to_main_menu();
  }

  // From the main menu: the take-off, a run held in the air until it ends (a
  // pause on the way when asked), and the way back to the main menu. A run
  // that does not end in time is left through the pause menu.
  bool fly_a_run(bool pause_on_the_way) {
    if (!to_main_menu()) return false;
    if (!w().exists<menu_button_play>()) {
      if (!tap_on<menu_button_mission>()) return false;
      if (!until([&] { return w().exists<menu_button_play>(); }, 100)) return false;
      h_.run(2);
    }
    if (!tap_on<menu_button_play>()) return false;
    if (!until([&] { return w().exists<player>(); }, 400)) return false;
    if (pause_on_the_way) {
      h_.run(20);
      tap_on<menu_button_pause>();
      h_.run(5);
      tap_on<menu_button_pause>();
      h_.run(5);
    }
    // A goal met on the way pauses the run with the mission-completed panel:
    // its Continue goes on flying.
    auto ended = [&] { return !w().exists<player>() || w().first<player>()->dying > 0; };
    bool hit = false;
    for (int leg = 0; leg < 4 && !hit; ++leg) {
      h_.press(w().view().w / 2.0, w().view().h * 0.6);
      hit = until([&] { return ended() || w().exists<mission_completed>(); }, 1500) && ended();
      h_.release();
      if (!hit && !continue_past_panel()) break;
    }
    if (hit && until([&] { return !w().exists<player>() || w().first<player>()->dying == 3; }, 400)) {
      h_.run(20);
      return leave_results();
    }
    // Left through the pause menu's exit.
    tap_on<menu_button_pause>();
    if (!until([&] { return w().exists<menu_button_exit>(); }, 10)) return false;
    h_.run(2);
    tap_on<menu_button_exit>();
    return to_main_menu();
  }

  // The mission-completed panel's Continue, when the panel is up.
  bool continue_past_panel() {
    mission_completed* m = w().first<mission_completed>();
    if (!m) return false;
    h_.tap(m->x, m->y + 113 - w().view().y);
    return until([&] { return !w().exists<mission_completed>(); }, 10) && (h_.run(3), true);
  }

  // From the result screen, or anywhere the back key leads back from (the
  // reward panel of a completed mission included).
  bool leave_results() {
    for (int attempt = 0; attempt < 8 && !at_main_menu(); ++attempt) {
      if (!tap_on<menu_button_exit>() && !tap_on<menu_button_back_to_main>() &&
          !tap_on<menu_button_back_from_reward>())
        h_.back();
      until([&] { return at_main_menu(); }, 30);
    }
    return to_main_menu(200);
  }

  bool back_to_main_menu() {
    for (int attempt = 0; attempt < 6 && !at_main_menu(); ++attempt) {
      h_.back();
      until([&] { return at_main_menu(); }, 10);
    }
    return at_main_menu();
  }

 private:
  rt::headless::Harness& h_;
};

}  // namespace game::play
