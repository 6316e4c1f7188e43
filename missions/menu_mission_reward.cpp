/*
 * Runs the two panels shown after a completed mission. Both start hidden and are driven by timers
 * set in on_create: the show timer at 15 frames turns draw_on to shown, and until then on_draw
 * returns at once. The ordinary panel derives its picture, texts and bonus from mission_current at
 * each draw. The boss panel uses fixed texts and has two more timers, which restart the final song
 * and bring in the credits button.
 */
#include "missions/menu_mission_reward.hpp"

#include <array>

#include "core/base/sounds.hpp"
#include "menus/menu_plate.hpp"
#include "menus/run_end_buttons.hpp"

namespace game {

namespace {

// The picture of each mission from 1 to 49: its frame of menu_photo. Some
// pictures serve two missions.
constexpr std::array<int, 49> kMissionPhotos{
    0,  1,  2,  9,  8,  15, 5,  12, 17, 4,   // 1 to 10
    3,  13, 18, 14, 16, 6,  7,  10, 11, 6,   // 11 to 20
    27, 19, 9,  2,  4,  35, 30, 33, 28, 26,  // 21 to 30
    31, 25, 13, 12, 23, 29, 1,  32, 18, 22,  // 31 to 40
    0,  34, 21, 16, 20, 7,  24, 15, 8,       // 41 to 49
};
// The picture's top-left corner from the panel's point: at the left end of
// the two rows, centred on them.
constexpr double kPhotoLeft = -242, kPhotoTop = 84;
// The fraction is cut off before the test, and a number outside 1 to 50 falls back to "final", so
// a text key can still be formed.
std::string reward_stem(double mission) {
  int n = static_cast<int>(mission);
  return n >= 1 && n <= 50 ? std::string(kMissionNames[static_cast<size_t>(n - 1)]) : std::string("final");
}
}  // namespace

void menu_mission_reward::on_create() {
  pausable = false;
  draw_on = draw_on_state::hidden;
  timers.set(timer::show, 15);
}

void menu_mission_reward::on_timer(int k) {
  if (static_cast<timer>(k) == timer::show) show_plate(*this, draw_on);
}

int mission_photo(double mission) {
  // Whole numbers only: 2.5 gives -1 rather than the picture of mission 2. The range is tested
  // first, so the casts to int see only small values.
  if (mission < 1 || mission > static_cast<double>(kMissionPhotos.size()) || mission != static_cast<int>(mission))
    return -1;
  // Missions count from 1 and the table from 0: mission 11 reads entry 10, which is frame 3.
  return kMissionPhotos[static_cast<size_t>(mission) - 1];
}

// Mission 1 gives 50 and mission 49 gives 1250. It only computes the amount and changes no
// balance.
double menu_mission_reward::get_reward() const { return 25 + 25 * g().mission_current; }

void menu_mission_reward::on_draw(rt::Draw& d) {
  if (draw_on != draw_on_state::shown) return;
  const State& s = g();
  rt::Assets& a = world().assets();
  draw_plate(d, a, x, y, 2);
  // Frame 0 is a real picture, that of mission 1, so the test must be >= 0 and not a plain truth
  // test.
  if (int photo = mission_photo(s.mission_current); photo >= 0) {
    d.sprite(a.find_sprite("menu_photo_frame"), 0, x + kPhotoLeft, y + kPhotoTop);
    // Same corner as the frame and drawn after it, so the picture lies on top.
    d.sprite(a.find_sprite("menu_photo"), photo, x + kPhotoLeft, y + kPhotoTop);
  }
  d.text(s.font_text, s.text("text_reward_successful"), x, y + 39, rt::HAlign::center, rt::VAlign::middle, 0.85);
  std::string stem = reward_stem(s.mission_current);
  d.text(s.font_text, s.text("text_reward_" + stem + "1"), x - 100, y + 88, rt::HAlign::left, rt::VAlign::top, 0.5);
  d.text(s.font_text, s.text("text_reward_" + stem + "2"), x - 100, y + 116, rt::HAlign::left, rt::VAlign::top, 0.5);
  d.text(s.font_text, s.text("text_reward_bonus"), x - 100, y + 183, rt::HAlign::left, rt::VAlign::middle, 1);
  // Right aligned, so a longer amount grows to the left and stays on the plate.
  d.number(s.font_numbers, get_reward(), x + 226, y + 183, rt::HAlign::right, rt::VAlign::middle, 0.75);
}

// ---- the boss reward ----

void menu_mission_reward_boss::on_create() {
  pausable = false;
  draw_on = draw_on_state::hidden;
  if (g().music_toggle == 1) world().audio().loop(snd::music_end);
  timers.set(timer::show, 15);
  timers.set(timer::credits_button, 60);
  // The shortest of the three, so the song has been restarted before the plate appears.
  timers.set(timer::song_again, 2);
}

void menu_mission_reward_boss::on_timer(int k) {
  rt::World& w = world();
  switch (static_cast<timer>(k)) {
    case timer::song_again:
      // The final song alone: the songs, the rotation and the final song stop.
      run().stop_music(w);
      // Stopped before it is looped again so that two copies do not play over each other. The stop
      // does not depend on music_toggle, but the restart does.
      w.audio().stop(snd::music_end);
      if (g().music_toggle == 1) w.audio().loop(snd::music_end);
      break;
    case timer::show:
      w.audio().play(snd::sound_menu_plate);
      draw_on = draw_on_state::shown;
      break;
    case timer::credits_button:
      // The button is an object of its own, so it is made once here and not drawn by the panel.
      w.create<menu_button_to_credits>(vw(w) - 102, vy(w) + vh(w) - 158);
      break;
  }
}

void menu_mission_reward_boss::on_draw(rt::Draw& d) {
  if (draw_on != draw_on_state::shown) return;
  const State& s = g();
  const rt::Assets& a = world().assets();
  draw_plate(d, a, x, y, 5);
  d.sprite(a.find_sprite("menu_reward_boss_sprite"), 0, x, plate_row_top(y, 1));
  d.text(s.font_text, s.text("text_reward_final_head"), x, y + 39, rt::HAlign::center, rt::VAlign::middle, 0.85);
  // Row 5 is the last row of the plate drawn above with 5; the two numbers belong together.
  double last = plate_row_top(y, 5);
  d.text(s.font_text, s.text("text_reward_final1"), x - 230, last + 9, rt::HAlign::left, rt::VAlign::top, 0.5);
  d.text(s.font_text, s.text("text_reward_final2"), x - 230, last + 35, rt::HAlign::left, rt::VAlign::top, 0.5);
}

}  // namespace game
