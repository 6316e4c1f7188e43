// The backdrop strips, run through the real game from its start scene.
#include <gtest/gtest.h>

#include <map>

#include "world/world_checks.hpp"

namespace game {
namespace {

using testing::Launch;

rt::headless::HarnessConfig display(int w, int h) {
  rt::headless::HarnessConfig c;
  c.display = {w, h};
  return c;
}

struct StripCase {
  int dw, dh;
  double m;
};

class StripSpacing : public ::testing::TestWithParam<StripCase> {};

// Every strip keeps its tiles exactly one spacing apart and covers the view
// through 10,000 frames, at each layer speed and on a wide display.
TEST_P(StripSpacing, HoldsForTenThousandFrames) {
  const StripCase c = GetParam();
  Launch l(display(c.dw, c.dh));
  l.start();
  l.h->run(1);
  l.s().meny_hastighet = c.m;
  l.h->run(1);  // the start tiles' first steps fill the row to the view's edge
  ASSERT_TRUE(testing::all_strips_join(l.w()));
  for (int i = 0; i < 100; ++i) {
    l.h->run(100);
    ASSERT_TRUE(testing::all_strips_join(l.w())) << "after " << (i + 1) * 100 << " frames";
  }
  // The rows stay short: only the few tiles between the removal bound and
  // one spacing past the view.
  EXPECT_LE(l.w().count<kajkant>(), 8);
  EXPECT_LE(l.w().count<dirt4>(), 9);
  EXPECT_LE(l.w().count<cloud1>(), 4);
}

INSTANTIATE_TEST_SUITE_P(Strip, StripSpacing,
                         ::testing::Values(StripCase{1280, 720, 0.2}, StripCase{1280, 720, 0.4},
                                           StripCase{1280, 720, 1}, StripCase{2340, 1080, 0.2},
                                           StripCase{2340, 1080, 0.4}, StripCase{2340, 1080, 1}),
                         [](const auto& info) {
                           return std::to_string(info.param.dw) + "x" + std::to_string(info.param.dh) + "_m" +
                                  std::to_string(static_cast<int>(info.param.m * 10));
                         });

// Spacing also holds while the layer speeds change every frame (the drive
// along the quay) and through the run that follows.
TEST(Strip, SpacingHoldsThroughTheTakeOff) {
  for (auto [w, h] : {std::pair{1280, 720}, {2340, 1080}}) {
    SCOPED_TRACE(w);
    Launch l(display(w, h));
    l.start();
    l.h->run(30);
    testing::begin_drive(l);
    for (int i = 0; i < 200; ++i) {
      l.h->run(1);
      ASSERT_TRUE(testing::all_strips_join(l.w())) << "frame " << i;
    }
  }
}

template <class Strip>
std::vector<double> xs_of(rt::World& w) {
  std::vector<double> v;
  w.each<Strip>([&](Strip& t) { v.push_back(t.x); });
  return v;
}

std::map<std::string, std::vector<double>> all_tiles(rt::World& w) {
  return {{"cloud1", xs_of<cloud1>(w)},   {"cloud2", xs_of<cloud2>(w)},   {"cloud3", xs_of<cloud3>(w)},
          {"kajkant", xs_of<kajkant>(w)}, {"water_1", xs_of<water_1>(w)}, {"water_4", xs_of<water_4>(w)},
          {"dirt1", xs_of<dirt1>(w)},     {"dirt2", xs_of<dirt2>(w)},     {"dirt3", xs_of<dirt3>(w)},
          {"dirt4", xs_of<dirt4>(w)},     {"dirt_tile", xs_of<dirt_tile>(w)}};
}

TEST(Strip, StandStillWhenTheScrollFactorIsZero) {
  for (auto [w, h] : {std::pair{1280, 720}, {2340, 1080}}) {
    SCOPED_TRACE(w);
    Launch l(display(w, h));
    l.start();
    l.h->run(500);  // well under way first
    l.s().meny_hastighet = 0;
    l.h->run(1);
    auto before = all_tiles(l.w());
    l.h->run(300);
    EXPECT_EQ(all_tiles(l.w()), before) << "no tile moves, appears or goes";
    EXPECT_TRUE(testing::all_strips_join(l.w()));
  }
}

TEST(Strip, StandStillWhilePausedAndGoOnAfter) {
  Launch l;
  l.start();
  l.h->run(1);
  l.s().meny_hastighet = 1;
  l.h->run(50);
  testing::toggle_pause(l);
  ASSERT_EQ(l.s().pause, 1);
  auto before = all_tiles(l.w());
  double wave = l.w().first<water_1>()->y;
  double marker = l.w().first<bg_generator_wave_1>()->y;
  using bob = bg_generator::timer;
  double timer = l.w().first<bg_generator>()->timers.get(bob::wave_1_rise) +
                 l.w().first<bg_generator>()->timers.get(bob::wave_1_sink);
  l.h->run(200);
  EXPECT_EQ(all_tiles(l.w()), before);
  EXPECT_EQ(l.w().first<water_1>()->y, wave);
  EXPECT_EQ(l.w().first<bg_generator_wave_1>()->y, marker);
  EXPECT_EQ(l.w().first<bg_generator>()->timers.get(bob::wave_1_rise) +
                l.w().first<bg_generator>()->timers.get(bob::wave_1_sink),
            timer)
      << "the bob's timers are held";
  testing::toggle_pause(l);
  ASSERT_EQ(l.s().pause, 0);
  l.h->run(1);
  EXPECT_NE(all_tiles(l.w()), before);
  EXPECT_TRUE(testing::all_strips_join(l.w()));
}

// At the quay (scroll factor 0.2) only the rightmost start tile of a strip
// makes a successor, at x + W + s; dirt3 makes its own at once.
TEST(Strip, FirstSuccessorsOfTheStartTiles) {
  Launch l;
  l.start();
  // The scene is made at the head of the room's first frame, which is its
  // first step.
  testing::look_at_room_start(l, [](rt::World& w) { EXPECT_EQ(xs_of<dirt3>(w), (std::vector<double>{0, 512})); });
  EXPECT_EQ(xs_of<dirt3>(l.w()), (std::vector<double>{-1, 511, 1023})) << "made at 1024 - 1, then both moved";
  EXPECT_EQ(xs_of<kajkant>(l.w()).size(), 4u);
  l.h->run(1);
  // The quay's tile at 1152 entered its window with its first move.
  EXPECT_EQ(xs_of<kajkant>(l.w()), (std::vector<double>{-2, 382, 766, 1150, 1534}));
  EXPECT_EQ(xs_of<water_4>(l.w()), (std::vector<double>{-4, 508, 1020, 1532}));
  for (double s : {l.w().first<kajkant>()->spawna, l.w().first<water_4>()->spawna}) EXPECT_EQ(s, 0);
}

// The water bands follow their markers, which sink and rise one frame longer
// than they sink, so each cycle leaves them a frame of motion further.
TEST(Strip, WaterBandsBobWithTheirMarkers) {
  Launch l;
  l.start();
  rt::World& w = l.w();
  auto marker = [&](int i) {
    switch (i) {
      case 0: return w.first<bg_generator_wave_1>()->y;
      case 1: return w.first<bg_generator_wave_2>()->y;
      case 2: return w.first<bg_generator_wave_3>()->y;
      default: return w.first<bg_generator_wave_4>()->y;
    }
  };
  // period of a cycle, creep per cycle (negative is upward), start height
  struct Case {
    int period;
    double creep, start;
  } cases[] = {{71, -0.1, 540}, {91, -0.15, 560}, {111, -0.2, 580}, {131, 0.25, 600}};
  const int frames = 71 * 91;  // whole cycles of the first two markers
  l.h->run(frames);
  for (int i = 0; i < 2; ++i)
    EXPECT_NEAR(marker(i) - cases[i].start, frames / cases[i].period * cases[i].creep, 1e-6) << i;
  for (int i = 2; i < 4; ++i) {
    // Part-way through a cycle: between its lowest and highest point.
    double cycles = frames / cases[i].period;
    double amplitude = std::abs(cases[i].creep) * (cases[i].period - 1) / 2;
    EXPECT_LE(std::abs(marker(i) - cases[i].start - cycles * cases[i].creep), amplitude + 1e-6) << i;
  }
  // The bands took the marker's height as the conductor saw it this frame,
  // before the marker moved on.
  w.each<water_1>([&](water_1& t) {
    EXPECT_NEAR(t.y, marker(0) - w.first<bg_generator_wave_1>()->vspeed, 1e-9);
  });
  w.each<water_4>([&](water_4& t) {
    EXPECT_NEAR(t.y, marker(3) - w.first<bg_generator_wave_4>()->vspeed, 1e-9);
  });
  // The first phase of marker 4 rises, the others sink first.
  Launch fresh;
  fresh.start();
  fresh.h->run(10);
  EXPECT_NEAR(fresh.w().first<bg_generator_wave_1>()->y, 541, 1e-9);
  EXPECT_NEAR(fresh.w().first<bg_generator_wave_4>()->y, 597.5, 1e-9);
}

TEST(Strip, TilesTakeTheirPicturesTintsAndScales) {
  Launch l;
  l.start();
  l.h->run(1);
  rt::World& w = l.w();
  EXPECT_EQ(w.first<cloud2>()->image_xscale, -0.75);
  EXPECT_EQ(w.first<dirt4>()->image_yscale, 0.25);
  EXPECT_EQ(w.first<dirt3>()->image_blend, (rt::Rgb{79, 105, 125}));
  EXPECT_EQ(w.first<cloud1>()->image_blend, (rt::Rgb{211, 211, 211}));
  EXPECT_EQ(w.first<kajkant>()->image_blend, rt::kWhite);
  EXPECT_NE(w.first<dirt1>()->sprite, rt::kNoSprite);
  EXPECT_EQ(w.first<dirt1>()->sprite, w.first<dirt4>()->sprite);
  EXPECT_EQ(w.first<mist>()->image_xscale, 5.04);
  EXPECT_FALSE(w.first<mist>()->pausable);
  EXPECT_TRUE(w.first<water_3>()->pausable);
}

// The haze stands over the whole width of every view the sizing gives, up
// to the widest (2560, a 4:1 display).
TEST(Strip, TheMistCoversTheWholeWidthOfEveryView) {
  for (rt::Size display : {rt::Size{1280, 720}, {1024, 768}, {2340, 1080}, {2400, 1080}, {3000, 1000}, {2560, 640},
                           {4000, 1000}, {640, 2560}}) {
    SCOPED_TRACE(std::to_string(display.w) + "x" + std::to_string(display.h));
    rt::headless::HarnessConfig cfg;
    cfg.display = display;
    Launch l(cfg);
    l.start();
    l.h->run(2);
    const rt::View& v = l.w().view();
    int drawn = 0;
    for (const rt::DrawCmd& c : l.h->draws().cmds) {
      if (c.sprite != l.w().assets().find_sprite("mist_sprite")) continue;
      ++drawn;
      double left = c.x - c.origin_x * c.xscale, top = c.y - c.origin_y * c.yscale;
      EXPECT_LE(left, 0);
      EXPECT_GE(left + c.src_w * c.xscale, v.w) << "view " << v.w;
      EXPECT_LE(top, 0);
      EXPECT_GE(top + c.src_h * c.yscale, v.h);
    }
    EXPECT_EQ(drawn, 1);
  }
}

}  // namespace
}  // namespace game
