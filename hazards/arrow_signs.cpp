/*
 * Runs both arrow signs from one template, with Self giving the direction through its glide. Each
 * step scrolls the sign and then adds the glide, and a timer that sets itself again takes the
 * glide back.
 */
#include "hazards/arrow_signs.hpp"

#include <type_traits>

#include "hazards/laser_gates.hpp"
#include "world/world_common.hpp"

namespace game {

template <class Self>
void arrow_sign<Self>::on_create() {
  this->sprite = this->world().assets().find_sprite("arrow_sprite");
  this->image_index = 0;
  this->image_speed = 0;
  // The one picture points down; the up sign is its mirror image.
  if constexpr (std::is_same_v<Self, arrow_up>) this->image_yscale = -1;
  darkness = gate_darkness(this->y);
  this->image_blend = grey_depth_blend(this->y);
  this->timers.set(timer::jump_back, 30);
  join_pause(*this, *this);
}

template <class Self>
void arrow_sign<Self>::on_step() {
  if (!scroll_with_layer(*this, -150, this->g().hastighet7)) return;
  this->y += Self::glide;
}

template <class Self>
void arrow_sign<Self>::on_timer(int k) {
  if (static_cast<timer>(k) != timer::jump_back) return;
  // Undoes 30 steps of glide: the down sign goes up by 30 * 2 = 60, the up sign down by 60.
  this->y -= 30 * Self::glide;
  this->timers.set(timer::jump_back, 30);
}

template class arrow_sign<arrow_down>;
template class arrow_sign<arrow_up>;

}  // namespace game
