// The enemy spawners of the three media, one running per medium segment; the
// scheduler makes it at (0, 0) at the segment's start and removes it at its
// end, and the end of the run removes all three.
//
// A spawner alternates between a pickup phase, in which it sends pickup
// batches (one pickup and two draws, each an extra pickup or a scrap trail),
// and an enemy phase, in which it sends its medium's two enemy kinds (the
// underground has one) at intervals that shrink as the pace rises. No batch
// begins in the last 70 frames of a phase or of the segment. The air
// spawner's batches send two trails and no pickup while the run's start
// phase lasts, and it releases balloons in the balloons mission; the water
// spawner starts the final mission's boss fight and then sends only enemies
// until it removes itself 300 frames after the boss came.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

// The values of `bara_pengar`: which phase a spawner is in.
namespace bara_pengar_state {
inline constexpr double enemies = 0, pickups = 1;
}
// The values of `spawn_pickup`: what the latest batch's last draw gave.
namespace spawn_pickup_state {
inline constexpr double trail = 0, pickup = 1;
}

template <class Self>
class enemy_spawner : public object<Self> {
 public:
  enum class timer {
    first_enemy = 0,   // the next enemy of the medium's first kind
    second_enemy = 1,  // the next of its second kind (none underground)
    leave = 2,         // the water spawner's removal in the boss fight
    pickup_batch = 5,
    phase_end = 8,
    balloon = 10,  // the air spawner's next balloon
  };
  // A batch needs more than this many frames left in its phase and segment.
  static constexpr double kBatchMargin = 70;

  double bara_pengar = bara_pengar_state::pickups;
  double spawn_pickup = spawn_pickup_state::trail;

  void on_create() override;
  void on_timer(int k) override;

 protected:
  void pickup_batch();
  void phase_end();
  void enemy_due(timer which);
  void begin_enemy_phase();
  void make_pickup();
  void make_trail();
  bool in_boss_fight() const;  // the final mission's water once the boss has come
  // Frames left of the scheduler's segment end of this medium (-1 when it is
  // not running or there is no scheduler).
  double segment_left() const;
};

class enemy_air_spawner final : public enemy_spawner<enemy_air_spawner> {
 public:
  static void declare(rt::TypeDecl<enemy_air_spawner>& d) { d.name("enemy_air_spawner").z(depth::invisible); }
};

class enemy_water_spawner final : public enemy_spawner<enemy_water_spawner> {
 public:
  static constexpr double kBossFightStay = 300;  // frames it stays once the boss has come
  static void declare(rt::TypeDecl<enemy_water_spawner>& d) {
    d.name("enemy_water_spawner").z(depth::invisible);
  }
  void on_step() override;
};

class enemy_drill_spawner final : public enemy_spawner<enemy_drill_spawner> {
 public:
  static void declare(rt::TypeDecl<enemy_drill_spawner>& d) {
    d.name("enemy_drill_spawner").z(depth::invisible);
  }
};

extern template class enemy_spawner<enemy_air_spawner>;
extern template class enemy_spawner<enemy_water_spawner>;
extern template class enemy_spawner<enemy_drill_spawner>;

// The boss fight's start as the scheduler's water start and the water
// spawner share it: in the final mission, once the tracker has signalled
// (distance_reached 1), it becomes 2 and the boss spawner is made. True when
// this call began the fight.
bool begin_boss_fight(rt::World& w);

}  // namespace game
