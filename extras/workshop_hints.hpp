// The workshop hints: a veil over the main menu or the result screen with
// three lines of text and an arrow down at the workshop entry plate, and
// inert pictures where the screen's other buttons would stand, so that the
// entry plate is the only control left. Only the entry plate's press removes
// them.
//
// The hint state is `visa_hint_workshop` ("show the workshop hint";
// "tutorial", "hint_workshop_on"), with the values below.
//
// The veil has a window over the entry plate: the plate, its arrow, its
// scrap number and its hammer stay readable under a hint.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

// The values of `visa_hint_workshop`. second_due is never written, so a
// relaunch there reads opened.
namespace visa_hint_workshop_state {
inline constexpr double fresh = 0;       // a fresh game
inline constexpr double first_due = 1;   // the tutorial has ended: hint 1 is due
inline constexpr double opened = 2;      // the workshop has been opened
inline constexpr double second_due = 3;  // a run has started since: hint 2 is due once affordable
inline constexpr double done = 4;
}  // namespace visa_hint_workshop_state

// The values of `waiting_done` of a hint.
namespace waiting_done_state {
inline constexpr double waiting = 0, done = 1;
}

// The part both hints share; Self names its three text keys.
template <class Self>
class workshop_hint : public object<Self> {
 public:
  enum class timer { show = 0 };

  void on_create() override;
  void on_timer(int k) override;
  void on_draw_screen(rt::Draw& d) override;

  // Done from 15 frames after the creation: drawn from then on.
  double waiting_done = waiting_done_state::waiting;
};

class menu_hint_workshop final : public workshop_hint<menu_hint_workshop> {
 public:
  static void declare(rt::TypeDecl<menu_hint_workshop>& d) { d.name("menu_hint_workshop").z(depth::menu_hint); }
  static constexpr const char* kLines[3] = {"text_tutorial_workshop1_1", "text_tutorial_workshop1_2",
                                            "text_tutorial_workshop1_3"};
};

class menu_hint_workshop2 final : public workshop_hint<menu_hint_workshop2> {
 public:
  static void declare(rt::TypeDecl<menu_hint_workshop2>& d) { d.name("menu_hint_workshop2").z(depth::menu_hint); }
  static constexpr const char* kLines[3] = {"text_tutorial_workshop2_1", "text_tutorial_workshop2_2",
                                            "text_tutorial_workshop2_3"};
};

// Pictures of the main menu's buttons (start, scores, extra, the paint-shop
// half plate, quit), under the veil.
class fake_menu_buttons final : public object<fake_menu_buttons> {
 public:
  static void declare(rt::TypeDecl<fake_menu_buttons>& d) { d.name("fake_menu_buttons").z(depth::fake_buttons); }
  void on_create() override { pausable = false; }
  void on_draw_screen(rt::Draw& d) override;
};

// Pictures of the result screen's replay (while the run's mission is open)
// and exit buttons, under the veil.
class fake_pause_buttons final : public object<fake_pause_buttons> {
 public:
  static void declare(rt::TypeDecl<fake_pause_buttons>& d) { d.name("fake_pause_buttons").z(depth::fake_buttons); }
  void on_create() override { pausable = false; }
  void on_draw_screen(rt::Draw& d) override;
};

// The hint the state asks for on a screen being built: 1 or 2, or 0 for
// none. Hint 1 goes first; hint 2 reads `afford_new_gadget`, so the
// affordability test must have run.
int workshop_hint_due(const State& s);

// The run end's narrower affordability test: 1 when the saved scrap pays
// the first level of some gadget still at level 0.
double affords_first_level(const State& s);

}  // namespace game
