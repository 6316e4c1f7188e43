#include "hazards/saucer.hpp"

#include "core/base/media.hpp"
#include "core/base/sounds.hpp"
#include "hazards/enemy_debris.hpp"
#include "player/drops.hpp"
#include "player/effects.hpp"
#include "player/shots.hpp"

namespace game {

namespace {

constexpr double kRockTurn = 0.1;
// A charge begins only while the saucer is on screen.
constexpr double kChargeLeft = 0, kChargeRight = 1024;
constexpr double kChargeDelay = 20;
constexpr double kGlowBelow = 16, kBeamBelow = 50;

}  // namespace

void saucer::declare(rt::TypeDecl<saucer>& d) {
  d.name("saucer").z(depth::enemy);
  d.on_collision<bullet>(&saucer::touch_bullet);
  d.on_collision<erosive_gase>(&saucer::touch_gas);
  d.on_collision<player>(&saucer::touch_machine);
  d.on_collision<saucer_charge>(&saucer::touch_charge);
}

void saucer::on_create() {
  rt::World& w = world();
  sprite = w.assets().find_sprite("saucer_sprite");
  image_index = 0;
  image_speed = 0;
  image_angle = -3;
  snurr = snurr_state::counterclockwise;
  liv = kLives;
  dying = enemy_dying_state::alive;
  egenhastighet = 0.8 + w.rng().random(0.6);
  prev_hastighet7 = -g().hastighet7;
  air_drift::start(*this);
  timers.set(timer::firing_cycle, 10 + w.rng().irandom(20));
  join_pause(*this, *this);
}

void saucer::on_step() {
  if (paused()) return;
  air_drift::step(*this, kRockTurn);
}

void saucer::on_timer(int k) {
  switch (static_cast<timer>(k)) {
    case timer::rock_back:
    case timer::rock_forth:
      air_drift::turn(*this, static_cast<timer>(k));
      break;
    case timer::firing_cycle:
      firing_cycle();
      break;
    case timer::fire:
      // A saucer that has started dying since the charge fires nothing.
      if (dying == enemy_dying_state::alive) {
        world().create<laser>(x, y + kBeamBelow, horizontal_motion(hspeed));
        world().audio().play(snd::sound_saucer_fire);
      }
      break;
    case timer::death:
      die();
      break;
  }
}

// Once the saucer is dying or the machine is hit the cycle ends for good; a
// charge already running still fires.
void saucer::firing_cycle() {
  rt::World& w = world();
  if (dying != enemy_dying_state::alive) return;
  if (w.value_of<player>(&player::dying, dying_state::alive) != dying_state::alive) return;
  timers.set(timer::firing_cycle, 30 + w.rng().random(15));
  if (!(x > kChargeLeft && x < kChargeRight)) return;
  timers.set(timer::fire, kChargeDelay);
  w.audio().play(snd::sound_saucer_charge);
  w.create<saucer_charge>(x, y + kGlowBelow, horizontal_motion(hspeed));
}

// A bullet takes a life, dying or not; the last life starts the death.
void saucer::touch_bullet(rt::Instance&) { lose_life(kill_cause::bullet, 2); }

// Only a lethal cloud hurts, and it is spent on this saucer whatever
// state the saucer is in.
void saucer::touch_gas(erosive_gase& cloud) {
  if (cloud.lethal != lethal_state::lethal) return;
  cloud.lethal = lethal_state::spent;
  if (liv > 0) lose_life(kill_cause::gas, 8);
}

// The machine drills through: a live machine ends the saucer whatever its
// lives, and so does the boost.
void saucer::touch_machine(player& p) {
  if (!paused()) drilled_through(p);
}

// A dying saucer neither keeps its glow nor fires.
void saucer::touch_charge(saucer_charge& glow) {
  if (paused() || dying == enemy_dying_state::alive) return;
  world().audio().stop(snd::sound_saucer_charge);
  glow.destroy();
}

void saucer::death_effects() {
  rt::World& w = world();
  scatter<sparks>(w, 10, x, y, 20, 20, 4, 20);
  scatter<saucer_scrap>(w, 10, x, y, 100, 40, 2, 10);
  plume<steam_large>(w, 10, x, y, 8, 4);
}

// The first mission's pointer: an arrow left of the saucer pointing at it,
// while the machine is alive and the game runs.
void saucer::on_draw_screen(rt::Draw& d) {
  rt::World& w = world();
  const State& s = g();
  if (s.mission != mission_ufohunt || s.pause != pause_state::running) return;
  if (w.value_of<player>(&player::dying, dying_state::alive) != dying_state::alive) return;
  d.sprite(w.assets().find_sprite("tutorial_arrow_sprite"), 0, x - 150, y - w.view().y - 10, 1, 1, -90);
}

// ---- the glow

void saucer_charge::on_create() {
  sprite = world().assets().find_sprite("saucer_charge_sprite");
  image_index = 0;
  image_speed = 0;
  shrink = shrink_state::glowing;
  timers.set(timer::glow_end, 20);
  join_pause(*this, *this);
}

void saucer_charge::on_step() {
  if (g().pause == pause_state::paused) return;
  hspeed *= g().meny_hastighet;
  if (shrink == shrink_state::shrinking) {
    image_xscale -= 0.25;
    image_yscale -= 0.25;
    image_angle = 0;
  }
}

void saucer_charge::on_timer(int k) {
  switch (static_cast<timer>(k)) {
    case timer::glow_end:
      shrink = shrink_state::shrinking;
      timers.set(timer::shrunk, 4);
      break;
    case timer::shrunk:
      destroy();
      break;
  }
}

// ---- the beam

void laser::on_create() {
  sprite = world().assets().find_sprite("laser_sprite");
  image_index = 0;
  image_speed = 0;
  image_xscale = image_yscale = 0.2;
  skjuta = skjuta_state::widening;
  dying = laser_dying_state::falling;
  timers.set(timer::fall, 3);
  timers.set(timer::gone, kLife);
  join_pause(*this, *this);
}

void laser::on_step() {
  rt::World& w = world();
  const State& s = g();
  if (s.pause == pause_state::paused) return;
  hspeed *= s.meny_hastighet;
  if (skjuta == skjuta_state::widening) {
    image_xscale += 0.4;
  } else if (skjuta == skjuta_state::stretching) {
    image_xscale -= 0.1;
    image_yscale += 0.1;
  }
  // Below the surface it boils away.
  if (y > media::surface && x > kLeftmostSteam) {
    rt::Random& r = w.rng();
    double px = within(r, x, 5), py = within(r, y, 5);
    w.create<steam_large>(px, py, rt::Motion{-s.hastighet7, 175 + r.random(10)});
    w.audio().play(snd::sound_saucer_vaporize);
    image_xscale -= 0.25;
    image_yscale -= 0.25;
    image_angle = 0;
    if (dying == laser_dying_state::falling) {
      dying = laser_dying_state::vaporising;
      timers.set(timer::gone, 2);
    }
  }
}

void laser::on_timer(int k) {
  switch (static_cast<timer>(k)) {
    case timer::fall:
      skjuta = skjuta_state::stretching;
      vspeed = kFall;
      timers.set(timer::stretched, 6);
      break;
    case timer::stretched:
      skjuta = skjuta_state::settled;
      break;
    case timer::gone:
      destroy();
      break;
  }
}

}  // namespace game
