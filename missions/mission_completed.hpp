// The mission-completed panel: shown by the pause button in place of the
// pause menu when a goal has been met; Continue resumes the run, Return
// leaves it for the reward panel.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

class mission_completed final : public object<mission_completed> {
 public:
  static void declare(rt::TypeDecl<mission_completed>& d) { d.name("mission_completed").z(depth::menu_panel); }
  // leave: Return's action, leaving the run.
  enum class timer { leave = 0 };

  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;
  void on_draw(rt::Draw& d) override;

  double button1_scale = 1, button2_scale = 1;
};

// Leaving a run: stops the songs, removes the song rotation, posts the score
// when a game service is on, runs the achievement check and sync.
void leave_run(rt::World& w, bool stop_songs, double posted_score_gamecenter, double posted_score_services);

}  // namespace game
