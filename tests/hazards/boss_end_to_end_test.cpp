// The final mission played through as one player would: from the main menu
// into a run whose distance is nearly reached, led into the water, into the
// one boss and through it to the win, then the reward panel, the end
// credits, the game-completed plate once, the main menu with the play button
// and an endless run without a tracker or a briefing.
// SCRAPDIVE_SHOTS=DIR keeps pictures of the way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "boss_scenes.hpp"
#include "core/base/sounds.hpp"
#include "extras/logo_credits.hpp"
#include "hazards/arrow_signs.hpp"
#include "hazards/boss_effects.hpp"
#include "hazards/boss_parts.hpp"
#include "hazards/enemy_scenes.hpp"
#include "hazards/enemy_spawners.hpp"
#include "menus/main_menu.hpp"
#include "menus/run_end_buttons.hpp"
#include "menus/screen_buttons.hpp"
#include "missions/menu_mission_description.hpp"
#include "missions/menu_mission_reward.hpp"
#include "missions/meter_final.hpp"
#include "missions/trackers.hpp"
#include "rt/collision.hpp"
#include "rt/ini.hpp"

namespace game {
namespace {

int band(double y) { return y < 640 ? 0 : y < 1124 ? 1 : 2; }

TEST(FinalMission, FromTheMenuThroughTheBossToEndlessPlay) {
  testing::InRun r(testing::final_mission_settings(), "[gadgets]\nbatteri = 2\n");
  r.l.file("scores.ini", "[scores]\nscore_best = 100\n[scrap]\nscrap_saved = 2000\n");
  const char* dir = std::getenv("SCRAPDIVE_SHOTS");
  auto shot = [&](const std::string& name) {
    if (dir) {
      EXPECT_TRUE(r.l.h->screenshot(std::string(dir) + "/final_" + name + ".png"));
    }
  };
  ASSERT_TRUE(r.start());
  rt::World& w = r.l.w();
  State& s = r.l.s();
  testing::keep_the_air_clear(w);  // the finger follows the arrows and dodges nothing
  ASSERT_EQ(s.mission_current, mission_final);
  meter_final* m = w.first<meter_final>();
  ASSERT_NE(m, nullptr);
  m->count = meter_final::kDistance - 20;

  // Led into the water by the arrows: a finger that does what they say.
  player& p = r.p();
  const double hover[] = {380, 880, 1380};
  int target = 0;
  std::set<rt::Serial> bosses;
  auto fly = [&](double at) {
    if (p.y + 8 * p.vspeed > at) {
      r.l.h->press(640, 420);
    } else {
      r.l.h->release();
    }
    r.l.h->run(1);
    w.each<boss_spawner>([&](boss_spawner& b) { bosses.insert(b.serial()); });
    ASSERT_EQ(p.dying, 0) << "room frame " << w.room_frame();
  };
  for (int f = 0; f < 2000 && !w.exists<boss_spawner>(); ++f) {
    double near = p.x + 250;
    w.each<arrow_down>([&](arrow_down& a) {
      if (a.x < near && band(a.y) == target && target < 2) ++target;
    });
    w.each<arrow_up>([&](arrow_up& a) {
      if (a.x < near && band(a.y) == target && target > 0) --target;
    });
    fly(hover[target]);
    if (HasFatalFailure()) return;
  }
  ASSERT_TRUE(w.exists<boss_spawner>()) << "the boss comes with the water";
  EXPECT_EQ(m->distance_reached, distance_reached_state::boss_fight);
  s.score = 777;

  // Into the boss and held inside it by the finger to the win.
  boss_body_end* tail = w.first<boss_body_end>();
  bool inside = false;
  int guard = 0;
  while (w.first<boss_body_front>()->klara_bossen == boss_state::not_beaten && ++guard < 2500) {
    fly(870);
    if (HasFatalFailure()) return;
    if (rt::touches(*tail, p, w.assets())) inside = true;
    if (guard == 250) shot("1_approach");
    if (inside && w.count<boss_crack>() == 8) shot("2_inside");
  }
  EXPECT_TRUE(inside) << "the machine went in through the tail";
  EXPECT_EQ(band(p.y), 1);
  EXPECT_GT(w.count<boss_crack>(), 10) << "explosions went off around it";
  EXPECT_EQ(bosses.size(), 1u) << "exactly one boss";
  EXPECT_EQ(w.count<enemy_water_spawner>(), 0) << "the water spawner left 300 frames after the boss";
  for (int f = 0; f < 10; ++f) fly(870);
  shot("3_blast");
  r.l.h->release();
  ASSERT_GE(r.l.h->run_until([&] { return w.exists<boss_win_sign>(); }, 60), 0);
  r.l.h->run(10);
  shot("4_plate");
  EXPECT_EQ(r.l.h->files().ini_real("settings.ini", "misc", "mission", -1), 51);

  // The reward panel, and from it the end credits.
  // The run's score as the win banks it: 777 and what the machine took on
  // its way in.
  double run_score = s.score;
  ASSERT_GE(r.l.h->run_until([&] {
    if (w.exists<menu_mission_reward_boss>()) return true;
    run_score = s.score;
    return false;
  }, 120), 0);
  EXPECT_GE(run_score, 777);
  EXPECT_EQ(r.l.h->files().ini_real("scores.ini", "scrap", "scrap_saved", -1), 2000 + run_score);
  ASSERT_GE(r.l.h->run_until([&] { return w.exists<menu_button_to_credits>(); }, 70), 0);
  shot("5_reward");
  EXPECT_TRUE(r.l.h->audio().playing(snd::music_end));
  testing::tap_on<menu_button_to_credits>(r.l);
  ASSERT_GE(r.l.h->run_until([&] { return w.exists<end_credits_screen>(); }, 10), 0);
  EXPECT_EQ(w.count<menu_mission_reward_boss>(), 0);
  ASSERT_GE(r.l.h->run_until([&] { return w.exists<menu_button_exit_from_credits>(); }, 70), 0);
  r.l.h->run(2);
  shot("6_credits");
  testing::tap_on<menu_button_exit_from_credits>(r.l);

  // The room restarts into the game-completed plate, once.
  ASSERT_GE(r.l.h->run_until([&] { return w.exists<klarat_spelet>(); }, 30), 0);
  EXPECT_FALSE(r.l.h->audio().playing(snd::music_end));
  EXPECT_EQ(s.score_last, run_score) << "the boss run is the last run";
  EXPECT_EQ(s.score_best, run_score);
  EXPECT_EQ(r.l.h->files().ini_real("settings.ini", "misc", "displayed_aftermath", -1), 1);
  ASSERT_GE(r.l.h->run_until([&] { return w.exists<menu_button_back_from_reward>(); }, 10), 0);
  r.l.h->run(20);
  shot("7_completed");
  testing::tap_on<menu_button_back_from_reward>(r.l);
  ASSERT_GE(r.l.h->run_until([&] { return w.exists<menu_button_play>(); }, 30), 0);
  EXPECT_EQ(w.count<klarat_spelet>(), 0);
  EXPECT_EQ(w.count<menu_button_mission>(), 0) << "the play button in the mission button's place";
  EXPECT_EQ(s.mission_current, mission_eternity);

  // Endless play: no tracker, no briefing.
  testing::tap_on<menu_button_play>(r.l);
  ASSERT_GE(r.l.h->run_until([&] { return w.exists<player>(); }, 400), 0);
  r.l.h->run(60);
  EXPECT_EQ(w.count<meter_final>(), 0);
  EXPECT_EQ(w.count<menu_mission_description>(), 0);
  EXPECT_EQ(w.count<boss_spawner>(), 0);
  EXPECT_EQ(w.count<klarat_spelet>(), 0) << "the plate came once";
}

}  // namespace
}  // namespace game
