// The city skylines: start rows, their hand-over to the endless rows, and
// the chimney smoke, run through the real game.
#include <gtest/gtest.h>

#include <set>

#include "world/world_checks.hpp"

namespace game {
namespace {

using testing::Launch;

rt::headless::HarnessConfig config(int w, int h, std::uint64_t seed = 7) {
  rt::headless::HarnessConfig c;
  c.display = {w, h};
  c.seed = seed;
  return c;
}

template <class Emitter>
int emitters(rt::World& w) {
  return w.count<Emitter>();
}
int all_emitters(rt::World& w) {
  return emitters<city_smoke_medium_generator>(w) + emitters<city_smoke_large_generator>(w);
}

// The start rows as laid out at the room start, for several draws.
TEST(Skyline, StartRowsJoinAndHandOverAtOneSpacing) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    Launch l(config(1280, 720, seed));
    l.start();
    testing::look_at_room_start(l, [](rt::World& w) {
      std::vector<testing::placed_building> front = testing::skyline_row<false>(w);
      std::vector<testing::placed_building> back = testing::skyline_row<true>(w);
      ASSERT_GE(front.size(), 8u);
      ASSERT_GE(back.size(), 11u);
      EXPECT_EQ(front[0].x, 0);
      EXPECT_EQ(back[0].x, 50);
      // Laid out at once; the endless row fills up to the view's edge one
      // building a frame from its first step on.
      EXPECT_TRUE(testing::skyline_joins<false>(w, false));
      EXPECT_TRUE(testing::skyline_joins<true>(w, false));
      EXPECT_TRUE(front[7].endless) << "the eighth building is the first endless one";
      EXPECT_TRUE(back[10].endless);
      // The front start row never shows the two small types; it shows their
      // picks as the large chimney blocks.
      for (int i = 0; i < 7; ++i) {
        EXPECT_NE(front[static_cast<size_t>(i)].type, 4);
        EXPECT_NE(front[static_cast<size_t>(i)].type, 5);
      }
      // The generator's picks never repeat, except 1 after 1.
      city_bg_start_generator* g = w.first<city_bg_start_generator>();
      for (int i = 2; i <= 10; ++i) {
        if (g->random_start_building[static_cast<size_t>(i)] ==
            g->random_start_building[static_cast<size_t>(i - 1)]) {
          EXPECT_EQ(g->random_start_building[static_cast<size_t>(i)], 1) << i;
        }
      }
      // Chimneys stand on start buildings 2 to 7 of the chimney types, at
      // their offsets; building 1 has none.
      std::set<std::pair<double, double>> want;
      for (int i = 1; i < 7; ++i) {
        const building_type& b = building_of(front[static_cast<size_t>(i)].type);
        if (b.smoke != chimney::none) want.insert({front[static_cast<size_t>(i)].x + b.smoke_dx, 522 + b.smoke_dy});
      }
      const building_type& e = building_of(front[7].type);
      if (e.smoke != chimney::none) want.insert({front[7].x + e.smoke_dx, 522 + e.smoke_dy});
      std::set<std::pair<double, double>> got;
      w.each<city_smoke_medium_generator>([&](auto& c) { got.insert({c.x, c.y}); });
      w.each<city_smoke_large_generator>([&](auto& c) { got.insert({c.x, c.y}); });
      EXPECT_EQ(got, want);
    });
    l.h->run(10);
    EXPECT_TRUE(testing::skyline_joins<false>(l.w()));
    EXPECT_TRUE(testing::skyline_joins<true>(l.w()));
  }
}

struct RowCase {
  int dw, dh;
  double m;
};

// Through 10,000 frames at each speed the rows join without a gap or an
// overlap, never repeat a type, and the start rows give way to endless ones.
TEST(Skyline, EndlessRowsJoinForTenThousandFrames) {
  for (RowCase c : {RowCase{1280, 720, 0.2}, RowCase{1280, 720, 1}, RowCase{2340, 1080, 0.4},
                    RowCase{2340, 1080, 1}}) {
    SCOPED_TRACE(std::to_string(c.dw) + " m " + std::to_string(c.m));
    Launch l(config(c.dw, c.dh));
    l.start();
    l.h->run(1);
    l.s().meny_hastighet = c.m;
    rt::World& w = l.w();
    for (int i = 0; i < 100; ++i) {
      l.h->run(100);
      ASSERT_TRUE(testing::skyline_joins<false>(w)) << i;
      ASSERT_TRUE(testing::skyline_joins<true>(w)) << i;
    }
    for (bool back : {false, true}) {
      std::vector<testing::placed_building> row = back ? testing::skyline_row<true>(w) : testing::skyline_row<false>(w);
      for (size_t i = 0; i < row.size(); ++i) {
        EXPECT_TRUE(row[i].endless) << "start rows long gone";
        if (i > 0) {
          EXPECT_NE(row[i].type, row[i - 1].type) << "endless types never repeat";
        }
        EXPECT_GE(row[i].x, -400 + w.value_of<master>(&master::start, 0.0) - 12);
      }
      // Only the rightmost building still waits to append.
      int waiting = 0;
      if (back)
        w.each<city_bg_generator>([&](city_bg_generator& b) { waiting += b.building == building_state::waiting; });
      else
        w.each<city_generator>([&](city_generator& b) { waiting += b.building == building_state::waiting; });
      EXPECT_EQ(waiting, 1);
    }
  }
}

TEST(Skyline, StandStillAtScrollFactorZeroAndWhilePaused) {
  Launch l;
  l.start();
  l.h->run(1);
  l.s().meny_hastighet = 1;
  l.h->run(300);
  rt::World& w = l.w();
  auto xs = [&]() {
    std::vector<double> v;
    for (auto& b : testing::skyline_row<false>(w)) v.push_back(b.x);
    for (auto& b : testing::skyline_row<true>(w)) v.push_back(b.x);
    return v;
  };
  testing::toggle_pause(l);
  ASSERT_EQ(l.s().pause, 1);
  std::vector<double> paused = xs();
  l.h->run(100);
  EXPECT_EQ(xs(), paused);
  testing::toggle_pause(l);
  l.s().meny_hastighet = 0;
  l.h->run(2);
  std::vector<double> stopped = xs();
  l.h->run(200);
  EXPECT_EQ(xs(), stopped);
  // The row still ends with a building at or past the view's width + 70.
  EXPECT_GE(testing::skyline_row<false>(w).back().x, w.view().w + 70);
  EXPECT_GE(testing::skyline_row<true>(w).back().x, w.view().w + 70);
}

// A front building gets its chimney only when it is made while the view's top
// is above the water stop; the camera hides neither its appending nor its
// scrolling.
TEST(Skyline, ChimneysOnlyWhileTheViewIsAboveTheWater) {
  for (double top : {480.0, 1024.0}) {
    SCOPED_TRACE(top);
    Launch l;
    l.start();
    l.h->run(1);
    l.s().meny_hastighet = 1;
    rt::World& w = l.w();
    w.view().y = top;
    int before = all_emitters(w);
    std::set<rt::Serial> seen;
    int chimney_types = 0;
    for (int i = 0; i < 3000; ++i) {
      l.h->run(1);
      w.each<city_generator>([&](city_generator& b) {
        if (seen.insert(b.serial()).second && building_of(static_cast<int>(b.random_building)).smoke != chimney::none)
          ++chimney_types;
      });
      int now = all_emitters(w);
      ASSERT_LE(now, before) << "no new emitter while the view is at " << top;
      before = now;
    }
    EXPECT_GT(chimney_types, 3) << "chimney types were made";
    EXPECT_EQ(all_emitters(w), 0);
    // Back in the air, the next chimney type gets its emitter.
    w.view().y = 0;
    ASSERT_GE(l.h->run_until([&] { return all_emitters(w) > 0; }, 3000), 0);
  }
}

// An emitter puffs at its creation, one frame later and then every 15 frames;
// its puffs last 100 frames and drift with the front row.
TEST(Skyline, EmitterRhythmAndPuffLife) {
  Launch l;
  l.start();
  l.h->run(1);
  rt::World& w = l.w();
  // Only the emitter made here smokes: no other, and no endless building
  // to bring a chimney of its own.
  w.destroy_all<city_smoke_medium>();
  w.destroy_all<city_smoke_large>();
  w.destroy_all<city_smoke_medium_generator>();
  w.destroy_all<city_smoke_large_generator>();
  w.destroy_all<city_generator>();
  l.h->run(1);
  city_smoke_large_generator& e = w.create<city_smoke_large_generator>(600, 300);
  EXPECT_EQ(w.count<city_smoke_large>(), 1);
  std::vector<int> counts;
  for (int i = 0; i < 40; ++i) {
    l.h->run(1);
    counts.push_back(w.count<city_smoke_large>());
  }
  // Made between two frames, the emitter's "one frame later" is the second
  // frame run from here.
  EXPECT_EQ(counts[0], 1);
  EXPECT_EQ(counts[1], 2) << "one frame later";
  EXPECT_EQ(counts[15], 2);
  EXPECT_EQ(counts[16], 3) << "then every 15 frames";
  EXPECT_EQ(counts[31], 4);
  city_smoke_large* p = w.first<city_smoke_large>();
  EXPECT_NEAR(p->image_alpha, 0.5 - 0.005 * 40, 1e-9);
  EXPECT_EQ(p->hspeed, l.s().hastighet3);
  EXPECT_LT(p->vspeed, 0) << "rises";
  l.h->run(60);
  EXPECT_EQ(w.first<city_smoke_large>(), p);
  l.h->run(1);
  EXPECT_NE(w.first<city_smoke_large>(), p) << "gone after 100 frames";
  ASSERT_EQ(w.count<city_smoke_large_generator>(), 1);
  e.x = -21;
  l.h->run(1);
  EXPECT_EQ(w.count<city_smoke_large_generator>(), 0) << "removed 20 pixels past the left edge";
}

TEST(Skyline, EndlessTypesNeverRepeatThePreviousOne) {
  Launch l;
  l.start();
  l.h->run(1);
  rt::World& w = l.w();
  master* m = w.first<master>();
  for (int i = 0; i < 300; ++i) {
    double prev = m->prev_city;
    city_generator& b = w.create<city_generator>(5000, 522);
    EXPECT_NE(b.random_building, prev);
    EXPECT_EQ(m->prev_city, b.random_building);
    if (prev == 1 && b.random_building == 18) SUCCEED();
    b.destroy();
    double prev_bg = m->prev_city_bg;
    city_bg_generator& c = w.create<city_bg_generator>(5000, 492);
    EXPECT_NE(c.random_building, prev_bg);
    EXPECT_EQ(c.image_xscale, 0.75);
    c.destroy();
  }
}

}  // namespace
}  // namespace game
