// A long run flown by a finger that does what the arrow signs say: it keeps
// the machine in the middle of its medium and moves one medium the way an
// arrow points when one shows up in the machine's band. Such a player is
// never caught by a gate and only touches the barriers from the right side.
// The air's enemies, which such a finger does not dodge, are cleared as they
// come.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "hazards/arrow_signs.hpp"
#include "hazards/enemy_scenes.hpp"
#include "hazards/laser_gates.hpp"
#include "hazards/tubes.hpp"
#include "rt/collision.hpp"
#include "player/run_scenes.hpp"

namespace game {
namespace {

int band(double y) { return y < 640 ? 0 : y < 1124 ? 1 : 2; }

TEST(FollowTheArrows, FiveThousandFramesAcrossTheMediaWithoutAFatalTouch) {
  for (std::uint64_t seed : {3u, 11u}) {
    SCOPED_TRACE(seed);
    rt::headless::HarnessConfig cfg = testing::menu_config();
    cfg.seed = seed;
    testing::InRun r(testing::kNoTutorial, "", cfg);
    ASSERT_TRUE(r.start());
    rt::World& w = r.l.w();
    testing::keep_the_air_clear(w);
    player& p = r.p();
    const double hover[] = {380, 880, 1380};
    int target = 0, media_changes = 0, last_band = 0, barrier_touches = 0;
    auto touching = [&](auto& piece) {
      if (rt::touches(p, piece, w.assets())) {
        ++barrier_touches;
      }
    };
    for (int f = 0; f < 5000; ++f) {
      // An arrow in the machine's band, coming up to it, says where to go.
      double near = p.x + 250;
      w.each<arrow_down>([&](arrow_down& a) {
        if (a.x < near && band(a.y) == target && target < 2) ++target;
      });
      w.each<arrow_up>([&](arrow_up& a) {
        if (a.x < near && band(a.y) == target && target > 0) --target;
      });
      // Hold while the machine, at its present speed, would end up below the
      // middle of the band.
      if (p.y + 8 * p.vspeed > hover[target]) {
        r.l.h->press(640, 420);
      } else {
        r.l.h->release();
      }
      r.l.h->run(1);
      w.each<tube_start>(touching), w.each<tube1>(touching), w.each<tube2>(touching), w.each<tube_end>(touching);
      w.each<tube_sub_start>(touching), w.each<tube_sub1>(touching), w.each<tube_sub2>(touching);
      w.each<tube_sub_end>(touching);
      ASSERT_EQ(p.dying, 0) << "caught at frame " << f << " in band " << band(p.y) << ", heading for " << target;
      if (band(p.y) != last_band) {
        ++media_changes;
        last_band = band(p.y);
      }
    }
    EXPECT_GE(media_changes, 4) << "several media crossed";
    EXPECT_EQ(barrier_touches, 0) << "every crossing went through an open gap";
    std::printf("  seed %d: %d medium changes, %g dives\n", static_cast<int>(seed), media_changes, p.times_in_water);
    EXPECT_GE(p.times_in_water, 2);
  }
}

}  // namespace
}  // namespace game
