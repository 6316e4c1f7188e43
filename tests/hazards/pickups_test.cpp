// Pickups, scrap pieces, balloons and score pop-ups: the kind choice with its
// pity counters and the mission items, the take and the payout, the magnet,
// the pop-ups and the missions the takes complete.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "core/base/sounds.hpp"
#include "core/menu_button_pause.hpp"
#include "hazards/bonus_score.hpp"
#include "hazards/pickup_scenes.hpp"
#include "menus/menu_scenes.hpp"
#include "missions/trackers.hpp"
#include "rt/ini.hpp"

namespace game {
namespace {

using testing::spawner_scene;

// Hands out pointers into the live spawner in the order of the kind numbers, so index i is the
// counter of kind i. Writing through them sets up how due a kind is, and reading them later shows
// the current value. They are good for as long as that spawner exists.
std::array<double*, 6> counters(obsticle_spawner& o) {
  return {&o.since_pickup0, &o.since_pickup1, &o.since_pickup2, &o.since_pickup3, &o.since_pickup4,
          &o.since_pickup5};
}

// A pickup made at (x, y) and left to choose its kind.
int chosen_kind(spawner_scene& r, double x, double y) {
  // The three frames take in the pickup's own kind choice, so a kind read earlier would not be
  // settled. The answer is -1 when no pickup with this serial is left by then.
  pickup& p = r.w().create<pickup>(x, y);
  // Kept because the pickup may be removed during the run, after which the reference must not be
  // used. The serial can still be compared.
  rt::Serial id = p.serial();
  r.run(3);
  int k = -1;
  r.w().each<pickup>([&](pickup& q) {
    if (q.serial() == id) k = static_cast<int>(q.random_pickup);
  });
  // Leaves the spot empty for the next call. Callers ask again at the same place, and a new pickup
  // landing on an old one costs one of the two.
  r.clear_spawned();
  return k;
}

// A kind is due once its counter stands at 6. "Highest" is the kind number and not the count: in
// the third row kind 0 has waited 9 and kind 5 just 6, yet kind 5 is made. The losers go up by one
// like the others, so a 6 becomes a 7 and stays due.
TEST(PickupKind, ADueKindIsForcedTheHighestWinsTheRestStayDue) {
  struct Case {
    std::array<double, 6> before;
    int kind;  // -1: any
    std::array<double, 6> after;  // -1: raised by one, -2: whatever the kind made of it
  };
  const Case cases[] = {
      {{0, 0, 6, 0, 0, 0}, 2, {1, 1, 0, 1, 1, 1}},
      {{0, 0, 6, 0, 7, 0}, 4, {1, 1, 7, 1, 0, 1}},
      {{9, 6, 6, 6, 6, 6}, 5, {10, 7, 7, 7, 7, 0}},
      {{5, 5, 5, 5, 5, 5}, -1, {-2, -2, -2, -2, -2, -2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.before[0] << c.before[1] << c.before[2] << c.before[3] << c.before[4]
                                      << c.before[5]);
    for (int rep = 0; rep < 3; ++rep) {
      // Three seeds per row, so that a forced kind is shown to come whatever the draw gives. A new
      // scene each time also keeps counters from leaking between rows.
      spawner_scene r(40 + rep);
      auto cs = counters(r.sched());
      for (int i = 0; i < 6; ++i) *cs[i] = c.before[i];
      int k = chosen_kind(r, 900, 300);
      if (c.kind >= 0) {
        EXPECT_EQ(k, c.kind);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(*cs[i], c.after[i]) << i;
      } else {
        // With all counters at 5 nothing is due and the draw decides. The kind drawn falls to 0
        // and the other five go from 5 to 6, which makes them due next time. The row's "after"
        // values are not read in this branch.
        ASSERT_GE(k, 0);
        ASSERT_LE(k, 5);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(*cs[i], i == k ? 0 : 6) << i;
      }
    }
  }
}

// Each pickup made in the water first tries for a rod. A failed try raises since_pickup_rod by
// one, a rod sets it to 0, and at 4 the rod is certain, so the counter stays within 0 to 4 over
// the 60 rounds.
TEST(PickupKind, InTheRodMissionAWaterPickupIsARodAfterFourFailedDrawsAtTheLatest) {
  spawner_scene r(5, 3, mission_jigrod);
  r.s().mission_current = mission_jigrod;
  controller_jigrod& c = r.w().create<controller_jigrod>(0, 0);
  obsticle_spawner& o = r.sched();
  int rods = 0;
  for (int n = 0; n < 60; ++n) {
    double before = o.since_pickup_rod;
    auto cs = counters(o);
    // Copies the values, since the pointers in cs would show the counters as they are after the
    // choice and the comparison below would prove nothing.
    std::array<double, 6> kinds{};
    for (int i = 0; i < 6; ++i) kinds[i] = *cs[i];
    // The flag from the last rod is lowered by hand, because while it is up a winning draw makes
    // no rod and the bound of four failures would not hold.
    c.jigrod_spawned = 0;
    int k = chosen_kind(r, 900, 880);
    if (k == pickup::jig_rod) {
      ++rods;
      EXPECT_EQ(o.since_pickup_rod, 0);
      EXPECT_EQ(c.jigrod_spawned, 1);
      for (int i = 0; i < 6; ++i) EXPECT_EQ(*cs[i], kinds[i]) << "a rod leaves the six kinds alone";
    } else {
      EXPECT_LT(before, 4) << "a rod was due";
      EXPECT_EQ(o.since_pickup_rod, before + 1);
    }
    EXPECT_LE(o.since_pickup_rod, 4);
  }
  EXPECT_GT(rods, 10);
  // Rods only in the water.
  EXPECT_NE(chosen_kind(r, 900, 300), pickup::jig_rod);
  EXPECT_NE(chosen_kind(r, 900, 1300), pickup::jig_rod);
}

// Setting the counter to 2 before each round makes the two outcomes tell apart, though neither
// gives a rod. A winning draw stopped by the flag leaves it at 2, and a losing draw makes it 3.
TEST(PickupKind, WhileARodIsFlaggedAWinningDrawMakesNoneButAForcedOneComes) {
  spawner_scene r(6, 3, mission_jigrod);
  r.s().mission_current = mission_jigrod;
  controller_jigrod& c = r.w().create<controller_jigrod>(0, 0);
  obsticle_spawner& o = r.sched();
  int wins = 0;
  for (int n = 0; n < 40; ++n) {
    c.jigrod_spawned = 1;
    o.since_pickup_rod = 2;
    int k = chosen_kind(r, 900, 880);
    EXPECT_NE(k, pickup::jig_rod);
    if (o.since_pickup_rod == 2) ++wins;  // the die came up: no rod, no failure counted
    if (o.since_pickup_rod != 2) {
      EXPECT_EQ(o.since_pickup_rod, 3);
    }
  }
  EXPECT_GT(wins, 3);
  // The other side of the rule: at 4 the draw is skipped over, and the flag with it.
  c.jigrod_spawned = 1;
  o.since_pickup_rod = 4;
  EXPECT_EQ(chosen_kind(r, 900, 880), pickup::jig_rod) << "forced whatever the flag";
  // The flag clears 60 frames after a rod.
  c.jigrod_spawned = 0;
  o.since_pickup_rod = 4;
  chosen_kind(r, 900, 880);  // ends in the frame of its choice
  // The rod itself was already destroyed by chosen_kind, so the flag's 60 frames run on without
  // it. It is still up after 59 and down after one more.
  r.run(59);
  EXPECT_EQ(c.jigrod_spawned, 1);
  r.run(1);
  EXPECT_EQ(c.jigrod_spawned, 0);
}

// The right boot's counter starts at 9, far beyond the 5 that brings it further down, and must
// stay exactly 9. Until the left boot is picked the right one is neither made nor counted as a
// failed try.
TEST(PickupKind, BootsComeUndergroundTheRightOneOnlyAfterTheLeft) {
  spawner_scene r(8, 5, mission_boots);
  r.s().mission_current = mission_boots;
  controller_boots& c = r.w().create<controller_boots>(0, 0);
  obsticle_spawner& o = r.sched();
  o.since_pickup_boot_right = 9;
  int lefts = 0;
  for (int n = 0; n < 30; ++n) {
    c.boot_left_spawned = 0;
    int k = chosen_kind(r, 900, 1300);
    EXPECT_NE(k, pickup::right_boot);
    if (k == pickup::left_boot) ++lefts;
  }
  EXPECT_GT(lefts, 4);
  EXPECT_EQ(o.since_pickup_boot_right, 9);
  // Picking the left boot is what opens the right one. From here a counter of 5 is enough to force
  // it, but still not outside the ground.
  c.boot_left_picked = 1;
  o.since_pickup_boot_right = 5;
  EXPECT_EQ(chosen_kind(r, 900, 1300), pickup::right_boot);
  EXPECT_EQ(c.boot_right_spawned, 1);
  EXPECT_NE(chosen_kind(r, 900, 880), pickup::right_boot) << "not in the water";
}

// Kind 3 is due, so one choice gives counter 3 = 0 and counter 0 = 1. Had both pickups chosen,
// counter 0 would have been raised again or reset by the second choice, and the pair 0 and 1 would
// not come out.
TEST(PickupKind, APickupRemovedInItsFirstTwoFramesChangesNoCounter) {
  spawner_scene r;
  auto cs = counters(r.sched());
  *cs[3] = 6;
  rt::World& w = r.w();
  w.create<pickup>(900, 300);
  w.create<pickup>(905, 300);  // lands on the first, which removes it
  r.run(1);
  EXPECT_EQ(w.count<pickup>(), 1);
  r.run(2);
  EXPECT_EQ(*cs[3], 0) << "one choice made";
  EXPECT_EQ(*cs[0], 1) << "and only one";
}

// ---- the take

struct take_scene : spawner_scene {
  // The pin is applied after a frame has run, so the frames here put the machine at its pinned
  // place before a test reads p().x and p().y to place something on it.
  take_scene() {
    pinned = true;
    run(2);
  }
  // A collectible touched now, its kind set when it has one.
  template <class C>
  C& on_machine(double dx = 20) {
    return w().create<C>(p().x + dx, p().y);
  }
};

// The frames counted from the touch: the touch is step 1, the sound comes in step 4 and the score
// in step 7. The overall total goes up at the touch, while the score and the per-kind counter wait
// for the payout. A machine that is hit collects just as one that is alive.
TEST(PickupTake, ATouchCountsAtOnceSoundsThreeFramesOnAndPaysSixFramesOn) {
  for (double dying : {dying_state::alive, dying_state::hit}) {
    for (int k = 0; k < 6; ++k) {
      SCOPED_TRACE(::testing::Message() << "kind " << k << " dying " << dying);
      take_scene r;
      player& p = r.p();
      p.dying = dying;
      State& s = r.s();
      double total = s.total[total_pickups_collected], score = s.score;
      // Made well away from the machine and given three frames, so its own kind choice is over
      // before the test writes k. Set earlier, k would be overwritten by that choice.
      pickup& it = r.w().create<pickup>(1000, 300);
      r.run(3);
      it.random_pickup = it.image_index = k;
      r.l.h->audio().clear_log();
      it.x = p.x + 20, it.y = p.y;
      r.step();  // the touch
      EXPECT_EQ(s.total[total_pickups_collected], total + 1);
      EXPECT_EQ(it.taken, 1);
      r.run(2);
      EXPECT_EQ(testing::plays(r.l, snd::sound_pickup), 0);
      r.step();
      EXPECT_EQ(testing::plays(r.l, snd::sound_pickup), 1);
      // These are copies in kind order, so the same list has to be read again after the payout.
      double counted[6] = {p.pickups_spring, p.pickups_battery, p.pickups_gas,
                           p.pickups_barrel, p.pickups_safe,    p.pickups_engine};
      EXPECT_EQ(counted[k], 0);
      r.run(2);
      EXPECT_EQ(s.score, score) << "not yet";
      double px = it.x;
      r.step();
      EXPECT_EQ(s.score, score + pickup::points(k));
      double after[6] = {p.pickups_spring, p.pickups_battery, p.pickups_gas,
                         p.pickups_barrel, p.pickups_safe,    p.pickups_engine};
      EXPECT_EQ(after[k], 1);
      EXPECT_EQ(r.w().count<pickup>(), 0);
      // The six types are added up because each value has its own pop-up type. The amount is tied
      // to the kind by the score check above.
      int popups = r.w().count<bonus_score_25>() + r.w().count<bonus_score_30>() + r.w().count<bonus_score_35>() +
                   r.w().count<bonus_score_40>() + r.w().count<bonus_score_45>() + r.w().count<bonus_score_50>();
      EXPECT_EQ(popups, 1);
      (void)px;
    }
  }
}

// Pop-ups made too near an edge are moved in: 120 becomes 150 on the left, and vw + 200 becomes vw
// on the right. The number is drawn relative to the pop-up, with the view's top taken off the
// height.
TEST(PickupTake, APopUpIsHeldToTheScreenAndDrawsItsNumber) {
  spawner_scene r;
  rt::World& w = r.w();
  double vw = w.view().w;
  create_bonus_score(w, 35, 120, 400);
  create_bonus_score(w, 35, vw + 200, 300);
  create_bonus_score(w, 1, 600, 500);
  // The checks by index rely on the pop-ups being visited in the order they were made, so b[0] is
  // the one asked for at 120 and b[1] the one past the right edge.
  std::vector<bonus_score_35*> b;
  w.each<bonus_score_35>([&](bonus_score_35& p) { b.push_back(&p); });
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0]->x, 150);
  EXPECT_EQ(b[1]->x, vw);
  EXPECT_EQ(b[0]->hspeed, -8);
  EXPECT_EQ(b[0]->vspeed, 0);
  r.step();
  EXPECT_EQ(b[0]->x, 142) << "8 a frame to the left, whatever the ground";
  const rt::TextRecord* t = r.l.h->draws().find_text("35");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->halign, rt::HAlign::right);
  EXPECT_EQ(t->x, 142 + 46);
  EXPECT_EQ(t->y, 400 - 22 - w.view().y);
  EXPECT_EQ(t->scale, 0.8);
  EXPECT_NE(r.l.h->draws().find_text("1"), nullptr);
}

// Ten frames are used up before the pause. The 30 paused ones are more than a whole life, so a
// pop-up that aged while paused would be gone. About ten should remain, and the bounds 5 and 12
// leave slack around that.
TEST(PickupTake, APopUpLivesTwentyUnpausedFramesAndHidesWhilePaused) {
  spawner_scene r;
  rt::World& w = r.w();
  r.run(1);
  create_bonus_score(w, 20, 600, 300);
  r.run(10);
  r.toggle_pause();
  ASSERT_EQ(r.s().pause, 1);
  r.run(30);
  EXPECT_EQ(w.count<bonus_score_20>(), 1);
  EXPECT_EQ(r.l.h->draws().find_text("20"), nullptr) << "hidden while paused";
  r.toggle_pause();
  int shown = 0;
  // The cap of 40 ends the loop even if the pop-up does not go, and the upper bound below then
  // fails the test.
  while (w.count<bonus_score_20>() == 1 && shown < 40) {
    r.step();
    if (w.count<bonus_score_20>() == 1) ++shown;
  }
  EXPECT_GE(shown, 5);
  EXPECT_LE(shown, 12);
}

// The state matters at the touch and not at the payout. The early pickup is touched while the
// machine is alive and finishes its take, while the late one lies on the machine for 8 frames,
// longer than the 7 a whole take needs, and stays.
TEST(PickupTake, FromTheMissionPlateTheMachinePassesThroughButATakeBegunBeforePays) {
  take_scene r;
  player& p = r.p();
  State& s = r.s();
  pickup& early = r.on_machine<pickup>();
  r.step();
  ASSERT_EQ(early.taken, 1);
  p.dying = dying_state::plate;
  double score = s.score;
  r.run(6);
  EXPECT_GT(s.score, score) << "the take begun before paid";
  EXPECT_EQ(r.w().count<pickup>(), 0);
  double total = s.total[total_pickups_collected];
  rt::Serial late = r.on_machine<pickup>().serial();
  r.run(8);
  EXPECT_TRUE(r.exists(late)) << "passed through";
  EXPECT_EQ(s.total[total_pickups_collected], total);
}

// Seven frames cover the touch and the six up to the payout. The clink is one of four sounds, so
// their plays are added and must come to one.
TEST(PickupTake, ScrapPaysOneAndABalloonCountsOnlyWhileItsMissionIsOpen) {
  take_scene r;
  player& p = r.p();
  State& s = r.s();
  double score = s.score, total = s.total[total_pickups_collected];
  r.l.h->audio().clear_log();
  r.on_machine<pickup_scrap>();
  r.run(7);
  EXPECT_EQ(s.score, score + 1);
  EXPECT_EQ(p.pickups_nuts, 1);
  EXPECT_EQ(s.total[total_pickups_collected], total) << "scrap is not a pickup";
  EXPECT_EQ(r.w().count<bonus_score_1>(), 1);
  int clinks = 0;
  for (int n : {snd::sound_pickup_scrap1, snd::sound_pickup_scrap2, snd::sound_pickup_scrap3, snd::sound_pickup_scrap4})
    clinks += testing::plays(r.l, n);
  EXPECT_EQ(clinks, 1);

  s.mission = s.mission_current = mission_balloons;
  controller_balloons& c = r.w().create<controller_balloons>(0, 0);
  score = s.score;
  r.on_machine<pickup_balloon>();
  r.run(7);
  EXPECT_EQ(c.balloons_picked, 1);
  EXPECT_EQ(s.score, score) << "no score for a balloon";
  // Moves just the saved next mission on. The tracker is still there and mission_current is
  // unchanged, so this shows that s.mission decides whether a balloon counts.
  s.mission = mission_balloons + 1;
  r.on_machine<pickup_balloon>();
  r.run(7);
  EXPECT_EQ(c.balloons_picked, 1);
}

// The take must run to its end without a tracker to report to. The pickup total goes up by one and
// the boot disappears, with the score left as it was.
TEST(PickupTake, ABootTakenAfterItsTrackerIsGonePaysAndChangesNothingElse) {
  take_scene r;
  State& s = r.s();
  s.mission = s.mission_current = mission_boots;
  r.w().create<controller_boots>(0, 0);
  pickup& b = r.w().create<pickup>(1000, 1300);
  r.run(3);
  b.random_pickup = b.image_index = pickup::right_boot;
  r.w().destroy_all<controller_boots>();
  double total = s.total[total_pickups_collected], score = s.score;
  b.x = r.p().x + 20, b.y = r.p().y;
  r.run(8);
  EXPECT_EQ(s.total[total_pickups_collected], total + 1);
  EXPECT_EQ(s.score, score);
  EXPECT_EQ(r.w().count<pickup>(), 0);
}

// ---- the magnet

TEST(Magnet, PullPerFrameByLevelAndPlace) {
  // The expected pulls follow one rule. Right of 200 the pull is 8 * level * (1 - x / reach), with
  // a reach of 600, 700 or 800 for levels 1 to 3, so level 2 at 400 gives 16 * 3/7 = 48/7. At 200
  // and left of it the pull is a flat 3 * level, which is why 200.001 gives 18 and 200 gives 9 at
  // level 3.
  struct Case {
    double level, x, pull;
  };
  for (Case c : {Case{1, 400, 8.0 / 3}, Case{2, 400, 48.0 / 7}, Case{3, 400, 12}, Case{1, 200.001, 16.0 / 3},
                 Case{2, 200.001, 80.0 / 7}, Case{3, 200.001, 18}, Case{1, 200, 3}, Case{2, 200, 6}, Case{3, 200, 9},
                 Case{3, 50, 9}, Case{0, 400, 0}, Case{1, 600, 0}, Case{2, 700, 0}, Case{3, 800, 0},
                 Case{3, 799, 0.03}}) {
    SCOPED_TRACE(::testing::Message() << "L " << c.level << " x " << c.x);
    EXPECT_NEAR(magnet_pull_speed(c.level, c.x), c.pull, 0.01);
  }
}

TEST(Magnet, PullsPickupsAndScrapTowardTheMachineButNotBalloons) {
  struct Case {
    double level, dying;
    bool pulled;
  };
  // A level that is not a whole 0 to 3 (a damaged save) is no magnet.
  for (Case c : {Case{3, 0, true}, Case{3, 1, true}, Case{3, 2, false}, Case{0, 0, false}, Case{7, 0, false},
                 Case{-1, 0, false}, Case{2.5, 0, false}}) {
    SCOPED_TRACE(::testing::Message() << c.level << " " << c.dying);
    take_scene r;
    r.s().gadget[Gadget::skrotmagnet] = c.level;
    r.p().dying = c.dying;
    // The pull aims 50 to the right of the machine, here (242, 400). For the pickup at (400, 250)
    // that is 158 left and 150 down, about 217.9 away, so a pull of 12 splits into about -8.7
    // across and 8.26 down.
    double tx = r.p().x + 50, ty = r.p().y;
    pickup& p = r.w().create<pickup>(400, ty - 150);
    pickup_scrap& s = r.w().create<pickup_scrap>(500, ty + 150);
    pickup_balloon& b = r.w().create<pickup_balloon>(450, ty - 150);
    r.step();
    // The pull comes on top of the ground's speed, so that is taken off before the sideways part
    // is compared. The balloon keeps the plain ground speed.
    double h7 = r.s().hastighet7;
    EXPECT_NEAR(p.hspeed - h7, c.pulled ? 12 * (tx - 400) / std::hypot(tx - 400, 150) : 0, 1e-6);
    EXPECT_NEAR(p.vspeed, c.pulled ? 12 * 150 / std::hypot(tx - 400, 150) : 0, 1e-6);
    EXPECT_NEAR(s.vspeed, c.pulled ? -3 * 8 * (1 - 500.0 / 800) * 150 / std::hypot(tx - 500, 150) : 0, 1e-6);
    EXPECT_EQ(b.hspeed, h7);
    EXPECT_EQ(b.vspeed, 0);
  }
}

// Uses the plain run scene, since spawner_scene starts after the lift-off. With no player there is
// nothing to pull toward, although level 3 at x 400 would otherwise give 12.
TEST(Magnet, NoPullDuringTheTakeOff) {
  testing::run_scene r;
  r.s().gadget[Gadget::skrotmagnet] = 3;
  r.take_off();
  pickup& p = r.w().create<pickup>(400, 300);
  r.step();
  ASSERT_FALSE(r.w().exists<player>());
  EXPECT_EQ(p.vspeed, 0);
  EXPECT_EQ(p.hspeed, r.s().hastighet7);
}

// ---- the missions the takes complete

double saved_mission(spawner_scene& r) {
  rt::IniFile f(r.l.h->files().path("settings.ini"));
  return f.read_number("misc", "mission", -1);
}

TEST(PickupMission, TheFirstSpringBatteryOrGasCanCompletesTheStockpile) {
  for (int k : {pickup::spring, pickup::battery, pickup::gas_can}) {
    SCOPED_TRACE(k);
    take_scene r;
    State& s = r.s();
    s.mission = s.mission_current = mission_stockpile;
    r.w().create<collector_stockpile>(0, 0);
    // The pause button must exist, because the completion leaves its request for the pause on it.
    r.w().create<menu_button_pause>(r.w().view().w - 70, 68);
    pickup& a = r.w().create<pickup>(1000, 300);
    pickup& b = r.w().create<pickup>(1100, 300);
    r.run(3);
    a.random_pickup = a.image_index = k;
    b.random_pickup = b.image_index = pickup::battery;
    // The payout, and with it the completion, falls in the seventh frame from here. The later
    // counts start there: 7 + 22 = 29 frames with the tracker still present, and one more makes
    // 30.
    a.x = r.p().x + 20, a.y = r.p().y;
    r.run(7);
    EXPECT_EQ(s.mission, mission_stockpile + 1);
    EXPECT_EQ(saved_mission(r), mission_stockpile + 1) << "written at once";
    EXPECT_EQ(r.w().first<menu_button_pause>()->pause_mission_completed, 1);
    b.x = r.p().x + 20, b.y = r.p().y;
    r.run(7);
    EXPECT_EQ(s.mission, mission_stockpile + 1) << "a second changes nothing";
    EXPECT_EQ(r.w().count<collector_stockpile>(), 1);
    r.run(22);
    EXPECT_EQ(r.w().count<collector_stockpile>(), 1);
    r.step();
    EXPECT_EQ(r.w().count<collector_stockpile>(), 0) << "gone 30 frames after the completion";
    r.run(2);
    EXPECT_EQ(s.pause, 1) << "the mission-completed pause";
  }
}

// The barrel is the counterexample: it is taken during the stockpile mission and must leave the
// mission number alone. No tracker is made for that row, so the tracker check at the end concerns
// the other three.
TEST(PickupMission, TheItemsOfTheirMissionsComplete) {
  struct Case {
    int mission, kind;
  };
  for (Case c : {Case{mission_engine, pickup::engine}, Case{mission_secret, pickup::safe},
                 Case{mission_jigrod, pickup::jig_rod}, Case{mission_stockpile, pickup::barrel}}) {
    SCOPED_TRACE(c.mission);
    take_scene r;
    State& s = r.s();
    s.mission = s.mission_current = c.mission;
    if (c.mission == mission_engine) r.w().create<collector_engine>(0, 0);
    if (c.mission == mission_secret) r.w().create<collector_secret>(0, 0);
    if (c.mission == mission_jigrod) r.w().create<controller_jigrod>(0, 0);
    pickup& a = r.w().create<pickup>(1000, 300);
    r.run(3);
    a.random_pickup = a.image_index = c.kind;
    a.x = r.p().x + 20, a.y = r.p().y;
    r.run(7);
    bool completes = c.kind != pickup::barrel;
    EXPECT_EQ(s.mission, c.mission + (completes ? 1 : 0));
    if (c.mission == mission_jigrod) {
      ASSERT_EQ(r.w().count<controller_jigrod>(), 1);
      EXPECT_EQ(r.w().first<controller_jigrod>()->jigrod_picked, 1);
    }
    r.run(30);
    int trackers = r.w().count<collector_engine>() + r.w().count<collector_secret>() + r.w().count<controller_jigrod>();
    EXPECT_EQ(trackers, 0);
  }
}

// For the goal of 50 the count starts at 48, the first piece makes 49, and the next two make 51 in
// a single frame. The mission number must still move by one. No tracker is made, so the completion
// does not depend on one.
TEST(PickupMission, ScrapCompletesMaintenanceOnceAndLotsofboltsAtItsCount) {
  struct Case {
    int mission;
    double goal;
  };
  for (Case c : {Case{mission_maintenance, 50}, Case{mission_lotsofbolts, 172}}) {
    SCOPED_TRACE(c.mission);
    take_scene r;
    State& s = r.s();
    s.mission = s.mission_current = c.mission;
    r.p().pickups_nuts = c.goal - 2;
    r.on_machine<pickup_scrap>(0);
    r.run(7);
    EXPECT_EQ(s.mission, c.mission) << "one short";
    // Two pieces paid in one frame, at the goal and one past it.
    r.on_machine<pickup_scrap>(-40);
    r.on_machine<pickup_scrap>(40);
    r.run(7);
    EXPECT_EQ(r.p().pickups_nuts, c.goal + 1);
    EXPECT_EQ(s.mission, c.mission + 1) << "completed once";
  }
}

// The same completion at 49 + 1 = 50, but with the machine hit: the mission still advances, while
// the pause button gets no request and the game does not pause.
TEST(PickupMission, ACompletionWhileHitAsksNoPauseButItsTrackerGoes) {
  take_scene r;
  State& s = r.s();
  s.mission = s.mission_current = mission_maintenance;
  r.w().create<counter_maintenance>(0, 0);
  r.w().create<menu_button_pause>(r.w().view().w - 70, 68);
  r.p().pickups_nuts = 49;
  r.p().dying = dying_state::hit;
  r.on_machine<pickup_scrap>(0);
  r.run(7);
  EXPECT_EQ(s.mission, mission_maintenance + 1);
  EXPECT_EQ(r.w().first<menu_button_pause>()->pause_mission_completed, 0);
  r.run(30);
  EXPECT_EQ(r.w().count<counter_maintenance>(), 0);
  EXPECT_EQ(s.pause, 0);
}

TEST(PickupMission, EndlessPlayCompletesNothing) {
  take_scene r;
  State& s = r.s();
  s.mission = s.mission_current = mission_eternity;
  // Far past both scrap goals, 50 and 172, so a missing check on the mission would show at the
  // next piece.
  r.p().pickups_nuts = 500;
  for (int k : {pickup::spring, pickup::engine, pickup::safe}) {
    pickup& a = r.w().create<pickup>(1000, 300);
    r.run(3);
    a.random_pickup = a.image_index = k;
    a.x = r.p().x + 20, a.y = r.p().y;
    r.run(7);
  }
  r.on_machine<pickup_scrap>(0);
  r.run(7);
  EXPECT_EQ(s.mission, mission_eternity);
}

// ---- the pictures

TEST(PickupArt, ScrapPiecesStayUnderSeventySixAcrossAtAnyTurn) {
  spawner_scene r;
  const rt::Assets& a = r.w().assets();
  for (const char* name : {"pickup_scrap_sprite", "pickup_scrap_trail_sprite"}) {
    const rt::Sprite& sp = a.sprite(a.sprite_id(name));
    ASSERT_EQ(sp.frame_count, 5);
    for (int f = 0; f < 5; ++f) {
      const rt::Shape& sh = sp.shape(f);
      ASSERT_FALSE(sh.empty);
      double reach = 0;
      for (int y = sh.top; y <= sh.bottom; ++y)
        for (int x = sh.left; x <= sh.right; ++x)
          if (sh.covers(x + 0.5, y + 0.5)) reach = std::max(reach, std::hypot(x + 0.5 - sp.origin_x, y + 0.5 - sp.origin_y));
      EXPECT_LT(2 * reach, 60) << name << " frame " << f;
    }
  }
  // The trail sprite is not drawable yet still has the five shapes measured above, so it serves
  // for its outline and not for a picture.
  EXPECT_FALSE(a.sprite(a.sprite_id("pickup_scrap_trail_sprite")).drawable);
  const rt::Sprite& p = a.sprite(a.sprite_id("pickup_sprite"));
  EXPECT_EQ(p.frame_count, 12);
  EXPECT_EQ(p.w, 89);
  EXPECT_EQ(p.h, 88);
}

}  // namespace
}  // namespace game
