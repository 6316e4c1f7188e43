// The run's camera, driven by a machine placed by hand.
#include <gtest/gtest.h>

#include "core/master.hpp"
#include "core/view_and_hide.hpp"
#include "game_fixture.hpp"
#include "player/player.hpp"
#include "world/start_scene.hpp"

namespace game {
namespace {

// Steps the game one frame at a time with a player placed by hand and checks where the top of the
// view stands after each frame. SetUp launches, runs two frames and only then creates the player;
// each test sets its y and runs frames through tops(), which also returns the recorded positions.
// The view rests at 0, 480 or 1024, and its position carries over from one step of a test to the
// next.
struct Camera : ::testing::Test {
  testing::Launch l;
  player* p = nullptr;
  void SetUp() override {
    l.start();
    l.h->run(2);
    // Past x 1500 the machine flies no more, so it stays where the test puts it.
    p = &l.w().create<player>(1600, 300);
    ASSERT_EQ(l.w().count<view_and_hide>(), 1);
  }
  double top() { return l.w().view().y; }
  // Runs frames one by one and records the view's top after each.
  std::vector<double> tops(int frames) {
    std::vector<double> out;
    for (int i = 0; i < frames; ++i) {
      l.h->run(1);
      out.push_back(top());
    }
    return out;
  }
};

TEST_F(Camera, SlidesBetweenStopsInExactlySixteenMoves) {
  // The cases share one launch and must stay in this order, since each from is the previous to.
  // Each step is a sixteenth of the way: (1024 - 480) / 16 = 34.
  struct Case {
    double y;
    double from, to, step;
  } cases[] = {{700, 0, 480, 30}, {1200, 480, 1024, 34}, {1000, 1024, 480, -34}, {300, 480, 0, -30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    ASSERT_EQ(top(), c.from);
    p->y = c.y;
    std::vector<double> t = tops(20);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(t[static_cast<size_t>(i)], c.from + c.step * (i + 1)) << i;
    for (int i = 16; i < 20; ++i) EXPECT_EQ(t[static_cast<size_t>(i)], c.to);
    EXPECT_EQ(l.w().first<view_and_hide>()->zone_change, 0);
  }
}

TEST_F(Camera, BoundsAreStrict) {
  p->y = 640;
  tops(5);
  EXPECT_EQ(top(), 0) << "exactly 640 starts no slide";
  p->y = 641;
  tops(16);
  ASSERT_EQ(top(), 480);
  p->y = 640;
  tops(5);
  EXPECT_EQ(top(), 480) << "nor back up";
  p->y = 1124;
  tops(5);
  EXPECT_EQ(top(), 480);
}

TEST_F(Camera, OneFrameOverTheLineSlidesDownAndStraightBack) {
  p->y = 641;
  l.h->run(1);
  p->y = 600;
  // The frame run above made move 1, so t[13] holds move 15: 15 x 30 = 450.
  std::vector<double> t = tops(40);
  // Down to 480 in 16 moves, the last of them in the landing frame together
  // with the first move up.
  EXPECT_EQ(t[13], 450) << "the 15th move down (the first was made before)";
  EXPECT_EQ(t[14], 450) << "landed on 480 and moved straight back up in the same frame";
  EXPECT_EQ(t[15], 420);
  EXPECT_EQ(t.back(), 0);
}

TEST_F(Camera, FatalHitStopsTheViewBetweenStops) {
  p->y = 700;
  tops(5);
  p->dying = 1;
  // Five moves of 30 have brought the view to 150, between two stops.
  double stopped = top();
  tops(30);
  EXPECT_EQ(top(), stopped);
  EXPECT_EQ(l.w().first<view_and_hide>()->zone_change, 0) << "the timer still ends the slide";
}

TEST_F(Camera, BossFreezesThenReturnsToTheAir) {
  p->y = 700;
  tops(16);
  ASSERT_EQ(top(), 480);
  master* m = l.w().first<master>();
  m->klara_bossen = 1;
  p->y = 300;
  tops(10);
  EXPECT_EQ(top(), 480);
  m->klara_bossen = 2;
  p->dying = 1;
  std::vector<double> t = tops(20);
  // Sixteen moves of 30 bring 480 to 0 even though dying is set.
  EXPECT_EQ(t[15], 0);
  EXPECT_EQ(t.back(), 0);
}

TEST_F(Camera, SkylinesHideUndergroundAndShowOnTheWayUp) {
  city_generator& front = l.w().create<city_generator>(0, 0);
  city_bg_generator& back = l.w().create<city_bg_generator>(0, 0);
  p->y = 700;
  tops(16);
  p->y = 1200;
  // Fifteen moves reach 480 + 15 x 34 = 990, one short of the stop.
  tops(15);
  EXPECT_TRUE(front.visible);
  tops(1);
  ASSERT_EQ(top(), 1024);
  EXPECT_TRUE(front.visible) << "hidden when the slide's timer ends it, a frame after landing";
  tops(1);
  EXPECT_FALSE(front.visible);
  EXPECT_FALSE(back.visible);
  p->y = 1100;
  tops(1);
  EXPECT_TRUE(front.visible);
  EXPECT_TRUE(back.visible);
}

TEST_F(Camera, PauseHoldsNothingHereButTheStep) {
  p->y = 700;
  tops(5);
  double at = top();
  l.s().pause = 1;
  tops(3);
  EXPECT_EQ(top(), at);
}

}  // namespace
}  // namespace game
