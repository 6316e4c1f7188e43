// The score pop-ups: a number drawn where points were just earned, drifting
// left at 8 pixels a frame for 20 unpaused frames and hidden while the game
// is paused. One type per amount: bonus_score_1, _5, _10 to _50 in fives.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

template <class Self, int Points>
class bonus_score : public object<Self> {
 public:
  enum class timer { end_of_life = 0 };
  static constexpr int points = Points;
  static constexpr double kLife = 20, kDrift = 8;

  void on_create() override {
    join_pause(*this, *this);
    this->timers.set(timer::end_of_life, kLife);
  }
  void on_timer(int k) override {
    if (static_cast<timer>(k) == timer::end_of_life) this->destroy();
  }
  // The number ends at x + 46 with its top at y - 22, white, at 0.8.
  void on_draw(rt::Draw& d) override;
};

#define SCRAPDIVE_BONUS_SCORE(n)                                                              \
  class bonus_score_##n final : public bonus_score<bonus_score_##n, n> {                      \
   public:                                                                                    \
    static void declare(rt::TypeDecl<bonus_score_##n>& d) {                                   \
      d.name("bonus_score_" #n).z(depth::bonus_score);                                        \
    }                                                                                         \
  };
SCRAPDIVE_BONUS_SCORE(1)
SCRAPDIVE_BONUS_SCORE(5)
SCRAPDIVE_BONUS_SCORE(10)
SCRAPDIVE_BONUS_SCORE(15)
SCRAPDIVE_BONUS_SCORE(20)
SCRAPDIVE_BONUS_SCORE(25)
SCRAPDIVE_BONUS_SCORE(30)
SCRAPDIVE_BONUS_SCORE(35)
SCRAPDIVE_BONUS_SCORE(40)
SCRAPDIVE_BONUS_SCORE(45)
SCRAPDIVE_BONUS_SCORE(50)
#undef SCRAPDIVE_BONUS_SCORE

extern template class bonus_score<bonus_score_1, 1>;
extern template class bonus_score<bonus_score_5, 5>;
extern template class bonus_score<bonus_score_10, 10>;
extern template class bonus_score<bonus_score_15, 15>;
extern template class bonus_score<bonus_score_20, 20>;
extern template class bonus_score<bonus_score_25, 25>;
extern template class bonus_score<bonus_score_30, 30>;
extern template class bonus_score<bonus_score_35, 35>;
extern template class bonus_score<bonus_score_40, 40>;
extern template class bonus_score<bonus_score_45, 45>;
extern template class bonus_score<bonus_score_50, 50>;

// The pop-up of an amount earned by something at (x, y): at its y, and at
// its x held within 150 .. the view's width; moving left at 8 a frame.
// Amounts without a pop-up make none.
void create_bonus_score(rt::World& w, double points, double x, double y);

}  // namespace game
