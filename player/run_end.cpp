// The run's end: the machine's last state, the spawners and the pause button
// removed, the score posted and banked, the achievements settled, and the
// set of buttons and plates the result screen shows.
#include "core/base/save.hpp"
#include "extras/achievement_controller.hpp"
#include "hazards/enemy_spawners.hpp"
#include "menus/run_end_buttons.hpp"
#include "player/effects.hpp"
#include "player/player.hpp"

namespace game {

void player::end_run_next_frame() { timers.set(timer::end_of_run, 1); }

void player::end_run() {
  rt::World& w = world();
  State& s = g();
  dying = dying_state::ended;
  s.meny_hastighet = 0;
  w.destroy_all<machine_hit>();
  w.destroy_all<enemy_air_spawner>();
  w.destroy_all<enemy_water_spawner>();
  w.destroy_all<enemy_drill_spawner>();
  run().remove_pause_button(w);

  post_score_and_sync(w);
  settle_run_scores(s);

  // Replay and exit, or a due workshop hint over the results; the workshop
  // plate and the result plate.
  create_run_end_set(w);
}

}  // namespace game
