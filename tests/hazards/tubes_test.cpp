// The tube barriers: how a chain grows, closes and holds its spacing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hazards/hazard_scenes.hpp"
#include "hazards/tubes.hpp"

namespace game {
namespace {

using testing::run_scene;
using testing::sched_timer;

// Grows tube barriers in a scripted run and checks them from outside, through snapshots of the
// live pieces. A snapshot gathers the four piece types of one line, air or ground, and sorts them
// by x, so neighbours in the vector are neighbours on the line. The shared join check then walks
// the pairs for order and spacing. Where a piece must be found again after some frames its serial
// is used, since its x changes as the world scrolls. Growth is steered through the scheduler's
// flags, the frame counter and the pause.
struct piece {
  tube_role role;
  double x, y, spawna;
  rt::Serial serial;
};

template <class T>
void collect(rt::World& w, std::vector<piece>& out) {
  w.each<T>([&](T& t) { out.push_back({T::role, t.x, t.y, t.spawna, t.serial()}); });
}

std::vector<piece> line_of(rt::World& w, bool ground) {
  std::vector<piece> out;
  if (ground) {
    collect<tube_sub_start>(w, out), collect<tube_sub1>(w, out), collect<tube_sub2>(w, out);
    collect<tube_sub_end>(w, out);
  } else {
    collect<tube_start>(w, out), collect<tube1>(w, out), collect<tube2>(w, out), collect<tube_end>(w, out);
  }
  std::sort(out.begin(), out.end(), [](const piece& a, const piece& b) { return a.x < b.x; });
  return out;
}

const char* name(tube_role r) {
  switch (r) {
    case tube_role::start:
      return "start";
    case tube_role::odd:
      return "odd";
    case tube_role::even:
      return "even";
    case tube_role::end:
      break;
  }
  return "end";
}

// Every barrier on the line reads start, odd, even, ..., odd, end with caps
// 66 from their middle and middles 132 apart (its left part may have
// scrolled away).
::testing::AssertionResult barriers_join(rt::World& w, bool ground) {
  // An empty line, or a single piece at the right height, passes, so a success alone does not show
  // that a chain exists.
  std::vector<piece> p = line_of(w, ground);
  double line = ground ? 1124 : 640;
  for (size_t i = 0; i < p.size(); ++i) {
    if (p[i].y != line) return ::testing::AssertionFailure() << "a piece off its line at y " << p[i].y;
    // Pairs are compared inside one barrier. The leftmost piece has no neighbour to its left, and
    // what follows an end belongs to another barrier, at a distance that is not fixed.
    if (i == 0 || p[i - 1].role == tube_role::end) continue;
    const piece &a = p[i - 1], &b = p[i];
    bool ok_order = (a.role == tube_role::start && b.role == tube_role::odd) ||
                    (a.role == tube_role::odd && (b.role == tube_role::even || b.role == tube_role::end)) ||
                    (a.role == tube_role::even && b.role == tube_role::odd);
    if (!ok_order) return ::testing::AssertionFailure() << name(a.role) << " followed by " << name(b.role) << " at " << b.x;
    // The choice applies to the whole condition: 66 if either side of the pair is a cap. A start
    // at 1000 wants its odd at 1066, the even at 1198, the next odd at 1330 and an end at 1396.
    double want = a.role == tube_role::start || b.role == tube_role::end ? 66 : 132;
    if (b.x - a.x != want)
      return ::testing::AssertionFailure() << name(a.role) << " at " << a.x << " and " << name(b.role) << " at "
                                           << b.x << " are not " << want << " apart";
  }
  return ::testing::AssertionSuccess();
}

TEST(TubeBarrier, TheStartPieceGrowsOnceInsideTheView) {
  run_scene r;
  r.take_off();
  ASSERT_EQ(r.w().count<tube_start>(), 1);
  // A negative result means that the limit of 200 ran out without an odd middle. Stopping at its
  // first appearance lets the count of exactly two pieces below stand for one growth.
  int f = r.l.h->run_until([&] { return r.w().count<tube1>() > 0; }, 200);
  ASSERT_GE(f, 0);
  std::vector<piece> p = line_of(r.w(), false);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].role, tube_role::start);
  EXPECT_EQ(p[0].spawna, 0);
  EXPECT_LT(p[0].x, r.w().view().w);
  EXPECT_EQ(p[1].x - p[0].x, 66);
  EXPECT_EQ(r.w().count<tube_sub_start>(), 0) << "no ground-line barrier in the first air segment";
}

TEST(TubeBarrier, SpacingAfterThreeHundredFrames) {
  for (rt::Size display : {rt::Size{1280, 720}, rt::Size{2340, 1080}}) {
    SCOPED_TRACE(display.w);
    run_scene r(0, 7, display);
    r.take_off();
    r.run_to(r.created + 300);
    EXPECT_TRUE(barriers_join(r.w(), false));
    std::vector<piece> p = line_of(r.w(), false);
    ASSERT_GE(p.size(), 8u);
    const piece& last = p.back();
    EXPECT_EQ(last.spawna, 1) << "still growing";
    EXPECT_NE(last.role, tube_role::end);
    // The newest piece lies from 1268 up to just below 1412, so less than one spacing of 132 past
    // 1280, on both displays alike.
    EXPECT_GE(last.x, 1280 - 12);
    EXPECT_LT(last.x, 1280 + 132);
    EXPECT_LT(p.front().x, 0) << "the barrier reaches across the view";
  }
}

TEST(TubeBarrier, ClosesAtTheNextOddMiddle) {
  struct Case {
    tube_role rightmost;
    std::vector<tube_role> closing;
    std::vector<double> gaps;
  };
  // An end follows an odd middle, not an even one. With odd rightmost the end comes next, 66 on;
  // with even rightmost one more odd is needed, 132 on, before the end 66 after it.
  for (const Case& c : {Case{tube_role::odd, {tube_role::end}, {66}},
                        Case{tube_role::even, {tube_role::odd, tube_role::end}, {132, 66}}}) {
    SCOPED_TRACE(name(c.rightmost));
    run_scene r;
    r.take_off();
    r.run_to(r.created + 150);
    // wait for a frame that leaves the wanted piece growing at the right end
    for (int i = 0; i < 40; ++i) {
      const piece last = line_of(r.w(), false).back();
      if (last.role == c.rightmost && last.spawna == 1) break;
      r.step();
    }
    piece last = line_of(r.w(), false).back();
    ASSERT_EQ(last.role, c.rightmost);
    r.sched().tube_on = tube_state::closing;
    r.run_to(r.w().room_frame() + 60);
    std::vector<piece> p = line_of(r.w(), false);
    // The serial finds the old right end again after 60 frames of scrolling. What lies to the
    // right of it was made after the flag changed.
    auto at = std::find_if(p.begin(), p.end(), [&](const piece& q) { return q.serial == last.serial; });
    ASSERT_NE(at, p.end());
    std::vector<tube_role> roles;
    std::vector<double> gaps;
    for (auto it = at + 1; it != p.end(); ++it) {
      roles.push_back(it->role);
      gaps.push_back(it->x - (it - 1)->x);
    }
    EXPECT_EQ(roles, c.closing);
    EXPECT_EQ(gaps, c.gaps);
    size_t n = p.size();
    r.run_to(r.w().room_frame() + 60);
    // At most n, not exactly n: pieces at the left may scroll away during these 60 frames.
    EXPECT_LE(line_of(r.w(), false).size(), n) << "a closed barrier makes nothing more";
    EXPECT_TRUE(barriers_join(r.w(), false));
  }
}

TEST(TubeBarrier, AStartWhoseFlagIsOffIsThreePieces) {
  run_scene r;
  r.take_off();
  r.run_to(r.created + 200);
  r.sched().tube_sub_on = tube_state::closing;
  tube_sub_start& s = r.w().create<tube_sub_start>(1440, 1124);
  rt::Serial first = s.serial();
  r.run_to(r.w().room_frame() + 40);
  std::vector<piece> p;
  // This relies on serials rising with creation: it keeps the new start and what came after it,
  // and drops ground pieces made earlier.
  for (const piece& q : line_of(r.w(), true))
    if (q.serial >= first) p.push_back(q);
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0].role, tube_role::start);
  EXPECT_EQ(p[1].role, tube_role::odd);
  EXPECT_EQ(p[2].role, tube_role::end);
  EXPECT_EQ(p[1].x - p[0].x, 66);
  EXPECT_EQ(p[2].x - p[1].x, 66);
}

TEST(TubeBarrier, PiecesLookAndTint) {
  struct Case {
    std::string type;
    const char* sprite;
    int frame;
    double angle;
    rt::Rgb blend;
  };
  run_scene r;
  r.take_off();
  rt::World& w = r.w();
  const rt::Rgb none = rt::kWhite, tint{150, 170, 170};
  auto check = [&](rt::Instance& i, const Case& c) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(i.type_name(), c.type);
    // Without this a wrong sprite name could match a piece that has no sprite, as both sides would
    // be kNoSprite.
    ASSERT_NE(w.assets().find_sprite(c.sprite), rt::kNoSprite);
    EXPECT_EQ(i.sprite, w.assets().find_sprite(c.sprite));
    EXPECT_EQ(i.image_index, c.frame);
    EXPECT_EQ(i.image_speed, 0);
    EXPECT_EQ(i.image_angle, c.angle);
    EXPECT_EQ(i.image_blend, c.blend);
  };
  check(w.create<tube_start>(2000, 640), {"tube_start", "ball_sprite", 3, 90, none});
  check(w.create<tube1>(2000, 640), {"tube1", "ball_tube_sprite", 0, 0, none});
  check(w.create<tube2>(2000, 640), {"tube2", "ball_tube_sprite", 1, 0, none});
  check(w.create<tube_end>(2000, 640), {"tube_end", "ball_sprite", 1, 270, none});
  check(w.create<tube_sub_start>(2000, 1124), {"tube_sub_start", "ball_sprite", 3, 90, tint});
  check(w.create<tube_sub1>(2000, 1124), {"tube_sub1", "ball_tube_sprite", 0, 0, tint});
  check(w.create<tube_sub2>(2000, 1124), {"tube_sub2", "ball_tube_sprite", 1, 0, tint});
  check(w.create<tube_sub_end>(2000, 1124), {"tube_sub_end", "ball_sprite", 1, 270, tint});
}

template <class T>
bool alive(rt::World& w, rt::Serial s) {
  bool found = false;
  w.each<T>([&](T& t) { found = found || t.serial() == s; });
  return found;
}

TEST(TubeBarrier, RemovalBounds) {
  run_scene r;  // at the menu: no scheduler, the world barely moves
  rt::World& w = r.w();
  // Takes a maker instead of a piece, so that the serial is read before the step that may remove
  // the piece. The makers spell out a reference as their return type, because a plain lambda would
  // hand back a copy; T is that type without the reference.
  auto one_step = [&](auto made_piece) {
    using T = std::remove_reference_t<decltype(made_piece())>;
    rt::Serial s = made_piece().serial();
    r.step();
    return alive<T>(w, s);
  };
  // Caps are bracketed around -150 and middles around -300, 1 to either side. This needs the world
  // to move less than 1 in the step, or a piece at -149 could cross the bound.
  EXPECT_TRUE(one_step([&]() -> tube_start& { return w.create<tube_start>(-149, 640); }));
  EXPECT_FALSE(one_step([&]() -> tube_start& { return w.create<tube_start>(-151, 640); }));
  EXPECT_TRUE(one_step([&]() -> tube_sub_end& { return w.create<tube_sub_end>(-149, 1124); }));
  EXPECT_FALSE(one_step([&]() -> tube_sub_end& { return w.create<tube_sub_end>(-151, 1124); }));
  EXPECT_TRUE(one_step([&]() -> tube1& { return w.create<tube1>(-299, 640); }));
  EXPECT_FALSE(one_step([&]() -> tube1& { return w.create<tube1>(-301, 640); }));
  EXPECT_TRUE(one_step([&]() -> tube_sub2& { return w.create<tube_sub2>(-299, 1124); }));
  EXPECT_FALSE(one_step([&]() -> tube_sub2& { return w.create<tube_sub2>(-301, 1124); }));
}

TEST(TubeBarrier, APauseHoldsTheChain) {
  run_scene r;
  r.take_off();
  r.run_to(r.created + 250);
  r.toggle_pause();
  std::vector<piece> before = line_of(r.w(), false);
  // The frame number runs on during the pause, so these are 100 paused frames.
  r.run_to(r.w().room_frame() + 100);
  std::vector<piece> during = line_of(r.w(), false);
  ASSERT_EQ(during.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(during[i].x, before[i].x);
    EXPECT_EQ(during[i].serial, before[i].serial);
  }
  r.toggle_pause();
  r.run_to(r.w().room_frame() + 100);
  EXPECT_TRUE(barriers_join(r.w(), false));
  EXPECT_GE(line_of(r.w(), false).back().x, 1268) << "the chain grows on";
}

TEST(TubeBarrier, AChangeLeavesAGapOfAboutAHundredFrames) {
  run_scene r(1);  // air to water
  r.take_off();
  int T = r.due(sched_timer::air_end);
  r.run_to(T + 101);
  std::vector<piece> p = line_of(r.w(), false);
  auto end = std::find_if(p.begin(), p.end(), [](const piece& q) { return q.role == tube_role::end; });
  ASSERT_NE(end, p.end());
  auto next = end + 1;
  ASSERT_NE(next, p.end());
  EXPECT_EQ(next->role, tube_role::start);
  // the gap: about 100 frames of ground travel, less the closing's last
  // pieces (at most 22 frames)
  EXPECT_GE(next->x - end->x, 1000);
  EXPECT_LE(next->x - end->x, 1320);
  // The join check skips the pair after an end, so the wide gap between the two barriers does not
  // fail it.
  EXPECT_TRUE(barriers_join(r.w(), false));
  EXPECT_TRUE(barriers_join(r.w(), true));
}

}  // namespace
}  // namespace game
