// The air's enemies and the rules every enemy shares: how a saucer dies by
// each cause, its charge and beam, the mines and their chains, the pace, the
// spawn-overlap rule, the debris, and the kind table of the death protocol.
// The scenes are runs whose scheduler holds still, with the machine pinned
// where the test wants it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/base/sounds.hpp"
#include "hazards/bonus_score.hpp"
#include "hazards/enemies.hpp"
#include "hazards/pickup_scenes.hpp"
#include "menus/menu_scenes.hpp"
#include "missions/mission_scenes.hpp"
#include "player/drops.hpp"
#include "player/effects.hpp"
#include "player/run_scenes.hpp"
#include "player/shots.hpp"

namespace game {
namespace {

using testing::plays;

// A held run with the machine pinned at (192, 300) in the air.
struct air_scene : testing::spawner_scene {
  // The pin is set before the one frame run here, so that frame already runs with the machine held
  // at height 300. A test body therefore starts after a frame has passed, not at the room's very
  // first one.
  explicit air_scene(double mission = 2) : spawner_scene(7, 1, mission) {
    pinned = true;
    pin_y = 300;
    run(1);
  }
  // The qualified name matters: a plain w() here would find this function again and recurse
  // without end.
  rt::World& w() { return spawner_scene::w(); }
  // A saucer standing still where it is made.
  saucer& still_saucer(double x, double y) {
    // The own factor multiplies the pace, so 0 leaves the saucer without any motion of its own.
    // Tests can then put a bullet, cloud or mine at fixed coordinates and be sure of the contact.
    saucer& s = w().create<saucer>(x, y);
    s.egenhastighet = 0;
    return s;
  }
  mine& still_mine(double x, double y) {
    mine& m = w().create<mine>(x, y);
    m.egenhastighet = 0;
    return m;
  }
  // Read it before step() to name the frame about to run; after the step, the frame just run is
  // frame() - 1.
  int frame() { return w().room_frame(); }  // the frame run next
};

// ---- saucer deaths

TEST(Saucer, EachCauseSetsTheDelayToItsDeathAndEachDeathCountsAndPaysOnce) {
  // The delay is the number of frames from the killing contact to the frame in which the saucer is
  // gone, and gas marks the cause that must also raise the gas counter.
  struct Case {
    const char* cause;
    int delay;
    bool gas;
  } cases[] = {{"third bullet", 2, false}, {"last life to a lethal cloud", 8, true}, {"the machine", 5, false},
               {"the boost", 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cause);
    air_scene r;
    rt::World& w = r.w();
    player& p = r.p();
    std::string cause = c.cause;
    // For the machine and the boost the saucer is made right on the pinned machine at (192, 300).
    // For the other causes it stands at 700, out of the machine's way, so that nothing but the
    // bullets or clouds can kill it.
    const double sx = cause == "the machine" || cause == "the boost" ? 192 : 700;
    saucer& s = r.still_saucer(sx, 300);
    rt::Serial id = s.serial();
    // The comma joins both assignments under the one if. A boost is the hit state together with
    // the boosting one.
    if (cause == "the boost") p.dying = dying_state::hit, p.kamikaze = kamikaze_state::boosting;
    // Taken before any contact, so that the checks below measure what this one death added.
    double score = r.s().score, total = r.s().total[total_kills_ufos];
    // The killing contact comes in frame `hit`.
    int hit = -1;
    // One new bullet or cloud comes per frame, up to three. With the machine or the boost the
    // first frame run is already the contact, whatever lives are left; otherwise it is the frame
    // that brings the lives to 0.
    for (int i = 0; i < 3 && hit < 0; ++i) {
      if (cause == "third bullet") w.create<bullet>(s.x, s.y);
      if (c.gas) w.create<erosive_gase>(s.x, s.y);
      int f = r.frame();
      r.step();
      if (cause == "the machine" || cause == "the boost") {
        hit = f;
      } else if (s.liv <= 0) {
        hit = f;
      }
    }
    ASSERT_GE(hit, 0);
    ASSERT_EQ(s.dying, enemy_dying_state::dying);
    EXPECT_EQ(p.kills_with_gas, c.gas ? 1 : 0) << "counted at the killing contact";
    // A fourth bullet in the delay takes a life and nothing else.
    double liv = s.liv;
    // A delay of more than 1 leaves a whole frame between contact and death for the extra bullet.
    // In the bullet case the lives are used up by then and drop below 0, which must neither start
    // a second death nor restart the delay.
    if (c.delay > 1) {
      w.create<bullet>(s.x, s.y);
      r.step();
      EXPECT_EQ(s.liv, liv - 1);
      EXPECT_EQ(s.dying, enemy_dying_state::dying);
    }
    while (r.exists(id) && r.frame() < hit + 20) r.step();
    // The loop stops after the step that removed the saucer, so frame() - 1 is the frame of its
    // death. With a contact in frame 4 and a delay of 2 it goes in frame 6, frame() reads 7, and 7
    // - 1 - 4 = 2.
    EXPECT_EQ(r.frame() - 1 - hit, c.delay) << "the death's frame after the contact";
    EXPECT_EQ(p.kills_ufos, 1);
    EXPECT_EQ(r.s().total[total_kills_ufos], total + 1);
    EXPECT_EQ(p.kills_with_gas, c.gas ? 1 : 0);
    EXPECT_EQ(r.s().score, score + 10);
    ASSERT_EQ(w.count<bonus_score_10>(), 1);
    EXPECT_EQ(w.count<saucer_scrap>() >= 10, true) << "its debris";
  }
}

TEST(Saucer, ThePopUpIsHeldWithinTheViewAndNothingIsPaidFromThePlate) {
  // The pop-up's x is held between 150 and 1280: a saucer dying at 100 pays at 150, one at 1500
  // pays at 1280. A pop_x of -1 marks the case that makes no pop-up, with the machine's dying at
  // 2.
  struct Case {
    double x;
    double plate;
    double pop_x;  // where the pop-up was made
  } cases[] = {{100, 0, 150}, {1500, 0, 1280}, {700, 2, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    air_scene r;
    rt::World& w = r.w();
    r.p().dying = c.plate;
    saucer& s = r.still_saucer(c.x, 420);
    s.liv = 1;
    w.create<erosive_gase>(c.x, 420);  // a lethal cloud takes the last life
    double score = r.s().score;
    // The cloud touches in the first of these frames and a gas death takes 8 more, so the saucer
    // dies in the ninth and last.
    r.run(9);
    EXPECT_EQ(r.p().kills_ufos, 1) << "it counts";
    if (c.pop_x < 0) {
      EXPECT_EQ(r.s().score, score);
      EXPECT_EQ(w.count<bonus_score_10>(), 0);
      continue;
    }
    EXPECT_EQ(r.s().score, score + 10);
    bonus_score_10* b = w.first<bonus_score_10>();
    ASSERT_NE(b, nullptr);
    // The pop-up has already moved once in the frame that made it; taking its speed off again
    // gives the place where it was made.
    EXPECT_DOUBLE_EQ(b->x - b->hspeed, c.pop_x);
    EXPECT_EQ(b->y, 420);
  }
}

// ---- saucer fire

TEST(Saucer, ItGlowsOnlyAtAFiringTimerOnScreenAndFiresItsBeamTwentyFramesLater) {
  air_scene r;
  rt::World& w = r.w();
  // Made right of the 1024 edge and left with its own speed, since it has to drift into view
  // during the test.
  saucer& s = w.create<saucer>(1080, 200);
  s.timers.set(saucer::timer::firing_cycle, 1);  // set between frames: it fires in the second
  r.run(2);
  ASSERT_GT(s.x, 1024) << "still off screen at its first firing timer";
  EXPECT_EQ(w.count<saucer_charge>(), 0);
  // A firing timer that runs out off screen is not lost: it is set again for another 30 to 45
  // frames, and the saucer gets its next chance then.
  double next = s.timers.get(saucer::timer::firing_cycle) + 1;
  EXPECT_GE(next, 30);
  EXPECT_LE(next, 45);
  int glow_frame = -1;
  // 60 frames cover the longest wait of 45; the limit turns a glow that never comes into a failed
  // check instead of an endless loop.
  for (int i = 0; i < 60 && glow_frame < 0; ++i) {
    int f = r.frame();
    r.step();
    if (w.count<saucer_charge>() > 0) glow_frame = f;
  }
  ASSERT_GE(glow_frame, 0);
  EXPECT_LT(s.x, 1024);
  EXPECT_EQ(glow_frame, r.frame() - 1);
  saucer_charge& g = *w.first<saucer_charge>();
  EXPECT_NEAR(g.y, s.y + 16, 1e-9);
  EXPECT_NEAR(g.x, s.x, 0.01) << "it moves with its saucer";

  // The beam: 20 frames after the glow, under the belly.
  while (!w.exists<laser>() && r.frame() < glow_frame + 30) r.step();
  EXPECT_EQ(r.frame() - 1, glow_frame + 20);
  EXPECT_EQ(plays(r.l, snd::sound_saucer_fire), 1);
  laser& b = *w.first<laser>();
  EXPECT_NEAR(b.x, s.x, 0.01);
  EXPECT_EQ(b.y, s.y + 50);
}

TEST(Saucer, TheBeamWidensFallsAndBoilsAwayTwoFramesAfterPassingTheSurface) {
  air_scene r;
  rt::World& w = r.w();
  // plays() counts from the audio log, so earlier sounds are cleared first.
  r.l.h->audio().clear_log();
  laser& b = w.create<laser>(700, 400);
  rt::Serial id = b.serial();
  std::vector<double> widths, falls;
  std::vector<int> boiling;  // the frames with a puff and a sound
  int gone = -1;
  double y = b.y;
  for (int i = 0; i < 60 && gone < 0; ++i) {
    int steam_before = w.count<steam_large>();
    int sounds_before = plays(r.l, snd::sound_saucer_vaporize);
    int f = r.frame();
    // Judged by the height before the step: the beam boils in a frame that it begins below 640,
    // not in the one that carries it across.
    bool above = y <= 640;
    r.step();
    // Checked before b is read again, because the reference is of no use once the beam has been
    // destroyed.
    if (!r.exists(id)) {
      gone = f;
      break;
    }
    widths.push_back(b.image_xscale);
    falls.push_back(b.y - y);
    y = b.y;
    bool puffed = w.count<steam_large>() == steam_before + 1;
    bool sounded = plays(r.l, snd::sound_saucer_vaporize) == sounds_before + 1;
    // An equality checks both ways: a puff above the surface fails just as a missing one below it
    // does.
    EXPECT_EQ(puffed, !above) << "frame " << f;
    EXPECT_EQ(sounded, !above) << "frame " << f;
    if (puffed) boiling.push_back(f);
  }
  ASSERT_GE(widths.size(), 4u);
  // The width grows by 0.4 a frame to 1.4 and then shrinks. The beam hangs still in its first
  // frame and falls 40 in its fourth.
  EXPECT_NEAR(widths[0], 0.6, 1e-9);
  EXPECT_NEAR(widths[1], 1.0, 1e-9);
  EXPECT_NEAR(widths[2], 1.4, 1e-9);
  EXPECT_NEAR(widths[3], 1.3, 1e-9) << "then it stretches";
  EXPECT_EQ(falls[0], 0);
  EXPECT_EQ(falls[3], 40);
  ASSERT_EQ(boiling.size(), 2u) << "a puff and a sound in each of its two frames below the surface";
  EXPECT_EQ(boiling[1], boiling[0] + 1);
  EXPECT_EQ(gone, boiling[0] + 2) << "gone two frames after it first passed the surface";

  // Left of x -20 it does not boil and ends at its 50th frame.
  // (Made between frames, a beam takes its first step in the next frame.)
  laser& far = w.create<laser>(-100, 100);
  id = far.serial();
  // Counts the steps the beam was still there after. The step that removes it breaks out
  // uncounted, so 50 means it was missing after the 51st.
  int life = 0;
  r.l.h->audio().clear_log();
  for (int i = 0; i < 80; ++i) {
    r.step();
    if (!r.exists(id)) break;
    ++life;
  }
  EXPECT_EQ(life, 50) << "the frames it was there after";
  EXPECT_EQ(plays(r.l, snd::sound_saucer_vaporize), 0);
}

TEST(Saucer, OneThatStartsDyingMidChargeFiresNothingAndItsGlowAndSoundGo) {
  air_scene r;
  rt::World& w = r.w();
  saucer& s = r.still_saucer(700, 200);
  s.timers.set(saucer::timer::firing_cycle, 1);
  r.run(5);
  ASSERT_EQ(w.count<saucer_charge>(), 1);
  ASSERT_TRUE(r.l.h->audio().playing(snd::sound_saucer_charge));
  // With one life left, a single bullet starts the death while the charge is still running.
  s.liv = 1;
  w.create<bullet>(s.x, s.y);
  r.step();
  ASSERT_EQ(s.dying, enemy_dying_state::dying);
  // The glow and its sound are given one more frame: they go in the frame after the hit, not
  // necessarily in the hit's own.
  r.step();
  EXPECT_EQ(w.count<saucer_charge>(), 0) << "its glow goes";
  EXPECT_FALSE(r.l.h->audio().playing(snd::sound_saucer_charge));
  // Longer than the 20 frames of a charge, so a beam that had survived its saucer's death would
  // have shown by now.
  r.run(30);
  EXPECT_EQ(w.count<laser>(), 0);
  EXPECT_EQ(r.p().kills_ufos, 1);
}

TEST(Saucer, FromTheHitNoChargeStartsButARunningOneFires) {
  air_scene r;
  rt::World& w = r.w();
  saucer& s = r.still_saucer(700, 200);
  s.timers.set(saucer::timer::firing_cycle, 1);
  r.run(3);
  ASSERT_EQ(w.count<saucer_charge>(), 1);
  r.p().dying = dying_state::hit;
  // The glow came in the second of the three frames before, and its beam is due 20 frames later,
  // in the 22nd. 3 + 19 = 22, so the beam is made in the last frame run here.
  r.run(19);
  EXPECT_EQ(w.count<laser>(), 1) << "the charge that was running fires";
  // Long enough for the beam to end and for several waits of 30 to 45 frames to pass, so a new
  // charge would have had its chance.
  r.run(150);
  EXPECT_EQ(w.count<saucer_charge>() + w.count<laser>(), 0) << "and no other comes";
}

// ---- gas and mines

TEST(GasAndMines, ACloudPastItsThirtyFramesSparesASaucerButSetsOffMines) {
  air_scene r;
  rt::World& w = r.w();
  erosive_gase& cloud = w.create<erosive_gase>(700, 400);
  r.run(31);
  ASSERT_EQ(cloud.lethal, lethal_state::spent);
  saucer& s = r.still_saucer(700, 400);
  // All three stand within the cloud, and all must be credited to the gas, none to a neighbour's
  // debris. The saucer among them keeps its full lives through their blasts too.
  for (double dy : {-20.0, 0.0, 20.0}) r.still_mine(700, 400 + dy);
  r.run(8);
  EXPECT_EQ(s.liv, saucer::kLives);
  EXPECT_EQ(r.p().kills_mines, 3);
  EXPECT_EQ(r.p().kills_with_gas, 3);
}

TEST(GasAndMines, ALethalCloudOnADyingSaucerIsSpent) {
  air_scene r;
  rt::World& w = r.w();
  saucer& s = r.still_saucer(700, 400);
  // The delay of 8 keeps the saucer dying, and still there to be touched, when the cloud arrives.
  // The kill already belongs to the bullet, so the cloud is used up without raising the gas
  // counter.
  s.start_death(kill_cause::bullet, 8);
  erosive_gase& cloud = w.create<erosive_gase>(700, 400);
  r.step();
  EXPECT_EQ(cloud.lethal, lethal_state::spent);
  EXPECT_EQ(r.p().kills_with_gas, 0);
}

TEST(GasAndMines, ARowOfMinesGoesOffOneFrameAfterAnotherThroughTheirDebris) {
  air_scene r;
  rt::World& w = r.w();
  std::vector<rt::Serial> row;
  for (int k = 0; k < 5; ++k) row.push_back(r.still_mine(500 + 55 * k, 400).serial());
  // Debris of a shark or a drill passes through mines.
  w.create<enemy_shark_scrap>(500, 400);
  w.create<enemy_drill_scrap>(500, 400);
  r.run(3);
  EXPECT_EQ(r.p().kills_mines, 0);
  w.create<bullet>(500, 400);
  // -1 stands for a mine that has not gone yet, and the first frame it is missing after is kept.
  std::vector<int> gone(row.size(), -1);
  for (int i = 0; i < 20; ++i) {
    int f = r.frame();
    r.step();
    for (size_t k = 0; k < row.size(); ++k)
      if (gone[k] < 0 && !r.exists(row[k])) gone[k] = f;
  }
  // Each goes off one frame after its debris touches it, and the debris
  // flies a frame or two from one mine to the next.
  for (size_t k = 1; k < row.size(); ++k) {
    ASSERT_GE(gone[k], 0) << k;
    EXPECT_GT(gone[k], gone[k - 1]) << "mine " << k;
    EXPECT_LE(gone[k], gone[k - 1] + 2) << "mine " << k;
  }
  EXPECT_EQ(r.p().kills_mines, 5);
  EXPECT_EQ(r.p().kills_indirectly, 4) << "each after the first";
  EXPECT_GE(w.count<bonus_score_5>(), 1);

  // A piece that touches a mine sets it off one frame later.
  mine& m = r.still_mine(700, 200);
  r.run(3);
  // Without motion the piece stays on the mine, so the touch falls in the very next frame.
  w.create<saucer_scrap>(700, 200, rt::Motion{0, 0});
  int touch = r.frame();
  r.step();
  ASSERT_EQ(m.dying, enemy_dying_state::dying);
  rt::Serial id = m.serial();
  r.step();
  EXPECT_FALSE(r.exists(id)) << "gone in frame " << touch + 1;
  EXPECT_EQ(r.p().kills_indirectly, 5);
}

TEST(GasAndMines, TheMachineSetsMinesOffWhenHitOrGracedButNotFromThePlate) {
  struct Case {
    const char* state;
    double dying, invulnerable;
    bool goes_off;
  } cases[] = {{"graced", 0, 1, true}, {"hit", 1, 0, true}, {"plate", 2, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    air_scene r;
    player& p = r.p();
    p.dying = c.dying;
    p.invulnerable = c.invulnerable;
    // Made right on the pinned machine, so they touch from the start and the machine's state alone
    // decides what happens.
    mine& m = r.still_mine(192, 300);
    r.run(3);
    EXPECT_EQ(p.dying, c.dying) << "no hit";
    EXPECT_EQ(p.kills_mines, c.goes_off ? 1 : 0);
    // The mine may be read only in this case; in the others it has gone off and its reference is
    // dead.
    if (!c.goes_off) {
      EXPECT_EQ(m.dying, enemy_dying_state::alive);
    }
  }
}

TEST(GasAndMines, TheFifthMineCompletesDetonateAtOnceAndASixthChangesNothing) {
  for (double plate : {0.0, 2.0}) {
    SCOPED_TRACE(plate);
    testing::MissionRun r(8);
    ASSERT_TRUE(r.start());
    rt::World& w = r.w();
    player& p = r.p();
    testing::no_collectibles(w);  // the score is the mines' alone
    // One short of the goal, so the next mine is the fifth.
    p.kills_mines = 4;
    p.dying = plate;
    r.s().score = 0;
    mine& m = w.create<mine>(900, 200);
    m.egenhastighet = 0;
    w.create<bullet>(900, 200);
    int f = -1;
    for (int i = 0; i < 5 && f < 0; ++i) {
      int frame = r.next_frame();
      r.l.h->run(1);
      if (p.kills_mines == 5) f = frame;
    }
    ASSERT_GE(f, 0);
    EXPECT_EQ(r.s().mission, 9);
    EXPECT_EQ(r.saved_mission(), 9);
    EXPECT_EQ(testing::census_of(w, "counter_detonate"), 0) << "gone in the frame of the fifth";
    EXPECT_EQ(r.s().score, plate == 0 ? 5 : 0) << "nothing is paid from the plate";
    // With the mission already moved on to 9, one more kill must raise the kill count alone and
    // not advance the mission again, in the state or in the saved file.
    mine& sixth = w.create<mine>(900, 200);
    sixth.egenhastighet = 0;
    w.create<bullet>(900, 200);
    r.l.h->run(3);
    EXPECT_EQ(p.kills_mines, 6);
    EXPECT_EQ(r.s().mission, 9);
    EXPECT_EQ(r.saved_mission(), 9);
  }
}

TEST(GasAndMines, AMineMadeOnACollectibleVanishesAndOneOnASaucerFallsBack) {
  air_scene r;
  rt::World& w = r.w();
  for (int k = 0; k < 2; ++k) {
    if (k == 0) w.create<pickup>(700, 400);
    if (k == 1) w.create<pickup_scrap>(700, 400);
    mine& m = w.create<mine>(700, 400);
    rt::Serial id = m.serial();
    r.run(2);
    EXPECT_FALSE(r.exists(id)) << k;
    // Clears the first collectible away, so the second round's mine meets only its own kind.
    r.clear_spawned();
  }
  EXPECT_EQ(r.p().kills_mines, 0) << "uncounted";
  saucer& s = w.create<saucer>(700, 400);
  mine& m = w.create<mine>(700, 400);
  r.step();
  // The mine takes its factor from the saucer it overlaps and is the slower of the two, so they
  // drift apart: a saucer at 1.2 gives a mine at 1.0.
  EXPECT_DOUBLE_EQ(m.egenhastighet, s.egenhastighet / 1.2);
}

// ---- the pace

TEST(Pace, TheOwnFactorTimesThePaceAndOnceTheWorldStopsTheMotionOverTheGround) {
  air_scene r;
  rt::World& w = r.w();
  r.s().hastighet = 7;
  saucer& fast = w.create<saucer>(900, 200);
  fast.egenhastighet = 1;
  r.step();
  EXPECT_NEAR(fast.hspeed, -17.76, 1e-9);
  r.clear_spawned();

  // Made at full ground speed at pace 1, then the world stops.
  r.s().hastighet = 1;
  r.s().visa_tutorial = 1;  // the pace holds still
  saucer& slow = w.create<saucer>(900, 200);
  saucer& quick = w.create<saucer>(900, 400);
  slow.egenhastighet = 0.8;
  quick.egenhastighet = 1.4;
  saucer_charge& glow = w.create<saucer_charge>(600, 200, rt::Motion{12, 180});
  laser& beam = w.create<laser>(600, 100, rt::Motion{12, 180});
  r.s().meny_hastighet = 0;
  r.run(2);
  // At pace 1 the ground runs left at 12 and an enemy at 12 times its factor. With the world
  // stopped the difference remains: 12 - 12 * 0.8 = 2.4 to the right, and 12 - 12 * 1.4 = -4.8 to
  // the left. The glow and the beam moved exactly with the ground, so they come to rest.
  EXPECT_NEAR(slow.hspeed, 2.4, 1e-9);
  EXPECT_NEAR(quick.hspeed, -4.8, 1e-9);
  EXPECT_EQ(glow.hspeed, 0);
  EXPECT_EQ(beam.hspeed, 0);
}

// ---- debris

TEST(Debris, FortyFramesUnderGravityAndTheGrowingPullOrGoneEarlyPastItsBound) {
  air_scene r;
  rt::World& w = r.w();
  r.s().meny_hastighet = 0;
  saucer_scrap& slow = w.create<saucer_scrap>(600, 100, rt::Motion{0, 0});
  rt::Serial id = slow.serial();
  int life = 0;
  double vs = 0;
  for (int i = 0; i < 60; ++i) {
    // Read before the step, since the piece cannot be read after the one that removes it. At the
    // end it holds the speed after 40 frames of falling, 40 * 0.75 = 30.
    vs = slow.vspeed;
    r.step();
    if (!r.exists(id)) break;
    ++life;
  }
  EXPECT_EQ(life, 40) << "the frames it was there after";
  EXPECT_NEAR(vs, 40 * 0.75, 1e-9) << "falling faster by 0.75 every frame";
  // Right of its bound it goes early: the view's width and 20 for the
  // saucer's debris, and 10 for the others.
  double vw = w.view().w;
  // 15 past the edge lies between the two bounds, so the same distance keeps the saucer's piece
  // and removes the other three kinds; 25 is past the wider bound too.
  rt::Serial stays = w.create<saucer_scrap>(vw + 15, 100, rt::Motion{0, 0}).serial();
  rt::Serial past[] = {w.create<saucer_scrap>(vw + 25, 100, rt::Motion{0, 0}).serial(),
                       w.create<mine_scrap>(vw + 15, 100, rt::Motion{0, 0}).serial(),
                       w.create<enemy_shark_scrap>(vw + 15, 700, rt::Motion{0, 0}).serial(),
                       w.create<enemy_drill_scrap>(vw + 15, 1300, rt::Motion{0, 0}).serial()};
  r.step();
  EXPECT_TRUE(r.exists(stays));
  for (rt::Serial id2 : past) EXPECT_FALSE(r.exists(id2));
}

TEST(Debris, SharkDebrisDarkensBelowTheSurfaceToNoDarkerThan180) {
  air_scene r;
  rt::World& w = r.w();
  auto& high = w.create<enemy_shark_scrap>(600, 500, rt::Motion{0, 0});
  auto& deep = w.create<enemy_shark_scrap>(600, 1500, rt::Motion{0, 0});
  auto& grey = w.create<enemy_drill_scrap>(600, 1300, rt::Motion{0, 0});
  r.step();
  EXPECT_EQ(high.image_blend, rt::kWhite);
  EXPECT_EQ(deep.image_blend.g, 180);
  EXPECT_EQ(grey.image_blend, (rt::Rgb{145, 145, 145}));
  // Moved from above the surface to a middling depth, where the shade must lie strictly between
  // white and the floor of 180. Red follows at 0.9 of green, so a green of 200 goes with a red of
  // 180.
  high.y = 900;
  r.step();
  EXPECT_LT(high.image_blend.g, 255);
  EXPECT_GT(high.image_blend.g, 180);
  EXPECT_NEAR(high.image_blend.r, 0.9 * high.image_blend.g, 1e-9);
}

// ---- the kind table: one fixture enemy per kind dies by the shared protocol

template <enemy_kind K>
class test_enemy final : public enemy<test_enemy<K>> {
 public:
  // The kind picks the row of the rule table; apart from it, all the fixture enemies are alike, so
  // differences in counts, sounds and pay come from the table.
  static constexpr enemy_kind kind = K;
  enum class timer { death = 9 };
  static void declare(rt::TypeDecl<test_enemy>& d) { d.name("test_enemy"); }
  void on_timer(int k) override {
    // The base class depends on K, so die() is found only through this->.
    if (static_cast<timer>(k) == timer::death) this->die();
  }
  void death_effects() {}
};

// Kills one enemy of the kind twice over, with the machine flying and with its dying at 2, and
// checks the row's counter, total, sound and points each time. The kill must count in both; only
// the pay may differ.
template <enemy_kind K>
void dies_by_the_table(double points, bool pays_from_the_plate, std::initializer_list<int> sounds, Total total,
                       double player::*kills) {
  for (double plate : {0.0, 2.0}) {
    SCOPED_TRACE(::testing::Message() << rule_of(K).name << " at dying " << plate);
    air_scene r;
    rt::World& w = r.w();
    r.p().dying = plate;
    r.l.h->audio().clear_log();
    double score = r.s().score, t = r.s().total[total];
    auto& e = w.create<test_enemy<K>>(700, 300);
    // The first cause wins: a later call returns false and raises no weapon counter, so the net
    // keeps the kill.
    EXPECT_TRUE(e.start_death(kill_cause::net, 2));
    EXPECT_FALSE(e.start_death(kill_cause::torpedo, 1)) << "no second kill";
    EXPECT_EQ(r.p().kills_with_nets, 1);
    EXPECT_EQ(r.p().kills_with_torpedoes, 0);
    r.run(3);  // armed between frames: 2 frames from the next one
    EXPECT_EQ(r.p().*kills, 1);
    EXPECT_EQ(r.s().total[total], t + 1);
    int heard = 0;
    // The list holds the alternatives a kind may sound, and which one plays is left open. The
    // plays are summed, so exactly one of them must have sounded, once.
    for (int n : sounds) heard += plays(r.l, n);
    EXPECT_EQ(heard, 1) << "one death sound";
    bool paid = plate == 0 || pays_from_the_plate;
    EXPECT_EQ(r.s().score, score + (paid ? points : 0));
  }
}

TEST(EnemyRules, EveryKindCountsSoundsAndPaysByItsRow) {
  const std::initializer_list<int> air = {snd::sound_explosion_air1, snd::sound_explosion_air2,
                                          snd::sound_explosion_air3};
  dies_by_the_table<enemy_kind::saucer>(10, false, air, total_kills_ufos, &player::kills_ufos);
  dies_by_the_table<enemy_kind::mine>(5, false, air, total_kills_mines, &player::kills_mines);
  dies_by_the_table<enemy_kind::enemy_drill>(15, false, air, total_kills_drills, &player::kills_drills);
  // This kind and the jellyfish pay even when the machine's dying is 2; the other four pay nothing
  // then.
  dies_by_the_table<enemy_kind::enemy_bullet>(20, true, air, total_kills_bullets, &player::kills_bullets);
  dies_by_the_table<enemy_kind::enemy_jellyfish>(5, true, {snd::sound_explosion_water3, snd::sound_explosion_water4},
                                                 total_kills_jellyfishes, &player::kills_jellyfishes);
  dies_by_the_table<enemy_kind::enemy_shark>(20, false, {snd::sound_explosion_water1, snd::sound_explosion_water2},
                                             total_kills_sharks, &player::kills_sharks);
}

TEST(EnemyRules, EachCauseRaisesItsWeaponCounter) {
  // A null counter means that the cause has no weapon counter to raise: bullets, the machine and
  // the boost still kill, but code that uses weapon_counter() must check for null before it adds
  // to the member.
  struct Case {
    kill_cause cause;
    double player::*counter;
  } cases[] = {{kill_cause::gas, &player::kills_with_gas},           {kill_cause::ground_mine, &player::kills_with_mines},
               {kill_cause::gadget_drill, &player::kills_with_drills}, {kill_cause::net, &player::kills_with_nets},
               {kill_cause::torpedo, &player::kills_with_torpedoes},   {kill_cause::debris, &player::kills_indirectly},
               {kill_cause::bullet, nullptr},                          {kill_cause::machine, nullptr},
               {kill_cause::boost, nullptr}};
  for (const Case& c : cases) EXPECT_EQ(weapon_counter(c.cause), c.counter);
}

}  // namespace
}  // namespace game
