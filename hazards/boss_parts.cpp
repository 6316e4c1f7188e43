/*
 * Sweeps tube pieces on every unpaused step, after the shake, while the rear wing is at or left of
 * its bound.
 */
#include "hazards/boss_parts.hpp"

#include "hazards/tubes.hpp"

namespace game {

void boss_wing_back::after_shake() {
  if (x > barrier_bound) return;
  rt::World& w = world();
  w.destroy_all<tube1>();
  w.destroy_all<tube2>();
  w.destroy_all<tube_end>();
  w.destroy_all<tube_sub1>();
  w.destroy_all<tube_sub2>();
  w.destroy_all<tube_sub_end>();
}

}  // namespace game
