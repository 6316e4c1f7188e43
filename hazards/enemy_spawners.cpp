#include "hazards/enemy_spawners.hpp"

#include "hazards/boss_spawner.hpp"
#include "missions/meter_final.hpp"
#include "world/world_common.hpp"

namespace game {

bool begin_boss_fight(rt::World& w) {
  if (state_of(w).mission_current != mission_final) return false;
  meter_final* m = w.first<meter_final>();
  if (!m || m->distance_reached != 1) return false;
  m->distance_reached = 2;
  w.create<boss_spawner>(1400, 90);
  return true;
}

void enemy_air_spawner::on_create() { join_pause(*this, *this); }

void enemy_drill_spawner::on_create() { join_pause(*this, *this); }

void enemy_water_spawner::on_create() {
  join_pause(*this, *this);
  if (g().mission_current == mission_final && distance_reached(world()) == 2) timers.set(timer::boss_fight_over, 300);
}

// Runs while paused too: the boss may be signalled in the frame the game
// pauses, and the fight must begin either way.
void enemy_water_spawner::on_step() {
  if (begin_boss_fight(world())) timers.set(timer::boss_fight_over, 300);
}

void enemy_water_spawner::on_timer(int k) {
  if (static_cast<timer>(k) == timer::boss_fight_over) destroy();
}

}  // namespace game
