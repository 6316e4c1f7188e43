#include "core/view_and_hide.hpp"

#include <algorithm>

#include "core/master.hpp"
#include "player/player.hpp"
#include "world/start_scene.hpp"

namespace game {

namespace {
void show_skylines(rt::World& w, bool shown) {
  w.each<city_generator>([shown](city_generator& c) { c.visible = shown; });
  w.each<city_bg_generator>([shown](city_bg_generator& c) { c.visible = shown; });
}
}  // namespace

void view_and_hide::on_create() {
  join_pause(*this, *this);
}

void view_and_hide::on_step() {
  if (g().pause == 1) return;
  rt::World& w = world();
  double& top = w.view().y;
  double boss = w.value_of<master>(&master::klara_bossen, 0.0);
  if (boss == 1) return;  // frozen while the boss explodes
  if (boss >= 2) {
    // Back to the air stop: never past it.
    top -= std::min(30.0, top);
    return;
  }
  const player* p = w.first<player>();
  if (!p || p->dying != 0) return;
  double y = p->y;
  if (y > 640 && top == kStopAir) {
    zone_change = 12;
    timers.set(7, 16);
  }
  if (zone_change == 12) top += 30;
  if (y < 640 && top == kStopWater) {
    zone_change = 21;
    timers.set(7, 16);
  }
  if (zone_change == 21) top -= 30;
  if (y > 1124 && top == kStopWater) {
    zone_change = 23;
    timers.set(7, 16);
  }
  if (zone_change == 23) top += 34;
  if (y < 1124 && top == kStopUnderground) {
    zone_change = 32;
    show_skylines(w, true);
    timers.set(7, 16);
  }
  if (zone_change == 32) top -= 34;
}

void view_and_hide::on_timer(int k) {
  if (k != 7) return;
  zone_change = 0;
  if (world().view().y == kStopUnderground) show_skylines(world(), false);
}

}  // namespace game
