// A seeded run of the catching mission flown by a finger that does what the
// arrow signs say and dodges nothing, with the torpedoes and nets bought and
// three battery charges, and the air's enemies cleared as they come: the
// spawners' jellyfish and sharks come, the
// machine's weapons and its own drill-through kill them, and the third
// jellyfish completes the mission, its counter going with the panel 30
// frames later. What died by what is printed.
#include <gtest/gtest.h>

#include <cstdio>

#include "hazards/arrow_signs.hpp"
#include "hazards/enemies.hpp"
#include "hazards/enemy_scenes.hpp"
#include "missions/counters.hpp"
#include "missions/mission_completed.hpp"
#include "missions/mission_scenes.hpp"

namespace game {
namespace {

int band_of(double y) { return y < 640 ? 0 : y < 1124 ? 1 : 2; }

TEST(WaterRun, TheCatchingMissionCompletesInASeededRunByTheSpawnersJellyfish) {
  constexpr int kCatching = mission_of("catching");
  testing::MissionRun r(kCatching);
  r.l.file("gadgets.ini", "[gadgets]\nfiskenet = 2\ntorpeder = 2\nbatteri = 3\n");
  ASSERT_TRUE(r.start());
  rt::World& w = r.w();
  State& s = r.s();
  player& p = r.p();
  testing::keep_the_air_clear(w);  // the air's enemies are not this run's subject
  const double hover[] = {380, 880, 1380};
  int target = 0, completed = -1, frames = 0;
  double score = 0;
  for (; frames < 20000 && completed < 0 && p.dying == dying_state::alive; ++frames) {
    double near = p.x + 250;
    w.each<arrow_down>([&](arrow_down& a) {
      if (a.x < near && band_of(a.y) == target && target < 2) ++target;
    });
    w.each<arrow_up>([&](arrow_up& a) {
      if (a.x < near && band_of(a.y) == target && target > 0) --target;
    });
    if (p.y + 8 * p.vspeed > hover[target]) {
      r.l.h->press(640, 420);
    } else {
      r.l.h->release();
    }
    int frame = r.next_frame();
    r.l.h->run(1);
    if (s.mission != kCatching) completed = frame, score = s.score;
  }
  r.l.h->release();
  ASSERT_GE(completed, 0) << "not completed in " << frames << " frames, " << p.kills_jellyfishes
                          << " jellyfish, dying " << p.dying;
  EXPECT_EQ(p.kills_jellyfishes, 3);
  EXPECT_EQ(s.mission, kCatching + 1);
  EXPECT_EQ(r.saved_mission(), kCatching + 1);
  EXPECT_EQ(w.count<counter_catching>(), 1);
  EXPECT_GT(p.kills_with_torpedoes + p.kills_with_nets, 0) << "the weapons took some";
  r.l.h->run(30);
  EXPECT_EQ(w.count<counter_catching>(), 0);
  EXPECT_TRUE(w.exists<mission_completed>());
  r.l.h->run(2);
  EXPECT_EQ(s.pause, pause_state::paused) << "the mission-completed pause";
  std::printf("  completed at frame %d of the run: %g jellyfish, %g sharks (%g by nets, %g by torpedoes), "
              "%g charges left, score %g\n",
              frames, p.kills_jellyfishes, p.kills_sharks, p.kills_with_nets, p.kills_with_torpedoes,
              p.temp_gadget_batteri, score);
}

}  // namespace
}  // namespace game
