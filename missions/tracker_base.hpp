// What every mission tracker shares: its mission's number from the mission's
// name, who completes the mission, and when its goal is on screen.
#pragma once

#include <stdexcept>
#include <string_view>

#include "core/base/depth.hpp"
#include "core/base/object.hpp"
#include "player/player.hpp"

namespace game {

// The number of the mission called `name` (its constant without "mission_").
consteval int mission_of(std::string_view name) {
  for (size_t i = 0; i < kMissionNames.size(); ++i)
    if (kMissionNames[i] == name) return static_cast<int>(i) + 1;
  throw std::invalid_argument("no mission of that name");
}

// Who runs the completion when a tracker's goal is met: the tracker itself,
// or the object of the run whose death or take meets it.
enum class completed_by { tracker, mine, enemy_jellyfish, enemy_bullet, pickup, pickup_scrap };

// The goal shows while the machine is alive or hit (not yet on its mission
// plate) and the game is not paused.
inline bool goal_shown(rt::World& w) {
  return state_of(w).pause == pause_state::running &&
         w.value_of<player>(&player::dying, dying_state::alive) < dying_state::plate;
}

// The run's machine, or null outside a run.
inline player* run_machine(rt::World& w) { return w.first<player>(); }

}  // namespace game
