/*
 * Builds what a run's end shows and runs the buttons that lead away from it. Replay and exit split
 * their work: the press leaves the run and disarms rival buttons, and the timed action restarts
 * the room. The back buttons do their work in the timed action, removing the screen they belong to
 * and building the one to return to. What gets built depends on the shared State, such as the hint
 * state and whether mission equals mission_current, and on the run's controller, which may be
 * null.
 */
#include "menus/run_end_buttons.hpp"

#include "core/base/save.hpp"
#include "core/base/sounds.hpp"
#include "extras/achievement_menu_screen.hpp"
#include "extras/logo_credits.hpp"
#include "extras/result_plates.hpp"
#include "extras/workshop_hints.hpp"
#include "menus/menu_button_upgrade.hpp"
#include "menus/screen_buttons.hpp"
#include "menus/switches.hpp"
#include "missions/menu_mission_reward.hpp"
#include "missions/mission_completed.hpp"

namespace game {

namespace {

// A run is being left: the pause button no longer resumes it, and no other
// button of the screen may act over the restart.
void leaving_run(rt::World& w, const rt::Instance& self) {
  run_control(w).each_pause_button(w, [](pause_button_vars& b) { b.leaving = 1; });
  auto stop = [&]<class T>(T& b) {
    // The pressed button must keep its timer: press() arms it before calling pressed(), so
    // stopping it here would cancel the restart this press asked for.
    if (&b == &self) return;
    b.timers.stop(T::timer::action);
    b.image_xscale = b.image_yscale = button_scale::rest;
  };
  w.each<menu_button_exit>(stop);
  w.each<menu_button_replay>(stop);
  w.each<menu_button_replay_small>(stop);
  w.each<menu_button_upgrade>(stop);
}

// A workshop hint over the result screen: the plate ignores touches and
// inert pictures stand in for replay and exit.
template <class Hint>
void cover_results(rt::World& w) {
  // menu_button_back_to_results sets this back to 1 when the player returns from the workshop.
  if (master_vars* m = run_control(w).controller(w)) m->result_screen_active = 0;
  w.create<Hint>(0, 0);
  w.create<fake_pause_buttons>(0, 0);
}

}  // namespace

void create_result_set(rt::World& w) {
  const State& s = state_of(w);
  w.create<menu_button_upgrade>(vw(w) - 1, vy(w) + vh(w) - 70);
  create_in_way_back_place<menu_button_exit>(w);
  // With either setting on, the plate starts 35 pixels higher, at 190 instead of 155 above the
  // middle.
  bool services = s.game_setting_ios != 0 || s.game_setting_google_play != 0;
  w.create<result_screen>(vw(w) / 2, vh(w) / 2 - (services ? 190 : 155));  // a screen-layer y
  if (s.mission == s.mission_current) w.create<menu_button_replay>(vw(w) - 70, vy(w) + 138);
}

void create_run_end_set(rt::World& w) {
  State& s = state_of(w);
  if (s.visa_hint_workshop == visa_hint_workshop_state::first_due) {
    cover_results<menu_hint_workshop>(w);
  } else {
    if (s.mission == s.mission_current) w.create<menu_button_replay>(vw(w) - 70, vy(w) + 138);
    create_in_way_back_place<menu_button_exit>(w);
  }
  // This value is short-lived: the workshop plate created below runs check_afford_new_gadget,
  // which stores the next-level test in the same flag.
  save_setting(s, &State::afford_new_gadget, "tutorial", "afford_new_gadget_on", affords_first_level(s));
  if (workshop_hint_due(s) == 2) {
    cover_results<menu_hint_workshop2>(w);
    // Replay and exit may have been created above, before the second hint was known to be due, so
    // they are removed again in favour of the pictures.
    w.destroy_all<menu_button_replay>();
    w.destroy_all<menu_button_exit>();
  }
  w.create<menu_button_upgrade>(vw(w) - 1, vy(w) + vh(w) - 70);
  bool services = s.game_setting_ios != 0 || s.game_setting_google_play != 0;
  w.create<result_screen>(vw(w) / 2, vh(w) / 2 - (services ? 190 : 155));  // a screen-layer y
}

namespace {

// A press on replay or exit: the run is left at once, and a replay hides its
// button and asks the restarted room to start a run at once.
void leave_by(rt::Instance& self, bool stop_songs, bool replay) {
  rt::World& w = self.world();
  State& s = state_of(w);
  leave_run(w, stop_songs, s.score_current, s.score_current);
  if (replay) {
    // Hidden rather than destroyed, because the button's own timer still has to fire act() and
    // restart the room.
    self.visible = false;
    s.autostart = 1;
  }
  leaving_run(w, self);
}

}  // namespace

void menu_button_replay::pressed() { leave_by(*this, /*stop_songs=*/false, /*replay=*/true); }

void menu_button_replay::act() { world().restart_room(); }

void menu_button_replay_small::pressed() { leave_by(*this, /*stop_songs=*/true, /*replay=*/true); }

void menu_button_replay_small::act() { world().restart_room(); }

void menu_button_exit::pressed() { leave_by(*this, /*stop_songs=*/true, /*replay=*/false); }

void menu_button_exit::act() { world().restart_room(); }

void menu_button_back_from_reward::created() {
  // Hiding alone would not be enough: accepts_press() reads fungerande for both the touch and the
  // back key, so neither counts until the wake timer fires.
  fungerande = fungerande_state::deaf;
  visible = false;
  timers.set(timer::wake, 15);
}

void menu_button_back_from_reward::other_timer(int k) {
  if (static_cast<timer>(k) != timer::wake) return;
  fungerande = fungerande_state::working;
  visible = true;
}

void menu_button_back_from_reward::act() {
  rt::World& w = world();
  w.destroy_all<menu_mission_reward>();
  w.destroy_all<klarat_spelet>();
  // The run's mission catches up with the open one, so the mission == mission_current tests that
  // allow a replay hold again.
  g().mission_current = g().mission;
  run().build_main_menu(w);
}

void menu_button_back_to_highscore::act() {
  rt::World& w = world();
  State& s = g();
  w.destroy_all<achievement_menu_screen>();
  master_vars* m = run().controller(w);
  if (m) m->hide_pause = 0;
  // No controller, or an idle one, means no run is under way, so the scores screen returns with a
  // way to the main menu. Otherwise the pause menu's buttons are rebuilt around the plate.
  if (!m || m->start == takeoff_state::idle) {
    w.create<highscore_screen>(vw(w) / 2, vy(w) + vh(w) / 2 - 155);
    create_in_way_back_place<menu_button_back_to_main>(w);
    return;
  }
  w.create<highscore_screen>(vw(w) / 2, vy(w) + vh(w) / 2 - 155);
  if (s.mission == s.mission_current) w.create<menu_button_replay_small>(vw(w) - 102, vy(w) + 302);
  w.create<menu_button_music>(vw(w) - 102, vy(w) + 482);
  w.create<menu_button_sound>(vw(w) - 102, vy(w) + 392);
  w.create<menu_button_exit>(vw(w) - 102, vy(w) + vh(w) - 68);
}

void menu_button_back_to_results::act() {
  rt::World& w = world();
  // Destroying the screen takes its arrow rows along, but the plate pieces need their own calls.
  // The achievement list is cleared too, as this button serves both screens.
  w.destroy_all<menu_upgrade>();
  w.destroy_all<menu_plate_head>();
  w.destroy_all<menu_plate_row2>();
  w.destroy_all<menu_plate_bottom>();
  w.destroy_all<achievement_menu_screen>();
  if (master_vars* m = run().controller(w)) m->result_screen_active = 1;
  create_result_set(w);
}

void menu_button_to_credits::act() {
  rt::World& w = world();
  w.create<end_credits_screen>(vw(w) / 2, vy(w) + vh(w) / 2 - 190);
  w.destroy_all<menu_mission_reward_boss>();
}

void menu_button_exit_from_credits::act() {
  world().audio().stop(snd::music_end);
  world().restart_room();
}

}  // namespace game
