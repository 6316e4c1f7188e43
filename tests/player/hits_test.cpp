// Hits, battery charges, the boost, dying and the end of a run, after a real
// take-off. The enemies here are placed on the machine by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/master.hpp"
#include "core/menu_button_pause.hpp"
#include "core/music_controller.hpp"
#include "core/base/save.hpp"
#include "core/base/sounds.hpp"
#include "extras/achievement_controller.hpp"
#include "extras/result_plates.hpp"
#include "extras/workshop_hints.hpp"
#include "hazards/boss_parts.hpp"
#include "hazards/enemies.hpp"
#include "hazards/enemy_spawners.hpp"
#include "hazards/laser_gates.hpp"
#include "menus/menu_button_upgrade.hpp"
#include "menus/run_end_buttons.hpp"
#include "menus/switches.hpp"
#include "missions/menu_mission_reward.hpp"
#include "player/effects.hpp"
#include "player/gadget_boost.hpp"
#include "rt/ini.hpp"
#include "run_scenes.hpp"

namespace game {
namespace {

using testing::InRun;
using testing::plays;

std::string gadgets(int batteri, int kamikaze) {
  return "[gadgets]\nbatteri = " + std::to_string(batteri) + "\nkamikaze = " + std::to_string(kamikaze) + "\n";
}

// An enemy of type T on the machine, with a picture to collide by.
template <class T>
T& on_machine(InRun& r) {
  player& p = r.p();
  T& e = r.l.w().create<T>(p.x, p.y);
  e.sprite = r.l.w().assets().find_sprite("machine");
  return e;
}

// Keeps an enemy on the machine for n frames, then takes it away.
template <class T>
void contact(InRun& r, int frames) {
  for (int i = 0; i < frames; ++i) {
    r.l.w().destroy_all<T>();
    on_machine<T>(r);
    r.l.h->run(1);
  }
  r.l.w().destroy_all<T>();
}

double l_total(InRun& r) { return r.l.s().total[total_transforms]; }

// Runs until `dying` reaches v; returns the frames it took.
int frames_until_dying(InRun& r, double v, int max = 2000) {
  for (int i = 1; i <= max; ++i) {
    r.l.h->run(1);
    if (r.p().dying >= v) return i;
  }
  return -1;
}

TEST(Hits, ChargeAbsorbsAHitThenInvulnerableForThirtyFrames) {
  InRun r(testing::kNoTutorial, gadgets(1, 0));
  ASSERT_TRUE(r.start());
  player& p = r.p();
  r.l.h->press(640, 420);  // keep flying in the air
  r.l.h->run(5);
  r.l.h->audio().clear_log();
  contact<laser>(r, 1);
  EXPECT_EQ(p.dying, 0);
  EXPECT_EQ(p.temp_gadget_batteri, 0);
  EXPECT_EQ(p.invulnerable, 1);
  EXPECT_EQ(r.l.w().count<machine_hit>(), 1);
  EXPECT_EQ(plays(r.l, snd::sound_dying), 1);
  // The contact lasts: nothing happens until the 30 frames are over, then
  // the next hit is fatal at once.
  int frames = 0;
  while (p.dying == 0 && frames < 40) {
    contact<laser>(r, 1);
    ++frames;
  }
  EXPECT_EQ(frames, 30) << "fatal in the 30th frame after the absorbed hit";
  EXPECT_EQ(r.l.w().count<machine_hit>(), 2) << "one overlay for each hit, none while invulnerable";
  EXPECT_EQ(plays(r.l, snd::sound_dying), 2);
}

TEST(Hits, ThreeChargesThreeHitsTheFourthIsFatal) {
  InRun r(testing::kNoTutorial, gadgets(3, 0));
  ASSERT_TRUE(r.start());
  r.l.h->press(640, 420);
  for (int hit = 1; hit <= 4; ++hit) {
    SCOPED_TRACE(hit);
    contact<mine>(r, 1);
    EXPECT_EQ(r.p().temp_gadget_batteri, std::max(0, 3 - hit));
    EXPECT_EQ(r.p().dying, hit == 4 ? 1 : 0);
    r.l.h->run(31);
  }
}

TEST(Hits, UnfiredTorpedoIsHarmless) {
  InRun r;
  ASSERT_TRUE(r.start());
  for (int i = 0; i < 3; ++i) {
    on_machine<enemy_torpedo>(r).shot = 0;
    r.l.h->run(1);
    r.l.w().destroy_all<enemy_torpedo>();
  }
  EXPECT_EQ(r.p().dying, 0);
  on_machine<enemy_torpedo>(r).shot = 1;
  r.l.h->run(1);
  EXPECT_EQ(r.p().dying, 1);
}

TEST(Hits, GateKillsThroughChargesAndTheArmedBoost) {
  InRun r(testing::kNoTutorial, gadgets(3, 2));
  ASSERT_TRUE(r.start());
  player& p = r.p();
  r.l.h->press(640, 420);
  r.l.h->run(3);
  r.l.w().create<laserball_laser_long>(p.x, p.y);
  r.l.h->run(1);
  ASSERT_EQ(p.dying, 1) << "in the frame of contact";
  EXPECT_EQ(p.temp_gadget_batteri, 3);
  EXPECT_EQ(p.kamikaze, 1) << "the boost only makes the wreck glide";
  EXPECT_EQ(p.hspeed, r.l.s().hastighet7);
  EXPECT_EQ(r.l.w().count<music_controller>(), 0);
  EXPECT_EQ(r.l.w().count<gadget_boost>(), 0);
  EXPECT_EQ(r.l.w().count<sparks>() + r.l.w().count<parts>() + r.l.w().count<explosion_player>(), 25);
  r.l.w().destroy_all<laserball_laser_long>();
  EXPECT_EQ(frames_until_dying(r, 2), 70);
  // The armed boost lets the wreck glide: its lift holds it level.
  EXPECT_LT(std::abs(p.vspeed), 1);
}

// dying 1, then 2 after 70 frames (plus 71 per boost level), then 3 after 90
// more (1 in endless play).
TEST(Hits, DyingTimeline) {
  struct Case {
    int boost, mission;
    int to_plate, to_end;
  } cases[] = {{0, 1, 70, 90}, {1, 1, 71 + 70, 90}, {3, 1, 213 + 70, 90}, {0, 51, 70, 1}, {2, 51, 142 + 70, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "boost " << c.boost << " mission " << c.mission);
    InRun r(std::string(testing::kNoTutorial) + "[misc]\nmission = " + std::to_string(c.mission) +
                "\ndisplayed_aftermath = 1\n",
            gadgets(0, c.boost));
    ASSERT_TRUE(r.start());
    player& p = r.p();
    r.l.h->press(640, 420);
    r.l.h->run(3);
    contact<laser>(r, 1);
    ASSERT_EQ(p.dying, 1);
    if (c.boost > 0) {
      EXPECT_EQ(p.kamikaze, 2);
      EXPECT_DOUBLE_EQ(p.hspeed, 9.0 / c.boost);
      EXPECT_EQ(r.l.w().count<gadget_boost>(), 1);
      EXPECT_TRUE(r.l.h->audio().playing(snd::sound_boost));
    } else {
      EXPECT_EQ(p.hspeed, r.l.s().hastighet4);
    }
    EXPECT_EQ(frames_until_dying(r, 2), c.to_plate);
    EXPECT_EQ(p.kamikaze, 0);
    EXPECT_EQ(r.l.w().count<gadget_boost>(), 0);
    EXPECT_FALSE(r.l.h->audio().playing(snd::sound_boost));
    EXPECT_EQ(frames_until_dying(r, 3), c.to_end);
  }
}

// A falling wreck still changes form and counts its way into the water; the
// distances stop at the mission plate.
TEST(Hits, WreckCountsMediumEntriesButNoDistanceFromThePlate) {
  InRun r;
  ASSERT_TRUE(r.start());
  player& p = r.p();
  contact<laser>(r, 1);
  ASSERT_EQ(p.dying, 1);
  ASSERT_GE(r.l.h->run_until([&] { return p.y >= 700; }, 200), 0);
  EXPECT_EQ(p.times_in_water, 1);
  EXPECT_EQ(p.dive, 1);
  ASSERT_GT(frames_until_dying(r, 2), 0);
  r.l.h->run(1);
  auto distance = [&] {
    double d = 0;
    for (Total t : {total_air_distance, total_water_distance, total_underground_distance}) d += r.l.s().total[t];
    return d;
  };
  // From high in the air the wreck is still in the water at the plate and
  // reaches the ground afterwards.
  double before = distance();
  ASSERT_LT(p.y, 1124);
  ASSERT_EQ(p.times_in_ground, 0);
  ASSERT_GE(r.l.h->run_until([&] { return p.y >= 1130; }, 200), 0);
  r.l.h->run(1);  // the step that sees the new depth
  EXPECT_EQ(p.times_in_ground, 1) << "counted at dying 2";
  EXPECT_EQ(p.digging, 1);
  EXPECT_EQ(distance(), before) << "no distance from the plate on";
}

TEST(Hits, BoostCoversTheSameDistanceAtEveryLevel) {
  for (int k : {1, 2, 3}) {
    SCOPED_TRACE(k);
    InRun r(testing::kNoTutorial, gadgets(0, k));
    ASSERT_TRUE(r.start());
    r.l.h->press(640, 420);
    r.l.h->run(3);
    contact<mine>(r, 1);
    double x0 = r.p().x;
    r.l.h->run(71 * k - 1);
    EXPECT_EQ(r.p().kamikaze, 2) << "still boosting";
    r.l.h->run(1);
    EXPECT_EQ(r.p().kamikaze, 0) << "the blast";
    EXPECT_NEAR(r.p().x - x0, 639, 1e-6);
  }
}

TEST(Hits, DrillThroughASaucerAndASharkTransformsAndThrowsDebris) {
  struct Case {
    bool saucer_contact;
    double y;
    const char* strip;
  } cases[] = {{true, 300, "machine_plane_to_drill"}, {false, 850, "machine_sub_to_drill"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.strip);
    InRun r;
    ASSERT_TRUE(r.start());
    player& p = r.p();
    rt::World& w = r.l.w();
    // Settle in the medium first: in the water the submarine form is shown.
    auto hover = [&](int frames) {
      for (int i = 0; i < frames; ++i) {
        if (p.y > c.y) {
          r.l.h->press(640, 420);
        } else {
          r.l.h->release();
        }
        r.l.h->run(1);
      }
    };
    hover(120);
    double t0 = l_total(r);
    auto debris = [&] { return c.saucer_contact ? w.count<saucer_scrap>() : w.count<enemy_shark_scrap>(); };
    for (int i = 0; i < 4; ++i) {
      if (c.saucer_contact) {
        contact<saucer>(r, 1);
      } else {
        contact<enemy_shark>(r, 1);
      }
      EXPECT_EQ(debris(), i + 1) << "one piece a contact frame";
    }
    EXPECT_EQ(p.drilling, 1);
    EXPECT_EQ(l_total(r), t0 + 1) << "one transform at the first contact";
    EXPECT_EQ(p.timers.get(player::timer::drill_return), 14) << "the drill return 15 frames after the last contact";
    EXPECT_EQ(p.dying, 0);
    hover(15);
    EXPECT_EQ(p.drilling, 0);
    EXPECT_EQ(l_total(r), t0 + 2) << "and one at the drill return";
  }
}

TEST(Hits, BossBodyPushesTheMachineIntoItsBand) {
  InRun r;
  ASSERT_TRUE(r.start());
  player& p = r.p();
  p.x = 1600;  // no flight, so only the push moves it
  p.vspeed = 0;
  p.y = 1020;
  boss_body_straight& b = on_machine<boss_body_straight>(r);
  b.image_yscale = 20;
  r.l.h->run(1);
  EXPECT_EQ(p.y, 1014);
  EXPECT_EQ(p.drilling, 1);
}

TEST(Hits, HudScoreAndMissionPlate) {
  for (int completed : {0, 1}) {
    SCOPED_TRACE(completed);
    InRun r;
    ASSERT_TRUE(r.start());
    State& s = r.l.s();
    s.score = 4321;
    r.l.h->run(1);
    const rt::TextRecord* hud = r.l.h->draws().find_text("4321");
    ASSERT_NE(hud, nullptr);
    if (completed) s.mission = s.mission_current + 1;
    contact<laser>(r, 1);
    ASSERT_EQ(frames_until_dying(r, 2), 70);
    r.l.h->run(1);
    EXPECT_EQ(r.l.h->draws().find_text("4321"), nullptr) << "no score over the plate";
    const char* key = completed ? "text_mission_completed" : "text_mission_failed";
    EXPECT_NE(r.l.h->draws().find_text(s.text(key)), nullptr) << key;
  }
}

TEST(Hits, NoHudScoreDuringTheTutorial) {
  InRun r("");
  ASSERT_TRUE(r.start());
  r.l.s().score = 777;
  r.l.h->run(1);
  EXPECT_EQ(r.l.h->draws().find_text("777"), nullptr);
}

double read(InRun& r, const char* file, const char* section, const char* key) {
  rt::IniFile f(r.l.h->files().path(file));
  return f.read_number(section, key, -1);
}

// The run's score and scrap are saved once, also after two visits to the
// pause menu (each banks a checkpoint).
TEST(EndOfRun, SavesTheScoresAndTheScrapOnce) {
  InRun r;
  r.l.file("scores.ini", "[scores]\nscore_best = 1000\n[scrap]\nscrap_saved = 500\n");
  ASSERT_TRUE(r.start());
  testing::no_collectibles(r.l.w());
  State& s = r.l.s();
  s.score = 1234;
  for (int visit = 0; visit < 2; ++visit) {
    ASSERT_GE(testing::tap_on<menu_button_pause>(r.l), 0);
    r.l.h->run(5);
    ASSERT_EQ(s.pause, 1);
    ASSERT_GE(testing::tap_on<menu_button_pause>(r.l), 0);
    r.l.h->run(5);
    ASSERT_EQ(s.pause, 0);
  }
  ASSERT_EQ(r.l.w().count<enemy_air_spawner>(), 1) << "the run's first spawner";
  contact<laser>(r, 1);
  ASSERT_GT(frames_until_dying(r, 3), 0);
  EXPECT_EQ(r.l.w().count<enemy_air_spawner>() + r.l.w().count<enemy_water_spawner>() +
                r.l.w().count<enemy_drill_spawner>(),
            0);
  EXPECT_EQ(read(r, "scores.ini", "scores", "score_current"), 1234);
  EXPECT_EQ(read(r, "scores.ini", "scores", "score_best"), 1234);
  EXPECT_EQ(read(r, "scores.ini", "scrap", "scrap_saved"), 1734);
  EXPECT_EQ(s.scrap_saved, 1734);
  EXPECT_EQ(s.score, 0);
  EXPECT_EQ(s.score_new_best, 1);
  EXPECT_EQ(r.l.w().count<achievement_controller>(), 0);
  EXPECT_EQ(r.l.w().count<menu_button_pause>(), 0);
  EXPECT_EQ(r.l.w().count<result_screen>(), 1);
  EXPECT_EQ(r.l.w().count<menu_button_upgrade>(), 1);
  EXPECT_EQ(s.meny_hastighet, 0);
  r.l.h->run(2);
  EXPECT_EQ(s.hastighet7, 0) << "the world stands still";
}

TEST(EndOfRun, ScoreEqualToTheBestIsNoNewBest) {
  InRun r;
  r.l.file("scores.ini", "[scores]\nscore_best = 300\n");
  ASSERT_TRUE(r.start());
  testing::no_collectibles(r.l.w());
  r.l.s().score = 300;
  contact<laser>(r, 1);
  ASSERT_GT(frames_until_dying(r, 3), 0);
  EXPECT_EQ(r.l.s().score_new_best, 0);
  EXPECT_EQ(read(r, "scores.ini", "scores", "score_current"), 300);
}

// Replay only while the mission is open; exit leads to the main menu, or to
// the reward panel after a completed mission.
TEST(EndOfRun, ReplayWhileTheMissionIsOpenAndWhereExitLeads) {
  for (bool completed : {false, true}) {
    SCOPED_TRACE(completed);
    InRun r;
    ASSERT_TRUE(r.start());
    State& s = r.l.s();
    if (completed) save_setting(s, &State::mission, "misc", "mission", s.mission_current + 1);
    contact<laser>(r, 1);
    ASSERT_GT(frames_until_dying(r, 3), 0);
    r.l.h->run(1);
    EXPECT_EQ(r.l.w().count<menu_button_replay>(), completed ? 0 : 1);
    ASSERT_EQ(r.l.w().count<menu_button_exit>(), 1);
    testing::tap_on<menu_button_exit>(r.l);
    bool reached = r.l.h->run_until(
                       [&] {
                         return completed ? r.l.w().exists<menu_mission_reward>()
                                          : r.l.w().exists<menu_button_mission>();
                       },
                       300) >= 0;
    EXPECT_TRUE(reached);
    EXPECT_EQ(r.l.w().count<achievement_controller>(), 0);
  }
}

TEST(EndOfRun, HintStatesReplaceReplayAndExit) {
  struct Case {
    int hint;
    int scrap;
    bool hint1, hint2, buttons;
  } cases[] = {{0, 0, false, false, true}, {1, 0, true, false, false}, {3, 100000, false, true, false},
               {3, 0, false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hint);
    InRun r;
    r.l.file("scores.ini", "[scrap]\nscrap_saved = " + std::to_string(c.scrap) + "\n");
    ASSERT_TRUE(r.start());
    r.l.s().visa_hint_workshop = c.hint;
    contact<laser>(r, 1);
    ASSERT_GT(frames_until_dying(r, 3), 0);
    rt::World& w = r.l.w();
    EXPECT_EQ(w.count<menu_hint_workshop>(), c.hint1 ? 1 : 0);
    EXPECT_EQ(w.count<menu_hint_workshop2>(), c.hint2 ? 1 : 0);
    EXPECT_EQ(w.count<fake_pause_buttons>(), (c.hint1 || c.hint2) ? 1 : 0);
    EXPECT_EQ(w.count<menu_button_exit>(), c.buttons ? 1 : 0);
    EXPECT_EQ(w.first<master>()->result_screen_active, c.buttons ? 1 : 0);
    EXPECT_EQ(w.count<menu_button_upgrade>(), 1);
  }
}

// The run's end tests only first levels for the second hint; the workshop
// plate made right after writes the full test over it.
TEST(EndOfRun, NarrowAffordabilityFirstThenTheFullOneInTheFile) {
  InRun r(testing::kNoTutorial,
          "[gadgets]\nskrotmagnet = 3\nkamikaze = 3\nrostgas = 1\nfiskenet = 3\nminor = 3\nvinge = 3\n"
          "batteri = 3\nkulspruta = 3\ntorpeder = 3\nmullvad = 3\n");
  r.l.file("scores.ini", "[scrap]\nscrap_saved = 2000\n");  // rust gas's second level
  ASSERT_TRUE(r.start());
  r.p().temp_gadget_batteri = 0;  // the levels are for the workshop: here the beam is fatal
  contact<laser>(r, 1);
  ASSERT_GT(frames_until_dying(r, 2), 0);
  std::vector<double> written;  // the values the end of the run writes, in order
  rt::IniFile::before_rename_hook() = [&](const std::filesystem::path& tmp) {
    rt::IniFile f(tmp);
    if (f.has_key("tutorial", "afford_new_gadget_on")) {
      double v = f.read_number("tutorial", "afford_new_gadget_on", -1);
      written.push_back(v);
    }
    return true;
  };
  int end = frames_until_dying(r, 3);
  rt::IniFile::before_rename_hook() = nullptr;
  ASSERT_GT(end, 0);
  EXPECT_EQ(written, (std::vector<double>{0, 1}));
  EXPECT_EQ(read(r, "settings.ini", "tutorial", "afford_new_gadget_on"), 1);
}

// A pause menu asked for at dying 1 and built as the plate appears is taken
// away again; the run then ends on time.
TEST(EndOfRun, NoPauseMenuSurvivesIntoTheMissionPlate) {
  InRun r;
  ASSERT_TRUE(r.start());
  contact<laser>(r, 1);
  r.l.h->run(68);
  ASSERT_EQ(r.p().dying, 1);
  testing::tap_on<menu_button_pause>(r.l);  // its request fires as the plate comes
  r.l.h->run(2);
  ASSERT_EQ(r.p().dying, 2);
  ASSERT_EQ(r.l.w().count<menu_button_music>(), 1) << "the menu was built in the plate's frame";
  r.l.h->run(1);
  EXPECT_EQ(r.l.s().pause, 0);
  EXPECT_EQ(r.l.w().count<menu_button_music>(), 0);
  EXPECT_EQ(r.l.w().count<menu_button_exit>(), 0);
  EXPECT_EQ(frames_until_dying(r, 3), 89);
}

TEST(EndOfRun, PauseButtonOnThePlateEndsTheRunNextFrame) {
  InRun r;
  ASSERT_TRUE(r.start());
  contact<laser>(r, 1);
  ASSERT_EQ(frames_until_dying(r, 2), 70);
  r.l.h->run(10);
  testing::tap_on<menu_button_pause>(r.l);
  r.l.h->run(1);
  EXPECT_EQ(r.p().dying, 2);
  r.l.h->run(1);
  EXPECT_EQ(r.p().dying, 3);
}

}  // namespace
}  // namespace game
