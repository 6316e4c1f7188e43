// The finger of the long runs: it does what the arrow signs say, keeping the
// machine in the middle of its medium and moving one medium the way an arrow
// points when one shows up in the machine's band, coming up to it.
#pragma once

#include "game_fixture.hpp"
#include "hazards/arrow_signs.hpp"
#include "player/player.hpp"

namespace game::testing {

struct arrow_finger {
  Launch& l;
  int target = 0;  // the band it makes for: 0 air, 1 water, 2 underground
  static constexpr double kHover[] = {380, 880, 1380};
  static int band(double y) { return y < 640 ? 0 : y < 1124 ? 1 : 2; }
  // Presses or lets go for the next frame: held while the machine, at its
  // present speed, would end up below the middle of the band.
  void steer() {
    rt::World& w = l.w();
    const player& p = *w.first<player>();
    double near = p.x + 250;
    w.each<arrow_down>([&](arrow_down& a) {
      if (a.x < near && band(a.y) == target && target < 2) ++target;
    });
    w.each<arrow_up>([&](arrow_up& a) {
      if (a.x < near && band(a.y) == target && target > 0) --target;
    });
    if (p.y + 8 * p.vspeed > kHover[target]) {
      l.h->press(640, 420);
    } else {
      l.h->release();
    }
  }
};

}  // namespace game::testing
