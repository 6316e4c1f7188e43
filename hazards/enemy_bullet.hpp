// The enemy drill's tunnelling shot. It takes shape at its drill's place,
// staying put in the ground, then sets off once: aimed at the point (400,
// the machine's depth of that moment), faster with the pace and carried on
// by the ground's speed of that moment, tilted toward the machine's depth.
// It never re-aims, never rises above the tunnel line y 1152, and bores on
// in a straight line, throwing rocks every frame and leaving a hole every
// second one. It is a hazard: touching the machine it dies the next frame
// and still counts and pays. One mole drill or one ground mine kills it. The
// tenth shot killed in a run of the mole mission completes it.
#pragma once

#include "core/base/depth.hpp"
#include "hazards/enemy_rules.hpp"

namespace game {

class gadget_drill;
class ground_mine;

// The values of `aim` of the tunnelling shot: spawning, to aim at its next
// step, aimed.
namespace aim_state {
inline constexpr double spawning = 0, to_aim = 1, aimed = 3;
}
// The values of `fire`: spawning, or launched.
namespace fire_state {
inline constexpr double spawning = 0, launched = 1;
}
// The values of `create_hole`: whether this launched frame leaves a hole.
namespace create_hole_state {
inline constexpr double skip = 0, hole = 1;
}

class enemy_bullet final : public enemy<enemy_bullet> {
 public:
  static constexpr enemy_kind kind = enemy_kind::enemy_bullet;
  static constexpr double left_bound = -100;
  // It never rises above this line: just under the ground line.
  static constexpr double kHighest = 1152;
  // It aims at this x, whatever the machine's.
  static constexpr double kAimX = 400;
  static constexpr double kSpawnSpeed = 0.35, kFlightSpeed = 0.25;
  static constexpr double kGrey = 220;
  static void declare(rt::TypeDecl<enemy_bullet>& d);
  enum class timer {
    death = 9,
  };
  // Its speed at a pace: 12 at pace 1, 15.6 at pace 7, before the ground's.
  static double launch_speed(double hastighet) { return 12 * (0.95 + 0.05 * hastighet); }

  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;
  void on_animation_end() override;

  void touch_ground_mine(ground_mine& m);
  void touch_mole_drill(gadget_drill& d);
  void touch_machine(player& p);
  void death_effects();

  double aim = aim_state::spawning;
  double fire = fire_state::spawning;
  double create_hole = create_hole_state::hole;

 private:
  void take_aim();
  void bore();
};

}  // namespace game
