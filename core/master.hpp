// The run controller: at the quay it is the machine itself, bobbing at the
// home base. It builds the start scene, chooses the first screen (reward
// panel, game-completed plate or main menu), drives the take-off and derives
// the six layer speeds from the scroll factor every frame.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

// The values of `driving` of `master`: the drive along the quay.
namespace driving_state {
inline constexpr double before = 0;    // not yet driving
inline constexpr double starting = 1;  // its first step: the propeller starts
inline constexpr double under_way = 2;
}  // namespace driving_state

// The values of `lifting` of `master`: the lift-off.
namespace lifting_state {
inline constexpr double before = 0;    // not yet lifting off
inline constexpr double starting = 1;  // from the lift-off to the step of the same frame
inline constexpr double under_way = 2;
}  // namespace lifting_state

// The values of `snurr` ("spin") of `master`: the idle bob.
namespace snurr_state {
inline constexpr double sinking = 0, rising = 1;
}

class master final : public object<master>, public master_vars {
 public:
  static void declare(rt::TypeDecl<master>& d) { d.name("master").z(depth::master); }
  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;
  enum class event { build_main_menu = 0 };  // a new main-menu builder
  void on_user_event(int n) override;

  // The run controller's timers; the numbers fix the order they fire in
  // within a frame.
  enum class timer {
    lift_off = 0,           // the drive ends: the machine lifts off the quay
    plane_animation = 1,    // the moving parts turn to the plane's
    level_out = 2,          // the climb levels out
    hand_over = 3,          // the player's machine takes over from the quay's
    replay_takeoff = 4,     // a replay's take-off starts without a menu
    exhaust = 5,            // a puff from the exhaust, while the machine is shown
    bob_rise = 6,           // the idle bob turns upward
    bob_sink = 7,           // the idle bob turns downward
    base_sounds = 8,        // the logo, the boss's sounds primed, the home base's loop
    engine_sound = 9,       // the engine's loop starts on the drive
    first_main_menu = 10,   // the logo gives way to the first main menu of a launch
    home_base_gone = 11,    // the home base, driven off screen, is removed
  };

  double driving = driving_state::before;
  double lifting = lifting_state::before;
  double snurr = snurr_state::sinking;
};

// The layer speeds for a scroll factor m.
void set_layer_speeds(State& s);

}  // namespace game
