/*
 * Moves the run's mission on by one under a guard shared by both functions, which differ in how
 * the pause button learns of it.
 */
#include "missions/completion.hpp"

#include "core/base/object.hpp"
#include "core/base/save.hpp"
#include "player/player.hpp"

namespace game {

bool complete_mission(rt::World& w, int m, double delay) {
  State& s = state_of(w);
  if (s.mission != m || s.mission_current != m) return false;
  // The raise breaks the guard: once mission 7 has become 8, a second call for 7 returns false.
  save_setting(s, &State::mission, "misc", "mission", s.mission + 1);
  // The fallback is alive, so with no player to read the pause is still asked for.
  if (w.value_of<player>(&player::dying, dying_state::alive) == dying_state::alive) {
    run_control(w).request_completion_pause(w, delay);
  }
  return true;
}

bool complete_mission_without_panel(rt::World& w, int m) {
  State& s = state_of(w);
  if (s.mission != m || s.mission_current != m) return false;
  save_setting(s, &State::mission, "misc", "mission", s.mission + 1);
  run_control(w).each_pause_button(w, [](pause_button_vars& b) { b.pause_mission_completed = 1; });
  return true;
}

}  // namespace game
