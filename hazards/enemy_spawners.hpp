// The enemy spawners of the three media, one running per medium segment; the
// scheduler makes it at the segment's start and removes it at its end.
//
// STAND-IN: they send no pickups, trails or enemies yet. They take part in
// the pause, and the water spawner already starts the final mission's boss
// fight: every frame, also while paused, a distance_reached of 1 becomes 2
// with the boss spawner made at (1400, 90), and 300 frames later the water
// spawner removes itself (at once armed when it is made for the boss fight).
// The spawners with their pickup and enemy phases replace them.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

class enemy_air_spawner final : public object<enemy_air_spawner> {
 public:
  static void declare(rt::TypeDecl<enemy_air_spawner>& d) { d.name("enemy_air_spawner").z(depth::invisible); }
  void on_create() override;
  double bara_pengar = 1, spawn_pickup = 0;
};

class enemy_water_spawner final : public object<enemy_water_spawner> {
 public:
  static void declare(rt::TypeDecl<enemy_water_spawner>& d) {
    d.name("enemy_water_spawner").z(depth::invisible);
  }
  void on_create() override;
  void on_step() override;
  enum class timer { boss_fight_over = 2 };  // the water spawner leaves the boss fight to itself
  void on_timer(int k) override;
  double bara_pengar = 1, spawn_pickup = 0;
};

class enemy_drill_spawner final : public object<enemy_drill_spawner> {
 public:
  static void declare(rt::TypeDecl<enemy_drill_spawner>& d) {
    d.name("enemy_drill_spawner").z(depth::invisible);
  }
  void on_create() override;
  double bara_pengar = 1, spawn_pickup = 0;
};

// The boss fight's start as the scheduler's water start and the water
// spawner share it: in the final mission, once the tracker has signalled
// (distance_reached 1), it becomes 2 and the boss spawner is made. True when
// this call began the fight.
bool begin_boss_fight(rt::World& w);

}  // namespace game
