// The quit and delete-progress warnings, reached from the main menu.
#include <gtest/gtest.h>

#include "core/master.hpp"
#include "core/base/sounds.hpp"
#include "core/base/volume_presets.hpp"
#include "extras/logo_credits.hpp"
#include "menu_scenes.hpp"
#include "menus/menu_button_upgrade.hpp"
#include "menus/switches.hpp"
#include "menus/warnings.hpp"

namespace game {
namespace {

using testing::Launch;
using testing::menu_config;
using testing::plays;
using testing::tap_on;
using testing::to_main_menu;

// Saved progress in every file, with a chosen colour scheme.
const char* kSettings =
    "[sound]\nsound_on=0\nmusic_on=0\n"
    "[tutorial]\ntutorial_on=0\nhint_workshop_on=4\nwater_only_on=0\nafford_new_gadget_on=1\n"
    "[misc]\nmission=23\ncolor_scheme=5\npaintshop_attention=0\ndisplayed_aftermath=1\n";
// Every value is above 0, so a later 0 can only come from the reset.
const char* kScores =
    "[scores]\nscore_last=120\nscore_best=900\nscore_current=40\n[scrap]\nscrap_saved=5000\n"
    "[distances]\nair_distance=100\nwater_distance=200\nunderground_distance=300\n"
    "[kills]\nkills_ufos=4\nkills_mines=3\nkills_drills=2\nkills_bullets=9\nkills_jellyfishes=1\nkills_sharks=6\n"
    "[misc]\ntransforms=7\nsong_ends=3\npickups_collected=11\nunderground_weapons=8\n";
// Some levels are above 1, so the reset is tested on more than owned or not owned.
const char* kGadgets =
    "[gadgets]\nskrotmagnet=1\nkamikaze=2\nrostgas=3\nfiskenet=1\nminor=1\nvinge=1\nbatteri=1\nkulspruta=1\n"
    "torpeder=1\nmullvad=1\n";
// Two entries are enough: the reset test reads the whole table with a default of -1, so an
// achievement that was never written as 0 fails too.
const char* kAchievements = "[achievements]\nachievement_minesweeper=1\nachievement_tune_in=1\n";

// Each test begins at the main menu with no saved files of its own, and opens a warning through
// the real buttons. Tests that need saved progress use their own Launch instead, as files have to
// be in place before start.
struct WarningTest : ::testing::Test {
  Launch l{menu_config()};
  void SetUp() override {
    l.start();
    to_main_menu(l);
  }
  // The main menu must be standing, since the quit button is tapped there. Loops that call this
  // again have to lead back to that menu first.
  void open_quit() {
    tap_on<menu_button_quit>(l);
    l.h->run(3);
    ASSERT_TRUE(l.w().exists<menu_button_quit_warning>());
  }
  // Takes two steps, because the delete button is on the extra screen. Each tap gets 3 frames for
  // the screens to change before the next one looks for its button.
  void open_delete() {
    tap_on<menu_button_extra>(l);
    l.h->run(3);
    tap_on<menu_button_delete>(l);
    l.h->run(3);
    ASSERT_TRUE(l.w().exists<menu_button_delete_warning>());
  }
  double vw() { return l.w().view().w; }
  double vh() { return l.w().view().h; }
};

TEST_F(WarningTest, QuitPlateShowsItsTextsAndArrows) {
  // Clearing the log before the plate opens leaves its opening sound as the one to count.
  l.h->audio().clear_log();
  open_quit();
  EXPECT_EQ(plays(l, snd::sound_menu_plate), 1);
  auto* q = l.w().first<menu_button_quit_warning>();
  EXPECT_EQ(q->x, vw() / 2);
  // The warning's y is the top of the plate and all parts hang below it. In a view 720 high, y is
  // 275 and the choice row runs from 423 to 493.
  EXPECT_EQ(q->y, vh() / 2 - 85);
  const rt::DrawList& d = l.h->draws();
  double x = q->x, y = q->y;
  EXPECT_TRUE(d.has_text(l.s().text("text_exit"), x, y + 23, rt::HAlign::center));
  EXPECT_TRUE(d.has_text(l.s().text("text_exit_body"), x, y + 98, rt::HAlign::center));
  EXPECT_TRUE(d.has_text(l.s().text("text_ok"), x - 142, y + 168, rt::HAlign::center));
  EXPECT_TRUE(d.has_text(l.s().text("text_cancel"), x + 112, y + 168, rt::HAlign::center));
  EXPECT_EQ(d.find_text(l.s().text("text_exit"))->scale, 1);
  EXPECT_EQ(d.find_text(l.s().text("text_exit_body"))->scale, 0.75);
  EXPECT_EQ(d.find_text(l.s().text("text_ok"))->scale, 0.75);
  const rt::Assets& a = l.w().assets();
  // Offsets are kept as full positions, so the message below subtracts x and y again to show them
  // relative to the plate. The rows follow each other every 70 from y + 78 on.
  struct Piece {
    const char* sprite;
    double x, y;
  } pieces[] = {{"menu_plate_head_sprite", x, y},
                {"menu_plate_row1_sprite", x, y + 78},
                {"menu_plate_row2_sprite", x, y + 148},
                {"menu_plate_bottom_sprite", x, y + 218},
                {"menu_button_arrow_sprite", x - 27, y + 184},
                {"menu_button_arrow_sprite", x + 226, y + 184}};
  for (const Piece& p : pieces) {
    bool found = false;
    // One matching command is enough, which lets the two arrows share a sprite and be told apart
    // by position.
    for (const rt::DrawCmd& c : d.cmds)
      found = found || (c.sprite == a.find_sprite(p.sprite) && c.x == p.x && c.y == p.y && c.xscale == 1);
    EXPECT_TRUE(found) << p.sprite << " at " << p.x - x << ", " << p.y - y;
  }
}

TEST_F(WarningTest, DeletePlateShowsItsTexts) {
  open_delete();
  auto* w = l.w().first<menu_button_delete_warning>();
  const rt::DrawList& d = l.h->draws();
  double x = w->x, y = w->y;
  EXPECT_TRUE(d.has_text(l.s().text("text_reset_head"), x, y + 23, rt::HAlign::center));
  // The body lines are aligned left, so their x is the left edge of the text, 232 left of the
  // plate's middle, and they stand 30 apart.
  EXPECT_TRUE(d.has_text(l.s().text("text_reset_body1"), x - 232, y + 88, rt::HAlign::left));
  EXPECT_TRUE(d.has_text(l.s().text("text_reset_body2"), x - 232, y + 118, rt::HAlign::left));
  EXPECT_EQ(d.find_text(l.s().text("text_reset_body1"))->scale, 0.5);
  EXPECT_TRUE(d.has_text(l.s().text("text_ok"), x - 142, y + 168, rt::HAlign::center));
  EXPECT_TRUE(d.has_text(l.s().text("text_cancel"), x + 112, y + 168, rt::HAlign::center));
}

// Where a touch lands on the choice row: on the line between the halves is
// Cancel; on any edge of the row is nothing.
TEST_F(WarningTest, ChoiceRowBoundsAreStrict) {
  // The row reaches 256 to each side and from 148 to 218 below the warning's y. So -255.5 is just
  // inside and gives OK, while -256 gives nothing. At dx -1 the touch is still OK, and at 0 it is
  // already Cancel.
  struct Case {
    double dx, dy;
    int choice;  // 0 nothing, 1 OK, 2 Cancel
  } cases[] = {{-256, 183, 0}, {256, 183, 0},  {-100, 148, 0}, {100, 218, 0}, {-255.5, 183, 1},
               {-1, 149, 1},   {0, 183, 2},    {255.5, 217, 2}, {0, 147, 0},  {-100, 260, 0}};
  // Opening the warning the normal way first clears the main menu, so no other button answers the
  // touches in the loop.
  open_quit();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.dx) + ", " + ::testing::PrintToString(c.dy));
    // A fresh warning for every touch.
    l.w().destroy_all<menu_button_quit_warning>();
    // It stands where the real one does, and the pointer is taken again because the old instance
    // is gone.
    auto* q = &l.w().create<menu_button_quit_warning>(vw() / 2, vh() / 2 - 85);
    l.h->audio().clear_log();
    l.h->tap(q->x + c.dx, q->y + c.dy);
    // One frame shows which timer started without letting it run out. The next pass removes the
    // warning before OK could end the game.
    l.h->run(1);
    EXPECT_EQ(q->timers.running(menu_button_quit_warning::timer::ok), c.choice == 1);
    EXPECT_EQ(q->timers.running(menu_button_quit_warning::timer::cancel), c.choice == 2);
    EXPECT_EQ(q->arrow_ok_scale, c.choice == 1 ? 0.75 : 1);
    EXPECT_EQ(q->arrow_cancel_scale, c.choice == 2 ? 0.75 : 1);
    // On this warning both halves play the same sound, so the sound tells a hit from a miss but
    // not which half was hit.
    EXPECT_EQ(plays(l, snd::sound_menu_back), c.choice == 0 ? 0 : 1);
  }
}

TEST_F(WarningTest, QuitOkEndsTheGameTwoFramesAfterTheTouch) {
  open_quit();
  auto* q = l.w().first<menu_button_quit_warning>();
  l.h->tap(q->x - 100, q->y + 183);
  // The first frame handles the touch, the second is still waiting, and the third asks to quit.
  // The arrow is back to full size in that same third frame.
  l.h->run(1);
  EXPECT_FALSE(l.w().quit_requested());
  l.h->run(1);
  EXPECT_FALSE(l.w().quit_requested());
  l.h->run(1);
  EXPECT_TRUE(l.w().quit_requested());
  EXPECT_EQ(q->arrow_ok_scale, 1);
}

TEST_F(WarningTest, QuitCancelBringsBackTheWholeMainMenu) {
  open_quit();
  auto* q = l.w().first<menu_button_quit_warning>();
  l.h->tap(q->x + 100, q->y + 183);
  l.h->run(3);
  // Counts of exactly 1 also catch a main menu that was built twice.
  EXPECT_EQ(l.w().count<menu_button_quit_warning>(), 0);
  EXPECT_EQ(l.w().count<menu_button_mission>(), 1);
  EXPECT_EQ(l.w().count<menu_button_scores>(), 1);
  EXPECT_EQ(l.w().count<menu_button_extra>(), 1);
  EXPECT_EQ(l.w().count<menu_button_paintshop>(), 1);
  EXPECT_EQ(l.w().count<menu_button_quit>(), 1);
  ASSERT_EQ(l.w().count<menu_button_upgrade>(), 1);
  // The upgrade button has its own anchor at the right edge: in a view of 1280 by 720 it stands at
  // 1279, 650.
  EXPECT_EQ(l.w().first<menu_button_upgrade>()->x, vw() - 1);
  EXPECT_EQ(l.w().first<menu_button_upgrade>()->y, vh() - 70);
  EXPECT_FALSE(l.w().quit_requested());
}

TEST_F(WarningTest, BackKeyIsCancelWithItsSoundAndArrow) {
  struct Case {
    const char* name;
    bool quit;
  } cases[] = {{"quit", true}, {"delete", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both helpers need the main menu, so each pass has to end there.
    c.quit ? open_quit() : open_delete();
    l.h->audio().clear_log();
    l.h->back();
    l.h->run(1);
    EXPECT_EQ(plays(l, snd::sound_menu_back), 1);
    // The delete warning's OK plays this sound, so a count of 0 shows that the back key did not
    // take the OK path.
    EXPECT_EQ(plays(l, snd::sound_menu_start), 0);
    // The two warnings keep the size of their Cancel arrow in differently named fields.
    if (c.quit) {
      EXPECT_EQ(l.w().first<menu_button_quit_warning>()->arrow_cancel_scale, 0.75);
    } else {
      EXPECT_EQ(l.w().first<menu_button_delete_warning>()->button2_scale, 0.75);
    }
    l.h->run(2);
    EXPECT_EQ(l.w().count<menu_button_quit_warning>() + l.w().count<menu_button_delete_warning>(), 0);
    // Cancel returns to where the warning was opened: the main menu for quit, which has no back
    // button, and the extra screen for delete, which has one.
    EXPECT_EQ(l.w().count<menu_button_back_to_main>(), c.quit ? 0 : 1);
    // From the extra screen a second back key is needed to reach the main menu.
    if (!c.quit) {
      l.h->back();
      l.h->run(3);
    }
    ASSERT_EQ(l.w().count<menu_button_quit>(), 1);
  }
}

// After the first choice the warning takes nothing more: the sound plays
// once and that choice acts 2 frames after its touch.
TEST_F(WarningTest, FirstChoiceIsFinal) {
  // Each case is a second input, sent one frame after Cancel was touched. The functions get the
  // warning's x and y, so they can aim at either half.
  struct Case {
    const char* name;
    std::function<void(WarningTest&, double x, double y)> more;
  } cases[] = {
      {"same half", [](WarningTest& t, double x, double y) { t.l.h->tap(x + 100, y + 183); }},
      {"other half", [](WarningTest& t, double x, double y) { t.l.h->tap(x - 100, y + 183); }},
      {"back key", [](WarningTest& t, double, double) { t.l.h->back(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open_quit();
    auto* q = l.w().first<menu_button_quit_warning>();
    l.h->audio().clear_log();
    l.h->tap(q->x + 100, q->y + 183);  // Cancel
    l.h->run(1);
    c.more(*this, q->x, q->y);
    // Cancel is touched in frame 1 and the second input lands in frame 2, where the warning still
    // stands. It must be gone in frame 3. If the second input had restarted the wait, it would
    // still be there.
    l.h->run(1);
    EXPECT_EQ(plays(l, snd::sound_menu_back), 1);
    ASSERT_EQ(l.w().count<menu_button_quit_warning>(), 1) << "Cancel waits 2 frames after the first touch";
    EXPECT_EQ(q->arrow_ok_scale, 1);
    l.h->run(1);
    // From here on q points at a removed instance, so nothing may read through it.
    EXPECT_EQ(l.w().count<menu_button_quit_warning>(), 0) << "Cancel acted 2 frames after the first touch";
    EXPECT_FALSE(l.w().quit_requested());
    EXPECT_EQ(l.w().count<menu_button_quit>(), 1);
    l.h->run(1);
  }
}

TEST_F(WarningTest, DeleteCancelRebuildsTheExtraScreen) {
  open_delete();
  auto* w = l.w().first<menu_button_delete_warning>();
  // The point is in the right half and, at 200, between the row's limits of 148 and 218.
  l.h->tap(w->x + 200, w->y + 200);
  l.h->run(3);
  EXPECT_EQ(l.w().count<menu_button_delete_warning>(), 0);
  // The table is filled after the 3 frames, so its pointers are those of the rebuilt screen. A
  // missing instance shows up as null in the loop.
  struct Place {
    rt::Instance* i;
    double x, y;
  } places[] = {{l.w().first<credits_screen>(), vw() / 2, vh() / 2 - 190},
                {l.w().first<menu_button_sound>(), vw() - 102, 212},
                {l.w().first<menu_button_music>(), vw() - 102, 302},
                {l.w().first<menu_button_delete>(), vw() - 102, 392},
                {l.w().first<menu_button_back_to_main>(), vw() - 102, vh() - 158}};
  for (const Place& p : places) {
    ASSERT_NE(p.i, nullptr);
    EXPECT_EQ(p.i->x, p.x) << p.i->type_name();
    EXPECT_EQ(p.i->y, p.y) << p.i->type_name();
  }
  EXPECT_EQ(l.s().mission, 1);
}

// Follows one reset from the touch to the next main menu. With the touch in frame 0, the reset
// comes in frame 2 and the restart in frame 4, so the checks are placed between those points.
// Files and State are both checked, since the reset has to change the two together.
TEST(DeleteProgress, ResetsEverythingButThePaintAndStartsOverAsAtLaunch) {
  Launch l(menu_config());
  l.file("settings.ini", kSettings);
  l.file("scores.ini", kScores);
  l.file("gadgets.ini", kGadgets);
  l.file("achievements.ini", kAchievements);
  l.start();
  to_main_menu(l);
  State& s = l.s();
  // Proves that the saved files were loaded; otherwise the mission of 1 found later would say
  // nothing.
  ASSERT_EQ(s.mission, 23);
  tap_on<menu_button_extra>(l);
  l.h->run(3);
  tap_on<menu_button_delete>(l);
  l.h->run(3);
  auto* w = l.w().first<menu_button_delete_warning>();
  ASSERT_NE(w, nullptr);
  l.h->audio().clear_log();
  // A height of 160 is inside the row and -200 is on its left half, so this is OK.
  int touched = l.h->tap(w->x - 200, w->y + 160);
  l.h->run(1);
  EXPECT_EQ(plays(l, snd::sound_menu_start), 1);
  EXPECT_EQ(w->button1_scale, 0.75);
  l.h->run(1);
  EXPECT_EQ(s.mission, 23) << "nothing is reset before the 2 frames";
  l.h->run(1);
  // The reset ran; the warning waits 2 more frames for the restart.
  rt::headless::Files& f = l.h->files();
  // Reading with -1 as default means the key has to be present with the value 0; deleting it would
  // fail.
  for (const char* key : {"score_current", "score_last", "score_best"})
    EXPECT_EQ(f.ini_real("scores.ini", "scores", key, -1), 0) << key;
  EXPECT_EQ(f.ini_real("scores.ini", "scrap", "scrap_saved", -1), 0);
  // A reset does not mean 0 everywhere: the sound, music and tutorial switches return to 1 and the
  // mission to 1. The colour scheme must keep the 5 from the saved file.
  struct Key {
    const char* section;
    const char* key;
    double value;
  } keys[] = {{"sound", "sound_on", 1},           {"sound", "music_on", 1},
              {"tutorial", "tutorial_on", 1},     {"tutorial", "hint_workshop_on", 0},
              {"tutorial", "water_only_on", 1},   {"tutorial", "afford_new_gadget_on", 0},
              {"misc", "mission", 1},             {"misc", "paintshop_attention", 1},
              {"misc", "displayed_aftermath", 0}, {"misc", "color_scheme", 5}};
  for (const Key& k : keys) EXPECT_EQ(f.ini_real("settings.ini", k.section, k.key, -1), k.value) << k.key;
  // Going through the game's own tables makes a newly added gadget, achievement or total part of
  // this test without a change here.
  for (const GadgetInfo& gi : kGadgetTable)
    EXPECT_EQ(f.ini_real("gadgets.ini", "gadgets", std::string(gi.key), -1), 0) << gi.key;
  for (const AchievementInfo& ai : kAchievementTable)
    EXPECT_EQ(f.ini_real("achievements.ini", "achievements", "achievement_" + std::string(ai.key), -1), 0)
        << ai.key;
  for (const TotalInfo& ti : kTotalTable)
    EXPECT_EQ(f.ini_real("scores.ini", std::string(ti.section), std::string(ti.key), -1), 0) << ti.key;
  EXPECT_EQ(s.score, 0);
  EXPECT_EQ(s.scrap_saved, 0);
  EXPECT_EQ(s.visa_tutorial, 1);
  EXPECT_EQ(s.first_run, 1);
  EXPECT_EQ(s.new_game, 1);
  EXPECT_EQ(s.mission, 1);
  EXPECT_EQ(s.mission_current, 1);
  EXPECT_EQ(s.sound_toggle, 1);
  EXPECT_EQ(s.music_toggle, 1);
  EXPECT_EQ(s.color_scheme, 5);
  for (double level : s.gadget) EXPECT_EQ(level, 0);
  // The saved file had the sound off, so an audible click shows that the reset brought back the
  // menu sounds, while the pickup sound is still muted.
  EXPECT_EQ(l.h->audio().volume(snd::sound_menu_click), 1) << "the menu sounds are audible at once";
  EXPECT_EQ(l.h->audio().volume(snd::sound_pickup), 0) << "the world stays as it was until the restart";
  EXPECT_TRUE(l.w().exists<menu_button_delete_warning>());
  // The reset was one frame ago, and the warning has to last through this frame as well, because
  // the restart comes only with the next one.
  l.h->run(1);
  EXPECT_TRUE(l.w().exists<menu_button_delete_warning>());
  l.h->run(1);
  // The restart: the logo, then the first main menu as at a launch.
  EXPECT_EQ(l.w().room_frame(), 0) << "restarted 2 frames after the reset, 4 after the touch " << touched;
  EXPECT_EQ(l.w().count<menu_button_delete_warning>(), 0);
  // State lives on through the restart, which is why s can still be read below.
  l.h->run(22);
  EXPECT_EQ(l.w().count<logo_screen>(), 1);
  int menu = l.h->run_until([&] { return l.w().exists<menu_button_mission>(); }, 200);
  // The same frame as after a launch, so the restart goes through the full opening and does not
  // jump to the menu.
  EXPECT_EQ(menu, 91);
  EXPECT_EQ(s.new_game, 0);
  EXPECT_EQ(l.w().count<logo_screen>(), 0);
}

TEST(DeleteProgress, WithGameServicesTheAchievementsAndTotalsStay) {
  // Either flag alone has to protect the data, so each gets its own launch with fresh files.
  for (auto services : {&State::use_gamecenter, &State::use_gameservices}) {
    Launch l(menu_config());
    l.file("scores.ini", kScores);
    l.file("achievements.ini", kAchievements);
    l.start();
    to_main_menu(l);
    // Set before OK is touched, since the reset depends on it.
    l.s().*services = 1;
    tap_on<menu_button_extra>(l);
    l.h->run(3);
    tap_on<menu_button_delete>(l);
    l.h->run(3);
    auto* w = l.w().first<menu_button_delete_warning>();
    // The corner of the OK half nearest to Cancel and to the lower edge, still inside by 1 each
    // way.
    l.h->tap(w->x - 1, w->y + 217);
    l.h->run(3);
    rt::headless::Files& f = l.h->files();
    EXPECT_EQ(f.ini_real("achievements.ini", "achievements", "achievement_minesweeper", -1), 1);
    EXPECT_EQ(f.ini_real("scores.ini", "kills", "kills_sharks", -1), 6);
    EXPECT_EQ(f.ini_real("scores.ini", "misc", "underground_weapons", -1), 8);
    // Checked in State too, because the totals must survive in memory as well as in the file.
    EXPECT_EQ(l.s().total[total_kills_sharks], 6);
    EXPECT_EQ(l.s().achievement[5], 1);
    EXPECT_EQ(f.ini_real("scores.ini", "scores", "score_best", -1), 0) << "the scores go all the same";
  }
}

// OK is touched in frame 1 and Cancel in frame 2, before the reset has run. The second touch must
// leave no trace, neither a sound nor a smaller arrow, and the restart must still come in frame 5.
TEST(DeleteProgress, OkThenCancelStillResetsAndRestarts) {
  Launch l(menu_config());
  l.file("settings.ini", kSettings);
  l.start();
  to_main_menu(l);
  tap_on<menu_button_extra>(l);
  l.h->run(3);
  tap_on<menu_button_delete>(l);
  l.h->run(3);
  auto* w = l.w().first<menu_button_delete_warning>();
  l.h->audio().clear_log();
  l.h->tap(w->x - 100, w->y + 183);
  l.h->run(1);
  l.h->tap(w->x + 100, w->y + 183);
  l.h->run(1);
  EXPECT_EQ(plays(l, snd::sound_menu_back), 0);
  EXPECT_EQ(w->button2_scale, 1);
  // The restart removes the warning, so w may not be read after this.
  l.h->run(3);
  EXPECT_EQ(l.w().room_frame(), 0) << "the room restarted";
  EXPECT_EQ(l.s().mission, 1);
  // A Cancel that still acted would have rebuilt the extra screen, and its back button would be
  // found here.
  EXPECT_EQ(l.w().count<menu_button_back_to_main>(), 0) << "no extra screen over the restart";
}

TEST(Warnings, NoQuitWarningWithoutAQuitButton) {
  Launch l(menu_config());
  l.start();
  l.h->run(2);
  // The flag is set 2 frames after the start, long before the first main menu is built, so that
  // menu comes up without a quit button.
  l.s().game_setting_ios = 1;
  to_main_menu(l);
  // Three frames after each press would be enough for the warning to open, and repeating it shows
  // that later presses do not open it either.
  for (int i = 0; i < 3; ++i) {
    l.h->back();
    l.h->run(3);
  }
  EXPECT_EQ(l.w().count<menu_button_quit_warning>(), 0);
}

}  // namespace
}  // namespace game
