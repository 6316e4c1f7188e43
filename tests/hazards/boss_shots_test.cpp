// Pictures of the boss fight for looking at: the approach, the machine
// inside, a segment's blast, the plate, the reward panel and the credits, on
// three displays in both languages. Run with
//   SCRAPDIVE_SHOTS=DIR game_tests --gtest_also_run_disabled_tests --gtest_filter='BossShots.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "boss_scenes.hpp"
#include "extras/logo_credits.hpp"
#include "menus/run_end_buttons.hpp"

namespace game {
namespace {

TEST(BossShots, DISABLED_TheFightFromApproachToCredits) {
  const char* dir = std::getenv("SCRAPDIVE_SHOTS");
  std::string out = dir ? dir : "/tmp";
  struct Look {
    rt::Size display;
    const char* lang;
  };
  for (Look look : {Look{{1280, 720}, "en"}, Look{{2400, 1080}, "sv"}, Look{{1024, 768}, "en"},
                    Look{{1280, 720}, "sv"}}) {
    std::string tag = std::to_string(look.display.w) + "x" + std::to_string(look.display.h) + "_" + look.lang;
    SCOPED_TRACE(tag);
    testing::boss_run b(testing::final_mission_settings(), testing::menu_config(look.display, look.lang));
    ASSERT_TRUE(b.start());
    auto shot = [&](const std::string& name) { EXPECT_TRUE(b.r.l.h->screenshot(out + "/boss_" + tag + "_" + name + ".png")); };
    b.spawn();
    b.hold_at(870, 160);
    shot("1_approach");
    b.hold_at(870, 240);
    shot("2_tail");
    ASSERT_TRUE(b.hold_until(870, [&] { return b.w().count<boss_crack>() >= 6; }, 900));
    shot("3_inside");
    b.hold_at(870, 3);
    shot("3_inside_b");
    // Near the win, at full shake: the still end segments beside the
    // shaking plain segment and nose, over one cycle.
    ASSERT_TRUE(b.hold_until(870, [&] { return b.nose().x < 345; }, 1600));
    for (int k = 0; k < 3; ++k) {
      b.hold_at_once(870);
      shot("3_shaking_" + std::to_string(k));
    }
    ASSERT_TRUE(b.hold_until(870, [&] { return b.nose().klara_bossen == 1; }, 100));
    b.hold_at(870, 9);
    shot("4_blast");
    b.hold_at(870, 50);
    shot("5_plate");
    b.hold_at(870, 120);
    shot("6_reward");
    ASSERT_TRUE(b.hold_until(870, [&] { return b.w().exists<menu_button_to_credits>(); }, 100));
    b.r.l.h->run(2);
    testing::tap_on<menu_button_to_credits>(b.r.l);
    b.r.l.h->run(30);
    shot("7_credits");
  }
}

}  // namespace
}  // namespace game
