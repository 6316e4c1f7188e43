/*
 * Runs the bullet, the torpedo and the mole drill from launch to removal, along with the puff and
 * debris they throw. player::forward_fire creates a shot with its position and motion already
 * given, so on_create only sets up the picture, any timer and the pause. From then on on_step
 * watches the bounds and slows the torpedo and the burrowing drill, while contacts arrive through
 * the handlers bound in declare. An enemy contact ends in impact_burst and a gate contact in
 * impact_puff alone, and the shot is then destroyed. The steps do nothing while g().pause is
 * paused.
 */
#include "player/shots.hpp"

#include <algorithm>

#include "core/base/media.hpp"
#include "core/base/sounds.hpp"
#include "hazards/boss_body_end.hpp"
#include "hazards/enemies.hpp"
#include "hazards/laser_gates.hpp"
#include "player/effects.hpp"
#include "player/player.hpp"
#include "world/bubble.hpp"
#include "world/world_common.hpp"

namespace game {

namespace {

// One of three sounds, a third each.
void one_of_three(rt::World& w, int first, int second, int third) {
  rt::Random& r = w.rng();
  if (r.chance(3)) {
    w.audio().play(first);
  } else {
    // Reached two times in three, so an even draw here leaves 2/3 x 1/2 = 1/3 for each of the
    // other two.
    w.audio().play(r.chance(2) ? second : third);
  }
}
void bullet_hit_sound(rt::World& w) {
  one_of_three(w, snd::sound_bullet_hit1, snd::sound_bullet_hit2, snd::sound_bullet_hit3);
}
void net_hit_sound(rt::World& w) { one_of_three(w, snd::sound_net_hit1, snd::sound_net_hit2, snd::sound_net_hit3); }
void water_explosion_sound(rt::World& w) {
  w.audio().play(w.rng().chance(2) ? snd::sound_explosion_water3 : snd::sound_explosion_water4);
}

bool past_right_edge(const rt::Instance& i) { return i.x > i.world().view().w + 10; }

}  // namespace

void impact_puff(rt::World& w, double x, double y) {
  w.create<bullet_cloud>(x, y, rt::Motion{state_of(w).hastighet7, 0});
}

void impact_burst(rt::World& w, double x, double y) {
  impact_puff(w, x, y);
  rt::Random& r = w.rng();
  // Speeds run from 2 to 12 in any direction, so the pieces scatter all round.
  for (int i = 0; i < 3; ++i) w.create<bullet_scrap>(x, y, rt::Motion{2 + r.random(10), r.random(360)});
}

// ---- the bullet

void bullet::declare(rt::TypeDecl<bullet>& d) {
  d.name("bullet").z(depth::shot);
  d.on_collision<saucer, mine>(&bullet::hit_enemy);
  d.on_collision<laserball_laser_long, laserball_up_spark, laserball_down_spark>(&bullet::hit_gate);
}

void bullet::on_create() {
  rt::World& w = world();
  sprite = w.assets().find_sprite("bullet_sprite");
  image_index = 0;
  image_speed = 0;
  image_xscale = image_yscale = 1;
  // Copied once at launch. The flight direction has up to 5 degrees of scatter added in
  // forward_fire, so picture and path can differ slightly.
  if (const player* p = w.first<player>()) image_angle = p->image_angle;
  join_pause(*this, *this);
}

void bullet::on_step() {
  if (g().pause == pause_state::paused) return;
  // The edge is tested first, so a bullet that is both past it and too low vanishes without burst
  // or sound.
  if (past_right_edge(*this)) {
    destroy();
  } else if (y > kLowest) {
    impact_burst(world(), x, y);
    bullet_hit_sound(world());
    destroy();
  }
}

void bullet::hit_enemy(rt::Instance&) {
  impact_burst(world(), x, y);
  bullet_hit_sound(world());
  destroy();
}

void bullet::hit_gate(rt::Instance&) {
  impact_puff(world(), x, y);
  destroy();
}

// ---- the torpedo

void torped::declare(rt::TypeDecl<torped>& d) {
  d.name("torped").z(depth::shot);
  d.on_collision<enemy_shark>(&torped::hit_shark);
  d.on_collision<enemy_jellyfish>(&torped::hit_jellyfish);
  d.on_collision<boss_body_end>(&torped::hit_boss);
  d.on_collision<laserball_laser_medium, laserball_up_spark, laserball_down_spark>(&torped::hit_gate);
}

void torped::on_create() {
  rt::World& w = world();
  sprite = w.assets().find_sprite("torpedo_sprite");
  image_index = 0;
  image_speed = 0;
  // The tint follows the launch depth only; on_step does not renew it as the torpedo climbs or
  // dives.
  image_blend = depth_tint(y, media::surface);
  darkness = image_blend.g;
  timers.set(timer::bubble, 1 + w.rng().irandom(2));
  join_pause(*this, *this);
}

void torped::on_timer(int k) {
  if (static_cast<timer>(k) != timer::bubble) return;
  rt::World& w = world();
  rt::Random& r = w.rng();
  // At x 300, y 800 the bubble starts between x 272 and 280 and y 796 and 804, behind the torpedo.
  double bx = x - 28 + r.random(8), by = y - 4 + r.random(8);
  w.create<bubble>(bx, by, rt::Motion{4 + r.random(4), 170 + r.random(20)});
  // The timer must be set again here, or the trail would stop after one bubble.
  timers.set(timer::bubble, 1 + r.irandom(2));
}

void torped::on_step() {
  if (g().pause == pause_state::paused) return;
  if (past_right_edge(*this)) {
    destroy();
    return;
  }
  // Only the vertical speed decays: 4 becomes 3.6, then 3.24, and is under half after 7 frames,
  // while the forward speed stays.
  vspeed *= 0.9;
  // The damped speed serves directly as degrees: sinking at 3 tilts the nose 3 degrees down.
  image_angle = -vspeed;
  if (y > kLowest || y < kHighest) {
    impact_burst(world(), x, y);
    water_explosion_sound(world());
    destroy();
  }
}

void torped::hit_shark(rt::Instance&) {
  impact_burst(world(), x, y);
  net_hit_sound(world());
  destroy();
}

void torped::hit_jellyfish(rt::Instance&) {
  impact_burst(world(), x, y);
  destroy();
}

void torped::hit_boss(rt::Instance&) {
  impact_burst(world(), x, y);
  net_hit_sound(world());
  destroy();
}

void torped::hit_gate(rt::Instance&) {
  impact_puff(world(), x, y);
  destroy();
}

// ---- the mole drill

void gadget_drill::declare(rt::TypeDecl<gadget_drill>& d) {
  d.name("gadget_drill").z(depth::gadget_drill);
  d.on_collision<enemy_drill, enemy_bullet>(&gadget_drill::hit_enemy);
  d.on_collision<laserball_laser, laserball_up_spark, laserball_down_spark>(&gadget_drill::hit_gate);
}

void gadget_drill::on_create() {
  sprite = world().assets().find_sprite("gadget_drill_sprite");
  image_index = 0;
  image_speed = 0;
  image_angle = 0;
  digging = digging_state::burrowing;
  timers.set(timer::spent, kBurrow);
  join_pause(*this, *this);
}

void gadget_drill::on_step() {
  if (g().pause == pause_state::paused) return;
  if (x < left_bound) {
    destroy();
    return;
  }
  // Tested before the digging below, so no tunnel piece is left outside the band.
  if (y > kLowest || y < kHighest) {
    impact_burst(world(), x, y);
    destroy();
    return;
  }
  if (digging == digging_state::burrowing) {
    world().create<dirt_hole_small>(x, y);
    // A launch at 16 is down to about 0.24 after 40 such frames, having covered at most some 160
    // pixels.
    hspeed *= 0.9;
    vspeed *= 0.9;
  }
}

// Spent, it lies in the ground and scrolls with it.
void gadget_drill::on_timer(int k) {
  if (static_cast<timer>(k) != timer::spent) return;
  // Leaving the burrowing state stops both the tunnel and the damping in on_step, which would
  // otherwise wear away the scroll speed set next.
  digging = digging_state::spent;
  hspeed = g().hastighet7;
  vspeed = 0;
  image_index = 1;
}

void gadget_drill::hit_enemy(rt::Instance&) {
  impact_burst(world(), x, y);
  destroy();
}

void gadget_drill::hit_gate(rt::Instance&) {
  impact_puff(world(), x, y);
  destroy();
}

// ---- the puff

void bullet_cloud::on_create() {
  rt::World& w = world();
  rt::Random& r = w.rng();
  sprite = w.assets().find_sprite("steam_sprite");
  image_index = static_cast<double>(r.irandom(2));
  image_speed = 0;
  // Starts at 0.1 to 0.35 of full size; seven steps of growth add 0.49.
  random_size = 0.1 + r.random(0.25);
  image_xscale = image_yscale = random_size;
  image_angle = r.random(360);
  image_alpha = 1;
  if (y > media::surface) {
    image_blend = depth_tint(y, media::surface);
    darkness = image_blend.g;
  }
  timers.set(timer::life_end, 7);
  join_pause(*this, *this);
}

void bullet_cloud::on_step() {
  if (g().pause == pause_state::paused) return;
  image_xscale += 0.07;
  image_yscale += 0.07;
  // Seven steps bring the alpha from 1 to 0.02, almost unseen when the timer removes the puff; the
  // floor keeps a further step from going negative.
  image_alpha = std::max(0.0, image_alpha - 0.14);
}

void bullet_cloud::on_timer(int k) {
  if (static_cast<timer>(k) == timer::life_end) destroy();
}

}  // namespace game
