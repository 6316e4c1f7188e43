// The water's enemies: how the shark's lives go to nets and torpedoes, how it
// pays and how the machine drills through it; its torpedo's swelling, firing
// and the sharks that take it along; the jellyfish's spawn overlap, bounce,
// band, slime, re-roll and sting; the depth tint; and the catching mission
// that the third jellyfish completes. The scenes are runs whose scheduler
// holds still, with the machine pinned where the test wants it.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/base/sounds.hpp"
#include "core/menu_button_pause.hpp"
#include "hazards/bonus_score.hpp"
#include "hazards/enemies.hpp"
#include "hazards/pickup_scenes.hpp"
#include "menus/menu_scenes.hpp"
#include "missions/counters.hpp"
#include "missions/mission_completed.hpp"
#include "missions/mission_scenes.hpp"
#include "player/drops.hpp"
#include "player/run_scenes.hpp"
#include "player/shots.hpp"

namespace game {
namespace {

using testing::plays;

// Puts enemies and weapons on chosen spots of a held water run, steps it frame by frame and reads
// the effects: kill counts, score, pop-ups, sounds, and whether a serial still exists. A shark's
// contact and its death lie some frames apart, so its state is read at the contact and the payment
// at the death. Timers are set by hand to fix the frame of an event; one set to n fires after n
// more frames, in the next one. Frame numbers are taken before a step, since the number moves on
// with it. The catching mission uses a mission run instead.
constexpr int mission_catching = mission_of("catching");

// A held run with the machine pinned at (192, 880) in the water.
struct water_scene : testing::spawner_scene {
  // The pin is in place before the first frame runs, so the machine starts at its depth. The sound
  // log is cleared last, so the counts of played sounds in the tests leave out those of the setup.
  explicit water_scene(std::uint64_t seed = 7) : spawner_scene(seed, 1, 2) {
    pinned = true;
    pin_y = 880;
    run(1);
    l.h->audio().clear_log();
  }
  rt::World& w() { return spawner_scene::w(); }
  int frame() { return w().room_frame(); }  // the frame run next
  // A shark that holds its place over the ground and keeps its torpedo.
  enemy_shark& still_shark(double x, double y) {
    enemy_shark& s = w().create<enemy_shark>(x, y);
    s.egenhastighet = 0;
    // A test that wants a launch sets this timer again after the call, which replaces the stop.
    s.timers.stop(enemy_shark::timer::torpedo);
    return s;
  }
  // A jellyfish without drift or re-rolls: it scrolls with the ground.
  enemy_jellyfish& calm_jellyfish(double x, double y) {
    enemy_jellyfish& j = w().create<enemy_jellyfish>(x, y);
    j.random_hspeed = j.hspeed = j.vspeed = 0;
    j.timers.stop(enemy_jellyfish::timer::re_roll);
    return j;
  }
};

// ---- the shark

TEST(Shark, NetsTakeAsManyLivesAsTheirLevelTorpedoesOneAndTheWeaponCountsAtTheKillingContact) {
  struct Case {
    double net_level;
    const char* catches;  // n: a net that has caught nothing yet, s: a spent net, t: a torpedo
    int killing;          // the catch that starts the death, from 1; 0 for none
  } cases[] = {{1, "nnn", 3}, {2, "nn", 2}, {3, "n", 1}, {1, "ttn", 3}, {1, "tnt", 3}, {3, "sss", 0}};
  // The shark has 3 lives. Nets of level 1 take them in three catches, level 2 leaves 1 after the
  // first and kills with the second, level 3 kills at once. In the mixed cases the weapon of the
  // last contact gets the kill: ttn counts for nets, tnt for torpedoes.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.net_level << ", " << c.catches);
    water_scene r;
    rt::World& w = r.w();
    player& p = r.p();
    r.s().gadget[fiskenet] = c.net_level;
    enemy_shark& s = r.still_shark(800, 880);
    rt::Serial id = s.serial();
    double total = r.s().total[total_kills_sharks];
    const std::string catches = c.catches;
    for (size_t k = 0; k < catches.size(); ++k) {
      bool by_net = catches[k] != 't';
      if (by_net) {
        net& n = w.create<net>(s.x, s.y);
        if (catches[k] == 's') n.leathal = leathal_state::used;
      } else {
        w.create<torped>(s.x, s.y);
      }
      r.step();
      bool kill = static_cast<int>(k) + 1 == c.killing;
      SCOPED_TRACE(::testing::Message() << "catch " << k + 1);
      if (kill) {
        EXPECT_EQ(s.dying, enemy_dying_state::dying);
        EXPECT_EQ(p.kills_with_nets, by_net ? 1 : 0) << "counted at the contact";
        EXPECT_EQ(p.kills_with_torpedoes, by_net ? 0 : 1);
        EXPECT_EQ(p.kills_sharks, 0);
        r.step();
        EXPECT_EQ(p.kills_sharks, 0);
        r.step();
        EXPECT_EQ(p.kills_sharks, 1) << "counted at the death, 2 frames after the contact";
        EXPECT_EQ(r.s().total[total_kills_sharks], total + 1);
        EXPECT_FALSE(r.exists(id));
        break;
      }
      EXPECT_EQ(s.dying, enemy_dying_state::alive);
      EXPECT_EQ(p.kills_with_nets + p.kills_with_torpedoes, 0);
    }
    if (c.killing == 0) {
      EXPECT_EQ(s.liv, 3) << "a spent net leaves it whole";
      // Longer than the 2 frames from contact to death, so a late death would show.
      r.run(5);
      EXPECT_TRUE(r.exists(id));
    }
  }
}

TEST(Shark, PaysTwentyWithItsPopUpBeforeThePlateAndCountsAfterIt) {
  for (double plate : {0.0, 1.0, 2.0}) {
    SCOPED_TRACE(plate);
    water_scene r;
    rt::World& w = r.w();
    player& p = r.p();
    p.dying = plate;
    double score = r.s().score;
    enemy_shark& s = r.still_shark(800, 880);
    s.liv = 1;
    w.create<torped>(s.x, s.y);
    // One frame for the contact and two more until the death.
    r.run(3);
    EXPECT_EQ(p.kills_sharks, 1);
    EXPECT_EQ(plays(r.l, snd::sound_explosion_water1) + plays(r.l, snd::sound_explosion_water2), 1);
    // The payment and its pop-up stop at 2, while the kill count, the sound and the 15 scraps come
    // in the three cases alike.
    bool paid = plate < 2;
    EXPECT_EQ(r.s().score, score + (paid ? 20 : 0));
    EXPECT_EQ(w.count<bonus_score_20>(), paid ? 1 : 0);
    EXPECT_EQ(w.count<enemy_shark_scrap>(), 15);
  }
}

TEST(Shark, TheMachineDrillingThroughKillsItFiveFramesAfterTheFirstContactOrTwoWithTheBoost) {
  struct Case {
    const char* machine;
    int delay;
  } cases[] = {{"alive", 5}, {"boosting", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.machine);
    water_scene r;
    player& p = r.p();
    if (std::string(c.machine) == "boosting") p.dying = dying_state::hit, p.kamikaze = kamikaze_state::boosting;
    const double dying = p.dying, score = r.s().score;
    // At 220 it overlaps the machine at 192 from the start, so first is also the frame of the
    // first contact.
    r.still_shark(220, 880);
    int first = r.frame(), died = -1;
    for (int i = 0; i < 10 && died < 0; ++i) {
      int f = r.frame();
      r.step();
      if (p.kills_sharks == 1) died = f;
    }
    // The contact repeats while they overlap. If a later one restarted the wait for the death, the
    // shark would outlive the delay.
    EXPECT_EQ(died, first + c.delay) << "the contact every frame does not put the death off";
    EXPECT_EQ(p.dying, dying) << "the machine is not hurt";
    EXPECT_EQ(r.s().score, score + 20);
  }
}

// ---- its torpedo

TEST(Torpedo, SwellsTwentyFiveFramesUnderTheSharkThenShootsTenFasterForGood) {
  water_scene r;
  rt::World& w = r.w();
  enemy_shark& s = w.create<enemy_shark>(1100, 880);
  s.egenhastighet = 1;
  s.timers.set(enemy_shark::timer::torpedo, 3);  // in the fourth frame run
  r.run(3);
  ASSERT_EQ(w.count<enemy_torpedo>(), 0);
  // Read before the frame of the launch, because the shark moves in that frame too and the torpedo
  // is placed from where it was before.
  double sx = s.x, sy = s.y, launch = s.hspeed;
  r.step();
  ASSERT_EQ(w.count<enemy_torpedo>(), 1);
  enemy_torpedo& t = *w.first<enemy_torpedo>();
  EXPECT_DOUBLE_EQ(t.x, sx - 50 + launch) << "hung at the belly, then moved once";
  EXPECT_DOUBLE_EQ(t.y, sy + 4);
  EXPECT_DOUBLE_EQ(t.hspeed, launch);
  EXPECT_EQ(plays(r.l, snd::sound_saucer_charge), 1);
  std::vector<double> shots;
  // The state is stored before the step, so index 0 holds the one after the torpedo's first frame
  // and index 24 its last growing one, when the speed is still that of the launch.
  for (int i = 0; i < 40; ++i) {
    shots.push_back(t.shot);
    if (i == 24) {
      EXPECT_DOUBLE_EQ(t.hspeed, launch);
      EXPECT_EQ(plays(r.l, snd::sound_saucer_fire), 0);
    }
    r.step();
  }
  // Over 40 entries: 25 growing (0 to 24), 6 stretching (25 to 30), 6 settling (31 to 36), and the
  // last 3 keep the settled value.
  std::vector<double> expected(40, shot_state::settled);
  for (int i = 0; i < 25; ++i) expected[i] = shot_state::growing;
  for (int i = 25; i < 31; ++i) expected[i] = shot_state::stretching;
  for (int i = 31; i < 37; ++i) expected[i] = shot_state::settling;
  EXPECT_EQ(shots, expected) << "as seen after each of its frames, from its first";
  EXPECT_DOUBLE_EQ(t.hspeed, launch - 10);
  EXPECT_EQ(plays(r.l, snd::sound_saucer_fire), 1);
  r.s().meny_hastighet = 0;
  r.run(3);
  EXPECT_DOUBLE_EQ(t.hspeed, launch - 10) << "it keeps its speed once the world stops";
}

TEST(Torpedo, HarmlessToTheMachineUntilFiredThenAHitThatAChargeAbsorbs) {
  water_scene r;
  rt::World& w = r.w();
  player& p = r.p();
  p.temp_gadget_batteri = 1;
  enemy_shark& s = r.still_shark(1000, 880);
  s.timers.set(enemy_shark::timer::torpedo, 1);  // in the frame after the next
  r.step();
  int launched = r.frame();
  r.step();
  ASSERT_EQ(w.count<enemy_torpedo>(), 1);
  enemy_torpedo& t = *w.first<enemy_torpedo>();
  s.destroy();  // the machine is brought to the torpedo, away from its shark
  r.pin_x = t.x, r.pin_y = t.y;
  int hit = -1;
  for (int i = 0; i < 40 && hit < 0; ++i) {
    int f = r.frame();
    r.step();
    // The charge going from 1 to 0 is the sign of the hit; the machine itself stays alive.
    if (p.temp_gadget_batteri == 0) hit = f;
  }
  EXPECT_EQ(hit, launched + 25) << "harmless in its first 25 frames";
  EXPECT_EQ(p.dying, dying_state::alive) << "the charge took it";
}

TEST(Torpedo, ASharkKilledEarlyNeverFiresADyingOneTakesItsUnfiredTorpedoAndAFiredOneFliesOn) {
  struct Case {
    const char* when;
    int launch_in;       // frames to the shark's timer 0
    int kill_after;      // frames run before the killing torpedo is sent
    double machine;      // `dying` of the machine
    bool launched;       // a torpedo was made
    bool flies_on;       // and is still there once the shark is gone
  } cases[] = {{"killed before its timer", 10, 0, 0, false, false},
               {"killed while its torpedo swells", 1, 5, 0, true, false},
               {"killed after its torpedo fired", 1, 27, 0, true, true},
               {"dying when its timer fires", 3, 1, 0, true, false},
               {"the machine hit at its timer", 1, 5, 1, false, false}};
  // A launch_in of 1 launches in the 2nd frame. After 5 frames the torpedo is still in its 25
  // growing frames and goes with the shark; after 27 it has just fired, 25 frames after the
  // launch, and flies on. With launch_in 3 and the contact in frame 2, the launch in frame 4 comes
  // from a shark already dying.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    water_scene r;
    rt::World& w = r.w();
    r.p().dying = c.machine;
    enemy_shark& s = r.still_shark(1000, 880);
    s.timers.set(enemy_shark::timer::torpedo, c.launch_in);
    s.liv = 1;
    rt::Serial id = s.serial();
    r.run(c.kill_after);
    // The dying shark's death is put off so that its last frames can be seen.
    w.create<torped>(s.x + 60, s.y);
    r.step();
    ASSERT_EQ(s.dying, enemy_dying_state::dying);
    // Set after the contact has started the dying, so it replaces the short wait. The death then
    // falls in the 7th frame from here, inside the 8 run next.
    s.timers.set(enemy_shark::timer::death, 6);
    r.run(8);
    ASSERT_FALSE(r.exists(id));
    EXPECT_EQ(plays(r.l, snd::sound_saucer_charge), c.launched ? 1 : 0);
    EXPECT_EQ(w.count<enemy_torpedo>(), c.flies_on ? 1 : 0);
    // In the first case 9 frames have run and the timer of 10 would be due in the 11th, so these
    // 30 go past the moment it would have fired.
    r.run(30);
    EXPECT_EQ(plays(r.l, snd::sound_saucer_charge), c.launched ? 1 : 0) << "it never fires later";
  }
}

TEST(Torpedo, APauseShiftsTheLaunchAndTheFiringByItsLength) {
  auto timing = [](int pause) {
    water_scene r;
    rt::World& w = r.w();
    enemy_shark& s = r.still_shark(1000, 880);
    s.timers.set(enemy_shark::timer::torpedo, 10);
    int start = r.frame(), launched = -1, fired = -1;
    // The pause comes 3 frames in, before the launch, so it shifts both events by the same 100:
    // launch at 10 and firing at 35 become 110 and 135.
    if (pause) {
      r.run(3);
      r.pause_for(pause);
    }
    for (int i = 0; i < 200 && fired < 0; ++i) {
      int f = r.frame();
      r.step();
      enemy_torpedo* t = w.first<enemy_torpedo>();
      if (t && launched < 0) launched = f;
      if (t && t->shot == shot_state::stretching) fired = f;
    }
    return std::pair<int, int>{launched - start, fired - start};
  };
  auto [launch, fire] = timing(0);
  ASSERT_GT(launch, 0);
  EXPECT_EQ(fire - launch, 25);
  auto [launch_p, fire_p] = timing(100);
  EXPECT_EQ(launch_p, launch + 100);
  EXPECT_EQ(fire_p, fire + 100);
}

// ---- the jellyfish

TEST(Jellyfish, MadeOnAPickupAScrapPieceOrASharkItVanishesUncounted) {
  for (const char* on : {"pickup", "pickup_scrap", "enemy_shark"}) {
    SCOPED_TRACE(on);
    water_scene r;
    rt::World& w = r.w();
    std::string what = on;
    if (what == "pickup") w.create<pickup>(800, 880);
    if (what == "pickup_scrap") w.create<pickup_scrap>(800, 880);
    if (what == "enemy_shark") r.still_shark(800, 880);
    double score = r.s().score;
    // Made last, on top of the other, as it is the newcomer that has to go. Just the serial is
    // kept, since a reference would not outlast the removal.
    rt::Serial id = r.calm_jellyfish(800, 880).serial();
    r.run(2);
    EXPECT_FALSE(r.exists(id));
    EXPECT_EQ(r.p().kills_jellyfishes, 0);
    EXPECT_EQ(r.s().score, score);
    EXPECT_EQ(w.count<bonus_score_5>(), 0);
  }
}

TEST(Jellyfish, ABounceTurnsItsDriftAndBlocksTheNextForThirtyFramesEvenOffAShark) {
  water_scene r;
  rt::World& w = r.w();
  pickup& obstacle = w.create<pickup>(900, 800);
  enemy_shark& shark = r.still_shark(900, 1000);
  enemy_jellyfish& j = r.calm_jellyfish(600, 880);
  // It has to be settled first: an overlap right after its making removes it instead of turning
  // it, as the test above shows.
  r.run(3);
  ASSERT_EQ(j.skapad, skapad_state::settled);
  j.random_hspeed = 3, j.vspeed = 2;
  auto onto = [&](rt::Instance& o) { j.x = o.x, j.y = o.y; };
  onto(obstacle);
  r.step();
  EXPECT_EQ(j.fly_bort, fly_bort_state::bounced);
  EXPECT_LT(j.random_hspeed, 0);
  EXPECT_LT(j.vspeed, 0);
  // The bounce is frame 0. Contacts in frames 1 to 29 must not turn it back, and the one in frame
  // 30 does. It is put onto the shark anew before each step, so that the contact does not lapse as
  // it drifts.
  for (int i = 1; i < 30; ++i) {
    onto(shark);
    r.step();
    ASSERT_LT(j.random_hspeed, 0) << "blocked, frame " << i;
    ASSERT_LT(j.vspeed, 0) << "blocked, frame " << i;
  }
  onto(shark);
  r.step();
  EXPECT_GT(j.random_hspeed, 0) << "30 frames on it bounces again";
  EXPECT_GT(j.vspeed, 0);
  EXPECT_EQ(r.p().kills_jellyfishes, 0);
}

TEST(Jellyfish, PushedPastTheBandItStaysOnItsLineWhileItsVerticalDriftDiesAway) {
  struct Case {
    double from, push, line;
  } cases[] = {{710, -8, 700}, {1050, 8, 1060}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    water_scene r;
    enemy_jellyfish& j = r.calm_jellyfish(900, c.from);
    j.vspeed = c.push;
    r.run(3);
    for (int i = 0; i < 60; ++i) {
      r.step();
      // Held on the line in its step, then moved once by what is left of the push.
      ASSERT_NEAR(j.y, c.line + j.vspeed, 1e-9) << i;
    }
    EXPECT_LT(std::fabs(j.vspeed), 0.5);
    // The 3 frames before the loop and the 60 in it make 63 steps of 0.95, which leave about 0.32
    // of a push of 8.
    EXPECT_NEAR(j.vspeed, c.push * std::pow(0.95, 63), 1e-9);
  }
}

TEST(Jellyfish, TrailsADropEverySixFramesThatSinksShrinksToAQuarterAndGoesAfterFifteen) {
  water_scene r;
  rt::World& w = r.w();
  enemy_jellyfish& j = r.calm_jellyfish(1100, 880);
  std::map<rt::Serial, int> born;
  std::map<rt::Serial, double> last_scale;
  std::vector<int> births, lives;
  // Compares the drops now alive with those known. A new serial is recorded with frame f as its
  // birth; a known one that is missing has ended, so its age is stored, its last seen scale is
  // checked and its entry leaves born.
  auto look = [&](int f) {
    std::map<rt::Serial, bool> seen;
    w.each<enemy_jellyfish_blob>([&](enemy_jellyfish_blob& b) {
      seen[b.serial()] = true;
      if (!born.count(b.serial())) {
        born[b.serial()] = f;
        births.push_back(f);
        EXPECT_EQ(b.hspeed, 0) << "it does not scroll";
      }
      last_scale[b.serial()] = b.image_xscale;
    });
    for (auto it = born.begin(); it != born.end();) {
      if (!seen.count(it->first)) {
        lives.push_back(f - it->second);
        EXPECT_NEAR(last_scale[it->first], 0.25, 1e-9) << "a quarter of its size at the end";
        it = born.erase(it);
      } else {
        ++it;
      }
    }
  };
  look(r.frame());  // the first drop, made with the jellyfish before the frame run next
  for (int i = 0; i < 60; ++i) {
    int f = r.frame();
    r.step();
    look(f);
  }
  ASSERT_GE(births.size(), 10u);
  for (size_t k = 1; k < births.size(); ++k) EXPECT_EQ(births[k] - births[k - 1], 6) << k;
  // Drops younger than 15 frames at the end are still alive and not in this list, so it is shorter
  // than the births.
  ASSERT_GE(lives.size(), 6u);
  for (int life : lives) EXPECT_EQ(life, 15);
  j.timers.set(enemy_jellyfish::timer::blob, 1);  // in the frame after the next
  r.step();
  // Set just before the frame of the next drop, so that drop takes the speed of 1 and sinks at 3.
  // The older drops come from a jellyfish at 0, and the maximum picks out the new one.
  j.vspeed = 1;
  r.step();
  double sinking = 0;
  w.each<enemy_jellyfish_blob>([&](enemy_jellyfish_blob& b) { sinking = std::max(sinking, b.vspeed); });
  EXPECT_NEAR(sinking, 2 + 1, 1e-9) << "2 faster than its jellyfish sinks";
}

TEST(Jellyfish, AFailedReRollTakesTheGroundSpeedIntoItsDriftUnlessTheWorldHasStopped) {
  struct Case {
    bool world_stopped;
    double drift;     // its own horizontal drift before the re-roll
    double expected;  // its drift at the end of the frame of a failed re-roll
  } cases[] = {{false, 0, -12 * 0.95}, {true, 2, 2 * 0.95}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.world_stopped ? "stopped" : "at full ground speed");
    water_scene r;
    if (c.world_stopped) r.s().meny_hastighet = 0;
    std::vector<enemy_jellyfish*> all;
    // The outcome of a re-roll varies, so a group of 24 is used to see both kinds. Their depths
    // run from 720 to 1042, inside the band of 700 to 1060.
    for (int k = 0; k < 24; ++k) all.push_back(&r.calm_jellyfish(700 + 20 * k, 720 + 14 * k));
    r.run(3);
    for (enemy_jellyfish* j : all) {
      j->random_hspeed = c.drift, j->vspeed = 0;
      j->image_xscale = j->image_yscale = 1;
      j->timers.set(enemy_jellyfish::timer::re_roll, 1);  // in the frame after the next
    }
    r.step();  // its last step before the re-roll
    r.step();
    int failed = 0;
    for (enemy_jellyfish* j : all) {
      if (j->vspeed != 0) continue;  // a new push
      ++failed;
      // The drift also decays in the frame of the re-roll: at full ground speed 0 turns into -12
      // and then -11.4, and in a stopped world a drift of 2 becomes 1.9.
      EXPECT_NEAR(j->random_hspeed, c.expected, 1e-9);
      if (!c.world_stopped) {
        EXPECT_GT(j->image_xscale, 1.2) << "flat and wide";
        EXPECT_LT(j->image_yscale, 0.8);
      }
    }
    EXPECT_GT(failed, 0);
    EXPECT_LT(failed, 24) << "and some pushed off anew";
  }
}

TEST(Jellyfish, WhatKillsItWhenAndWhatItPays) {
  struct Case {
    const char* by;
    double machine;  // `dying` of the machine
    bool dies;
    double weapon_count;  // kills with nets or torpedoes
  } cases[] = {{"the machine with a charge", 0, true, 0}, {"the falling wreck", 1, true, 0},
               {"the machine with its plate up", 2, false, 0}, {"a torpedo from the plate", 2, true, 1},
               {"a net that caught nothing yet", 0, true, 1},  {"a spent net", 0, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.by);
    water_scene r;
    rt::World& w = r.w();
    player& p = r.p();
    std::string by = c.by;
    p.dying = c.machine;
    p.temp_gadget_batteri = 1;
    double score = r.s().score;
    // Cases whose text begins with "the " are those where the machine itself touches the
    // jellyfish, which is then made on its place at 192. The others happen at 800, away from it.
    bool machine = by.rfind("the ", 0) == 0;
    enemy_jellyfish& j = r.calm_jellyfish(machine ? 192 : 800, 880);
    rt::Serial id = j.serial();
    net* n = nullptr;
    if (by == "a torpedo from the plate") w.create<torped>(j.x, j.y);
    if (by.find("net") != std::string::npos) {
      n = &w.create<net>(j.x, j.y);
      if (by == "a spent net") n->leathal = leathal_state::used;
    }
    r.run(3);
    EXPECT_EQ(!r.exists(id), c.dies);
    EXPECT_EQ(p.kills_jellyfishes, c.dies ? 1 : 0);
    EXPECT_EQ(p.kills_with_nets + p.kills_with_torpedoes, c.weapon_count);
    EXPECT_EQ(r.s().score, score + (c.dies ? 5 : 0)) << "paid whatever the machine's state";
    EXPECT_EQ(w.count<bonus_score_5>(), c.dies ? 1 : 0);
    if (c.dies) {
      EXPECT_EQ(plays(r.l, snd::sound_explosion_water3) + plays(r.l, snd::sound_explosion_water4), 1);
    }
    if (n && by != "a spent net") {
      EXPECT_EQ(n->leathal, leathal_state::used) << "spent on it";
    }
    if (by == "the machine with a charge") {
      EXPECT_EQ(p.temp_gadget_batteri, 0) << "it stings";
      EXPECT_EQ(p.dying, dying_state::alive);
    }
  }
}

// ---- the depth tint

TEST(WaterTint, TheJellyfishFollowsItsDepthEveryStepTheOthersKeepTheirsFromWhereTheyWereMade) {
  water_scene r;
  rt::World& w = r.w();
  enemy_jellyfish& j = r.calm_jellyfish(900, 700);
  enemy_shark& s = r.still_shark(900, 1060);
  enemy_torpedo& t = w.create<enemy_torpedo>(900, 1060);
  enemy_jellyfish_blob& b = w.create<enemy_jellyfish_blob>(900, 700);
  r.step();
  auto near = [](rt::Rgb c, double r0, double g0) {
    EXPECT_NEAR(c.r, r0, 1);
    EXPECT_NEAR(c.g, g0, 1);
    EXPECT_NEAR(c.b, g0, 1);
  };
  near(j.image_blend, 223, 247);
  near(s.image_blend, 181, 201);
  near(t.image_blend, 181, 201);
  near(b.image_blend, 223, 247);
  EXPECT_NEAR(j.darkness, 247.35, 0.01);
  // The depths are swapped after the first step. The jellyfish changes to the colour of 1060,
  // while the shark at 700 stays at 181 and 201 and the drop at 1060 stays at 223 and 247.
  j.y = 1060, s.y = 700, t.y = 700, b.y = 1060;
  r.step();
  near(j.image_blend, 181, 201);
  near(s.image_blend, 181, 201);
  near(t.image_blend, 181, 201);
  near(b.image_blend, 223, 247);
}

// ---- the catching mission

TEST(CatchingMission, TheThirdJellyfishCompletesItInItsFrameAndItsCounterGoesThirtyFramesLater) {
  for (double machine : {0.0, 1.0}) {
    SCOPED_TRACE(machine);
    testing::MissionRun r(mission_catching);
    ASSERT_TRUE(r.start());
    rt::World& w = r.w();
    player& p = r.p();
    ASSERT_EQ(w.count<counter_catching>(), 1);
    // Two kills are given beforehand, so the one torpedo below makes the third.
    p.kills_jellyfishes = 2;
    p.dying = machine;
    w.create<enemy_jellyfish>(900, 880);
    w.create<torped>(900, 880);
    int f = -1;
    for (int i = 0; i < 5 && f < 0; ++i) {
      int frame = r.next_frame();
      r.l.h->run(1);
      if (p.kills_jellyfishes == 3) f = frame;
    }
    ASSERT_GE(f, 0);
    EXPECT_EQ(r.s().mission, mission_catching + 1);
    EXPECT_EQ(r.saved_mission(), mission_catching + 1) << "saved in that frame";
    menu_button_pause& b = r.pause_button();
    // With the machine alive the completion sets the pause button's flag and its toggle timer
    // runs; with the machine hit neither happens, and no panel follows.
    EXPECT_EQ(b.pause_mission_completed, machine == 0 ? 1 : 0);
    EXPECT_EQ(b.timers.running(menu_button_pause::timer::toggle), machine == 0);
    // The next kill changes nothing.
    w.create<enemy_jellyfish>(900, 880);
    w.create<torped>(900, 880);
    r.l.h->run(3);
    EXPECT_EQ(p.kills_jellyfishes, 4);
    // The mission has already moved on by one, so a fourth kill must not advance it again.
    EXPECT_EQ(r.s().mission, mission_catching + 1);
    while (r.next_frame() < f + 30) r.l.h->run(1);
    // The loop stops with frame f + 30 still to run, so the counter is looked at once before that
    // frame and once after it.
    EXPECT_EQ(w.count<counter_catching>(), 1) << "there until its 30th frame";
    r.l.h->run(1);
    EXPECT_EQ(w.count<counter_catching>(), 0) << "gone 30 frames after the completion";
    EXPECT_EQ(w.exists<mission_completed>(), machine == 0) << "with the panel, and no panel while hit";
  }
}

TEST(CatchingMission, TheSameKillsInAnotherMissionCompleteNothing) {
  // The mission just before the catching one: kills are counted there too, but the third must
  // leave both the running and the saved mission as they were.
  testing::MissionRun r(mission_catching - 1);
  ASSERT_TRUE(r.start());
  rt::World& w = r.w();
  r.p().kills_jellyfishes = 2;
  w.create<enemy_jellyfish>(900, 880);
  w.create<torped>(900, 880);
  r.l.h->run(4);
  EXPECT_EQ(r.p().kills_jellyfishes, 3);
  EXPECT_EQ(r.s().mission, mission_catching - 1);
  EXPECT_EQ(r.saved_mission(), mission_catching - 1);
}

}  // namespace
}  // namespace game
