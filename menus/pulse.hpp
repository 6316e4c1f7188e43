// The pulse of a label, an icon or a banner that asks to be looked at: its
// size grows or shrinks by a fixed step every frame and turns round every
// `period` frames, on a timer of its owner. The owner keeps the size itself.
#pragma once

#include "rt/timers.hpp"

namespace game {

struct pulse {
  double step = 0;    // the change of size a frame
  double period = 0;  // frames between turns
  bool growing = false;

  // Sets off one way and arms the owner's timer k for the first turn.
  template <class K>
  void start(rt::Timers& t, K k, bool grow) {
    growing = grow;
    t.set(k, period);
  }
  // At the owner's timer k: turns round and arms the next turn.
  template <class K>
  void turn(rt::Timers& t, K k) {
    growing = !growing;
    t.set(k, period);
  }
  // The size one frame on.
  double next(double scale) const { return scale + (growing ? step : -step); }
};

}  // namespace game
