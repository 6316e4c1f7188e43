/*
 * Turns an amount of points into a drifting number. The amount is a template argument, so
 * create_bonus_score has to choose among the types with a switch; pop_up then creates the chosen
 * one with its drift, and the object's own timer ends it.
 */
#include "hazards/bonus_score.hpp"

#include <algorithm>
#include <string>

namespace game {

template <class Self, int Points>
void bonus_score<Self, Points>::on_draw(rt::Draw& d) {
  const State& s = this->g();
  if (s.pause == pause_state::paused) return;
  d.text(s.font_numbers, std::to_string(Points), this->x + 46, this->y - 22, rt::HAlign::right, rt::VAlign::top,
         0.8);
}

namespace {

template <class T>
void pop_up(rt::World& w, double x, double y) {
  w.create<T>(x, y, rt::Motion{T::kDrift, 180});
}

}  // namespace

void create_bonus_score(rt::World& w, double points, double x, double y) {
  // std::clamp needs a view at least 150 wide. An x of 90 becomes 150, so the number ends at 196.
  x = std::clamp(x, 150.0, static_cast<double>(w.view().w));
  // The cast drops fractions: 10.9 shows as 10, while 12 matches no case.
  switch (static_cast<int>(points)) {
    case 1: return pop_up<bonus_score_1>(w, x, y);
    case 5: return pop_up<bonus_score_5>(w, x, y);
    case 10: return pop_up<bonus_score_10>(w, x, y);
    case 15: return pop_up<bonus_score_15>(w, x, y);
    case 20: return pop_up<bonus_score_20>(w, x, y);
    case 25: return pop_up<bonus_score_25>(w, x, y);
    case 30: return pop_up<bonus_score_30>(w, x, y);
    case 35: return pop_up<bonus_score_35>(w, x, y);
    case 40: return pop_up<bonus_score_40>(w, x, y);
    case 45: return pop_up<bonus_score_45>(w, x, y);
    case 50: return pop_up<bonus_score_50>(w, x, y);
    default: return;
  }
}

// The header declares these extern, so a new amount needs a line here as well as a case above.
template class bonus_score<bonus_score_1, 1>;
template class bonus_score<bonus_score_5, 5>;
template class bonus_score<bonus_score_10, 10>;
template class bonus_score<bonus_score_15, 15>;
template class bonus_score<bonus_score_20, 20>;
template class bonus_score<bonus_score_25, 25>;
template class bonus_score<bonus_score_30, 30>;
template class bonus_score<bonus_score_35, 35>;
template class bonus_score<bonus_score_40, 40>;
template class bonus_score<bonus_score_45, 45>;
template class bonus_score<bonus_score_50, 50>;

}  // namespace game
