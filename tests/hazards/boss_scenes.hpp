// Helpers for the boss's scenario tests: a run of the final mission taken
// off from the main menu, the machine in the water with the camera at the
// water stop and the scheduler out of the way, the boss made as the fight's
// start makes it, and a finger that holds the machine at a height.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/master.hpp"
#include "hazards/boss_body_end.hpp"
#include "hazards/boss_body_front.hpp"
#include "hazards/boss_effects.hpp"
#include "hazards/boss_spawner.hpp"
#include "hazards/obsticle_spawner.hpp"
#include "player/run_scenes.hpp"

namespace game::testing {

// A player of the final mission who has seen the tutorial and the hints.
inline std::string final_mission_settings(const std::string& extra = "") {
  return "[tutorial]\ntutorial_on = 0\nhint_workshop_on = 4\nwater_only_on = 0\n[misc]\nmission = 50\n" + extra;
}

struct boss_run {
  InRun r;
  int spawned = -1;  // the room frame the spawner was made in

  explicit boss_run(const std::string& settings = final_mission_settings(),
                    rt::headless::HarnessConfig cfg = menu_config())
      : r(settings, "", std::move(cfg)) {}

  rt::World& w() { return r.l.w(); }
  State& s() { return r.l.s(); }
  player& p() { return r.p(); }
  boss_body_end& tail() { return *w().first<boss_body_end>(); }
  boss_body_front& nose() { return *w().first<boss_body_front>(); }
  rt::SimAudio& audio() { return r.l.h->audio(); }

  // Takes off, then sends the machine into the water with the scheduler
  // gone, so no segment change comes; the camera settles at the water stop.
  bool start() {
    if (!r.start()) return false;
    w().destroy_all<obsticle_spawner>();
    p().y = 860;
    p().vspeed = 0;
    hold_at(860, 40);
    return w().view().y == 480;
  }
  // The boss as the fight's start makes it.
  boss_spawner& spawn() {
    spawned = w().room_frame();
    return w().create<boss_spawner>(1400, 90);
  }
  // The last frame run, counted from the frame the spawner was made before.
  int age() { return w().room_frame() - 1 - spawned; }

  // One frame with the finger holding the machine near height y.
  void hold_at_once(double y) {
    if (p().y + 8 * p().vspeed > y) {
      r.l.h->press(640, 360);
    } else {
      r.l.h->release();
    }
    r.l.h->run(1);
  }
  void hold_at(double y, int frames) {
    for (int i = 0; i < frames; ++i) hold_at_once(y);
  }
  // Holds the machine at y until cond() holds after a frame; false when it
  // did not within max frames.
  template <class F>
  bool hold_until(double y, F&& cond, int max) {
    for (int i = 0; i < max; ++i) {
      hold_at_once(y);
      if (cond()) return true;
    }
    return false;
  }
};

}  // namespace game::testing
