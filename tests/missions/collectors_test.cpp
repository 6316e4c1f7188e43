// The collector trackers in runs of their missions: the recipes, the row of
// icons and how its slots light.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "missions/mission_scenes.hpp"

namespace game {
namespace {

using testing::census_of;
using testing::MissionRun;

// The things of a recipe and the machine's counters of them.
using Counts = std::vector<std::pair<double player::*, double>>;

// Member pointers let one table name the counters of machines that do not exist yet; the test
// applies them to the player of each run.
struct Recipe {
  int mission;
  const char* type;
  Counts all;               // the whole recipe
  double player::*last;     // the thing taken last
};

// The last thing must also be listed in the whole recipe, because the test takes one away from
// that counter and gives it back. Mission 2 also shows a row of icons but is not listed, since its
// pickup completes it and not its tracker.
const Recipe kRecipes[] = {
    {16, "collector_festivity", {{&player::pickups_spring, 1}, {&player::pickups_battery, 1}, {&player::pickups_barrel, 1}},
     &player::pickups_spring},
    {18, "collector_drone",
     {{&player::pickups_gas, 1}, {&player::pickups_barrel, 1}, {&player::pickups_safe, 1}, {&player::pickups_engine, 1}},
     &player::pickups_safe},
    {20, "collector_showdown",
     {{&player::kills_ufos, 5}, {&player::kills_mines, 5}, {&player::kills_sharks, 5}, {&player::kills_jellyfishes, 5},
      {&player::kills_drills, 5}, {&player::kills_bullets, 5}},
     &player::kills_jellyfishes},
    {21, "collector_apples", {{&player::pickups_barrel, 2}}, &player::pickups_barrel},
    {26, "collector_dog", {{&player::pickups_spring, 2}, {&player::pickups_gas, 1}, {&player::pickups_barrel, 1}},
     &player::pickups_spring},
    {30, "collector_gasstorage", {{&player::pickups_gas, 2}}, &player::pickups_gas},
    {32, "collector_digger",
     {{&player::pickups_spring, 1}, {&player::pickups_battery, 1}, {&player::pickups_gas, 1}, {&player::pickups_safe, 2},
      {&player::pickups_engine, 1}},
     &player::pickups_safe},
    {35, "collector_robot",
     {{&player::pickups_spring, 1}, {&player::pickups_barrel, 2}, {&player::pickups_safe, 1}, {&player::pickups_engine, 2}},
     &player::pickups_engine},
    {37, "collector_supply",
     {{&player::pickups_spring, 2}, {&player::pickups_battery, 2}, {&player::pickups_gas, 2}, {&player::pickups_barrel, 2},
      {&player::pickups_safe, 2}, {&player::pickups_engine, 2}},
     &player::pickups_battery},
    {42, "collector_reverb", {{&player::pickups_spring, 3}}, &player::pickups_spring},
    {47, "collector_battery", {{&player::pickups_battery, 3}, {&player::pickups_safe, 1}}, &player::pickups_battery},
    {49, "collector_newengine", {{&player::pickups_engine, 4}}, &player::pickups_engine},
};

// Each recipe gets a run of its own. All counters are filled at once, one is lowered, and the
// tracker must stay idle until that one is restored.
TEST(Collectors, OneThingShortDoesNothingAndTheLastThingCompletes) {
  for (const Recipe& c : kRecipes) {
    SCOPED_TRACE(c.type);
    MissionRun r(c.mission);
    ASSERT_TRUE(r.start());
    ASSERT_EQ(census_of(r.w(), c.type), 1);
    for (auto [count, n] : c.all) r.p().*count = n;
    // Done before any frame runs, so the tracker does not see the full recipe too early. In
    // mission 20 the jellyfish counter goes from 5 to 4 here.
    r.p().*c.last -= 1;
    r.l.h->run(3);
    EXPECT_EQ(r.s().mission, c.mission) << "one thing short";
    r.p().*c.last += 1;
    // Remembers the number of the frame in which the recipe is met; the removal is counted from
    // it.
    int f = r.next_frame();
    r.l.h->run(1);
    EXPECT_EQ(r.s().mission, c.mission + 1);
    // The saved progress has to move in the same frame as the running one, not when the tracker
    // goes.
    EXPECT_EQ(r.saved_mission(), c.mission + 1);
    r.p().*c.last += 1;  // more than the recipe changes nothing
    while (r.next_frame() < f + 30) r.l.h->run(1);
    // The loop has run frames up to f + 29, so the tracker must still be there. The next frame, f
    // + 30, takes it away.
    EXPECT_EQ(census_of(r.w(), c.type), 1);
    r.l.h->run(1);
    EXPECT_EQ(census_of(r.w(), c.type), 0) << "gone 30 frames later";
    EXPECT_EQ(r.s().mission, c.mission + 1);
  }
}

// The tracker must compare the running mission with its own before it acts. Here the recipe of
// mission 21 is full while the run already stands at 22.
TEST(Collectors, ARecipeMetInARunWhoseMissionIsDoneCompletesNothing) {
  MissionRun r(21);
  ASSERT_TRUE(r.start());
  r.s().mission = 22;  // done earlier in the run
  r.p().pickups_barrel = 2;
  r.l.h->run(3);
  EXPECT_EQ(r.s().mission, 22);
  // The test moved only the running mission, so a saved value other than 21 could only come from
  // the tracker.
  EXPECT_EQ(r.saved_mission(), 21);
  EXPECT_EQ(census_of(r.w(), "collector_apples"), 1) << "no removal either";
}

// The pickup slots drawn in the last frame, left to right: frame and look.
struct Slot {
  int frame;
  bool lit;
  double x, y;
};
// Keeps the order of drawing, which the tests read as left to right. An icon that is neither lit
// nor faint fails the test. A slot drawn in two halves gives two entries, so the supply test reads
// such a slot from the draw commands directly.
std::vector<Slot> slots(MissionRun& r) {
  std::vector<Slot> out;
  for (const rt::DrawCmd& c : testing::screen_draws(r.l, "pickup_sprite")) {
    EXPECT_TRUE(testing::lit(c) || testing::faint(c));
    out.push_back({c.frame, testing::lit(c), c.x, c.y});
  }
  return out;
}

TEST(Collectors, TheStockpileLightsOnlyTheSlotTaken) {
  MissionRun r(2);
  ASSERT_TRUE(r.start());
  r.l.h->run(1);
  std::vector<Slot> row = slots(r);
  ASSERT_EQ(row.size(), 3u);
  // The row stands 60 above the bottom edge, and its three icons fall at -70, 0 and 70 from the
  // centre.
  double cx = r.vw() / 2, y = r.vh() - 60;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(row[i].frame, i) << "spring, battery, gas can";
    EXPECT_FALSE(row[i].lit);
    EXPECT_EQ(row[i].x, cx + 70 * (i - 1));
    EXPECT_EQ(row[i].y, y);
  }
  // The middle thing is taken first, which shows that each slot follows its own counter and that
  // the row does not simply fill from the left.
  r.p().pickups_battery = 1;
  r.l.h->run(1);
  row = slots(r);
  EXPECT_FALSE(row[0].lit);
  EXPECT_TRUE(row[1].lit);
  EXPECT_FALSE(row[2].lit);
  EXPECT_EQ(r.s().mission, 2) << "the pickup completes it, not the row";
}

// Both spring slots read the same counter but with different thresholds: the first lights from one
// spring, the second from two. The remaining two slots stay faint because their counters are still
// 0.
TEST(Collectors, TheSecondSpringSlotWaitsForTheSecondSpring) {
  MissionRun r(26);
  ASSERT_TRUE(r.start());
  r.p().pickups_spring = 1;
  r.l.h->run(1);
  std::vector<Slot> row = slots(r);
  ASSERT_EQ(row.size(), 4u);
  EXPECT_TRUE(row[0].lit);
  EXPECT_FALSE(row[1].lit);
  EXPECT_EQ(row[1].frame, 0);
  EXPECT_FALSE(row[2].lit);
  EXPECT_FALSE(row[3].lit);
  EXPECT_EQ(row[0].x, r.vw() / 2 - 105);
  EXPECT_EQ(row[3].x, r.vw() / 2 + 105);
  r.p().pickups_spring = 2;
  r.l.h->run(1);
  row = slots(r);
  EXPECT_TRUE(row[0].lit);
  EXPECT_TRUE(row[1].lit);
}

TEST(Collectors, ASupplySlotIsHalfLitAtOneAndWholeFromTwo) {
  MissionRun r(37);
  ASSERT_TRUE(r.start());
  const rt::Sprite& sp = r.w().assets().sprite(r.w().assets().find_sprite("pickup_sprite"));
  // Six icons 70 apart span 350, so the first stands 175 left of the centre.
  double cx = r.vw() / 2, y = r.vh() - 60, first = cx - 175;
  r.l.h->run(1);
  std::vector<Slot> row = slots(r);
  ASSERT_EQ(row.size(), 6u);
  for (const Slot& s : row) EXPECT_FALSE(s.lit);

  r.p().pickups_spring = 1;
  r.l.h->run(1);
  // The spring slot comes as two halves, faint above and lit below, where the
  // whole icon stands.
  std::vector<rt::DrawCmd> spring;
  // Frame 0 is the spring; the other five slots remain whole and would only blur the count of
  // pieces.
  for (const rt::DrawCmd& c : testing::screen_draws(r.l, "pickup_sprite"))
    if (c.frame == 0) spring.push_back(c);
  ASSERT_EQ(spring.size(), 2u);
  // The halves are placed by their top left corner, while the whole icon is placed by its origin.
  // The corner is the icon's point less the origin shrunk by the scale, so an origin of 40 would
  // move it by 28.
  double left = first - sp.origin_x * 0.7, top = y - sp.origin_y * 0.7;
  EXPECT_TRUE(testing::faint(spring[0]));
  EXPECT_EQ(spring[0].src_y, 0);
  EXPECT_EQ(spring[0].src_h, sp.h / 2);
  EXPECT_EQ(spring[0].src_w, sp.w);
  EXPECT_NEAR(spring[0].x, left, 1e-9);
  EXPECT_NEAR(spring[0].y, top, 1e-9);
  EXPECT_TRUE(testing::lit(spring[1]));
  EXPECT_EQ(spring[1].src_y, sp.h / 2);
  // The lower half takes what the upper one leaves. With a height of 101 the upper part has 50
  // rows and the lower 51, so no row is lost.
  EXPECT_EQ(spring[1].src_h, sp.h - sp.h / 2);
  EXPECT_NEAR(spring[1].x, left, 1e-9);
  // The lower piece starts where the scaled upper one ends, which keeps the two joined without a
  // gap.
  EXPECT_NEAR(spring[1].y, top + sp.h / 2 * 0.7, 1e-9);
  EXPECT_NEAR(spring[1].y + spring[1].src_h * 0.7, top + sp.h * 0.7, 1e-9) << "down to the whole icon's bottom";

  // From two on, the slot is one draw again, so the row is back to six entries. Three springs must
  // look the same as two.
  for (double n : {2.0, 3.0}) {
    r.p().pickups_spring = n;
    r.l.h->run(1);
    row = slots(r);
    ASSERT_EQ(row.size(), 6u);
    EXPECT_TRUE(row[0].lit) << n;
    EXPECT_EQ(row[0].x, first);
    EXPECT_FALSE(row[1].lit);
  }
}

// The kinds are raised one after another and stay at 5, so the whole recipe is met only at the
// last one, the bullets.
TEST(Collectors, EachEnemyOfTheShowdownLightsAtFiveKills) {
  MissionRun r(20);
  ASSERT_TRUE(r.start());
  struct Enemy {
    const char* sprite;
    double player::*kills;
    double dx, above_bottom;
  } enemies[] = {
      {"saucer_sprite", &player::kills_ufos, -170, 61},
      {"mine_sprite", &player::kills_mines, -96, 60},
      {"enemy_shark_sprite", &player::kills_sharks, -23, 54},
      {"enemy_jellyfish_sprite", &player::kills_jellyfishes, 66, 61},
      {"enemy_drill_sprite", &player::kills_drills, 125, 60},
      {"enemy_bullet_sprite", &player::kills_bullets, 187, 60},
  };
  for (const Enemy& e : enemies) {
    SCOPED_TRACE(e.sprite);
    // One short of the goal first, to show that the icon does not light early or by degrees.
    r.p().*e.kills = 4;
    r.l.h->run(1);
    auto icon = testing::screen_draws(r.l, e.sprite);
    ASSERT_EQ(icon.size(), 1u);
    EXPECT_TRUE(testing::faint(icon[0]));
    EXPECT_EQ(icon[0].x, r.vw() / 2 + e.dx);
    EXPECT_EQ(icon[0].y, r.vh() - e.above_bottom);
    EXPECT_EQ(icon[0].xscale, 0.5);
    r.p().*e.kills = 5;
    r.l.h->run(1);
    icon = testing::screen_draws(r.l, e.sprite);
    ASSERT_EQ(icon.size(), 1u);
    EXPECT_TRUE(testing::lit(icon[0]));
  }
  // Reads the same frame as the last icon. The mission has just been completed in it, and the
  // tracker still draws because it stays for 30 frames more.
  auto blobs = testing::screen_draws(r.l, "enemy_jellyfish_blob_sprite");
  ASSERT_EQ(blobs.size(), 2u);
  EXPECT_EQ(blobs[0].y, r.vh() - 48);
  EXPECT_EQ(blobs[0].xscale, 0.35);
  EXPECT_EQ(blobs[1].y, r.vh() - 40);
  EXPECT_EQ(blobs[1].xscale, 0.2);
  EXPECT_TRUE(testing::lit(blobs[0]) && testing::lit(blobs[1])) << "lit with the jellyfish";
}

TEST(Collectors, TheRowHidesWhilePausedAndFromTheMissionPlate) {
  MissionRun r(16);
  ASSERT_TRUE(r.start());
  r.l.h->run(1);
  EXPECT_EQ(slots(r).size(), 3u);
  // A machine that has been hit keeps its row; only the later plate state hides it.
  r.p().dying = dying_state::hit;
  r.l.h->run(1);
  EXPECT_EQ(slots(r).size(), 3u);
  // Set back to alive so that the pause is the only reason for the row to vanish in the next step.
  r.p().dying = dying_state::alive;
  r.press_pause();
  r.l.h->run(3);
  ASSERT_EQ(r.s().pause, 1);
  EXPECT_TRUE(slots(r).empty());
  r.press_pause();
  r.l.h->run(3);
  ASSERT_EQ(r.s().pause, 0);
  EXPECT_EQ(slots(r).size(), 3u);
  r.p().dying = dying_state::plate;
  r.l.h->run(1);
  EXPECT_TRUE(slots(r).empty());
}

// Pausing hides the row but does not stop the check. The counter is filled during the pause and a
// single frame is enough to complete the mission.
TEST(Collectors, TheRecipeTestRunsWhilePaused) {
  MissionRun r(30);
  ASSERT_TRUE(r.start());
  r.press_pause();
  r.l.h->run(3);
  ASSERT_EQ(r.s().pause, 1);
  r.p().pickups_gas = 2;
  r.l.h->run(1);
  EXPECT_EQ(r.s().mission, 31);
}

}  // namespace
}  // namespace game
