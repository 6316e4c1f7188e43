// The mission-completed panel over a paused run.
#include <gtest/gtest.h>

#include "core/master.hpp"
#include "core/menu_button_pause.hpp"
#include "core/music_controller.hpp"
#include "core/base/sounds.hpp"
#include "extras/achievement_controller.hpp"
#include "game_fixture.hpp"
#include "menus/run_end_buttons.hpp"
#include "menus/screen_buttons.hpp"
#include "missions/completion.hpp"
#include "missions/menu_mission_reward.hpp"
#include "missions/mission_completed.hpp"
#include "player/player.hpp"

namespace game {
namespace {

using testing::Launch;

// Brings a run to the point where the panel stands over it, then taps at offsets from the panel's
// own position and checks what each press does. The setup goes from the menu into a run, gives it
// a score, completes mission 1 and waits until the panel exists and the game is paused. The tests
// then follow the ways on from there: no effect, back into the run, or out to the reward panel.
struct Panel : ::testing::Test {
  Launch l;
  mission_completed* panel = nullptr;
  void SetUp() override {
    l.file("settings.ini", "[tutorial]\ntutorial_on=0\n");
    l.start();
    ASSERT_GE(l.h->run_until([&] { return l.w().exists<menu_button_mission>(); }, 200), 0);
    double vw = l.w().view().w;
    l.h->tap(vw - 70, 138);
    l.h->run(3);
    l.h->tap(vw - 70, 138);
    ASSERT_GE(l.h->run_until([&] { return l.w().exists<player>(); }, 200), 0);
    l.h->run(1);
    // Set before the completion, because the panel banks the run's score; the 75 comes back in the
    // file and in the final total.
    l.s().score = 75;
    ASSERT_TRUE(complete_mission(l.w(), 1));
    ASSERT_GE(l.h->run_until([&] { return l.w().exists<mission_completed>(); }, 40), 0);
    l.h->run(1);
    panel = l.w().first<mission_completed>();
    ASSERT_EQ(l.s().pause, 1);
  }
};

TEST_F(Panel, StandsOnItsFourPlatePiecesAndBanksTheScrap) {
  EXPECT_EQ(l.w().count<menu_plate_row1>(), 2);
  EXPECT_EQ(l.w().count<menu_plate_head>(), 1);
  EXPECT_EQ(l.w().count<menu_plate_bottom>(), 1);
  // Read from the file rather than from the state, so the scrap is already stored while the panel
  // still waits for a choice.
  EXPECT_EQ(l.h->files().ini_real("scores.ini", "scrap", "scrap_saved", -1), 75);
  EXPECT_FALSE(l.w().exists<menu_button_exit>()) << "nothing else of the pause menu";
  const rt::DrawList& d = l.h->draws();
  EXPECT_TRUE(d.has_text(l.s().text("text_mission_completed"), panel->x, panel->y + 39, rt::HAlign::center));
}

TEST_F(Panel, PressesOutsideTheRowsAndTheBackKeyDoNothing) {
  double x = panel->x, y = panel->y;
  // The first four points lie exactly on the edges of the rows, 256 to either side and 78 and 218
  // down, and an edge does not count as inside.
  for (auto [px, py] : {std::pair{x - 256, y + 100}, {x + 256, y + 100}, {x, y + 78}, {x, y + 218}, {x, y + 20},
                        {x + 300, y + 120}}) {
    l.h->tap(px, py);
    l.h->run(4);
  }
  l.h->back();
  l.h->run(4);
  EXPECT_EQ(l.s().pause, 1);
  EXPECT_TRUE(panel->alive());
  // A taken press shrinks its button to 0.75, so a scale of 1 shows that neither row reacted.
  EXPECT_EQ(panel->button1_scale, 1);
  EXPECT_EQ(panel->button2_scale, 1);
}

TEST_F(Panel, ContinueResumesTwoFramesLater) {
  // The rows meet at 148, halfway between 78 and 218, so 120 falls in the upper one.
  l.h->tap(panel->x, panel->y + 120);
  l.h->run(1);
  EXPECT_EQ(panel->button1_scale, 0.75);
  l.h->run(3);
  EXPECT_EQ(l.s().pause, 0);
  EXPECT_EQ(l.w().count<mission_completed>(), 0);
  EXPECT_EQ(l.w().count<menu_plate_head>(), 0);
  EXPECT_TRUE(l.w().exists<music_controller>()) << "the run goes on";
}

TEST_F(Panel, ReturnLeavesForTheRewardPanel) {
  ASSERT_TRUE(l.w().exists<achievement_controller>());
  l.h->tap(panel->x, panel->y + 148);  // exactly y + 148 is Return
  l.h->run(1);
  EXPECT_EQ(panel->button2_scale, 0.75);
  l.h->run(2);  // the room restarts
  EXPECT_FALSE(l.h->audio().playing(snd::music_1));
  l.h->run(3);
  EXPECT_EQ(l.s().pause, 0);
  EXPECT_EQ(l.w().count<menu_mission_reward>(), 1);
  // The panel banked 75 and mission 1 pays 50, so the total is 125.
  EXPECT_EQ(l.s().scrap_saved, 75 + 50) << "the checkpoint, then the bonus";
}

}  // namespace
}  // namespace game
