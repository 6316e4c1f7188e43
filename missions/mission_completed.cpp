/*
 * Shows a panel with two rows and turns a touch into either resuming the run or leaving it.
 * on_create lays out the plates, on_step picks a row from the touch, and on_draw uses the button
 * scales that on_step changed. Resuming is handed to the run object at once, while leaving waits
 * on a timer whose handler calls leave_run and then restarts the room.
 */
#include "missions/mission_completed.hpp"

#include "core/base/sounds.hpp"
#include "extras/achievement_controller.hpp"
#include "menus/screen_buttons.hpp"
#include "rt/types.hpp"

namespace game {

void leave_run(rt::World& w, bool stop_songs, double score_gamecenter, double score_services) {
  State& s = state_of(w);
  if (stop_songs) run_control(w).stop_music(w);
  rt::GameServices& gs = w.services();
  if (s.use_gamecenter == 1 && score_gamecenter > 0 && gs.available()) gs.post_score(kLeaderboardIos, score_gamecenter);
  if (s.use_gameservices == 1 && gs.available()) gs.post_score(kLeaderboardAndroid, score_services);
  achievement_controller::send(w, achievement_controller::event::unlock_check);
  achievement_controller::send(w, achievement_controller::event::progress_sync);
}

void mission_completed::on_create() {
  pausable = false;
  world().audio().play(snd::sound_menu_plate);
  button1_scale = button2_scale = button_scale::rest;
  world().create<menu_plate_row1>(x, y + 78);
  world().create<menu_plate_row1>(x, y + 148);
  world().create<menu_plate_head>(x, y);
  world().create<menu_plate_bottom>(x, y + 218);
}

void mission_completed::on_step() {
  rt::World& w = world();
  if (!w.touch_pressed()) return;
  double tx = w.touch_x(), ty = w.touch_y();
  // The touch area covers both rows, 140 tall and split at y + 148 into two of 70. With y = 100, a
  // touch at 247 continues and one at 248 returns.
  if (!rt::inside_strict(tx, ty, x - 256, y + 78, x + 256, y + 218)) return;
  w.audio().play(snd::sound_menu_back);
  if (ty < y + 148) {
    run().resume_after(w, 2);  // Continue
    button1_scale = button_scale::pressed;
  } else {
    button2_scale = button_scale::pressed;
    // The delay leaves time for the pressed arrow to be drawn before the room restarts.
    timers.set(timer::leave, 2);
  }
}

void mission_completed::on_timer(int k) {
  if (static_cast<timer>(k) != timer::leave) return;
  const State& s = g();
  // The scores are read and posted before the restart; the two boards get different values,
  // score_current and score.
  leave_run(world(), true, s.score_current, s.score);
  world().restart_room();
}

void mission_completed::on_draw(rt::Draw& d) {
  const State& s = g();
  rt::Assets& a = world().assets();
  rt::SpriteId icons = a.find_sprite("menu_mission_completed_sprite");
  rt::SpriteId arrow = a.find_sprite("menu_button_arrow_sprite");
  d.sprite(icons, 0, x - 220, y + 113);
  d.sprite(icons, 1, x - 220, y + 183);
  d.text(s.font_text, s.text("text_mission_completed"), x, y + 39, rt::HAlign::center, rt::VAlign::middle, 1);
  d.text(s.font_text, s.text("text_mission_continue"), x - 180, y + 113, rt::HAlign::left, rt::VAlign::middle, 0.75);
  d.text(s.font_text, s.text("text_mission_return"), x - 180, y + 183, rt::HAlign::left, rt::VAlign::middle, 0.75);
  d.sprite(arrow, 0, x + 226, y + 113, button1_scale, button1_scale);
  d.sprite(arrow, 0, x + 226, y + 183, button2_scale, button2_scale);
}

}  // namespace game
