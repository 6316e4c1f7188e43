/*
 * Creates a scrap piece with a random frame and pays for it when the machine takes it. Movement
 * and touch come from the collectible base, with take_sound and award as its hooks. The mission
 * goals read the machine's own running count.
 */
#include "hazards/pickup_scrap.hpp"

#include "core/base/sounds.hpp"
#include "hazards/bonus_score.hpp"
#include "hazards/pickup.hpp"
#include "missions/completion.hpp"
#include "missions/trackers.hpp"
#include "player/player.hpp"

namespace game {

void pickup_scrap::declare(rt::TypeDecl<pickup_scrap>& d) {
  d.name("pickup_scrap").z(depth::pickup);
  d.on_collision<player>(&pickup_scrap::touch_machine);
  d.on_collision<pickup, pickup_scrap>(&pickup_scrap::overlap_collectible);
}

void pickup_scrap::on_create() {
  rt::World& w = world();
  rt::Random& r = w.rng();
  sprite = w.assets().find_sprite("pickup_scrap_sprite");
  image_index = static_cast<double>(r.irandom(kFrames - 1));
  image_speed = 0;
  start(r.random(360), blobba_state::shrinking);
  image_blend = collectible_tint(y);
}

void pickup_scrap::on_step() { drift(left_bound, pulled); }

void pickup_scrap::overlap_collectible(rt::Instance& other) {
  // The new piece yields here, while a new pickup removes the piece, so the pickup stays whichever
  // came first.
  if (skapad == 0 && still_there(other)) destroy();
}

// One of four clinks, each as likely.
void pickup_scrap::take_sound() {
  rt::World& w = world();
  rt::Random& r = w.rng();
  int n = snd::sound_pickup_scrap4;
  // The chances are 1/4, then 3/4 of 1/3, then 1/2 of 1/2: a quarter each, with the last quarter
  // left for scrap4.
  if (r.chance(4)) {
    n = snd::sound_pickup_scrap1;
  } else if (r.chance(3)) {
    n = snd::sound_pickup_scrap2;
  } else if (r.chance(2)) {
    n = snd::sound_pickup_scrap3;
  }
  w.audio().play(n);
}

// The payout, whatever the machine's state by now: a point, a piece counted,
// and the scrap missions' goals.
void pickup_scrap::award() {
  rt::World& w = world();
  State& s = g();
  s.score += 1;
  double pieces = 0;
  // Reads the count after the increment, so the 50th piece itself meets a goal of 50; without a
  // machine, pieces stays 0 and meets none.
  w.each<player>([&](player& p) { pieces = p.pickups_nuts += 1; });
  // complete_mission comes last so that it runs only when mission and count both fit.
  if (s.mission_current == mission_maintenance && pieces >= kMaintenanceGoal &&
      complete_mission(w, mission_maintenance))
    w.set_timer_all<counter_maintenance>(counter_maintenance::timer::removal, kTrackerRemoval);
  if (s.mission_current == mission_lotsofbolts && pieces >= kLotsofboltsGoal &&
      complete_mission(w, mission_lotsofbolts))
    w.set_timer_all<counter_lotsofbolts>(counter_lotsofbolts::timer::removal, kTrackerRemoval);
  create_bonus_score(w, 1, x, y);
}

}  // namespace game
