// What the run's three collectibles share (the pickup, the scrap piece and the
// balloon): they drift in with the ground, pulse and turn slowly, may be
// pulled in by the scrap magnet, and when the machine touches them they grow
// for 3 frames, sound, shrink for 3 more and pay out. For their first 2 frames
// they are new: the spawn-overlap window in which a collectible that lands on
// another (or on a laser gate) clears the overlap.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

class player;

// The values of `blobba`: the collectible's scale phase.
namespace blobba_state {
inline constexpr double shrinking = 0;       // the pulse's second half
inline constexpr double growing = 1;         // the pulse's first half
inline constexpr double take_growing = 2;    // touched: 3 frames of growth
inline constexpr double take_shrinking = 3;  // then 3 frames of shrinking to the award
}  // namespace blobba_state

// The scale change per frame in each phase.
inline double blobba_scale_step(double blobba) {
  if (blobba == blobba_state::growing) return 0.005;
  if (blobba == blobba_state::shrinking) return -0.005;
  if (blobba == blobba_state::take_growing) return 0.2;
  return -0.3;
}

// The depth tint the collectibles take once at creation: the water's cool
// cast below the surface, a light grey underground, none in the air.
rt::Rgb collectible_tint(double y);

// The scrap magnet's pull on a collectible at x, in pixels per frame before
// the ground's scroll is added, at magnet level `level` (0 when none).
// No pull at level 0 or at x of 500 + 100 per level and beyond.
double magnet_pull_speed(double level, double x);

// Self gives its own take sound (`take_sound`), its payout (`award`) and what
// it does as its window ends (`settle`).
template <class Self>
class collectible : public object<Self> {
 public:
  enum class timer {
    pulse = 1,      // the pulse turns, every 20 frames
    take_grown = 2, // 3 frames after the touch
    award = 3,      // 3 frames after that
    settled = 5,    // 2 frames after creation: the spawn-overlap window ends
  };
  static constexpr double kPulse = 20, kTakeStep = 3, kWindow = 2;

  double taken = 0;   // 1 once the take has begun; a collectible is taken once
  double blobba = blobba_state::growing;
  double skapad = 0;  // 0 while new (the spawn-overlap window), then 1
  double snurr = 0;   // degrees a frame it turns, for its whole life

  void on_timer(int k) override;
  // The machine's touch starts the take (not while paused, nor from the
  // mission plate on).
  void touch_machine(player& p);

 protected:
  // Creation: the pause, the first rotation, the spin, the first pulse
  // phase and the two timers.
  void start(double angle, double first_blobba);
  // The step: false when paused or removed past `left_bound`; otherwise the
  // collectible drifts with the ground (pulled by the magnet when `pulled`),
  // turns and scales.
  bool drift(double left_bound, bool pulled);
  // True when a partner in an overlap is still there to react to: of two
  // new collectibles that touch, the first to react decides.
  static bool still_there(const rt::Instance& other) { return other.alive(); }
};

}  // namespace game
