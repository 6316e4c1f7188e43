// The scrap-trail spawners: each runs right beyond the view's edge for a few
// frames laying a trail of scrap that then scrolls in with the ground.
//
// STAND-IN: they run right at 64 pixels a frame for 5 to 8 frames, take part
// in the pause and remove themselves; they drop no scrap yet. The trail
// spawners with their bending paths and scrap replace them.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"
#include "world/world_common.hpp"

namespace game {

template <class Self>
class scrap_trail_spawner : public object<Self> {
 public:
  double random_curve = 0;
  enum class timer { trail_end = 0 };
  void on_create() override {
    this->hspeed = 64;
    this->timers.set(timer::trail_end, 5 + this->world().rng().irandom(3));
    join_pause(*this, *this);
  }
  void on_timer(int k) override {
    if (static_cast<timer>(k) == timer::trail_end) this->destroy();
  }
};

#define SCRAPDIVE_TRAIL(type)                                                             \
  class type final : public scrap_trail_spawner<type> {                                   \
   public:                                                                                \
    static void declare(rt::TypeDecl<type>& d) { d.name(#type).z(depth::invisible); }    \
  };
SCRAPDIVE_TRAIL(pickup_scrap_air_spawner)
SCRAPDIVE_TRAIL(pickup_scrap_water_spawner)
SCRAPDIVE_TRAIL(pickup_scrap_dirt_spawner)
#undef SCRAPDIVE_TRAIL

}  // namespace game
