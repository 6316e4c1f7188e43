/*
 * Dresses new bubbles, first destroying a plain one created above y 500.
 */
#include "world/bubble.hpp"

namespace game {

void bubble::on_create() {
  if (y < 500) {
    destroy();
    return;
  }
  dress(0);
}

void bubble_base_start::on_create() { dress((1 - x / 120) * 5 - 1); }

}  // namespace game
