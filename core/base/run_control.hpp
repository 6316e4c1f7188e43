// What the rest of the game asks of the run controller, the pause protocol,
// the camera and the music. The entities that answer (`master`,
// `menu_button_pause`, `view_and_hide`, `music_controller`) live in core/,
// above every subsystem; core/ installs one RunControl at launch and the
// subsystems reach it through run_control(world).
#pragma once

#include <functional>

#include "rt/world.hpp"

namespace game {

// The values of `start` of `master`: the take-off.
namespace takeoff_state {
inline constexpr double idle = 0;     // at the quay
inline constexpr double driving = 1;  // driving along the quay
inline constexpr double lifting = 2;  // lifting off
inline constexpr double flying = 3;   // levelling out: the run is under way
}  // namespace takeoff_state

// The values of `klara_bossen` ("beat the boss") of `master`.
namespace boss_state {
inline constexpr double not_beaten = 0;  // not beaten, or no boss in this run
inline constexpr double bursting = 1;
inline constexpr double beaten = 2;
}  // namespace boss_state

// The variables of `master` that other entities read and write.
struct master_vars {
  double start = takeoff_state::idle;             // the take-off
  double klara_bossen = boss_state::not_beaten;  // the boss
  // The endless skylines' last building of each row, so no two in a row match.
  double prev_city = 0, prev_city_bg = 0;
  // 1 while the result plate takes touches; a workshop hint over it sets 0.
  double result_screen_active = 1;
  // 1 while the achievement list opened from a pause hides the pause button.
  double hide_pause = 0;
};

// The variables of `menu_button_pause` that other entities read and write.
struct pause_button_vars {
  double pause_click = 0;
  // 1 when the pause to come (or shown) is the mission-completed one.
  double pause_mission_completed = 0;
  // 1 while the pause request holds the completion protocol's delay.
  double completion_request = 0;
  // 1 while a leave-run action (exit, replay) waits: presses are ignored.
  double leaving = 0;
};

class RunControl {
 public:
  virtual ~RunControl() = default;

  // `master`: its variables and its instance (position, visibility), or null
  // while none exists.
  virtual master_vars* controller(rt::World& w) = 0;
  virtual rt::Instance* controller_instance(rt::World& w) = 0;
  // The play button's start: the take-off sequence begins in the next frame.
  virtual void begin_takeoff(rt::World& w) = 0;
  // The run controller's main-menu builder.
  virtual void build_main_menu(rt::World& w) = 0;

  // The pause button of a run.
  virtual void create_pause_button(rt::World& w, double x, double y) = 0;
  virtual void remove_pause_button(rt::World& w) = 0;
  virtual void each_pause_button(rt::World& w, const std::function<void(pause_button_vars&)>& f) = 0;
  // The completion protocol's request: the mission-completed pause comes
  // `frames` frames later.
  virtual void request_completion_pause(rt::World& w, double frames) = 0;
  // Drops a pending pause request (a fatal hit cancels the completion's pause).
  virtual void cancel_pause_request(rt::World& w) = 0;
  // The paused run resumes `frames` frames later.
  virtual void resume_after(rt::World& w, double frames) = 0;

  // The run's camera and song rotation, made by the machine at its creation;
  // stop_music silences the songs and removes the rotation.
  virtual void create_camera(rt::World& w) = 0;
  virtual void create_music(rt::World& w) = 0;
  virtual void stop_music(rt::World& w) = 0;
};

// What every entity reaches through its world: the game-wide variables and
// the run's controls.
struct State;
struct Context {
  State* vars = nullptr;
  RunControl* run = nullptr;
};

inline Context& context_of(const rt::World& w) { return *static_cast<Context*>(w.context()); }
inline RunControl& run_control(const rt::World& w) { return *context_of(w).run; }

}  // namespace game
