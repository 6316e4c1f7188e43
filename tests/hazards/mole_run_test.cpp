// A whole seeded run of the mole mission with ground mines and mole drills
// at their second level and three battery charges, flown by a finger that
// does what the arrow signs say and dodges nothing but the air's and the
// water's enemies (cleared as they come): underground the drills dig in and launch their
// shots, the weapons kill drills and shots, the shots that reach the
// machine still count, and the tenth shot killed completes the mission with
// its panel. No drill, hole or shot outlives its left bound.
// SCRAPDIVE_SHOTS=DIR keeps pictures of its first shots killed and of the
// panel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "hazards/arrow_finger.hpp"
#include "hazards/enemy_scenes.hpp"
#include "missions/mission_completed.hpp"
#include "missions/mission_scenes.hpp"

namespace game {
namespace {

TEST(MoleRun, TheTenthShotKilledInASeededRunCompletesTheMission) {
  rt::headless::HarnessConfig cfg = testing::menu_config();
  cfg.seed = 29;
  testing::InRun r(testing::veteran_at(17), "[gadgets]\nminor = 2\nmullvad = 2\nbatteri = 3\n", cfg);
  ASSERT_TRUE(r.start());
  rt::World& w = r.l.w();
  State& s = r.l.s();
  player& p = r.p();
  ASSERT_EQ(s.mission_current, 17);
  testing::keep_the_air_clear(w, true);
  testing::keep_the_water_clear(w);
  testing::arrow_finger finger{r.l};
  int frames = 0, completed = -1, drills_seen = 0, shots_seen = 0, outlived = 0;
  std::set<rt::Serial> seen;
  const char* dir = std::getenv("SCRAPDIVE_SHOTS");
  auto shot = [&](const std::string& name) {
    if (dir) {
      EXPECT_TRUE(r.l.h->screenshot(std::string(dir) + "/mole_" + name + ".png"));
    }
  };
  double shots_killed = 0;
  auto past = [&](rt::Instance& i, double bound) {
    // Gone in its step once left of its bound: at most one frame's move past it.
    if (i.x < bound - std::abs(i.hspeed) - 1e-9) ++outlived;
  };
  for (; frames < 20000 && p.dying < dying_state::ended; ++frames) {
    if (s.mission != 17) {
      completed = frames;
      break;
    }
    finger.steer();
    r.l.h->run(1);
    if (p.kills_bullets > shots_killed && p.kills_bullets <= 3) shot("kill_" + std::to_string(frames));
    shots_killed = p.kills_bullets;
    w.each<enemy_drill>([&](enemy_drill& d) {
      drills_seen += seen.insert(d.serial()).second;
      past(d, enemy_drill::left_bound);
    });
    w.each<enemy_bullet>([&](enemy_bullet& b) {
      shots_seen += seen.insert(b.serial()).second;
      past(b, enemy_bullet::left_bound);
    });
    w.each<enemy_drill_hole>([&](enemy_drill_hole& h) { past(h, enemy_drill_hole::left_bound); });
    w.each<enemy_drill_black_hole>([&](enemy_drill_black_hole& h) { past(h, enemy_drill_black_hole::left_bound); });
  }
  // Hands off: the panel comes 30 frames after the completion.
  r.l.h->release();
  r.l.h->run(32);
  shot("panel");
  std::printf("  %d frames (completed at %d): %d drills, %d shots; killed %g drills and %g shots, %g with mole "
              "drills, %g with ground mines; battery charges left %g, dying %g, score %g\n",
              frames, completed, drills_seen, shots_seen, p.kills_drills, p.kills_bullets, p.kills_with_drills,
              p.kills_with_mines, p.temp_gadget_batteri, p.dying, s.score);
  EXPECT_EQ(outlived, 0) << "nothing outlives its left bound";
  ASSERT_GE(completed, 0) << "the mission was completed";
  EXPECT_GE(p.kills_bullets, 10);
  EXPECT_EQ(s.mission, 18);
  EXPECT_EQ(r.l.h->files().ini_real("settings.ini", "misc", "mission", -1), 18);
  EXPECT_GT(p.kills_with_drills + p.kills_with_mines, 0);
  EXPECT_TRUE(w.exists<mission_completed>()) << "with its panel";
  EXPECT_EQ(testing::census_of(w, "counter_mole"), 0);
}

}  // namespace
}  // namespace game
