// The enemy drill of the ground and what it leaves: the holes of its crater,
// the rocks it throws and the dark hole where it was destroyed.
//
// A drill shows up in the ground 2 frames after it was sent and digs itself
// in for 20 frames, growing from a tenth to full size and turning 400
// degrees while it throws rocks and leaves a crater of holes that grow with
// it; then, while the machine is alive, it launches one tunnelling shot and
// rests, scrolling with the ground. It is harmless to touch: the machine
// that touches it destroys it. One mole drill or one ground mine kills it.
// Sent onto an up arrow or another drill it vanishes before it shows.
#pragma once

#include "core/base/depth.hpp"
#include "hazards/enemy_rules.hpp"
#include "player/effects.hpp"

namespace game {

class arrow_up;
class gadget_drill;
class ground_mine;

// The values of `digging` of the enemy drill.
namespace drill_digging_state {
inline constexpr double idle = 0, digging = 1;
}

class enemy_drill final : public enemy<enemy_drill> {
 public:
  static constexpr enemy_kind kind = enemy_kind::enemy_drill;
  static constexpr double left_bound = -70;
  static constexpr double kHidden = 2, kDigFrames = 20;
  static constexpr double kFirstScale = 0.1, kGrowth = 0.045, kTurn = 20;
  // The picture's frames: hidden and digging, the launch, and the rest after
  // it; the launch runs from its frame at a quarter of a frame a frame.
  static constexpr double kDiggingFrame = 0, kLaunchFrame = 1, kRestFrame = 2, kLaunchSpeed = 0.25;
  static void declare(rt::TypeDecl<enemy_drill>& d);
  enum class timer {
    appear = 0,  // it shows up, 2 frames after it was sent
    launch = 1,  // its shot, 20 digging frames later
    death = 9,
  };
  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;
  void on_animation_end() override;

  void touch_fresh_overlap(rt::Instance& other);
  void touch_ground_mine(ground_mine& m);
  void touch_mole_drill(gadget_drill& d);
  void touch_machine(player& p);
  void death_effects();

  double digging = drill_digging_state::idle;

 private:
  void appear();
  void launch();
  void dig();
};

// The values of `sized` of a tunnel hole: whether it has taken its size
// from a drill.
namespace sized_state {
inline constexpr double as_made = 0, sized = 1;
}

// A tunnel hole, turned at random, that scrolls with the ground until left
// of x -80: the enemy drill's crater and the machine's ground mine's trail.
// The first drill it touches sizes it, 2.15 to 2.65 times the drill's own
// size; one no drill touches keeps its size.
class enemy_drill_hole final : public object<enemy_drill_hole> {
 public:
  static void declare(rt::TypeDecl<enemy_drill_hole>& d);
  static constexpr double left_bound = -80;
  static constexpr double kLeast = 2.15, kSpread = 0.5;  // its size over the drill's
  void on_create() override;
  void on_step() override;
  void touch_drill(enemy_drill& d);

  double sized = sized_state::as_made;
};

// The dark hole a destroyed drill leaves, scrolling with the ground.
class enemy_drill_black_hole final : public object<enemy_drill_black_hole> {
 public:
  static void declare(rt::TypeDecl<enemy_drill_black_hole>& d) {
    d.name("enemy_drill_black_hole").z(depth::enemy_drill_black_hole);
  }
  static constexpr double left_bound = -80;
  static constexpr double kShade = 40;
  void on_create() override;
  void on_step() override;
};

// A rock thrown out of the ground by a digging drill or a tunnelling shot.
class enemy_drill_rock final : public rock_chip<enemy_drill_rock> {
 public:
  static void declare(rt::TypeDecl<enemy_drill_rock>& d) { d.name("enemy_drill_rock").z(depth::enemy_drill_rock); }
};

// Throws one rock from a point drawn in [left, right) by [top, bottom), at 4
// to 12 pixels a frame in any direction.
void throw_rock(rt::World& w, double left, double right, double top, double bottom);

}  // namespace game
