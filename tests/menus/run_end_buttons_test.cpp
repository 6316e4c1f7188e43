// Leaving and replaying a run, and the back buttons of the reward, list,
// workshop and credits screens.
#include <gtest/gtest.h>

#include "core/master.hpp"
#include "core/menu_button_pause.hpp"
#include "core/music_controller.hpp"
#include "core/base/save.hpp"
#include "core/base/sounds.hpp"
#include "extras/achievement_menu_screen.hpp"
#include "extras/logo_credits.hpp"
#include "extras/result_plates.hpp"
#include "game_fixture.hpp"
#include "menus/menu_scenes.hpp"
#include "menus/main_menu.hpp"
#include "menus/menu_button_upgrade.hpp"
#include "menus/run_end_buttons.hpp"
#include "menus/screen_buttons.hpp"
#include "missions/menu_mission_reward.hpp"
#include "player/player.hpp"

namespace game {
namespace {

using testing::Launch;
using testing::plays;

// Every test starts from a launched game with its main menu up and the tutorial off. Tests either
// build the screen they need straight into the world, beside the button under test, or go through
// start_run_and_pause to get a real paused run.
struct RunEnd : ::testing::Test {
  Launch l;
  void SetUp() override {
    // The file has to be written before start, because the launch takes its settings from it.
    l.file("settings.ini", "[tutorial]\ntutorial_on=0\n");
    l.start();
    ASSERT_GE(l.h->run_until([&] { return l.w().exists<menu_button_mission>(); }, 200), 0);
  }
  double vw() { return l.w().view().w; }
  double vh() { return l.w().view().h; }
  // Both taps hit the same point near the right edge, 3 frames apart, and the run counts as
  // started once a player exists. This must stay a void function, because the ASSERT macros return
  // from it without a value.
  void start_run_and_pause() {
    l.h->tap(vw() - 70, 138);
    l.h->run(3);
    l.h->tap(vw() - 70, 138);
    ASSERT_GE(l.h->run_until([&] { return l.w().exists<player>(); }, 200), 0);
    l.h->run(1);
    menu_button_pause& b = *l.w().first<menu_button_pause>();
    l.h->tap(b.x, b.y);
    l.h->run(3);
    ASSERT_EQ(l.s().pause, 1);
  }
};

TEST_F(RunEnd, SmallReplayRestartsIntoTheNextRunWithoutAMenu) {
  start_run_and_pause();
  menu_button_replay_small& r = *l.w().first<menu_button_replay_small>();
  // The place is measured from the right edge: in a view 1280 wide, x is 1178.
  EXPECT_EQ(r.x, vw() - 102);
  EXPECT_EQ(r.y, 302);
  l.h->tap(r.x, r.y);
  l.h->run(1);
  // One frame after the tap the whole effect is already in the state: autostart is set, the music
  // controller is gone and the songs are silent. Only the restart itself is still to come.
  EXPECT_FALSE(r.visible) << "it hides itself, no shrink";
  EXPECT_EQ(r.image_xscale, 1);
  EXPECT_EQ(l.s().autostart, 1);
  EXPECT_FALSE(l.w().exists<music_controller>());
  // The loop relies on the seven song ids being consecutive.
  for (int n = snd::music_1; n <= snd::music_7; ++n) EXPECT_FALSE(l.h->audio().playing(n));
  l.h->run(2);  // restarted
  // With autostart set, the pause button has to appear within 40 frames, well before the frame 91
  // at which a launch shows its menu.
  ASSERT_GE(l.h->run_until([&] { return l.w().exists<menu_button_pause>(); }, 40), 0);
  EXPECT_FALSE(l.w().exists<menu_button_mission>());
  EXPECT_EQ(l.s().pause, 0);
}

TEST_F(RunEnd, ExitAnswersTheBackKeyAndLeadsToTheMenu) {
  start_run_and_pause();
  l.h->back();
  l.h->run(3);
  // Ten frames is too short for a launch's wait, so the menu must come back directly. An autostart
  // of 0 is what tells this exit from a replay.
  ASSERT_GE(l.h->run_until([&] { return l.w().exists<menu_button_mission>(); }, 10), 0);
  EXPECT_EQ(l.s().autostart, 0);
}

TEST_F(RunEnd, BackFromRewardIsDeafForFifteenFrames) {
  // The main menu has to go first, or its own buttons would share the taps and the back key with
  // the button under test.
  destroy_main_menu(l.w());
  l.w().create<menu_mission_reward>(vw() / 2, vh() / 2 - 85);
  auto& b = l.w().create<menu_button_back_from_reward>(vw() - 102, vh() - 68);
  l.h->audio().clear_log();
  l.h->run(2);
  EXPECT_FALSE(b.visible);
  // Tap and back key both arrive after 2 frames and are checked after 7, inside the deaf time. Ten
  // more frames make 17, past the fifteen, so the button shows and the next tap counts.
  l.h->tap(b.x, b.y);
  l.h->back();
  l.h->run(5);
  EXPECT_EQ(plays(l, snd::sound_menu_back), 0);
  EXPECT_EQ(b.image_xscale, 1);
  l.h->run(10);
  EXPECT_TRUE(b.visible);
  l.h->tap(b.x, b.y);
  l.h->run(1);
  EXPECT_EQ(plays(l, snd::sound_menu_back), 1);
  l.h->run(4);
  EXPECT_EQ(l.w().count<menu_mission_reward>(), 0);
  EXPECT_TRUE(l.w().exists<menu_button_mission>()) << "the main menu a frame after";
}

TEST_F(RunEnd, BackToHighscoreOutsideARunAlwaysUsesTheLowerPlace) {
  destroy_main_menu(l.w());
  // The flag is set to show that it makes no difference outside a run. With y growing downwards, a
  // view 720 high puts the list at 205, which is 35 below the 170 of the screen it replaces.
  l.s().use_gameservices = 1;
  l.w().create<achievement_menu_screen>(vw() / 2, vh() / 2 - 190);
  auto& b = l.w().create<menu_button_back_to_highscore>(vw() - 102, vh() - 158);
  l.h->tap(b.x, b.y);
  l.h->run(4);
  ASSERT_EQ(l.w().count<highscore_screen>(), 1);
  EXPECT_EQ(l.w().first<highscore_screen>()->y, vh() / 2 - 155);
  EXPECT_EQ(l.w().count<achievement_menu_screen>(), 0);
  EXPECT_TRUE(l.w().exists<menu_button_back_to_main>());
}

TEST_F(RunEnd, BackToHighscoreInARunRebuildsThePauseMenuWithoutReplayWhenCompleted) {
  start_run_and_pause();
  State& s = l.s();
  // Raising the mission above the one the run began with is what makes the rebuilt pause menu
  // leave out the replay button.
  save_setting(s, &State::mission, "misc", "mission", s.mission + 1);  // completed in this run
  l.w().create<achievement_menu_screen>(vw() / 2, vh() / 2 - 190);
  auto& b = l.w().create<menu_button_back_to_highscore>(vw() - 102, vh() - 158);
  // Both buttons are removed first, so that finding one afterwards proves the rebuild made it.
  l.w().destroy_all<menu_button_exit>();
  l.w().destroy_all<menu_button_replay_small>();
  l.h->tap(b.x, b.y);
  l.h->run(4);
  EXPECT_TRUE(l.w().exists<highscore_screen>());
  EXPECT_TRUE(l.w().exists<menu_button_exit>());
  EXPECT_FALSE(l.w().exists<menu_button_replay_small>());
}

TEST_F(RunEnd, ToCreditsAndExitFromCredits) {
  destroy_main_menu(l.w());
  l.w().create<menu_mission_reward_boss>(vw() / 2, vh() / 2 - 190);
  auto& t = l.w().create<menu_button_to_credits>(vw() - 102, vh() - 158);
  l.h->back();
  l.h->run(3);
  EXPECT_TRUE(t.alive()) << "no back key here";
  // The test starts the final song itself, so that the later checks can tell a song left playing
  // from one that was stopped.
  l.h->audio().loop(snd::music_end);
  l.h->tap(t.x, t.y);
  l.h->run(4);
  EXPECT_EQ(l.w().count<end_credits_screen>(), 1);
  EXPECT_EQ(l.w().count<menu_mission_reward_boss>(), 0);
  EXPECT_TRUE(l.h->audio().playing(snd::music_end)) << "the final song plays on";
  auto& e = l.w().create<menu_button_exit_from_credits>(vw() - 102, vh() - 158);
  l.h->back();
  // After the back key the button lives through 2 frames, the song stops in the third, and the
  // credits are gone 2 frames later.
  l.h->run(2);
  EXPECT_TRUE(e.alive());
  l.h->run(1);
  EXPECT_FALSE(l.h->audio().playing(snd::music_end));
  l.h->run(2);
  EXPECT_EQ(l.w().count<end_credits_screen>(), 0) << "the room restarted";
}

TEST_F(RunEnd, BackToResultsRebuildsTheResultSet) {
  destroy_main_menu(l.w());
  l.w().create<menu_upgrade>(vw() / 2, vh() / 2 - 190);
  auto& b = l.w().create<menu_button_back_to_results>(vw() - 102, vh() - 158);
  // Clearing the flag on every master first means the 1 found below can only come from the button.
  l.w().each<master>([](master& m) { m.result_screen_active = 0; });
  l.h->tap(b.x, b.y);
  l.h->run(4);
  EXPECT_EQ(l.w().count<menu_upgrade>(), 0);
  EXPECT_EQ(l.w().first<master>()->result_screen_active, 1);
  // Exact counts are used here, so a set that was built twice fails as well as a missing one.
  EXPECT_EQ(l.w().count<result_screen>(), 1);
  EXPECT_EQ(l.w().count<menu_button_exit>(), 1);
  EXPECT_EQ(l.w().count<menu_button_upgrade>(), 1);
  EXPECT_EQ(l.w().count<menu_button_replay>(), 1) << "the mission is still open";
}

}  // namespace
}  // namespace game
