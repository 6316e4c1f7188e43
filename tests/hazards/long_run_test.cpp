// A long seeded run flown by a finger that follows the arrow signs: it takes
// pickups and scrap on its way through the media, then leaves through the
// pause menu's exit, and the bank rises by exactly the run's score. The
// world's instance count stays bounded all the while. The air's enemies,
// which the finger does not dodge, are cleared as they come.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "core/menu_button_pause.hpp"
#include "hazards/arrow_signs.hpp"
#include "hazards/enemy_scenes.hpp"
#include "menus/run_end_buttons.hpp"
#include "player/run_scenes.hpp"
#include "rt/ini.hpp"

namespace game {
namespace {

int band(double y) { return y < 640 ? 0 : y < 1124 ? 1 : 2; }

TEST(LongRun, TenThousandFramesTakePickupsAndBankExactlyTheScore) {
  rt::headless::HarnessConfig cfg = testing::menu_config();
  cfg.seed = 17;
  testing::InRun r(testing::kNoTutorial, "", cfg);
  r.l.file("scores.ini", "[scrap]\nscrap_saved = 1000\n");
  ASSERT_TRUE(r.start());
  rt::World& w = r.l.w();
  testing::keep_the_air_clear(w);
  State& s = r.l.s();
  player& p = r.p();
  const double hover[] = {380, 880, 1380};
  int target = 0, peak = 0, late_peak = 0;
  for (int f = 0; f < 10000; ++f) {
    double near = p.x + 250;
    w.each<arrow_down>([&](arrow_down& a) {
      if (a.x < near && band(a.y) == target && target < 2) ++target;
    });
    w.each<arrow_up>([&](arrow_up& a) {
      if (a.x < near && band(a.y) == target && target > 0) --target;
    });
    if (p.y + 8 * p.vspeed > hover[target]) {
      r.l.h->press(640, 420);
    } else {
      r.l.h->release();
    }
    r.l.h->run(1);
    ASSERT_EQ(p.dying, 0) << "caught at frame " << f;
    int live = 0;
    w.each_instance([&](rt::Instance&) { ++live; });
    peak = std::max(peak, live);
    if (f >= 5000) late_peak = std::max(late_peak, live);
  }
  r.l.h->release();
  EXPECT_GT(p.pickups_nuts, 0);
  EXPECT_GT(p.pickups_spring + p.pickups_battery + p.pickups_gas + p.pickups_barrel + p.pickups_safe +
                p.pickups_engine,
            0);
  EXPECT_LT(peak, 1500) << "the world does not fill up";

  double pieces = p.pickups_nuts;  // the machine goes with the room

  // Out through the pause menu.
  ASSERT_GE(testing::tap_on<menu_button_pause>(r.l), 0);
  ASSERT_GE(r.l.h->run_until([&] { return s.pause == 1 && w.exists<menu_button_exit>(); }, 20), 0);
  double score = s.score;
  EXPECT_GT(score, 0);
  ASSERT_GE(testing::tap_on<menu_button_exit>(r.l), 0);
  testing::to_main_menu(r.l);
  EXPECT_EQ(s.scrap_saved, 1000 + score);
  rt::IniFile scores(r.l.h->files().path("scores.ini"));
  EXPECT_EQ(scores.read_number("scrap", "scrap_saved", -1), 1000 + score);
  std::printf("  10000 frames: score %g (%g scrap pieces), peak of %d instances (%d after frame 5000)\n", score,
              pieces, peak, late_peak);
}

}  // namespace
}  // namespace game
