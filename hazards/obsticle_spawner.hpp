// The run-segment scheduler: one per run, it leads the run through segments
// of air, water and underground. Everything it does happens in its creation
// and its twelve timers: segment starts make the medium's enemy spawner,
// segment ends choose the next medium, lay scrap trails, put up arrow signs
// and stop a barrier; the gate timers send a laser gate across the medium
// left and restart the barrier behind it. In the final mission it hands the
// run over to the boss fight.
//
// Timers: 0 air start, 1 air end, 2 water start (from air), 3 water end,
// 4 underground start, 5 underground end, 6 water start (from underground),
// 7 the first air spawner, 8 end of the start phase, 9 air gate, 10 water
// gate, 11 underground gate.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

enum class medium { air, water, underground };

class obsticle_spawner final : public object<obsticle_spawner> {
 public:
  static void declare(rt::TypeDecl<obsticle_spawner>& d) { d.name("obsticle_spawner").z(depth::obsticle_spawner); }
  void on_create() override;
  void on_timer(int k) override;

  // The pickups' pity counters (their rules live with the pickups).
  double since_pickup0 = 0, since_pickup1 = 0, since_pickup2 = 0, since_pickup3 = 0, since_pickup4 = 0,
         since_pickup5 = 0;
  double since_pickup_rod = 0, since_pickup_boot_left = 0, since_pickup_boot_right = 0;
  double just_started = 1;  // 1 until timer 8, read by the air spawner
  double tube_on = 1;       // the surface barrier keeps growing
  double tube_sub_on = 0;   // the ground-line barrier keeps growing

  // The next medium after a segment of `from` ends, by the first rule that
  // holds (may toss a coin).
  medium next_medium(medium from);

 private:
  bool machine_hit() const;
  bool boss_signalled() const;  // final mission and distance_reached 1
  void segment_end(medium from);
  void water_start(bool from_air);
  void stop_barrier(bool ground);
  void restart_barrier(bool ground);
  void trails(medium m);
};

}  // namespace game
