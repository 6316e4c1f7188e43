/*
 * Each step and each draw asks showing() for the lowest-indexed requested achievement, so both
 * agree on one notice without storing which it is. The step starts the timer once per notice,
 * guarded by the waiting flag, and the timer clears the requests of every notice already shown.
 * Requests still waiting survive that clearing and get their own turn.
 */
#include "extras/achievement_screen.hpp"

namespace game {

void achievement_screen::on_create() {
  pausable = false;
  visa_achievement.fill(visa_achievement_state::idle);
  visat_achievement.fill(visat_achievement_state::waiting);
}

// If 5 is on show and 2 is requested, 2 takes over at once with a full 90 frames; a request for 7
// would wait until 5 has ended.
int achievement_screen::showing() const {
  for (int i = 0; i < kAchievements; ++i)
    if (visa_achievement[static_cast<size_t>(i)] == visa_achievement_state::requested) return i;
  return -1;
}

void achievement_screen::on_step() {
  int i = showing();
  if (i < 0) return;
  if (visat_achievement[static_cast<size_t>(i)] == visat_achievement_state::waiting) {
    visat_achievement[static_cast<size_t>(i)] = visat_achievement_state::shown;
    timers.set(timer::notice_end, 90);  // replaces any notice still counting
  }
}

void achievement_screen::on_timer(int k) {
  if (static_cast<timer>(k) != timer::notice_end) return;
  // Ends the notice on screen and every notice it interrupted.
  for (int i = 0; i < kAchievements; ++i)
    if (visat_achievement[static_cast<size_t>(i)] == visat_achievement_state::shown)
      visa_achievement[static_cast<size_t>(i)] = visa_achievement_state::idle;
}

void achievement_screen::on_draw_screen(rt::Draw& d) {
  int i = showing();
  if (i < 0) return;
  const State& s = g();
  const rt::View& v = world().view();
  // With ads at 1 the whole notice moves down 100.
  double drop = s.ads == 1 ? 100 : 0;
  double mid = v.w / 2.0;
  rt::Assets& a = world().assets();
  d.sprite(a.find_sprite("menu_photo_frame"), 0, mid - 186, 36 + drop, 0.75, 0.75);
  d.sprite(a.find_sprite("menu_photo"), kAchievementTable[static_cast<size_t>(i)].photo, mid - 186, 36 + drop, 0.75,
           0.75);
  d.text(s.font_text, s.text("text_achievement"), mid - 80, 49 + drop, rt::HAlign::left, rt::VAlign::top, 0.75);
  d.text(s.font_text, s.text("text_achievement_" + std::string(kAchievementTable[static_cast<size_t>(i)].key)),
         mid - 80, 88 + drop, rt::HAlign::left, rt::VAlign::top, 0.75);
}

}  // namespace game
