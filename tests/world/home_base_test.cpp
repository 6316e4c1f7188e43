// The home base at the quay and at take-off, run through the real game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "world/world_checks.hpp"

namespace game {
namespace {

using testing::Launch;

struct HomeBase : ::testing::Test {
  Launch l;
  void SetUp() override {
    l.start();
    l.h->run(1);  // the room's first frame makes the scene
  }
  rt::World& w() { return l.w(); }
};

template <class T>
rt::Instance& part(rt::World& w) {
  T* t = w.first<T>();
  EXPECT_NE(t, nullptr);
  return *t;
}

// Every bob cycle (55 frames down, 56 up) leaves a layer its bob speed higher
// and 0.02 degrees further counterclockwise.
TEST_F(HomeBase, LayersCreepWithEveryCycle) {
  l.h->run(20);
  struct Case {
    const char* name;
    rt::Instance* p;
    double v;
  } cases[] = {{"base_0", &part<base_0>(w()), 0.45}, {"base_1", &part<base_1>(w()), 0.4},
               {"base_2", &part<base_2>(w()), 0.25}, {"base_3", &part<base_3>(w()), 0.3},
               {"base_4", &part<base_4>(w()), 0.35}, {"base_5", &part<base_5>(w()), 0.4}};
  std::vector<double> y0, a0;
  for (const Case& c : cases) y0.push_back(c.p->y), a0.push_back(c.p->image_angle);
  double s0 = w().first<base_1>()->image_yscale;
  l.h->run(111 * 3);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_NEAR(cases[i].p->y - y0[i], -3 * cases[i].v, 1e-9);
    EXPECT_NEAR(cases[i].p->image_angle - a0[i], 3 * 0.02, 1e-9);
    EXPECT_EQ(cases[i].p->hspeed, 0) << "they stand at the quay";
  }
  EXPECT_NEAR(w().first<base_1>()->image_yscale - s0, -3 * 0.008, 1e-9);
}

TEST_F(HomeBase, HullStretchSwingsAndNeverFallsBelowATenth) {
  base_1& hull = *w().first<base_1>();
  double lo = 10, hi = 0;
  for (int i = 0; i < 111; ++i) {
    l.h->run(1);
    lo = std::min(lo, hull.image_yscale);
    hi = std::max(hi, hull.image_yscale);
  }
  EXPECT_NEAR(hi - lo, 56 * 0.008, 1e-9) << "stretches for 55 frames, squashes for 56";
  EXPECT_GT(hi, 1.15);
  // Long after, the creep has eaten the stretch; the hull keeps a sliver.
  hull.image_yscale = 0.15;
  for (int i = 0; i < 400; ++i) {
    l.h->run(1);
    ASSERT_GE(hull.image_yscale, 0.1) << i;
  }
}

// The room's first frame is the scene's first step: the hull stretches from
// 0.75 to 1.19 in its first 55 frames and squashes to 0.742 in the next 56.
TEST(HomeBaseFirstFrames, TheHullStretchesFromTheRoomsFirstFrame) {
  Launch l;
  l.start();
  std::vector<double> scale;
  for (int f = 0; f < 111; ++f) {
    l.h->run(1);
    scale.push_back(l.w().first<base_1>()->image_yscale);
  }
  EXPECT_NEAR(scale[0], 0.758, 1e-9) << "stretched once in frame 0";
  EXPECT_NEAR(scale[54], 1.19, 1e-9);
  EXPECT_NEAR(*std::max_element(scale.begin(), scale.end()), 1.19, 1e-9);
  EXPECT_NEAR(scale[110], 0.742, 1e-9);
}

TEST_F(HomeBase, MagnetSwingsAndSways) {
  base_magnet& m = *w().first<base_magnet>();
  EXPECT_EQ(m.y, 285.4) << "sank once in the first frame";
  double x0 = m.x, a0 = m.image_angle;
  EXPECT_NEAR(a0, -2.625 + 0.07, 1e-9) << "from -2.625, one turn in the first frame";
  // The swing turns after 65 frames, the sway after 55: 10 out of phase.
  double top = a0;
  for (int i = 0; i < 70; ++i) {
    l.h->run(1);
    top = std::max(top, m.image_angle);
  }
  EXPECT_NEAR(top, 1.925, 1e-9) << "65 turns of 0.07 from -2.625";
  EXPECT_GT(m.x, x0);
  double xa = m.x, aa = m.image_angle;
  l.h->run(111);
  EXPECT_NEAR(m.x - xa, -0.07, 1e-9) << "sways 55 right and 56 left";
  EXPECT_NEAR(m.image_angle - aa, -0.07, 1e-9);
}

TEST_F(HomeBase, PropellerCreepsAndBubbles) {
  base_propeller& p = *w().first<base_propeller>();
  EXPECT_EQ(w().count<bubble_base_start>(), 20);
  EXPECT_EQ(p.image_speed, 0.35);
  std::vector<double> h;
  for (int i = 0; i < 111; ++i) {
    l.h->run(1);
    h.push_back(p.hspeed);
  }
  EXPECT_NEAR(*std::min_element(h.begin(), h.end()), -0.05, 1e-12);
  EXPECT_NEAR(*std::max_element(h.begin(), h.end()), 0.05, 1e-12);
  // A bubble every 2 frames, each living its 6-frame animation at 0.2 to 0.4
  // frames a step: 15 to 30 frames.
  EXPECT_GE(w().count<bubble>(), 6);
  EXPECT_LE(w().count<bubble>(), 16);
  w().each<bubble>([](bubble& b) { EXPECT_GT(b.y, 540); });
  // A bubble above y 500 never shows; one below 540 takes the depth tint.
  bubble& high = w().create<bubble>(100, 499);
  EXPECT_FALSE(high.alive());
  bubble& deep = w().create<bubble>(100, 1040);
  EXPECT_NEAR(deep.image_blend.g, 255 * (1 - 500.0 / 2000), 1e-9);
  EXPECT_NEAR(deep.image_blend.r, 0.9 * deep.image_blend.g, 1e-9);
  // Once at x 0 or left of it, the propeller makes no more bubbles.
  p.x = -1;
  l.h->run(3);
  int n = w().count<bubble>();
  l.h->run(10);
  EXPECT_LE(w().count<bubble>(), n);
}

TEST_F(HomeBase, ChimneysSmokeAtTheQuay) {
  // The creation burst: 15 tall-stack puffs, 4 small, 4 from the house.
  Launch fresh;
  fresh.start();
  fresh.h->run(1);
  EXPECT_EQ(fresh.w().count<base_smoke>(), 15);
  EXPECT_EQ(fresh.w().count<base_smoke_small>(), 4);
  EXPECT_EQ(fresh.w().count<base_smoke_house>(), 4);
  l.h->run(200);
  // Four puffs every 10 frames, one from the house; each lives 40 frames.
  EXPECT_EQ(w().count<base_smoke>() + w().count<base_smoke_small>(), 16);
  EXPECT_EQ(w().count<base_smoke_house>(), 4);
  // At the quay's scroll factor 0.2 they keep their launch motion: up and a
  // little to the side.
  w().each<base_smoke>([](base_smoke& s) {
    EXPECT_LT(s.vspeed, 0);
    EXPECT_LE(std::abs(s.hspeed), 4 * std::sin(20 * M_PI / 180) + 1e-9);
  });
}

TEST(HomeBaseQuay, AtTheFasterQuayPuffsRiseStraightUp) {
  Launch l;
  l.file("settings.ini", "[misc]\nmission=50\ndisplayed_aftermath=1\n");
  l.start();
  l.h->run(60);
  ASSERT_EQ(l.s().meny_hastighet, 0.4);
  int n = 0;
  l.w().each<base_smoke>([&](base_smoke& s) {
    EXPECT_EQ(s.hspeed, 0);
    ++n;
  });
  EXPECT_GT(n, 0);
}

// The take-off drives each part off to the left at its own pace; after
// lift-off they coast at the last speed and every puff is gone before the
// parts are removed.
TEST_F(HomeBase, LeavesAtTakeOffAtItsSpeeds) {
  l.h->run(30);
  int f = testing::begin_drive(l);
  master& m = *w().first<master>();
  struct Case {
    const char* name;
    rt::Instance* p;
    double factor;
  } cases[] = {{"base_0", &part<base_0>(w()), 16},   {"base_1", &part<base_1>(w()), 16},
               {"base_2", &part<base_2>(w()), 16.5}, {"base_3", &part<base_3>(w()), 17},
               {"base_4", &part<base_4>(w()), 17.5}, {"base_5", &part<base_5>(w()), 18}};
  for (int frame = 0; l.w().room_frame() <= f + 94; ++frame) {
    std::vector<double> x0;
    for (const Case& c : cases) x0.push_back(c.p->x);
    double magnet_x = w().first<base_magnet>()->x;
    l.h->run(1);
    double mh = m.start == takeoff_state::driving ? l.s().meny_hastighet : 0.7;
    for (size_t i = 0; i < std::size(cases); ++i)
      ASSERT_NEAR(cases[i].p->x - x0[i], -(mh * cases[i].factor), 1e-9) << cases[i].name << " frame " << frame;
    ASSERT_NEAR(w().first<base_magnet>()->x - magnet_x, -(mh * 17), 0.07 + 1e-9) << frame;
  }
  EXPECT_EQ(m.start, 3);
  EXPECT_EQ(w().count<base_smoke>() + w().count<base_smoke_small>() + w().count<base_smoke_house>(), 0)
      << "no puff outlives its layer";
  l.h->run(1);
  EXPECT_EQ(w().count<base_0>() + w().count<base_propeller>() + w().count<base_1>(), 0);
}

TEST_F(HomeBase, FrozenWhilePaused) {
  l.h->run(20);
  testing::toggle_pause(l);
  ASSERT_EQ(l.s().pause, 1);
  auto snapshot = [&] {
    return std::vector<double>{part<base_0>(w()).y,           part<base_1>(w()).image_yscale,
                               part<base_magnet>(w()).x,      part<base_magnet>(w()).image_angle,
                               part<base_propeller>(w()).y,   part<base_5>(w()).image_angle,
                               double(w().count<base_smoke>())};
  };
  std::vector<double> before = snapshot();
  l.h->run(150);
  EXPECT_EQ(snapshot(), before);
  testing::toggle_pause(l);
  l.h->run(1);
  EXPECT_NE(snapshot(), before);
}

}  // namespace
}  // namespace game
