// What a run starts with: the machine's fields from the bought gadgets, the
// run's mission tracker, the tutorial and the workshop hint's run value.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/base/sounds.hpp"
#include "extras/tutorial_object.hpp"
#include "rt/ini.hpp"
#include "run_scenes.hpp"

namespace game {
namespace {

using testing::InRun;

int census_of(rt::World& w, const std::string& name) {
  for (auto& [n, c] : w.census())
    if (n == name) return c;
  return 0;
}

TEST(RunSetup, GadgetsGiveTheBoostAndTheCharges) {
  struct Case {
    int kamikaze_level, batteri_level;
    double kamikaze, charges;
  } cases[] = {{0, 0, 0, 0}, {1, 3, 1, 3}, {3, 1, 1, 1},
               // levels outside 0..3 in the save: no gadget
               {7, 5, 0, 0}, {-1, 4, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kamikaze_level);
    InRun r(testing::kNoTutorial, "[gadgets]\nkamikaze = " + std::to_string(c.kamikaze_level) +
                                      "\nbatteri = " + std::to_string(c.batteri_level) + "\n");
    ASSERT_TRUE(r.start());
    EXPECT_EQ(r.l.s().gadget[Gadget::kamikaze], c.kamikaze_level) << "the saved level stands";
    EXPECT_EQ(r.p().kamikaze, c.kamikaze);
    EXPECT_EQ(r.p().temp_gadget_batteri, c.charges);
    EXPECT_EQ(r.p().dying, 0);
    EXPECT_EQ(r.p().times_in_air, 1);
    EXPECT_EQ(r.p().times_in_water, 0);
  }
}

TEST(RunSetup, OneTrackerForTheRunsMission) {
  struct Case {
    int mission;
    const char* tracker;  // none for endless play
  } cases[] = {{1, "counter_ufohunt"}, {10, "timer"}, {27, "meter_fuel"}, {50, "meter_final"}, {51, nullptr}};
  static const char* kAll[] = {"counter_ufohunt", "timer", "meter_fuel", "meter_final", "collector_stockpile"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mission);
    InRun r(std::string(testing::kNoTutorial) + "[misc]\nmission = " + std::to_string(c.mission) +
            "\ndisplayed_aftermath = 1\n");
    ASSERT_TRUE(r.start());
    for (const char* t : kAll) EXPECT_EQ(census_of(r.l.w(), t), c.tracker && std::string(t) == c.tracker) << t;
  }
}

TEST(RunSetup, NewPlayerGetsTheTutorialBesideTheTracker) {
  InRun r("");
  ASSERT_TRUE(r.start());
  EXPECT_EQ(r.l.w().count<tutorial_object>(), 1);
  EXPECT_EQ(census_of(r.l.w(), "counter_ufohunt"), 1);
}

TEST(RunSetup, OpenedWorkshopHintReadsThreeForTheRunOnly) {
  for (int state : {0, 1, 2, 4}) {
    SCOPED_TRACE(state);
    InRun r(std::string(testing::kNoTutorial) + "hint_workshop_on = " + std::to_string(state) + "\n");
    ASSERT_TRUE(r.start());
    EXPECT_EQ(r.l.s().visa_hint_workshop, state == 2 ? 3 : state);
    rt::IniFile f(r.l.h->files().path("settings.ini"));
    ASSERT_TRUE(f.loaded());
    EXPECT_EQ(f.read_number("tutorial", "hint_workshop_on", -1), state) << "the file keeps its value";
  }
}

TEST(RunSetup, EngineSoundAndTimersStartWithTheMachine) {
  InRun r;
  r.l.start();
  r.l.h->run(1);
  ASSERT_EQ(testing::take_off(r.l) >= 0, true);
  EXPECT_TRUE(r.l.h->audio().playing(snd::sound_flying_diving));
  player& p = r.p();
  EXPECT_EQ(p.timers.get(player::timer::exhaust_or_drop), 0) << "the first exhaust is due in the next frame";
  EXPECT_EQ(p.timers.get(player::timer::gas_silence), 1);
  EXPECT_EQ(p.timers.get(player::timer::forward_fire), 9);
  EXPECT_TRUE(p.pausable);
}

// A transform strip runs through its three pictures and rests on its last
// (frame 2 forward, frame 0 backward) until the transform ends; the frame
// shown is the whole part of the index, so backward shows 2 only once.
TEST(RunSetup, TransformStripsShowEachPictureTwice) {
  InRun r;
  ASSERT_TRUE(r.start());
  player& p = r.p();
  rt::World& w = r.l.w();
  auto shown = [&] {
    for (const rt::DrawCmd& c : r.l.h->draws().cmds)
      if (c.sprite == p.sprite && c.x == p.x - w.view().x) return c.frame;
    return -1;
  };
  for (double speed : {0.5, -0.5}) {
    SCOPED_TRACE(speed);
    r.l.h->press(640, 420);  // stay in the air, so no medium starts another
    p.y = 300;
    p.start_transform(p.sprites().plane_to_drill, speed > 0 ? 0 : 2, speed);
    std::string frames;
    for (int i = 0; i < 6; ++i) {
      r.l.h->run(1);
      frames += std::to_string(shown());
    }
    EXPECT_EQ(frames, speed > 0 ? "001122" : "211000");
    r.l.h->run(1);
    EXPECT_EQ(p.sprite, p.sprites().machine);
    EXPECT_EQ(p.image_index, speed > 0 ? player::drill : player::plane);
  }
}

}  // namespace
}  // namespace game
