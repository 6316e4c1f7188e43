// The boss's tail: the first of its 32 body segments and the one the machine
// enters. It plays the boss's engine, crumbling and falling-debris sounds
// with their volume ramps, stops the run's music once the machine is inside,
// sets off explosions, cracks and debris around the machine while it stays
// alive in there, raises the machine's torpedo auto-fire while it is on
// screen, and holds the shake that every shaking piece of the boss follows.
// It is never removed: after the win it drifts on far left of the view.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

class player;

// The values of the tail's `start_shaking`.
namespace shaking_state {
inline constexpr double still = 0, shaking = 1;
}
// The values of the tail's `explode`: whether the explosion chain may run.
namespace explode_state {
inline constexpr double over = 0, armed = 1;
}
// The values of the tail's `crumbling_on`: whether the machine's death is
// still to be handled.
namespace crumbling_state {
inline constexpr double death_handled = 0, watching = 1;
}
// The values of `engine_volume_reverse` and `drop_volume_reverse`.
namespace ramp_state {
inline constexpr double rising = 0, falling = 1;
}

class boss_body_end final : public object<boss_body_end> {
 public:
  // Slots fire in number order within a frame, so the numbers are behaviour.
  enum class timer {
    explosion = 0,         // at the machine inside the body
    debris_rain = 1,       // a piece falling inside the body
    scrap_at_machine = 2,  // a piece thrown off the machine
    drop_ramp = 4,         // the falling-debris sounds' volume
    drop_sound = 5,        // one falling-debris sound
    engine_ramp = 6,
    shake_first = 7,   // the cycle's first offsets
    shake_second = 8,  // its second offsets
    shake_back = 9,    // back by their sum, onto the unshaken path
    crumbling_ramp = 10,
    music_stop = 11,
  };

  static void declare(rt::TypeDecl<boss_body_end>& d);
  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;
  void touch_machine(player& p);

  // The first explosion starts the shake: its first step comes next frame.
  void start_shake();

  // The shake every shaking piece follows.
  double start_shaking = shaking_state::still;
  double shake_amount = 0;  // 0 to 1, the amplitude factor
  double flytta_x = 0, flytta_y = 0;  // this frame's offsets ("flytta": move)
  double random_x1 = 0, random_y1 = 0, random_x2 = 0, random_y2 = 0;
  double random_x = 0, random_y = 0;

  double explode = explode_state::armed;
  double engine_volume = 1, engine_volume_reverse = ramp_state::rising;
  double crumbling_volume = 1, crumbling_on = crumbling_state::watching;
  double drop_volume = 1, drop_volume_reverse = ramp_state::rising;
  double temp_engine_volume = 0, temp_crumbling_volume = 0;

 private:
  bool chain_may_run() const;
  void engine_ramp();
  void crumbling_ramp();
  void drop_ramp();
  void drop_sound();
  void explosion();
  void debris_rain();
  void scrap_at_machine();
  void shake_step(timer k);
};

// Moves a shaking piece of the boss by the tail's offsets of this frame.
void shake_with_boss(rt::Instance& piece);

}  // namespace game
