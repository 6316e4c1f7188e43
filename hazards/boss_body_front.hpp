// The boss's nose, the last of its 32 body segments. Its step holds the win
// test: once the nose has come to x 300 the boss is beaten, whatever the
// machine is doing, and the nose's timers run the win: the pipes, wings,
// plain segments and cracks go, the three end segments and the nose burst
// one by one, the final mission is completed, the plate of the beaten boss
// shows while the machine flies off to the left, and then the boss reward
// panel comes with the run's scores and scrap saved as at a run's end.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

class boss_body_front final : public object<boss_body_front> {
 public:
  // Slots fire in number order within a frame, so the numbers are behaviour.
  enum class timer {
    first_blast = 0,   // the boss breaks up: the first end segment bursts
    second_blast = 1,
    third_blast = 2,
    nose_blast = 3,
    completion = 4,  // the mission completed, the plate, the machine sent off
    reward = 5,      // the reward panel and the scores
  };
  // The nose's x at which the boss is beaten.
  static constexpr double win_x = 300;

  static void declare(rt::TypeDecl<boss_body_front>& d) { d.name("boss_body_front").z(depth::boss_body); }
  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;

  // Its own latch, apart from the run controller's: boss_state::bursting
  // once the win test has fired.
  double klara_bossen = boss_state::not_beaten;

 private:
  void break_up();
  template <class Segment>
  void burst();
  void nose_blast();
  void completion();
  void reward();
};

}  // namespace game
