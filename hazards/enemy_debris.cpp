/*
 * Gives every scrap type built on the template its behaviour, reading that type's `info` for what
 * differs. Creation draws the look once and arms the life timer; each unpaused step then changes
 * speed, scale and, for some, colour, until the timer or the right-hand bound removes the piece.
 */
#include "hazards/enemy_debris.hpp"

#include "core/base/media.hpp"
#include "player/shots.hpp"
#include "world/world_common.hpp"

namespace game {

namespace {

constexpr double kDrillDebrisGrey = 145;
constexpr long kFrames = 3;

}  // namespace

template <class Self>
void debris<Self>::on_create() {
  rt::World& w = this->world();
  rt::Random& r = w.rng();
  const debris_info& d = Self::info;
  this->gravity = kGravity;
  this->sprite = w.assets().find_sprite("saucer_scrap_sprite");
  this->image_index = static_cast<double>(r.irandom(kFrames - 1));
  this->image_speed = 0;
  this->image_xscale = d.size_lo + r.random(d.size_hi - d.size_lo);
  this->image_yscale = d.size_lo + r.random(d.size_hi - d.size_lo);
  if (r.chance(2)) this->image_xscale = -this->image_xscale;
  if (r.chance(2)) this->image_yscale = -this->image_yscale;
  this->image_angle = 0;
  rotation = r.random(20) - 10;
  if (d.tint == debris_tint::grey) this->image_blend = rt::Rgb{kDrillDebrisGrey, kDrillDebrisGrey, kDrillDebrisGrey};
  this->timers.set(timer::life_end, d.life);
  join_pause(*this, *this);
}

template <class Self>
void debris<Self>::on_step() {
  if (this->g().pause == pause_state::paused) return;
  const debris_info& d = Self::info;
  this->hspeed -= kPull;
  // Multiplying keeps the sign, so a mirrored piece stays mirrored; over 40 frames the size falls
  // to about 45 %.
  this->image_xscale *= kShrink;
  this->image_yscale *= kShrink;
  this->image_angle = rotation;
  // Depth grows with y. A piece that rises back above the surface keeps the last tint it took.
  if (d.tint == debris_tint::deep_water && this->y > media::surface) {
    this->image_blend = depth_tint(this->y, media::surface);
    darkness = this->image_blend.g;
  }
  if (d.right_bound && this->x > this->world().view().w + d.right_margin) this->destroy();
}

template <class Self>
void debris<Self>::on_timer(int k) {
  if (static_cast<timer>(k) == timer::life_end) this->destroy();
}

template class debris<saucer_scrap>;
template class debris<mine_scrap>;
template class debris<enemy_shark_scrap>;
template class debris<enemy_drill_scrap>;
template class debris<bullet_scrap>;

}  // namespace game
