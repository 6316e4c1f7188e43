// What the machine's weapons leave behind it: the rust gas in the air, the
// fishing net in the water and the ground mine underground. None of them is
// stopped by a laser gate.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

// The values of the gas cloud's `lethal`.
namespace lethal_state {
inline constexpr double spent = 0, lethal = 1;
}

// A cloud of green rust gas: it grows and fades on its launch motion for 50
// frames and hurts for the first 30, a saucer at most (the first saucer it
// hurts spends it); it sets off every mine it touches all its life.
class erosive_gase final : public object<erosive_gase> {
 public:
  static void declare(rt::TypeDecl<erosive_gase>& d) { d.name("erosive_gase").z(depth::erosive_gase); }
  enum class timer {
    life_end = 0,  // the cloud has faded out
    harmless = 1,  // it stops hurting saucers
  };
  static constexpr double kLife = 50, kLethal = 30;
  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;

  double lethal = lethal_state::lethal;
  double shade = 100;      // its colour's base: green (shade, 1.7 x shade, shade)
  double random_size = 0;  // its starting scale
};

// The values of the net's `leathal` (sic): whether it can still catch.
namespace leathal_state {
inline constexpr double used = 0, armed = 1;
}
// The values of the net's own `dying`: whether it has caught something.
namespace net_dying_state {
inline constexpr double empty = 0, caught = 1;
}
// The values of the net's `unfold`.
namespace unfold_state {
inline constexpr double growing_tall = 0, spreading = 1, unfolded = 2;
}

// The fishing net: it drifts back and unfolds in 15 frames within the band
// 700 to 1064; at its first catch it shrinks and breaks into five pieces of
// debris 5 frames later for a shark, 3 for a jellyfish.
class net final : public object<net> {
 public:
  static void declare(rt::TypeDecl<net>& d);
  enum class timer {
    unfold = 0,    // the next stage of unfolding
    break_up = 1,  // after a catch
  };
  static constexpr double kTop = 700, kBottom = 1064, left_bound = -50;
  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;
  void catch_shark(rt::Instance& e);
  void catch_jellyfish(rt::Instance& e);

  double leathal = leathal_state::armed;
  double dying = net_dying_state::empty;
  double unfold = unfold_state::growing_tall;
  double random_spin = 0;  // degrees it turns a frame
  double darkness = 255;   // the depth-tint value taken at its creation

 private:
  void first_catch(double break_after);
};

// The ground mine: it creeps forward through the scrolling ground at 2
// pixels a frame, spinning, sinking or rising until it crosses y 1184 or
// 1588, and leaves a tunnel hole every 5 frames; an enemy drill or shot
// that touches it goes off with it.
class ground_mine final : public object<ground_mine> {
 public:
  static void declare(rt::TypeDecl<ground_mine>& d);
  enum class timer {
    hole = 0,  // a tunnel hole, every 5 frames
  };
  static constexpr double kTop = 1184, kBottom = 1588, left_bound = -100;
  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;
  void hit_enemy(rt::Instance& e);

  double init_hspeed = 2;  // its own speed through the ground
};

}  // namespace game
