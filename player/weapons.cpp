// The machine's weapons, which fire by themselves: a weapon fires only when
// its gadget has been bought, the machine is alive and in the weapon's
// medium, and an enemy of that medium raised its auto-fire flag in the frame
// before. Timer 4 fires the shots ahead (the gun, the torpedoes, the mole
// drills) and otherwise looks again in 12 frames; timer 5 drops the gas, the
// nets and the ground mines, and otherwise makes the exhaust's puff in the
// air every 2 frames, or the wreck's smoke. Each level bought fires faster,
// and the gun, the torpedoes and the mole drills faster shots.
#include "core/base/media.hpp"
#include "core/base/sounds.hpp"
#include "player/drops.hpp"
#include "player/effects.hpp"
#include "player/player.hpp"
#include "player/shots.hpp"

namespace game {

namespace {

// The idle re-arms: timer 4 looks again in 12 frames, timer 5 in 2.
constexpr double kForwardIdle = 12, kDropIdle = 2;
constexpr double kGasSilence = 12;

// One of three sounds: the first with a chance of one in 3, else one of the
// other two, a half each.
void play_one_of(rt::World& w, int first, int second, int third) {
  rt::Random& r = w.rng();
  if (r.chance(3)) {
    w.audio().play(first);
  } else {
    w.audio().play(r.chance(2) ? second : third);
  }
}

}  // namespace

void player::forward_fire() {
  rt::World& w = world();
  rt::Random& r = w.rng();
  const State& s = g();
  timers.set(timer::forward_fire, kForwardIdle);
  if (dying != dying_state::alive) return;
  const double v = vspeed, a = image_angle;
  const double mx = x + 20, my = y - 10 + 1.5 * v;  // the muzzle
  auto muzzle_puff = [&] { w.create<bullet_cloud>(x + 8, my, rt::Motion{2, a + 5 - r.random(10)}); };
  const bool drill_stowed = drilling == drilling_state::stowed && digging == digging_state::above_ground;

  double L = s.gadget[Gadget::kulspruta];
  if (L > 0 && fire_bullets == 1 && drill_stowed && y < media::surface) {
    muzzle_puff();
    w.create<bullet>(mx, my, rt::Motion{11 * (1 + L) / 2, a + 5 - r.random(10)});
    play_one_of(w, snd::sound_bullet1, snd::sound_bullet2, snd::sound_bullet3);
    timers.set(timer::forward_fire, 17 - 3 * L + static_cast<double>(r.irandom(4)));
    return;
  }
  L = s.gadget[Gadget::torpeder];
  if (L > 0 && fire_torpedos == 1 && drill_stowed && y > media::surface && y < media::ground) {
    muzzle_puff();
    w.create<torped>(mx, my, rt::Motion{8 * (1 + L) / 2, 2 - r.random(4)});
    play_one_of(w, snd::sound_torpedo1, snd::sound_torpedo2, snd::sound_torpedo3);
    timers.set(timer::forward_fire, 25 - 4 * L + static_cast<double>(r.irandom(4)));
    return;
  }
  L = s.gadget[Gadget::mullvad];
  if (L > 0 && fire_ground_mines == 1 && y > media::ground) {
    total(total_underground_weapons) += 1;
    session_underground_weapons += 1;
    w.audio().play(snd::sound_enemy_bullet);
    w.create<gadget_drill>(mx, my, rt::Motion{16 * (1 + L) / 2, a + 5 - r.random(10)});
    timers.set(timer::forward_fire, 30 - 4 * L + static_cast<double>(r.irandom(4)));
  }
}

void player::exhaust_or_drop() {
  rt::World& w = world();
  rt::Random& r = w.rng();
  rt::Audio& au = w.audio();
  const State& s = g();
  timers.set(timer::exhaust_or_drop, kDropIdle);
  if (dying > dying_state::alive) {
    dying_smoke();
    return;
  }
  if (y < media::surface) {
    const double L = s.gadget[Gadget::rostgas];
    if (L > 0 && fire_bullets == 1) {
      double px = x + 4 + r.random(4), py = y - 2 + r.random(4);
      double speed = 4 + r.random(2), dir = 150 + r.random(40 * L);
      w.create<erosive_gase>(px, py, rt::Motion{speed, dir});
      if (!au.playing(snd::sound_gas)) au.loop(snd::sound_gas);
      timers.set(timer::exhaust_or_drop, 10 - 2 * L);
      timers.set(timer::gas_silence, kGasSilence);
    } else {
      exhaust_puff<steam>(w, x, y, kExhaustSpeed);
    }
  } else if (y < media::ground) {
    const double L = s.gadget[Gadget::fiskenet];
    if (L > 0 && fire_torpedos == 1) {
      w.create<net>(x - 60, y - 15, rt::Motion{2 + r.random(2), 175 + r.random(10)});
      play_one_of(w, snd::sound_net_drop1, snd::sound_net_drop2, snd::sound_net_drop3);
      timers.set(timer::exhaust_or_drop, 20 - 2 * L + static_cast<double>(r.irandom(4)));
    }
  } else {
    const double L = s.gadget[Gadget::minor];
    if (L > 0 && fire_ground_mines == 1) {
      session_underground_weapons += 1;
      total(total_underground_weapons) += 1;
      w.create<ground_mine>(x - 20, y - 10 - 3 * vspeed, rt::Motion{2 + r.random(2), 70 - r.random(140)});
      play_one_of(w, snd::sound_mine_drop1, snd::sound_mine_drop2, snd::sound_mine_drop3);
      timers.set(timer::exhaust_or_drop, 24 - 5 * L + static_cast<double>(r.irandom(static_cast<long>(6 - L))));
    }
  }
}

}  // namespace game
