// The result plate at a run's end and the highscore plate of the scores
// screen and the pause menu.
#include <gtest/gtest.h>

#include "core/master.hpp"
#include "core/base/sounds.hpp"
#include "extras/achievement_menu_screen.hpp"
#include "extras/result_plates.hpp"
#include "menus/menu_button_upgrade.hpp"
#include "menus/menu_scenes.hpp"
#include "menus/run_end_buttons.hpp"
#include "menus/switches.hpp"

namespace game {
namespace {

using testing::Launch;
using testing::menu_config;
using testing::plays;
using testing::tap_on;
using testing::to_main_menu;

// Checks what the result plate and the highscore plate draw, which of their rows take a touch and
// what a tapped row opens or removes. PlateTest hands the engine a fake service that records
// requests, saves known scores and goes to the main menu; plate() then puts up a plate at a chosen
// height without the menus. Taps use screen coordinates, while the highscore plate lies in the
// room and the result plate on the screen layer, so several tests move the view's top to tell the
// two apart. A tapped row shrinks its arrow at once, and the achievement list replaces the plate
// one frame later.
struct Services : rt::GameServices {
  bool up = true, in = false;
  std::vector<std::string> calls;
  bool available() const override { return up; }
  bool logged_in() const override { return in; }
  void log_in() override { calls.push_back("log_in"); }
  void show_leaderboard() override { calls.push_back("leaderboard"); }
  void show_achievements() override { calls.push_back("achievements"); }
};

// services is declared before l and so outlives the game that is handed it. Tests change its flags
// during play to switch between logged in, logged out and unavailable.
struct PlateTest : ::testing::Test {
  Services services;
  Launch l{menu_config()};
  void SetUp() override {
    // The fake is installed before start, so the game has it from its first frame.
    l.h->engine().use_services(services);
    // The room start moves the saved current score to the last one.
    l.file("scores.ini", "[scores]\nscore_current=120\nscore_best=900\n");
    l.start();
    to_main_menu(l);
  }
  double vw() { return l.w().view().w; }
  double vh() { return l.w().view().h; }
  master& m() { return *l.w().first<master>(); }
  // A plate made directly, after one frame.
  template <class T>
  T& plate(double y) {
    // Earlier plates of the same type go first, so a tap or a count in a loop meets only the new
    // one.
    l.w().template destroy_all<T>();
    T& p = l.w().template create<T>(vw() / 2, y);
    l.h->run(1);
    return p;
  }
  // Positions and scale are compared exactly, and only the horizontal scale is looked at.
  bool sprite_at(const char* name, double x, double y, rt::Pass pass, double scale = 1) {
    for (const rt::DrawCmd& c : l.h->draws().cmds)
      if (c.sprite == l.w().assets().find_sprite(name) && c.x == x && c.y == y && c.pass == pass &&
          c.xscale == scale)
        return true;
    return false;
  }
  // Scores are drawn as text. A match needs the number font, right alignment and full scale, so
  // the same digits in another font do not count.
  bool number_at(double v, double x, double y, rt::Pass pass) {
    for (const rt::TextRecord& t : l.h->draws().texts)
      if (t.utf8 == rt::number_text(v) && t.font == l.s().font_numbers && t.x == x && t.y == y &&
          t.halign == rt::HAlign::right && t.pass == pass && t.scale == 1)
        return true;
    return false;
  }
};

// ---- the highscore plate ----

TEST_F(PlateTest, ScoresScreenShowsTheLastAndTheBestScore) {
  tap_on<menu_button_scores>(l);
  l.h->run(3);
  auto* p = l.w().first<highscore_screen>();
  ASSERT_NE(p, nullptr);
  double x = p->x, y = p->y;
  const rt::DrawList& d = l.h->draws();
  const State& s = l.s();
  EXPECT_TRUE(d.has_text(s.text("text_score_head"), x, y + 23, rt::HAlign::center));
  // Rows start 78 below the plate's top and are 70 high, and their texts sit 36 down in the row:
  // 114, 184 and 254.
  EXPECT_TRUE(d.has_text(s.text("text_score_last"), x - 230, y + 78 + 36, rt::HAlign::left));
  EXPECT_TRUE(d.has_text(s.text("text_score_best"), x - 230, y + 148 + 36, rt::HAlign::left));
  EXPECT_TRUE(number_at(120, x + 226, y + 78 + 36, rt::Pass::world));
  EXPECT_TRUE(number_at(900, x + 226, y + 148 + 36, rt::Pass::world));
  EXPECT_TRUE(d.has_text(s.text("text_achievements"), x - 160, y + 218 + 36, rt::HAlign::left));
  EXPECT_EQ(d.find_text(s.text("text_achievements"))->scale, 0.75);
  EXPECT_EQ(d.find_text(s.text("text_score_best"))->scale, 0.75);
  // The score of the current run belongs to the result plate and must not turn up here.
  EXPECT_EQ(d.find_text(s.text("text_score_this")), nullptr);
  EXPECT_TRUE(sprite_at("menu_button_score_sprite", x - 206, y + 254, rt::Pass::world, 0.75));
  EXPECT_TRUE(sprite_at("menu_button_arrow_sprite", x + 226, y + 254, rt::Pass::world));
  EXPECT_TRUE(sprite_at("menu_plate_bottom_sprite", x, y + 288, rt::Pass::world));
  // Two score rows and the achievements row end at 78 + 3 * 70 = 288, where the bottom piece was
  // found.
  EXPECT_EQ(d.count_sprite(l.w().assets().find_sprite("menu_plate_row1_sprite")), 3);
}

TEST_F(PlateTest, HighscoreAchievementsRowOpensTheListAFrameLater) {
  tap_on<menu_button_scores>(l);
  l.h->run(3);
  auto* p = l.w().first<highscore_screen>();
  l.h->audio().clear_log();
  l.h->tap(p->x + 100, p->y + 250);
  l.h->run(1);
  // The first frame only shrinks the arrow and keeps the plate; the second one swaps the screens.
  // p must not be read after that, since its plate is gone.
  EXPECT_EQ(p->arrow_scale1, 0.75);
  EXPECT_TRUE(p->alive());
  l.h->run(1);
  EXPECT_EQ(l.w().count<highscore_screen>(), 0);
  EXPECT_EQ(plays(l, snd::sound_menu_click), 1);
  // The list sets hide_pause while it stands, and going back to the scores screen must set it to 0
  // again.
  EXPECT_EQ(m().hide_pause, 1);
  EXPECT_EQ(l.w().count<menu_button_back_to_main>(), 0);
  ASSERT_EQ(l.w().count<achievement_menu_screen>(), 1);
  EXPECT_EQ(l.w().first<achievement_menu_screen>()->x, vw() / 2);
  EXPECT_EQ(l.w().first<achievement_menu_screen>()->y, vh() / 2 - 190);
  ASSERT_EQ(l.w().count<menu_button_back_to_highscore>(), 1);
  EXPECT_EQ(l.w().first<menu_button_back_to_highscore>()->x, vw() - 102);
  EXPECT_EQ(l.w().first<menu_button_back_to_highscore>()->y, vh() - 158);
  // And back: the scores screen again.
  l.h->back();
  l.h->run(3);
  EXPECT_EQ(l.w().count<highscore_screen>(), 1);
  EXPECT_EQ(l.w().count<menu_button_back_to_main>(), 1);
  EXPECT_EQ(m().hide_pause, 0);
}

TEST_F(PlateTest, HighscoreRowBordersBelongToNoRow) {
  // The achievements row is open at its edges: 218 and 288 down or 256 to either side do nothing,
  // while 219, 287 and 255 work.
  struct Case {
    double dx, dy;
    bool opens;
  } cases[] = {{0, 218, false},  {0, 288, false}, {-256, 250, false}, {256, 250, false}, {0, 219, true},
               {-255, 287, true}, {255, 250, true}, {0, 180, false},   {0, 300, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.dx) + ", " + ::testing::PrintToString(c.dy));
    auto& p = plate<highscore_screen>(100);
    l.h->tap(p.x + c.dx, p.y + c.dy);
    l.h->run(1);
    // One frame after the tap the timer is running but the list has not opened yet, so the plate
    // is still there to be read.
    EXPECT_EQ(p.timers.running(highscore_screen::timer::open_achievements), c.opens);
    EXPECT_EQ(p.arrow_scale1, c.opens ? 0.75 : 1);
    p.timers.stop(highscore_screen::timer::open_achievements);
  }
}

TEST_F(PlateTest, HighscoreInAPausedRunTakesTouchesAtItsDrawnRows) {
  for (double top : {480.0, 1024.0}) {
    SCOPED_TRACE(top);
    l.w().view().y = top;
    // A plate in the room has to carry the view's top in its y to appear at the usual height on
    // the screen.
    auto& p = plate<highscore_screen>(vh() / 2 - 155 + top);
    // Drawn in the room: the screen shows it at vh / 2 - 155.
    EXPECT_TRUE(sprite_at("menu_plate_head_sprite", p.x, vh() / 2 - 155, rt::Pass::world));
    // The tap is given without the view's top, so the plate must bring touch and rows into the
    // same coordinates. Two different tops show that it follows the view.
    l.h->tap(p.x, vh() / 2 - 155 + 250);
    l.h->run(2);
    EXPECT_EQ(l.w().count<highscore_screen>(), 0);
    EXPECT_EQ(m().hide_pause, 1);
    ASSERT_EQ(l.w().count<menu_button_back_to_highscore>(), 1);
    EXPECT_EQ(l.w().first<menu_button_back_to_highscore>()->y, top + vh() - 158);
    // Both objects and hide_pause are reset so that the second round cannot pass on what the first
    // one left behind.
    l.w().destroy_all<menu_button_back_to_highscore>();
    l.w().destroy_all<achievement_menu_screen>();
    m().hide_pause = 0;
  }
}

TEST_F(PlateTest, HighscoreListTakesThePauseMenuButtonsAway) {
  l.w().view().y = 480;
  // Stand-alone sound and music buttons at room positions play the part of the pause menu; both
  // must be gone once the list has replaced the plate.
  l.w().create<menu_button_sound>(vw() - 102, 480 + 392);
  l.w().create<menu_button_music>(vw() - 102, 480 + 482);
  auto& p = plate<highscore_screen>(vh() / 2 - 155 + 480);
  l.h->tap(p.x, vh() / 2 - 155 + 250);
  l.h->run(2);
  EXPECT_EQ(l.w().count<menu_button_sound>(), 0);
  EXPECT_EQ(l.w().count<menu_button_music>(), 0);
}

// ---- the result plate ----

TEST_F(PlateTest, ResultPlateStandsOnTheScreenLayerAndShowsThreeScores) {
  // Three different scores make a swapped row show up. The run's own score comes first, then the
  // last one and the best one.
  l.s().score_current = 340;
  l.s().score_last = 120;
  l.s().score_best = 900;
  l.w().view().y = 480;
  l.h->audio().clear_log();
  // The y leaves out the view's top of 480 on purpose: the plate is drawn on the screen layer, so
  // scrolling must not move it.
  auto& p = plate<result_screen>(vh() / 2 - 155);
  EXPECT_EQ(plays(l, snd::sound_menu_plate), 1);
  double x = p.x, y = p.y;
  EXPECT_TRUE(sprite_at("menu_plate_head_sprite", x, y, rt::Pass::screen));
  // Four rows here, three scores and the achievements: 78 + 4 * 70 = 358.
  EXPECT_TRUE(sprite_at("menu_plate_bottom_sprite", x, y + 358, rt::Pass::screen));
  EXPECT_TRUE(number_at(340, x + 226, y + 78 + 36, rt::Pass::screen));
  EXPECT_TRUE(number_at(120, x + 226, y + 148 + 36, rt::Pass::screen));
  EXPECT_TRUE(number_at(900, x + 226, y + 218 + 36, rt::Pass::screen));
  const rt::DrawList& d = l.h->draws();
  EXPECT_TRUE(d.has_text(l.s().text("text_score_this"), x - 230, y + 114, rt::HAlign::left));
  EXPECT_TRUE(d.has_text(l.s().text("text_achievements"), x - 160, y + 288 + 36, rt::HAlign::left));
  EXPECT_TRUE(sprite_at("menu_button_arrow_sprite", x + 226, y + 324, rt::Pass::screen));
  EXPECT_EQ(d.find_text(l.s().text("test_score_new_best")), nullptr) << "no new best, no banner";
}

TEST_F(PlateTest, ResultAchievementsRowAddsTheViewTopAndReplacesTheRunEndScreen) {
  l.w().view().y = 480;
  l.w().create<menu_button_upgrade>(vw() - 1, 480 + vh() - 70);
  l.w().create<menu_button_sound>(vw() - 102, 480 + 392);
  auto& p = plate<result_screen>(vh() / 2 - 155);
  l.h->audio().clear_log();
  l.h->tap(p.x - 200, p.y + 300);  // screen coordinates: the drawn row 4
  l.h->run(1);
  EXPECT_EQ(p.arrow_scale1, 0.75);
  l.h->run(1);
  EXPECT_EQ(l.w().count<result_screen>(), 0);
  EXPECT_EQ(plays(l, snd::sound_menu_click), 1);
  // The counts cannot be negative, so a sum of 0 means that both the upgrade button and its arrow
  // are gone.
  EXPECT_EQ(l.w().count<menu_button_upgrade>() + l.w().count<menu_button_upgrade_arrow>(), 0);
  EXPECT_EQ(l.w().count<menu_button_sound>(), 0);
  ASSERT_EQ(l.w().count<achievement_menu_screen>(), 1);
  // The list's y is expected without the view's top, while the back button's below includes it.
  EXPECT_EQ(l.w().first<achievement_menu_screen>()->y, vh() / 2 - 190);
  ASSERT_EQ(l.w().count<menu_button_back_to_results>(), 1);
  EXPECT_EQ(l.w().first<menu_button_back_to_results>()->x, vw() - 102);
  EXPECT_EQ(l.w().first<menu_button_back_to_results>()->y, 480 + vh() - 158);
}

TEST_F(PlateTest, ResultRowsAreStrictAndMoveWithTheView) {
  l.w().view().y = 480;
  // The achievements row lies between 288 and 358 here, one row lower than on the highscore plate,
  // and its edges are just as strict.
  struct Case {
    double dx, dy;  // from the plate's drawn top-centre on the screen
    bool opens;
  } cases[] = {{0, 288, false}, {0, 358, false}, {-256, 300, false}, {256, 300, false},
               {0, 289, true},  {0, 357, true},  {0, 250, false},   {0, 380, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.dx) + ", " + ::testing::PrintToString(c.dy));
    auto& p = plate<result_screen>(vh() / 2 - 155);
    l.h->tap(p.x + c.dx, p.y + c.dy);
    l.h->run(1);
    EXPECT_EQ(p.timers.running(result_screen::timer::open_achievements), c.opens);
    p.timers.stop(result_screen::timer::open_achievements);
  }
}

TEST_F(PlateTest, ResultPlateIgnoresTouchesWhileAHintCoversIt) {
  // With result_screen_active at 0 the plate is drawn but deaf. Three frames are one more than a
  // tapped row needs to open the list, so a late opening would be noticed.
  m().result_screen_active = 0;
  auto& p = plate<result_screen>(vh() / 2 - 155);
  l.h->tap(p.x, p.y + 320);
  l.h->run(3);
  EXPECT_TRUE(p.alive());
  EXPECT_EQ(p.arrow_scale1, 1);
  EXPECT_EQ(l.w().count<achievement_menu_screen>(), 0);
  EXPECT_TRUE(sprite_at("menu_plate_head_sprite", p.x, p.y, rt::Pass::screen)) << "still drawn";
  m().result_screen_active = 1;
  l.h->tap(p.x, p.y + 320);
  l.h->run(2);
  EXPECT_EQ(l.w().count<result_screen>(), 0);
  EXPECT_EQ(l.w().count<achievement_menu_screen>(), 1);
}

TEST_F(PlateTest, NewBestBannerGrowsFirstAndTurnsEveryTenFrames) {
  l.s().score_new_best = 1;
  l.s().score_current = l.s().score_best = 950;
  l.w().destroy_all<result_screen>();
  // Created without running a frame, unlike in plate(), so that the starting scale of 0.5 can be
  // read before it changes.
  auto& p = l.w().create<result_screen>(vw() / 2, vh() / 2 - 155);
  EXPECT_EQ(p.new_best_scale, 0.5);
  std::vector<double> scales;
  // Forty frames hold two full swings of 20: ten frames up from 0.5 to 0.55 and ten back down,
  // about 0.005 per frame.
  for (int i = 0; i < 40; ++i) {
    l.h->run(1);
    scales.push_back(p.new_best_scale);
  }
  EXPECT_GT(scales[0], 0.5) << "grows first";
  double hi = *std::max_element(scales.begin(), scales.end());
  double lo = *std::min_element(scales.begin(), scales.end());
  // A tolerance is used because small steps added up in floating point need not land exactly on
  // 0.55.
  EXPECT_NEAR(hi, 0.55, 1e-9);
  EXPECT_NEAR(lo, 0.5, 1e-9);
  // Compares each scale with the one 20 frames earlier, such as frame 25 with frame 5, so a drift
  // from swing to swing would fail.
  for (size_t i = 20; i < scales.size(); ++i) EXPECT_NEAR(scales[i], scales[i - 20], 1e-9);
  const rt::TextRecord* t = l.h->draws().find_text(l.s().text("test_score_new_best"));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->x, p.x);
  EXPECT_EQ(t->halign, rt::HAlign::center);
  // The banner has to start below y + 358, where the bottom piece begins, and within 64 of it.
  EXPECT_GT(t->y, p.y + 358);
  EXPECT_LT(t->y, p.y + 358 + 64);
  EXPECT_NEAR(t->scale, p.new_best_scale, 1e-9);
  EXPECT_EQ(t->pass, rt::Pass::screen);
}

// ---- with game services ----

TEST_F(PlateTest, ServicesRowsLogInFirstThenOpenTheServicesScreens) {
  l.s().use_gameservices = 1;
  auto& p = plate<result_screen>(vh() / 2 - 190);
  // Services replace the single achievements row with two rows, so the plate has five and its
  // bottom piece moves to 78 + 5 * 70 = 428.
  EXPECT_TRUE(sprite_at("menu_plate_bottom_sprite", p.x, p.y + 428, rt::Pass::screen));
  EXPECT_NE(l.h->draws().find_text(l.s().text("text_leaderboard")), nullptr);
  // A tap at 320 falls in the row from 288 to 358, one at 390 in the row from 358 to 428. The
  // arrow pointers lead into p, which works because these rows leave the plate standing.
  struct Case {
    double dy;
    bool logged_in;
    const char* call;
    double* arrow;
  } cases[] = {{320, false, "log_in", &p.arrow_scale1},
               {320, true, "leaderboard", &p.arrow_scale1},
               {390, false, "log_in", &p.arrow_scale2},
               {390, true, "achievements", &p.arrow_scale2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call + std::string(" ") + ::testing::PrintToString(c.dy));
    services.in = c.logged_in;
    services.calls.clear();
    l.h->audio().clear_log();
    l.h->tap(p.x, p.y + c.dy);
    l.h->run(1);
    // Comparing the whole list shows that a logged-out tap only logs in and does not open the
    // service's screen in the same step.
    EXPECT_EQ(services.calls, std::vector<std::string>{c.call});
    EXPECT_EQ(plays(l, snd::sound_menu_start), 1);
    EXPECT_EQ(*c.arrow, 0.75);
    l.h->run(1);
    EXPECT_EQ(*c.arrow, 1) << "the arrow blinks for one frame";
    EXPECT_TRUE(p.alive());
  }
  EXPECT_EQ(l.w().count<achievement_menu_screen>(), 0);
}

TEST_F(PlateTest, HighscoreServicesRowsAndUnavailableServices) {
  // This test sets use_gamecenter where the one before set use_gameservices; either flag brings up
  // the two service rows.
  l.s().use_gamecenter = 1;
  auto& p = plate<highscore_screen>(vh() / 2 - 155);
  EXPECT_TRUE(sprite_at("menu_plate_bottom_sprite", p.x, p.y + 358, rt::Pass::world));
  services.in = true;
  // With two score rows above them, the service rows start at 218 and 288, so 250 reaches the
  // leaderboard and 320 the achievements.
  l.h->tap(p.x, p.y + 250);
  l.h->run(1);
  l.h->tap(p.x, p.y + 320);
  l.h->run(1);
  EXPECT_EQ(services.calls, (std::vector<std::string>{"leaderboard", "achievements"}));
  // With services unavailable a tap still clicks and blinks the arrow, but nothing is requested
  // and the game's own achievement list does not open in its place.
  services.up = false;
  services.calls.clear();
  l.h->audio().clear_log();
  l.h->tap(p.x, p.y + 250);
  l.h->run(1);
  EXPECT_TRUE(services.calls.empty());
  EXPECT_EQ(plays(l, snd::sound_menu_start), 1);
  EXPECT_EQ(p.arrow_scale1, 0.75);
  l.h->run(1);
  EXPECT_EQ(p.arrow_scale1, 1);
  EXPECT_EQ(m().hide_pause, 0);
  EXPECT_EQ(l.w().count<achievement_menu_screen>(), 0);
}

}  // namespace
}  // namespace game
