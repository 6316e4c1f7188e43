#include "hazards/tubes.hpp"

#include "hazards/obsticle_spawner.hpp"
#include "world/world_common.hpp"

namespace game {

bool tube_flag_on(rt::World& w, bool ground) {
  const obsticle_spawner* s = w.first<obsticle_spawner>();
  if (!s) return false;
  return (ground ? s->tube_sub_on : s->tube_on) == tube_state::growing;
}

template <class Self, tube_role Role, bool Ground>
void tube_piece<Self, Role, Ground>::on_create() {
  rt::World& w = this->world();
  // Caps are the round ball pieces turned to face the tube: the start cap
  // looks right, the end cap left.
  if (role == tube_role::start || role == tube_role::end) {
    this->sprite = w.assets().find_sprite("ball_sprite");
    this->image_index = role == tube_role::start ? 3 : 1;
    this->image_angle = role == tube_role::start ? 90 : 270;
  } else {
    this->sprite = w.assets().find_sprite("ball_tube_sprite");
    this->image_index = role == tube_role::odd ? 0 : 1;
  }
  this->image_speed = 0;
  if (ground) this->image_blend = kGroundTubeTint;
  // A piece made in a step moves with its maker in this frame's motion, so
  // it takes the ground speed at once.
  this->hspeed = this->g().hastighet7;
  join_pause(*this, *this);
}

template <class Self, tube_role Role, bool Ground>
void tube_piece<Self, Role, Ground>::on_step() {
  if (!scroll_with_layer(*this, removal_bound(), this->g().hastighet7)) return;
  rt::World& w = this->world();
  if (spawna != tube_spawna_state::waiting) return;
  // The successor moves in this frame's motion as the maker does, so the
  // gap is placed without the maker's speed.
  using set = tube_set<ground>;
  double x = this->x, y = this->y;
  switch (role) {
    case tube_role::start:
      if (x < w.view().w) {
        spawna = tube_spawna_state::appended;
        w.create<typename set::odd>(x + 66, y);
      }
      break;
    case tube_role::odd:
      if (x < kTubeGrowBound) {
        spawna = tube_spawna_state::appended;
        if (tube_flag_on(w, ground))
          w.create<typename set::even>(x + 132, y);
        else
          w.create<typename set::end>(x + 66, y);
      }
      break;
    case tube_role::even:
      if (x < kTubeGrowBound) {
        spawna = tube_spawna_state::appended;
        w.create<typename set::odd>(x + 132, y);
      }
      break;
    case tube_role::end:  // the end of a closed barrier makes nothing
      break;
  }
}

template class tube_piece<tube_start, tube_role::start, false>;
template class tube_piece<tube1, tube_role::odd, false>;
template class tube_piece<tube2, tube_role::even, false>;
template class tube_piece<tube_end, tube_role::end, false>;
template class tube_piece<tube_sub_start, tube_role::start, true>;
template class tube_piece<tube_sub1, tube_role::odd, true>;
template class tube_piece<tube_sub2, tube_role::even, true>;
template class tube_piece<tube_sub_end, tube_role::end, true>;

}  // namespace game
