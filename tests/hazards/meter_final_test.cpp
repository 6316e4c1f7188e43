// The final mission's distance signal and the water spawner's boss start.
#include <gtest/gtest.h>

#include "hazards/boss_spawner.hpp"
#include "hazards/enemy_spawners.hpp"
#include "hazards/hazard_scenes.hpp"
#include "missions/meter_final.hpp"

namespace game {
namespace {

using testing::run_scene;

// The tracker counts from its creation without a take-off, one per frame, so 300 frames give
// exactly 300.
TEST(MeterFinal, SignalsAfterFiveThousandUnpausedFrames) {
  run_scene r;
  r.s().mission_current = mission_final;
  meter_final& m = r.w().create<meter_final>(0, 0);
  EXPECT_EQ(m.distance_reached, 0);
  r.l.h->run(300);
  EXPECT_EQ(m.count, 300);
  // Skips most of the wait: the first step brings the count to 4999 and leaves the signal at 0,
  // the second reaches 5000 and raises it to 1.
  m.count = 4998;
  r.step();
  EXPECT_EQ(m.distance_reached, 0);
  r.step();
  EXPECT_EQ(m.count, 5000);
  EXPECT_EQ(m.distance_reached, 1);
  r.l.h->run(50);
  EXPECT_EQ(m.count, 5000);
  // 2 is what the water spawner leaves behind once it has begun the boss fight; a tracker that
  // wrote its 1 again would start a second one.
  m.distance_reached = 2;
  r.l.h->run(5);
  EXPECT_EQ(m.distance_reached, 2) << "the tracker never sets anything but the 1";
}

TEST(MeterFinal, CountsNeitherPausedFramesNorAWreck) {
  run_scene r;
  r.take_off();
  ASSERT_GE(r.l.h->run_until([&] { return r.w().exists<player>(); }, 300), 0);
  meter_final& m = r.w().create<meter_final>(0, 0);
  r.toggle_pause();
  // Read only after the world has frozen, because the frames between the request and the freeze
  // may still count.
  double at = m.count;
  r.l.h->run(40);
  EXPECT_EQ(m.count, at);
  r.toggle_pause();
  at = m.count;
  r.step();
  EXPECT_EQ(m.count, at + 1);
  // The hit state alone does not stop the count; the plate state set below does.
  r.w().first<player>()->dying = dying_state::hit;
  r.step();
  EXPECT_EQ(m.count, at + 2) << "the wreck's frames count";
  r.w().first<player>()->dying = dying_state::plate;
  r.l.h->run(10);
  EXPECT_EQ(m.count, at + 2) << "from the plate on nothing counts";
}

TEST(MeterFinal, MissingTrackerReadsZero) {
  run_scene r;
  EXPECT_EQ(distance_reached(r.w()), 0);
  r.w().create<meter_final>(0, 0).distance_reached = 1;
  EXPECT_EQ(distance_reached(r.w()), 1);
}

TEST(WaterSpawner, BeginsTheBossFightOnlyInTheFinalMission) {
  struct Case {
    double mission_current, distance;
    int bosses;
    double distance_after;
  };
  // Only the first row has both the final mission and a signal of 1, so it alone makes a boss and
  // moves the signal to 2. A signal of 0 or 2, or another mission, leaves everything as it was.
  for (Case c : {Case{mission_final, 1, 1, 2}, Case{mission_final, 0, 0, 0}, Case{mission_final, 2, 0, 2},
                 Case{49, 1, 0, 1}}) {
    SCOPED_TRACE(::testing::Message() << c.mission_current << " " << c.distance);
    run_scene r;
    r.s().mission_current = c.mission_current;
    meter_final& m = r.w().create<meter_final>(0, 0);
    r.w().create<enemy_water_spawner>(0, 0);
    m.distance_reached = c.distance;
    r.l.h->run(10);
    EXPECT_EQ(r.w().count<boss_spawner>(), c.bosses);
    EXPECT_EQ(m.distance_reached, c.distance_after);
    if (c.bosses) {
      boss_spawner* b = r.w().first<boss_spawner>();
      EXPECT_EQ(b->x, 1400);
      EXPECT_EQ(b->y, 90);
    }
  }
}

TEST(WaterSpawner, LeavesThreeHundredFramesAfterTheBoss) {
  run_scene r;
  r.s().mission_current = mission_final;
  meter_final& m = r.w().create<meter_final>(0, 0);
  r.w().create<enemy_water_spawner>(0, 0);
  r.l.h->run(20);
  m.distance_reached = 1;
  // The frame the next step will run, in which the boss is made. The spawner is already 20 frames
  // old, so its 300 frames are measured from here and not from its creation.
  int f = r.w().room_frame();
  r.step();
  ASSERT_EQ(r.w().count<boss_spawner>(), 1);
  r.run_to(f + 299);
  EXPECT_EQ(r.w().count<enemy_water_spawner>(), 1);
  r.run_to(f + 300);
  EXPECT_EQ(r.w().count<enemy_water_spawner>(), 0);
  // made for the boss fight, it leaves 300 frames after its creation
  int g = r.w().room_frame();
  // The signal has already been used up by the first spawner, so this one makes no second boss and
  // the count at the end stays 1.
  r.w().create<enemy_water_spawner>(0, 0);
  r.run_to(g + 299);
  EXPECT_EQ(r.w().count<enemy_water_spawner>(), 1);
  r.run_to(g + 300);
  EXPECT_EQ(r.w().count<enemy_water_spawner>(), 0);
  EXPECT_EQ(r.w().count<boss_spawner>(), 1);
}

}  // namespace
}  // namespace game
