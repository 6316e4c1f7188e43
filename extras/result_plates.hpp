// The two score plates. The result plate closes a run that ended with the
// machine destroyed: this run's, the last and the best score, a pulsing
// banner for a new best and the achievements row. The highscore plate is
// the scores screen of the main menu and stands in the pause menu once the
// run's mission is done: the last and the best score and the same row.
// With game services in use, a leaderboard row and a services-achievements
// row stand in place of the achievements row.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"
#include "menus/pulse.hpp"

namespace game {

// Drawn on the screen layer: y is measured from the view's top, and its
// touch rows add the view's top.
class result_screen final : public object<result_screen> {
 public:
  static void declare(rt::TypeDecl<result_screen>& d) { d.name("result_screen").z(depth::menu_panel); }
  // release_arrow1 and 2: the services rows' arrows back at full size.
  enum class timer { pulse_turn = 0, open_achievements = 1, release_arrow1 = 2, release_arrow2 = 3 };

  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;
  void on_draw_screen(rt::Draw& d) override;

  double new_best_scale = 0.5;  // the size of the new-best banner
  pulse new_best_pulse{0.005, 10};
  double arrow_scale1 = 1, arrow_scale2 = 1;
};

// Drawn in the room: its creators add the view's top during a run.
class highscore_screen final : public object<highscore_screen> {
 public:
  static void declare(rt::TypeDecl<highscore_screen>& d) { d.name("highscore_screen").z(depth::menu_panel); }
  // release_arrow1 and 2: the services rows' arrows back at full size.
  enum class timer { open_achievements = 0, release_arrow1 = 1, release_arrow2 = 2 };

  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;
  void on_draw(rt::Draw& d) override;

  double arrow_scale1 = 1, arrow_scale2 = 1;
};

}  // namespace game
