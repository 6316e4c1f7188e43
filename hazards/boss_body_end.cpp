#include "hazards/boss_body_end.hpp"

#include <algorithm>
#include <cmath>

#include "core/base/sounds.hpp"
#include "hazards/boss_effects.hpp"
#include "player/player.hpp"

namespace game {

namespace {

// Engine: 0.04 a level, at most 0.7; the level climbs to 40 and back to 0.
constexpr double kEngineStep = 0.04, kEngineLoudest = 0.7, kEngineTop = 40;
// Crumbling: 0.04 a level, at most 0.85, from 600 frames after the tail came.
constexpr double kCrumblingStep = 0.04, kCrumblingLoudest = 0.85, kCrumblingStart = 600;
// Falling debris: 0.05 a level; up by 1 to 15, then down by 2 to 0.
constexpr double kDropStep = 0.05, kDropTop = 15, kDropFall = 2;
constexpr double kRampInterval = 30;
constexpr double kDropSoundInterval = 8;
// The tail raises the machine's torpedo auto-fire while it stands in this span.
constexpr double kTorpedoLeft = -128, kTorpedoRight = 900;

}  // namespace

void boss_body_end::declare(rt::TypeDecl<boss_body_end>& d) {
  d.name("boss_body_end").z(depth::boss_body).on_collision<player>(&boss_body_end::touch_machine);
}

void shake_with_boss(rt::Instance& piece) {
  const boss_body_end* t = piece.world().first<boss_body_end>();
  if (!t) return;
  piece.x += t->flytta_x;
  piece.y += t->flytta_y;
}

void boss_body_end::on_create() {
  rt::World& w = world();
  sprite = w.assets().find_sprite("boss_body_end_sprite");
  image_index = 0;
  image_speed = 0;
  join_pause(*this, *this);
  w.audio().loop(snd::sound_boss_engine);
  w.audio().loop(snd::sound_boss_crumbling);
  timers.set(timer::drop_ramp, kRampInterval);
  timers.set(timer::drop_sound, 60);
  timers.set(timer::engine_ramp, kRampInterval);
  timers.set(timer::crumbling_ramp, kCrumblingStart);
}

void boss_body_end::on_step() {
  State& s = g();
  if (s.pause == pause_state::paused) return;
  shake_with_boss(*this);
  if (start_shaking == shaking_state::shaking) {
    shake_amount += 0.002;
    if (shake_amount >= 1) shake_amount = 1;
  }
  player* p = world().first<player>();
  if (crumbling_on == crumbling_state::watching && p && p->dying > dying_state::alive) {
    crumbling_on = crumbling_state::death_handled;
    start_shaking = shaking_state::still;
    shake_amount = 0;
    world().audio().stop(snd::sound_boss_crumbling);
  }
  if (p && x > kTorpedoLeft && x < kTorpedoRight) p->fire_torpedos = 1;
}

// Every frame of contact, paused or not: the inside's effects and the music
// stop are timed from the last of them.
void boss_body_end::touch_machine(player&) {
  rt::Random& r = world().rng();
  timers.set(timer::explosion, 10 + r.irandom(30));
  timers.set(timer::debris_rain, 30 + r.irandom(30));
  timers.set(timer::scrap_at_machine, 3);
  timers.set(timer::music_stop, 2);
}

void boss_body_end::on_timer(int k) {
  switch (static_cast<timer>(k)) {
    case timer::explosion:
      explosion();
      break;
    case timer::debris_rain:
      debris_rain();
      break;
    case timer::scrap_at_machine:
      scrap_at_machine();
      break;
    case timer::drop_ramp:
      drop_ramp();
      break;
    case timer::drop_sound:
      drop_sound();
      break;
    case timer::engine_ramp:
      engine_ramp();
      break;
    case timer::shake_first:
    case timer::shake_second:
    case timer::shake_back:
      shake_step(static_cast<timer>(k));
      break;
    case timer::crumbling_ramp:
      crumbling_ramp();
      break;
    case timer::music_stop:
      run().stop_music(world());
      break;
  }
}

// ---- sounds ----

void boss_body_end::engine_ramp() {
  timers.set(timer::engine_ramp, kRampInterval);
  if (engine_volume_reverse == ramp_state::rising) {
    engine_volume += 1;
    if (engine_volume == kEngineTop) engine_volume_reverse = ramp_state::falling;
  }
  if (engine_volume_reverse == ramp_state::falling) engine_volume -= 1;
  if (engine_volume < 0) engine_volume = 0;
  const State& s = g();
  rt::Audio& a = world().audio();
  if (s.sound_toggle == 1) {
    temp_engine_volume = std::min(kEngineStep * engine_volume, kEngineLoudest);
    a.set_volume(snd::sound_boss_engine, s.pause == pause_state::paused ? 0 : temp_engine_volume);
  } else {
    a.set_volume(snd::sound_boss_engine, 0);
  }
}

void boss_body_end::crumbling_ramp() {
  timers.set(timer::crumbling_ramp, kRampInterval);
  crumbling_volume += 1;
  const State& s = g();
  rt::Audio& a = world().audio();
  if (s.sound_toggle == 1) {
    temp_crumbling_volume = std::min(kCrumblingStep * crumbling_volume, kCrumblingLoudest);
    a.set_volume(snd::sound_boss_crumbling, s.pause == pause_state::paused ? 0 : temp_crumbling_volume);
  } else {
    a.set_volume(snd::sound_boss_crumbling, 0);
  }
}

// The ramp keeps setting the three mine-drop volumes after it has reached 0,
// so the machine's own mine drops stay silent for the rest of the run.
void boss_body_end::drop_ramp() {
  timers.set(timer::drop_ramp, kRampInterval);
  if (drop_volume_reverse == ramp_state::rising) {
    drop_volume += 1;
    if (drop_volume == kDropTop) drop_volume_reverse = ramp_state::falling;
  }
  if (drop_volume_reverse == ramp_state::falling) drop_volume -= kDropFall;
  if (drop_volume < 0) drop_volume = 0;
  double v = g().sound_toggle == 1 ? kDropStep * drop_volume : 0;
  rt::Audio& a = world().audio();
  for (int n : {snd::sound_mine_drop1, snd::sound_mine_drop2, snd::sound_mine_drop3}) a.set_volume(n, v);
}

void boss_body_end::drop_sound() {
  if (drop_volume <= 0) return;  // the sounds end for good
  static constexpr int kDrops[] = {snd::sound_mine_drop1, snd::sound_mine_drop2, snd::sound_mine_drop3};
  world().audio().play(kDrops[world().rng().irandom(2)]);
  timers.set(timer::drop_sound, kDropSoundInterval);
}

// ---- the inside ----

bool boss_body_end::chain_may_run() const {
  const player* p = world().first<player>();
  return p && p->dying == dying_state::alive && explode == explode_state::armed;
}

void boss_body_end::start_shake() {
  start_shaking = shaking_state::shaking;
  timers.set(timer::shake_first, 1);
}

void boss_body_end::explosion() {
  if (!chain_may_run()) return;
  rt::World& w = world();
  rt::Random& r = w.rng();
  const player& p = *w.first<player>();
  double px = p.x, py = p.y;
  w.audio().play(r.chance(2) ? snd::sound_explosion_water1 : snd::sound_explosion_water2);
  // Each draw in its own statement, so the order of the draws is fixed.
  for (int i = 0; i < 5; ++i) {
    double sx = px + r.random_range(-20, 20);
    double sy = py + r.random_range(-20, 20);
    double speed = r.random_range(4, 24);
    w.create<sparks_boss>(sx, sy, rt::Motion{speed, r.random(360)});
  }
  for (int i = 0; i < 10; ++i) {
    double sx = px + r.random_range(-64, 64);
    double sy = py + r.random_range(-64, 64);
    double speed = r.random_range(2, 12);
    w.create<boss_scrap>(sx, sy, rt::Motion{speed, r.random(360)});
  }
  double h = g().hastighet;
  for (int i = 0; i < 20; ++i) {
    double speed = r.random_range(6 + h, 10 + h);
    w.create<bubble_boss>(px + 25, py + 25, rt::Motion{speed, r.random_range(120, 240)});
  }
  w.create<boss_crack>(px, py);
  if (start_shaking == shaking_state::still) start_shake();
  timers.set(timer::explosion, 10 + r.irandom(30));
}

void boss_body_end::debris_rain() {
  if (!chain_may_run()) return;
  rt::World& w = world();
  rt::Random& r = w.rng();
  timers.set(timer::debris_rain, 3 + r.irandom(10));
  // Launched with the boss's speed, so it falls inside the moving body.
  double rx = 5 + r.random(w.view().w);
  double ry = 740 + r.random(280);
  w.create<boss_scrap2>(rx, ry, rt::Motion{hspeed, 0});
}

void boss_body_end::scrap_at_machine() {
  if (!chain_may_run()) return;
  rt::World& w = world();
  rt::Random& r = w.rng();
  const player& p = *w.first<player>();
  double speed = r.random_range(2, 12);
  w.create<boss_scrap>(p.x, p.y, rt::Motion{speed, r.random(360)});
  timers.set(timer::scrap_at_machine, 3);
}

// One shake cycle is three frames: the first pair of offsets, the second,
// then back by their sum, so every shaking piece ends it on its unshaken
// path. A stopped shake ends at the start of the next cycle.
void boss_body_end::shake_step(timer k) {
  switch (k) {
    case timer::shake_first: {
      if (start_shaking == shaking_state::still) {
        flytta_x = flytta_y = 0;
        return;
      }
      rt::Random& r = world().rng();
      auto draw = [&] { return std::floor(r.random_range(-4, 4) * shake_amount); };
      random_x1 = draw();
      random_y1 = draw();
      random_x2 = draw();
      random_y2 = draw();
      random_x = random_x1 + random_x2;
      random_y = random_y1 + random_y2;
      flytta_x = random_x1;
      flytta_y = random_y1;
      timers.set(timer::shake_second, 1);
      break;
    }
    case timer::shake_second:
      flytta_x = random_x2;
      flytta_y = random_y2;
      timers.set(timer::shake_back, 1);
      break;
    case timer::shake_back:
      flytta_x = -random_x;
      flytta_y = -random_y;
      timers.set(timer::shake_first, 1);
      break;
    default:
      break;
  }
}

}  // namespace game
