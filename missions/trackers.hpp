// The run's mission trackers: one per mission, created by the machine for the
// run's mission. Each shows its goal at the bottom centre of the screen and
// completes the mission when the goal is met, or leaves that to the object of
// the run whose death or take meets it.
#pragma once

#include "missions/collectors.hpp"
#include "missions/controllers.hpp"
#include "missions/counters.hpp"
#include "missions/meter_final.hpp"
#include "missions/meters.hpp"

namespace rt { class World; }

namespace game {

// Creates the tracker of a mission (1 to 50) at (0, 0); endless play (51) and
// anything else has none. Returns whether one was made.
bool create_mission_tracker(rt::World& w, int mission);

}  // namespace game
