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

// The beaten boss's completion: under the same guard, mission raised and
// written at once, then the pause button told that the mission is completed
// (it leaves the screen) whatever the machine's state, and no pause asked
// for. Returns whether the guard held.
bool complete_mission_without_panel(rt::World& w, int m);

// A completed mission's tracker goes this many frames after the completion,
// as the mission-completed panel comes.
inline constexpr double kTrackerRemoval = 30;

}  // namespace game
