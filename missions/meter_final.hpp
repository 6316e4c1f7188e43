// The tracker of the final mission: it counts the run's unpaused frames and
// signals the boss fight through distance_reached; on the screen layer it
// shows the boss icon at the bottom centre, faint until the boss bursts, lit
// while it does, and gone once the boss is beaten. It completes nothing
// itself (the beaten boss does) and stays for the whole run.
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
  void on_draw_screen(rt::Draw& d) override;

  // 0 counting, 1 reached (set here), 2 the boss fight has begun (set by the
  // scheduler or the water spawner).
  double distance_reached = distance_reached_state::counting;
  double count = 0;
};

// distance_reached of the tracker, 0 when there is none.
double distance_reached(rt::World& w);

}  // namespace game
