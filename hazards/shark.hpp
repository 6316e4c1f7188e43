// The shark of the water and its torpedo.
//
// A shark swims in from the right at its own share of the ground's speed,
// swaying within about a degree of level and trailing bubbles from its tail.
// Once, 10 to 40 frames after it came, it hangs a torpedo under its belly
// while the machine is alive: the torpedo swells there for 25 frames, then
// shoots ahead 10 pixels a frame faster, stretching and settling; only then
// does it hurt. A shark takes three lives (a net takes as many as its level,
// a torpedo one); the machine drills through it. A dying shark takes its
// unfired torpedo along.
#pragma once

#include "core/base/depth.hpp"
#include "hazards/enemy_rules.hpp"

namespace game {

class net;
class torped;
class enemy_torpedo;

class enemy_shark final : public enemy<enemy_shark> {
 public:
  static constexpr enemy_kind kind = enemy_kind::enemy_shark;
  static constexpr double kLives = 3, left_bound = -150;
  // Where its tail is and where its torpedo hangs, from its own point.
  static constexpr double kTailX = 112, kTorpedoX = -50, kTorpedoY = 4;
  static void declare(rt::TypeDecl<enemy_shark>& d);
  enum class timer {
    torpedo = 0,  // its one torpedo, 10 to 40 frames after it came
    sway = 1,     // the sway turns, every 10 to 40 frames
    death = 9,
  };
  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;

  void touch_net(net& n);
  void touch_torpedo(torped& t);
  void touch_machine(player& p);
  void touch_own_torpedo(enemy_torpedo& t);
  void death_effects();

  double egenhastighet = 1;    // "own speed": its share of the ground's speed, 1 to 1.5
  double prev_hastighet7 = 0;  // the ground's speed at its creation, as a positive number
  double random_spin = 0;      // degrees it turns a frame
  double darkness = 255;       // the depth tint's shade, taken at its creation

 private:
  void sway();
  void launch_torpedo();
};

// The values of `shot` of the shark's torpedo.
namespace shot_state {
inline constexpr double growing = 0, stretching = 1, settling = 2, settled = 3;
}

// The shark's torpedo: 25 frames swelling under the belly at the speed the
// shark gave it, then fired 10 pixels a frame faster to the left, 6 frames
// stretching and 6 settling, and on at that speed until it is past x -200,
// also once the world has stopped. It touches nothing itself; the machine
// takes a hit from it once it is fired.
class enemy_torpedo final : public object<enemy_torpedo> {
 public:
  static void declare(rt::TypeDecl<enemy_torpedo>& d) { d.name("enemy_torpedo").z(depth::enemy_torpedo); }
  enum class timer {
    fire = 0,     // 25 frames after it was hung
    settle = 1,   // the stretching ends
    settled = 2,  // and the settling
  };
  static constexpr double left_bound = -200, kGrowing = 25, kKick = 10, kStage = 6;
  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;

  double shot = shot_state::growing;
  double darkness = 255;  // the depth tint's shade, taken at its creation
};

}  // namespace game
