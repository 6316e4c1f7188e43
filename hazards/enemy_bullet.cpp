#include "hazards/enemy_bullet.hpp"

#include "core/base/sounds.hpp"
#include "hazards/enemy_debris.hpp"
#include "hazards/enemy_drill.hpp"
#include "player/drops.hpp"
#include "player/effects.hpp"
#include "player/shots.hpp"

namespace game {

namespace {

// Where a boring shot throws its rocks from: about its tip.
constexpr double kRockLeft = -56, kRockRight = -40, kRockReach = 10;
// How far the shot turns toward the machine's depth: a degree per 12 px.
constexpr double kTiltPerPixel = 1.0 / 12;

}  // namespace

void enemy_bullet::declare(rt::TypeDecl<enemy_bullet>& d) {
  d.name("enemy_bullet").z(depth::enemy);
  d.on_collision<ground_mine>(&enemy_bullet::touch_ground_mine);
  d.on_collision<gadget_drill>(&enemy_bullet::touch_mole_drill);
  d.on_collision<player>(&enemy_bullet::touch_machine);
}

void enemy_bullet::on_create() {
  sprite = world().assets().find_sprite("enemy_bullet_spawn_sprite");
  image_index = 0;
  image_speed = kSpawnSpeed;
  image_blend = rt::Rgb{kGrey, kGrey, kGrey};
  create_hole = create_hole_state::hole;
  dying = enemy_dying_state::alive;
  aim = aim_state::spawning;
  fire = fire_state::spawning;
  join_pause(*this, *this);
}

// The spawn has taken shape: it sets off, aiming at its next step.
void enemy_bullet::on_animation_end() {
  if (fire == fire_state::launched) return;
  rt::World& w = world();
  w.audio().play(snd::sound_enemy_bullet);
  sprite = w.assets().find_sprite("enemy_bullet_sprite");
  image_index = 0;
  image_speed = kFlightSpeed;
  aim = aim_state::to_aim;
  fire = fire_state::launched;
}

void enemy_bullet::on_step() {
  if (paused()) return;
  rt::World& w = world();
  if (x < left_bound) {
    destroy();
    w.audio().stop(snd::sound_enemy_bullet);
    return;
  }
  if (aim == aim_state::to_aim) take_aim();
  if (fire == fire_state::launched) {
    bore();
  } else {
    hspeed = g().hastighet7;  // taking shape, it stays put in the ground
  }
  if (y < kHighest) {
    y = kHighest;
    vspeed = 0;
  }
}

// Once: toward (400, the machine's depth now), plus the ground's speed now;
// these speeds last for the rest of its life.
void enemy_bullet::take_aim() {
  const State& s = g();
  double target_y = world().value_of<player>(&player::y, y);
  motion_towards(kAimX, target_y, launch_speed(s.hastighet));
  hspeed += s.hastighet7;
  image_angle -= (y - target_y) * kTiltPerPixel;
  aim = aim_state::aimed;
}

// A rock at its tip every frame, a hole where it goes next every second.
void enemy_bullet::bore() {
  rt::World& w = world();
  throw_rock(w, x + kRockLeft, x + kRockRight, y - kRockReach, y + kRockReach);
  if (create_hole == create_hole_state::hole) {
    w.create<dirt_hole>(x + hspeed, y);
    create_hole = create_hole_state::skip;
  } else {
    create_hole = create_hole_state::hole;
  }
}

void enemy_bullet::on_timer(int k) {
  if (static_cast<timer>(k) == timer::death) die();
}

void enemy_bullet::touch_ground_mine(ground_mine&) { start_death(kill_cause::ground_mine, 1); }
void enemy_bullet::touch_mole_drill(gadget_drill&) { start_death(kill_cause::gadget_drill, 1); }

// The shot spends itself on the machine whatever state it is in: it dies
// the next frame, every frame of contact, and the machine takes the hit.
void enemy_bullet::touch_machine(player&) { timers.set(timer::death, 1); }

void enemy_bullet::death_effects() {
  rt::World& w = world();
  rt::Random& r = w.rng();
  scatter<electrics>(w, 5, x, y, 20, 20, 4, 20);
  scatter<sparks>(w, 5, x, y, 20, 20, 4, 20);
  // Its debris comes off the body, left of its tail.
  for (int i = 0; i < 10; ++i) {
    double px = r.random_range(x - 60, x), py = within(r, y, 25);
    w.create<enemy_drill_scrap>(px, py, rt::Motion{2 + r.random(10), r.random(360)});
  }
}

}  // namespace game
