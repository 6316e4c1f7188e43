// The achievements list: its three pages, the arrows that turn them, locked
// and unlocked entries, and the refresh of the percentages when it opens in
// a paused run. Pictures of the pages are written where
// SCRAPDIVE_SCREENSHOTS points, or to the temporary directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/master.hpp"
#include "core/menu_button_pause.hpp"
#include "core/base/sounds.hpp"
#include "extras/achievement_controller.hpp"
#include "extras/achievement_menu_screen.hpp"
#include "extras/result_plates.hpp"
#include "menus/menu_scenes.hpp"
#include "menus/run_end_buttons.hpp"
#include "player/player.hpp"

namespace game {
namespace {

using testing::Launch;
using testing::menu_config;
using testing::plays;
using testing::tap_on;
using testing::to_main_menu;

// Positions in State's achievement and p_achievement arrays and in kAchievementTable, so the order
// must stay in step with them: minesweeper, for example, is 5. It is not the order the list shows;
// the table's place field and entry() give that.
enum : int { ufo_hunter, airborne, aquatic, drill_driller, fisherman, minesweeper, scrap_collection, subterranean,
             transformer, tune_in, tunnel_fight, water_treatment };

// Falls back to a folder under the temporary directory when the variable is unset.
// create_directories makes missing parents and accepts a folder that already exists, so repeated
// runs write to the same place.
std::filesystem::path shot_dir() {
  const char* env = std::getenv("SCRAPDIVE_SCREENSHOTS");
  std::filesystem::path p = env ? env : std::filesystem::temp_directory_path() / "scrapdive_achievements";
  std::filesystem::create_directories(p);
  return p;
}

// Each test gets its own Launch, brought to the main menu with the tutorial off. The helpers below
// find things by type or by position in the latest draws, so a change made to State or to the list
// needs a frame run before they can see it.
struct ListTest : ::testing::Test {
  Launch l{menu_config()};
  void SetUp() override {
    // Put in place before start(), so that the game comes up with the tutorial already off.
    l.file("settings.ini", "[tutorial]\ntutorial_on=0\n");
    l.start();
    to_main_menu(l);
  }
  double vw() { return l.w().view().w; }
  double vh() { return l.w().view().h; }
  rt::SpriteId sprite(const char* name) { return l.w().assets().find_sprite(name); }
  // Dereferences without a check, so call it only while a list exists.
  achievement_menu_screen& list() { return *l.w().first<achievement_menu_screen>(); }

  // The scores screen, then its achievements row: the list a frame later.
  void open_from_scores() {
    // A failed ASSERT here returns from this helper only; the calling test carries on.
    tap_on<menu_button_scores>(l);
    l.h->run(3);
    highscore_screen* p = l.w().first<highscore_screen>();
    ASSERT_NE(p, nullptr);
    // Taps are in screen pixels while this plate's y counts from the top of the world, so the
    // view's top is taken off first. The achievements row lies 250 below the plate's origin.
    l.h->tap(p->x, p->y - l.w().view().y + 250);
    l.h->run(2);
    ASSERT_EQ(l.w().count<achievement_menu_screen>(), 1);
  }
  // A touch at an offset from the list's drawn top-centre, in screen pixels.
  void touch(double dx, double dy) {
    // No view offset is taken off here, because the list's own x and y are already screen
    // positions. The single frame is enough for a touch to turn the page.
    l.h->tap(list().x + dx, list().y + dy);
    l.h->run(1);
  }
  // The drawn picture of a row (1 to 4): the menu_photo drawn in it.
  const rt::DrawCmd* photo_in_row(int row) {
    // The head is 78 high and each row 70, so row 1 starts at y + 78 and row 4 at y + 288, ending
    // at y + 358 where the arrow row begins. Both bounds are strict, so something drawn exactly on
    // a border belongs to no row.
    double top = list().y + 78 + 70 * (row - 1);
    for (const rt::DrawCmd& c : l.h->draws().cmds)
      if (c.sprite == sprite("menu_photo") && c.y > top && c.y < top + 70) return &c;
    return nullptr;
  }
  // Texts drawn inside a row, of one font.
  std::vector<const rt::TextRecord*> texts_in_row(int row, rt::FontId font) {
    // The same band as in photo_in_row, tested against each text's y alone; how far the text
    // reaches down from there is not considered.
    double top = list().y + 78 + 70 * (row - 1);
    std::vector<const rt::TextRecord*> out;
    for (const rt::TextRecord& t : l.h->draws().texts)
      if (t.font == font && t.y > top && t.y < top + 70) out.push_back(&t);
    return out;
  }
  // The two arrows as drawn: previous first.
  std::vector<const rt::DrawCmd*> arrows() {
    // The order is simply the order of drawing. Tests that use index 0 as the previous arrow rely
    // on the list drawing that one first.
    std::vector<const rt::DrawCmd*> out;
    for (const rt::DrawCmd& c : l.h->draws().cmds)
      if (c.sprite == sprite("menu_button_arrow_sprite")) out.push_back(&c);
    return out;
  }
  // Starts a run whose mission is already done, so the pause menu shows the
  // highscore plate, and pauses it.
  void start_run_and_pause() {
    l.h->tap(vw() - 70, 138);
    l.h->run(3);
    l.h->tap(vw() - 70, 138);
    // A result below zero counts as the player not having appeared within 200 frames.
    ASSERT_GE(l.h->run_until([&] { return l.w().exists<player>(); }, 200), 0);
    l.h->run(1);
    // Has to be set before the pause button is tapped, since the pause menu picks its plate when
    // it opens.
    l.s().mission = l.s().mission_current + 1;
    menu_button_pause& b = *l.w().first<menu_button_pause>();
    l.h->tap(b.x, b.y - l.w().view().y);
    l.h->run(3);
    ASSERT_EQ(l.s().pause, 1);
    ASSERT_TRUE(l.w().exists<highscore_screen>());
  }
};

TEST_F(ListTest, OpensOnPageOneWithoutASoundOfItsOwn) {
  tap_on<menu_button_scores>(l);
  l.h->run(3);
  highscore_screen* p = l.w().first<highscore_screen>();
  ASSERT_NE(p, nullptr);
  l.h->tap(p->x, p->y + 250);
  l.h->run(1);
  // The tap is handled in steps: after one frame the list is not expected yet, and the next frame
  // brings both the list and the opener's click. Clearing the log between them drops earlier
  // sounds, so a log size of 1 proves that the list adds nothing.
  l.h->audio().clear_log();
  l.h->run(1);
  ASSERT_EQ(l.w().count<achievement_menu_screen>(), 1);
  EXPECT_EQ(plays(l, snd::sound_menu_click), 1) << "the opener's click only";
  EXPECT_EQ(l.h->audio().log().size(), 1u);
  EXPECT_EQ(list().page, 1);
  EXPECT_EQ(list().x, vw() / 2);
  EXPECT_EQ(list().y, vh() / 2 - 190);
  EXPECT_EQ(list().pausable, false);
}

// Each case puts the list on a page, touches one point and checks page, sound and arrow scales. A
// touch counts when dx is strictly between -256 and 256 and dy strictly between 358 and 428: (255,
// 427) turns the page, while 256 or 428 does nothing. A dx of 0 or less means back, above 0
// forward.
TEST_F(ListTest, TouchesOnTheBottomRowTurnThePagesWithoutWrapping) {
  open_from_scores();
  struct Case {
    double page_before;
    double dx, dy;
    double page_after;
  } cases[] = {
      // the ends: nothing, without sound
      {1, -128, 393, 1},
      {1, 0, 393, 1},  // the centre belongs to the previous half
      {3, 128, 393, 3},
      {3, 255, 359, 3},
      // forward and back
      {1, 128, 393, 2},
      {2, 1, 393, 3},
      {3, -128, 393, 2},
      {2, 0, 393, 1},
      {2, 255, 427, 3},
      {2, -255, 359, 1},
      // the box is strict and only the bottom row counts
      {2, 128, 358, 2},
      {2, 128, 428, 2},
      {2, 256, 393, 2},
      {2, -256, 393, 2},
      {2, 128, 300, 2},
      {2, -128, 120, 2},
      {2, 128, 450, 2},
      {2, 128, 20, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.page_before) + " " + ::testing::PrintToString(c.dx) + ", " +
                 ::testing::PrintToString(c.dy));
    // Set directly, so no case depends on the page the previous one ended on.
    list().page = c.page_before;
    l.h->audio().clear_log();
    touch(c.dx, c.dy);
    EXPECT_EQ(list().page, c.page_after);
    // Expected sound, scales and timer all follow from the two page numbers. For page 2 touched at
    // dx 0 the page becomes 1: turned is true and forward false, so the left arrow is at 0.75 and
    // the right one stays at 1.
    bool turned = c.page_after != c.page_before;
    EXPECT_EQ(plays(l, snd::sound_menu_click), turned ? 1 : 0);
    EXPECT_EQ(l.h->audio().log().size(), turned ? 1u : 0u);
    bool forward = c.page_after > c.page_before;
    EXPECT_EQ(list().arrow_right_scale, turned && forward ? 0.75 : 1);
    EXPECT_EQ(list().arrow_left_scale, turned && !forward ? 0.75 : 1);
    EXPECT_EQ(list().timers.running(achievement_menu_screen::timer::release_arrows), turned);
    // Lets the release timer run out, so the next case starts with both arrows at full size.
    l.h->run(2);
    EXPECT_EQ(list().arrow_left_scale, 1);
    EXPECT_EQ(list().arrow_right_scale, 1);
  }
}

// The list stands on the screen layer: with the view moved down its arrow
// row is still where it is drawn.
TEST_F(ListTest, ArrowRowMovesWithTheView) {
  open_from_scores();
  for (double top : {480.0, 1024.0}) {
    SCOPED_TRACE(top);
    // Only the view moves; the touches keep the same screen position. If the list tested them
    // against world coordinates, they would miss the row.
    l.w().view().y = top;
    list().page = 2;
    touch(128, 393);
    EXPECT_EQ(list().page, 3);
    touch(-128, 393);
    EXPECT_EQ(list().page, 2);
    // 393 is the middle of the arrow row, halfway between 358 and 428.
    EXPECT_EQ(arrows()[0]->y, list().y + 393);
    EXPECT_EQ(arrows()[0]->pass, rt::Pass::screen);
  }
}

TEST_F(ListTest, ShrunkArrowIsDrawnAndGrowsBackAfterTwoFrames) {
  open_from_scores();
  touch(128, 393);
  ASSERT_EQ(list().page, 2);
  std::vector<const rt::DrawCmd*> a = arrows();
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[1]->xscale, 0.75);
  EXPECT_EQ(a[0]->xscale, 1);
  // One frame after the touch the arrow is still small; the second frame restores it. Both are
  // checked so that a release that comes too early fails as well as one that comes too late.
  l.h->run(1);
  EXPECT_EQ(list().arrow_right_scale, 0.75);
  l.h->run(1);
  EXPECT_EQ(list().arrow_right_scale, 1);
  // arrows() is called again to read the draws of the frame just run.
  EXPECT_EQ(arrows()[1]->xscale, 1);
}

TEST_F(ListTest, ArrowsStandInTheBottomRowFaintAtTheEnds) {
  open_from_scores();
  // An arrow that leads nowhere is drawn in half grey and at half alpha; both are checked below.
  const rt::Rgb faint{128, 128, 128};
  struct Case {
    double page;
    bool prev_lit, next_lit;
  } cases[] = {{1, false, true}, {2, true, true}, {3, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    list().page = c.page;
    l.h->run(1);
    std::vector<const rt::DrawCmd*> a = arrows();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0]->x, list().x - 128);
    EXPECT_EQ(a[1]->x, list().x + 128);
    for (const rt::DrawCmd* arrow : a) {
      EXPECT_GT(arrow->y, list().y + 358);
      EXPECT_LT(arrow->y, list().y + 428);
      EXPECT_EQ(arrow->pass, rt::Pass::screen);
    }
    // The absolute value accepts a half turn in either direction.
    EXPECT_EQ(std::abs(a[0]->angle), 180) << "the previous-page arrow points back";
    EXPECT_EQ(a[1]->angle, 0);
    EXPECT_EQ(a[0]->blend, c.prev_lit ? rt::kWhite : faint);
    EXPECT_EQ(a[0]->alpha, c.prev_lit ? 1 : 0.5);
    EXPECT_EQ(a[1]->blend, c.next_lit ? rt::kWhite : faint);
    EXPECT_EQ(a[1]->alpha, c.next_lit ? 1 : 0.5);
  }
}

TEST_F(ListTest, PlateHasFourRowsAndTheArrowRowUnderTheHead) {
  open_from_scores();
  double x = list().x, y = list().y;
  const rt::DrawList& d = l.h->draws();
  // Compares positions exactly: every piece of the plate shares the list's x, is placed by its top
  // offset and must be on the screen pass.
  auto at = [&](const char* name, double py) {
    for (const rt::DrawCmd& c : d.cmds)
      if (c.sprite == sprite(name) && c.x == x && c.y == py && c.pass == rt::Pass::screen) return true;
    return false;
  };
  EXPECT_TRUE(at("menu_plate_head_sprite", y));
  // Rows at y + 78, 148, 218 and 288. The arrow row follows at 358 and the bottom edge at 428, so
  // the pieces meet without gaps.
  for (int r = 0; r < 4; ++r) EXPECT_TRUE(at("menu_plate_row1_sprite", y + 78 + 70 * r)) << r;
  EXPECT_TRUE(at("menu_plate_row2_sprite", y + 358));
  EXPECT_TRUE(at("menu_plate_bottom_sprite", y + 428));
  // The count catches a fifth row drawn somewhere the position checks do not look.
  EXPECT_EQ(d.count_sprite(sprite("menu_plate_row1_sprite")), 4);
  EXPECT_EQ(d.count_sprite(sprite("menu_photo_frame")), 4);
  const rt::TextRecord* head = d.find_text(l.s().text("text_achievements"));
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->x, x);
  EXPECT_EQ(head->halign, rt::HAlign::center);
  EXPECT_EQ(head->scale, 1);
  EXPECT_GT(head->y, y);
  EXPECT_LT(head->y, y + 78);
}

TEST_F(ListTest, EachPageShowsItsFourAchievementsInListOrder) {
  open_from_scores();
  struct Case {
    int page, row, a;
  } cases[] = {
      {1, 1, minesweeper}, {1, 2, aquatic},      {1, 3, drill_driller},   {1, 4, transformer},
      {2, 1, airborne},    {2, 2, tunnel_fight}, {2, 3, fisherman},       {2, 4, scrap_collection},
      {3, 1, subterranean}, {3, 2, water_treatment}, {3, 3, tune_in},     {3, 4, ufo_hunter},
  };
  for (const Case& c : cases) {
    // The enum value picks the table entry, and its key then builds both text names: the name
    // text, and the same with "_desc" for the description.
    const AchievementInfo& info = kAchievementTable[static_cast<size_t>(c.a)];
    SCOPED_TRACE(std::string(info.key));
    EXPECT_EQ(achievement_menu_screen::entry(c.page, c.row), c.a);
    list().page = c.page;
    l.h->run(1);
    std::vector<const rt::TextRecord*> t = texts_in_row(c.row, l.s().font_text);
    std::string name = l.s().text("text_achievement_" + std::string(info.key));
    std::string desc = l.s().text("text_achievement_" + std::string(info.key) + "_desc");
    const rt::TextRecord *n = nullptr, *ds = nullptr;
    // Matches whole strings, so a description split over several text records would not be found.
    for (const rt::TextRecord* r : t) {
      if (r->utf8 == name) n = r;
      if (r->utf8 == desc) ds = r;
    }
    ASSERT_NE(n, nullptr);
    ASSERT_NE(ds, nullptr);
    EXPECT_EQ(n->scale, 0.5);
    EXPECT_EQ(ds->scale, 0.4);
    EXPECT_LT(n->y, ds->y) << "the name above the description";
    EXPECT_EQ(n->halign, rt::HAlign::left);
    EXPECT_EQ(n->x, ds->x);
    const rt::DrawCmd* p = photo_in_row(c.row);
    ASSERT_NE(p, nullptr);
    EXPECT_LT(p->x + 64 * p->xscale, n->x) << "the text stands beside the picture";
  }
}

// Locked entries: a black silhouette of frame 0, a "?" over it and the
// percentage with the number font's per-cent sign; unlocked ones: their own
// picture in colour and neither of those.
TEST_F(ListTest, LockedShowSilhouetteAndPercentUnlockedShowTheirPicture) {
  open_from_scores();
  State& s = l.s();
  struct Case {
    int a;
    double flag, percent;
    const char* shown;  // the number text, or "" when unlocked
  } cases[] = {
      {minesweeper, 0, 0, "0;"},    {aquatic, 0, 37, "37;"},  {drill_driller, 1, 100, ""},
      {transformer, 0, 100, "100;"},  // at 100 before its target: still locked
      {airborne, 1, 100, ""},       {tunnel_fight, 0, 5, "5;"}, {fisherman, 0, 99, "99;"},
      {scrap_collection, 1, 100, ""}, {subterranean, 0, 100, "100;"}, {water_treatment, 1, 100, ""},
      {tune_in, 0, 60, "60;"},      {ufo_hunter, 1, 100, ""},
  };
  // All twelve entries are set before any page is drawn, so each row is checked among its final
  // neighbours.
  for (const Case& c : cases) {
    s.achievement[static_cast<size_t>(c.a)] = c.flag;
    s.p_achievement[static_cast<size_t>(c.a)] = c.percent;
  }
  for (const Case& c : cases) {
    const AchievementInfo& info = kAchievementTable[static_cast<size_t>(c.a)];
    SCOPED_TRACE(std::string(info.key));
    // Places count from 1 across the pages, four to a page. Place 7 gives row 6 % 4 + 1 = 3 and
    // page 6 / 4 + 1 = 2, by integer division.
    int row = (info.place - 1) % 4 + 1;
    list().page = (info.place - 1) / 4 + 1;
    l.h->run(1);
    const rt::DrawCmd* p = photo_in_row(row);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->xscale, 0.5);
    std::vector<const rt::TextRecord*> numbers = texts_in_row(row, s.font_numbers);
    bool question = false;
    for (const rt::TextRecord* t : texts_in_row(row, s.font_text))
      if (t->utf8 == "?") {
        question = true;
        EXPECT_EQ(t->scale, 1);
        EXPECT_EQ(t->halign, rt::HAlign::center);
        EXPECT_NEAR(t->x, p->x + 32, 0.5) << "centred over the picture";
      }
    // The flag alone decides, not the percentage: transformer at 100 with flag 0 must still be
    // drawn as locked.
    if (c.flag == 1) {
      EXPECT_EQ(p->frame, info.photo);
      EXPECT_EQ(p->blend, rt::kWhite);
      EXPECT_FALSE(question);
      EXPECT_TRUE(numbers.empty());
    } else {
      EXPECT_EQ(p->frame, 0);
      EXPECT_EQ(p->blend, rt::kBlack);
      EXPECT_TRUE(question);
      ASSERT_EQ(numbers.size(), 1u);
      EXPECT_EQ(numbers[0]->utf8, c.shown);
      EXPECT_EQ(numbers[0]->scale, 0.6);
      EXPECT_EQ(numbers[0]->halign, rt::HAlign::right);
      EXPECT_GT(numbers[0]->x, list().x + 128) << "at the row's right end";
      // 256 is half the plate's width, so the number must end inside the right edge.
      EXPECT_LE(numbers[0]->right, list().x + 256);
    }
  }
}

// The per-cent sign is a real glyph of the number font, drawn as the last
// glyph of the percentage.
TEST_F(ListTest, PercentSignIsTheNumberFontGlyphAfterTheColon) {
  open_from_scores();
  l.s().achievement[minesweeper] = 0;
  l.s().p_achievement[minesweeper] = 40;
  l.h->run(1);
  const rt::DrawList& d = l.h->draws();
  // Position of the "40;" record in the text list. Glyph draws carry that index in their text
  // field, which is how they are told from the glyphs of other numbers.
  int index = -1;
  for (size_t i = 0; i < d.texts.size(); ++i)
    if (d.texts[i].utf8 == "40;" && d.texts[i].font == l.s().font_numbers) index = static_cast<int>(i);
  ASSERT_GE(index, 0);
  std::vector<int> frames;
  for (const rt::DrawCmd& c : d.cmds)
    if (c.text == index) frames.push_back(c.frame);
  // A glyph's frame is its character code minus 48, the code of "0". So "4" gives 4, "0" gives 0
  // and ";", code 59, gives 11, the per-cent sign.
  EXPECT_EQ(frames, (std::vector<int>{4, 0, 59 - 48}));
}

// This entry's own picture is frame 0, the very frame used for the silhouette. The frame therefore
// cannot tell locked from unlocked here, and only the blend colour does.
TEST_F(ListTest, UnlockedSaucerHunterIsFrameZeroInColour) {
  open_from_scores();
  list().page = 3;
  for (double flag : {0.0, 1.0}) {
    SCOPED_TRACE(flag);
    l.s().achievement[ufo_hunter] = flag;
    l.h->run(1);
    const rt::DrawCmd* p = photo_in_row(4);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->frame, 0);
    EXPECT_EQ(p->blend, flag == 1 ? rt::kWhite : rt::kBlack);
  }
}

TEST_F(ListTest, OpenedFromAPausedRunShowsRefreshedPercentages) {
  start_run_and_pause();
  State& s = l.s();
  s.total[total_kills_mines] = 3;      // minesweeper 60
  s.total[total_water_distance] = 30;  // aquatic 1.5 -> 2
  s.total[total_kills_drills] = 12;    // drill_driller: past its target, still locked until a check
  // Unlocked, but with a stored 0, so the 100 expected below can only come from the refresh.
  s.achievement[transformer] = 1;
  s.p_achievement[transformer] = 0;
  // Makes sure the 60 checked later was not there before the list opened.
  ASSERT_EQ(s.p_achievement[minesweeper], 0);
  ASSERT_TRUE(l.w().exists<achievement_controller>());
  highscore_screen& hs = *l.w().first<highscore_screen>();
  l.h->tap(hs.x, hs.y - l.w().view().y + 250);
  l.h->run(2);
  ASSERT_EQ(l.w().count<achievement_menu_screen>(), 1);
  EXPECT_EQ(s.pause, 1) << "still paused";
  EXPECT_EQ(s.p_achievement[minesweeper], 60);
  EXPECT_EQ(s.p_achievement[aquatic], 2);
  EXPECT_EQ(s.p_achievement[drill_driller], 100);
  EXPECT_EQ(s.achievement[drill_driller], 0) << "the refresh unlocks nothing";
  EXPECT_EQ(s.p_achievement[transformer], 100) << "unlocked shows 100 whatever its count";
  // The run itself may have added air distance, so the expected value is worked out from the
  // current total instead of being a fixed number.
  EXPECT_EQ(s.p_achievement[airborne], achievement_percent(airborne, s.total[total_air_distance]));
  // And it draws them, and turns pages while the game is paused.
  l.h->run(1);
  std::vector<const rt::TextRecord*> n = texts_in_row(1, s.font_numbers);
  ASSERT_EQ(n.size(), 1u);
  EXPECT_EQ(n[0]->utf8, "60;");
  l.h->tap(list().x + 128, list().y + 393);
  l.h->run(1);
  EXPECT_EQ(list().page, 2);
  EXPECT_EQ(s.pause, 1);
}

// At the quay and after a run's end the list shows the percentages as the
// last sync or check left them.
TEST_F(ListTest, AtTheQuayThePercentagesStandAsTheyAre) {
  State& s = l.s();
  // The total and the stored percentage disagree on purpose: three mines already make 60 in the
  // paused run above, so a refresh with four could not leave 20.
  s.total[total_kills_mines] = 4;
  s.p_achievement[minesweeper] = 20;
  open_from_scores();
  EXPECT_EQ(s.p_achievement[minesweeper], 20);
}

TEST_F(ListTest, AfterTheRunsEndThePercentagesStandAsTheyAre) {
  start_run_and_pause();
  // The plate is removed and the list created by hand at the position the opener gives it, because
  // this test needs a list inside a run whose player is already dying.
  l.w().destroy_all<highscore_screen>();
  l.w().first<player>()->dying = 3;
  // The controller is still there, so its presence alone must not be what triggers the refresh.
  ASSERT_TRUE(l.w().exists<achievement_controller>());
  State& s = l.s();
  s.total[total_kills_mines] = 4;
  s.p_achievement[minesweeper] = 20;
  l.w().create<achievement_menu_screen>(vw() / 2, vh() / 2 - 190);
  l.h->run(1);
  EXPECT_EQ(s.p_achievement[minesweeper], 20);
}

TEST_F(ListTest, BackButtonClosesTheListAndAReopenedListStartsOnPageOne) {
  open_from_scores();
  // Two turns forward, from page 1 to 3, so that a page number kept after closing would show up on
  // reopening.
  touch(128, 393);
  touch(128, 393);
  ASSERT_EQ(list().page, 3);
  l.h->back();
  l.h->run(3);
  EXPECT_EQ(l.w().count<achievement_menu_screen>(), 0);
  // Back leads to the scores screen, from which the list is opened a second time.
  ASSERT_TRUE(l.w().exists<highscore_screen>());
  highscore_screen& hs = *l.w().first<highscore_screen>();
  l.h->tap(hs.x, hs.y + 250);
  l.h->run(2);
  ASSERT_EQ(l.w().count<achievement_menu_screen>(), 1);
  EXPECT_EQ(list().page, 1);
}

TEST_F(ListTest, PicturesOfEachPage) {
  // Set before the list opens at the quay, where no refresh replaces these percentages.
  State& s = l.s();
  // A mix: some unlocked, some on the way, one at 100 before its target.
  for (int a : {drill_driller, airborne, water_treatment, ufo_hunter}) {
    s.achievement[static_cast<size_t>(a)] = 1;
    s.p_achievement[static_cast<size_t>(a)] = 100;
  }
  s.p_achievement[aquatic] = 37;
  s.p_achievement[transformer] = 100;
  s.p_achievement[tunnel_fight] = 100;  // the longest description under the widest number
  s.p_achievement[fisherman] = 64;
  s.p_achievement[subterranean] = 12;
  s.p_achievement[tune_in] = 45;
  open_from_scores();
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE(page);
    // Pages are turned by touch, as a player would. The three frames after it outlast the arrow's
    // two-frame shrink, so the picture shows both arrows at full size.
    if (page > 1) touch(128, 393);
    l.h->run(3);
    ASSERT_EQ(list().page, page);
    ASSERT_TRUE(l.h->screenshot(shot_dir() / ("achievements_page" + std::to_string(page) + ".png")));
  }
}

}  // namespace
}  // namespace game
