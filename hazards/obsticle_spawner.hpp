// The run-segment scheduler: one per run, it leads the run through segments
// of air, water and underground. Everything it does happens in its creation
// and its twelve timers: segment starts make the medium's enemy spawner,
// segment ends choose the next medium, lay scrap trails, put up arrow signs
// and stop a barrier; the gate timers send a laser gate across the medium
// left and restart the barrier behind it. In the final mission it hands the
// run over to the boss fight.
#pragma once

#include <array>

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

enum class medium { air, water, underground };

// The values of the scheduler's `tube_on` and `tube_sub_on`: whether the
// barrier of that line keeps growing or closes at its next odd middle.
namespace tube_state {
inline constexpr double closing = 0, growing = 1;
}

// The values of the scheduler's `just_started`.
namespace just_started_state {
inline constexpr double under_way = 0, starting = 1;
}

// `obsticle` stands for obstacle; the name is the dump's.
class obsticle_spawner final : public object<obsticle_spawner> {
 public:
  // Slots fire in number order within a frame, so the numbers are part of
  // the schedule.
  enum class timer {
    air_start = 0,  // from the water or from underground
    air_end = 1,
    water_start_from_air = 2,
    water_end = 3,
    underground_start = 4,
    underground_end = 5,
    water_start_from_underground = 6,
    first_air_spawner = 7,
    start_phase_end = 8,
    air_gate = 9,
    water_gate = 10,
    underground_gate = 11,
  };
  // The timers that stand still while the tutorial runs.
  static constexpr std::array<timer, 3> held_by_tutorial{timer::air_end, timer::first_air_spawner,
                                                         timer::start_phase_end};

  static void declare(rt::TypeDecl<obsticle_spawner>& d) { d.name("obsticle_spawner").z(depth::obsticle_spawner); }
  void on_create() override;
  void on_timer(int k) override;

  // Holds the timers the tutorial holds for one more frame.
  void hold_for_tutorial() {
    for (timer k : held_by_tutorial) timers.add(k, 1);
  }

  // The pickups' pity counters (their rules live with the pickups).
  double since_pickup0 = 0, since_pickup1 = 0, since_pickup2 = 0, since_pickup3 = 0, since_pickup4 = 0,
         since_pickup5 = 0;
  double since_pickup_rod = 0, since_pickup_boot_left = 0, since_pickup_boot_right = 0;
  double just_started = 1;  // starting until the start phase ends; read by the air spawner
  double tube_on = 1;       // tube_state of the surface barrier
  double tube_sub_on = 0;   // tube_state of the ground-line barrier (sub: the one below)

  // The next medium after a segment of `from` ends, by the first rule that
  // holds (may toss a coin).
  medium next_medium(medium from);

 private:
  bool machine_hit() const;
  bool boss_signalled() const;  // final mission and distance_reached 1
  // Makes the medium's enemy spawner and arms the segment's end, 360 to 840
  // frames on.
  template <class Spawner>
  void open_segment(timer end);
  void segment_end(medium from);
  void water_start(bool from_air);
  void stop_barrier(bool ground);
  void restart_barrier(bool ground);
  void trails(medium m);
};

}  // namespace game
