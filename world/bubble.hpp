// Bubbles: a short animation that plays once and ends the bubble; they keep
// the motion they were launched with. Below y 540 they take the depth tint.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"
#include "world/world_common.hpp"

namespace game {

template <class Self>
class bubble_base : public object<Self> {
 public:
  void on_animation_end() override { this->destroy(); }

 protected:
  // Picture, animation from a start frame, size, turn and tint.
  void dress(double start_frame) {
    rt::World& w = this->world();
    rt::Random& r = scenery_rng(w);
    this->sprite = sprite_named(w, "bubbles_sprite");
    this->image_speed = r.random_range(0.2, 0.4);
    this->image_index = start_frame;
    this->image_xscale = r.random_range(1.25, 1.75);
    this->image_yscale = r.random_range(1.25, 1.75);
    this->image_angle = r.random(360);
    if (this->y > 540) this->image_blend = depth_tint(this->y, 540);
    join_pause(*this, *this);
  }
};

class bubble final : public bubble_base<bubble> {
 public:
  static void declare(rt::TypeDecl<bubble>& d) { d.name("bubble").z(depth::bubble); }
  void on_create() override;
};

// The propeller's first burst: bubbles further left start later in the
// animation and vanish sooner.
class bubble_base_start final : public bubble_base<bubble_base_start> {
 public:
  static void declare(rt::TypeDecl<bubble_base_start>& d) { d.name("bubble_base_start").z(depth::bubble); }
  void on_create() override;
};

}  // namespace game
