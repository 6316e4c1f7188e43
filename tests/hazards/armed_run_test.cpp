// A whole seeded run with every weapon at its third level, flown by a finger
// that does what the arrow signs say and dodges nothing, until a hazard ends
// it (three battery charges see it through the air into every medium): the
// enemies of every medium raise their flags, all six weapons fire, the air's
// enemies die by them and by the machine, and the run ends as runs end, with
// its score banked.
// SCRAPDIVE_SHOTS=DIR keeps pictures of its first kills and of every medium.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "hazards/arrow_finger.hpp"
#include "player/run_scenes.hpp"
#include "rt/ini.hpp"

namespace game {
namespace {

int band(double y) { return testing::arrow_finger::band(y); }

TEST(ArmedRun, EverySixWeaponsAtLevelThreeUntilTheRunEnds) {
  rt::headless::HarnessConfig cfg = testing::menu_config();
  cfg.seed = 23;
  testing::InRun r(testing::kNoTutorial,
                   "[gadgets]\nrostgas = 3\nfiskenet = 3\nminor = 3\nkulspruta = 3\ntorpeder = 3\nmullvad = 3\nbatteri = 3\n", cfg);
  r.l.file("scores.ini", "[scrap]\nscrap_saved = 0\n");
  ASSERT_TRUE(r.start());
  rt::World& w = r.l.w();
  State& s = r.l.s();
  player& p = r.p();
  testing::arrow_finger finger{r.l};
  const std::set<std::string> weapons{"bullet", "erosive_gase", "torped", "net", "gadget_drill", "ground_mine"};
  std::set<std::string> fired;
  std::set<rt::Serial> seen;
  int frames = 0;
  const char* dir = std::getenv("SCRAPDIVE_SHOTS");
  int shots = 0, last_band = -1;
  auto shot = [&](const std::string& name) {
    if (dir && shots < 24) {
      ++shots;
      EXPECT_TRUE(r.l.h->screenshot(std::string(dir) + "/armed_" + std::to_string(frames) + "_" + name + ".png"));
    }
  };
  double kills_ufos = 0, kills_mines = 0, with_gas = 0, indirectly = 0, underground = 0, score = 0;
  for (; frames < 30000 && p.dying < dying_state::ended; ++frames) {
    finger.steer();
    r.l.h->run(1);
    w.each_instance([&](rt::Instance& i) {
      if (seen.insert(i.serial()).second && weapons.count(i.type_name())) fired.insert(i.type_name());
    });
    if (p.kills_mines > kills_mines && p.kills_mines <= 6) shot("mine");
    if (p.kills_ufos > kills_ufos && p.kills_ufos <= 3) shot("saucer");
    if (band(p.y) != last_band && frames % 40 == 20) shot("medium" + std::to_string(band(p.y))), last_band = band(p.y);
    kills_ufos = p.kills_ufos, kills_mines = p.kills_mines, with_gas = p.kills_with_gas;
    indirectly = p.kills_indirectly, underground = p.session_underground_weapons;
    if (p.dying < dying_state::ended) score = s.score;
  }
  r.l.h->release();
  ASSERT_EQ(p.dying, dying_state::ended) << "the run ended";
  EXPECT_EQ(fired, weapons) << "all six weapons fired";
  EXPECT_GT(kills_ufos + kills_mines, 0);
  EXPECT_EQ(s.score_current, score);
  rt::IniFile scores(r.l.h->files().path("scores.ini"));
  EXPECT_EQ(scores.read_number("scrap", "scrap_saved", -1), score) << "banked";
  std::printf("  %d frames: %g saucers, %g mines (%g by gas, %g by debris), %g underground weapons, score %g\n",
              frames, kills_ufos, kills_mines, with_gas, indirectly, underground, score);
}

}  // namespace
}  // namespace game
