// The pause protocol, run through the real game: the play button starts a
// run, the pause button, the back key and suspension pause it.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/master.hpp"
#include "core/menu_button_pause.hpp"
#include "core/music_controller.hpp"
#include "core/base/save.hpp"
#include "core/base/sounds.hpp"
#include "extras/result_plates.hpp"
#include "game_fixture.hpp"
#include "menus/run_end_buttons.hpp"
#include "menus/screen_buttons.hpp"
#include "menus/switches.hpp"
#include "missions/completion.hpp"
#include "missions/menu_mission_description.hpp"
#include "missions/mission_completed.hpp"
#include "player/player.hpp"
#include "core/view_and_hide.hpp"
#include "player/steam.hpp"

namespace game {
namespace {

using testing::Launch;

struct Pause : ::testing::Test {
  Launch l;
  void SetUp() override {
    l.file("settings.ini", "[tutorial]\ntutorial_on=0\n");
    l.start();
    ASSERT_GE(l.h->run_until([&] { return l.w().exists<menu_button_mission>(); }, 200), 0);
  }
  double vw() { return l.w().view().w; }
  // Mission button, then play: the take-off begins.
  void press_play() {
    l.h->tap(vw() - 70, 138);
    l.h->run(3);
    ASSERT_TRUE(l.w().exists<menu_button_play>());
    l.h->tap(vw() - 70, 138);
    l.h->run(3);
    ASSERT_TRUE(l.w().exists<menu_button_pause>());
  }
  void start_run() {
    press_play();
    ASSERT_GE(l.h->run_until([&] { return l.w().exists<player>(); }, 200), 0);
    l.h->run(1);
  }
  menu_button_pause& button() { return *l.w().first<menu_button_pause>(); }
  int tap_pause() {
    menu_button_pause& b = button();
    return l.h->tap(b.x, b.y - l.w().view().y);
  }
};

TEST_F(Pause, PressTimelineMenuThenFreeze) {
  start_run();
  State& s = l.s();
  tap_pause();
  l.h->run(1);  // F: the press
  EXPECT_EQ(s.pause, 0);
  EXPECT_FALSE(l.w().exists<menu_button_exit>());
  l.h->run(1);  // F+1: the menu, the world still runs
  EXPECT_EQ(s.pause, 0);
  EXPECT_TRUE(l.w().exists<menu_button_exit>());
  EXPECT_TRUE(l.w().exists<menu_mission_description>());
  EXPECT_TRUE(l.w().exists<menu_button_replay_small>());
  EXPECT_EQ(button().pause_click, 1);
  l.h->run(1);  // F+2: frozen
  EXPECT_EQ(s.pause, 1);
  EXPECT_EQ(button().pause_click, 0);
  EXPECT_EQ(button().y, 138) << "the resume button stands lower";
  // Resume: press at R, panels gone at R+1, running at R+2.
  tap_pause();
  l.h->run(2);
  EXPECT_FALSE(l.w().exists<menu_button_exit>());
  EXPECT_EQ(s.pause, 1);
  l.h->run(1);
  EXPECT_EQ(s.pause, 0);
  EXPECT_EQ(button().y, 68);
}

TEST_F(Pause, FreezeAndRestoreAreExactAndTimersStandStill) {
  press_play();
  l.h->run(60);  // lifting off: master climbs with a falling vertical speed
  master& m = *l.w().first<master>();
  // A puff with a known motion and a known life (15 frames) left.
  steam& puff = l.w().create<steam>(400, 300, rt::Motion{5, 170});
  puff.gravity = 0.25;
  puff.image_speed = 0.5;
  l.h->run(4);
  tap_pause();
  l.h->run(3);
  ASSERT_EQ(l.s().pause, 1);
  double hs = puff.prev_hspeed, vs = puff.prev_vspeed;
  EXPECT_NE(hs, 0);
  double left = puff.timers.get(steam::timer::life_end);
  EXPECT_GT(left, 0);
  double x0 = m.x, y0 = m.y, px = puff.x, py = puff.y;
  EXPECT_EQ(m.vspeed, 0);
  EXPECT_EQ(puff.hspeed, 0);
  EXPECT_EQ(puff.gravity, 0);
  EXPECT_EQ(puff.image_speed, 0);
  l.h->run(50);
  EXPECT_EQ(m.x, x0);
  EXPECT_EQ(m.y, y0);
  EXPECT_EQ(puff.x, px);
  EXPECT_EQ(puff.y, py);
  EXPECT_EQ(puff.timers.get(steam::timer::life_end), left) << "held";
  EXPECT_EQ(l.w().count<player>(), 0) << "the take-off stands still";
  tap_pause();
  l.h->run(2);
  ASSERT_EQ(l.s().pause, 1);
  l.h->run(1);  // the resume's begin step restores
  ASSERT_EQ(l.s().pause, 0);
  EXPECT_EQ(puff.hspeed, hs);
  EXPECT_EQ(puff.vspeed, vs + 0.25) << "restored, then one frame of gravity";
  EXPECT_EQ(puff.gravity, 0.25);
  EXPECT_EQ(puff.image_speed, 0.5);
  // The puff's life timer had `left` frames when frozen; the resume frame
  // counts one, and it fires exactly `left` running frames after the freeze
  // was lifted.
  rt::Serial id = puff.serial();
  auto exists = [&] {
    bool found = false;
    l.w().each<steam>([&](steam& p) { found = found || p.serial() == id; });
    return found;
  };
  EXPECT_EQ(puff.timers.get(steam::timer::life_end), left - 1);
  l.h->run(static_cast<int>(left) - 1);
  EXPECT_TRUE(exists());
  l.h->run(1);
  EXPECT_FALSE(exists());
}

TEST_F(Pause, TwoCheckpointsThenLeavingBanksTheLastScoreOnce) {
  start_run();
  State& s = l.s();
  s.scrap_saved = 1000;
  s.score = 100;
  tap_pause();
  l.h->run(3);
  EXPECT_EQ(l.h->files().ini_real("scores.ini", "scrap", "scrap_saved", -1), 1100);
  tap_pause();
  l.h->run(3);
  s.score = 250;
  tap_pause();
  l.h->run(3);
  EXPECT_EQ(l.h->files().ini_real("scores.ini", "scrap", "scrap_saved", -1), 1250);
  EXPECT_EQ(s.scrap_saved, 1000) << "the checkpoint leaves the bank in memory";
  // Leave through the exit button: the room start banks the checkpoint.
  menu_button_exit& e = *l.w().first<menu_button_exit>();
  l.h->tap(e.x, e.y);
  l.h->run(6);
  EXPECT_EQ(s.scrap_saved, 1250);
  EXPECT_EQ(s.score_last, 250);
  EXPECT_EQ(s.score_best, 250);
  EXPECT_FALSE(l.h->audio().playing(snd::music_1) || l.h->audio().playing(snd::music_2));
}

TEST_F(Pause, SuspensionPausesAtOnceAndAgainAfterAResumeWhileSuspended) {
  start_run();
  State& s = l.s();
  l.h->suspend();
  l.h->run(1);
  EXPECT_EQ(s.pause, 1) << "menu, freeze and hold in one begin step";
  EXPECT_TRUE(l.w().exists<menu_button_exit>());
  tap_pause();  // resume while the system still reports the suspension
  l.h->run(3);  // the press, the resume, the restore
  EXPECT_EQ(s.pause, 0);
  l.h->run(1);
  EXPECT_TRUE(l.w().exists<menu_button_exit>()) << "a new pause menu";
  EXPECT_EQ(s.pause, 1);
  l.h->resume();
  tap_pause();
  l.h->run(3);
  EXPECT_EQ(s.pause, 0);
}

TEST_F(Pause, SuspensionCancelsAPendingRequest) {
  start_run();
  button().timers.set(menu_button_pause::timer::toggle, 10);
  l.h->suspend();
  l.h->run(1);
  l.h->resume();
  EXPECT_EQ(button().timers.get(menu_button_pause::timer::toggle), -1);
}

// The pause menu (or the panel) is built once, whichever of the request and
// the system's suspension comes first.
int menus_built(rt::World& w) { return w.count<menu_button_exit>() + w.count<mission_completed>(); }
void expect_one_menu_at_most(rt::World& w) {
  EXPECT_LE(menus_built(w), 1);
  EXPECT_LE(w.count<menu_mission_description>(), 1);
  EXPECT_LE(w.count<menu_button_sound>(), 1);
  EXPECT_LE(w.count<menu_button_music>(), 1);
  EXPECT_LE(w.count<menu_button_replay_small>(), 1);
  EXPECT_LE(w.count<highscore_screen>(), 1);
}

TEST_F(Pause, ASuspensionInTheFreezeFrameKeepsTheOneMenuBuilt) {
  start_run();
  State& s = l.s();
  tap_pause();
  l.h->run(2);  // the menu is up, the freeze is due
  ASSERT_EQ(button().pause_click, 1);
  l.h->suspend();
  l.h->run(1);
  EXPECT_EQ(s.pause, 1);
  EXPECT_EQ(menus_built(l.w()), 1);
  EXPECT_EQ(l.w().count<menu_mission_description>(), 1);
  EXPECT_EQ(l.w().count<menu_button_sound>(), 1);
  EXPECT_EQ(button().timers.get(menu_button_pause::timer::toggle), -1);
  l.h->resume();
  l.h->run(8);
  // One switch: a tap changes the setting and writes it.
  menu_button_sound& sw = *l.w().first<menu_button_sound>();
  l.h->tap(sw.x, sw.y);
  l.h->run(3);
  EXPECT_EQ(s.sound_toggle, 0);
  EXPECT_EQ(l.h->files().ini_real("settings.ini", "sound", "sound_on", -1), 0);
}

TEST_F(Pause, ASuspensionInTheFreezeFrameKeepsTheOnePanelBuilt) {
  start_run();
  ASSERT_TRUE(complete_mission(l.w(), 1));
  ASSERT_GE(l.h->run_until([&] { return l.w().exists<mission_completed>(); }, 40), 0);
  ASSERT_EQ(l.s().pause, 0);
  l.h->suspend();
  l.h->run(1);
  l.h->resume();
  EXPECT_EQ(l.s().pause, 1);
  EXPECT_EQ(l.w().count<mission_completed>(), 1);
  EXPECT_EQ(l.w().count<menu_plate_head>(), 1);
  l.h->run(5);
  EXPECT_EQ(l.w().count<mission_completed>(), 1);
}

// Taps on the pause button and the switches, suspensions, resumes and one
// goal met, in an order drawn from a seed: never two menus, and a game
// that stays paused always shows its one menu or panel.
TEST_F(Pause, RandomPausesSuspensionsAndTapsNeverShowTwoMenus) {
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    Launch fresh;
    std::swap(l.h, fresh.h);
    std::swap(l.g, fresh.g);
    SetUp();
    start_run();
    std::mt19937 rng(seed);
    int goal_at = std::uniform_int_distribution<int>(20, 300)(rng);
    bool suspended = false;
    for (int f = 0; f < 400 && l.w().exists<menu_button_pause>(); ++f) {
      switch (std::uniform_int_distribution<int>(0, 15)(rng)) {
        case 0:
        case 1:
          tap_pause();
          break;
        case 2:
          if (!suspended) {
            l.h->suspend();
            suspended = true;
          }
          break;
        case 3:
          if (suspended) {
            l.h->resume();
            suspended = false;
          }
          break;
        case 4:
          if (menu_button_sound* sw = l.w().first<menu_button_sound>()) l.h->tap(sw->x, sw->y);
          break;
        case 5:
          if (menu_button_music* sw = l.w().first<menu_button_music>()) l.h->tap(sw->x, sw->y);
          break;
        default:
          break;
      }
      if (f == goal_at) complete_mission(l.w(), static_cast<int>(l.s().mission_current));
      l.h->run(1);
      SCOPED_TRACE(f);
      expect_one_menu_at_most(l.w());
      // (In the frame a resume is due the menu is already gone.)
      if (l.s().pause == pause_state::paused && button().pause_click == 0) {
        EXPECT_EQ(menus_built(l.w()), 1);
      }
      if (::testing::Test::HasFailure()) return;
    }
  }
}

// ---- the controls stand still while the camera slides ----

// The machine crosses into the water: the camera's slide begins in the
// next frame.
void dive(Launch& l) {
  player& p = *l.w().first<player>();
  p.y = 700;
  p.vspeed = 0;
}
double screen_y(const rt::Instance& i) { return i.y - i.world().view().y; }

TEST_F(Pause, ThePauseButtonStandsInItsPlaceThroughASlide) {
  start_run();
  dive(l);
  std::vector<double> tops, ys;
  for (int f = 0; f < 20; ++f) {
    l.h->run(1);
    tops.push_back(l.w().view().y);
    ys.push_back(screen_y(button()));
  }
  EXPECT_EQ(tops.back(), 480) << "the slide ran";
  for (size_t f = 0; f < ys.size(); ++f) EXPECT_EQ(ys[f], 68) << "frame " << f << ", view top " << tops[f];
}

TEST_F(Pause, APauseTakenMidSlideShowsItsMenuInItsPlaces) {
  start_run();
  dive(l);
  l.h->run(5);
  ASSERT_GT(l.w().view().y, 0);
  ASSERT_LT(l.w().view().y, 480);
  tap_pause();
  ASSERT_GE(l.h->run_until([&] { return l.s().pause == pause_state::paused; }, 5), 0);
  double vh = l.w().view().h;
  for (int f = 0; f < 3; ++f) {
    SCOPED_TRACE(f);
    EXPECT_EQ(screen_y(button()), 138);
    EXPECT_EQ(screen_y(*l.w().first<menu_button_exit>()), vh - 68);
    EXPECT_EQ(screen_y(*l.w().first<menu_button_sound>()), 392);
    EXPECT_EQ(screen_y(*l.w().first<menu_button_music>()), 482);
    EXPECT_EQ(screen_y(*l.w().first<menu_button_replay_small>()), 302);
    EXPECT_EQ(screen_y(*l.w().first<menu_mission_description>()), vh / 2 - 85);
    l.w().each<menu_plate_head>([&](menu_plate_head& h) { EXPECT_EQ(screen_y(h), vh / 2 - 85); });
    l.h->run(1);
  }
  // The exit button answers where it is drawn.
  menu_button_exit& e = *l.w().first<menu_button_exit>();
  l.h->tap(e.x, e.y - l.w().view().y);
  l.h->run(1);
  EXPECT_EQ(e.image_xscale, 0.75);
}

TEST_F(Pause, TheMissionCompletedPanelOfAMidSlideGoalStandsInItsPlace) {
  start_run();
  ASSERT_TRUE(complete_mission(l.w(), 1));
  l.h->run(25);
  dive(l);
  ASSERT_GE(l.h->run_until([&] { return l.s().pause == pause_state::paused; }, 20), 0);
  ASSERT_GT(l.w().view().y, 0) << "paused mid-slide";
  ASSERT_LT(l.w().view().y, 480);
  double vh = l.w().view().h;
  EXPECT_EQ(screen_y(*l.w().first<mission_completed>()), vh / 2 - 85);
  l.w().each<menu_plate_row1>([&](menu_plate_row1& r) { EXPECT_GT(screen_y(r), vh / 2 - 85); });
  l.w().each<menu_plate_bottom>([&](menu_plate_bottom& b) { EXPECT_EQ(screen_y(b), vh / 2 - 85 + 218); });
}

// A suspension in the frame after the request built the menu freezes the
// world without building a second menu over the first.
TEST_F(Pause, ASuspensionJustAfterThePressBuildsNoSecondMenu) {
  start_run();
  tap_pause();
  l.h->run(2);  // the press, then the menu
  ASSERT_EQ(button().pause_click, 1);
  ASSERT_EQ(l.w().count<menu_button_exit>(), 1);
  l.h->suspend();
  l.h->run(1);
  EXPECT_EQ(l.s().pause, 1);
  EXPECT_EQ(l.w().count<menu_button_exit>(), 1);
  EXPECT_EQ(l.w().count<menu_button_replay_small>(), 1);
  EXPECT_EQ(l.w().count<menu_button_sound>(), 1);
  EXPECT_EQ(l.w().count<menu_button_music>(), 1);
  EXPECT_EQ(l.w().count<menu_mission_description>(), 1);
  l.h->resume();
  tap_pause();
  l.h->run(3);
  EXPECT_EQ(l.s().pause, 0);
  EXPECT_EQ(l.w().count<menu_button_exit>(), 0) << "one resume takes the whole menu away";
}

TEST_F(Pause, BackKeyPausesButNotWhilePaused) {
  start_run();
  l.h->back();
  l.h->run(3);
  ASSERT_EQ(l.s().pause, 1);
  menu_button_exit& e = *l.w().first<menu_button_exit>();
  l.h->back();  // in the pause menu the exit button takes it
  l.h->run(1);
  EXPECT_EQ(e.image_xscale, 0.75);
  EXPECT_EQ(button().timers.get(menu_button_pause::timer::toggle), -1) << "the pause button ignores it";
}

TEST_F(Pause, EntityMadeWhilePausedIsFrozenWithItsMotionKept) {
  start_run();
  tap_pause();
  l.h->run(3);
  ASSERT_EQ(l.s().pause, 1);
  steam& p = l.w().create<steam>(300, 300, rt::Motion{6, 180});
  l.h->run(5);
  EXPECT_EQ(p.x, 300) << "frozen at once";
  tap_pause();
  l.h->run(3);
  EXPECT_DOUBLE_EQ(p.hspeed, -6) << "its launch motion comes back at the resume";
}

TEST_F(Pause, CompletionDuringAnOpenPauseMenuShowsThePanel) {
  start_run();
  State& s = l.s();
  tap_pause();
  l.h->run(2);  // the menu is up, the freeze is due
  ASSERT_TRUE(complete_mission(l.w(), 1, 1));
  l.h->run(3);
  EXPECT_EQ(s.pause, 1);
  EXPECT_TRUE(l.w().exists<mission_completed>());
  EXPECT_FALSE(l.w().exists<menu_button_exit>());
  EXPECT_EQ(s.mission, 2);
  EXPECT_EQ(l.h->files().ini_real("settings.ini", "misc", "mission", -1), 2);
}

TEST_F(Pause, CompletionPausesThirtyFramesLaterWithThePanel) {
  start_run();
  State& s = l.s();
  ASSERT_TRUE(complete_mission(l.w(), 1));
  EXPECT_FALSE(complete_mission(l.w(), 1)) << "the guard lets one goal raise the mission once";
  EXPECT_EQ(s.mission, 2);
  l.h->run(1);
  EXPECT_EQ(button().y, -200) << "out of sight while the panel is due";
  l.h->run(29);
  EXPECT_FALSE(l.w().exists<mission_completed>());
  l.h->run(1);  // made between frames: due 30 frames after the next frame began
  EXPECT_TRUE(l.w().exists<mission_completed>());
  l.h->run(1);
  EXPECT_EQ(s.pause, 1);
  // Continue resumes and brings the button back.
  mission_completed& p = *l.w().first<mission_completed>();
  l.h->tap(p.x, p.y + 110);
  l.h->run(4);
  EXPECT_EQ(s.pause, 0);
  EXPECT_FALSE(l.w().exists<mission_completed>());
  EXPECT_EQ(button().pause_mission_completed, 0);
  EXPECT_EQ(button().y, 68);
}

TEST_F(Pause, NoCompletionPauseForADyingMachine) {
  start_run();
  l.w().first<player>()->dying = 1;
  ASSERT_TRUE(complete_mission(l.w(), 1));
  EXPECT_EQ(button().timers.get(menu_button_pause::timer::toggle), -1);
  EXPECT_EQ(button().pause_mission_completed, 0);
}

TEST_F(Pause, NoPauseMenuLeftOverTheMissionPlate) {
  start_run();
  tap_pause();
  l.h->run(2);  // the menu is built...
  ASSERT_TRUE(l.w().exists<menu_button_exit>());
  l.w().first<player>()->dying = 2;  // ...and the plate comes up in the same frame
  l.h->run(1);
  EXPECT_EQ(l.s().pause, 0);
  EXPECT_FALSE(l.w().exists<menu_button_exit>());
  EXPECT_FALSE(l.w().exists<menu_mission_description>());
  EXPECT_EQ(button().pause_click, 0);
  EXPECT_EQ(button().sprite, l.w().assets().find_sprite("menu_button_pause_sprite"));
}

TEST_F(Pause, NothingPausesOnceTheBossIsBeaten) {
  start_run();
  l.w().first<master>()->klara_bossen = 1;
  tap_pause();
  l.h->back();
  l.h->run(3);
  l.h->suspend();
  l.h->run(2);
  l.h->resume();
  EXPECT_EQ(l.s().pause, 0);
  EXPECT_FALSE(l.w().exists<menu_button_exit>());
}

TEST_F(Pause, LeavingCannotBeUndoneByTheResume) {
  start_run();
  tap_pause();
  l.h->run(3);
  menu_button_exit& e = *l.w().first<menu_button_exit>();
  l.h->tap(e.x, e.y);
  l.h->run(1);
  EXPECT_FALSE(l.w().exists<music_controller>());
  tap_pause();  // too late: the run is being left
  int restarts_at = l.w().room_frame();
  l.h->run(1);
  EXPECT_EQ(l.s().pause, 1);
  l.h->run(2);
  EXPECT_LT(l.w().room_frame(), restarts_at) << "the room restarted";
}

TEST_F(Pause, ReplayCancelsThePendingExit) {
  start_run();
  tap_pause();
  l.h->run(3);
  menu_button_exit& e = *l.w().first<menu_button_exit>();
  menu_button_replay_small& r = *l.w().first<menu_button_replay_small>();
  l.h->tap(e.x, e.y);
  l.h->run(1);
  l.h->tap(r.x, r.y);
  l.h->run(1);
  EXPECT_EQ(e.timers.get(menu_button_exit::timer::action), -1);
  l.h->run(3);
  EXPECT_EQ(l.s().autostart, 1) << "the replay, not the exit, ends the run";
}

TEST_F(Pause, PauseDuringTheTakeOffShowsTheBriefing) {
  press_play();
  l.h->run(10);
  tap_pause();
  l.h->run(3);
  EXPECT_EQ(l.s().pause, 1);
  EXPECT_TRUE(l.w().exists<menu_mission_description>());
}

TEST(PauseEndless, EndlessPlayHasReplayAndScoresButNoBriefing) {
  Launch l;
  l.file("settings.ini", "[misc]\nmission=51\ndisplayed_aftermath=1\n[tutorial]\ntutorial_on=0\n");
  l.start();
  ASSERT_GE(l.h->run_until([&] { return l.w().exists<menu_button_play>(); }, 200), 0);
  l.h->tap(l.w().view().w - 70, 138);
  ASSERT_GE(l.h->run_until([&] { return l.w().exists<player>(); }, 200), 0);
  l.h->run(1);
  menu_button_pause& b = *l.w().first<menu_button_pause>();
  l.h->tap(b.x, b.y);
  l.h->run(3);
  EXPECT_TRUE(l.w().exists<menu_button_replay_small>());
  EXPECT_TRUE(l.w().exists<highscore_screen>());
  EXPECT_FALSE(l.w().exists<menu_mission_description>());
}

TEST(MusicSwitch, OffFromTheLaunchMutesTheSongs) {
  Launch l;
  l.file("settings.ini", "[sound]\nmusic_on=0\n");
  l.start();
  for (int n = snd::music_1; n <= snd::music_7; ++n) EXPECT_EQ(l.h->audio().volume(n), 0) << n;
}

}  // namespace
}  // namespace game
