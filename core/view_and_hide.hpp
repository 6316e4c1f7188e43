// The run's camera: slides the view's top between the three stops (air 0,
// water 480, underground 1024) in 16 moves when the machine crosses into
// another medium, freezes while the boss explodes, returns to the air once it
// is beaten, and hides the endless skylines while resting underground.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

// The view's top at each of the three stops.
inline constexpr double kStopAir = 0, kStopWater = 480, kStopUnderground = 1024;

// The values of `zone_change` of `view_and_hide`: the slide under way, named
// by the media it runs from and to (1 air, 2 water, 3 ground).
namespace zone_change_state {
inline constexpr double none = 0;
inline constexpr double air_to_water = 12, water_to_air = 21, water_to_ground = 23, ground_to_water = 32;
}  // namespace zone_change_state

class view_and_hide final : public object<view_and_hide> {
 public:
  static void declare(rt::TypeDecl<view_and_hide>& d) { d.name("view_and_hide").z(depth::view_and_hide); }
  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;

  // The camera's timers.
  enum class timer {
    slide_end = 7,  // the slide's 16 moves are done
  };

  double zone_change = zone_change_state::none;
};

}  // namespace game
