#include "extras/achievement_menu_screen.hpp"

#include <string>

#include "core/base/sounds.hpp"
#include "extras/achievement_controller.hpp"
#include "menus/menu_button.hpp"
#include "player/player.hpp"
#include "menus/menu_plate.hpp"

namespace game {

namespace {

constexpr double kHalfWidth = 256;
constexpr rt::Rgb kFaint{128, 128, 128};

double arrow_row_top(double y) { return plate_row_top(y, achievement_menu_screen::kPerPage + 1); }

// A run is in progress and has not ended yet.
bool in_running_run(rt::World& w) {
  const rt::Instance* m = run_control(w).controller_instance(w);
  if (!m || m->visible) return false;
  const player* p = w.first<player>();
  return !p || p->dying < dying_state::ended;
}

}  // namespace

int achievement_menu_screen::entry(int p, int k) {
  int place = kPerPage * (p - 1) + k;
  for (int i = 0; i < kAchievements; ++i)
    if (kAchievementTable[static_cast<size_t>(i)].place == place) return i;
  return -1;
}

void achievement_menu_screen::on_create() {
  pausable = false;
  rt::World& w = world();
  // Opened from the pause menu: bring the percentages up to the counts of
  // this run so far. At the quay and after the run's end they already are.
  if (in_running_run(w)) achievement_controller::send(w, achievement_controller::event::progress_refresh);
  page = kFirstPage;
  arrow_left_scale = arrow_right_scale = button_scale::rest;
}

void achievement_menu_screen::on_step() {
  rt::World& w = world();
  if (!w.touch_pressed()) return;
  double tx = w.touch_x(), ty = w.touch_y();
  double top = arrow_row_top(y) + vy(w);
  if (!rt::inside_strict(tx, ty, x - kHalfWidth, top, x + kHalfWidth, top + kPlateRow)) return;
  if (tx > x) {
    if (page >= kPages) return;
    page += 1;
    arrow_right_scale = button_scale::pressed;
  } else {
    if (page <= kFirstPage) return;
    page -= 1;
    arrow_left_scale = button_scale::pressed;
  }
  w.audio().play(snd::sound_menu_click);
  timers.set(timer::release_arrows, 2);
}

void achievement_menu_screen::on_timer(int k) {
  if (static_cast<timer>(k) != timer::release_arrows) return;
  arrow_left_scale = arrow_right_scale = button_scale::rest;
}

void achievement_menu_screen::on_draw_screen(rt::Draw& d) {
  const State& s = g();
  const rt::Assets& a = world().assets();

  draw_plate(d, a, x, y, kPerPage, 1);  // the last row holds the page arrows
  double arrows_top = arrow_row_top(y);
  d.text(s.font_text, s.text("text_achievements"), x, y + 39, rt::HAlign::center, rt::VAlign::middle, 1);

  rt::SpriteId mount = a.find_sprite("menu_photo_frame");
  rt::SpriteId photo = a.find_sprite("menu_photo");
  int p = static_cast<int>(page);
  for (int k = 1; k <= kPerPage; ++k) {
    double top = plate_row_top(y, k);
    // The picture's top-left corner; at half size it is 64 pixels square and
    // its mount lines up with the row's inner panel.
    double px = x - kHalfWidth + 16, py = top + 3;
    d.sprite(mount, 0, px, py, 0.5, 0.5);
    int i = entry(p, k);
    if (i < 0) continue;
    const AchievementInfo& info = kAchievementTable[static_cast<size_t>(i)];
    std::string key(info.key);
    if (s.achievement[static_cast<size_t>(i)] == 1) {
      d.sprite(photo, info.photo, px, py, 0.5, 0.5);
    } else {
      d.sprite(photo, 0, px, py, 0.5, 0.5, 0, rt::kBlack);
      d.text(s.font_text, "?", px + 32, py + 32, rt::HAlign::center, rt::VAlign::middle, 1);
      // The number font's ';' is its per-cent sign. It stands on the name's
      // line, so the longest descriptions run on under it.
      d.text(s.font_numbers, rt::number_text(s.p_achievement[static_cast<size_t>(i)]) + ";", x + kHalfWidth - 22,
             top + 25, rt::HAlign::right, rt::VAlign::middle, 0.6);
    }
    double tx = px + 64 + 12;
    d.text(s.font_text, s.text("text_achievement_" + key), tx, top + 23, rt::HAlign::left, rt::VAlign::middle, 0.5);
    d.text(s.font_text, s.text("text_achievement_" + key + "_desc"), tx, top + 48, rt::HAlign::left,
           rt::VAlign::middle, 0.4);
  }

  rt::SpriteId arrow = a.find_sprite("menu_button_arrow_sprite");
  double ay = arrows_top + kPlateRow / 2;
  bool first = p <= kFirstPage, last = p >= kPages;
  d.sprite(arrow, 0, x - kHalfWidth / 2, ay, arrow_left_scale, arrow_left_scale, 180, first ? kFaint : rt::kWhite,
           first ? 0.5 : 1);
  d.sprite(arrow, 0, x + kHalfWidth / 2, ay, arrow_right_scale, arrow_right_scale, 0, last ? kFaint : rt::kWhite,
           last ? 0.5 : 1);
}

}  // namespace game
