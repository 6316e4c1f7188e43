/*
 * Stores an absolute due frame per timer, so running timers need no work per frame; take_due()
 * compares that frame with the clock.
 */
#include "rt/timers.hpp"

#include <cassert>
#include <cmath>

namespace rt {

void Timers::set(int k, double n) {
  assert(valid(k));
  if (!valid(k)) return;
  if (!(n > 0) || !std::isfinite(n)) {
    due_[k] = kStopped;
    return;
  }
  // At frame 10, n = 2.5 gives 13.
  due_[k] = static_cast<std::int64_t>(now()) + static_cast<std::int64_t>(std::ceil(n));
}

void Timers::add(int k, double d) {
  if (!running(k)) return;
  due_[k] += static_cast<std::int64_t>(std::llround(d));
}

void Timers::hold_running() {
  for (int k = 0; k < kCount; ++k) add(k, 1);
}

double Timers::get(int k) const {
  if (!running(k)) return -1;
  return static_cast<double>(due_[k] - static_cast<std::int64_t>(now()));
}

bool Timers::take_due(int k) {
  // Not an equality test, because add() can move a due frame into the past.
  if (!running(k) || due_[k] > static_cast<std::int64_t>(now())) return false;
  due_[k] = kStopped;
  return true;
}

}  // namespace rt
