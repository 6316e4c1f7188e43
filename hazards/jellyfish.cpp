#include "hazards/jellyfish.hpp"

#include <cmath>

#include "core/base/media.hpp"
#include "hazards/enemy_debris.hpp"
#include "hazards/pickup.hpp"
#include "hazards/pickup_scrap.hpp"
#include "hazards/shark.hpp"
#include "player/drops.hpp"
#include "player/effects.hpp"
#include "player/shots.hpp"
#include "world/world_common.hpp"

namespace game {

namespace {

constexpr double kBlobFrames = 6, kBounceBlock = 30;
constexpr double kPush = 4;     // the speed of a push at pace 1
constexpr double kSink = 2;     // a drop of slime sinks this much faster than its jellyfish
constexpr double kDrag = 0.95;  // what is left of the drift after a frame
constexpr double kDown = 270;   // straight down, in degrees

// 20 to 40 frames to the next re-roll.
double re_roll_delay(rt::Random& r) { return 20 + static_cast<double>(r.irandom(20)); }

}  // namespace

void enemy_jellyfish::declare(rt::TypeDecl<enemy_jellyfish>& d) {
  d.name("enemy_jellyfish").z(depth::enemy);
  d.on_collision<pickup, pickup_scrap, enemy_shark>(&enemy_jellyfish::touch_obstacle);
  d.on_collision<net>(&enemy_jellyfish::touch_net);
  d.on_collision<torped>(&enemy_jellyfish::touch_torpedo);
  d.on_collision<player>(&enemy_jellyfish::touch_machine);
}

void enemy_jellyfish::on_create() {
  rt::World& w = world();
  rt::Random& r = w.rng();
  sprite = w.assets().find_sprite("enemy_jellyfish_sprite");
  image_index = 0;
  image_speed = 0;
  w.create<enemy_jellyfish_blob>(x, y, rt::Motion{kSink, kDown});
  timers.set(timer::blob, kBlobFrames);
  dying = enemy_dying_state::alive;
  // Half of them come in already drifting.
  if (r.chance(2)) set_motion(kPush, r.random(360));
  random_hspeed = hspeed;
  fly_bort = fly_bort_state::free;
  skapad = skapad_state::fresh;
  image_blend = depth_tint(y, media::surface);
  darkness = image_blend.g;
  timers.set(timer::settled, kSpawnWindow);
  timers.set(timer::re_roll, re_roll_delay(r));
  join_pause(*this, *this);
}

void enemy_jellyfish::on_step() {
  if (paused()) return;
  if (x < left_bound) {
    destroy();
    return;
  }
  const State& s = g();
  raise_fire_flag(world(), fire_flag::torpedos);
  hspeed = s.meny_hastighet == 0 ? random_hspeed : random_hspeed + s.hastighet7;
  image_blend = depth_tint(y, media::surface);
  darkness = image_blend.g;
  vspeed *= kDrag;
  random_hspeed *= kDrag;
  if (y < kTop) y = kTop;
  if (y > kBottom) y = kBottom;
  // The bell relaxes back to its round shape.
  image_xscale = (7 * image_xscale + 1) / 8;
  image_yscale = (7 * image_yscale + 1) / 8;
}

void enemy_jellyfish::on_timer(int k) {
  switch (static_cast<timer>(k)) {
    case timer::blob:
      world().create<enemy_jellyfish_blob>(x, y, rt::Motion{kSink + vspeed, kDown});
      timers.set(timer::blob, kBlobFrames);
      break;
    case timer::re_roll:
      re_roll();
      break;
    case timer::settled:
      skapad = skapad_state::settled;
      break;
    case timer::unblock:
      fly_bort = fly_bort_state::free;
      break;
    case timer::death:
      die();
      break;
  }
}

// A push in a new direction, faster with the pace, or none; either way the
// drift becomes the horizontal speed it has now. Without a push that speed
// holds the ground's too, so it darts left until the drift has died away.
// The bell squeezes with the push: tall and narrow for a vertical one, flat
// and wide for a horizontal one.
void enemy_jellyfish::re_roll() {
  rt::Random& r = world().rng();
  if (r.chance(2)) set_motion(kPush * (0.8 + 0.2 * g().hastighet), r.random(360));
  random_hspeed = hspeed;
  double h = std::fabs(random_hspeed) / 32, v = std::fabs(vspeed) / 8;
  image_xscale += h - v;
  image_yscale += v - h;
  timers.set(timer::re_roll, re_roll_delay(r));
}

// Fresh, it gives way to what was there first; later it bounces off, once
// in 30 frames.
void enemy_jellyfish::touch_obstacle(rt::Instance&) {
  if (skapad == skapad_state::fresh) {
    destroy();
    return;
  }
  if (fly_bort != fly_bort_state::free) return;
  random_hspeed = -random_hspeed;
  vspeed = -vspeed;
  fly_bort = fly_bort_state::bounced;
  timers.set(timer::unblock, kBounceBlock);
}

// Only a net that has caught nothing yet; it is spent on this one.
void enemy_jellyfish::touch_net(net& n) {
  if (dying != enemy_dying_state::alive || n.leathal != leathal_state::armed) return;
  n.leathal = leathal_state::used;
  start_death(kill_cause::net, 1);
}

void enemy_jellyfish::touch_torpedo(torped&) { start_death(kill_cause::torpedo, 1); }

// It stings the machine and dies of it, until the mission plate is up.
void enemy_jellyfish::touch_machine(player& p) {
  if (p.dying < dying_state::plate) start_death(kill_cause::machine, 1);
}

void enemy_jellyfish::death_effects() {
  rt::World& w = world();
  scatter<electrics>(w, 5, x, y, 20, 20, 4, 20);
  scatter<sparks>(w, 5, x, y, 20, 20, 4, 20);
  scatter<enemy_shark_scrap>(w, 5, x, y, 25, 10, 2, 10);
  plume<bubble>(w, 15, x, y, 8, 4);
}

// ---- the slime

void enemy_jellyfish_blob::on_create() {
  sprite = world().assets().find_sprite("enemy_jellyfish_blob_sprite");
  image_index = 0;
  image_speed = 0;
  image_blend = depth_tint(y, media::surface);
  darkness = image_blend.g;
  timers.set(timer::gone, kLife);
  join_pause(*this, *this);
}

void enemy_jellyfish_blob::on_step() {
  if (g().pause == pause_state::paused) return;
  image_xscale -= kShrink;
  image_yscale -= kShrink;
}

void enemy_jellyfish_blob::on_timer(int k) {
  if (static_cast<timer>(k) == timer::gone) destroy();
}

}  // namespace game
