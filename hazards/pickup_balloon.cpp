/*
 * Sends in a balloon of random colour and counts it for its mission once the machine takes it. The
 * collectible base supplies start, drift and touch_machine, and has take_sound and award as its
 * hooks. While skapad is 0, an overlap removes either the collectible underneath or, at a laser
 * gate, the balloon.
 */
#include "hazards/pickup_balloon.hpp"

#include "core/base/sounds.hpp"
#include "hazards/laser_gates.hpp"
#include "hazards/pickup.hpp"
#include "hazards/pickup_scrap.hpp"
#include "missions/trackers.hpp"
#include "player/player.hpp"

namespace game {

void pickup_balloon::declare(rt::TypeDecl<pickup_balloon>& d) {
  d.name("pickup_balloon").z(depth::pickup);
  d.on_collision<player>(&pickup_balloon::touch_machine);
  d.on_collision<pickup, pickup_scrap>(&pickup_balloon::overlap_collectible);
  on_gate_spark_or_beam(d, &pickup_balloon::overlap_gate);
}

void pickup_balloon::on_create() {
  rt::World& w = world();
  rt::Random& r = w.rng();
  sprite = w.assets().find_sprite("pickup_sprite");
  // Three colours, each as likely.
  int colour = 2;
  // One in three gives 0; half of the remaining two thirds is again a third, which leaves a third
  // for 2.
  if (r.chance(3)) {
    colour = 0;
  } else if (r.chance(2)) {
    colour = 1;
  }
  image_index = kFirstFrame + colour;
  image_speed = 0;
  start(r.random(10) - 5, blobba_state::growing);
}

void pickup_balloon::on_step() { drift(left_bound, pulled); }

void pickup_balloon::overlap_collectible(rt::Instance& other) {
  if (skapad == 0 && still_there(other)) other.destroy();
}

void pickup_balloon::overlap_gate(rt::Instance&) {
  if (skapad == 0) destroy();
}

void pickup_balloon::take_sound() { world().audio().play(snd::sound_pickup); }

// Counts while the balloons mission is open; pays no score.
void pickup_balloon::award() {
  const State& s = g();
  if (s.mission != mission_balloons || s.mission_current != mission_balloons) return;
  // With no tracker present this visits nothing, and the balloon goes uncounted.
  world().each<controller_balloons>([](controller_balloons& c) { c.balloons_picked += 1; });
}

}  // namespace game
