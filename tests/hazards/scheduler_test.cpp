// The run-segment scheduler: the change timelines, the first run's water,
// the freeze after a fatal hit, pauses, the next-medium rules and the final
// mission's hand-over to the boss.
#include <gtest/gtest.h>

#include <vector>

#include "hazards/boss_spawner.hpp"
#include "hazards/enemy_spawners.hpp"
#include "hazards/tubes.hpp"
#include "hazards/hazard_scenes.hpp"
#include "missions/meter_final.hpp"

namespace game {
namespace {

using testing::made;
using testing::run_scene;
using testing::sched_timer;

// Mission numbers as written to mission_current. From the air, tunneling sends the change
// underground and shark attack sends it to the water, so a test that sets one of them needs no
// luck with the draw.
constexpr int kTunneling = 4, kSharkattack = 3;

// The beam is listed at the middle of its two end balls: (80 + 570) / 2 = 325. The balls and
// sparks share their positions, and the order is the creation order that the comparisons expect.
std::vector<made> air_gate(int f) {
  return {{"laserball_up", f, 1348, 80},         {"laserball_up_spark", f, 1348, 80},
          {"laserball_down", f, 1348, 570},      {"laserball_down_spark", f, 1348, 570},
          {"laserball_laser_long", f, 1348, 325}};
}
// Same layout one band lower, again with the beam halfway: (710 + 1050) / 2 = 880. The beam type
// differs from the air gate's because the opening is 340 high instead of 490.
std::vector<made> water_gate(int f) {
  return {{"laserball_up", f, 1348, 710},        {"laserball_up_spark", f, 1348, 710},
          {"laserball_down", f, 1348, 1050},     {"laserball_down_spark", f, 1348, 1050},
          {"laserball_laser_medium", f, 1348, 880}};
}
// Keeps the parts in the order given. The results are compared with == against the log, so two
// entries of the same frame in swapped order would already fail a test.
std::vector<made> join(std::vector<std::vector<made>> parts) {
  std::vector<made> out;
  for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Positions are where the entities stand at the end of their first frame:
// everything scrolls at -12 from its creation on, arrows glide 2 a frame.
std::vector<made> air_to_water(int T) {
  // The ground-line barrier comes with the arrows at T, while the gate, the surface barrier and
  // the spawner wait for T + 100. The scrap trails of frame T are left out because their places
  // are random; expect_air_trails checks them.
  return join({{{"arrow_down", T, 1868, 402}, {"arrow_down", T, 2168, 402}, {"tube_sub_start", T, 1428, 1124}},
               {{"enemy_water_spawner", T + 100, 0, 0}, {"tube_start", T + 100, 1428, 640}},
               air_gate(T + 100)});
}
// The second pair of arrows stands 1200 further right than the first, which is 100 frames of
// scrolling at 12 a frame, so it arrives about when the second gate does. The gates are 99 frames
// apart and the drill spawner follows one frame after the second.
std::vector<made> air_through_water(int T) {
  return join({{{"arrow_down", T, 1868, 402},
                {"arrow_down", T, 2168, 402},
                {"arrow_down", T, 3068, 882},
                {"arrow_down", T, 3368, 882}},
               {{"tube_start", T + 100, 1428, 640}},
               air_gate(T + 100),
               {{"tube_sub_start", T + 199, 1428, 1124}},
               water_gate(T + 199),
               {{"enemy_drill_spawner", T + 200, 0, 0}}});
}

// Checks ranges, since the trails are placed at random. An ASSERT here leaves just this helper, so
// the calling test goes on after it.
void expect_air_trails(run_scene& r, int T) {
  std::vector<made> t = r.trails_in(T);
  ASSERT_EQ(t.size(), 2u);
  double vw = r.w().view().w;
  for (const made& m : t) {
    EXPECT_EQ(m.type, "pickup_scrap_air_spawner");
    // made right of the view and run 64 to the right in their first frame
    EXPECT_GE(m.x, vw + 50 + 64);
    // The upper end is open: the draw covers 50 up to but not including 250 right of the view, and
    // the 64 of the first frame's run is added to both ends.
    EXPECT_LT(m.x, vw + 250 + 64);
  }
  // Heights are taken from where the trails started, because a trail may already have curved away
  // from its start by the end of its first frame.
  for (const made& m : r.trail_starts_in(T)) {
    EXPECT_GE(m.y, 160);
    EXPECT_LT(m.y, 540);
  }
  // Without this count an empty list of starts would pass the loop above unnoticed.
  EXPECT_EQ(r.trail_starts_in(T).size(), 2u);
}

TEST(Scheduler, RunBeginsInTheAirWithTheSurfaceBarrierOnly) {
  run_scene r;
  // Three different counts show what the take-off does to each: the air's is cleared as the medium
  // entered, the water's 0 becomes 1, and the underground's 4 is left as it is.
  r.s().since_air = 2, r.s().since_water = 0, r.s().since_dirt = 4;
  r.take_off();
  obsticle_spawner& o = r.sched();
  EXPECT_EQ(o.tube_on, 1);
  EXPECT_EQ(o.tube_sub_on, 0);
  EXPECT_EQ(o.just_started, 1);
  EXPECT_EQ(r.s().since_air, 0);
  EXPECT_EQ(r.s().since_water, 1) << "a cleared count comes back as 1";
  EXPECT_EQ(r.s().since_dirt, 4);
  // Must stop the test on failure, because the next line reads the first entry.
  ASSERT_EQ(r.log.size(), 1u);
  EXPECT_EQ(r.log[0], (made{"tube_start", r.created, r.w().view().w + 100.0, 640}));
  EXPECT_EQ(r.w().count<tube_sub_start>(), 0);
  // due gives a room frame, not a remaining time, so the length of the segment is the difference
  // to the frame the scheduler was created in.
  int end = r.due(sched_timer::air_end);
  EXPECT_GE(end - r.created, 600);
  EXPECT_LE(end - r.created, 840);
  r.run_to(r.created + 29);
  EXPECT_EQ(r.w().count<enemy_air_spawner>(), 0);
  r.run_to(r.created + 30);
  EXPECT_EQ(r.w().count<enemy_air_spawner>(), 1) << "the first air spawner 30 frames in";
  // The pair of checks at 299 and 300 pins the exact frame in which the start phase ends.
  r.run_to(r.created + 299);
  EXPECT_EQ(r.sched().just_started, 1);
  r.run_to(r.created + 300);
  EXPECT_EQ(r.sched().just_started, 0);
}

TEST(Scheduler, FirstTimersOfANormalAndATutorialRun) {
  struct Case {
    double tutorial;
    int end_lo, end_hi, phase_end, first_spawner;
  };
  // The tutorial moves the segment's end by 400 frames (600 to 1000, 840 to 1240) but the start
  // phase's end and the first spawner by just 100 (300 to 400, 30 to 130).
  for (Case c : {Case{0, 600, 840, 300, 30}, Case{1, 1000, 1240, 400, 130}}) {
    SCOPED_TRACE(c.tutorial);
    // The segment length is drawn at random, so several seeds are tried against the range; the
    // other two timers have to come out the same for all of them.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
      run_scene r(0, seed);
      // Has to be set before the take-off, because the timers read below are already armed when it
      // returns.
      r.s().visa_tutorial = c.tutorial;
      r.take_off();
      int end = r.due(sched_timer::air_end) - r.created;
      EXPECT_GE(end, c.end_lo);
      EXPECT_LE(end, c.end_hi);
      EXPECT_EQ(r.due(sched_timer::start_phase_end) - r.created, c.phase_end);
      EXPECT_EQ(r.due(sched_timer::first_air_spawner) - r.created, c.first_spawner);
    }
  }
}

TEST(Scheduler, ChangeFromAirToWater) {
  run_scene r(1);  // the first run: the first change goes to the water
  r.take_off();
  int T = r.due(sched_timer::air_end);
  // One frame before the end the old spawner is still at work; after the change it must be gone.
  r.run_to(T - 1);
  EXPECT_EQ(r.w().count<enemy_air_spawner>(), 1);
  r.run_to(T + 300);
  EXPECT_EQ(r.since(T), air_to_water(T));
  expect_air_trails(r, T);
  EXPECT_EQ(r.w().count<enemy_air_spawner>(), 0);
  EXPECT_EQ(r.w().count<enemy_water_spawner>(), 1);
  EXPECT_EQ(r.sched().tube_on, 1);
  EXPECT_EQ(r.sched().tube_sub_on, 1) << "both barriers in the water";
  // launch counts (0, 1, 1): water chosen, air left, underground one more
  EXPECT_EQ(r.s().since_air, 1);
  EXPECT_EQ(r.s().since_water, 0);
  EXPECT_EQ(r.s().since_dirt, 2);
  // Measured from T + 100, the frame in which the water spawner comes, not from the end of the
  // air.
  int end = r.due(sched_timer::water_end) - (T + 100);
  EXPECT_GE(end, 360 - 200) << "the water's end is armed at its start";
  EXPECT_LE(end, 840);
}

// The two flags do not move together. The ground-line flag rises at T, while the surface flag is
// down from T to T + 99 and comes back in the frame of the gate. Checking both 99 and 100 fixes
// that frame.
TEST(Scheduler, BarrierFlagsDuringAChangeFromAirToWater) {
  run_scene r(1);
  r.take_off();
  int T = r.due(sched_timer::air_end);
  r.run_to(T);
  EXPECT_EQ(r.sched().tube_on, 0) << "the surface barrier opens its gap";
  EXPECT_EQ(r.sched().tube_sub_on, 1);
  r.run_to(T + 99);
  EXPECT_EQ(r.sched().tube_on, 0);
  r.run_to(T + 100);
  EXPECT_EQ(r.sched().tube_on, 1);
}

TEST(Scheduler, ChangeFromAirThroughTheWaterToUnderground) {
  run_scene r;
  // Makes the choice at the air's end certain: with no first run and the water not missed,
  // tunneling leads underground.
  r.s().mission_current = kTunneling;
  r.take_off();
  int T = r.due(sched_timer::air_end);
  r.run_to(T + 350);
  EXPECT_EQ(r.since(T), air_through_water(T));
  expect_air_trails(r, T);
  EXPECT_EQ(r.sched().tube_on, 0);
  EXPECT_EQ(r.sched().tube_sub_on, 1) << "underground keeps the ground-line barrier only";
  EXPECT_EQ(r.w().count<enemy_drill_spawner>(), 1);
  EXPECT_EQ(r.w().count<enemy_water_spawner>(), 0) << "no water segment on the way";
  EXPECT_EQ(r.s().since_dirt, 0);
  EXPECT_EQ(r.s().since_air, 1);
  // The count was 1 from the launch and grows by one like that of a medium not chosen. Had the
  // passage counted as a visit, it would be 0 here.
  EXPECT_EQ(r.s().since_water, 2) << "passing through the water does not count as a visit";
}

TEST(Scheduler, ChangesOutOfTheWaterAndUnderground) {
  // Force the segment ends in order; every change is checked against its
  // timeline: arrows at the end, the gate 99 frames on, the start at 100
  // (200 through the water).
  run_scene r;
  r.s().mission_current = kSharkattack;  // air always leads to the water
  r.take_off();
  int T = r.due(sched_timer::air_end);
  r.run_to(T + 101);
  // The steps below start from the water. If the first change had gone elsewhere, forcing the
  // water's end would test nothing, so the test stops here.
  ASSERT_EQ(r.w().count<enemy_water_spawner>(), 1);

  // water to air: since_air 3 forces it
  r.s().since_dirt = 0, r.s().since_air = 3;
  r.sched().timers.set(sched_timer::water_end, 1);
  // room_frame is the number of the frame about to run. A timer set to 1 between frames fires in
  // the second frame from now, hence the + 1. The same pattern gives A, W and U below.
  int W = r.w().room_frame() + 1;
  r.run_to(W + 250);
  // On the way out of the water the surface barrier and the gate both come at W + 99 and the
  // spawner at W + 100, whereas a change out of the air has its gate at T + 100.
  EXPECT_EQ(r.since(W), join({{{"arrow_up", W, 1868, 878}, {"arrow_up", W, 2168, 878}},
                              {{"tube_start", W + 99, 1428, 640}},
                              water_gate(W + 99),
                              {{"enemy_air_spawner", W + 100, 0, 0}}}));
  EXPECT_EQ(r.sched().tube_on, 1);
  EXPECT_EQ(r.sched().tube_sub_on, 0);
  EXPECT_EQ(r.trails_in(W).size(), 2u);
  // The trails belong to the medium being left, not to the one entered.
  for (const made& m : r.trails_in(W)) EXPECT_EQ(m.type, "pickup_scrap_water_spawner");

  // air ends early toward the water; then water to underground
  r.sched().timers.set(sched_timer::air_end, 1);
  int A = r.w().room_frame() + 1;
  r.run_to(A + 101);
  // Set after the change into the water has updated the counts and before its end fires, so the
  // decision at that end sees 3.
  r.s().since_dirt = 3;
  r.sched().timers.set(sched_timer::water_end, 1);
  W = r.w().room_frame() + 1;
  r.run_to(W + 150);
  EXPECT_EQ(r.since(W), join({{{"arrow_down", W, 1868, 882}, {"arrow_down", W, 2168, 882}},
                              {{"tube_sub_start", W + 99, 1428, 1124}},
                              water_gate(W + 99),
                              {{"enemy_drill_spawner", W + 100, 0, 0}}}));
  EXPECT_EQ(r.sched().tube_on, 0);
  EXPECT_EQ(r.sched().tube_sub_on, 1);

  // underground through the water to air: since_air 3
  r.s().since_air = 3;
  r.sched().timers.set(sched_timer::underground_end, 1);
  int U = r.w().room_frame() + 1;
  r.run_to(U + 250);
  // The ground gate uses the third beam type, and its place in the list matters: the ground-line
  // barrier is created just before it in the same frame.
  std::vector<made> ground_gate = {{"laserball_up", U + 99, 1348, 1194},   {"laserball_up_spark", U + 99, 1348, 1194},
                                   {"laserball_down", U + 99, 1348, 1584}, {"laserball_down_spark", U + 99, 1348, 1584},
                                   {"laserball_laser", U + 99, 1348, 1390}};
  // Mirror of the way down: ground gate at U + 99, water gate at U + 199, spawner at U + 200, and
  // no water spawner in between.
  EXPECT_EQ(r.since(U), join({{{"arrow_up", U, 1868, 1362},
                               {"arrow_up", U, 2168, 1362},
                               {"arrow_up", U, 3068, 878},
                               {"arrow_up", U, 3368, 878},
                               {"tube_sub_start", U + 99, 1428, 1124}},
                              ground_gate,
                              {{"tube_start", U + 199, 1428, 640}},
                              water_gate(U + 199),
                              {{"enemy_air_spawner", U + 200, 0, 0}}}));
  EXPECT_EQ(r.sched().tube_on, 1);
  EXPECT_EQ(r.sched().tube_sub_on, 0) << "air keeps the surface barrier only";
  for (const made& m : r.trails_in(U)) EXPECT_EQ(m.type, "pickup_scrap_dirt_spawner");
  for (const made& m : r.trail_starts_in(U)) {
    EXPECT_GE(m.y, 1192);
    EXPECT_LE(m.y, 1582);
  }
  // Guards the two loops above, which would pass on empty lists.
  EXPECT_EQ(r.trails_in(U).size(), 2u);
}

TEST(Scheduler, UndergroundToWaterRestartsTheSurfaceBarrierAtOnce) {
  run_scene r;
  r.s().mission_current = kTunneling;
  r.take_off();
  int T = r.due(sched_timer::air_end);
  // The drill spawner comes at T + 200, so one frame later the underground segment has begun.
  r.run_to(T + 201);
  r.s().since_water = 3;
  r.sched().timers.set(sched_timer::underground_end, 1);
  int U = r.w().room_frame() + 1;
  r.run_to(U + 150);
  // The surface barrier was off underground and is needed again in the water. No gap has to be
  // left in it for this change, so it starts at U instead of waiting for a gate.
  EXPECT_EQ(r.since(U), join({{{"arrow_up", U, 1868, 1362}, {"arrow_up", U, 2168, 1362},
                               {"tube_start", U, 1428, 640}, {"tube_sub_start", U + 99, 1428, 1124}},
                              {{"laserball_up", U + 99, 1348, 1194},
                               {"laserball_up_spark", U + 99, 1348, 1194},
                               {"laserball_down", U + 99, 1348, 1584},
                               {"laserball_down_spark", U + 99, 1348, 1584},
                               {"laserball_laser", U + 99, 1348, 1390}},
                              {{"enemy_water_spawner", U + 100, 0, 0}}}));
  EXPECT_EQ(r.sched().tube_on, 1);
  EXPECT_EQ(r.sched().tube_sub_on, 1);
}

TEST(Scheduler, FirstRunSendsTheMachineToTheWaterAndWritesItOnce) {
  run_scene r(1);
  r.take_off();
  int T = r.due(sched_timer::air_end);
  // The frame before the water starts: neither the flag nor the file may have changed yet,
  // although the change itself has been running since T.
  r.run_to(T + 99);
  EXPECT_EQ(r.s().first_run, 1);
  EXPECT_EQ(r.l.h->files().ini_real("settings.ini", "tutorial", "water_only_on", -1), 1);
  r.run_to(T + 100);
  EXPECT_EQ(r.s().first_run, 0);
  EXPECT_EQ(r.l.h->files().ini_real("settings.ini", "tutorial", "water_only_on", -1), 0);
  // A later water start from the air leaves the key alone.
  r.l.h->files().write_ini("settings.ini", "tutorial", "water_only_on", 7);
  // Stops the segment's end so that no other change gets in the way, then arms the water start by
  // hand. The marker 7 is neither 0 nor 1, so a second write of the key would show.
  r.sched().timers.set(sched_timer::water_end, -1);
  r.sched().timers.set(sched_timer::water_start_from_air, 1);
  r.run_to(r.w().room_frame() + 2);
  EXPECT_EQ(r.l.h->files().ini_real("settings.ini", "tutorial", "water_only_on", -1), 7);
}

TEST(Scheduler, FirstRunWinsOverEveryOtherAirRule) {
  // Tunneling and a long-missed underground both pull down. Mission 1 leaves the second pull
  // alone, so each pass shows the first run beating what remains.
  for (int mission : {kTunneling, 1}) {
    SCOPED_TRACE(mission);
    run_scene r(1);
    r.s().mission_current = mission;
    r.s().since_dirt = 5;
    r.take_off();
    int T = r.due(sched_timer::air_end);
    r.run_to(T + 100);
    EXPECT_EQ(r.since(T), air_to_water(T));
  }
}

TEST(Scheduler, AFatalHitBeforeTheFirstWaterKeepsTheFirstRun) {
  run_scene r(1);
  r.take_off();
  int T = r.due(sched_timer::air_end);
  // Halfway between the end of the air and the water start at T + 100, which is the event that
  // would have cleared the first run.
  r.run_to(T + 50);
  ASSERT_TRUE(r.w().exists<player>());
  r.w().first<player>()->dying = dying_state::hit;
  r.run_to(T + 400);
  EXPECT_EQ(r.s().first_run, 1);
  EXPECT_EQ(r.l.h->files().ini_real("settings.ini", "tutorial", "water_only_on", -1), 1);
  EXPECT_EQ(r.w().count<enemy_water_spawner>(), 0);
  // Counted from T + 1, because the arrows and the ground-line barrier of frame T were made before
  // the hit.
  EXPECT_EQ(r.since(T + 1), std::vector<made>{}) << "no gate, no restart, no spawner";
}

TEST(Scheduler, AFatalHitMidChangeStopsEverythingStillToCome) {
  struct Case {
    int hit_after;  // frames after the segment end
    int last_frame_with_events;
  };
  // The hit is set after the given frame has run and holds from the next one. After 99 the gate at
  // T + 100 is lost; after 198 the one at T + 199 is lost; after 199 that gate stands but the
  // drill spawner at T + 200 never comes.
  for (Case c : {Case{0, 0}, Case{50, 0}, Case{99, 0}, Case{150, 100}, Case{198, 100}, Case{199, 199}}) {
    SCOPED_TRACE(c.hit_after);
    run_scene r;
    r.s().mission_current = kTunneling;
    r.take_off();
    int T = r.due(sched_timer::air_end);
    r.run_to(T + c.hit_after);
    ASSERT_TRUE(r.w().exists<player>());
    r.w().first<player>()->dying = dying_state::hit;
    // Far beyond the last event of the timeline, so anything merely delayed by the hit would turn
    // up as well.
    r.run_to(T + 1200);
    std::vector<made> want;
    for (const made& m : air_through_water(T))
      if (m.frame <= T + c.last_frame_with_events) want.push_back(m);
    EXPECT_EQ(r.since(T), want);
    EXPECT_EQ(r.w().count<enemy_air_spawner>(), 0) << "the old medium's spawner went at the end";
    EXPECT_EQ(r.w().count<enemy_water_spawner>() + r.w().count<enemy_drill_spawner>(), 0);
    EXPECT_EQ(r.sched().tube_sub_on, c.hit_after >= 199 ? 1 : 0) << "the ground-line barrier restarts only with the water gate";
  }
}

TEST(Scheduler, AFatalHitFreezesTheSegmentEnd) {
  run_scene r;
  r.take_off();
  int T = r.due(sched_timer::air_end);
  r.run_to(T - 10);
  // Uses the plate state where the tests above use the hit state: both freeze the schedule. With
  // 10 frames to go, the end would otherwise fall well within the run.
  r.w().first<player>()->dying = dying_state::plate;
  r.run_to(T + 300);
  EXPECT_EQ(r.since(T - 9), std::vector<made>{});
  EXPECT_EQ(r.w().count<enemy_air_spawner>(), 1) << "the air spawner runs on to the end of the run";
  EXPECT_EQ(r.sched().tube_on, 1);
  EXPECT_EQ(r.s().since_air, 0);
}

TEST(Scheduler, APauseShiftsEveryLaterEventByItsLength) {
  // The same run twice, once with a 200-frame pause in the middle of a
  // change through the water.
  run_scene plain;
  plain.s().mission_current = kTunneling;
  plain.take_off();
  int T = plain.due(sched_timer::air_end);
  plain.run_to(T + 400);

  run_scene paused;
  paused.s().mission_current = kTunneling;
  paused.take_off();
  // Both runs must draw the same length, or the frame numbers of the two logs could not be
  // compared.
  ASSERT_EQ(paused.due(sched_timer::air_end), T) << "the same seed draws the same segment";
  paused.run_to(T + 50);
  paused.pause_for(200);
  paused.run_to(T + 600);
  std::vector<made> want;
  for (made m : plain.since(T)) {
    // What was made up to the pause keeps its frame and the rest moves by 200: the gate of T + 100
    // is expected at T + 300 and the drill spawner of T + 200 at T + 400.
    if (m.frame > T + 50) m.frame += 200;
    want.push_back(m);
  }
  std::vector<made> got;
  // The pause brings up its own menu entities, which the plain run does not have; they are dropped
  // by the prefix of their type.
  for (const made& m : paused.since(T))
    if (m.type.rfind("menu_", 0) != 0) got.push_back(m);
  EXPECT_EQ(got, want);
  EXPECT_EQ(paused.w().count<enemy_drill_spawner>(), 1);
}

TEST(Scheduler, APauseHoldsTheFirstSegment) {
  run_scene r;
  r.take_off();
  int T = r.due(sched_timer::air_end);
  r.run_to(r.created + 200);
  r.pause_for(200);
  EXPECT_EQ(r.due(sched_timer::air_end), T + 200);
  EXPECT_EQ(r.due(sched_timer::start_phase_end), r.created + 300 + 200) << "the start phase waits too";
}

TEST(Scheduler, WithoutAMachineTheScheduleRunsOn) {
  run_scene r;
  r.s().mission_current = kTunneling;
  r.take_off();
  int T = r.due(sched_timer::air_end);
  r.run_to(T - 1);
  // Removed a frame before the end, so the whole change runs with no machine to ask about a fatal
  // hit. Its absence must not count as one.
  r.w().destroy_all<player>();
  r.run_to(T + 210);
  EXPECT_EQ(r.since(T), air_through_water(T));
}

TEST(Scheduler, NextMediumRules) {
  struct Case {
    medium from;
    double first_run, mission_current, since_air, since_water, since_dirt, distance;
    medium want;
  };
  const medium A = medium::air, W = medium::water, U = medium::underground;
  // Columns follow the struct: from, first_run, mission, the three counts for air, water and
  // underground, distance, and the expected medium. Counts of 2 beside 3 show where the force sets
  // in. The rules are tried from the top, so a row in which two apply shows which goes first.
  const Case cases[] = {
      // after air
      {A, 0, 50, 0, 0, 5, 1, W},            // the boss is due: water
      {A, 1, 4, 0, 1, 3, 0, W},             // first run beats the tunneling mission
      {A, 0, kSharkattack, 0, 1, 5, 0, W},  // shark attack
      {A, 0, kTunneling, 0, 5, 1, 0, U},    // tunneling beats a long-missed water
      {A, 0, 1, 0, 3, 3, 0, W},             // water missed three times comes first
      {A, 0, 1, 0, 2, 3, 0, U},
      {A, 0, 50, 0, 2, 3, 2, U},            // the boss fight already begun: no pull
      // after water
      {W, 0, 1, 3, 0, 3, 0, U},
      {W, 0, 1, 3, 0, 2, 0, A},
      {W, 1, 50, 0, 0, 3, 1, U},            // the water row knows no boss rule
      // after underground
      {U, 0, 50, 3, 1, 0, 1, W},
      {U, 0, 1, 3, 3, 0, 0, A},
      {U, 0, 1, 2, 3, 0, 0, W},
  };
  run_scene r;
  r.take_off();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.from) << " mission " << c.mission_current << " since "
                                      << c.since_air << c.since_water << c.since_dirt << " first_run "
                                      << c.first_run << " distance " << c.distance);
    // A meter left from the row before would carry its distance into this one. Rows with distance
    // 0 run without any meter.
    r.w().destroy_all<meter_final>();
    if (c.distance > 0) r.w().create<meter_final>(0, 0).distance_reached = c.distance;
    State& s = r.s();
    s.first_run = c.first_run, s.mission_current = c.mission_current;
    s.since_air = c.since_air, s.since_water = c.since_water, s.since_dirt = c.since_dirt;
    // Repeated because a wrongly tossed coin could hit the expected medium by luck; twenty times
    // in a row is about one chance in a million.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(r.sched().next_medium(c.from), c.want);
  }
}

TEST(Scheduler, OtherwiseACoinDecides) {
  struct Case {
    medium from;
    medium a, b;
  };
  run_scene r;
  r.take_off();
  for (Case c : {Case{medium::air, medium::water, medium::underground},
                 Case{medium::water, medium::air, medium::underground},
                 Case{medium::underground, medium::air, medium::water}}) {
    int na = 0, nb = 0;
    // Of 400 fair tosses about 200 go each way with a spread of 10, so the limit of 150 leaves
    // ample room for chance. The sum shows that no third medium comes out.
    for (int i = 0; i < 400; ++i) {
      State& s = r.s();
      s.first_run = 0, s.mission_current = 1, s.since_air = 1, s.since_water = 1, s.since_dirt = 1;
      medium m = r.sched().next_medium(c.from);
      if (m == c.a) ++na;
      if (m == c.b) ++nb;
    }
    EXPECT_EQ(na + nb, 400);
    EXPECT_GT(na, 150);
    EXPECT_GT(nb, 150);
  }
}

TEST(Scheduler, AMediumMissedThreeTimesIsForced) {
  // From the launch counts, air to water and water to air leave the
  // underground three changes behind: the next air end goes through the
  // water to it.
  run_scene r(1);
  r.s().since_air = 0, r.s().since_water = 1, r.s().since_dirt = 1;
  r.take_off();
  int T = r.due(sched_timer::air_end);
  r.run_to(T + 101);
  EXPECT_EQ(r.s().since_dirt, 2);
  // The underground stands at 2 here, one short of being forced, so it does not get in before the
  // air.
  r.s().since_air = 3;  // water's own rules would toss a coin; make it air
  r.sched().timers.set(sched_timer::water_end, 1);
  int W = r.w().room_frame() + 1;
  r.run_to(W + 101);
  EXPECT_EQ(r.s().since_dirt, 3);
  EXPECT_EQ(r.s().since_air, 0);
  EXPECT_EQ(r.s().since_water, 1);
  // The underground's count is now 3 and the water's 1, so the coming air end has one forced
  // answer.
  r.sched().timers.set(sched_timer::air_end, 1);
  int A = r.w().room_frame() + 1;
  r.run_to(A + 210);
  EXPECT_EQ(r.since(A), air_through_water(A));
}

// ---- the final mission ----

TEST(Scheduler, FinalMissionAirEndHandsOverToTheBoss) {
  run_scene r;
  r.s().mission_current = mission_final;
  meter_final& m = r.w().create<meter_final>(0, 0);
  r.take_off();
  int T = r.due(sched_timer::air_end);
  // The signal has to be there before frame T, in which the next medium is chosen; one frame
  // earlier is late enough to leave the air segment untouched.
  r.run_to(T - 1);
  m.distance_reached = 1;
  r.s().since_dirt = 5;  // would pull underground but for the boss
  r.run_to(T + 99);
  EXPECT_EQ(r.w().count<boss_spawner>(), 0);
  EXPECT_EQ(m.distance_reached, 1);
  r.run_to(T + 100);
  EXPECT_EQ(m.distance_reached, 2);
  // The water timeline of air_to_water with one addition: the boss spawner, created in frame T +
  // 100 ahead of the water spawner.
  std::vector<made> want = join({{{"arrow_down", T, 1868, 402}, {"arrow_down", T, 2168, 402},
                                  {"tube_sub_start", T, 1428, 1124}},
                                 {{"boss_spawner", T + 100, 1400, 90}, {"enemy_water_spawner", T + 100, 0, 0},
                                  {"tube_start", T + 100, 1428, 640}},
                                 air_gate(T + 100)});
  EXPECT_EQ(r.since(T), want);
  EXPECT_EQ(r.sched().timers.get(sched_timer::water_end), -1) << "the boss water has no end";
  r.run_to(T + 399);
  EXPECT_EQ(r.w().count<enemy_water_spawner>(), 1);
  r.run_to(T + 400);
  EXPECT_EQ(r.w().count<enemy_water_spawner>(), 0) << "the water spawner leaves 300 frames after the boss";
  // Up to just before the boss is beaten (its nose reaches the win 1732
  // frames after it came), which removes its spawner.
  r.run_to(T + 1800);
  EXPECT_EQ(r.w().count<boss_spawner>(), 1);
  EXPECT_EQ(r.since(T + 101), std::vector<made>{}) << "nothing more is scheduled";
}

TEST(Scheduler, FinalMissionSignalInTheWaterLetsTheSpawnerBeginTheFight) {
  run_scene r(1);  // the first change goes to the water
  r.s().mission_current = mission_final;
  meter_final& m = r.w().create<meter_final>(0, 0);
  r.take_off();
  int T = r.due(sched_timer::air_end);
  r.run_to(T + 120);
  int water_end = r.due(sched_timer::water_end);
  // Leaves room for the signal to arrive while the water segment is still running, since that is
  // the case under test.
  ASSERT_GT(water_end, T + 200);
  // The signal comes while paused: the spawner begins the fight all the same.
  r.toggle_pause();
  m.distance_reached = 1;
  int f = r.w().room_frame();
  // A single frame has to do both: take the meter from 1 to 2 and create the boss spawner.
  r.step();
  EXPECT_EQ(m.distance_reached, 2);
  EXPECT_EQ(r.since(f), (std::vector<made>{{"boss_spawner", f, 1400, 90}}));
  r.toggle_pause();
  // The old water end is still armed and is run past on purpose. The extra 500 frames also cover
  // the 300 after which the water spawner leaves.
  r.run_to(r.due(sched_timer::water_end) + 500);
  EXPECT_EQ(r.w().count<boss_spawner>(), 1) << "exactly one boss";
  std::vector<made> after = r.since(f + 1);
  EXPECT_EQ(after, std::vector<made>{}) << "the water's end does nothing";
  EXPECT_EQ(r.w().count<enemy_water_spawner>(), 0) << "gone 300 frames after the boss";
}

TEST(Scheduler, FinalMissionWithoutTheSignalRunsAsUsual) {
  run_scene r(1);
  r.s().mission_current = mission_final;
  // The meter exists but gives no signal, so the final mission must follow the ordinary timeline,
  // with a water end that is armed.
  r.w().create<meter_final>(0, 0);
  r.take_off();
  int T = r.due(sched_timer::air_end);
  r.run_to(T + 100);
  EXPECT_EQ(r.since(T), air_to_water(T));
  EXPECT_GT(r.sched().timers.get(sched_timer::water_end), 0);
}

}  // namespace
}  // namespace game
