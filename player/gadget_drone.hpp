// The surveillance drone: a prop with no effect on play that the surveillance
// mission launches from beside the machine. It sinks for 30 frames, never
// into the water, then climbs away ahead of the machine, speeding up to 30
// pixels a frame, puffing steam and humming from its 30th frame to its 90th;
// it is gone at its 180th. Nothing touches it.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

// The values of the drone's `gasa_upp` ("speed up"): sinking or climbing.
namespace gasa_upp_state {
inline constexpr double sinking = 0, climbing = 1;
}

class gadget_drone final : public object<gadget_drone> {
 public:
  static void declare(rt::TypeDecl<gadget_drone>& d) { d.name("gadget_drone").z(depth::gadget_drone); }
  enum class timer {
    steam = 0,     // a puff from its exhaust, every 2 frames from its 30th
    gone = 1,      // its end, at its 180th frame
    climb = 2,     // it starts to climb, humming, at its 30th
    hum_ends = 3,  // the hum fades out, at its 90th
  };
  static constexpr double kTopSpeed = 30, kLowest = 620, kClimbLimit = -5;
  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;

  double gasa_upp = gasa_upp_state::sinking;
};

}  // namespace game
