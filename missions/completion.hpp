// The completion protocol: what every site runs when a mission goal is met.
#pragma once

#include "rt/world.hpp"

namespace game {

// Under the mission guard (mission and mission_current both equal `m`):
// raises mission by one and writes it at once, then, only while the machine
// is alive, asks the pause button for the mission-completed pause `delay`
// frames later (30; 120 for the surveillance mission). Returns whether the
// guard held. Two goals met in one frame raise mission once.
bool complete_mission(rt::World& w, int m, double delay = 30);

// A completed mission's tracker goes this many frames after the completion,
// as the mission-completed panel comes.
inline constexpr double kTrackerRemoval = 30;

}  // namespace game
