// The tracker of the final mission: it counts the run's unpaused frames and
// signals the boss fight through distance_reached.
//
// STAND-IN: it only counts and signals (0 at creation, 1 once 5000 unpaused
// frames have passed with the machine not yet on its mission plate); the
// scheduler and the water spawner set the 2 themselves. The tracker with its
// drawing and boss icon replaces it.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

// The values of `distance_reached`: the final mission's signal for the boss
// fight, and the completion flag of the distance meters that keep one.
namespace distance_reached_state {
inline constexpr double counting = 0, reached = 1, boss_fight = 2;
}

class meter_final final : public object<meter_final> {
 public:
  static constexpr double kDistance = 5000;  // frames of the run before the boss

  static void declare(rt::TypeDecl<meter_final>& d) { d.name("meter_final").z(depth::invisible); }
  void on_create() override;
  void on_step() override;

  double distance_reached = 0;  // 0 counting, 1 reached, 2 the boss fight has begun
  double count = 0;
};

// distance_reached of the tracker, 0 when there is none.
double distance_reached(rt::World& w);

}  // namespace game
