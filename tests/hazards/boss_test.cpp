// The final boss in a run of the final mission: how it is built and moves,
// how it shakes, its sounds, what happens while the machine is inside it and
// how it is beaten.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "boss_scenes.hpp"
#include "core/base/sounds.hpp"
#include "core/menu_button_pause.hpp"
#include "core/music_controller.hpp"
#include "extras/achievement_controller.hpp"
#include "hazards/boss_effects.hpp"
#include "hazards/boss_parts.hpp"
#include "hazards/tubes.hpp"
#include "missions/meter_final.hpp"
#include "missions/menu_mission_reward.hpp"
#include "missions/mission_completed.hpp"
#include "rt/collision.hpp"
#include "rt/ini.hpp"
#include "world/world_common.hpp"

namespace game {
namespace {

using testing::boss_run;

// Where every assembled piece stands, by type, in creation order.
struct piece_at {
  std::string type;
  double x, y;
};

// Appends the address of each T the world walks over, so the pointers in out serve only while
// those pieces exist.
template <class T>
void collect(rt::World& w, std::vector<rt::Instance*>& out) {
  w.each<T>([&](T& t) { out.push_back(&t); });
}

// The order is by type and then by creation, with the tail at index 0. Two calls line up index by
// index as long as no piece was made or destroyed between them, and the motion tests rely on that.
std::vector<rt::Instance*> assembled(rt::World& w) {
  std::vector<rt::Instance*> out;
  collect<boss_body_end>(w, out), collect<boss_body_straight>(w, out), collect<boss_body_straight_end1>(w, out);
  collect<boss_body_straight_end2>(w, out), collect<boss_body_straight_end3>(w, out);
  collect<boss_body_front>(w, out), collect<boss_pipes_straight>(w, out), collect<boss_pipes_straight_side>(w, out);
  collect<boss_pipes_end>(w, out), collect<boss_pipes_start>(w, out), collect<boss_pipes_corner_up>(w, out);
  collect<boss_pipes_corner_down>(w, out), collect<boss_pipes_t>(w, out), collect<boss_wing_back>(w, out);
  collect<boss_wing_solid>(w, out), collect<boss_wing_side>(w, out);
  return out;
}

// Tells the pieces apart by type name: the two pipe ends and the three numbered end segments keep
// still, which leaves 69 of the 74 pieces that jitter.
bool shakes(const rt::Instance& i) {
  const std::string& t = i.type_name();
  return t != "boss_pipes_end" && t != "boss_body_straight_end1" && t != "boss_body_straight_end2" &&
         t != "boss_body_straight_end3";
}

TEST(BossAssembly, SeventyFourPiecesAtTheirCorners) {
  boss_run b;
  ASSERT_TRUE(b.start());
  // The spawner's offsets are added to its own place at 1400, 90. The pipes begin at 1400 - 24 =
  // 1376 and 90 + 482 = 572, the body at 1400 + 128 = 1528 and 90 + 598 = 688.
  boss_spawner& sp = b.spawn();
  EXPECT_EQ(sp.pipes_x, -24);
  EXPECT_EQ(sp.pipes_y, 482);
  EXPECT_EQ(sp.body_x, 128);
  EXPECT_EQ(sp.body_y, 598);
  rt::World& w = b.w();
  EXPECT_EQ(assembled(w).size(), 74u);
  struct Count {
    int n, expected;
    const char* what;
  };
  for (Count c : {Count{w.count<boss_body_end>(), 1, "tail"}, Count{w.count<boss_body_straight>(), 27, "plain"},
                  Count{w.count<boss_body_straight_end1>(), 1, "end1"}, Count{w.count<boss_body_straight_end2>(), 1, "end2"},
                  Count{w.count<boss_body_straight_end3>(), 1, "end3"}, Count{w.count<boss_body_front>(), 1, "nose"},
                  Count{w.count<boss_pipes_straight>(), 26, "straight pipes"},
                  Count{w.count<boss_pipes_straight_side>(), 2, "upright pipes"},
                  Count{w.count<boss_pipes_end>(), 2, "pipe ends"}, Count{w.count<boss_pipes_start>(), 2, "pipe starts"},
                  Count{w.count<boss_pipes_corner_up>(), 1, "corner up"},
                  Count{w.count<boss_pipes_corner_down>(), 1, "corner down"}, Count{w.count<boss_pipes_t>(), 1, "T"},
                  Count{w.count<boss_wing_back>(), 1, "rear wing"}, Count{w.count<boss_wing_solid>(), 5, "middle wings"},
                  Count{w.count<boss_wing_side>(), 1, "front wing"}}) {
    EXPECT_EQ(c.n, c.expected) << c.what;
  }
  boss_body_end& tail = b.tail();
  EXPECT_EQ(tail.x, 1528);
  EXPECT_EQ(tail.y, 688);
  // The nose is 31 steps of 128 from the tail: 1528 + 3968 = 5496. Steps 1 to 27 are the plain
  // segments, and 28, 29 and 30 are end1, end2 and end3 at 5112, 5240 and 5368.
  EXPECT_EQ(b.nose().x, 5496);
  EXPECT_EQ(b.nose().y, 688);
  // The body: one row, 128 apart from the tail to the nose.
  std::vector<double> body_x;
  w.each<boss_body_straight>([&](boss_body_straight& s) {
    body_x.push_back(s.x);
    EXPECT_EQ(s.y, 688);
  });
  ASSERT_EQ(body_x.size(), 27u);
  for (int k = 0; k < 27; ++k) EXPECT_EQ(body_x[static_cast<size_t>(k)], 1528 + 128 * (k + 1));
  EXPECT_EQ(w.first<boss_body_straight_end1>()->x, 5112);
  EXPECT_EQ(w.first<boss_body_straight_end2>()->x, 5240);
  EXPECT_EQ(w.first<boss_body_straight_end3>()->x, 5368);
  // The pipes: the back run on y 572, the belly run on y 1042, the second
  // back run on y 616 and the branch off the side pipe.
  std::map<double, std::vector<double>> runs;
  // Groups the 26 straight pipes by their exact y. The size is checked before runs is indexed,
  // because indexing a std::map with a missing key would add an empty run and change the count.
  w.each<boss_pipes_straight>([&](boss_pipes_straight& p) { runs[p.y].push_back(p.x); });
  ASSERT_EQ(runs.size(), 4u);
  std::vector<double> long_run;
  // Ten pieces from 1504 to 2656. One more step of 128 gives 2784, where the two corner pieces
  // stand.
  for (int k = 1; k <= 10; ++k) long_run.push_back(1376 + 128 * k);
  EXPECT_EQ(runs[572], long_run);
  EXPECT_EQ(runs[1042], long_run);
  EXPECT_EQ(runs[616], (std::vector<double>{2808, 2936, 3064, 3192, 3320}));
  EXPECT_EQ(runs[807], (std::vector<double>{2930}));
  std::vector<std::pair<double, double>> ends, starts, sides;
  w.each<boss_pipes_end>([&](boss_pipes_end& p) { ends.push_back({p.x, p.y}); });
  w.each<boss_pipes_start>([&](boss_pipes_start& p) { starts.push_back({p.x, p.y}); });
  w.each<boss_pipes_straight_side>([&](boss_pipes_straight_side& p) {
    sides.push_back({p.x, p.y});
    EXPECT_EQ(p.image_angle, -90);
  });
  EXPECT_EQ(ends, (std::vector<std::pair<double, double>>{{1376, 572}, {1376, 1042}}));
  EXPECT_EQ(starts, (std::vector<std::pair<double, double>>{{3058, 807}, {3448, 616}}));
  EXPECT_EQ(sides, (std::vector<std::pair<double, double>>{{2930, 718}, {2930, 914}}));
  EXPECT_EQ(w.first<boss_pipes_corner_up>()->x, 2784);
  EXPECT_EQ(w.first<boss_pipes_corner_up>()->y, 590);
  EXPECT_EQ(w.first<boss_pipes_corner_down>()->x, 2784);
  EXPECT_EQ(w.first<boss_pipes_corner_down>()->y, 1042);
  EXPECT_EQ(w.first<boss_pipes_t>()->x, 2802);
  EXPECT_EQ(w.first<boss_pipes_t>()->y, 816);
  // The wings on y 474 from x 1400 to 2168.
  std::vector<double> wing_x;
  w.each<boss_wing_back>([&](boss_wing_back& p) {
    wing_x.push_back(p.x);
    EXPECT_EQ(p.y, 474);
  });
  w.each<boss_wing_solid>([&](boss_wing_solid& p) {
    wing_x.push_back(p.x);
    EXPECT_EQ(p.y, 474);
  });
  w.each<boss_wing_side>([&](boss_wing_side& p) {
    wing_x.push_back(p.x);
    EXPECT_EQ(p.y, 474);
  });
  // The walk goes rear, middle, front, which is also left to right, so the list can be compared
  // without sorting: 1400 plus 0 to 6 steps of 128.
  EXPECT_EQ(wing_x, (std::vector<double>{1400, 1528, 1656, 1784, 1912, 2040, 2168}));
  // The body's pictures reach no further than the body's box for a touch.
  const rt::Assets& a = w.assets();
  for (rt::Instance* i : assembled(w)) {
    EXPECT_NE(i->sprite, rt::kNoSprite) << i->type_name() << " has a picture";
  }
  rt::Box box = rt::shape_box(tail, a);
  EXPECT_EQ(box.l, 1528);
  EXPECT_EQ(box.t, 688);
  EXPECT_EQ(box.r, 1528 + 128);
  EXPECT_EQ(box.b, 688 + 384);
}

TEST(BossMotion, ThreeLeftInARunTwoRightOnceTheWorldStandsNoneWhilePaused) {
  boss_run b;
  ASSERT_TRUE(b.start());
  b.spawn();
  rt::World& w = b.w();
  auto all = [&] { return assembled(w); };
  // Copies the coordinates out, since the pointers from assembled would show the new place after a
  // frame and leave nothing to compare with.
  auto positions = [&] {
    std::vector<std::pair<double, double>> out;
    for (rt::Instance* i : all()) out.push_back({i->x, i->y});
    return out;
  };
  // High above the body, so nothing shakes.
  b.hold_at(655, 2);
  for (int f = 0; f < 5; ++f) {
    auto before = positions();
    b.hold_at_once(655);
    auto after = positions();
    for (size_t i = 0; i < before.size(); ++i) {
      EXPECT_EQ(after[i].first - before[i].first, -3) << all()[i]->type_name();
      EXPECT_EQ(after[i].second, before[i].second);
    }
  }
  // Paused: nothing moves, the end segments (which take no part in the
  // pause) included.
  b.r.l.h->release();
  // hold_at_once may have left the finger down in the middle of the screen. Lifting it and running
  // a frame makes the tap on the pause button a press of its own.
  b.r.l.h->run(1);
  testing::tap_on<menu_button_pause>(b.r.l);
  ASSERT_GE(b.r.l.h->run_until([&] { return b.s().pause == 1; }, 10), 0);
  // One more frame passes before the positions are noted, so the frame in which the pause set in
  // is not part of the comparison.
  b.r.l.h->run(1);
  auto held = positions();
  b.r.l.h->run(20);
  EXPECT_EQ(positions(), held);
  EXPECT_EQ(w.first<boss_spawner>()->boss_hastighet, 0);
  testing::tap_on<menu_button_pause>(b.r.l);
  ASSERT_GE(b.r.l.h->run_until([&] { return b.s().pause == 0; }, 10), 0);
  b.r.l.h->run(1);
  auto before = positions();
  b.hold_at_once(655);
  // Index 0 is the tail, which assembled puts first, so one piece stands for the boss here.
  EXPECT_EQ(positions()[0].first - before[0].first, -3) << "going again";
  // The world standing: the boss drifts right.
  b.s().meny_hastighet = 0;
  // The first frame lets the pieces take up the new speed; the next one is the frame that is
  // measured.
  b.r.l.h->run(1);
  before = positions();
  b.r.l.h->run(1);
  auto after = positions();
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i].first - before[i].first, 2) << all()[i]->type_name();
}

TEST(BossMotion, TailReachesTheMachineNoseReachesTheWinAndTheBarriersGo) {
  boss_run b;
  ASSERT_TRUE(b.start());
  b.spawn();
  rt::World& w = b.w();
  int tail_at_machine = -1, barriers_gone = -1;
  int torpedo_checks = 0;
  bool placed = false;
  // The limit of 2000 keeps a boss that does not arrive from hanging the test. The loop would then
  // end at age 2000 and fail the check for 1732 below.
  while (b.nose().klara_bossen == 0 && b.age() < 2000) {
    double tail_x = b.tail().x;
    b.hold_at_once(870);
    if (tail_at_machine < 0 && b.tail().x <= 192) tail_at_machine = b.age();
    // The torpedo auto-fire, raised by the tail's step before it moved.
    double at_step = tail_x;
    // The bands from -140 to -118 and from 890 to 910 are left unchecked, so a few units of shake
    // or a frame's motion at the edges cannot fail the test.
    if (at_step > -118 && at_step < 890) {
      EXPECT_EQ(b.p().fire_torpedos, 1) << "age " << b.age();
      ++torpedo_checks;
    } else if (at_step < -140 || at_step > 910) {
      EXPECT_EQ(b.p().fire_torpedos, 0) << "age " << b.age();
    }
    // Barrier pieces laid just before the rear wing passes x -150.
    if (!placed && b.age() == 505) {
      // At age 505 the rear wing has made 506 moves of 3 and stands at 1400 - 1518 = -118, so the
      // pieces are in the water about a dozen frames before they have to go.
      placed = true;
      w.create<tube_start>(900, 640), w.create<tube1>(1000, 640), w.create<tube_end>(1100, 640);
      w.create<tube_sub_start>(900, 1124), w.create<tube_sub2>(1000, 1124), w.create<tube_sub_end>(1100, 1124);
    }
    // The two start pieces are left out of the sum because they are expected to stay. With them in
    // it the sum would not reach 0 here.
    if (placed && barriers_gone < 0 && w.count<tube1>() + w.count<tube_end>() + w.count<tube_sub2>() == 0 &&
        w.count<tube_sub_end>() == 0) {
      barriers_gone = b.age();
      // Adding 3 gives the wing's x before this frame's move, the one the removal was decided on:
      // after 517 moves it is 1400 - 1551 = -151.
      EXPECT_LE(w.first<boss_wing_back>()->x + 3, -150);
      EXPECT_EQ(w.count<tube_start>(), 1) << "the start pieces scroll on";
      EXPECT_EQ(w.count<tube_sub_start>(), 1);
      // These two types were not among the pieces laid earlier. Making them after the clearing
      // shows that the removal goes on each frame and is not a single sweep.
      w.create<tube2>(1200, 640);
      w.create<tube_sub1>(1200, 1124);
      b.hold_at_once(870);
      EXPECT_EQ(w.count<tube2>() + w.count<tube_sub1>(), 0) << "a new one is gone the next frame";
    }
  }
  // From 1528 to 192 is 1336, which takes 446 moves of 3. The first frame after the spawn has age
  // 0, so the 446th has age 445.
  EXPECT_NEAR(tail_at_machine, 445, 1);
  EXPECT_NEAR(barriers_gone, 517, 1);
  // The range from -118 to 890 is 1008 wide, about 336 frames at 3 a frame. Asking for more than
  // 300 proves that the check above really ran.
  EXPECT_GT(torpedo_checks, 300);
  EXPECT_NEAR(b.age(), 1732, 1) << "the nose's win test";
  EXPECT_EQ(b.p().dying, 0);
}

// The shake: each cycle of three frames ends every shaking piece on the
// path it would follow at the boss speed alone.
TEST(BossShake, EveryCycleEndsOnTheUnshakenPath) {
  boss_run b;
  ASSERT_TRUE(b.start());
  b.spawn();
  rt::World& w = b.w();
  // These pointers are kept for the whole test. That holds because the loop ends at age 1600,
  // before the win near 1732 destroys the pieces.
  std::vector<rt::Instance*> pieces = assembled(w);
  std::vector<double> ux, uy;
  for (rt::Instance* i : pieces) ux.push_back(i->x), uy.push_back(i->y);
  int started = -1, cycles = 0, full = -1;
  double last_amount = 0;
  while (b.age() < 1600) {
    b.hold_at_once(870);
    // ux is where a piece would stand without the shake: its first x plus the hspeed of each
    // frame. The height has no such sum, so uy keeps its first value.
    for (size_t k = 0; k < pieces.size(); ++k) ux[k] += pieces[k]->hspeed;
    boss_body_end& t = b.tail();
    if (started < 0 && t.start_shaking == shaking_state::shaking) {
      started = b.age();
      EXPECT_EQ(w.count<boss_crack>(), 1) << "the shake begins with the first explosion";
    }
    if (t.shake_amount == 1 && full < 0) {
      full = b.age();
      // last_amount still holds the frame before, so this shows that the amplitude climbed to 1
      // and did not begin there.
      EXPECT_LT(last_amount, 1);
    }
    last_amount = t.shake_amount;
    // A running shake_first marks a frame that closed a cycle, with the offsets taken back. In the
    // frames between, a shaking piece may stand off its path and is not compared.
    bool cycle_end = t.timers.running(boss_body_end::timer::shake_first);
    if (cycle_end) ++cycles;
    for (size_t k = 0; k < pieces.size(); ++k) {
      if (!shakes(*pieces[k])) {
        EXPECT_EQ(pieces[k]->x, ux[k]) << pieces[k]->type_name() << " never jitters";
        EXPECT_EQ(pieces[k]->y, uy[k]) << pieces[k]->type_name();
      } else if (cycle_end || started < 0) {
        // ASSERT ends the test at the first piece off its path. An offset that was not taken back
        // would stay, and would otherwise be reported again for each later cycle.
        ASSERT_EQ(pieces[k]->x, ux[k]) << pieces[k]->type_name() << " at age " << b.age();
        ASSERT_EQ(pieces[k]->y, uy[k]) << pieces[k]->type_name() << " at age " << b.age();
      }
    }
  }
  ASSERT_GE(started, 0);
  // The starting frame counts as the first, so frames started to started + 499 make 500.
  EXPECT_EQ(full, started + 499) << "full amplitude 500 frames after the start";
  EXPECT_GT(cycles, 300);
  // At full amplitude the offsets are whole numbers from -4 to 3.
  boss_body_end& t = b.tail();
  // A value equals its own floor only when it is whole, so together with the two bounds just eight
  // values pass, from -4 to 3.
  for (double v : {t.random_x1, t.random_y1, t.random_x2, t.random_y2}) {
    EXPECT_EQ(v, std::floor(v));
    EXPECT_GE(v, -4);
    EXPECT_LE(v, 3);
  }
}

TEST(BossShake, StopsAfterADeathInsideAndHoldsDuringAPause) {
  boss_run b("[tutorial]\ntutorial_on = 0\n[misc]\nmission = 50\n");
  ASSERT_TRUE(b.start());
  b.spawn();
  rt::World& w = b.w();
  ASSERT_TRUE(b.hold_until(870, [&] { return b.tail().shake_amount > 0.1; }, 1000));
  // A pause holds everything where it is.
  std::vector<rt::Instance*> pieces = assembled(w);
  b.r.l.h->release();
  b.r.l.h->run(1);
  testing::tap_on<menu_button_pause>(b.r.l);
  ASSERT_GE(b.r.l.h->run_until([&] { return b.s().pause == 1; }, 10), 0);
  // The positions are taken as they stand, perhaps in the middle of a cycle, so the pause has to
  // keep the offsets as well as the path.
  std::vector<std::pair<double, double>> held;
  for (rt::Instance* i : pieces) held.push_back({i->x, i->y});
  int cracks = w.count<boss_crack>();
  b.r.l.h->run(40);
  for (size_t k = 0; k < pieces.size(); ++k) {
    EXPECT_EQ(pieces[k]->x, held[k].first) << pieces[k]->type_name();
    EXPECT_EQ(pieces[k]->y, held[k].second) << pieces[k]->type_name();
  }
  EXPECT_EQ(w.count<boss_crack>(), cracks) << "no explosion while paused";
  testing::tap_on<menu_button_pause>(b.r.l);
  ASSERT_GE(b.r.l.h->run_until([&] { return b.s().pause == 0; }, 10), 0);
  // The machine dies inside, somewhere in a cycle; the path is followed
  // from the cycle's start.
  std::vector<double> ux, uy;
  // Takes the present places as the path. This is right only at the end of a cycle, when no offset
  // is left in them.
  auto mark_path = [&] {
    ux.clear(), uy.clear();
    for (rt::Instance* i : pieces) ux.push_back(i->x), uy.push_back(i->y);
  };
  auto follow_path = [&] {
    for (size_t k = 0; k < pieces.size(); ++k) ux[k] += pieces[k]->hspeed;
  };
  // This first mark may fall inside a cycle and be off by an offset. It does no harm, because the
  // loop below marks again at each cycle's end.
  mark_path();
  // Cycles last three frames, so 31 frames hold at least ten cycle ends, and the mark is at most a
  // few frames old when the machine dies.
  for (int f = 0; f < 31; ++f) {
    b.hold_at_once(870);
    follow_path();
    if (b.tail().timers.running(boss_body_end::timer::shake_first)) mark_path();
  }
  b.p().hazard_hit(player::Cause::mine);
  ASSERT_EQ(b.p().dying, 1);
  for (int f = 1; f <= 60; ++f) {
    b.r.l.h->run(1);
    follow_path();
    if (f == 1) {
      EXPECT_EQ(b.tail().start_shaking, shaking_state::still);
      EXPECT_EQ(b.tail().shake_amount, 0);
      EXPECT_FALSE(b.audio().playing(snd::sound_boss_crumbling));
    }
    if (f >= 4) {
      EXPECT_EQ(b.tail().flytta_x, 0);
      EXPECT_EQ(b.tail().flytta_y, 0);
    }
    // A cycle under way at the death still has to take its offsets back, so the pieces are
    // compared from the third frame on, although the shake state is already still in the first.
    if (f >= 3) {
      for (size_t k = 0; k < pieces.size(); ++k) {
        ASSERT_EQ(pieces[k]->x, ux[k]) << pieces[k]->type_name() << " frame " << f;
        ASSERT_EQ(pieces[k]->y, uy[k]) << pieces[k]->type_name() << " frame " << f;
      }
    }
  }
}

// The tail's sounds, frame by frame from its creation.
TEST(BossSounds, TheTailsRampsFrameByFrame) {
  // The second pass runs with the sound switch off. The same table then expects 0 in each row,
  // because the volumes are multiplied by sound.
  for (double sound : {1.0, 0.0}) {
    SCOPED_TRACE(sound);
    boss_run b(testing::final_mission_settings(sound == 0 ? "[sound]\nsound_on = 0\n" : ""));
    ASSERT_TRUE(b.start());
    ASSERT_EQ(b.s().sound_toggle, sound);
    b.audio().clear_log();
    b.spawn();
    std::map<int, double> engine, crumbling, drop;
    std::vector<int> drops;
    int blasts = 0;
    // The log keeps growing, and seen remembers how far it was read, so each entry is counted
    // once.
    size_t seen = 0;
    auto read_log = [&] {
      const auto& log = b.audio().log();
      for (; seen < log.size(); ++seen) {
        const rt::AudioLogEntry& e = log[seen];
        if (e.op != rt::AudioLogEntry::Op::play) continue;
        // Relies on the three drop sounds having consecutive numbers. The entry gets the present
        // age, which is right because read_log runs straight after each frame while drops are
        // still being played.
        if (e.sound >= snd::sound_mine_drop1 && e.sound <= snd::sound_mine_drop3) drops.push_back(b.age());
        if (e.sound == snd::sound_boss_exploding) ++blasts;
      }
    };
    while (b.nose().klara_bossen == 0) {
      b.hold_at_once(870);
      int a = b.age();
      engine[a] = b.audio().volume(snd::sound_boss_engine);
      crumbling[a] = b.audio().volume(snd::sound_boss_crumbling);
      drop[a] = b.audio().volume(snd::sound_mine_drop1);
      EXPECT_EQ(b.audio().volume(snd::sound_mine_drop2), drop[a]);
      EXPECT_EQ(b.audio().volume(snd::sound_mine_drop3), drop[a]);
      read_log();
    }
    // These two frames are not read at once. A burst played in them is picked up by the next
    // read_log, which is enough because bursts are counted without their age.
    b.hold_at(870, 2);
    EXPECT_EQ(b.audio().volume(snd::sound_boss_exploding), 0.75) << "set whatever the switch";
    // The tail left running past the win's time.
    while (b.age() < 2400) {
      // The volumes are noted even after the win stops the engine, so the table can follow the
      // ramp down to 0. The crumbling is not noted here, and its last row is at 1700.
      b.r.l.h->run(1);
      engine[b.age()] = b.audio().volume(snd::sound_boss_engine);
      drop[b.age()] = b.audio().volume(snd::sound_mine_drop1);
      read_log();
    }
    EXPECT_EQ(blasts, sound == 1 ? 4 : 0) << "three end segments and the nose";
    double on = sound;
    struct Row {
      int age;
      std::map<int, double>* series;
      double volume;
      const char* what;
    };
    // The rows fit a step every 30 frames. The engine gains 0.04 a step: 0.08 at 30 and, 15 steps
    // later, 0.68 at 480; the next step would give 0.72 and is held at 0.7. The drop gains 0.05 a
    // step up to 0.7 at 390 and then loses 0.1 a step from 0.65 at 420 to 0.05 at 600. Pairs such
    // as 599 and 600 pin the frame of a step.
    for (Row r : {Row{29, &engine, 0, "engine"}, Row{30, &engine, 0.08, "engine"}, Row{480, &engine, 0.68, "engine"},
                  Row{510, &engine, 0.7, "engine"}, Row{1800, &engine, 0.7, "engine"},
                  Row{1830, &engine, 0.68, "engine"}, Row{2310, &engine, 0.04, "engine"},
                  Row{2340, &engine, 0, "engine"}, Row{2399, &engine, 0, "engine"},
                  Row{599, &crumbling, 0, "crumbling"}, Row{600, &crumbling, 0.08, "crumbling"},
                  Row{1170, &crumbling, 0.84, "crumbling"}, Row{1200, &crumbling, 0.85, "crumbling"},
                  Row{1700, &crumbling, 0.85, "crumbling"}, Row{30, &drop, 0.1, "drop"}, Row{390, &drop, 0.7, "drop"},
                  Row{420, &drop, 0.65, "drop"}, Row{600, &drop, 0.05, "drop"}, Row{629, &drop, 0.05, "drop"},
                  Row{630, &drop, 0, "drop"}, Row{2399, &drop, 0, "drop"}}) {
      SCOPED_TRACE(::testing::Message() << r.what << " at " << r.age);
      // Stops with a plain failure if that age was not noted; at() would throw instead.
      ASSERT_TRUE(r.series->count(r.age));
      EXPECT_NEAR(r.series->at(r.age), on * r.volume, 1e-9);
    }
    // One of the three drop sounds every 8 frames from 60 until the level is 0.
    ASSERT_FALSE(drops.empty());
    EXPECT_EQ(drops.front(), 60);
    EXPECT_EQ(drops.back(), 628);
    // From 60 to 628 is 71 gaps of 8. The next drop would fall on 636, after the level reached 0
    // at 630. Drops are logged in the silent pass too, unlike the bursts.
    for (size_t i = 1; i < drops.size(); ++i) EXPECT_EQ(drops[i] - drops[i - 1], 8);
  }
}


// The particles that would only show outside the boss are not made, and the
// cracks stay inside the body.
TEST(BossEffects, MadeOnlyWhereTheBossIs) {
  boss_run b;
  ASSERT_TRUE(b.start());
  b.spawn();
  rt::World& w = b.w();
  double nose = b.nose().x;
  struct Case {
    const char* what;
    bool made;
    bool (*make)(rt::World&, double, double);
    double x, y;
  };
  // create hands back a reference even when the particle does not stay, and alive() tells which it
  // was. The lambdas capture nothing, so they fit the plain function pointer in Case.
  auto spark = [](rt::World& w, double x, double y) { return w.create<sparks_boss>(x, y).alive(); };
  auto bubble = [](rt::World& w, double x, double y) { return w.create<bubble_boss>(x, y).alive(); };
  auto rain = [](rt::World& w, double x, double y) { return w.create<boss_scrap2>(x, y).alive(); };
  // Each limit is tried at its exact value, which is still made, and one unit past it, which is
  // not: 1150 and 1151, 500 and 499, the nose and the nose plus 1.
  for (Case c : {Case{"spark at 1150", true, spark, 1150, 800}, Case{"spark right of 1150", false, spark, 1151, 800},
                 Case{"spark on a wide view", false, spark, 1300, 800}, Case{"bubble at 500", true, bubble, 600, 500},
                 Case{"bubble above 500", false, bubble, 600, 499}, Case{"rain at the nose", true, rain, nose, 800},
                 Case{"rain right of the nose", false, rain, nose + 1, 800}}) {
    EXPECT_EQ(c.make(w, c.x, c.y), c.made) << c.what;
  }
  // The crack's height is held between 780 and 980: 600 is raised to 780, 1100 is lowered to 980,
  // and 780, 900 and 980 stay as they are.
  for (auto [at, held] : {std::pair{600.0, 780.0}, {780.0, 780.0}, {900.0, 900.0}, {980.0, 980.0}, {1100.0, 980.0}}) {
    boss_crack& k = w.create<boss_crack>(192, at);
    EXPECT_EQ(k.y, held) << at;
    EXPECT_EQ(k.image_xscale, -k.image_yscale) << "mirrored";
    EXPECT_GE(k.random_scale, 0.8);
    EXPECT_LT(k.random_scale, 1.2);
  }
  // Under the surface the particles take the depth tint.
  sparks_boss& deep = w.create<sparks_boss>(400, 1040);
  // Sparks and bubbles hand depth_tint a different second value, 640 here and 540 for the bubble,
  // so the expected tint is worked out for each kind.
  EXPECT_EQ(deep.image_blend, depth_tint(1040, 640));
  bubble_boss& bub = w.create<bubble_boss>(400, 1040);
  EXPECT_EQ(bub.image_blend, depth_tint(1040, 540));
}

}  // namespace
}  // namespace game
