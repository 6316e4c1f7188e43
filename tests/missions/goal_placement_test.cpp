// Where every mission's goal stands on screen: at the bottom centre, its
// numbers on the run score's line, clear of the score, on a wide view and on
// the narrower views of 4:3 displays.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "missions/mission_scenes.hpp"

namespace game {
namespace {

using testing::MissionRun;

// The opaque columns of a sprite draw on the layer; the whole box for a
// sprite without pixels.
std::pair<double, double> visible_columns(const rt::Assets& a, const rt::DrawCmd& c) {
  testing::box b = testing::box_of(c);
  const rt::Sprite& sp = a.sprite(c.sprite);
  if (sp.frames.empty()) return {b.l, b.r};
  const rt::Image& img = sp.frames[static_cast<size_t>(c.frame)];
  int first = c.src_x + c.src_w, end = c.src_x;
  for (int y = c.src_y; y < c.src_y + c.src_h; ++y)
    for (int x = c.src_x; x < c.src_x + c.src_w; ++x)
      if (img.alpha(x, y) >= 16) first = std::min(first, x), end = std::max(end, x + 1);
  if (end <= first) return {b.l, b.l};
  return {b.l + (first - c.src_x) * c.xscale, b.l + (end - c.src_x) * c.xscale};
}

template <class T>
void at_target(rt::World& w) {
  w.each<T>([](T& t) { t.counted() = T::kRule.target; });
}
// The meters' and the balloons' own counts at their goals.
void at_their_targets(rt::World& w) {
  at_target<meter_tunneling>(w), at_target<meter_submarine>(w), at_target<meter_propeller>(w);
  at_target<meter_surveillance>(w), at_target<meter_underground>(w), at_target<meter_fuel>(w);
  at_target<meter_nemo>(w), at_target<meter_airshow>(w);
  w.each<controller_balloons>([](controller_balloons& c) { c.balloons_picked = 20; });
}

// The missions whose goal is one group of picture, colon and number, or a
// single picture or number, centred as a whole.
const std::set<int> kCentred{1,  3,  4,  6,  7,  8,  10, 11, 12, 13, 14, 15, 17, 19, 22, 23, 24, 25, 27, 29,
                             31, 33, 34, 36, 38, 40, 41, 43, 44, 45, 46, 48};

TEST(GoalPlacement, EveryGoalStandsAtTheBottomCentreClearOfTheScore) {
  for (rt::Size display : {rt::Size{1280, 720}, rt::Size{2048, 1536}, rt::Size{1024, 768}}) {
    SCOPED_TRACE(::testing::Message() << display.w << "x" << display.h);
    MissionRun r(mission_eternity, display);  // endless play: no goal of its own, none completes
    ASSERT_TRUE(r.start());
    const double vw = r.vw(), vh = r.vh();
    const rt::Assets& a = r.w().assets();
    r.s().score = 123456;  // a six-figure run score, wider than a run earns
    player& p = r.p();
    // Every count at a goal's size, so the numbers are as wide as they get.
    p.kills_ufos = 30, p.kills_sharks = 20, p.kills_drills = 30, p.kills_mines = 5, p.kills_jellyfishes = 3;
    p.kills_bullets = 10, p.kills_with_gas = 5, p.kills_with_nets = 5, p.kills_indirectly = 15;
    p.kills_with_mines = 5, p.kills_with_drills = 20, p.kills_with_torpedoes = 10;
    p.pickups_nuts = 172, p.session_underground_weapons = 150;
    for (int n = 1; n <= 49; ++n) {
      SCOPED_TRACE(n);
      std::set<rt::Serial> before;
      r.w().each_instance([&](rt::Instance& i) { before.insert(i.serial()); });
      ASSERT_TRUE(create_mission_tracker(r.w(), n));
      at_their_targets(r.w());
      r.l.h->run(1);

      const rt::TextRecord* score = nullptr;
      double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
      auto take = [&](double l, double t, double rr, double b) {
        left = std::min(left, l), right = std::max(right, rr), top = std::min(top, t), bottom = std::max(bottom, b);
      };
      for (const rt::TextRecord& t : r.l.h->draws().texts) {
        if (t.pass != rt::Pass::screen) continue;
        if (t.halign == rt::HAlign::right) {
          score = &t;
          continue;
        }
        EXPECT_EQ(t.top, vh - 86) << "numbers on the score's line: " << t.utf8;
        take(t.left, t.top, t.right, t.bottom);
      }
      for (const rt::DrawCmd& c : r.l.h->draws().cmds) {
        if (c.pass != rt::Pass::screen || c.text >= 0) continue;
        testing::box b = testing::box_of(c);
        auto [l, rr] = visible_columns(a, c);
        take(l, b.t, rr, b.b);
      }
      ASSERT_NE(score, nullptr);
      ASSERT_LT(left, right) << "something is drawn";
      EXPECT_GT(left, 0);
      EXPECT_LT(right, score->left) << "clear of the score";
      EXPECT_GE(top, vh - 140);
      EXPECT_LE(bottom, vh);
      if (kCentred.count(n)) {
        EXPECT_NEAR((left + right) / 2, vw / 2, 1) << "centred as a whole";
      }

      r.w().each_instance([&](rt::Instance& i) {
        if (!before.count(i.serial())) i.destroy();
      });
    }
  }
}

}  // namespace
}  // namespace game
