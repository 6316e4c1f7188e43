/*
 * Animates the short-lived looks around the machine and in the ground: puffs, sparks, parts, the
 * hit overlay, ground marks and rock chips. Puffs, sparks and marks are each one template whose
 * Self type supplies the numbers or the picture. on_create draws the random looks, on_step carries
 * size, fading, speed or place along unless the game is paused, and a timer or the left edge ends
 * the object. The random draws go through looks_rng, and depth decides the tint of the sparks and
 * the overlay.
 */
#include "player/effects.hpp"

#include <algorithm>

#include "core/base/media.hpp"
#include "player/player.hpp"
#include "world/world_common.hpp"

namespace game {

namespace {

constexpr double kGroundGrey = 220;

double byte_range(double c) { return std::clamp(c, 0.0, 255.0); }

rt::Rgb clamped(rt::Rgb c) { return rt::Rgb{byte_range(c.r), byte_range(c.g), byte_range(c.b)}; }

// The grey level the tint gives at y (the green and blue of the depth tint),
// or `in_air` above the surface.
double darkness_at(double y, double in_air) {
  // y grows downwards, so the ground is tested before the water; a point exactly at the surface
  // still counts as air.
  if (y >= media::ground) return kGroundGrey;
  if (y > media::surface) return depth_tint(y, media::surface).g;
  return in_air;
}

// The effects only change how a run looks, so they draw from the scenery's
// stream, as the bubbles do: a shower of sparks leaves the game's own draws
// (enemies, pickups, the machine's flight) as they are.
rt::Random& looks_rng(rt::World& w) { return scenery_rng(w); }

}  // namespace

// Above the water in_air comes back untouched, so a caller that passes its own blend keeps it
// there.
rt::Rgb water_and_ground_tint(double y, rt::Rgb in_air) {
  if (y >= media::ground) return rt::Rgb{kGroundGrey, kGroundGrey, kGroundGrey};
  if (y > media::surface) return depth_tint(y, media::surface);
  return in_air;
}

// ---- smoke puffs

const puff_info& steam::info() {
  static const puff_info p{0.05, 0.3, 0.5, 100, 150, 0.05, 0.025};
  return p;
}
const puff_info& steam_dying::info() {
  static const puff_info p{0.05, 0.3, 0.5, 0, 50, 0.05, 0.025};
  return p;
}
const puff_info& steam_large::info() {
  // The -1 makes on_create skip the shade, so this puff keeps the blend it was made with.
  static const puff_info p{0.2, 0.6, 0.75, 0, -1, 0.075, 0.0375};
  return p;
}
const puff_info& explosion_player::info() {
  static const puff_info p{0.2, 0.6, 0.75, 0, 50, 0.075, 0.0375};
  return p;
}

template <class Self>
void puff<Self>::on_create() {
  rt::World& w = this->world();
  rt::Random& r = looks_rng(w);
  const puff_info& p = Self::info();
  this->sprite = sprite_named(w, "steam_sprite");
  this->image_index = static_cast<double>(r.irandom(2));
  this->image_speed = 0;
  random_size = r.random_range(p.size_lo, p.size_hi);
  this->image_xscale = this->image_yscale = random_size;
  this->image_angle = r.random(360);
  this->image_alpha = p.alpha;
  if (p.shade_hi >= 0) {
    shade = static_cast<double>(p.shade_lo + r.irandom(p.shade_hi - p.shade_lo));
    this->image_blend = clamped(rt::Rgb{shade, shade, shade});
  }
  this->timers.set(timer::life_end, 20);
  join_pause(*this, *this);
}

template <class Self>
void puff<Self>::on_timer(int k) {
  if (static_cast<timer>(k) == timer::life_end) this->destroy();
}

template <class Self>
void puff<Self>::on_step() {
  if (this->g().pause == pause_state::paused) return;
  const puff_info& p = Self::info();
  // Growth and fade are matched to the life of 20 frames: steam gains 20 x 0.05 = 1 in scale, and
  // its alpha of 0.5 loses 20 x 0.025 = 0.5, reaching zero as it ends. A longer life needs a
  // slower fade.
  this->image_xscale += p.growth;
  this->image_yscale += p.growth;
  this->image_alpha = std::max(0.0, this->image_alpha - p.fade);
}

// The template bodies are in this source, so a new puff type needs its own line here or it will
// not link.
template class puff<steam>;
template class puff<steam_dying>;
template class puff<steam_large>;
template class puff<explosion_player>;

// ---- sparks

template <class Self>
void spark_base<Self>::on_create() {
  join_pause(*this, *this);
  // A spark born past x 1150 ends before it takes a random draw, a picture or a timer.
  if (this->x > 1150) {
    this->destroy();
    return;
  }
  rt::World& w = this->world();
  rt::Random& r = looks_rng(w);
  this->sprite = sprite_named(w, Self::picture);
  this->image_index = static_cast<double>(r.irandom(Self::frames - 1));
  this->image_speed = 0;
  this->image_xscale = r.random_range(1.5, 2);
  this->image_yscale = r.random_range(1.5, 2);
  this->image_angle = r.random(360);
  // Worked out once from the place of birth; the tint does not follow the spark as it moves.
  this->image_blend = water_and_ground_tint(this->y, this->image_blend);
  this->timers.set(timer::life_end, Self::life);
}

template <class Self>
void spark_base<Self>::on_timer(int k) {
  if (static_cast<timer>(k) == timer::life_end) this->destroy();
}

template <class Self>
void spark_base<Self>::on_step() {
  if (this->g().pause == pause_state::paused) return;
  // The pull to the left grows step by step while the spark shrinks by a tenth: a scale of 2 is
  // about 0.7 after ten steps.
  this->hspeed -= 0.25;
  this->image_xscale *= 0.9;
  this->image_yscale *= 0.9;
  this->image_angle = 0;
}

template class spark_base<sparks>;
template class spark_base<electrics>;
template class spark_base<electrics_player>;

// ---- machine parts

void parts::on_create() {
  rt::World& w = world();
  rt::Random& r = looks_rng(w);
  gravity = 0.75;
  sprite = sprite_named(w, "parts_sprite");
  image_index = static_cast<double>(r.irandom(4));
  image_speed = 0;
  image_xscale = r.random_range(1.25, 1.75);
  image_yscale = r.random_range(1.25, 1.75);
  // A negative scale mirrors the picture. on_step multiplies by 0.98, which keeps the sign, so the
  // part stays mirrored as it shrinks.
  if (r.chance(2)) image_xscale = -image_xscale;
  if (r.chance(2)) image_yscale = -image_yscale;
  image_angle = 0;
  rotation = r.random_range(-10, 10);
  timers.set(timer::life_end, 40);
  join_pause(*this, *this);
}

void parts::on_timer(int k) {
  if (static_cast<timer>(k) == timer::life_end) destroy();
}

void parts::on_step() {
  if (g().pause == pause_state::paused) return;
  hspeed -= 0.25;
  image_xscale *= 0.98;
  image_yscale *= 0.98;
  // Assigned, not added: the part holds one tilt between -10 and 10 degrees.
  image_angle = rotation;
  if (x < -40) destroy();
}

// ---- the hit overlay

void machine_hit::on_create() {
  rt::World& w = world();
  sprite = sprite_named(w, "machine_hit_sprite");
  image_index = 0;
  image_speed = 0.2666666666666;
  image_xscale = image_yscale = 1;
  timers.set(timer::resize, 8);
  timers.set(timer::life_end, 40);
  // The added 1 keeps the delay above zero whatever is drawn.
  timers.set(timer::spark, 1 + looks_rng(w).irandom(3));
  join_pause(*this, *this);
}

void machine_hit::on_timer(int k) {
  rt::World& w = world();
  rt::Random& r = looks_rng(w);
  switch (static_cast<timer>(k)) {
    case timer::resize:
      random_scale = r.random_range(0.75, 1.5);
      image_xscale = image_yscale = random_scale;
      image_angle = 0;
      timers.set(timer::resize, 8);
      break;
    case timer::life_end:
      destroy();
      break;
    case timer::spark: {
      double ex = x + r.random_range(-30, 30);
      double ey = y + r.random_range(-34, 6);
      double speed = r.random_range(4, 20);
      double direction = r.random(360);
      w.create<electrics_player>(ex, ey, rt::Motion{speed, direction});
      timers.set(timer::spark, 1 + r.irandom(3));
      break;
    }
  }
}

void machine_hit::on_step() {
  if (g().pause == pause_state::paused) return;
  // The place is updated first because the tint below is worked out from it. Without a player the
  // overlay stays where it was.
  if (player* p = world().first<player>()) {
    x = p->x;
    y = p->y;
  }
  darkness = darkness_at(y, darkness);
  image_blend = water_and_ground_tint(y, image_blend);
}

// ---- ground marks

template <class Self>
void dirt_hole_base<Self>::on_create() {
  rt::World& w = this->world();
  rt::Random& r = looks_rng(w);
  this->sprite = sprite_named(w, Self::picture);
  this->image_index = 0;
  this->image_speed = 0;
  this->image_xscale = r.random_range(1, Self::size_hi);
  this->image_yscale = r.random_range(1, Self::size_hi);
  this->image_angle = r.random(360);
  join_pause(*this, *this);
}

template <class Self>
void dirt_hole_base<Self>::on_step() {
  const State& s = this->g();
  if (s.pause == pause_state::paused) return;
  if (this->x < -100) {
    this->destroy();
    return;
  }
  // A mark has no speed of its own and takes the scroll's in each step, so it stays put in the
  // ground. on_create starts no timer; passing x -100 is what ends it here.
  this->hspeed = s.hastighet7;
}

template class dirt_hole_base<dirt_hole>;
template class dirt_hole_base<dirt_hole_small>;

// Dresses an instance the caller has already made, of whatever type; its speed and its end are
// left to the caller.
void dress_rock_chip(rt::Instance& chip) {
  rt::World& w = chip.world();
  rt::Random& r = looks_rng(w);
  chip.gravity = 1;
  chip.sprite = sprite_named(w, "dirt_rock_sprite");
  chip.image_index = static_cast<double>(r.irandom(3));
  chip.image_speed = 0;
  chip.image_xscale = r.random_range(1, 1.5);
  chip.image_yscale = r.random_range(1, 1.5);
  chip.image_angle = r.random(360);
}

}  // namespace game
