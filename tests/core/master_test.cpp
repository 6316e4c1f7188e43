// The run controller: the start scene, the first screen, the take-off and
// the layer speeds.
#include <gtest/gtest.h>

#include <vector>

#include <cmath>

#include "player/machine_overlays.hpp"
#include "core/master.hpp"
#include "core/menu_builders.hpp"
#include "core/menu_button_pause.hpp"
#include "core/base/save.hpp"
#include "extras/logo_credits.hpp"
#include "game_fixture.hpp"
#include "hazards/obsticle_spawner.hpp"
#include "menus/menu_button_upgrade.hpp"
#include "menus/run_end_buttons.hpp"
#include "menus/screen_buttons.hpp"
#include "missions/menu_mission_reward.hpp"
#include "player/player.hpp"
#include "player/steam.hpp"
#include "world/start_scene.hpp"

namespace game {
namespace {

using testing::Launch;

// Runs the game headless and checks, by room frame, what the run controller has built, moved and
// saved. Starting conditions come from a settings file written before start(), or from changing
// the State and restarting the room; begin_drive() begins a take-off directly. A second Launch on
// the same save directory stands for a relaunch and knows only what was saved. Many expected
// values are frame numbers, so an extra run() before a check shifts what it sees.
TEST(Master, StartSceneHasItsEntities) {
  Launch l;
  l.start();
  testing::look_at_room_start(l, [](rt::World& w) {
    struct Case {
      const char* type;
      int count;
    } cases[] = {{"city_start_generator", 1}, {"base_propeller", 1}, {"base_0", 1}, {"cloud1", 2}, {"cloud3", 3},
                 {"kajkant", 4},              {"water_4", 3},        {"mist", 1},   {"dirt4", 5},  {"dirt_tile", 3}};
    auto census = w.census();
    for (const Case& c : cases) {
      // A type that the census does not list leaves n at 0, so a missing entity fails with its
      // name and count.
      int n = 0;
      for (auto& [name, k] : census)
        if (name == c.type) n = k;
      EXPECT_EQ(n, c.count) << c.type;
    }
    EXPECT_EQ(w.first<base_magnet>()->x, 439);
    EXPECT_NEAR(w.first<base_magnet>()->y, 285, 1) << "placed at 285";
    EXPECT_EQ(w.count<machine_animation>(), 1);
    EXPECT_EQ(w.count<machine_propeller>(), 1);
  });
  EXPECT_NEAR(l.w().first<base_magnet>()->y, 285.4, 1e-9) << "its first step and move in the room's first frame";
}

TEST(Master, ScrollFactorAtTheQuayDependsOnTheSavedMission) {
  for (auto [mission, m] : {std::pair{49.0, 0.2}, {50.0, 0.4}, {51.0, 0.4}}) {
    SCOPED_TRACE(mission);
    Launch l;
    l.file("settings.ini", "[misc]\nmission=" + std::to_string(static_cast<int>(mission)) + "\ndisplayed_aftermath=1\n");
    l.start();
    l.h->run(2);
    EXPECT_DOUBLE_EQ(l.s().meny_hastighet, m);
    // 12 x 0.2 = 2.4 gives -2, and 12 x 0.4 = 4.8 gives -5.
    EXPECT_EQ(l.s().hastighet7, -std::round(12 * m));
    EXPECT_EQ(l.s().hastighet, 1);
  }
}

TEST(Master, LayerSpeedsTable) {
  struct Case {
    // h2 keeps its fraction (-3 x 0.2 = -0.6), while the other speeds are whole numbers. That is
    // why h2 alone is compared with a tolerance for floating-point error.
    double m, h2, h3, h4, h5, h6, h7;
  } cases[] = {{0.2, -0.6, -1, -1, -1, -2, -2}, {0.4, -1.2, -2, -2, -3, -4, -5}, {1, -3, -4, -5, -7, -9, -12},
               {0, 0, 0, 0, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m);
    State s;
    s.meny_hastighet = c.m;
    set_layer_speeds(s);
    EXPECT_DOUBLE_EQ(s.hastighet2, c.h2);
    EXPECT_EQ(s.hastighet3, c.h3);
    EXPECT_EQ(s.hastighet4, c.h4);
    EXPECT_EQ(s.hastighet5, c.h5);
    EXPECT_EQ(s.hastighet6, c.h6);
    EXPECT_EQ(s.hastighet7, c.h7);
    if (c.m == 0) {
      // The sign bit has to be tested by itself, because -0 == 0 holds and the comparison above
      // would accept either.
      EXPECT_FALSE(std::signbit(s.hastighet7)) << "a standing world reads 0, not -0";
    }
  }
}

// The run controller takes its first step in the room's first frame: it
// sinks for 55 frames from there, then rises for 56.
TEST(Master, TheFirstSinkLastsFiftyFiveFramesFromTheRoomsFirstFrame) {
  Launch l;
  l.start();
  std::vector<double> y;
  for (int f = 0; f < 112; ++f) {
    l.h->run(1);
    y.push_back(l.w().first<master>()->y);
  }
  EXPECT_NEAR(y[0], 520 + 0.475, 1e-9) << "its first step set the sink before the first move";
  // y[0] already contains the first move down, so 54 differences remain of the 55 sinking frames;
  // the 56 rising ones follow as 55 to 110.
  for (int f = 1; f < 55; ++f) EXPECT_NEAR(y[f] - y[f - 1], 0.475, 1e-9) << "frame " << f;
  for (int f = 55; f < 111; ++f) EXPECT_NEAR(y[f] - y[f - 1], -0.475, 1e-9) << "frame " << f;
  EXPECT_NEAR(y[111] - y[110], 0.475, 1e-9);
}

TEST(Master, IdleBobRisesAFractionEveryCycle) {
  Launch l;
  l.start();
  l.h->run(1);
  master* m = l.w().first<master>();
  double y0 = m->y, a0 = m->image_angle;
  l.h->run(111);
  // A cycle is 111 frames, 55 down and 56 up, so the one extra move up leaves -0.475.
  EXPECT_NEAR(m->y - y0, -0.475, 1e-9);
  EXPECT_NEAR(m->image_angle - a0, 0.02, 1e-9);
}

// Starts the take-off as the play button does, and returns the room frame
// of the frame whose step first sees start 1.
int begin_drive(Launch& l) {
  master* m = l.w().first<master>();
  m->start = 1;
  l.w().create<obsticle_spawner>(0, 0);
  // Set to 1, the timer gives its first puff at F+1, which the exhaust test relies on.
  m->timers.set(master::timer::exhaust, 1);
  return l.w().room_frame();
}

TEST(Master, TakeOffTimeline) {
  Launch l;
  l.start();
  l.h->run(100);
  int f = begin_drive(l);
  master* m = l.w().first<master>();
  // Runs until the given frame is finished, as room_frame() is then one past it. Time cannot go
  // back: a frame already finished runs nothing, so the calls must be in rising order.
  auto at = [&](int frame) {
    while (l.w().room_frame() <= frame) l.h->run(1);
  };
  at(f + 19);
  EXPECT_FALSE(l.h->audio().playing(16));
  at(f + 20);
  EXPECT_TRUE(l.h->audio().playing(16)) << "diving sound at F+20";
  at(f + 49);
  // The speed starts at 0.2 and gains 0.01 in each frame from F to F+49: 0.2 + 50 x 0.01 = 0.7.
  // The next frame does not continue the climb but jumps to 1.
  EXPECT_NEAR(l.s().meny_hastighet, 0.7, 1e-9) << "fifty rises";
  EXPECT_EQ(m->start, 1);
  at(f + 50);
  EXPECT_EQ(m->start, 2);
  EXPECT_EQ(l.s().meny_hastighet, 1);
  EXPECT_TRUE(l.h->audio().playing(15));
  // The two sounds change over in the same frame as start becomes 2; sound 15 then lasts until the
  // player appears at F+105.
  EXPECT_FALSE(l.h->audio().playing(16));
  at(f + 79);
  EXPECT_EQ(m->start, 2);
  at(f + 80);
  EXPECT_EQ(m->start, 3);
  EXPECT_EQ(l.w().count<base_0>(), 1);
  at(f + 95);
  EXPECT_EQ(l.w().count<base_0>() + l.w().count<base_propeller>() + l.w().count<base_magnet>(), 0);
  at(f + 104);
  EXPECT_EQ(l.w().count<player>(), 0);
  at(f + 105);
  ASSERT_EQ(l.w().count<player>(), 1);
  EXPECT_FALSE(m->visible);
  EXPECT_EQ(l.w().first<machine_animation>()->follow, 1);
  EXPECT_EQ(l.w().first<player>()->x, m->x);
  EXPECT_FALSE(l.h->audio().playing(15));
}

TEST(Master, HomeBaseIsDrivenOffAtItsOwnPace) {
  Launch l;
  l.start();
  l.h->run(100);
  begin_drive(l);
  l.h->run(1);
  // Read after the frame, so that it already includes this frame's rise. At about 0.21, base_0
  // moves about 3.36 a frame and base_5 about 3.78.
  double m = l.s().meny_hastighet;
  EXPECT_DOUBLE_EQ(l.w().first<base_0>()->hspeed, -(m * 16));
  EXPECT_DOUBLE_EQ(l.w().first<base_2>()->hspeed, -(m * 16.5));
  EXPECT_DOUBLE_EQ(l.w().first<base_5>()->hspeed, -(m * 18));
  EXPECT_DOUBLE_EQ(l.w().first<base_propeller>()->hspeed, -(m * 18));
}

TEST(Master, ExhaustEveryFourFramesThenEveryTwo) {
  Launch l;
  l.start();
  l.h->run(100);
  int f = begin_drive(l);
  std::vector<int> puffs;
  rt::Serial newest = 0;
  for (int i = 0; i < 70; ++i) {
    l.h->run(1);
    if (l.w().count<player>() > 0) break;  // the machine's own exhaust takes over
    bool made = false;
    l.w().each<steam>([&](steam& s) {
      // Serials grow as objects are created, so one above the highest seen so far belongs to a
      // puff made in this frame, however many older puffs are still around.
      if (s.serial() > newest) {
        newest = s.serial();
        made = true;
      }
    });
    // room_frame() has already moved on to the next frame, hence the - 1.
    if (made) puffs.push_back(l.w().room_frame() - 1 - f);
  }
  ASSERT_GE(puffs.size(), 3u);
  EXPECT_EQ(puffs[0], 1);
  EXPECT_EQ(puffs[1] - puffs[0], 4);
  // The last two puffs are compared, since the spacing shortens somewhere along the way.
  EXPECT_EQ(puffs.back() - puffs[puffs.size() - 2], 2);
}

TEST(Master, ReplayStartsTheTakeOffWithoutAMenu) {
  Launch l;
  l.start();
  // The logo and the first menu are over by frame 100, so the restart below is that of a later run
  // and not a launch.
  l.h->run(100);
  l.s().autostart = 1;
  l.w().restart_room();
  l.h->run(1);   // the frame that ends with the restart
  l.h->run(16);  // room frames 0 to 15: master made in frame 0, the builder acts in frame 1
  EXPECT_EQ(l.w().first<master>()->start, 0);
  l.h->run(1);   // room frame 16: timer 4
  master* m = l.w().first<master>();
  EXPECT_EQ(m->start, 1) << "timer 4 at room frame 16";
  EXPECT_EQ(l.s().autostart, 0);
  EXPECT_EQ(l.w().count<obsticle_spawner>(), 1);
  ASSERT_EQ(l.w().count<menu_button_pause>(), 1);
  EXPECT_EQ(l.w().first<menu_button_pause>()->x, l.w().view().w - 70);
  EXPECT_EQ(l.w().first<menu_button_pause>()->y, 68) << "made at 100; its own step places it";
  EXPECT_EQ(l.w().count<menu_button_mission>(), 0);
  EXPECT_EQ(l.w().count<menu_button_upgrade>(), 0);
}

TEST(Master, RewardPanelInsteadOfTheMenuWithItsBonusPaidOnce) {
  Launch l;
  l.start();
  l.h->run(100);
  State& s = l.s();
  s.scrap_saved = 100;
  s.mission_current = 7;
  // A saved mission one ahead of mission_current marks a mission just completed; the restarted
  // room shows the reward because of it.
  save_setting(s, &State::mission, "misc", "mission", 8);
  l.w().restart_room();
  // One frame ends with the restart, room frame 0 makes the controller and room frame 1 lets the
  // builder act.
  l.h->run(3);
  EXPECT_EQ(l.w().count<menu_mission_reward>(), 1);
  EXPECT_EQ(l.w().count<menu_button_mission>(), 0);
  // The bonus for mission 7 is 200, added to the 100 set above.
  EXPECT_EQ(s.scrap_saved, 300) << "25 + 25 x 7";
  EXPECT_EQ(l.h->files().ini_real("scores.ini", "scrap", "scrap_saved", -1), 300);
  l.h->run(30);
  EXPECT_EQ(s.scrap_saved, 300) << "paid once";
  // Its back button leads to the main menu of the next mission.
  l.h->back();
  l.h->run(5);
  EXPECT_EQ(s.mission_current, 8);
  EXPECT_EQ(l.w().count<menu_mission_reward>(), 0);
  EXPECT_EQ(l.w().count<menu_button_mission>(), 1);
  EXPECT_EQ(s.scrap_saved, 300);
}

TEST(Master, EndingBeforeTheRoomStartForfeitsTheReward) {
  Launch l;
  l.start();
  l.h->run(100);
  State& s = l.s();
  s.mission_current = 7;
  save_setting(s, &State::mission, "misc", "mission", 8);
  rt::headless::HarnessConfig cfg;
  cfg.save_dir = l.h->files().dir();
  // There is no room restart before this relaunch, so the bonus was never paid, and
  // mission_current starts out equal to the saved 8.
  Launch again(cfg);
  again.start();
  again.h->run(100);
  EXPECT_EQ(again.w().count<menu_mission_reward>(), 0);
  EXPECT_EQ(again.s().scrap_saved, 0);
  EXPECT_EQ(again.s().mission_current, 8);
}

TEST(Master, GameCompletedPlateIsShownOnce) {
  Launch l;
  l.start();
  l.h->run(100);
  l.s().mission_current = 50;
  // The same gap of one as after any completed mission, but from 50 to 51 it brings the plate.
  save_setting(l.s(), &State::mission, "misc", "mission", 51);
  l.w().restart_room();
  l.h->run(3);
  EXPECT_EQ(l.w().count<klarat_spelet>(), 1);
  EXPECT_EQ(l.h->files().ini_real("settings.ini", "misc", "displayed_aftermath", -1), 1);
  // A relaunch at mission 51 offers the play button, not the plate.
  rt::headless::HarnessConfig cfg;
  cfg.save_dir = l.h->files().dir();
  Launch again(cfg);
  again.start();
  // Four frames past the menu's usual frame 91, so the absence of the plate is not just a matter
  // of looking too early.
  again.h->run(95);
  EXPECT_EQ(again.w().count<klarat_spelet>(), 0);
  EXPECT_EQ(again.w().count<menu_button_play>(), 1);
  EXPECT_EQ(again.w().count<menu_button_mission>(), 0);
}

TEST(Master, PlateNotYetShownComesAfterTheLogo) {
  Launch l;
  l.file("settings.ini", "[misc]\nmission=51\ndisplayed_aftermath=0\n");
  l.start();
  l.h->run(93);  // timer 10 at frame 91 makes the builder, which shows the plate a frame later
  EXPECT_EQ(l.w().count<klarat_spelet>(), 1);
  EXPECT_EQ(l.w().count<menu_button_play>(), 0);
  EXPECT_EQ(l.s().new_game, 0);
  EXPECT_EQ(l.h->files().ini_real("settings.ini", "misc", "displayed_aftermath", -1), 1);
}

TEST(Master, LaunchTimelineLogoThenMenu) {
  for (std::string lang : {"en", "sv"}) {
    SCOPED_TRACE(lang);
    rt::headless::HarnessConfig cfg;
    cfg.language = lang;
    Launch l(cfg);
    l.start();
    int logo_from = l.h->run_until([&] { return l.w().exists<logo_screen>(); }, 200);
    EXPECT_EQ(logo_from, 21);
    // run_until returns a frame number, not the length of the wait: 91 counts from the launch
    // although this wait began at 21.
    int menu_at = l.h->run_until([&] { return l.w().exists<menu_button_mission>(); }, 200);
    EXPECT_EQ(menu_at, 91);
    EXPECT_FALSE(l.w().exists<logo_screen>());
    EXPECT_EQ(l.s().new_game, 0);
    EXPECT_TRUE(l.w().exists<menu_button_upgrade>());
    EXPECT_TRUE(l.h->audio().playing(30)) << "the base hum since frame 21";
  }
}


TEST(Master, PlayPressTimeline) {
  Launch l;
  l.file("settings.ini", "[tutorial]\ntutorial_on=0\n");
  l.start();
  // A negative result would mean that the button did not appear within 200 frames.
  ASSERT_GE(l.h->run_until([&] { return l.w().exists<menu_button_mission>(); }, 200), 0);
  double vw = l.w().view().w;
  l.h->tap(vw - 70, 138);
  l.h->run(3);
  // The same spot is tapped twice. The first tap goes to the mission menu; the second starts the
  // run, and the times below are measured from it.
  int pressed = l.h->tap(vw - 70, 138);
  l.h->run(1);
  EXPECT_EQ(l.w().count<obsticle_spawner>(), 1) << "the scheduler at the press";
  EXPECT_EQ(l.w().first<master>()->start, 1);
  EXPECT_FALSE(l.w().exists<menu_button_pause>());
  int pause_at = l.h->run_until([&] { return l.w().exists<menu_button_pause>(); }, 10);
  EXPECT_EQ(pause_at - pressed, 2);
  int player_at = l.h->run_until([&] { return l.w().exists<player>(); }, 200);
  // The same 105 frames as in TakeOffTimeline, so the frame of the press is that test's F.
  EXPECT_EQ(player_at - pressed, 105);
  EXPECT_EQ(l.w().count<obsticle_spawner>(), 1) << "one scheduler per run";
}

}  // namespace
}  // namespace game
