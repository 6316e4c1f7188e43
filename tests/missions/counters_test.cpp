// The counter trackers in runs of their missions: the goal test, the removal,
// the guard of another mission's run, and the goal on screen.
#include <gtest/gtest.h>

#include "missions/mission_completed.hpp"
#include "missions/mission_scenes.hpp"

namespace game {
namespace {

using testing::census_of;
using testing::MissionRun;

// One row of the tables below. The loops start the mission, look the tracker up by its type name
// and set the count through a pointer to a member of player, so one test body serves counters that
// live in different fields.
struct Counter {
  int mission;
  const char* type;
  double player::*count;
  double target;
  // Stays null in the rows of kSelfCompleting; only the test over kCompletedByTheRun calls it, and
  // each row there sets it.
  void (*remove_in_30)(rt::World&) = nullptr;  // the run object's removal of the tracker
};

// Turns a tracker type into a plain function pointer that a table row can hold. It asks each T in
// the world to go in 30 frames, standing in for the object of the run that would do so.
template <class T>
void remove_in_30(rt::World& w) {
  w.each<T>([](T& t) { t.remove_in(30); });
}

// The thirteen that test their own goal.
const Counter kSelfCompleting[] = {
    {1, "counter_ufohunt", &player::kills_ufos, 3},
    {3, "counter_sharkattack", &player::kills_sharks, 1},
    {6, "counter_drill", &player::kills_drills, 5},
    {22, "counter_gas", &player::kills_with_gas, 5},
    {24, "counter_dolphin", &player::kills_sharks, 20},
    {29, "counter_nets", &player::kills_with_nets, 5},
    {34, "counter_sensitivity", &player::kills_indirectly, 15},
    {36, "counter_mines", &player::kills_with_mines, 5},
    {41, "counter_pigeon", &player::kills_ufos, 30},
    {43, "counter_attackdrills", &player::kills_with_drills, 20},
    {45, "counter_torpedoes", &player::kills_with_torpedoes, 10},
    {46, "counter_soilwar", &player::session_underground_weapons, 150},
    {48, "counter_worm", &player::kills_drills, 30},
};

// The five that an object of the run completes.
const Counter kCompletedByTheRun[] = {
    {8, "counter_detonate", &player::kills_mines, 5, &remove_in_30<counter_detonate>},
    {11, "counter_maintenance", &player::pickups_nuts, 50, &remove_in_30<counter_maintenance>},
    {14, "counter_catching", &player::kills_jellyfishes, 3, &remove_in_30<counter_catching>},
    {17, "counter_mole", &player::kills_bullets, 10, &remove_in_30<counter_mole>},
    {40, "counter_lotsofbolts", &player::pickups_nuts, 172, &remove_in_30<counter_lotsofbolts>},
};

// Each row gets a fresh run and is checked one short of its target, at it and past it. For mission
// 6 the count goes 4, 5, 6, and the mission number must go from 6 to 7 and stay there.
TEST(Counters, TheTargetCompletesOnceAndTheTrackerGoesThirtyFramesLaterThroughAPause) {
  for (const Counter& c : kSelfCompleting) {
    SCOPED_TRACE(c.type);
    MissionRun r(c.mission);
    ASSERT_TRUE(r.start());
    ASSERT_EQ(census_of(r.w(), c.type), 1);
    r.p().*c.count = c.target - 1;
    r.l.h->run(3);
    EXPECT_EQ(r.s().mission, c.mission) << "one short";
    EXPECT_EQ(r.saved_mission(), c.mission);

    r.p().*c.count = c.target;
    // Read before running, so f is the number of the frame that run(1) plays next: the completing
    // frame F.
    int f = r.next_frame();
    r.l.h->run(1);
    EXPECT_EQ(r.s().mission, c.mission + 1);
    EXPECT_EQ(r.saved_mission(), c.mission + 1) << "saved in the completing frame";
    // The back key brings the panel early; the removal runs on while paused.
    r.l.h->run(5);
    r.l.h->back();
    r.l.h->run(3);
    EXPECT_EQ(r.s().pause, 1);
    EXPECT_TRUE(r.w().exists<mission_completed>());
    // A count past the target, set while the tracker is still there, would raise the mission a
    // second time if the goal were tested again after completion.
    r.p().*c.count = c.target + 1;
    while (r.next_frame() < f + 30) r.l.h->run(1);
    // The loop stops with frame F + 30 still to play, so the last frame played is F + 29 and the
    // tracker must still be counted. The single run below plays F + 30 itself.
    EXPECT_EQ(census_of(r.w(), c.type), 1) << "until frame F + 30";
    r.l.h->run(1);
    EXPECT_EQ(census_of(r.w(), c.type), 0) << "gone in frame F + 30";
    EXPECT_EQ(r.s().mission, c.mission + 1) << "raised once";
  }
}

// These trackers only show their count. Mission 8 is set to 7 of 5 and five frames pass, yet
// neither the mission number nor the tracker changes until the removal is asked for by hand.
TEST(Counters, TheFiveOfTheRunObjectsDoNotCompleteAtTheirTargetAndGoAtTheirRemoval) {
  for (const Counter& c : kCompletedByTheRun) {
    SCOPED_TRACE(c.type);
    MissionRun r(c.mission);
    ASSERT_TRUE(r.start());
    ASSERT_EQ(census_of(r.w(), c.type), 1);
    r.p().*c.count = c.target + 2;
    r.l.h->run(5);
    EXPECT_EQ(r.s().mission, c.mission);
    EXPECT_EQ(census_of(r.w(), c.type), 1);
    // The run object's removal, 30 frames on, is held by no pause.
    int f = r.next_frame();
    // Asked for after f is read and before the pause, so the 30 frames count from f. The loop
    // compares frame numbers, so frames spent in press_pause are counted too.
    c.remove_in_30(r.w());
    r.press_pause();
    while (r.next_frame() < f + 30) r.l.h->run(1);
    EXPECT_EQ(r.s().pause, 1);
    EXPECT_EQ(census_of(r.w(), c.type), 1);
    r.l.h->run(1);
    EXPECT_EQ(census_of(r.w(), c.type), 0);
  }
}

// The thirteen trackers of kSelfCompleting are put into a run of mission 2 with their counts past
// every target: 40 against at most 30, and 200 against 150 for the underground weapons. The list
// of missions here must follow that table.
TEST(Counters, AGoalMetInAnotherMissionsRunCompletesNothing) {
  MissionRun r(2);
  ASSERT_TRUE(r.start());
  for (int n : {1, 3, 6, 22, 24, 29, 34, 36, 41, 43, 45, 46, 48}) create_mission_tracker(r.w(), n);
  player& p = r.p();
  p.kills_ufos = p.kills_sharks = 40;
  p.kills_drills = p.kills_with_gas = p.kills_with_nets = p.kills_indirectly = p.kills_with_mines = 40;
  p.kills_with_drills = p.kills_with_torpedoes = 40;
  p.session_underground_weapons = 200;
  // Longer than the 30 frames a completed tracker has left, so a wrong completion would also show
  // as a missing counter_pigeon.
  r.l.h->run(40);
  EXPECT_EQ(r.s().mission, 2);
  EXPECT_EQ(r.saved_mission(), 2);
  EXPECT_EQ(census_of(r.w(), "counter_pigeon"), 1);
}

// Mission 22's goal: the gas gadget's picture, the colon and the count.
TEST(Counters, TheGoalShowsUntilTheMissionPlateAndHidesWhilePaused) {
  MissionRun r(22);
  ASSERT_TRUE(r.start());
  r.l.h->run(1);
  // Looks at the draws of the last frame but reads the count as it is now, so a frame must run
  // after the count changes before this is called.
  auto shown = [&] {
    auto icon = testing::screen_draws(r.l, "menu_gadget");
    auto colon = testing::screen_draws(r.l, "menu_numbers_colon");
    const rt::TextRecord* n = testing::goal_text(r.l, rt::number_text(r.p().kills_with_gas));
    return icon.size() == 1 && icon[0].frame == Gadget::rostgas && testing::lit(icon[0]) &&
           icon[0].y == r.vh() - 60 && colon.size() == 1 && colon[0].y == r.vh() - 86 && n && n->top == r.vh() - 86;
  };
  EXPECT_TRUE(shown());
  r.p().kills_with_gas = 4;
  r.l.h->run(1);
  EXPECT_TRUE(shown());
  r.p().dying = dying_state::hit;
  r.l.h->run(1);
  EXPECT_TRUE(shown()) << "while the wreck falls";
  // Back to alive, so that the pause is the only reason left for the goal to hide.
  r.p().dying = dying_state::alive;
  r.press_pause();
  r.l.h->run(3);
  ASSERT_EQ(r.s().pause, 1);
  EXPECT_TRUE(testing::screen_draws(r.l, "menu_gadget").empty());
  r.press_pause();
  r.l.h->run(3);
  ASSERT_EQ(r.s().pause, 0);
  EXPECT_TRUE(shown());
  r.p().dying = dying_state::plate;
  r.l.h->run(1);
  EXPECT_TRUE(testing::screen_draws(r.l, "menu_gadget").empty());
  EXPECT_TRUE(testing::screen_draws(r.l, "menu_numbers_colon").empty());
}

// Completion at 30 leaves the tracker on screen for its last 30 frames, and a further kill in that
// time must read 31 and not stop at the target.
TEST(Counters, TheCountPassesItsTargetOnScreen) {
  MissionRun r(41);
  ASSERT_TRUE(r.start());
  r.p().kills_ufos = 30;
  r.l.h->run(1);
  ASSERT_EQ(r.s().mission, 42);
  r.p().kills_ufos = 31;
  r.l.h->run(1);
  EXPECT_NE(testing::goal_text(r.l, "31"), nullptr);
}

TEST(Counters, TheFirstTwoHideDuringTheTutorialAndStillComplete) {
  for (int n : {1, 3}) {
    SCOPED_TRACE(n);
    // The settings hold nothing but the mission number, and the tutorial is expected to be on with
    // them; the assertion on visa_tutorial checks that before anything is concluded from the empty
    // screen.
    MissionRun r(n, {1280, 720}, "[misc]\nmission = " + std::to_string(n) + "\n");  // a new player
    ASSERT_TRUE(r.start());
    ASSERT_EQ(r.s().visa_tutorial, 1);
    r.l.h->run(1);
    EXPECT_TRUE(testing::screen_draws(r.l, n == 1 ? "saucer_sprite" : "enemy_shark_sprite").empty());
    EXPECT_TRUE(testing::screen_draws(r.l, "menu_numbers_colon").empty());
    (n == 1 ? r.p().kills_ufos : r.p().kills_sharks) = n == 1 ? 3 : 1;
    // The goal is tested even while nothing of it is drawn, so one frame at the target is enough
    // to raise the mission.
    r.l.h->run(1);
    EXPECT_EQ(r.s().mission, n + 1);
  }
}

TEST(Counters, TheSharkIsFaintUntilTheFirstKillThenLitForThirtyFrames) {
  MissionRun r(3);
  ASSERT_TRUE(r.start());
  r.l.h->run(1);
  auto shark = [&] { return testing::screen_draws(r.l, "enemy_shark_sprite"); };
  // Stops the test here if there is no shark, since the lines below index the first draw.
  ASSERT_EQ(shark().size(), 1u);
  EXPECT_TRUE(testing::faint(shark()[0]));
  EXPECT_EQ(shark()[0].x, r.vw() / 2) << "at the bottom centre";
  EXPECT_EQ(shark()[0].y, r.vh() - 60);
  EXPECT_TRUE(testing::screen_draws(r.l, "menu_numbers_colon").empty()) << "no count";
  r.p().kills_sharks = 1;
  r.l.h->run(1);
  // One kill is also mission 3's whole target, so the lit shark lasts as long as the completed
  // tracker. With the kill seen in frame F, the passes check frames F to F + 29, and the last run
  // plays F + 30, where it is gone.
  for (int i = 0; i < 30; ++i) {
    ASSERT_EQ(shark().size(), 1u) << i;
    EXPECT_TRUE(testing::lit(shark()[0]));
    r.l.h->run(1);
  }
  EXPECT_TRUE(shark().empty());
}

}  // namespace
}  // namespace game
