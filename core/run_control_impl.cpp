/*
 * Translates the run-control interface into lookups, creations and timer settings on live
 * instances. The pause calls never touch the pause state: they set the pause button's toggle
 * timer, and the button does the work when it fires. They share that one timer, so a later call
 * replaces an earlier one.
 */
#include "core/run_control_impl.hpp"

#include "core/master.hpp"
#include "core/menu_button_pause.hpp"
#include "core/music_controller.hpp"
#include "core/view_and_hide.hpp"

namespace game {

master_vars* CoreRunControl::controller(rt::World& w) { return w.first<master>(); }

rt::Instance* CoreRunControl::controller_instance(rt::World& w) { return w.first<master>(); }

void CoreRunControl::begin_takeoff(rt::World& w) {
  w.each<master>([](master& m) { m.timers.set(master::timer::exhaust, 1); });
}

void CoreRunControl::build_main_menu(rt::World& w) { w.user_event<master>(static_cast<int>(master::event::build_main_menu)); }

void CoreRunControl::create_pause_button(rt::World& w, double x, double y) { w.create<menu_button_pause>(x, y); }

void CoreRunControl::remove_pause_button(rt::World& w) { w.destroy_all<menu_button_pause>(); }

void CoreRunControl::each_pause_button(rt::World& w, const std::function<void(pause_button_vars&)>& f) {
  w.each<menu_button_pause>([&](menu_button_pause& b) { f(b); });
}

// The first flag makes the menu build produce the panel; the second makes a toggle that finds the
// game already paused swap the menu for the panel instead of resuming.
void CoreRunControl::request_completion_pause(rt::World& w, double frames) {
  w.each<menu_button_pause>([frames](menu_button_pause& b) {
    b.timers.set(menu_button_pause::timer::toggle, frames);
    b.pause_mission_completed = 1;
    b.completion_request = 1;
  });
}

void CoreRunControl::cancel_pause_request(rt::World& w) {
  w.each<menu_button_pause>([](menu_button_pause& b) { b.timers.set(menu_button_pause::timer::toggle, -1); });
}

// This is the same toggle as a press, so it resumes only if the game is paused when it fires.
void CoreRunControl::resume_after(rt::World& w, double frames) { w.set_timer_all<menu_button_pause>(menu_button_pause::timer::toggle, frames); }

void CoreRunControl::create_camera(rt::World& w) { w.create<view_and_hide>(0, 0); }

void CoreRunControl::create_music(rt::World& w) { w.create<music_controller>(0, 0); }

// The game:: prefix is needed: the bare name would find this member first.
void CoreRunControl::stop_music(rt::World& w) { game::stop_music(w); }

}  // namespace game
