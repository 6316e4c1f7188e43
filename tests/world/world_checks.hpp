// Checks on the scrolling world shared by its tests: the strips and the
// skylines must join without a gap or an overlap and cover the view.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/master.hpp"
#include "core/menu_button_pause.hpp"
#include "game_fixture.hpp"
#include "world/start_scene.hpp"

namespace game::testing {

// Every tile of the strip stands exactly W from its neighbour, and the row
// covers the view from its left edge to its right edge.
template <class Strip>
::testing::AssertionResult strip_joins(rt::World& w) {
  const strip_info& s = Strip::info();
  std::vector<double> xs;
  w.each<Strip>([&](Strip& t) { xs.push_back(t.x); });
  std::sort(xs.begin(), xs.end());
  if (xs.empty()) return ::testing::AssertionFailure() << "no tiles";
  for (size_t i = 1; i < xs.size(); ++i)
    if (xs[i] - xs[i - 1] != s.W)
      return ::testing::AssertionFailure() << "tiles at " << xs[i - 1] << " and " << xs[i] << " are not " << s.W
                                           << " apart";
  double left = s.xscale < 0 ? xs.front() - s.W : xs.front();
  double right = s.xscale < 0 ? xs.back() : xs.back() + s.W;
  if (left > 0) return ::testing::AssertionFailure() << "the row begins at " << left;
  if (right < w.view().w) return ::testing::AssertionFailure() << "the row ends at " << right;
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult all_strips_join(rt::World& w) {
  for (auto r : {strip_joins<cloud1>(w), strip_joins<cloud2>(w), strip_joins<cloud3>(w), strip_joins<kajkant>(w),
                 strip_joins<water_1>(w), strip_joins<water_2>(w), strip_joins<water_3>(w), strip_joins<water_4>(w),
                 strip_joins<dirt1>(w), strip_joins<dirt2>(w), strip_joins<dirt3>(w), strip_joins<dirt4>(w),
                 strip_joins<dirt_tile>(w)})
    if (!r) return r;
  return ::testing::AssertionSuccess();
}

struct placed_building {
  double x;
  int type;
  bool endless;
};

template <bool Back, int... I>
void collect_start_row(rt::World& w, std::vector<placed_building>& out, std::integer_sequence<int, I...>) {
  (w.each<start_building<Back, I + 1>>(
       [&](start_building<Back, I + 1>& b) { out.push_back({b.x, static_cast<int>(b.pick), false}); }),
   ...);
}

// One row of buildings, start and endless, left to right.
template <bool Back>
std::vector<placed_building> skyline_row(rt::World& w) {
  std::vector<placed_building> row;
  collect_start_row<Back>(w, row, std::make_integer_sequence<int, Back ? 10 : 7>{});
  using Endless = std::conditional_t<Back, city_bg_generator, city_generator>;
  w.each<Endless>([&](Endless& b) { row.push_back({b.x, static_cast<int>(b.random_building), true}); });
  std::sort(row.begin(), row.end(), [](auto& a, auto& b) { return a.x < b.x; });
  return row;
}

// Each building stands one spacing (its own width, three quarters behind)
// from the one before it; the row reaches past the view's right edge.
template <bool Back>
::testing::AssertionResult skyline_joins(rt::World& w, bool covers_view = true) {
  std::vector<placed_building> row = skyline_row<Back>(w);
  if (row.empty()) return ::testing::AssertionFailure() << "no buildings";
  for (size_t i = 1; i < row.size(); ++i) {
    double want = building_of(row[i - 1].type).W * (Back ? 0.75 : 1);
    if (std::abs(row[i].x - row[i - 1].x - want) > 1e-6)
      return ::testing::AssertionFailure() << (Back ? "back" : "front") << " row: " << row[i - 1].x << " to "
                                           << row[i].x << ", want " << want;
  }
  const placed_building& last = row.back();
  double right = last.x + building_of(last.type).W * (Back ? 0.75 : 1);
  if (covers_view && right < w.view().w) return ::testing::AssertionFailure() << "the row ends at " << right;
  return ::testing::AssertionSuccess();
}

// Pauses or resumes the game through the pause button's request; returns
// after the frame in which the world froze or started again.
inline void toggle_pause(Launch& l) {
  rt::World& w = l.w();
  if (!w.exists<menu_button_pause>()) w.create<menu_button_pause>(w.view().w - 70, 68);
  double was = l.s().pause;
  w.first<menu_button_pause>()->timers.set(1, 1);
  ASSERT_GE(l.h->run_until([&] { return l.s().pause != was; }, 5), 0);
}

// Starts the take-off as the play button does; returns the room frame of the
// frame whose step first sees it.
inline int begin_drive(Launch& l) {
  master* m = l.w().first<master>();
  m->start = takeoff_state::driving;
  m->timers.set(5, 1);
  return l.w().room_frame();
}

}  // namespace game::testing
