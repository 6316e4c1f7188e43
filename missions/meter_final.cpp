#include "missions/meter_final.hpp"

#include "player/player.hpp"
#include "world/world_common.hpp"

namespace game {

double distance_reached(rt::World& w) { return w.value_of<meter_final>(&meter_final::distance_reached, 0.0); }

void meter_final::on_create() { join_pause(*this, *this); }

void meter_final::on_step() {
  if (g().pause == 1) return;
  if (world().value_of<player>(&player::dying, 0.0) < 2 && count < kDistance) count += 1;
  if (count == kDistance && distance_reached == 0) distance_reached = 1;
}

}  // namespace game
