// The distance meters and the airwaves clock in runs of their missions.
#include <gtest/gtest.h>

#include <algorithm>

#include "hazards/obsticle_spawner.hpp"
#include "missions/mission_completed.hpp"
#include "missions/mission_scenes.hpp"
#include "player/gadget_drone.hpp"

namespace game {
namespace {

using testing::band;
using testing::Finger;
using testing::MissionRun;

// Takes off into mission runs, writes a tracker's count just short of its goal or puts the machine
// at a chosen height, then steps frames and checks the count, the saved mission, the goal's
// drawing and the panel. A table pairs trackers with a medium and a lookup of their count; a null
// from the lookup shows that the tracker is gone. Frame numbers are read before the frame they
// name runs, so the delays of 30 and 120 frames start at the completing frame itself. The clock
// tests share a fixture that measures from the frame the clock was made in.
template <class T, double T::*F>
double* field(rt::World& w) {
  T* t = w.first<T>();
  return t ? &(t->*F) : nullptr;
}

struct Meter {
  int mission;
  const char* type;
  band where;
  bool anywhere;
  double target;
  // Finds the tracker anew at each call and points into it, so a pointer kept from an earlier call
  // must not be read once the tracker is destroyed.
  double* (*count)(rt::World&);
};

// A meter gains 1 for a frame in its medium, so the target is a number of frames: 500 means 500
// frames underground, in one stretch or several.
const Meter kMeters[] = {
    {4, "meter_tunneling", band::underground, false, 500,
     &field<meter_tunneling, &meter_tunneling::underground_distance>},
    {12, "meter_submarine", band::water, false, 750, &field<meter_submarine, &meter_submarine::water_distance>},
    {15, "meter_propeller", band::air, false, 1500, &field<meter_propeller, &meter_propeller::air_distance>},
    {19, "meter_surveillance", band::air, true, 2500, &field<meter_surveillance, &meter_surveillance::air_distance>},
    {23, "meter_underground", band::underground, false, 1500,
     &field<meter_underground, &meter_underground::underground_distance>},
    {27, "meter_fuel", band::water, true, 3500, &field<meter_fuel, &meter_fuel::distance>},
    {33, "meter_nemo", band::water, false, 1500, &field<meter_nemo, &meter_nemo::water_distance>},
    {44, "meter_airshow", band::air, false, 2500, &field<meter_airshow, &meter_airshow::air_distance>},
};

TEST(Meters, EachCountsToItsTargetInItsMediumAndCompletes) {
  for (const Meter& m : kMeters) {
    SCOPED_TRACE(m.type);
    MissionRun r(m.mission);
    ASSERT_TRUE(r.start());
    testing::clear_barriers(r.w());
    Finger finger{r.l};
    // Settling takes at least 10 frames in a row inside the medium, which is why the count must
    // already be above 0 below.
    ASSERT_TRUE(finger.settle(m.where));
    double* count = m.count(r.w());
    ASSERT_NE(count, nullptr);
    EXPECT_GT(*count, 0) << "counting while it flew in";
    *count = m.target - 1;
    // Read before the frame runs, so f is the very frame that takes the count from target - 1 to
    // target. With f read afterwards, each delay below would be off by one.
    int f = r.next_frame();
    finger.fly(m.where);
    EXPECT_EQ(*count, m.target);
    EXPECT_EQ(r.s().mission, m.mission + 1);
    EXPECT_EQ(r.saved_mission(), m.mission + 1);
    // These end at frame f + 20, well before the meter goes at f + 30, so its count can still be
    // dereferenced.
    for (int i = 0; i < 20; ++i) finger.fly(m.where);
    EXPECT_EQ(*m.count(r.w()), m.target) << "the count stops at its target";
    // In mission 19 the completion launches a drone and the panel waits 120 frames; elsewhere it
    // comes in the frame that removes the meter, f + 30.
    int panel_at = f + (m.mission == 19 ? 120 : 30);
    while (r.next_frame() < f + 30) finger.fly(m.where);
    // Frames up to f + 29 have run here, the last one in which the meter lives.
    EXPECT_NE(m.count(r.w()), nullptr);
    EXPECT_FALSE(r.w().exists<mission_completed>());
    finger.fly(m.where);
    EXPECT_EQ(m.count(r.w()), nullptr) << "gone 30 frames after the completion";
    while (r.next_frame() < panel_at) finger.fly(m.where);
    // For the other missions the loop above runs nothing, since f + 31 is already next, and the
    // panel must be there. For mission 19 frame f + 119 has just run and it must not be.
    EXPECT_EQ(r.w().exists<mission_completed>(), panel_at == f + 30);
    if (panel_at > f + 30) {
      finger.fly(m.where);
      EXPECT_TRUE(r.w().exists<mission_completed>()) << "120 frames after the drone";
    }
  }
}

// Both borders are strict: at 640 neither air nor water counts, at 1124 neither water nor
// underground. Missions 19 and 27 count at every height tried, so they stand in each row.
TEST(Meters, TheMediumLinesCountForNeitherNeighbour) {
  MissionRun r(1);  // no meter completes in another mission's run
  ASSERT_TRUE(r.start());
  testing::clear_barriers(r.w());
  // All eight trackers live side by side in one world, so a single frame shows which of them count
  // at a given height.
  for (int n : {4, 12, 15, 19, 23, 27, 33, 44}) create_mission_tracker(r.w(), n);
  struct Case {
    double y;
    std::vector<int> counting;
  } cases[] = {
      {639, {15, 19, 27, 44}},     {640, {19, 27}},         {641, {12, 19, 27, 33}},
      {1123, {12, 19, 27, 33}},    {1124, {19, 27}},        {1125, {4, 19, 23, 27}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    std::vector<double> before;
    for (const Meter& m : kMeters) before.push_back(*m.count(r.w()));
    r.p().y = c.y;
    // Speed left from the case before would carry the machine off a line where one pixel decides
    // the result.
    r.p().vspeed = 0;
    r.l.h->run(1);
    // Compares the gain of this one frame, not the totals, because the counts build up from case
    // to case.
    for (size_t i = 0; i < std::size(kMeters); ++i) {
      bool counts = std::find(c.counting.begin(), c.counting.end(), kMeters[i].mission) != c.counting.end();
      EXPECT_EQ(*kMeters[i].count(r.w()) - before[i], counts ? 1 : 0) << kMeters[i].type;
    }
  }
  EXPECT_EQ(r.s().mission, 1);
}

TEST(Meters, CountingGoesOnWhileHitAndStopsAtThePlateAndWhilePaused) {
  MissionRun r(27);
  ASSERT_TRUE(r.start());
  meter_fuel& m = *r.w().first<meter_fuel>();
  double at = m.distance;
  r.l.h->run(2);
  // The baseline is whatever the run has counted since take-off, so the test checks gains: 2
  // frames alive, 2 hit and 2 around the pause request make at + 6.
  EXPECT_EQ(m.distance, at + 2);
  r.p().dying = dying_state::hit;
  r.l.h->run(2);
  EXPECT_EQ(m.distance, at + 4) << "the falling wreck counts";
  r.p().dying = dying_state::alive;
  r.press_pause();
  r.l.h->run(2);  // the request, then the menu: the world freezes in the next frame
  ASSERT_EQ(r.s().pause, 0);
  EXPECT_EQ(m.distance, at + 6);
  r.l.h->run(40);
  ASSERT_EQ(r.s().pause, 1);
  EXPECT_EQ(m.distance, at + 6) << "paused";
  r.press_pause();
  r.l.h->run(3);
  ASSERT_EQ(r.s().pause, 0);
  // Taken again because frames between the resume and this point may have counted; the plate check
  // needs the value just before the state changes.
  at = m.distance;
  r.p().dying = dying_state::plate;
  r.l.h->run(5);
  EXPECT_EQ(m.distance, at) << "from the mission plate on";
}

// A completion saves the next mission and asks for a paused panel. A machine already hit gets the
// first without the second, and the meter still keeps its 30-frame delay before it goes.
TEST(Meters, AMeterMetWhileHitSavesTheMissionWithNoPanel) {
  MissionRun r(27);
  ASSERT_TRUE(r.start());
  r.w().first<meter_fuel>()->distance = 3499;
  r.p().dying = dying_state::hit;
  r.l.h->run(1);
  EXPECT_EQ(r.s().mission, 28);
  EXPECT_EQ(r.saved_mission(), 28);
  EXPECT_EQ(r.w().first<meter_fuel>()->distance_reached, distance_reached_state::reached);
  EXPECT_EQ(r.pause_button().completion_request, 0) << "no pause asked for";
  EXPECT_EQ(r.pause_button().pause_mission_completed, 0);
  // The completing frame was f, so 29 more end at f + 29 with the meter alive, and one more
  // removes it.
  r.l.h->run(29);
  EXPECT_TRUE(r.w().exists<meter_fuel>());
  r.l.h->run(1);
  EXPECT_FALSE(r.w().exists<meter_fuel>());
  r.l.h->run(40);
  EXPECT_FALSE(r.w().exists<mission_completed>());
}

TEST(Meters, TheSurveillanceDroneWaitsForTheMachineAboveFourHundredFifty) {
  MissionRun r(19);
  ASSERT_TRUE(r.start());
  testing::clear_barriers(r.w());
  Finger finger{r.l};
  ASSERT_TRUE(finger.settle(band::underground));
  meter_surveillance& m = *r.w().first<meter_surveillance>();
  // The target is already met while the machine is underground, which separates reaching the
  // distance from completing the mission: the launch needs the height as well.
  m.air_distance = 2500;
  for (int i = 0; i < 20; ++i) finger.fly(band::underground);
  EXPECT_EQ(m.air_distance, 2500);
  EXPECT_EQ(r.s().mission, 19) << "nothing until the machine is up";
  EXPECT_FALSE(r.w().exists<gadget_drone>());
  EXPECT_NE(testing::goal_text(r.l, "2500"), nullptr);

  // Up through the water into the air.
  finger.hold(true);
  double y = 0;
  int f = -1;
  for (int i = 0; i < 400 && f < 0; ++i) {
    // Height and frame number are saved before each step. When the drone appears, y is the height
    // the machine had as that frame began, and f is the launch frame.
    y = r.p().y;
    int frame = r.next_frame();
    r.l.h->run(1);
    if (r.w().exists<gadget_drone>()) f = frame;
  }
  ASSERT_GE(f, 0) << "no drone";
  EXPECT_LT(y, 450);
  gadget_drone& drone = *r.w().first<gadget_drone>();
  // Where it was made: it has made one move since.
  EXPECT_EQ(drone.x - drone.hspeed, r.p().x - 25);
  // Taking one step of speed back off gives the starting point: 15 above the height the machine
  // had before the frame, not the one it has now.
  EXPECT_EQ(drone.y - drone.vspeed, y - 15);
  EXPECT_EQ(r.w().count<gadget_drone>(), 1);
  EXPECT_EQ(m.launch_drone, launch_drone_state::launched);
  EXPECT_EQ(r.s().mission, 20);
  EXPECT_EQ(testing::goal_text(r.l, "2500"), nullptr) << "the goal hides at the launch";
  EXPECT_TRUE(testing::screen_draws(r.l, "menu_numbers_colon").empty());
  while (r.next_frame() < f + 30) r.l.h->run(1);
  EXPECT_TRUE(r.w().exists<meter_surveillance>());
  r.l.h->run(1);
  EXPECT_FALSE(r.w().exists<meter_surveillance>());
  EXPECT_EQ(r.w().count<gadget_drone>(), 1) << "only once";
  while (r.next_frame() < f + 120) r.l.h->run(1);
  EXPECT_FALSE(r.w().exists<mission_completed>());
  r.l.h->run(1);
  EXPECT_TRUE(r.w().exists<mission_completed>());
}

TEST(Meters, TheFuelMeterShowsItsNumberAloneCentred) {
  MissionRun r(27);
  ASSERT_TRUE(r.start());
  r.w().first<meter_fuel>()->distance = 1234;
  r.l.h->run(1);
  // The frame counts before it draws, so 1234 written beforehand shows as 1235.
  const rt::TextRecord* t = testing::goal_text(r.l, "1235");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->halign, rt::HAlign::center);
  EXPECT_EQ(t->x, r.vw() / 2);
  EXPECT_EQ(t->top, r.vh() - 86);
  EXPECT_TRUE(testing::screen_draws(r.l, "menu_numbers_colon").empty());
  EXPECT_TRUE(testing::screen_draws(r.l, "machine").empty());
}

TEST(Meters, TheSilhouetteIsBlackAndTheGoalHidesAtThePlateAndWhilePaused) {
  MissionRun r(4);
  ASSERT_TRUE(r.start());
  r.l.h->run(1);
  // Reads the last frame's draws afresh at each call, so the same expression serves before, during
  // and after the pause.
  auto body = [&] { return testing::screen_draws(r.l, "machine"); };
  ASSERT_EQ(body().size(), 1u);
  EXPECT_EQ(body()[0].frame, 2) << "the drill";
  EXPECT_EQ(body()[0].blend, rt::kBlack);
  EXPECT_EQ(body()[0].alpha, 1);
  EXPECT_EQ(body()[0].xscale, 0.7);
  EXPECT_EQ(body()[0].y, r.vh() - 50);
  auto propeller = testing::screen_draws(r.l, "machine_propeller_drill");
  ASSERT_EQ(propeller.size(), 1u);
  EXPECT_EQ(propeller[0].blend, rt::kBlack);
  EXPECT_EQ(propeller[0].x, body()[0].x);
  r.press_pause();
  r.l.h->run(3);
  ASSERT_EQ(r.s().pause, 1);
  EXPECT_TRUE(body().empty());
  r.press_pause();
  r.l.h->run(3);
  EXPECT_EQ(body().size(), 1u);
  r.p().dying = dying_state::plate;
  r.l.h->run(1);
  EXPECT_TRUE(body().empty());
}

// ---- the airwaves clock ----

struct Clock : ::testing::Test {
  MissionRun r{10};
  int made = -1;  // the frame the clock was made in
  void SetUp() override {
    ASSERT_TRUE(r.start());
    // The clock was made in the frame just run, and the next frame's number is one higher.
    made = r.next_frame() - 1;
    ASSERT_TRUE(r.w().exists<timer>());
    // No segment changes and no laser gates: the machine flies on alone.
    r.w().destroy_all<obsticle_spawner>();
  }
  // Runs up to and including the given frame; if that frame has already run, it does nothing.
  void run_to(int frame) {
    while (r.next_frame() <= frame) r.l.h->run(1);
  }
  // Both numbers must stand on the goal's line with exactly one colon between them. Seconds are
  // matched with two digits, so \"0\" and \"00\" are different texts.
  bool shows(const char* minutes, const char* seconds) {
    const rt::TextRecord* m = testing::goal_text(r.l, minutes);
    const rt::TextRecord* s = testing::goal_text(r.l, seconds);
    auto colon = testing::screen_draws(r.l, "menu_numbers_colon");
    return m && s && colon.size() == 1 && m->top == r.vh() - 86 && s->top == r.vh() - 86 && m->right < colon[0].x &&
           s->left > colon[0].x;
  }
  // The clock's timeline from frame c on: 0:00 from c + 2190, the completion
  // at c + 2191, gone at c + 2220 and the panel at c + 2221.
  void expect_timeline(int c) {
    // The 73 seconds last 73 * 30 = 2190 frames, so the frame before still shows one second.
    run_to(c + 2189);
    EXPECT_TRUE(shows("0", "01"));
    run_to(c + 2190);
    EXPECT_TRUE(shows("0", "00"));
    EXPECT_EQ(r.s().mission, 10);
    run_to(c + 2191);
    EXPECT_EQ(r.s().mission, 11);
    EXPECT_EQ(r.saved_mission(), 11);
    run_to(c + 2219);
    EXPECT_TRUE(r.w().exists<timer>());
    EXPECT_FALSE(r.w().exists<mission_completed>());
    // Completion is at c + 2191, so the clock goes 29 frames after it and the panel follows at 30,
    // unlike the meters, where both fall in one frame.
    run_to(c + 2220);
    EXPECT_FALSE(r.w().exists<timer>());
    EXPECT_FALSE(r.w().exists<mission_completed>());
    run_to(c + 2221);
    EXPECT_TRUE(r.w().exists<mission_completed>());
  }
};

TEST_F(Clock, SeventyThreeSecondsThenTheCompletionAFrameAfterZero) {
  EXPECT_TRUE(shows("1", "13")) << "at its making";
  EXPECT_EQ(r.w().first<timer>()->time, 73);
  run_to(made + 30);
  EXPECT_TRUE(shows("1", "12"));
  // Fourteen seconds on, 73 - 14 = 59, the first value with no full minute.
  run_to(made + 30 * 14);
  EXPECT_TRUE(shows("0", "59"));
  expect_timeline(made);
}

TEST_F(Clock, APauseShiftsItAll) {
  run_to(made + 100);
  testing::pause_for(r, 100);
  // Room frames go on counting through the pause while the clock stands still, so 100 paused
  // frames move each later event by exactly 100.
  expect_timeline(made + 100);
}

TEST_F(Clock, AFatalHitStopsItForGoodAndHidesIt) {
  run_to(made + 95);
  timer& t = *r.w().first<timer>();
  // 95 frames hold three full seconds, and 73 - 3 = 70.
  EXPECT_EQ(t.time, 70);
  r.p().hazard_hit(player::Cause::mine);
  ASSERT_EQ(r.p().dying, dying_state::hit);
  r.l.h->run(1);
  EXPECT_TRUE(testing::screen_draws(r.l, "menu_numbers_colon").empty()) << "hidden at once";
  // Well past made + 2221, where an unhurt run would already have its panel.
  run_to(made + 2300);
  EXPECT_EQ(t.time, 70);
  EXPECT_EQ(r.s().mission, 10);
  EXPECT_TRUE(r.w().exists<timer>());
}

}  // namespace
}  // namespace game
