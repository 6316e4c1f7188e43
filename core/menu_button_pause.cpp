/*
 * Runs the pause as a handshake over two frames. A press, a touch near the top or an outside
 * request sets the toggle timer; when it fires, the menu is built or removed and pause_click is
 * raised. The next begin step consumes pause_click, flips the shared pause state and freezes or
 * restores the pausable instances. A suspended app skips the request and does all of it in one
 * begin step. The end step then sets the button, and a menu just built, against the view.
 */
#include "core/menu_button_pause.hpp"

#include "core/master.hpp"
#include "core/base/save.hpp"
#include "core/base/sounds.hpp"
#include "core/base/volume_presets.hpp"
#include "extras/result_plates.hpp"
#include "menus/menu_button.hpp"
#include "menus/run_end_buttons.hpp"
#include "menus/screen_buttons.hpp"
#include "menus/switches.hpp"
#include "missions/menu_mission_description.hpp"
#include "missions/mission_completed.hpp"
#include "player/player.hpp"

namespace game {

// Covers the ordinary menu and the mission_completed panel alike, so callers need not know which
// of the two was built.
void remove_pause_menu(rt::World& w) {
  w.destroy_all<menu_button_replay_small>();
  w.destroy_all<menu_button_sound>();
  w.destroy_all<menu_button_music>();
  w.destroy_all<menu_button_exit>();
  w.destroy_all<highscore_screen>();
  w.destroy_all<menu_mission_description>();
  w.destroy_all<mission_completed>();
  w.destroy_all<menu_plate_head>();
  w.destroy_all<menu_plate_row1>();
  w.destroy_all<menu_plate_bottom>();
}

namespace {

// Without a master the fallback not_beaten makes this false; the >= also takes in the states after
// bursting.
bool boss_beaten(rt::World& w) {
  return w.value_of<master>(&master::klara_bossen, boss_state::not_beaten) >= boss_state::bursting;
}

// A run counts as in progress while the master exists and is invisible; no master means no run.
bool run_in_progress(rt::World& w) {
  const master* m = w.first<master>();
  return m && !m->visible;
}

// Visits instances of any type and picks out those that carry pause fields and have pausable set,
// so a type opts out by clearing that flag, as this button does.
template <class F>
void each_pausable(rt::World& w, F&& f) {
  w.each_instance([&](rt::Instance& i) {
    if (auto* p = dynamic_cast<pause_fields*>(&i); p && p->pausable) f(i, *p);
  });
}

}  // namespace

void menu_button_pause::on_create() {
  pausable = false;
  sprite = world().assets().find_sprite("menu_button_pause_sprite");
}

// Changes no pause state itself: it only arms the timer that does.
void menu_button_pause::press() {
  rt::World& w = world();
  // Nothing pauses once the boss is beaten, and nothing resumes a run whose
  // leaving is already under way.
  if (leaving == 1 || boss_beaten(w)) return;
  image_xscale = image_yscale = 0.75;
  w.audio().play(snd::sound_menu_click);
  timers.set(timer::press_end, 2);
  // Drops a pending completion request, so the coming toggle counts as a plain press even when the
  // game is paused.
  completion_request = 0;
  if (run_in_progress(w)) {
    if (w.value_of<player>(&player::dying, dying_state::alive) < dying_state::plate) {
      timers.set(timer::toggle, 1);
    } else {
      // From the plate state on there is nothing left to pause, and the button ends the run
      // instead.
      w.each<player>([](player& p) { p.end_run_next_frame(); });
    }
  } else {
    timers.set(timer::toggle, 1);
  }
}

void menu_button_pause::on_touch_press() { press(); }

void menu_button_pause::on_back_key() {
  // While paused the key does nothing here: it can open the menu but not close it.
  if (g().pause == pause_state::running) press();
}

void menu_button_pause::on_step() {
  State& s = g();
  rt::World& w = world();
  // With ads on, a release anywhere in the top 108 units of the view asks for a pause too, without
  // the click sound or the button's shrink.
  if (s.ads == 1 && w.touch_released() && s.pause == pause_state::running && w.touch_y() < vy(w) + 108 &&
      leaving == 0 && !boss_beaten(w)) {
    if (!run_in_progress(w) || w.value_of<player>(&player::dying, dying_state::alive) < dying_state::plate)
      timers.set(timer::toggle, 1);
  }
}

void menu_button_pause::on_end_step() {
  const State& s = g();
  rt::World& w = world();
  // Judged by the sprite and not by the pause state, because the sprite changes in the frame the
  // menu is built, one frame before a requested pause takes hold.
  bool menu_open = sprite == w.assets().find_sprite("menu_button_play_sprite");
  y = vy(w) + (s.ads == 1 ? 128 : (menu_open ? 138 : 68));
  if (pause_mission_completed == 1 || w.value_of<master>(&master::hide_pause, 0.0) == 1) y = -200;
  if (menu_to_place_) {
    // A camera slide in the frame the menu was built in moves it with the
    // view; the pause that follows holds the view still.
    menu_to_place_ = false;
    double moved = vy(w) - built_at_top_;
    // If the camera moved 30 down since the build, each instance with a serial in the half-open
    // range moves 30 down too.
    if (moved != 0) {
      w.each_instance([&](rt::Instance& i) {
        if (i.serial() >= built_from_ && i.serial() < built_to_) i.y += moved;
      });
    }
  }
}

void menu_button_pause::resume_menus() {
  rt::World& w = world();
  remove_pause_menu(w);
  sprite = w.assets().find_sprite("menu_button_pause_sprite");
  if (g().sound_toggle == 1) w.create<sound_on_object>(0, 0);
}

void menu_button_pause::on_timer(int k) {
  State& s = g();
  rt::World& w = world();
  if (static_cast<timer>(k) == timer::press_end) {
    image_xscale = image_yscale = 1;
    return;
  }
  if (static_cast<timer>(k) != timer::toggle) return;
  bool completion = completion_request == 1;
  completion_request = 0;
  if (completion && s.pause == pause_state::paused) {
    // The goal was met just as the pause menu opened: the panel takes the
    // menu's place and the game stays paused.
    remove_pause_menu(w);
    w.create<mission_completed>(vw(w) / 2, vy(w) + vh(w) / 2 - 85);
    return;
  }
  // The pause state still holds its old value for the rest of this frame; on_begin_step flips it
  // in the next one.
  pause_click = 1;
  if (s.pause == pause_state::running) {
    on_user_event(static_cast<int>(event::build_menu));
  } else {
    // Cleared so that the next pause builds the ordinary menu and on_end_step stops parking the
    // button at -200.
    pause_mission_completed = 0;
    w.audio().play(snd::sound_menu_start);
    resume_menus();
  }
}

void menu_button_pause::on_begin_step() {
  State& s = g();
  rt::World& w = world();
  bool suspended = w.suspended();
  if (s.pause == pause_state::running && (pause_click == 1 || suspended)) {
    const player* p = w.first<player>();
    if ((p && p->dying > dying_state::hit) || boss_beaten(w)) {
      // No pause over the mission plate, the result plate or the boss's win:
      // a menu built in the frame before is taken away again.
      if (pause_click == 1) {
        pause_click = 0;
        resume_menus();
      }
      return;
    }
    if (suspended) {
      // A pending request is dropped; the menu (or the panel) is built here
      // unless the request built it in the frame before.
      timers.set(timer::toggle, -1);
      completion_request = 0;
      // pause_click at 1 means the timer has already built the menu; building again would double
      // it.
      if (pause_click != 1) on_user_event(static_cast<int>(event::build_menu));
    }
    pause_click = 0;
    s.pause = pause_state::paused;
    each_pausable(w, [](rt::Instance& i, pause_fields& f) { freeze(i, f); });
  } else if (s.pause == pause_state::paused && pause_click == 1) {
    pause_click = 0;
    s.pause = pause_state::running;
    each_pausable(w, [](rt::Instance& i, pause_fields& f) { restore(i, f); });
  }
  // Repeated in each paused frame, as the timers need holding every time. The suspended test
  // matters when a resume and a suspension meet: the state is running again, yet the timers still
  // wait.
  if (s.pause == pause_state::paused || suspended) {
    each_pausable(w, [](rt::Instance& i, pause_fields&) { i.timers.hold_running(); });
  }
}

void menu_button_pause::on_user_event(int n) {
  if (static_cast<event>(n) != event::build_menu) return;
  State& s = g();
  rt::World& w = world();
  sprite = w.assets().find_sprite("menu_button_play_sprite");
  menu_to_place_ = true;
  // Read before the first creation and again after the last, the serial counter brackets exactly
  // what this build made.
  built_from_ = w.next_serial();
  built_at_top_ = vy(w);
  if (pause_mission_completed == 1) {
    w.create<mission_completed>(vw(w) / 2, vy(w) + vh(w) / 2 - 85);
  } else {
    // A current mission other than mission_eternity gets its description and the replay button;
    // mission_eternity as the current one gets the replay button and the highscores; a mission
    // that is not the current one gets the highscores alone.
    if (s.mission == s.mission_current) {
      if (s.mission != mission_eternity) w.create<menu_mission_description>(vw(w) / 2, vy(w) + vh(w) / 2 - 85);
      w.create<menu_button_replay_small>(vw(w) - 102, vy(w) + 302);
    }
    if (s.mission != s.mission_current || s.mission == mission_eternity)
      w.create<highscore_screen>(vw(w) / 2, vy(w) + vh(w) / 2 - 155);
    w.create<menu_button_music>(vw(w) - 102, vy(w) + 482);
    w.create<menu_button_sound>(vw(w) - 102, vy(w) + 392);
    w.create<menu_button_exit>(vw(w) - 102, vy(w) + vh(w) - 68);
  }
  if (s.sound_toggle == 1) w.create<sound_off_menu_object>(0, 0);
  built_to_ = w.next_serial();
  bank_checkpoint(s);
}

}  // namespace game
