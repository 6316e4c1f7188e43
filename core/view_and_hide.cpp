/*
 * Moves the view's top from the player's height, one step per frame. A slide starts only when the
 * top rests exactly on a stop, so a crossing back in mid-slide waits until the slide ends. The
 * exact comparisons hold because the moves add up: 16 * 30 = 480 and 480 + 16 * 34 = 1024.
 */
#include "core/view_and_hide.hpp"

#include <algorithm>

#include "core/base/media.hpp"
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
  if (g().pause == pause_state::paused) return;
  rt::World& w = world();
  double& top = w.view().y;
  double boss = w.value_of<master>(&master::klara_bossen, boss_state::not_beaten);
  if (boss == boss_state::bursting) return;  // frozen while the boss explodes
  if (boss >= boss_state::beaten) {
    // Back to the air stop: never past it.
    top -= std::min(30.0, top);
    return;
  }
  const player* p = w.first<player>();
  if (!p || p->dying != dying_state::alive) return;
  double y = p->y;
  // The first move follows in the same step, so the timer set to 16 closes the slide after its
  // sixteenth move.
  auto slide = [&](double change) {
    zone_change = change;
    timers.set(timer::slide_end, 16);
  };
  if (y > media::surface && top == kStopAir) slide(zone_change_state::air_to_water);
  if (zone_change == zone_change_state::air_to_water) top += 30;
  if (y < media::surface && top == kStopWater) slide(zone_change_state::water_to_air);
  if (zone_change == zone_change_state::water_to_air) top -= 30;
  if (y > media::ground && top == kStopWater) slide(zone_change_state::water_to_ground);
  if (zone_change == zone_change_state::water_to_ground) top += 34;
  if (y < media::ground && top == kStopUnderground) {
    slide(zone_change_state::ground_to_water);
    // Shown as the slide up begins, since they come into view before it ends; on_timer hides them
    // only once the view rests underground.
    show_skylines(w, true);
  }
  if (zone_change == zone_change_state::ground_to_water) top -= 34;
}

void view_and_hide::on_timer(int k) {
  if (static_cast<timer>(k) != timer::slide_end) return;
  zone_change = zone_change_state::none;
  if (world().view().y == kStopUnderground) show_skylines(world(), false);
}

}  // namespace game
