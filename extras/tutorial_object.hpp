// The controls tutorial of a first run, over the running game: page 0 asks
// to hold the touch (the machine climbs), page 1 to let go (it sinks), page
// 2 sends the player off and closes the tutorial 150 frames later. Pages 0
// and 1 end on what the player does, never on a clock.
//
// While it runs it holds the scheduler's timers 1 (end of the first air
// stretch), 7 (the first enemy spawner) and 8 (end of the start phase) where
// they stand, so the run stays in its quiet opening. At its end it writes
// "tutorial_on" = 0, arms the first workshop hint when the hint state is
// still 0, and removes itself. The player creates it at its own creation
// while `visa_tutorial` is 1; it is pausable and a pause freezes all of it.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

// The values of `tutorial_flip`: the page on show.
namespace tutorial_flip_state {
inline constexpr double hold = 0, let_go = 1, closing = 2;
}

class tutorial_object final : public object<tutorial_object> {
 public:
  static void declare(rt::TypeDecl<tutorial_object>& d) { d.name("tutorial_object").z(depth::tutorial_object); }
  // click_done: 15 free frames since a touch, a finished touch; close: the
  // end of the closing page.
  enum class timer { click_done = 0, close = 1 };

  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;
  void on_draw_screen(rt::Draw& d) override;

  double tutorial_flip = tutorial_flip_state::hold;  // the page
  double tutorial_step = 0;   // the hold counter, 90 once page 0 has ended
  double tutorial_click = 0;  // finished touches: 15 free frames after a touch

  static constexpr int kClickFrames = 15, kEndFrames = 150;
  static constexpr int kHoldToPass = 45;  // page 0 ends when the counter passes it
  static constexpr int kLetGoFrames = 90;
  static constexpr int kClicksToPass = 3;  // ... or when the finished touches pass it

 private:
  void finish();
};

}  // namespace game
