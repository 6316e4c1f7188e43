// The floating air mine: it drifts in with the ground at its own share of
// its speed, rocking, and goes off at a touch of the machine, a bullet, any
// gas cloud or the debris of a saucer or another mine, so a row of mines can
// go off one after another. The fifth mine of the detonate mission completes
// it. Made on a pickup or a scrap piece it vanishes unseen; made on a saucer
// it falls back behind it.
#pragma once

#include "core/base/depth.hpp"
#include "hazards/enemy_rules.hpp"

namespace game {

class erosive_gase;
class saucer;

class mine final : public enemy<mine> {
 public:
  static constexpr enemy_kind kind = enemy_kind::mine;
  static constexpr double left_bound = -300;
  static void declare(rt::TypeDecl<mine>& d);
  enum class timer {
    rock_back = 0,   // turns the rocking the other way
    rock_forth = 1,  // and back again
    settled = 3,     // the spawn-overlap window ends
    death = 9,
  };
  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;

  void touch_bullet(rt::Instance& b);
  void touch_gas(erosive_gase& cloud);
  void touch_debris(rt::Instance& piece);
  void touch_machine(player& p);
  void touch_saucer(saucer& s);
  void touch_collectible(rt::Instance& c);
  void death_effects();

  double egenhastighet = 1;    // its share of the ground's speed, 0.8 to 1.3
  double prev_hastighet7 = 0;  // the ground's speed at its creation, as a positive number
  double snurr = 0;            // which way it rocks (snurr_state)
  double skapad = skapad_state::fresh;
};

}  // namespace game
