// A whole run's worth of scrolling: the take-off, then 10,000 frames with the
// world moving at full speed, timed.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "player/player.hpp"
#include "world/world_checks.hpp"

namespace game {
namespace {

using testing::Launch;

TEST(WorldRun, TenThousandFramesAfterTheTakeOff) {
  for (auto [dw, dh] : {std::pair{1280, 720}, {2340, 1080}}) {
    SCOPED_TRACE(dw);
    rt::headless::HarnessConfig c;
    c.display = {dw, dh};
    Launch l(c);
    l.start();
    l.h->run(30);
    testing::begin_drive(l);
    ASSERT_GE(l.h->run_until([&] { return l.w().exists<player>(); }, 200), 0);
    EXPECT_EQ(l.w().count<base_0>(), 0) << "the home base has gone";
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 100; ++i) {
      l.h->run(100);
      ASSERT_TRUE(testing::all_strips_join(l.w())) << i;
      ASSERT_TRUE(testing::skyline_joins<false>(l.w())) << i;
      ASSERT_TRUE(testing::skyline_joins<true>(l.w())) << i;
    }
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("  %dx%d: 10000 frames of a run in %.2f s, %.0f frames per second\n", dw, dh, s, 10000 / s);
    EXPECT_EQ(l.s().hastighet7, -12);
    // The world stays small: removed tiles, buildings, puffs and bubbles do
    // not pile up.
    int live = 0;
    for (auto& [name, n] : l.w().census()) live += n;
    EXPECT_LT(live, 200);
  }
}

}  // namespace
}  // namespace game
