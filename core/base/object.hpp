// The base of every entity type of the game: the runtime's entity plus the
// pause fields and access to the game-wide variables and the run's controls.
#pragma once

#include "core/base/run_control.hpp"
#include "core/base/state.hpp"
#include "rt/world.hpp"

namespace game {

inline State& state_of(const rt::World& w) { return *context_of(w).vars; }

// Pause participation. A pausable instance has its motion and animation
// speed saved and zeroed while the game is paused, and its timers held; a
// type that does not set it takes no part.
struct pause_fields {
  virtual ~pause_fields() = default;
  bool pausable = false;
  double prev_image_speed = 0, prev_vspeed = 0, prev_hspeed = 0, prev_gravity = 0;
};

// Saves an instance's motion and animation speed into its pause fields and
// zeroes them; restore puts them back.
void freeze(rt::Instance& inst, pause_fields& p);
void restore(rt::Instance& inst, pause_fields& p);

// Joins the pause: the instance freezes with the world, and its motion and
// animation speed as they stand now are what a resume gives back.
inline void join_pause(rt::Instance& i, pause_fields& p) {
  p.pausable = true;
  p.prev_image_speed = i.image_speed;
  p.prev_vspeed = i.vspeed;
  p.prev_hspeed = i.hspeed;
  p.prev_gravity = i.gravity;
}

template <class T>
class object : public rt::Entity<T>, public pause_fields {
 public:
  State& g() const { return state_of(this->world()); }
  RunControl& run() const { return run_control(this->world()); }

  // A pausable instance made while the game is paused is frozen at once,
  // keeping the motion it was created with for the resume.
  void on_after_create() override {
    if (pausable && g().pause == pause_state::paused) freeze(*this, *this);
  }
};

}  // namespace game
