// The builder of the final mission's boss, made once per run at (1400, 90)
// when the boss fight begins. Its creation places every piece of the boss at
// a fixed offset from itself: the pipes, the wings and the 32 body segments
// from the tail to the nose, 74 pieces in all, each at its top-left corner.
// Every frame, also while paused, it sets the speed of all of them: 2 plus
// the layer speed hastighet4 (3 px a frame to the left in a run, 2 to the
// right once the world stands), 0 while paused. It has no picture and does
// not move; the win removes it.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

class boss_spawner final : public object<boss_spawner> {
 public:
  static void declare(rt::TypeDecl<boss_spawner>& d) { d.name("boss_spawner").z(depth::invisible); }
  void on_create() override;
  void on_step() override;

  // The pipe assembly's and the tail's offsets from the spawner.
  double pipes_x = -24, pipes_y = 482;
  double body_x = 128, body_y = 598;
  double boss_hastighet = 0;  // the boss speed ("hastighet": speed)

 private:
  void update_speed();
  void assemble();
};

}  // namespace game
