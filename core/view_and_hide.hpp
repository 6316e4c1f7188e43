// The run's camera: slides the view's top between the three stops (air 0,
// water 480, underground 1024) in 16 moves when the machine crosses into
// another medium, freezes while the boss explodes, returns to the air once it
// is beaten, and hides the endless skylines while resting underground.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

inline constexpr double kStopAir = 0, kStopWater = 480, kStopUnderground = 1024;

class view_and_hide final : public object<view_and_hide> {
 public:
  static void declare(rt::TypeDecl<view_and_hide>& d) { d.name("view_and_hide").z(depth::view_and_hide); }
  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;

  double zone_change = 0;  // 0 none, 12 air to water, 21 water to air, 23 water to ground, 32 ground to water
};

}  // namespace game
