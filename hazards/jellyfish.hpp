// The jellyfish of the water and the slime it trails.
//
// A jellyfish drifts on its own motion over the scrolling ground, the drift
// dying away, and every 20 to 40 frames it may push off in a new direction,
// its bell squeezed by the push. It stays within the band 700 to 1060, trails
// a drop of slime every 6 frames, bounces off pickups, scrap pieces and
// sharks (at most once in 30 frames) and stings the machine that touches it.
// A net that has caught nothing yet or a torpedo kills it; so does the
// machine, until its mission plate is up. The third jellyfish of the catching
// mission completes it. Made on a pickup, a scrap piece or a shark it
// vanishes unseen.
#pragma once

#include "core/base/depth.hpp"
#include "hazards/enemy_rules.hpp"

namespace game {

class net;
class torped;

// The values of `fly_bort` ("fly away") of the jellyfish: whether a bounce
// has just happened, which blocks the next.
namespace fly_bort_state {
inline constexpr double free = 0, bounced = 1;
}

class enemy_jellyfish final : public enemy<enemy_jellyfish> {
 public:
  static constexpr enemy_kind kind = enemy_kind::enemy_jellyfish;
  static constexpr double left_bound = -100;
  // The band it keeps to.
  static constexpr double kTop = 700, kBottom = 1060;
  static void declare(rt::TypeDecl<enemy_jellyfish>& d);
  enum class timer {
    blob = 0,     // a drop of slime, every 6 frames
    re_roll = 1,  // a new push, or none, every 20 to 40 frames
    settled = 3,  // the spawn-overlap window ends
    unblock = 4,  // a bounce may happen again, 30 frames after the last
    death = 9,
  };
  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;

  void touch_obstacle(rt::Instance& other);
  void touch_net(net& n);
  void touch_torpedo(torped& t);
  void touch_machine(player& p);
  void death_effects();

  double random_hspeed = 0;  // its own drift over the ground, pixels a frame
  double fly_bort = fly_bort_state::free;
  double skapad = skapad_state::fresh;
  double darkness = 255;  // the depth tint's shade, taken every step

 private:
  void re_roll();
};

// A drop of slime: it sinks from where its jellyfish was, does not scroll,
// and shrinks to a quarter of its size in its 15 frames, so the trail
// stretches out behind the jellyfish.
class enemy_jellyfish_blob final : public object<enemy_jellyfish_blob> {
 public:
  static void declare(rt::TypeDecl<enemy_jellyfish_blob>& d) {
    d.name("enemy_jellyfish_blob").z(depth::enemy_jellyfish_blob);
  }
  enum class timer {
    gone = 0,  // 15 frames after it was dropped
  };
  static constexpr double kLife = 15, kShrink = 0.05;
  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;

  double darkness = 255;  // the depth tint's shade, taken where it was dropped
};

}  // namespace game
