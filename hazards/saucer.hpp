// The flying saucer of the air, its charge glow and its falling beam.
//
// A saucer drifts in from the right at its own share of the ground's speed,
// rocking a few degrees each way, and every 30 to 45 frames while it is on
// screen it charges: a glow under its belly, and 20 frames later a beam that
// widens, falls and boils away at the water surface. It takes three bullets,
// one lethal gas cloud a life; the machine drills through it. In the first
// mission an arrow on the screen points it out.
#pragma once

#include "core/base/depth.hpp"
#include "hazards/enemy_rules.hpp"

namespace game {

class erosive_gase;
class saucer_charge;

// The values of `snurr` of the saucer and the mine: which way they rock.
namespace snurr_state {
inline constexpr double counterclockwise = 0, clockwise = 1;
}

// The drift of the saucer and the mine: each step, unless paused, they raise
// the bullets' flag, move by the pace rule and rock a little (`turn` degrees
// a frame, one way for 60 frames and then the other, turned by their
// rock_back and rock_forth timers); past their left bound they go.
struct air_drift {
  static constexpr double kRockFrames = 60;
  template <class E>
  static void start(E& e) {
    e.timers.set(E::timer::rock_back, kRockFrames);
  }
  template <class E>
  static void step(E& e, double turn) {
    raise_fire_flag(e.world(), fire_flag::bullets);
    e.hspeed = paced_hspeed(e.g(), e.egenhastighet, e.prev_hastighet7);
    e.image_angle += e.snurr == snurr_state::counterclockwise ? turn : -turn;
    if (e.x < E::left_bound) e.destroy();
  }
  // At rock_back or rock_forth: the rock turns the other way.
  template <class E>
  static void turn(E& e, typename E::timer k) {
    bool back = k == E::timer::rock_back;
    e.snurr = back ? snurr_state::clockwise : snurr_state::counterclockwise;
    e.timers.set(back ? E::timer::rock_forth : E::timer::rock_back, kRockFrames);
  }
};

class saucer final : public enemy<saucer> {
 public:
  static constexpr enemy_kind kind = enemy_kind::saucer;
  static constexpr double kLives = 3, left_bound = -300;
  static void declare(rt::TypeDecl<saucer>& d);
  enum class timer {
    rock_back = 0,     // turns the rocking the other way
    rock_forth = 1,    // and back again
    firing_cycle = 5,  // the next charge, every 30 to 45 frames
    fire = 6,          // the beam, 20 frames after the charge began
    death = 9,
  };
  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;
  void on_draw_screen(rt::Draw& d) override;

  void touch_bullet(rt::Instance& b);
  void touch_gas(erosive_gase& cloud);
  void touch_machine(player& p);
  void touch_charge(saucer_charge& glow);
  void death_effects();

  double egenhastighet = 1;    // "own speed": its share of the ground's speed, 0.8 to 1.4
  double prev_hastighet7 = 0;  // the ground's speed at its creation, as a positive number
  double snurr = snurr_state::counterclockwise;

 private:
  void firing_cycle();
};

// The values of `shrink` of the glow.
namespace shrink_state {
inline constexpr double glowing = 0, shrinking = 1;
}

// The glow under a charging saucer: 20 frames at full size, then 4 shrinking
// to nothing; a dying saucer takes it away at once.
class saucer_charge final : public object<saucer_charge> {
 public:
  static void declare(rt::TypeDecl<saucer_charge>& d) { d.name("saucer_charge").z(depth::saucer_charge); }
  enum class timer {
    glow_end = 0,    // the glow starts to shrink
    shrunk = 1,      // and is gone
  };
  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;

  double shrink = shrink_state::glowing;
};

// The values of `skjuta` ("shoot") of the beam.
namespace skjuta_state {
inline constexpr double widening = 0, stretching = 1, settled = 2;
}
// The values of the beam's `dying`: whether it has reached the water.
namespace laser_dying_state {
inline constexpr double falling = 0, vaporising = 1;
}

// The saucer's beam: it widens for 3 frames moving with its saucer, then
// falls at 40 pixels a frame, stretching for 6, and boils away 2 frames
// after it first passes below the water surface. At most 50 frames.
class laser final : public object<laser> {
 public:
  static void declare(rt::TypeDecl<laser>& d) { d.name("laser").z(depth::laser); }
  enum class timer {
    fall = 0,        // the widening ends and the fall begins
    stretched = 1,   // the stretching ends
    gone = 9,        // the beam's end
  };
  static constexpr double kFall = 40, kLife = 50, kLeftmostSteam = -20;
  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;

  double skjuta = skjuta_state::widening;
  double dying = laser_dying_state::falling;
};

}  // namespace game
