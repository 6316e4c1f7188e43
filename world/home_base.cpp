/*
 * Moves the home base's parts and feeds its smoke and bubbles. Chained timers drive it: each one
 * reverses a movement or emits something, then arms the next, while the step methods add the small
 * per-frame tilt, stretch and sway. The layers extend base_layer, so their overrides call it first
 * to keep the shared bob running. Smoke and bubble timers rearm even when nothing is emitted.
 */
#include "world/home_base.hpp"

#include <algorithm>

#include "world/bubble.hpp"

namespace game {

const base_puff_info& base_smoke::info() {
  // Over its 40-frame life this puff grows by 0.8, the two smaller kinds by 0.4.
  static const base_puff_info p{0.2, 0.2, 50, 220, true, 0.02};
  return p;
}
const base_puff_info& base_smoke_small::info() {
  static const base_puff_info p{0.1, 0.1, 0, 100, false, 0.01};
  return p;
}
const base_puff_info& base_smoke_house::info() {
  static const base_puff_info p{0.1, 0.1, 0, 100, false, 0.01};
  return p;
}

namespace {
// Puffs rise at 90 to 110 degrees.
template <class Puff>
void puff(rt::World& w, double x, double y, double speed) {
  w.create<Puff>(x, y, rt::Motion{speed, 90 + scenery_rng(w).random(20)});
}
}  // namespace

void base_1::on_create() {
  base_layer<base_1>::on_create();
  image_xscale = 1;
  image_yscale = 0.75;
}

// From 0.75, 55 sinking frames add 0.44 and 56 rising frames take 0.448, so a cycle ends near
// 0.742.
void base_1::on_step() {
  if (g().pause == pause_state::paused) return;
  base_layer<base_1>::on_step();
  // The hull's stretch creeps smaller every cycle; it keeps a sliver of height.
  image_yscale = std::max(0.1, image_yscale + (snurr == base_bob_state::sinking ? 0.008 : -0.008));
}

void base_2::on_create() {
  base_layer<base_2>::on_create();
  rt::World& w = world();
  rt::Random& r = scenery_rng(w);
  // Scatters puffs at random heights above each outlet, so full plumes stand there from the start
  // instead of building up from the chimney.
  for (int i = 0; i < 5; ++i) puff<base_smoke>(w, x + 126, y - 330 - r.random(180), 2 + r.random(2));
  for (int i = 0; i < 4; ++i) puff<base_smoke_small>(w, x + 322, y - 284 - r.random(60), 1 + r.random(1));
  for (int i = 0; i < 5; ++i) puff<base_smoke>(w, x + 450 + r.random(8), y - 300 - r.random(210), 2 + r.random(2));
  for (int i = 0; i < 5; ++i) puff<base_smoke>(w, x + 516 + r.random(8), y - 300 - r.random(210), 2 + r.random(2));
  timers.set(timer::smoke, 10);
}

void base_2::on_timer(int k) {
  // The bob's rise and sink timers arrive here too; without this call the layer would never
  // reverse.
  base_layer<base_2>::on_timer(k);
  if (static_cast<timer>(k) != timer::smoke) return;
  rt::World& w = world();
  rt::Random& r = scenery_rng(w);
  const master_vars* m = run_control(w).controller(w);
  // No controller counts as idle, so the chimneys smoke. The limit matches the rightmost outlet,
  // at x + 520: once that passes the left edge, none is left in view.
  if ((m ? m->start : takeoff_state::idle) < takeoff_state::flying && x > -520) {
    puff<base_smoke>(w, x + 128, y - 332, 2 + r.random(2));
    puff<base_smoke_small>(w, x + 322, y - 284, 1 + r.random(1));
    puff<base_smoke>(w, x + 454, y - 300, 2 + r.random(2));
    puff<base_smoke>(w, x + 520, y - 300, 2 + r.random(2));
  }
  timers.set(timer::smoke, 10);
}

void base_5::on_create() {
  base_layer<base_5>::on_create();
  rt::World& w = world();
  rt::Random& r = scenery_rng(w);
  for (int i = 0; i < 4; ++i) puff<base_smoke_house>(w, x + 368, y - 272 - r.random(60), 1 + r.random(0.5));
  timers.set(timer::smoke, 10);
}

void base_5::on_timer(int k) {
  base_layer<base_5>::on_timer(k);
  if (static_cast<timer>(k) != timer::smoke) return;
  timers.set(timer::smoke, 10);
  rt::World& w = world();
  // The outlet rises 10 pixels per degree of tilt: at 0.55 degrees the puff starts 5.5 pixels
  // higher than on a level layer.
  if (x > -360) puff<base_smoke_house>(w, x + 368, y - 272 - 10 * image_angle, 1 + scenery_rng(w).random(0.5));
}

void base_magnet::on_create() {
  sprite = sprite_named(world(), "base_magnet_sprite");
  image_speed = 0;
  image_angle = -2.625;
  snurr = magnet_swing_state::counterclockwise;
  flytta = magnet_sway_state::right;
  vspeed = 0.4;
  timers.set(timer::rise_left, 55);
  // The first swing lasts 65 frames, not 55, which sets the swing about ten frames behind the
  // sway. It carries the angle from -2.625 to about 1.925.
  timers.set(timer::swing_clockwise, 65);
  join_pause(*this, *this);
}

void base_magnet::on_timer(int k) {
  // Each case arms only its opposite, so sway and swing run as two independent loops.
  switch (static_cast<timer>(k)) {
    case timer::rise_left:
      flytta = magnet_sway_state::left, vspeed = -0.4, timers.set(timer::sink_right, 56);
      break;
    case timer::sink_right:
      flytta = magnet_sway_state::right, vspeed = 0.4, timers.set(timer::rise_left, 55);
      break;
    case timer::swing_clockwise:
      snurr = magnet_swing_state::clockwise, timers.set(timer::swing_counterclockwise, 56);
      break;
    case timer::swing_counterclockwise:
      snurr = magnet_swing_state::counterclockwise, timers.set(timer::swing_clockwise, 55);
      break;
  }
}

void base_magnet::on_step() {
  // Angle and x are changed by hand below, so the pause has to be tested here.
  if (g().pause == pause_state::paused) return;
  image_angle += snurr == magnet_swing_state::counterclockwise ? 0.07 : -0.07;
  x += flytta == magnet_sway_state::right ? 0.07 : -0.07;
}

void base_propeller::on_create() {
  rt::World& w = world();
  rt::Random& r = scenery_rng(w);
  sprite = sprite_named(w, "base_propeller_sprite");
  image_speed = 0.35;
  vspeed = 0.42;
  hspeed = -0.05;
  join_pause(*this, *this);
  // The first burst fills the 115 pixels left of the propeller at once; its bubbles head left,
  // within 5 degrees of level.
  for (int i = 0; i < 20; ++i)
    w.create<bubble_base_start>(x - 3 - r.random(115), y + 35 - r.random(70),
                                rt::Motion{4 + r.random(4), 175 + r.random(10)});
  timers.set(timer::rise, 55);
  timers.set(timer::bubble, 2);
}

void base_propeller::on_timer(int k) {
  rt::World& w = world();
  rt::Random& r = scenery_rng(w);
  switch (static_cast<timer>(k)) {
    case timer::rise:
      // hspeed is shifted by 0.1, not set, so a push from elsewhere survives the reversal;
      // undisturbed, it alternates between -0.05 and 0.05.
      vspeed = -0.42, hspeed += 0.1, timers.set(timer::sink, 56);
      break;
    case timer::sink:
      vspeed = 0.42, hspeed -= 0.1, timers.set(timer::rise, 55);
      break;
    case timer::bubble:
      // Subtracting hspeed keeps the bubbles' pace relative to the propeller: at -0.05, a draw of
      // 4 becomes 4.05 to the left.
      if (x > 0)
        w.create<bubble>(x - 3 - r.random(5), y + 35 - r.random(70),
                         rt::Motion{4 + r.random(4) - hspeed, 175 + r.random(10)});
      timers.set(timer::bubble, 2);
      break;
  }
}

}  // namespace game
