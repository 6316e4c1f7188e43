// The machine's hits and its dying: the enemies' contacts, a battery charge
// absorbing a hit, the fatal hit with its explosion (or the kamikaze boost and
// its blast), the drill-through of saucers, sharks and the boss, the wreck's
// glide and the mission plate.
#include <algorithm>

#include "core/base/media.hpp"
#include "core/base/sounds.hpp"
#include "hazards/boss_parts.hpp"
#include "hazards/enemies.hpp"
#include "player/effects.hpp"
#include "player/gadget_boost.hpp"
#include "player/player.hpp"

namespace game {

// Ties each enemy type to its handler; the four straight boss pieces share one. Every handler
// checks the pause itself, so an overlap during a pause costs nothing.
void player::declare_enemy_contacts(rt::TypeDecl<player>& d) {
  d.on_collision<laser>(&player::on_laser);
  d.on_collision<mine>(&player::on_mine);
  d.on_collision<enemy_bullet>(&player::on_enemy_bullet);
  d.on_collision<enemy_jellyfish>(&player::on_jellyfish);
  d.on_collision<enemy_torpedo>(&player::on_torpedo);
  d.on_collision<saucer>(&player::on_saucer);
  d.on_collision<enemy_shark>(&player::on_shark);
  d.on_collision<boss_body_straight, boss_body_straight_end1, boss_body_straight_end2, boss_body_straight_end3>(
      &player::on_boss_body);
}

void player::on_laser(rt::Instance&) {
  if (g().pause != pause_state::paused) hazard_hit(Cause::laser);
}
void player::on_mine(rt::Instance&) {
  if (g().pause != pause_state::paused) hazard_hit(Cause::mine);
}
void player::on_enemy_bullet(rt::Instance&) {
  if (g().pause != pause_state::paused) hazard_hit(Cause::enemy_bullet);
}
void player::on_jellyfish(rt::Instance&) {
  if (g().pause != pause_state::paused) hazard_hit(Cause::jellyfish);
}
void player::on_torpedo(rt::Instance& t) {
  // Only a torpedo with shot above 0 harms the machine; touching one at 0 has no effect.
  if (g().pause != pause_state::paused && static_cast<enemy_torpedo&>(t).shot > 0) hazard_hit(Cause::torpedo);
}
void player::on_saucer(rt::Instance&) {
  // The flag picks both the strip that brings the drill out (from the plane for a saucer, from the
  // submarine otherwise) and the kind of scrap thrown.
  if (g().pause != pause_state::paused) drill_through(true);
}
void player::on_shark(rt::Instance&) {
  if (g().pause != pause_state::paused) drill_through(false);
}
void player::on_boss_body(rt::Instance&) {
  if (g().pause != pause_state::paused) drill_through_boss();
}

namespace {

// The sounds a fatal hit silences, by cause.
void stop_for_cause(rt::Audio& a, player::Cause c) {
  using C = player::Cause;
  // The gate cause comes from instant_death, the others from hazard_hit. A sound not listed under
  // the cause is left as it is.
  switch (c) {
    case C::gate:
      for (int n : {snd::sound_flying_throttle, snd::sound_flying_diving, snd::sound_bubbles, snd::sound_digging})
        a.stop(n);
      break;
    case C::laser:
      for (int n : {snd::sound_flying_throttle, snd::sound_flying_diving, snd::sound_bubbles, snd::sound_gas})
        a.stop(n);
      break;
    case C::mine:
      for (int n : {snd::sound_flying_throttle, snd::sound_flying_diving, snd::sound_gas}) a.stop(n);
      break;
    case C::enemy_bullet:
      a.stop(snd::sound_digging);
      break;
    case C::jellyfish:
    case C::torpedo:
      a.stop(snd::sound_bubbles);
      break;
  }
}

}  // namespace

// The caller decides what counts as water: instant_death and boost_blast go by the machine's
// height, hazard_hit by the cause.
void player::explosion_sound(bool water) {
  rt::Audio& a = world().audio();
  rt::Random& r = world().rng();
  if (water) {
    a.play(r.chance(2) ? snd::sound_explosion_water1 : snd::sound_explosion_water2);
  } else if (r.chance(3)) {
    a.play(snd::sound_explosion_air1);
  } else {
    a.play(r.chance(2) ? snd::sound_explosion_air2 : snd::sound_explosion_air3);
  }
}

// Sparks, smoke balls and machine parts thrown in every direction; the
// boost's blast throws the parts first.
void player::explosion_burst(bool blast_order) {
  rt::World& w = world();
  rt::Random& r = w.rng();
  auto at = [&](auto make, double speed_base, double speed_range) {
    // Each draw goes into a local of its own, which fixes their order; C++ leaves the order of
    // function arguments open. Pieces start from 30 left to 30 right of x and from 34 above to 6
    // below y.
    double px = x + 30 - r.random(60), py = y + 6 - r.random(40);
    double speed = speed_base + r.random(speed_range), dir = r.random(360);
    make(px, py, rt::Motion{speed, dir});
  };
  auto sparks_ = [&] {
    for (int i = 0; i < 10; ++i) at([&](double a, double b, rt::Motion m) { w.create<sparks>(a, b, m); }, 4, 8);
  };
  auto smoke = [&] {
    for (int i = 0; i < 5; ++i)
      at([&](double a, double b, rt::Motion m) { w.create<explosion_player>(a, b, m); }, 6, 3);
  };
  auto parts_ = [&] {
    for (int i = 0; i < 10; ++i) at([&](double a, double b, rt::Motion m) { w.create<parts>(a, b, m); }, 2, 10);
  };
  if (blast_order) {
    parts_();
    sparks_();
    smoke();
  } else {
    sparks_();
    smoke();
    parts_();
  }
}

// The death that nothing absorbs: unlike hazard_hit it ignores battery charges, invulnerability
// and an armed boost. The first line lets it run once only, so a repeated call can't restart the
// plate timer.
void player::instant_death() {
  if (dying != dying_state::alive) return;
  rt::World& w = world();
  rt::Audio& a = w.audio();
  dying = dying_state::hit;
  run().cancel_pause_request(w);
  explosion_burst(false);
  w.create<machine_hit>(x, y);
  hspeed = g().hastighet7;
  run().stop_music(w);
  stop_for_cause(a, Cause::gate);
  a.play(snd::sound_dying);
  explosion_sound(y > media::surface && y < media::ground);
  timers.set(timer::mission_plate, 70);
}

void player::hazard_hit(Cause c) {
  if (dying != dying_state::alive || invulnerable != invulnerable_state::no) return;
  rt::World& w = world();
  rt::Audio& a = w.audio();
  // A charge takes the hit before dying changes, so the run goes on. The 30 invulnerable frames
  // keep an enemy that still overlaps from spending the next charge: of hits at frames 0, 10 and
  // 35, the one at 10 is ignored.
  if (temp_gadget_batteri > 0) {
    w.create<machine_hit>(x, y);
    temp_gadget_batteri -= 1;
    a.play(snd::sound_dying);
    invulnerable = invulnerable_state::yes;
    timers.set(timer::invulnerable_end, 30);
    return;
  }
  dying = dying_state::hit;
  run().cancel_pause_request(w);
  w.create<machine_hit>(x, y);
  run().stop_music(w);
  stop_for_cause(a, c);
  a.play(snd::sound_dying);
  if (kamikaze == kamikaze_state::armed) {
    // Speed falls as time grows, so the boost covers the same ground at each level: 9 a frame for
    // 71 frames, 4.5 for 142 or 3 for 213, 639 pixels each time. The clamp also keeps the division
    // away from zero.
    double level = std::clamp(run_level(g(), Gadget::kamikaze), 1.0, 3.0);
    hspeed = 9 / level;
    timers.set(timer::boost_blast, 71 * level);
    a.loop(snd::sound_boost);
    w.create<gadget_boost>(x, y);
    // Explosion and plate timer are left to boost_blast, hence the early return.
    kamikaze = kamikaze_state::boosting;
    return;
  }
  explosion_burst(false);
  explosion_sound(c == Cause::jellyfish || c == Cause::torpedo);
  hspeed = g().hastighet4;
  timers.set(timer::mission_plate, 70);
}

void player::drill_through(bool saucer_contact) {
  if (dying != dying_state::alive) return;
  rt::World& w = world();
  rt::Audio& a = w.audio();
  rt::Random& r = w.rng();
  // Must come before drilling is set to out: start_drill_through does nothing unless the drill is
  // stowed. Later contacts skip this, so one drill-through counts one transform here.
  if (drilling == drilling_state::stowed) {
    start_drill_through(saucer_contact);
    total(total_transforms) += 1;
  }
  drilling = drilling_state::out;
  if (!a.playing(snd::sound_drilling_metal1) && !a.playing(snd::sound_drilling_metal2) &&
      !a.playing(snd::sound_drilling_metal3)) {
    if (r.chance(3)) {
      a.play(snd::sound_drilling_metal1);
    } else {
      a.play(r.chance(2) ? snd::sound_drilling_metal2 : snd::sound_drilling_metal3);
    }
  }
  // Every contact sets the 15 frames anew, so the drill folds back only 15 frames after the last
  // one.
  timers.set(timer::drill_return, 15);
  double px = x + 60 + r.random(20), py = y - r.random(20);
  rt::Motion m{2 + r.random(10), r.random(360)};
  if (saucer_contact) {
    w.create<saucer_scrap>(px, py, m);
  } else {
    w.create<enemy_shark_scrap>(px, py, m);
  }
}

void player::drill_through_boss() {
  // Pushes the machine back into the band 710 to 1030, before the dying check, so a wreck is held
  // there too. From 1005 it moves to 999; from 1100 it goes to 1094 and the clamp makes that 1030.
  if (y > 1000) y -= 6;
  if (y < 740) y += 6;
  y = std::clamp(y, 710.0, 1030.0);
  if (dying != dying_state::alive) return;
  rt::Audio& a = world().audio();
  if (drilling == drilling_state::stowed) {
    start_drill_through(false);
    total(total_transforms) += 1;
  }
  drilling = drilling_state::out;
  // Contacts repeat, so the loop is started only if it isn't already sounding.
  if (!a.playing(snd::sound_digging)) a.loop(snd::sound_digging);
  timers.set(timer::drill_return, 15);
}

// A boosting machine, or a boost-armed wreck, glides level to a halt.
void player::wreck_lift() {
  // Both tests rely on the order of the state values. A wreck whose boost was never armed, or has
  // already blasted, returns here and falls under gravity.
  if (dying <= dying_state::alive || kamikaze <= kamikaze_state::none) return;
  // Each amount equals the medium's gravity, which fall() has added earlier in the same step; the
  // wings add nothing to a wreck. What is left shrinks by a tenth a step: 10, 9, 8.1. If a gravity
  // in player.cpp changes, change it here too.
  if (y > media::ground) {
    vspeed -= 0.7;
  } else if (y > media::surface) {
    vspeed -= 0.5;
  } else {
    vspeed -= 0.6;
  }
  vspeed *= 0.9;
  if (y < 160) vspeed = 0;
  if (y > 1620) vspeed = 0;
}

// The boost's blast.
void player::boost_blast() {
  rt::Audio& a = world().audio();
  a.stop(snd::sound_boost);
  a.play(snd::sound_boost_fade_out);
  world().destroy_all<gadget_boost>();
  explosion_sound(y > media::surface && y < media::ground);
  explosion_burst(true);
  // With the boost cleared, wreck_lift stops holding the wreck up, and it falls during the 70
  // frames before the plate.
  kamikaze = kamikaze_state::none;
  timers.set(timer::mission_plate, 70);
}

// The wreck has fallen; the mission plate shows.
void player::mission_plate() {
  State& s = g();
  // From here on the distances, the speed-up and the score display stop, as they ask for a state
  // below plate.
  dying = dying_state::plate;
  world().audio().play(snd::sound_menu_plate);
  // The eternity mission draws no plate, so its run ends after one frame instead of 90.
  timers.set(timer::end_of_run, s.mission_current == mission_eternity ? 1 : 90);
}

}  // namespace game
