// A long run flown by a finger that does what the arrow signs say: it keeps
// the machine in the middle of its medium and moves one medium the way an
// arrow points when one shows up in the machine's band. Such a player is
// never caught by a gate and only touches the barriers from the right side.
// The air's and the water's enemies, which such a finger does not dodge, are
// cleared as they come.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "hazards/arrow_finger.hpp"
#include "hazards/enemy_scenes.hpp"
#include "hazards/laser_gates.hpp"
#include "hazards/tubes.hpp"
#include "rt/collision.hpp"
#include "player/run_scenes.hpp"

namespace game {
namespace {

int band(double y) { return testing::arrow_finger::band(y); }

TEST(FollowTheArrows, FiveThousandFramesAcrossTheMediaWithoutAFatalTouch) {
  for (std::uint64_t seed : {3u, 11u}) {
    SCOPED_TRACE(seed);
    rt::headless::HarnessConfig cfg = testing::menu_config();
    cfg.seed = seed;
    testing::InRun r(testing::kNoTutorial, "", cfg);
    ASSERT_TRUE(r.start());
    rt::World& w = r.l.w();
    testing::keep_the_air_clear(w);
    testing::keep_the_water_clear(w);
    player& p = r.p();
    testing::arrow_finger finger{r.l};
    int media_changes = 0, last_band = 0, barrier_touches = 0;
    auto touching = [&](auto& piece) {
      if (rt::touches(p, piece, w.assets())) {
        ++barrier_touches;
      }
    };
    for (int f = 0; f < 5000; ++f) {
      // An arrow in the machine's band, coming up to it, says where to go.
      finger.steer();
      r.l.h->run(1);
      w.each<tube_start>(touching), w.each<tube1>(touching), w.each<tube2>(touching), w.each<tube_end>(touching);
      w.each<tube_sub_start>(touching), w.each<tube_sub1>(touching), w.each<tube_sub2>(touching);
      w.each<tube_sub_end>(touching);
      ASSERT_EQ(p.dying, 0) << "caught at frame " << f << " in band " << band(p.y) << ", heading for " << finger.target;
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
