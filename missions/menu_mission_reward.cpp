#include "missions/menu_mission_reward.hpp"

#include "core/base/sounds.hpp"
#include "menus/menu_plate.hpp"

namespace game {

namespace {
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

double menu_mission_reward::get_reward() const { return 25 + 25 * g().mission_current; }

void menu_mission_reward::on_draw(rt::Draw& d) {
  if (draw_on != draw_on_state::shown) return;
  const State& s = g();
  rt::Assets& a = world().assets();
  draw_plate(d, a, x, y, 2);
  d.text(s.font_text, s.text("text_reward_successful"), x, y + 39, rt::HAlign::center, rt::VAlign::middle, 0.85);
  std::string stem = reward_stem(s.mission_current);
  d.text(s.font_text, s.text("text_reward_" + stem + "1"), x - 100, y + 88, rt::HAlign::left, rt::VAlign::top, 0.5);
  d.text(s.font_text, s.text("text_reward_" + stem + "2"), x - 100, y + 116, rt::HAlign::left, rt::VAlign::top, 0.5);
  d.text(s.font_text, s.text("text_reward_bonus"), x - 100, y + 183, rt::HAlign::left, rt::VAlign::middle, 1);
  d.number(s.font_numbers, get_reward(), x + 226, y + 183, rt::HAlign::right, rt::VAlign::middle, 0.75);
}

}  // namespace game
