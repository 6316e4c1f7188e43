// The main menu and the screens that open from it, run headless frame by
// frame with scripted touches.
#include <gtest/gtest.h>

#include <map>

#include "core/master.hpp"
#include "core/menu_button_pause.hpp"
#include "core/base/sounds.hpp"
#include "extras/logo_credits.hpp"
#include "extras/paintshop_screen.hpp"
#include "extras/result_plates.hpp"
#include "hazards/obsticle_spawner.hpp"
#include "menu_scenes.hpp"
#include "menus/main_menu.hpp"
#include "menus/menu_button_upgrade.hpp"
#include "menus/switches.hpp"
#include "menus/warnings.hpp"
#include "missions/menu_mission_description.hpp"
#include "player/steam.hpp"

namespace game {
namespace {

using testing::Launch;
using testing::menu_config;
using testing::plays;
using testing::tap_on;
using testing::to_main_menu;

// The fixture starts a launch and brings it to the main menu, so a test's first tap already has a
// menu to hit. Tests tap or press the back key, run a counted number of frames, then check
// positions with expect_at or the whole set of menu types with menu_census. A press is handled in
// the first frame run after the tap. The standard buttons act two frames later and the paint-shop
// plate one frame later, which is why run(3) follows so many taps.
struct MenuTest : ::testing::Test {
  Launch l{menu_config()};
  void SetUp() override {
    l.start();
    to_main_menu(l);
  }
  double vw() { return l.w().view().w; }
  double vh() { return l.w().view().h; }
  // Positions are compared exactly, and the count must be 1, so a second instance fails even when
  // the first one stands in the right place.
  template <class T>
  void expect_at(double x, double y) {
    T* t = l.w().first<T>();
    // A fatal assertion leaves only this helper: the null pointer is not read below, but the
    // calling test carries on.
    ASSERT_NE(t, nullptr) << typeid(T).name();
    EXPECT_EQ(l.w().count<T>(), 1) << typeid(T).name();
    EXPECT_EQ(t->x, x) << typeid(T).name();
    EXPECT_EQ(t->y, y) << typeid(T).name();
  }
  // Live instances of the menu's own types, by type name.
  std::map<std::string, int> menu_census() {
    // A type is kept when its name begins with menu_ (rfind from position 0 is a prefix test) or
    // contains _screen anywhere, so credits_screen and paintshop_screen count too.
    std::map<std::string, int> out;
    for (auto& [name, n] : l.w().census())
      if (name.rfind("menu_", 0) == 0 || name.find("_screen") != std::string::npos) out[name] = n;
    return out;
  }
  // The maps must be equal, so a missing member, a leftover from another screen or a second copy
  // of a button all fail. The list holds the mission button and not the play button, so it doesn't
  // fit a launch at mission 51.
  void expect_main_menu() {
    std::map<std::string, int> want{{"menu_button_mission", 1}, {"menu_button_scores", 1},
                                    {"menu_button_extra", 1},   {"menu_button_paintshop", 1},
                                    {"menu_button_quit", 1},    {"menu_button_upgrade", 1},
                                    {"menu_button_upgrade_arrow", 1}};
    EXPECT_EQ(menu_census(), want);
  }
};

// The expected places are offsets from the view's right and bottom edges, taken from each launch's
// own view. In a view 1280 wide, for instance, the mission button belongs at x = 1210.
TEST(MainMenu, MembersStandInTheirPlacesOnEveryDisplay) {
  for (rt::Size display : {rt::Size{1280, 720}, rt::Size{2340, 1080}, rt::Size{1024, 768}}) {
    SCOPED_TRACE(::testing::PrintToString(display.w) + "x" + ::testing::PrintToString(display.h));
    Launch l(menu_config(display));
    l.start();
    int f = l.h->run_until([&] { return l.w().exists<menu_button_scores>(); }, 200);
    // The exact frame is pinned, so a change to the length of the logo or to the launch sequence
    // shows up here.
    EXPECT_EQ(f, 91) << "the first main menu follows the logo";
    double vw = l.w().view().w, vh = l.w().view().h;
    struct Place {
      rt::Instance* i;
      double x, y;
    } places[] = {
        {l.w().first<menu_button_mission>(), vw - 70, 138},
        {l.w().first<menu_button_scores>(), vw - 102, 302},
        {l.w().first<menu_button_extra>(), vw - 102, 392},
        {l.w().first<menu_button_paintshop>(), 0, vh - 70},
        {l.w().first<menu_button_quit>(), vw - 102, vh - 158},
        {l.w().first<menu_button_upgrade>(), vw - 1, vh - 70},
    };
    for (const Place& p : places) {
      // A type that was not found leaves a null pointer in the table, so this has to stop the test
      // before the position is read.
      ASSERT_NE(p.i, nullptr);
      EXPECT_EQ(p.i->x, p.x) << p.i->type_name();
      EXPECT_EQ(p.i->y, p.y) << p.i->type_name();
      EXPECT_EQ(p.i->image_xscale, 1) << p.i->type_name();
    }
    // Below mission 51 the mission button stands where the play button would be.
    EXPECT_EQ(l.w().count<menu_button_play>(), 0);
    EXPECT_EQ(l.w().count<logo_screen>(), 0);
  }
}

// With the first press in frame f and the second in f + 1, the action moves from f + 2 to f + 3.
// The checks after f + 2 show the button still there, and one more frame brings the change.
TEST_F(MenuTest, StandardFeedbackShrinksSoundsAndActsTwoFramesAfterTheLastPress) {
  l.h->audio().clear_log();
  tap_on<menu_button_scores>(l);
  l.h->run(1);
  EXPECT_EQ(l.w().first<menu_button_scores>()->image_xscale, 0.75);
  EXPECT_EQ(l.w().first<menu_button_scores>()->image_yscale, 0.75);
  tap_on<menu_button_scores>(l);
  l.h->run(1);
  EXPECT_EQ(plays(l, snd::sound_menu_click), 2) << "each press clicks";
  l.h->run(1);
  EXPECT_TRUE(l.w().exists<menu_button_scores>()) << "the second press started the 2 frames again";
  EXPECT_FALSE(l.w().exists<highscore_screen>());
  l.h->run(1);
  EXPECT_FALSE(l.w().exists<menu_button_scores>());
  EXPECT_EQ(l.w().count<highscore_screen>(), 1) << "the action ran once";
  EXPECT_EQ(l.w().count<menu_button_back_to_main>(), 1);
}

// The cases share one launch, so each must end back on the main menu before the next one taps.
TEST_F(MenuTest, EachButtonPlaysItsOwnSound) {
  struct Case {
    const char* name;
    std::function<int(Launch&)> tap;
    int sound;
  } cases[] = {
      {"mission", tap_on<menu_button_mission>, snd::sound_menu_start},
      {"scores", tap_on<menu_button_scores>, snd::sound_menu_click},
      {"extra", tap_on<menu_button_extra>, snd::sound_menu_click},
      {"quit", tap_on<menu_button_quit>, snd::sound_menu_back},
      {"paintshop", [](Launch& l) { return l.h->tap(128, l.w().view().h - 35); }, snd::sound_menu_click},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The log is emptied before each tap, so sounds from the previous case and its way back are
    // not counted.
    l.h->audio().clear_log();
    c.tap(l);
    l.h->run(1);
    EXPECT_EQ(plays(l, c.sound), 1);
    EXPECT_EQ(l.h->audio().log().size(), 1u) << "one sound and nothing else";
    // Together with the press frame this makes four frames, enough for the one-frame plate as well
    // as the two-frame buttons.
    l.h->run(3);
    // Every member's action takes the whole main menu away.
    EXPECT_EQ(l.w().count<menu_button_scores>() + l.w().count<menu_button_quit>() +
                  l.w().count<menu_button_paintshop>() + l.w().count<menu_button_upgrade>() +
                  l.w().count<menu_button_upgrade_arrow>(),
              0);
    l.h->back();  // back to main, or Cancel on the quit warning
    l.h->run(4);
    expect_main_menu();
  }
}

// The exact census after the position checks shows that nothing of the main menu stayed beneath
// the mission screen. The back key then takes the same two frames as a tap on the back button.
TEST_F(MenuTest, MissionScreenAndBackKeyToMain) {
  tap_on<menu_button_mission>(l);
  l.h->run(3);
  expect_at<menu_mission_description>(vw() / 2, vh() / 2 - 85);
  expect_at<menu_button_play>(vw() - 70, 138);
  expect_at<menu_button_back_to_main>(vw() - 102, vh() - 158);
  std::map<std::string, int> want{{"menu_mission_description", 1}, {"menu_button_play", 1},
                                  {"menu_button_back_to_main", 1}};
  EXPECT_EQ(menu_census(), want);
  l.h->audio().clear_log();
  l.h->back();
  l.h->run(1);
  EXPECT_EQ(plays(l, snd::sound_menu_back), 1);
  l.h->run(2);
  expect_main_menu();
  EXPECT_EQ(l.w().first<master>()->start, 0) << "no run";
}

// A press on play works in two steps: the run and its scheduler start in the press frame, while
// the swap of the mission screen for the pause button waits two frames. A second press in between
// may only restart that wait.
TEST_F(MenuTest, PlayStartsTheRunAtThePressAndLeavesThePauseButton) {
  tap_on<menu_button_mission>(l);
  l.h->run(3);
  master* m = l.w().first<master>();
  l.h->audio().clear_log();
  int pressed = tap_on<menu_button_play>(l);
  l.h->run(1);
  EXPECT_EQ(m->start, 1) << "at the press";
  EXPECT_EQ(l.w().count<obsticle_spawner>(), 1);
  EXPECT_EQ(plays(l, snd::sound_menu_start), 1);
  EXPECT_EQ(plays(l, snd::sound_flying_start), 1);
  EXPECT_EQ(l.w().first<menu_button_play>()->image_xscale, 0.75);
  // A second press one frame later: no sound, no second scheduler.
  l.h->audio().clear_log();
  tap_on<menu_button_play>(l);
  l.h->run(1);
  EXPECT_EQ(plays(l, snd::sound_menu_start) + plays(l, snd::sound_flying_start), 0);
  EXPECT_EQ(l.w().count<obsticle_spawner>(), 1);
  l.h->run(1);
  EXPECT_FALSE(l.w().exists<menu_button_pause>()) << "2 frames after the last press, not the first";
  l.h->run(1);
  // room_frame() - 1 is the frame that ran last. If the first press was in frame 200, the second
  // was in 201 and the pause button comes in 203, which is pressed + 3.
  EXPECT_EQ(l.w().room_frame() - 1, pressed + 3);
  expect_at<menu_button_pause>(vw() - 70, 68);
  std::map<std::string, int> want{{"menu_button_pause", 1}};
  EXPECT_EQ(menu_census(), want) << "the mission screen is gone";
}

// Timer 5 must be idle on the mission screen, so that the puff counted below can only come from
// the run's start.
TEST_F(MenuTest, ExhaustPuffsStartWithTheRun) {
  tap_on<menu_button_mission>(l);
  l.h->run(3);
  ASSERT_FALSE(l.w().first<master>()->timers.running(5));
  tap_on<menu_button_play>(l);
  l.h->run(1);
  // The count is taken after the press frame, so steam already in the world doesn't matter and the
  // next frame must add exactly one puff.
  int before = l.w().count<steam>();
  l.h->run(1);
  EXPECT_EQ(l.w().count<steam>(), before + 1) << "the first puff a frame after the press";
}

// Back is pressed in frame f and play in f + 1. Uncancelled, the back action would fall due in f +
// 2, a frame before play's own change of screen, and build the main menu over the run. Four frames
// take the test past both.
TEST_F(MenuTest, PlayCancelsTheBackButtonPressedJustBefore) {
  tap_on<menu_button_mission>(l);
  l.h->run(3);
  tap_on<menu_button_back_to_main>(l);
  l.h->run(1);
  tap_on<menu_button_play>(l);
  l.h->run(4);
  EXPECT_EQ(l.w().first<master>()->start, 1);
  EXPECT_EQ(l.w().count<menu_button_mission>(), 0) << "no main menu over the starting run";
  EXPECT_EQ(l.w().count<menu_button_upgrade>(), 0);
  EXPECT_EQ(l.w().count<menu_button_pause>(), 1);
  EXPECT_EQ(l.w().count<menu_mission_description>(), 0);
}

// Scores falls due in f + 2 and extra in f + 3. The first action removes the rest of the main
// menu, so the extra button must be gone before its own wait ends.
TEST_F(MenuTest, TwoMembersPressedInQuickSuccessionChangeTheScreenOnce) {
  tap_on<menu_button_scores>(l);
  l.h->run(1);
  tap_on<menu_button_extra>(l);
  l.h->run(4);
  EXPECT_EQ(l.w().count<highscore_screen>(), 1);
  EXPECT_EQ(l.w().count<credits_screen>(), 0);
  EXPECT_EQ(l.w().count<menu_button_sound>(), 0);
  EXPECT_EQ(l.w().count<menu_button_back_to_main>(), 1);
}

// Scores is pressed in frame f with a wait of two, the plate in f + 1 with a wait of one, so both
// fall due in f + 2. The score screen has to win that tie, or two screens would stand on top of
// each other.
TEST_F(MenuTest, PaintShopPressedAFrameAfterAnotherMemberIsDueWithItButLoses) {
  tap_on<menu_button_scores>(l);
  l.h->run(1);
  l.h->tap(128, vh() - 35);
  l.h->run(3);
  EXPECT_EQ(l.w().count<highscore_screen>(), 1);
  EXPECT_EQ(l.w().count<paintshop_screen>(), 0);
  EXPECT_EQ(l.w().count<menu_button_back_to_main>(), 1);
  // Opening the paint shop is what sets this to 0, so a 1 shows that its action did not run at
  // all, not merely that its screen was removed.
  EXPECT_EQ(l.s().paintshop_attention, 1) << "the paint shop never opened";
}

// The plate stands 35 higher when use_gameservices is on and use_gamecenter is off. In a view 720
// high that puts it at y = 170 instead of 205.
TEST_F(MenuTest, ScoresScreenPlacesThePlateByTheServicesSwitch) {
  struct Case {
    double gamecenter, gameservices, dy;
  } cases[] = {{0, 0, 155}, {0, 1, 190}, {1, 0, 155}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dy);
    // The switches are set before the tap because the screen's position is chosen when it opens.
    l.s().use_gamecenter = c.gamecenter;
    l.s().use_gameservices = c.gameservices;
    tap_on<menu_button_scores>(l);
    l.h->run(3);
    expect_at<highscore_screen>(vw() / 2, vh() / 2 - c.dy);
    expect_at<menu_button_back_to_main>(vw() - 102, vh() - 158);
    l.h->back();
    l.h->run(3);
    expect_main_menu();
  }
}

TEST_F(MenuTest, ExtraScreenAndBackToMain) {
  tap_on<menu_button_extra>(l);
  l.h->run(3);
  expect_at<credits_screen>(vw() / 2, vh() / 2 - 190);
  expect_at<menu_button_sound>(vw() - 102, 212);
  expect_at<menu_button_music>(vw() - 102, 302);
  expect_at<menu_button_delete>(vw() - 102, 392);
  expect_at<menu_button_back_to_main>(vw() - 102, vh() - 158);
  // The five checks above each found exactly one instance, so a size of five means no other menu
  // type is present.
  EXPECT_EQ(menu_census().size(), 5u);
  tap_on<menu_button_back_to_main>(l);
  l.h->run(3);
  expect_main_menu();
}

// The back button goes too: the warning replaces the whole extra screen and is the one menu type
// left.
TEST_F(MenuTest, DeleteButtonOpensTheWarningAlone) {
  tap_on<menu_button_extra>(l);
  l.h->run(3);
  tap_on<menu_button_delete>(l);
  l.h->run(3);
  expect_at<menu_button_delete_warning>(vw() / 2, vh() / 2 - 85);
  std::map<std::string, int> want{{"menu_button_delete_warning", 1}};
  EXPECT_EQ(menu_census(), want);
}

TEST_F(MenuTest, BackKeyOnTheMainMenuIsTheQuitButton) {
  l.h->audio().clear_log();
  l.h->back();
  l.h->run(1);
  EXPECT_EQ(plays(l, snd::sound_menu_back), 1);
  EXPECT_EQ(l.w().first<menu_button_quit>()->image_xscale, 0.75);
  l.h->run(2);
  expect_at<menu_button_quit_warning>(vw() / 2, vh() / 2 - 85);
  std::map<std::string, int> want{{"menu_button_quit_warning", 1}};
  EXPECT_EQ(menu_census(), want);
}

TEST(MainMenu, WithoutAQuitButtonTheBackKeyDoesNothing) {
  Launch l(menu_config());
  l.start();
  l.h->run(2);
  // This must be set before the main menu is built, since the menu decides then whether to make a
  // quit button.
  l.s().game_setting_ios = 1;
  to_main_menu(l);
  EXPECT_EQ(l.w().count<menu_button_quit>(), 0);
  l.h->audio().clear_log();
  l.h->back();
  // Five frames is longer than a button's two-frame wait, so a delayed warning would have appeared
  // by now.
  l.h->run(5);
  EXPECT_TRUE(l.h->audio().log().empty());
  EXPECT_EQ(l.w().count<menu_button_quit_warning>(), 0);
  EXPECT_EQ(l.w().count<menu_button_scores>(), 1);
}

// At this mission there is no mission screen in between: play stands in the mission button's
// place, and its press has to clear the whole main menu.
TEST(MainMenu, AtMissionFiftyOneThePlayButtonStandsInPlaceAndStartsAtOnce) {
  Launch l(menu_config());
  // The file is written before start() so that the launch reads the mission from it.
  l.file("settings.ini", "[misc]\nmission=51\ndisplayed_aftermath=1\n");
  l.start();
  to_main_menu(l);
  double vw = l.w().view().w;
  ASSERT_EQ(l.w().count<menu_button_play>(), 1);
  EXPECT_EQ(l.w().count<menu_button_mission>(), 0);
  EXPECT_EQ(l.w().first<menu_button_play>()->x, vw - 70);
  EXPECT_EQ(l.w().first<menu_button_play>()->y, 138);
  tap_on<menu_button_play>(l);
  l.h->run(1);
  EXPECT_EQ(l.w().first<master>()->start, 1);
  l.h->run(2);
  EXPECT_EQ(l.w().count<menu_button_pause>(), 1);
  for (const auto& [name, n] : l.w().census())
    EXPECT_TRUE(name == "menu_button_pause" || name.rfind("menu_", 0) != 0) << name << " was left behind";
}

// The member is pressed in frame f and would act in f + 2, while play, pressed in f + 1, changes
// the screen in f + 3. Without the cancel, the member's screen would open over a run that has
// already started.
TEST(MainMenu, AtMissionFiftyOnePlayCancelsAMemberPressedBefore) {
  struct Case {
    const char* name;
    std::function<int(Launch&)> tap;
  } cases[] = {
      {"scores", tap_on<menu_button_scores>},
      {"extra", tap_on<menu_button_extra>},
      {"quit", tap_on<menu_button_quit>},
      {"upgrade", [](Launch& l) { return l.h->tap(l.w().view().w - 100, l.w().view().h - 35); }},
  };
  // (The paint-shop plate acts one frame after its press, before a later
  // press could reach the play button.)
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A case ends inside a run and not on the main menu, so the next one needs a launch of its
    // own.
    Launch r(menu_config());
    r.file("settings.ini", "[misc]\nmission=51\ndisplayed_aftermath=1\n");
    r.start();
    to_main_menu(r);
    c.tap(r);
    r.h->run(1);
    tap_on<menu_button_play>(r);
    r.h->run(5);
    EXPECT_EQ(r.w().count<menu_button_pause>(), 1);
    for (const auto& [name, n] : r.w().census())
      EXPECT_TRUE(name == "menu_button_pause" || (name.rfind("menu_", 0) != 0 && name.find("_screen") == std::string::npos))
          << name << " stands over the run";
  }
}

// Going back sets the gas sound to 0.15 when sound is on. With sound off the volume must stay as
// it was.
TEST_F(MenuTest, BackToMainRestoresTheGasVolumeOnlyWithSoundOn) {
  for (double toggle : {1.0, 0.0}) {
    SCOPED_TRACE(toggle);
    l.s().sound_toggle = toggle;
    l.h->tap(128, vh() - 35);
    l.h->run(2);
    ASSERT_EQ(l.w().count<paintshop_screen>(), 1);
    // A value other than 0.15 is set so that a restore can be told from a volume left alone.
    l.h->audio().set_volume(snd::sound_gas, 0.3);
    l.h->back();
    l.h->run(3);
    expect_main_menu();
    EXPECT_EQ(l.h->audio().volume(snd::sound_gas), toggle == 1 ? 0.15 : 0.3);
  }
}

// The four pieces are created by hand, so the test doesn't depend on which screen shows them. All
// their names begin with menu_, so expect_main_menu catches any that survive.
TEST_F(MenuTest, BackToMainClearsEveryPlatePiece) {
  tap_on<menu_button_scores>(l);
  l.h->run(3);
  l.w().create<menu_plate_head>(vw() / 2, 100);
  l.w().create<menu_plate_row1>(vw() / 2, 178);
  l.w().create<menu_plate_row2>(vw() / 2, 248);
  l.w().create<menu_plate_bottom>(vw() / 2, 318);
  // One frame has to run before the draw list can hold the new pieces.
  l.h->run(1);
  const rt::DrawList& d = l.h->draws();
  for (const char* sprite :
       {"menu_plate_head_sprite", "menu_plate_row1_sprite", "menu_plate_row2_sprite", "menu_plate_bottom_sprite"})
    EXPECT_GE(d.count_sprite(l.w().assets().find_sprite(sprite)), 1) << sprite << " is shown by its piece";
  l.h->back();
  l.h->run(3);
  expect_main_menu();
}

TEST_F(MenuTest, DestroyNamedTakesOnlyTheTypesNamed) {
  // A name that matches no type must be passed over without harm, and the instances must be gone
  // at once, with no frame run in between.
  destroy_named(l.w(), {"menu_button_scores", "menu_button_quit", "no_such_type"});
  EXPECT_EQ(l.w().count<menu_button_scores>(), 0);
  EXPECT_EQ(l.w().count<menu_button_quit>(), 0);
  EXPECT_EQ(l.w().count<menu_button_extra>(), 1);
  EXPECT_EQ(l.w().count<menu_button_mission>(), 1);
}

// ---- the paint-shop entry plate ----

TEST_F(MenuTest, PaintShopLabelPulsesBetweenItsBoundsEveryThirtyFrames) {
  // A plate made afresh, so its first frames can be followed.
  l.w().destroy_all<menu_button_paintshop>();
  auto& p = l.w().create<menu_button_paintshop>(0, vh() - 70);
  EXPECT_DOUBLE_EQ(p.text_scale, 0.8);
  // Both start beyond the far side of the expected range of 0.575 to 0.8, so the first sample
  // replaces them.
  double lo = 1, hi = 0;
  std::vector<double> seen;
  for (int i = 0; i < 90; ++i) {
    l.h->run(1);
    seen.push_back(p.text_scale);
    lo = std::min(lo, p.text_scale);
    hi = std::max(hi, p.text_scale);
  }
  EXPECT_NEAR(hi, 0.8, 1e-9);
  EXPECT_NEAR(lo, 0.575, 1e-9);
  // Each sample from the 31st on is compared with the one 30 frames before it, which covers the
  // last two of the three periods recorded.
  for (size_t i = 30; i < seen.size(); ++i) EXPECT_NEAR(seen[i], seen[i - 30], 1e-9) << "a period of 30 frames";
  // The label is drawn on the screen layer at the pulsing scale.
  const rt::TextRecord* t = l.h->draws().find_text(l.s().text("text_paintshop"));
  // The plate stands at (0, vh - 70), so the label is expected 110 to the right of that point and
  // 40 below it. Its scale must match text_scale as the last frame left it.
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->pass, rt::Pass::screen);
  EXPECT_EQ(t->halign, rt::HAlign::center);
  EXPECT_EQ(t->valign, rt::VAlign::middle);
  EXPECT_EQ(t->x, 110);
  EXPECT_EQ(t->y, vh() - 30);
  EXPECT_NEAR(t->scale, p.text_scale, 1e-9);
}

TEST(MainMenu, PaintShopLabelStandsStillOnceVisited) {
  Launch l(menu_config());
  l.file("settings.ini", "[misc]\npaintshop_attention=0\n");
  l.start();
  to_main_menu(l);
  auto* p = l.w().first<menu_button_paintshop>();
  ASSERT_NE(p, nullptr);
  for (int i = 0; i < 40; ++i) {
    l.h->run(1);
    // 0.7 lies inside the pulse's range, so a single look could match by chance; 40 frames outlast
    // a full period of 30.
    ASSERT_EQ(p->text_scale, 0.7);
  }
}

// The feedback differs from the other buttons: the plate's own scale stays 1 and only the arrow
// drawn on it shrinks, so the draw list has to be searched for the arrow.
TEST_F(MenuTest, PaintShopPressShrinksOnlyTheArrowAndOpensAFrameLater) {
  auto* p = l.w().first<menu_button_paintshop>();
  l.h->audio().clear_log();
  int f = l.h->tap(200, vh() - 5);
  l.h->run(1);
  EXPECT_EQ(plays(l, snd::sound_menu_click), 1);
  EXPECT_EQ(p->arrow_scale, 0.75);
  EXPECT_EQ(p->image_xscale, 1) << "the plate keeps its size";
  const rt::DrawList& d = l.h->draws();
  // One command must match in sprite, place, scale and pass together. With the plate at (0, vh -
  // 70), the arrow's offset of (226, 36) gives (226, vh - 34).
  bool arrow = false;
  for (const rt::DrawCmd& c : d.cmds)
    if (c.sprite == l.w().assets().find_sprite("menu_button_arrow_sprite") && c.x == 226 && c.y == vh() - 34 &&
        c.xscale == 0.75 && c.pass == rt::Pass::screen)
      arrow = true;
  EXPECT_TRUE(arrow) << "the shrunk arrow at (x + 226, y + 36)";
  l.h->run(1);
  EXPECT_EQ(l.w().room_frame() - 1, f + 1);
  expect_at<paintshop_screen>(vw() / 2, vh() / 2 - 190);
  expect_at<menu_button_back_to_main>(vw() - 102, vh() - 158);
  EXPECT_EQ(l.s().paintshop_attention, 0);
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(l.h->files().ini_real("settings.ini", "misc", "paintshop_attention", -1), 0);
  std::map<std::string, int> want{{"menu_button_back_to_main", 1}, {"paintshop_screen", 1}};
  EXPECT_EQ(menu_census(), want);
}

// The plate takes touches from x = 0 to 256 and from 70 above the bottom edge down to it. The
// points lie one unit inside two opposite corners, one unit past the right edge and one unit above
// the top.
TEST_F(MenuTest, PaintShopPlateTakesTouchesOnItsVisibleHalfOnly) {
  struct Case {
    double x, y;
    bool hits;
  } cases[] = {{1, vh() - 69, true}, {255, vh() - 1, true}, {257, vh() - 35, false}, {128, vh() - 71, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.x) + "," + ::testing::PrintToString(c.y));
    // The plate is looked up anew for each point, since a hit opens the paint shop and the way
    // back builds another plate.
    auto* p = l.w().first<menu_button_paintshop>();
    ASSERT_NE(p, nullptr);
    l.h->tap(c.x, c.y);
    l.h->run(1);
    EXPECT_EQ(p->timers.running(menu_button_paintshop::timer::action), c.hits);
    // After a hit the paint shop is allowed to open and is then left again, so the next point
    // meets a main menu. A miss changes nothing and needs no way back.
    if (c.hits) {
      l.h->run(1);
      l.h->back();
      l.h->run(3);
    }
  }
}

TEST(MainMenu, NoPaintShopPlateWhenTheBuildHidesIt) {
  Launch l(menu_config());
  l.start();
  l.h->run(2);
  // The switch has to be off before the menu is built. The attention flag then keeps its 1, and
  // nothing is stored for it.
  l.s().show_paintshop = 0;
  to_main_menu(l);
  EXPECT_EQ(l.w().count<menu_button_paintshop>(), 0);
  EXPECT_EQ(l.w().count<menu_button_scores>(), 1);
  EXPECT_EQ(l.s().paintshop_attention, 1);
  EXPECT_EQ(l.h->files().ini_real("settings.ini", "misc", "paintshop_attention", -1), -1) << "never written";
}

// The way back from every screen leaves exactly the main menu.
TEST_F(MenuTest, EveryScreenLeavesNothingBehind) {
  struct Case {
    const char* name;
    std::function<int(Launch&)> open;
  } cases[] = {
      {"mission", tap_on<menu_button_mission>},
      {"scores", tap_on<menu_button_scores>},
      {"extra", tap_on<menu_button_extra>},
      {"paintshop", [](Launch& l) { return l.h->tap(128, l.w().view().h - 35); }},
  };
  // The second round opens each screen again after all the others have been visited, so state left
  // by an earlier visit would show here.
  for (int round = 0; round < 2; ++round)
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      c.open(l);
      l.h->run(3);
      EXPECT_EQ(l.w().count<menu_button_back_to_main>(), 1);
      tap_on<menu_button_back_to_main>(l);
      l.h->run(3);
      expect_main_menu();
    }
}

}  // namespace
}  // namespace game
