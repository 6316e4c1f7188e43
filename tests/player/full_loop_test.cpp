// The whole loop of a run, played by script: menu, play, a machine held in
// the air until the first change's laser gate takes it, the plate and the
// result screen, replay, a second run that ends the same way, exit, and the
// main menu again with the saved scrap and best score moved by exactly what
// the two runs took on their way.
// SCRAPDIVE_SHOTS=DIR keeps pictures of the wreck, the plate and the results.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "extras/result_plates.hpp"
#include "menus/run_end_buttons.hpp"
#include "player/effects.hpp"
#include "rt/ini.hpp"
#include "run_scenes.hpp"

namespace game {
namespace {

TEST(FullLoop, MenuPlayGateResultsReplayAgainExit) {
  testing::InRun r("[tutorial]\ntutorial_on = 0\nhint_workshop_on = 4\n", "[gadgets]\nkamikaze = 1\n");
  r.l.file("scores.ini", "[scores]\nscore_best = 900\n[scrap]\nscrap_saved = 3000\n");
  const char* dir = std::getenv("SCRAPDIVE_SHOTS");
  auto shot = [&](const std::string& name) {
    if (dir) {
      EXPECT_TRUE(r.l.h->screenshot(std::string(dir) + "/loop_" + name + ".png"));
    }
  };
  ASSERT_TRUE(r.start());
  rt::World& w = r.l.w();
  std::vector<double> scores;  // each run's own score, as its end saved it

  // A run held in the air: the first change leads to the water and its gate
  // sweeps the air.
  auto fly_into_the_gate = [&](const std::string& tag) {
    r.l.h->press(640, 420);
    ASSERT_GE(r.l.h->run_until([&] { return r.p().dying > 0; }, 1500), 0) << "no gate came";
    r.l.h->release();
    r.l.h->run(6);  // the wreck drifts off with the ground, gliding
    EXPECT_GT(w.count<steam_dying>(), 0) << "the wreck smokes";
    shot(tag + "_wreck");
    ASSERT_GE(r.l.h->run_until([&] { return r.p().dying == 2; }, 200), 0);
    r.l.h->run(5);
    shot(tag + "_plate");
    ASSERT_GE(r.l.h->run_until([&] { return r.p().dying == 3; }, 200), 0);
    scores.push_back(r.l.s().score_current);
    r.l.h->run(20);
    EXPECT_EQ(w.count<result_screen>(), 1);
    shot(tag + "_results");
  };
  fly_into_the_gate("1");
  ASSERT_EQ(w.count<menu_button_replay>(), 1);
  testing::tap_on<menu_button_replay>(r.l);

  // The replay starts the next run without a menu.
  ASSERT_GE(r.l.h->run_until([&] { return !w.exists<player>(); }, 100), 0) << "the room restarts";
  ASSERT_GE(r.l.h->run_until([&] { return w.exists<player>(); }, 400), 0);
  EXPECT_EQ(w.count<menu_button_mission>(), 0);
  fly_into_the_gate("2");
  testing::tap_on<menu_button_exit>(r.l);
  testing::to_main_menu(r.l);
  r.l.h->run(10);
  shot("3_menu");

  ASSERT_EQ(scores.size(), 2u);
  double bank = 3000 + scores[0] + scores[1], best = std::max({900.0, scores[0], scores[1]});
  EXPECT_EQ(r.l.s().scrap_saved, bank);
  EXPECT_EQ(r.l.s().score_best, best);
  rt::IniFile file(r.l.h->files().path("scores.ini"));
  EXPECT_EQ(file.read_number("scrap", "scrap_saved", -1), bank);
  EXPECT_EQ(file.read_number("scores", "score_best", -1), best);
}

}  // namespace
}  // namespace game
