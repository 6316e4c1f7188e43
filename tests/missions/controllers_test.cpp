// The medium-entry controllers flown by the scripted finger, and the item
// controllers with the flags their pickups set.
#include <gtest/gtest.h>

#include "hazards/enemy_scenes.hpp"
#include "hazards/enemy_spawners.hpp"
#include "hazards/pickup_balloon.hpp"
#include "missions/mission_completed.hpp"
#include "missions/mission_scenes.hpp"

namespace game {
namespace {

using testing::band;
using testing::Finger;
using testing::MissionRun;

TEST(Controllers, AscendShowsZeroAndCompletesOnTheThirdReturnToTheAir) {
  MissionRun r(25);
  ASSERT_TRUE(r.start());
  // The barriers go because the flight crosses between air and water several times, and a
  // collision would end the run before the third return.
  testing::clear_barriers(r.w());
  testing::keep_the_air_clear(r.w());  // the returns to the air meet no beam or mine
  r.l.h->run(1);
  EXPECT_NE(testing::goal_text(r.l, "0"), nullptr);
  Finger finger{r.l};
  for (int ret = 1; ret <= 3; ++ret) {
    SCOPED_TRACE(ret);
    ASSERT_TRUE(finger.settle(band::water));
    EXPECT_EQ(r.s().mission, 25);
    finger.hold(true);
    // The start in the air already counts as one, so the first return brings the counter to 2 and
    // the third to 4. A result below 0 means that the 200 frames ran out.
    int up = testing::frames_until(r.l, [&] { return r.p().times_in_air == ret + 1; }, 200);
    ASSERT_GE(up, 0);
    EXPECT_EQ(r.s().mission, ret == 3 ? 26 : 25) << "in the frame of the surfacing";
    // The number is looked for one frame after each of the first two returns. The third has
    // already completed the mission, so the loop ends without asking for a text.
    if (ret < 3) {
      r.l.h->run(1);
      EXPECT_NE(testing::goal_text(r.l, std::to_string(ret)), nullptr);
    }
  }
  EXPECT_EQ(r.w().first<controller_ascend>()->transforming_done, transforming_done_state::done);
}

// An entry into the water counts from either side. The dive gives 1, the climb from underground 2,
// and the second climb 3, which completes the mission.
TEST(Controllers, TransformingCountsAReturnFromUndergroundIntoTheWater) {
  MissionRun r(13);
  ASSERT_TRUE(r.start());
  testing::clear_barriers(r.w());
  Finger finger{r.l};
  ASSERT_TRUE(finger.settle(band::underground));  // into the water once, then down
  EXPECT_EQ(r.p().times_in_water, 1);
  ASSERT_TRUE(finger.settle(band::water));  // up from underground
  EXPECT_EQ(r.p().times_in_water, 2);
  EXPECT_EQ(r.s().mission, 13);
  // Going down from the water adds nothing to the count, since the machine is already in it.
  ASSERT_TRUE(finger.settle(band::underground));
  finger.hold(true);
  ASSERT_GE(testing::frames_until(r.l, [&] { return r.p().times_in_water == 3; }, 200), 0);
  EXPECT_EQ(r.s().mission, 14);
  EXPECT_EQ(r.saved_mission(), 14);
}

// The three silhouettes of the vertical mission in the last frame: the body
// of each form with its tint, and whether a half filling was drawn over it.
struct Vertical {
  std::vector<rt::DrawCmd> bodies, parts;
};
// Sorts the draws of the machine sprite by shape. A body covers the full width and is placed by
// its origin; anything narrower, or placed by its corner, is taken for a filling.
Vertical vertical(MissionRun& r) {
  Vertical v;
  for (const rt::DrawCmd& c : testing::screen_draws(r.l, "machine"))
    (c.src_w == r.w().assets().sprite(c.sprite).w && c.src_x == 0 && c.origin_x != 0 ? v.bodies : v.parts).push_back(c);
  return v;
}

TEST(Controllers, VerticalHalfFillsTheWaterAfterOneDive) {
  MissionRun r(39);
  ASSERT_TRUE(r.start());
  testing::clear_barriers(r.w());
  r.l.h->run(1);
  Vertical v = vertical(r);
  ASSERT_EQ(v.bodies.size(), 3u);
  double cx = r.vw() / 2, y = r.vh() - 50;
  // The silhouettes stand 130 apart, at -130, 0 and 130, in the order plane, submarine, drill.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(v.bodies[i].frame, i);
    EXPECT_EQ(v.bodies[i].x, cx + 130 * (i - 1));
    EXPECT_EQ(v.bodies[i].y, y);
    EXPECT_EQ(v.bodies[i].blend, rt::kBlack);
    EXPECT_EQ(v.bodies[i].alpha, 0.5) << "faint";
  }
  // The plane has no filling although the run starts in the air; that first stay does not count
  // towards the goal.
  EXPECT_TRUE(v.parts.empty());
  EXPECT_TRUE(testing::screen_draws(r.l, "machine_animation_plane").empty()) << "the propellers only";
  EXPECT_TRUE(testing::screen_draws(r.l, "machine_animation_sub").empty());
  EXPECT_EQ(testing::screen_draws(r.l, "machine_propeller_drill").size(), 1u);

  Finger finger{r.l};
  // One entry into the water out of the two needed, so exactly one filling is expected, over the
  // submarine.
  ASSERT_TRUE(finger.settle(band::water));
  r.l.h->run(1);
  v = vertical(r);
  ASSERT_EQ(v.parts.size(), 1u);
  const rt::Sprite& machine = r.w().assets().sprite(r.w().assets().find_sprite("machine"));
  const rt::DrawCmd& half = v.parts[0];
  EXPECT_EQ(half.frame, 1) << "the submarine";
  EXPECT_EQ(half.src_x, 0);
  // The filling ends at the origin column, not at half the sprite's width, so it meets the middle
  // of the silhouette as it is placed on the screen.
  EXPECT_EQ(half.src_w, machine.origin_x) << "the body left of its origin";
  EXPECT_EQ(half.src_h, machine.h) << "over the frame's full height";
  // The submarine stands at the centre, so the filling's left edge is the centre less the origin
  // scaled by 0.7.
  EXPECT_DOUBLE_EQ(half.x, cx - machine.origin_x * 0.7);
  EXPECT_DOUBLE_EQ(half.y, y - machine.origin_y * 0.7);
  EXPECT_EQ(half.blend, rt::kBlack);
  EXPECT_EQ(half.alpha, 1);
  bool opaque_propeller = false;
  // Any opaque draw at the centre will do, as the faint propeller may be drawn there too.
  for (const rt::DrawCmd& c : testing::screen_draws(r.l, "machine_propeller_sub"))
    opaque_propeller = opaque_propeller || (c.alpha == 1 && c.x == cx);
  EXPECT_TRUE(opaque_propeller) << "the submarine's propeller opaque with it";
  // The plane's propeller must stay faint, since the dive has advanced the submarine only.
  for (const rt::DrawCmd& c : testing::screen_draws(r.l, "machine_propeller_on")) EXPECT_EQ(c.alpha, 0.5);
}

TEST(Controllers, VerticalCompletesWhenTheLastOfTheThreeIsMetInAnyOrder) {
  struct Count {
    double player::*counter;
    double goal;
  };
  // The goal for the air is one higher because the start there is already counted. Each form thus
  // needs two entries during the run.
  const Count air{&player::times_in_air, 3}, water{&player::times_in_water, 2}, ground{&player::times_in_ground, 2};
  // Three orders are enough for each of the counters to be the last one met once.
  for (const auto& order : {std::array{air, water, ground}, std::array{ground, air, water},
                            std::array{water, ground, air}}) {
    MissionRun r(39);
    ASSERT_TRUE(r.start());
    for (const Count& c : order) {
      // Runs before each counter is filled, so the mission is seen to stay open with none, one and
      // two of the goals met.
      r.l.h->run(2);
      EXPECT_EQ(r.s().mission, 39);
      r.p().*c.counter = c.goal;
    }
    r.l.h->run(1);
    EXPECT_EQ(r.s().mission, 40);
    Vertical v = vertical(r);
    ASSERT_EQ(v.bodies.size(), 3u);
    // A silhouette whose goal is met is drawn opaque as a whole and no longer faint.
    for (const rt::DrawCmd& b : v.bodies) EXPECT_EQ(b.alpha, 1) << "all three whole";
  }
}

TEST(Controllers, EntriesWhileHitCountAndCompleteWithNoPanel) {
  MissionRun r(31);
  ASSERT_TRUE(r.start());
  testing::clear_barriers(r.w());
  Finger finger{r.l};
  ASSERT_TRUE(finger.settle(band::water));
  // Leaves a single entry to go, which the sinking wreck then makes without the finger.
  r.p().times_in_ground = 2;
  r.p().dying = dying_state::hit;  // the wreck sinks on its own
  ASSERT_GE(testing::frames_until(r.l, [&] { return r.p().times_in_ground == 3; }, 300), 0);
  EXPECT_EQ(r.s().mission, 32);
  EXPECT_EQ(r.pause_button().completion_request, 0) << "no pause asked for";
  // Longer than the 30 frames a finished controller stays, so a late panel would have appeared by
  // now and the controller must be gone.
  r.l.h->run(40);
  EXPECT_FALSE(r.w().exists<mission_completed>());
  EXPECT_FALSE(r.w().exists<controller_descend>());
}

TEST(Controllers, TheRodIsFaintUntilTakenAndItsTimersClearTheOfferAndRemoveIt) {
  MissionRun r(7);
  ASSERT_TRUE(r.start());
  controller_jigrod& c = *r.w().first<controller_jigrod>();
  r.l.h->run(1);
  // Looks at the draws anew on each call, so it always reflects the latest frame.
  auto rod = [&] { return testing::screen_draws(r.l, "pickup_sprite"); };
  ASSERT_EQ(rod().size(), 1u);
  EXPECT_EQ(rod()[0].frame, 6);
  EXPECT_EQ(rod()[0].x, r.vw() / 2);
  EXPECT_EQ(rod()[0].y, r.vh() - 60);
  EXPECT_TRUE(testing::faint(rod()[0]));
  // A pickup turned into the rod: the offer lasts 60 unpaused frames.
  c.jigrod_spawned = item_spawned_state::offered;
  c.timers.set(controller_jigrod::timer::rod_offered, 60);
  r.l.h->run(20);
  testing::pause_for(r, 30);
  // After 20 frames 40 are left, and the pause takes only 3 more although it was asked to last 30,
  // which leaves 37.
  int left = static_cast<int>(c.timers.get(controller_jigrod::timer::rod_offered));
  EXPECT_EQ(left, 60 - 20 - 3) << "held while paused";
  // When the count has run out the offer still stands; it is cleared in the frame after, so 60 set
  // means gone in the 61st.
  r.l.h->run(left);
  EXPECT_EQ(c.jigrod_spawned, item_spawned_state::offered);
  r.l.h->run(1);
  EXPECT_EQ(c.jigrod_spawned, item_spawned_state::none);
  // The rod taken.
  c.jigrod_picked = item_picked_state::taken;
  c.timers.set(controller_jigrod::timer::removal, 30);
  r.l.h->run(1);
  EXPECT_TRUE(testing::lit(rod()[0]));
  EXPECT_EQ(r.s().mission, 7) << "the pickup completes it";
  r.l.h->run(1);
  // With the two single frames before it this makes 30, and the controller must still be there.
  // The 31st removes it.
  r.l.h->run(28);
  EXPECT_TRUE(r.w().exists<controller_jigrod>()) << "until 30 frames after the take";
  r.l.h->run(1);
  EXPECT_FALSE(r.w().exists<controller_jigrod>());
}

// The test sets the flags and timers that the pickups would set, so each boot's offer can be timed
// without flying to it.
TEST(Controllers, EachBootLightsAsItIsTakenAndTheRightOneCompletes) {
  MissionRun r(28);
  ASSERT_TRUE(r.start());
  controller_boots& c = *r.w().first<controller_boots>();
  auto boots = [&] { return testing::screen_draws(r.l, "pickup_sprite"); };
  r.l.h->run(1);
  ASSERT_EQ(boots().size(), 2u);
  EXPECT_EQ(boots()[0].frame, 7);
  EXPECT_EQ(boots()[0].x, r.vw() / 2 - 35);
  EXPECT_EQ(boots()[1].frame, 8);
  EXPECT_EQ(boots()[1].x, r.vw() / 2 + 35);
  EXPECT_TRUE(testing::faint(boots()[0]) && testing::faint(boots()[1]));
  c.boot_left_spawned = item_spawned_state::offered;
  c.timers.set(controller_boots::timer::left_offered, 60);
  c.boot_left_picked = item_picked_state::taken;
  // Taking the left boot lights it at once but does not complete the mission, and its offer timer
  // keeps running.
  r.l.h->run(1);
  EXPECT_TRUE(testing::lit(boots()[0]));
  EXPECT_TRUE(testing::faint(boots()[1]));
  EXPECT_EQ(r.s().mission, 28);
  // With the frame above this makes 60, the last one in which the offer still stands; it lapses in
  // the next.
  r.l.h->run(59);
  EXPECT_EQ(c.boot_left_spawned, item_spawned_state::offered);
  r.l.h->run(1);
  EXPECT_EQ(c.boot_left_spawned, item_spawned_state::none);
  c.boot_right_spawned = item_spawned_state::offered;
  c.timers.set(controller_boots::timer::right_offered, 60);
  r.l.h->run(60);
  EXPECT_EQ(c.boot_right_spawned, item_spawned_state::offered);
  r.l.h->run(1);
  EXPECT_EQ(c.boot_right_spawned, item_spawned_state::none);
  // The left boot is already taken, so this one completes the mission in the very next frame.
  c.boot_right_picked = item_picked_state::taken;
  int f = r.next_frame();
  r.l.h->run(1);
  EXPECT_TRUE(testing::lit(boots()[1]));
  EXPECT_EQ(r.s().mission, 29);
  EXPECT_EQ(r.saved_mission(), 29);
  while (r.next_frame() < f + 30) r.l.h->run(1);
  EXPECT_TRUE(r.w().exists<controller_boots>());
  r.l.h->run(1);
  EXPECT_FALSE(r.w().exists<controller_boots>());
  // With the machine alive the completion does bring up its panel, unlike the one reached by a
  // wreck.
  EXPECT_TRUE(r.w().exists<mission_completed>());
}

TEST(Controllers, BalloonsCompleteAtTwentyAndTheCountStays) {
  MissionRun r(38);
  ASSERT_TRUE(r.start());
  controller_balloons& c = *r.w().first<controller_balloons>();
  // Written directly to stand one short of the goal, so that no balloons need to be caught.
  c.balloons_picked = 19;
  r.l.h->run(2);
  EXPECT_EQ(r.s().mission, 38);
  auto balloon = testing::screen_draws(r.l, "pickup_sprite");
  ASSERT_EQ(balloon.size(), 1u);
  EXPECT_EQ(balloon[0].frame, 11);
  EXPECT_TRUE(testing::lit(balloon[0]));
  EXPECT_NE(testing::goal_text(r.l, "19"), nullptr);
  c.balloons_picked = 20;
  int f = r.next_frame();
  r.l.h->run(1);
  EXPECT_EQ(r.s().mission, 39);
  // The count stays at 20 in these frames, so a controller that completed again on each of them
  // would push the mission past 39.
  r.l.h->run(5);
  EXPECT_EQ(r.s().mission, 39) << "once";
  EXPECT_NE(testing::goal_text(r.l, "20"), nullptr);
  while (r.next_frame() < f + 30) r.l.h->run(1);
  EXPECT_TRUE(r.w().exists<controller_balloons>());
  r.l.h->run(1);
  EXPECT_FALSE(r.w().exists<controller_balloons>());
}

// A balloon released just ahead of the machine once it holds its height at
// the top of the air; the frames until the machine has taken it and it has
// paid, or -1.
int balloon_taken(MissionRun& r, Finger& finger) {
  // Waits for the vertical speed to drop below 1, so that the balloon is released on the machine's
  // own line of flight; 200 frames are the limit.
  for (int i = 0; i < 200 && std::abs(r.p().vspeed) >= 1; ++i) finger.fly(band::air);
  player& m = r.p();
  // Keeps the serial and not a reference, because the balloon is gone once it is taken. The
  // balloon starts 160 ahead, at the machine's height.
  rt::Serial id = r.w().create<pickup_balloon>(m.x + 160, m.y).serial();
  return testing::frames_until(r.l, [&] {
    // The balloon counts as taken as soon as none of those left carries its serial.
    bool there = false;
    r.w().each<pickup_balloon>([&](pickup_balloon& b) { there = there || b.serial() == id; });
    return !there;
  }, 30);
}

TEST(Controllers, TheTwentiethBalloonCompletesAndOneTakenAfterItDoesNotCount) {
  MissionRun r(38);
  ASSERT_TRUE(r.start());
  testing::clear_barriers(r.w());
  // The spawner's own balloons are held back: the test's two are the only ones.
  r.w().each<enemy_air_spawner>([](enemy_air_spawner& sp) { sp.timers.stop(enemy_air_spawner::timer::balloon); });
  // Stopping the timer prevents new balloons; this removes those already flying, which could be
  // caught on the way and spoil the count.
  r.w().destroy_all<pickup_balloon>();
  Finger finger{r.l};
  ASSERT_TRUE(finger.settle(band::air));
  controller_balloons& c = *r.w().first<controller_balloons>();
  c.balloons_picked = 19;
  ASSERT_GE(balloon_taken(r, finger), 0);
  EXPECT_EQ(c.balloons_picked, 20);
  // Up to two frames are allowed, so the test does not depend on whether the balloon or the
  // controller is handled first.
  ASSERT_GE(testing::frames_until(r.l, [&] { return r.s().mission != 38; }, 2), 0) << "completed at 20";
  EXPECT_EQ(r.s().mission, 39);
  EXPECT_EQ(r.saved_mission(), 39);

  ASSERT_GE(balloon_taken(r, finger), 0);
  // The controller leaves 30 frames after completion, so the second balloon has to be taken within
  // that time. The test stops here if it was not, since c would then refer to a controller that is
  // gone.
  ASSERT_TRUE(r.w().exists<controller_balloons>()) << "taken before the controller goes";
  EXPECT_EQ(c.balloons_picked, 20) << "the balloon after the twentieth counts for nothing";
  r.l.h->run(1);
  EXPECT_NE(testing::goal_text(r.l, "20"), nullptr);
  EXPECT_EQ(r.s().mission, 39);
  EXPECT_EQ(r.saved_mission(), 39);
}

// Uses the single drill silhouette of mission 31 as the sign that the goal is shown. A pause or
// the plate hides it, while a hit alone does not.
TEST(Controllers, TheirGoalsHideWhilePausedAndFromThePlate) {
  MissionRun r(31);
  ASSERT_TRUE(r.start());
  r.l.h->run(1);
  EXPECT_EQ(testing::screen_draws(r.l, "machine").size(), 1u);
  r.press_pause();
  r.l.h->run(3);
  ASSERT_EQ(r.s().pause, 1);
  EXPECT_TRUE(testing::screen_draws(r.l, "machine").empty());
  r.press_pause();
  r.l.h->run(3);
  EXPECT_EQ(testing::screen_draws(r.l, "machine").size(), 1u);
  r.p().dying = dying_state::hit;
  r.l.h->run(1);
  EXPECT_EQ(testing::screen_draws(r.l, "machine").size(), 1u);
  r.p().dying = dying_state::plate;
  r.l.h->run(1);
  EXPECT_TRUE(testing::screen_draws(r.l, "machine").empty());
}

}  // namespace
}  // namespace game
