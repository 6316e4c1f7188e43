/*
 * Emits chimney smoke and ages each puff until it vanishes. An emitter creates a puff with a
 * launch motion drawn from the puff class, then its timer creates the next and rearms itself. Both
 * emitter and puff take their sideways pace from hastighet3, so the smoke keeps up with its
 * skyline layer.
 */
#include "world/city_smoke.hpp"

namespace game {

template <class Self, class Puff>
void smoke_emitter<Self, Puff>::on_create() {
  join_pause(*this, *this);
  if (this->x < -20) {
    this->destroy();
    return;
  }
  this->world().template create<Puff>(this->x, this->y, Puff::launch(this->world()));
  // Fires after a single frame, so a second puff follows closely before the 15-frame rhythm
  // begins.
  this->timers.set(timer::puff, 1);
}

template <class Self, class Puff>
void smoke_emitter<Self, Puff>::on_timer(int k) {
  if (static_cast<timer>(k) != timer::puff) return;
  this->world().template create<Puff>(this->x, this->y, Puff::launch(this->world()));
  this->timers.set(timer::puff, 15);
}

template <class Self, class Puff>
void smoke_emitter<Self, Puff>::on_step() {
  scroll_with_layer(*this, -20, this->g().hastighet3);
}

template class smoke_emitter<city_smoke_medium_generator, city_smoke_medium>;
template class smoke_emitter<city_smoke_large_generator, city_smoke_large>;

const city_puff_info& city_smoke_medium::info() {
  // Growth outweighs the starting size: from 0.1 to 0.2, a medium puff gains 0.01 for 100 frames
  // and ends near 1.1 to 1.2.
  static const city_puff_info p{1, 0.5, 0.1, 0.1, 0.01};
  return p;
}
const city_puff_info& city_smoke_large::info() {
  static const city_puff_info p{1.5, 1, 0.2, 0.2, 0.02};
  return p;
}

template <class Self>
void city_puff<Self>::on_create() {
  rt::World& w = this->world();
  rt::Random& r = scenery_rng(w);
  const city_puff_info& p = Self::info();
  this->sprite = sprite_named(w, "steam_sprite");
  this->image_index = static_cast<double>(r.irandom(2));
  this->image_speed = 0;
  this->image_xscale = this->image_yscale = p.size + r.random(p.size_random);
  this->image_angle = r.random(360);
  double g = static_cast<double>(200 + r.irandom(55));
  this->image_blend = rt::Rgb{g, g, g};
  this->image_alpha = 0.5;
  this->timers.set(timer::vanish, 100);
  join_pause(*this, *this);
}

template <class Self>
void city_puff<Self>::on_step() {
  const State& s = this->g();
  if (s.pause == pause_state::paused) return;
  const city_puff_info& p = Self::info();
  this->image_xscale += p.growth;
  this->image_yscale += p.growth;
  // Starting at 0.5, the fade reaches zero after 100 steps, just as the vanish timer ends the
  // puff.
  this->image_alpha -= 0.005;
  // Replaces the sideways part of the launch motion; only the upward part lasts.
  this->hspeed = s.hastighet3;
}

template class city_puff<city_smoke_medium>;
template class city_puff<city_smoke_large>;

}  // namespace game
