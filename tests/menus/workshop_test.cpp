// The workshop: its entry plate, the screen of ten gadget rows and the
// gadget pages that buy levels.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include <filesystem>
#include <string>
#include <vector>

#include "core/master.hpp"
#include "core/base/sounds.hpp"
#include "extras/result_plates.hpp"
#include "extras/workshop_hints.hpp"
#include "game_fixture.hpp"
#include "menus/gadget_page.hpp"
#include "menus/main_menu.hpp"
#include "menus/menu_button_upgrade.hpp"
#include "menus/menu_scenes.hpp"
#include "menus/menu_upgrade.hpp"
#include "menus/run_end_buttons.hpp"
#include "menus/screen_buttons.hpp"
#include "rt/ini.hpp"

namespace game {
namespace {

using testing::Launch;
using testing::menu_config;
using testing::plays;
using testing::to_main_menu;

namespace fs = std::filesystem;

// The tests that reuse this text rely on its shape: it ends inside the tutorial section with a
// line break, so a further key such as afford_new_gadget_on can simply be appended. The hint
// starts at 4, the value a press on the plate leaves alone, so launches save no hint of their own
// accord through a press.
constexpr const char* kQuietSettings = "[tutorial]\ntutorial_on=0\nhint_workshop_on=4\nwater_only_on=0\n";

// Records the save files in the order their writes land.
struct WriteLog {
  std::vector<std::string> files;
  WriteLog() {
    // There is one hook slot for the whole process, and assigning it replaces whatever was there.
    // The hook sees the temporary file just before it takes the real name. Returning true lets the
    // save go through, so logging does not disturb the purchase under test.
    rt::IniFile::before_rename_hook() = [this](const fs::path& tmp) {
      files.push_back(tmp.stem().string());  // "gadgets.ini.tmp" -> "gadgets.ini"
      return true;
    };
  }
  // The hook holds a pointer to this log, so it has to be emptied before the log goes. Tests that
  // loop over cases make a new log in each round and depend on this.
  ~WriteLog() { rt::IniFile::before_rename_hook() = nullptr; }
};

// Levels go through std::to_string as doubles, so rostgas at 2 becomes "rostgas=2.000000".
// Fractions and negative levels can be written the same way. An empty list leaves just the section
// line, and the gadgets then start without stored levels.
std::string gadgets_ini(const std::vector<std::pair<std::string, double>>& levels) {
  std::string t = "[gadgets]\n";
  for (const auto& [k, v] : levels) t += k + "=" + std::to_string(v) + "\n";
  return t;
}

// Shared ground for the tests below: launch() writes the saves and reaches the main menu,
// open_workshop_screen() goes on to the ten rows and open_page() to one gadget. The helpers under
// them read the last drawn frame or the files on disk, so run a frame after a change before
// looking at the drawing.
struct Workshop : ::testing::Test {
  std::unique_ptr<Launch> l;
  // The size of the view, zero until launch() has reached the main menu. Positions computed from
  // these must come after it.
  double vw = 0, vh = 0;

  // The first main menu with this bank and these gadget levels.
  void launch(double scrap, const std::vector<std::pair<std::string, double>>& levels = {},
              const std::string& settings = kQuietSettings, const std::string& language = "en") {
    // Tests call launch() once for each case, and the assignment destroys the former game.
    // References to plates, pages or rows taken before it are dead afterwards and have to be
    // fetched again.
    l = std::make_unique<Launch>(menu_config({1280, 720}, language));
    // The three saves are put in place before start(), because the launch itself reads them. A
    // level written later reaches memory only when something rereads the file.
    l->file("settings.ini", settings);
    l->file("scores.ini", "[scrap]\nscrap_saved=" + std::to_string(scrap) + "\n");
    l->file("gadgets.ini", gadgets_ini(levels));
    l->start();
    to_main_menu(*l);
    vw = l->w().view().w;
    vh = l->w().view().h;
  }
  // Tap positions are screen coordinates, so this works at any height of the view. The plate's own
  // point lies at its right edge, near x = vw - 1 and y = vh - 70, and the tap lands 99 to the
  // left and 35 below it.
  void tap_plate() { l->h->tap(vw - 100, vh - 35); }
  menu_upgrade& open_workshop_screen() {
    tap_plate();
    // The workshop appears a few frames after the press. run_until gives a negative result when
    // the limit of 5 frames passes first, which is what the comparison with 0 catches.
    EXPECT_GE(l->h->run_until([&] { return l->w().exists<menu_upgrade>(); }, 5), 0);
    // The plate's click and the opening sound are dropped here, so a test counts just the sounds
    // of its own touches.
    l->h->audio().clear_log();
    return *l->w().first<menu_upgrade>();
  }
  // Opens gadget n's page through its row.
  rt::Instance& open_page(int n) {
    menu_upgrade& u = open_workshop_screen();
    // Gadgets 0 to 4 stand in the left column and 5 to 9 in the right. The first row's middle is
    // 113 below the screen's point and the rows are 70 apart: gadget 7 is on the right in row 7 %
    // 5 = 2, at 113 + 140 = 253.
    double tx = n < 5 ? u.x - 128 : u.x + 128;
    double ty = u.y + 113 + 70 * (n % 5);
    // The workshop's point is in world coordinates and a tap is in screen coordinates, so the
    // view's offset has to come off.
    l->h->tap(tx, ty - l->w().view().y);
    EXPECT_GE(l->h->run_until([&] { return count_gadget_pages(l->w()) == 1; }, 5), 0);
    l->h->run(1);
    l->h->audio().clear_log();
    rt::Instance* page = nullptr;
    l->w().each_instance([&](rt::Instance& i) {
      // Each gadget has a page type of its own, with the number at the end of the type name.
      // Searching by name lets one helper serve any n without a template.
      if (i.type_name() == "menu_gadget_" + std::to_string(n)) page = &i;
    });
    EXPECT_NE(page, nullptr);
    return *page;
  }
  State& s() { return l->s(); }
  const rt::DrawList& draws() { return l->h->draws(); }
  rt::SpriteId sprite(const char* name) { return l->w().assets().find_sprite(name); }
  // Finds the first plain sprite with this frame; commands that belong to a text are passed over.
  // The frame carries the meaning: for "menu_gadget" it is the gadget's number, for
  // "menu_workshop_upgrade" the level shown by the pips. The pointer goes into the current draw
  // list, so it is good only until the next frame is run.
  const rt::DrawCmd* sprite_cmd(const char* name, int frame) {
    for (const rt::DrawCmd& c : draws().cmds)
      if (c.sprite == sprite(name) && c.frame == frame && c.text < 0) return &c;
    return nullptr;
  }
  // Unlike find_text on the draw list, this accepts only texts on the screen layer. The first
  // match wins, so a test that needs one particular row also checks the position.
  const rt::TextRecord* screen_text(std::string_view str) {
    for (const rt::TextRecord& t : draws().texts)
      if (t.utf8 == str && t.pass == rt::Pass::screen) return &t;
    return nullptr;
  }
  int sprite_count(const char* name, int frame) {
    int n = 0;
    for (const rt::DrawCmd& c : draws().cmds)
      if (c.sprite == sprite(name) && c.frame == frame && c.text < 0) ++n;
    return n;
  }
  // Reads the file rather than the game's memory. The fallback of -1 keeps a missing key apart
  // from a stored level 0.
  double file_level(const char* key) { return l->h->files().ini_real("gadgets.ini", "gadgets", key, -1); }
  double file_scrap() { return l->h->files().ini_real("scores.ini", "scrap", "scrap_saved", -1); }
};

// ---- the entry plate ----

TEST_F(Workshop, EntryPlateWritesWhetherTheBankPaysANextLevel) {
  struct Case {
    const char* name;
    double scrap;
    std::vector<std::pair<std::string, double>> levels;
    // The expected flag, 1 or 0. With every gadget at level 3 there is no next level to pay for,
    // so even 99999 gives 0.
    double afford;
  } cases[] = {
      {"balance equal to the cheapest price", 500, {}, 1},
      {"one short of it", 499, {}, 0},
      {"equal to a level-3 price", 3500, {{"rostgas", 2}}, 1},
      {"everything built, a rich bank",
       99999,
       {{"skrotmagnet", 3}, {"kamikaze", 3}, {"rostgas", 3}, {"fiskenet", 3}, {"minor", 3}, {"vinge", 3},
        {"batteri", 3}, {"kulspruta", 3}, {"torpeder", 3}, {"mullvad", 3}},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The stored flag says the opposite; the plate's own test decides.
    launch(c.scrap, c.levels,
           std::string(kQuietSettings) + "afford_new_gadget_on=" + (c.afford == 1 ? "0" : "1") + "\n");
    ASSERT_EQ(l->w().count<menu_button_upgrade>(), 1);
    // Memory and file are both checked, since the plate must replace the wrong stored flag in each
    // of them as it is made.
    EXPECT_EQ(s().afford_new_gadget, c.afford);
    EXPECT_EQ(l->h->files().ini_real("settings.ini", "tutorial", "afford_new_gadget_on", -1), c.afford);
  }
}

TEST_F(Workshop, EntryPlateShowsTheBankInThreeSizesAndAHammerThatPulsesOnlyWhenAffordable) {
  struct Case {
    double scrap;
    // The steps follow the number of digits: up to four at 0.75, five at 0.65, six at 0.5. The
    // cases sit on both sides of each step, 9999 with 10000 and 99999 with 100000. As the text
    // shrinks, its top moves down from 15 to 22.
    double scale, top;
  } cases[] = {{0, 0.75, 15}, {9999, 0.75, 15}, {10000, 0.65, 18}, {99999, 0.65, 18}, {100000, 0.5, 22}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scrap);
    launch(c.scrap);
    menu_button_upgrade& p = *l->w().first<menu_button_upgrade>();
    ASSERT_EQ(l->w().count<menu_button_upgrade_arrow>(), 1);
    EXPECT_EQ(l->w().first<menu_button_upgrade_arrow>()->x, p.x - 27);
    EXPECT_EQ(l->w().first<menu_button_upgrade_arrow>()->y, p.y + 36);
    l->h->run(1);
    const rt::TextRecord* t = draws().find_text(rt::number_text(c.scrap));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->pass, rt::Pass::screen);
    EXPECT_EQ(t->halign, rt::HAlign::right);
    EXPECT_EQ(t->x, p.x - 54);
    EXPECT_EQ(t->y, p.y + c.top);
    EXPECT_EQ(t->scale, c.scale);
    const rt::DrawCmd* h = sprite_cmd("menu_button_upgrade_sprite", 0);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->x, p.x - 219);
    EXPECT_EQ(h->y, p.y + 35);
    // No gadget has been built in these launches, so the cheapest next level is the 500 for
    // rostgas. Only the case with an empty bank falls below it.
    bool afford = c.scrap >= 500;
    // The scale keeps moving even when nothing can be paid for. The still hammer therefore comes
    // from the drawing choosing 1, not from the swing standing still.
    EXPECT_NE(p.hammer_scale, 1);
    EXPECT_DOUBLE_EQ(h->xscale, afford ? p.hammer_scale : 1);
  }
}

TEST_F(Workshop, HammerSwingsFrom1Point1DownTo0Point725AndBack) {
  launch(500);
  menu_button_upgrade& p = *l->w().first<menu_button_upgrade>();
  // The starting values lie outside the swing, so the first frame replaces both. Sixty frames are
  // long enough to meet the two ends, which the checks below need to hit almost exactly.
  double lo = 10, hi = -10;
  for (int f = 0; f < 60; ++f) {
    l->h->run(1);
    lo = std::min(lo, p.hammer_scale);
    hi = std::max(hi, p.hammer_scale);
  }
  EXPECT_NEAR(lo, 0.725, 1e-9);
  EXPECT_NEAR(hi, 1.1, 1e-9);
}

TEST_F(Workshop, PressOpensTheWorkshopTwoFramesLaterAndAdvancesTheHint) {
  struct Case {
    // Hint states up to 2 end at 2, and 3 moves on to 4. States 2 and 4 are resting points that a
    // press does not change.
    double hint_before, hint_after;
  } cases[] = {{0, 2}, {1, 2}, {2, 2}, {3, 4}, {4, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hint_before);
    launch(0);
    s().visa_hint_workshop = c.hint_before;  // state 3 lives in memory only
    l->h->audio().clear_log();
    tap_plate();
    // Frame one takes the press: the arrow shrinks and the click sounds. Frame two is still
    // waiting, and frame three swaps the menu for the workshop.
    l->h->run(1);
    EXPECT_EQ(l->w().first<menu_button_upgrade_arrow>()->image_xscale, 0.75);
    EXPECT_EQ(l->w().first<menu_button_upgrade>()->image_xscale, 1) << "the plate keeps its size";
    EXPECT_EQ(plays(*l, snd::sound_menu_click), 1);
    l->h->run(1);
    EXPECT_FALSE(l->w().exists<menu_upgrade>());
    l->h->run(1);
    ASSERT_EQ(l->w().count<menu_upgrade>(), 1);
    EXPECT_EQ(l->w().first<menu_upgrade>()->x, vw / 2);
    EXPECT_EQ(l->w().first<menu_upgrade>()->y, vh / 2 - 190);
    // The counts are added so that one comparison proves that neither the plate nor its arrow is
    // left. The same is done for the other main menu buttons below.
    EXPECT_EQ(l->w().count<menu_button_upgrade>() + l->w().count<menu_button_upgrade_arrow>(), 0);
    EXPECT_EQ(l->w().count<menu_button_scores>() + l->w().count<menu_button_extra>() +
                  l->w().count<menu_button_mission>() + l->w().count<menu_button_quit>() +
                  l->w().count<menu_button_paintshop>(),
              0);
    ASSERT_EQ(l->w().count<menu_button_back_to_main>(), 1);
    EXPECT_EQ(l->w().first<menu_button_back_to_main>()->x, vw - 102);
    EXPECT_EQ(l->w().first<menu_button_back_to_main>()->y, vh - 158);
    EXPECT_EQ(s().visa_hint_workshop, c.hint_after);
    // The state was set in memory without a write, while the launch stored 4. When the hint stays
    // at 2 the file need not agree with it, so the file is compared only after a change.
    if (c.hint_before != c.hint_after) {
      EXPECT_EQ(l->h->files().ini_real("settings.ini", "tutorial", "hint_workshop_on", -1), c.hint_after);
    }
  }
}

TEST_F(Workshop, APressDuringAHintClearsItsPicturesAndASecondPressStillOpensOnce) {
  launch(0);
  // The quiet settings keep the hint from appearing by itself, so its pictures are made by hand.
  l->w().create<menu_hint_workshop2>(0, 0);
  l->w().create<fake_menu_buttons>(0, 0);
  tap_plate();
  l->h->run(1);
  tap_plate();
  // The first press was taken in frame one and would have opened the workshop in frame three.
  // These two frames are the second and third, and the second press, taken in frame two, moves the
  // opening to frame four.
  l->h->run(2);
  EXPECT_FALSE(l->w().exists<menu_upgrade>()) << "the second press starts the delay again";
  l->h->run(1);
  EXPECT_EQ(l->w().count<menu_upgrade>(), 1);
  EXPECT_EQ(l->w().count<menu_hint_workshop2>() + l->w().count<fake_menu_buttons>(), 0);
  // A few more frames give a leftover delay from the first press time to open a second workshop,
  // which must not happen.
  l->h->run(3);
  EXPECT_EQ(l->w().count<menu_upgrade>(), 1);
}

TEST_F(Workshop, FromTheResultScreenTheWayBackLeadsToTheResultsEvenAfterAPage) {
  launch(3000);
  // The end of a run is rebuilt by hand: the main menu goes, then the result screen, its exit
  // button and an entry plate are made. This is the state in which the plate has to choose the
  // results as its way back.
  destroy_main_menu(l->w());
  l->w().first<master>()->visible = false;  // a run has been under way
  l->w().create<result_screen>(vw / 2, vh / 2 - 155);
  l->w().create<menu_button_exit>(vw - 102, vh - 158);
  l->w().create<menu_button_upgrade>(vw - 1, vh - 70);
  l->h->run(1);
  tap_plate();
  l->h->run(3);
  ASSERT_EQ(l->w().count<menu_upgrade>(), 1);
  EXPECT_EQ(l->w().count<result_screen>() + l->w().count<menu_button_exit>(), 0);
  EXPECT_EQ(l->w().count<menu_button_back_to_results>(), 1);
  EXPECT_EQ(l->w().count<menu_button_back_to_main>(), 0);
  menu_upgrade& u = *l->w().first<menu_upgrade>();
  // The view is at height 0 here, so world and screen coordinates agree and nothing has to be
  // subtracted. The point is the middle of row 0, skrotmagnet.
  l->h->tap(u.x - 128, u.y + 113);
  l->h->run(3);
  ASSERT_EQ(l->w().count<menu_gadget_0>(), 1);
  EXPECT_EQ(l->w().count<menu_button_back_to_results>(), 0);
  l->h->back();
  l->h->run(3);
  EXPECT_EQ(count_gadget_pages(l->w()), 0);
  ASSERT_EQ(l->w().count<menu_upgrade>(), 1);
  // The way back must survive the visit to the page. The button is destroyed with the workshop and
  // made anew, so its kind has to be remembered somewhere other than in the button.
  EXPECT_EQ(l->w().count<menu_button_back_to_results>(), 1);
  l->h->back();
  l->h->run(3);
  EXPECT_EQ(l->w().count<result_screen>(), 1);
  EXPECT_EQ(l->w().count<menu_upgrade>(), 0);
  l->w().each_instance([](rt::Instance& i) {
    // rfind with position 0 can match only at the start, so this asks whether the name begins with
    // the prefix. It covers the ten row arrows in one test.
    EXPECT_NE(i.type_name().rfind("menu_button_arrow_", 0), 0u) << i.type_name() << " outlived its workshop";
    EXPECT_NE(i.type_name(), "menu_plate_row2");
  });
}

// ---- the workshop screen ----

TEST_F(Workshop, OpeningRereadsTheLevelsPlaysThePlateSoundAndBuildsPlateAndRows) {
  launch(0);
  // The launch has already read level 0 for torpeder, so a 2 in memory can come only from the
  // workshop reading the file again.
  l->h->files().write_ini("gadgets.ini", "gadgets", "torpeder", 2);  // after the launch read
  l->h->audio().clear_log();
  tap_plate();
  ASSERT_GE(l->h->run_until([&] { return l->w().exists<menu_upgrade>(); }, 5), 0);
  EXPECT_EQ(s().gadget[torpeder], 2);
  EXPECT_EQ(plays(*l, snd::sound_menu_plate), 1);
  menu_upgrade& u = *l->w().first<menu_upgrade>();
  // One row piece carries two gadgets, left and right, so five pieces hold all ten.
  EXPECT_EQ(l->w().count<menu_plate_row2>(), 5);
  EXPECT_EQ(l->w().count<menu_plate_head>(), 1);
  EXPECT_EQ(l->w().count<menu_plate_bottom>(), 1);
  // The rows begin 78 below the screen's point and five of them take 5 * 70 = 350, which puts the
  // bottom piece at 428.
  EXPECT_EQ(l->w().first<menu_plate_bottom>()->y, u.y + 428);
  // First and last arrow of each column. The last is four rows down, 4 * 70 = 280, and the columns
  // are 226 + 30 = 256 apart.
  struct Row {
    rt::Instance* r;
    double x, y;
  } rows[] = {
      {l->w().first<menu_button_arrow_0>(), u.x - 30, u.y + 114},
      {l->w().first<menu_button_arrow_4>(), u.x - 30, u.y + 114 + 280},
      {l->w().first<menu_button_arrow_5>(), u.x + 226, u.y + 114},
      {l->w().first<menu_button_arrow_9>(), u.x + 226, u.y + 114 + 280},
  };
  for (const Row& r : rows) {
    ASSERT_NE(r.r, nullptr);
    EXPECT_EQ(r.r->x, r.x);
    EXPECT_EQ(r.r->y, r.y);
  }
  l->h->run(1);
  EXPECT_TRUE(draws().has_text(s().text("text_workshop_head"), u.x - 228, u.y + 23, rt::HAlign::left));
  EXPECT_TRUE(draws().has_text(s().text("text_workshop_foot"), u.x, u.y + 441, rt::HAlign::center));
  // Frame 2 is the picture for level 2. Torpeder is gadget 8, so it stands in the right column in
  // row 8 % 5 = 3. The other nine are at level 0 and share frame 0.
  const rt::DrawCmd* pips = sprite_cmd("menu_workshop_upgrade", 2);
  ASSERT_NE(pips, nullptr) << "torpeder at level 2";
  EXPECT_EQ(pips->x, u.x + 84);
  EXPECT_EQ(pips->y, u.y + 113 + 70 * 3);
  EXPECT_EQ(sprite_count("menu_workshop_upgrade", 0), 9);
}

TEST_F(Workshop, RowTouchTableIsStrict) {
  launch(0);
  menu_upgrade& u = open_workshop_screen();
  double x = u.x, y = u.y;
  struct Case {
    double tx, ty;
    // The gadget under the point, or -1 for none. The outer limits are open: x must lie strictly
    // within 256 of the middle and not on it, and y strictly between 78 and 428. Inside, the row
    // is found by steps of 70 from 78, so 147.9 is still row 0 while 148 = 78 + 70 is already row
    // 1.
    int gadget;
  } cases[] = {
      {x - 128, y + 113, 0},  {x - 128, y + 183, 1},  {x - 128, y + 253, 2}, {x - 128, y + 323, 3},
      {x - 128, y + 393, 4},  {x + 128, y + 113, 5},  {x + 128, y + 183, 6}, {x + 128, y + 253, 7},
      {x + 128, y + 323, 8},  {x + 128, y + 393, 9},
      {x - 128, y + 148, 1},  {x + 128, y + 148, 6},  // a row border belongs to the lower row
      {x - 128, y + 147.9, 0}, {x - 255.9, y + 100, 0}, {x + 255.9, y + 427.9, 9},
      {x, y + 200, -1},                                // the split line
      {x - 128, y + 78, -1},  {x - 128, y + 40, -1},   // the head
      {x - 128, y + 428, -1}, {x + 128, y + 460, -1},  // the bottom piece
      {x - 256, y + 200, -1}, {x + 256, y + 200, -1},  // the plate's sides
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tx - x) + "," + std::to_string(c.ty - y));
    // row_at is asked directly, in world coordinates and without a tap, so the many points need no
    // new launch and no page opens between them.
    EXPECT_EQ(u.row_at(c.tx, c.ty), c.gadget);
  }
}

TEST_F(Workshop, ATouchedRowOpensItsPageAndALaterRowIsDropped) {
  launch(0);
  menu_upgrade& u = open_workshop_screen();
  double x = u.x, y = u.y;
  l->h->tap(x + 128, y + 183);  // batteri
  l->h->run(1);
  EXPECT_EQ(l->w().first<menu_button_arrow_6>()->image_xscale, 0.75);
  EXPECT_EQ(plays(*l, snd::sound_menu_click), 1);
  l->h->tap(x - 128, y + 113);  // skrotmagnet, within the 2 frames
  // The second touch is heard and clicks, but the row chosen first stays chosen. Without that rule
  // the page for gadget 0 would open, or two pages at once.
  l->h->run(1);
  EXPECT_EQ(plays(*l, snd::sound_menu_click), 2);
  l->h->run(2);
  EXPECT_EQ(l->w().count<menu_gadget_6>(), 1);
  EXPECT_EQ(count_gadget_pages(l->w()), 1);
  EXPECT_EQ(l->w().count<menu_upgrade>(), 0);
  EXPECT_EQ(l->w().count<menu_button_back_to_main>(), 0);
  ASSERT_EQ(l->w().count<menu_button_back_to_upgrade>(), 1);
  EXPECT_EQ(l->w().first<menu_button_back_to_upgrade>()->x, vw - 102);
  EXPECT_EQ(l->w().first<menu_button_back_to_upgrade>()->y, vh - 158);
  EXPECT_EQ(l->w().count<menu_plate_head>(), 1);
  EXPECT_EQ(l->w().count<menu_plate_row1>(), 1);
  // A page is built from the same kinds of plate pieces as the workshop. Exactly one piece of this
  // kind shows that the workshop's five are gone and only the page's own is left.
  EXPECT_EQ(l->w().count<menu_plate_row2>(), 1);
  EXPECT_EQ(l->w().count<menu_plate_bottom>(), 1);
  int rows = 0;
  l->w().each_instance([&](rt::Instance& i) { rows += i.type_name().rfind("menu_button_arrow_", 0) == 0; });
  EXPECT_EQ(rows, 0);
}

TEST_F(Workshop, APriceEqualToTheBankIsWhiteWithAPulsingIconAndOneMoreIsRedAndStill) {
  for (double scrap : {500.0, 499.0}) {
    SCOPED_TRACE(scrap);
    launch(scrap);
    menu_upgrade& u = open_workshop_screen();
    // Five frames let the pulse move away from its upper end, so the comparison with 1.1 below can
    // tell a swinging scale from a resting one.
    l->h->run(5);
    const rt::TextRecord* t = screen_text("500");  // rostgas, level 1
    ASSERT_NE(t, nullptr);
    menu_button_arrow_2& row = *l->w().first<menu_button_arrow_2>();
    EXPECT_EQ(t->pass, rt::Pass::screen);
    EXPECT_EQ(t->halign, rt::HAlign::right);
    EXPECT_EQ(t->x, row.x - 20);
    EXPECT_EQ(t->y, row.y - 18);
    EXPECT_EQ(t->scale, 0.65);
    const rt::DrawCmd* icon = sprite_cmd("menu_gadget", 2);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->x, row.x - 183);
    EXPECT_EQ(icon->y, row.y - 1);
    if (scrap == 500) {
      EXPECT_EQ(t->colour, rt::kWhite);
      EXPECT_LT(u.gadget_scale, 1.1);
      // The workshop has one scale that the affordable icons share. An icon out of reach is drawn
      // at 1 whatever that scale is.
      EXPECT_DOUBLE_EQ(icon->xscale, u.gadget_scale);
    } else {
      EXPECT_EQ(t->colour, s().c_dyr);
      EXPECT_EQ(icon->xscale, 1);
    }
    EXPECT_EQ(sprite_cmd("menu_gadget", 0)->xscale, 1) << "3000 is out of reach either way";
  }
}

TEST_F(Workshop, IconPulseSwingsBetween1Point1And0Point8) {
  launch(0);
  // The bank is empty and no icon pulses, yet the scale swings. It belongs to the screen and does
  // not depend on what can be bought.
  menu_upgrade& u = open_workshop_screen();
  double lo = 10, hi = -10;
  for (int f = 0; f < 60; ++f) {
    l->h->run(1);
    lo = std::min(lo, u.gadget_scale);
    hi = std::max(hi, u.gadget_scale);
  }
  EXPECT_NEAR(lo, 0.8, 1e-9);
  EXPECT_NEAR(hi, 1.1, 1e-9);
}

TEST_F(Workshop, FiveDigitPricesAreDrawnSmaller) {
  struct Case {
    const char* key;
    double level;
    const char* price;
    // Four digits are drawn at 0.65, five at 0.5. The smaller text starts 14 above the arrow's
    // point instead of 18, which keeps it near the middle of the row.
    double scale, top;
  } cases[] = {{"batteri", 0, "9500", 0.65, -18}, {"batteri", 1, "15000", 0.5, -14},
               {"kulspruta", 2, "11000", 0.5, -14}, {"mullvad", 1, "10500", 0.5, -14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.price);
    launch(0, {{c.key, c.level}});
    open_workshop_screen();
    l->h->run(1);
    const rt::TextRecord* t = screen_text(c.price);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->scale, c.scale);
    rt::Instance* row = nullptr;
    l->w().each_instance([&](rt::Instance& i) {
      // Works back from the price to its row: the text ends 20 left of the arrow, so the arrow is
      // at t->x + 20. The half unit of slack allows for rounding.
      if (i.type_name().rfind("menu_button_arrow_", 0) == 0 && std::abs(i.x - (t->x + 20)) < 0.5 &&
          std::abs(i.y + c.top - t->y) < 0.5)
        row = &i;
    });
    EXPECT_NE(row, nullptr) << "the price stands at its row";
  }
}

TEST_F(Workshop, ABuiltGadgetShowsItsMarkAndAStillIconAndStillOpensItsPage) {
  launch(99999, {{"fiskenet", 3}});
  open_workshop_screen();
  l->h->run(2);
  menu_button_arrow_3& row = *l->w().first<menu_button_arrow_3>();
  EXPECT_TRUE(draws().has_text(s().text("text_workshop_built"), row.x - 22, row.y - 16, rt::HAlign::right));
  EXPECT_EQ(draws().find_text(s().text("text_workshop_built"))->scale, 0.75);
  EXPECT_EQ(draws().find_text("5000"), nullptr) << "no price at level 3";
  EXPECT_EQ(sprite_cmd("menu_gadget", 3)->xscale, 1);
  // The bank still pays for rostgas, so its icon moves. This shows that the still icon of fiskenet
  // comes from being built and not from a lack of scrap.
  EXPECT_NE(sprite_cmd("menu_gadget", 2)->xscale, 1) << "an affordable one pulses";
  EXPECT_NE(sprite_cmd("menu_workshop_upgrade", 3), nullptr);
  menu_upgrade& u = *l->w().first<menu_upgrade>();
  // Being built closes the purchase but not the page. Fiskenet is gadget 3, so its row is at 113 +
  // 3 * 70 = 323.
  l->h->tap(u.x - 128, u.y + 323);
  l->h->run(3);
  EXPECT_EQ(l->w().count<menu_gadget_3>(), 1);
  l->h->run(1);
  EXPECT_NE(draws().find_text(s().text("text_workshop_built")), nullptr);
}

TEST_F(Workshop, LevelsOutsideTheWholeRangeHaveNoPipsNoPriceAndBuyNothing) {
  // Below the range, between two levels and above the range. 1.5 matters because it passes a plain
  // test for 0 to 3 and is refused only if the level must also be whole.
  for (double bad : {-1.0, 1.5, 4.0}) {
    SCOPED_TRACE(bad);
    launch(99999);
    rt::Instance& page = open_page(kulspruta);
    // The level is changed after the page has opened, so the page has to judge it at the press and
    // at each drawing, not just when it is made.
    s().gadget[kulspruta] = bad;
    WriteLog log;
    l->h->tap(page.x + 128, page.y + 183);
    l->h->run(1);
    EXPECT_EQ(s().gadget[kulspruta], bad);
    EXPECT_EQ(s().scrap_saved, 99999);
    EXPECT_TRUE(log.files.empty());
    EXPECT_EQ(plays(*l, snd::sound_menu_start), 0);
    EXPECT_EQ(l->h->draws().count_sprite(sprite("menu_workshop_upgrade")), 0);
    EXPECT_EQ(draws().find_text(s().text("text_workshop_built")), nullptr);
    EXPECT_EQ(l->h->draws().count_sprite(sprite("menu_button_upgrade_sprite")), 0);
  }
}

// A level outside 0 to 3 in "gadgets.ini" is kept as it was read: the row and
// the page show no price, no "built" and no pips, a press buys nothing and
// nothing is written over it.
TEST_F(Workshop, ALevelOutsideTheRangeReadFromTheSaveIsKeptAndNeverSoldOver) {
  for (double bad : {5.0, -1.0, 7.0}) {
    SCOPED_TRACE(bad);
    // Rostgas at level 1 is the control: its price of 2000 and its single pip must still appear
    // while the row of kulspruta stays bare.
    launch(99999, {{"kulspruta", bad}, {"rostgas", 1}});
    EXPECT_EQ(s().gadget[kulspruta], bad) << "kept as read at launch";
    // The text as it stands after the launch. It is compared whole at the end, so even a rewrite
    // of the same levels in another form would be noticed.
    std::string saved = l->h->files().read("gadgets.ini");
    open_workshop_screen();
    l->h->run(1);
    EXPECT_EQ(s().gadget[kulspruta], bad) << "kept as read by the workshop";
    for (const char* price : {"6000", "8500", "11000"}) EXPECT_EQ(screen_text(price), nullptr) << price;
    EXPECT_NE(screen_text("2000"), nullptr) << "the other rows as ever";
    EXPECT_EQ(sprite_count("menu_workshop_upgrade", 1), 1) << "pips for rostgas only";
    // Ten rows less the one with the bad level.
    EXPECT_EQ(l->h->draws().count_sprite(sprite("menu_workshop_upgrade")), 9);
    EXPECT_EQ(draws().find_text(s().text("text_workshop_built")), nullptr);

    // open_page would start from the entry plate, but the workshop is already open, so the row is
    // tapped here. Kulspruta is gadget 7: right column, third row.
    l->h->tap(l->w().first<menu_upgrade>()->x + 128, l->w().first<menu_upgrade>()->y + 113 + 70 * 2);
    EXPECT_GE(l->h->run_until([&] { return l->w().count<menu_gadget_7>() == 1; }, 5), 0);
    l->h->run(1);
    rt::Instance& page = *l->w().first<menu_gadget_7>();
    EXPECT_EQ(l->h->draws().count_sprite(sprite("menu_workshop_upgrade")), 0);
    EXPECT_EQ(l->h->draws().count_sprite(sprite("menu_button_upgrade_sprite")), 0);
    EXPECT_EQ(draws().find_text(s().text("text_workshop_built")), nullptr);
    WriteLog log;
    l->h->audio().clear_log();
    l->h->tap(page.x + 128, page.y + 183);
    l->h->run(2);
    EXPECT_EQ(s().gadget[kulspruta], bad);
    EXPECT_EQ(s().scrap_saved, 99999);
    EXPECT_TRUE(log.files.empty());
    EXPECT_EQ(plays(*l, snd::sound_menu_start), 0);
    EXPECT_EQ(l->h->files().read("gadgets.ini"), saved);
  }
}

// ---- gadget pages and purchases ----

TEST_F(Workshop, PageShowsPictureTextsBankPipsAndTheBuyBox) {
  launch(4200, {{"rostgas", 1}});
  rt::Instance& page = open_page(rostgas);
  EXPECT_EQ(page.x, vw / 2);
  EXPECT_EQ(page.y, vh / 2 - 85);
  l->h->run(1);
  double x = page.x, y = page.y;
  EXPECT_NE(sprite_cmd("menu_gadget_picture", 2), nullptr);
  EXPECT_NE(sprite_cmd("menu_photo_frame", 0), nullptr);
  for (const char* key : {"text_workshop_gas_head", "text_workshop_gas_body1", "text_workshop_gas_body2",
                          "text_workshop_price", "text_scrap"})
    EXPECT_NE(draws().find_text(s().text(key)), nullptr) << key;
  EXPECT_TRUE(draws().has_text("4200", x + 230, y + 42, rt::HAlign::right));
  EXPECT_NE(sprite_cmd("menu_workshop_upgrade", 1), nullptr);
  const rt::TextRecord* price = draws().find_text("2000");
  ASSERT_NE(price, nullptr);
  EXPECT_EQ(price->colour, rt::kWhite);
  EXPECT_EQ(price->scale, 0.75);
  EXPECT_GT(price->left, x);
  // The arrow stands at x + 226, and 16 is taken off for the room it needs to the left of that
  // point.
  EXPECT_LT(price->right, x + 226 - 16) << "clear of the arrow";
  // Full strength means that the box can be used. When the bank falls short, the hammer and the
  // arrow are drawn at 0.5, as the purchase test below shows.
  EXPECT_EQ(sprite_cmd("menu_button_upgrade_sprite", 0)->alpha, 1);
  EXPECT_EQ(sprite_cmd("menu_button_arrow_sprite", 0)->alpha, 1);
}

// Every page's heading stands clear of the balance at the top right, up to
// seven digits of scrap, in both languages; a long heading is drawn smaller
// in its place rather than run into the number.
TEST_F(Workshop, EveryHeadingStandsClearOfASevenDigitBalance) {
  for (const char* language : {"en", "sv"}) {
    SCOPED_TRACE(language);
    launch(1234567, {}, kQuietSettings, language);
    for (int n = 0; n < kGadgets; ++n) {
      SCOPED_TRACE(n);
      // Pages are swapped directly, without going through the workshop. The old one has to go
      // first, or find_text could return a heading or balance of the previous page.
      destroy_gadget_pages(l->w());
      double x = vw / 2, y = vh / 2 - 85;
      create_gadget_page(l->w(), n, x, y);
      l->h->run(1);
      std::string key = "text_workshop_" + std::string(kGadgetTable[static_cast<size_t>(n)].page_stem) + "_head";
      const rt::TextRecord* head = draws().find_text(s().text(key));
      const rt::TextRecord* balance = draws().find_text("1234567");
      const rt::TextRecord* label = draws().find_text(s().text("text_scrap"));
      ASSERT_TRUE(head && balance && label);
      EXPECT_EQ(head->x, x - 124) << "in its place";
      EXPECT_EQ(head->y, y + 47);
      EXPECT_LE(head->scale, 0.75);
      // The heading may shrink from 0.75, but not below 0.5. Its anchor stays put, so only its
      // right end moves away from the balance.
      EXPECT_GE(head->scale, 0.5) << "still a heading";
      // At least 8 free units are asked for, first to the number and then to the label, because
      // either one may reach further left.
      EXPECT_LE(head->right + 8, balance->left) << s().text(key);
      EXPECT_LE(head->right + 8, label->left) << s().text(key);
      EXPECT_TRUE(draws().has_text("1234567", x + 230, y + 42, rt::HAlign::right));
    }
  }
}

TEST_F(Workshop, AnExactBalanceBuysOneLevelWritingTheLevelBeforeTheBank) {
  launch(9500);
  rt::Instance& page = open_page(batteri);
  WriteLog log;
  double level_when_bank_lands = -1;
  // This replaces the hook that the log installed but goes on filling the same list. When the
  // bank's file is about to land, it reads the gadget's level from disk. A stop between the two
  // writes would then leave the level saved, not scrap spent for nothing.
  rt::IniFile::before_rename_hook() = [&](const fs::path& tmp) {
    log.files.push_back(tmp.stem().string());
    if (tmp.stem() == "scores.ini") level_when_bank_lands = file_level("batteri");
    return true;
  };
  l->h->tap(page.x + 128, page.y + 183);
  l->h->run(1);
  EXPECT_EQ(s().gadget[batteri], 1);
  EXPECT_EQ(s().scrap_saved, 0);
  EXPECT_EQ(plays(*l, snd::sound_menu_start), 1);
  EXPECT_EQ(log.files, (std::vector<std::string>{"gadgets.ini", "scores.ini"}));
  EXPECT_EQ(level_when_bank_lands, 1) << "the level is on disk before the bank changes";
  EXPECT_EQ(file_level("batteri"), 1);
  EXPECT_EQ(file_scrap(), 0);
  // With the bank at 0 nothing can be paid for, yet the flag is still 1. It is worked out when an
  // entry plate is made, so do not read it as current right after a purchase.
  EXPECT_EQ(s().afford_new_gadget, 1) << "the purchase leaves the flag to the next plate";
  // The same frame already shows the new state.
  EXPECT_NE(sprite_cmd("menu_workshop_upgrade", 1), nullptr);
  EXPECT_TRUE(draws().has_text("0", page.x + 230, page.y + 42, rt::HAlign::right));
  const rt::TextRecord* next = draws().find_text("15000");
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->colour, s().c_dyr);
  // On a page a five-digit price is drawn at 0.65, where a shorter one has 0.75. The workshop rows
  // use smaller sizes for the same prices.
  EXPECT_EQ(next->scale, 0.65);
  EXPECT_EQ(next->y, page.y + 183 - 18);
  EXPECT_EQ(sprite_cmd("menu_button_upgrade_sprite", 0)->alpha, 0.5);
  EXPECT_EQ(sprite_cmd("menu_button_arrow_sprite", 0)->alpha, 0.5);
  // Back in the workshop the row shows the new level and the next price.
  l->h->back();
  l->h->run(4);
  ASSERT_EQ(l->w().count<menu_upgrade>(), 1);
  EXPECT_EQ(l->w().count<menu_button_back_to_main>(), 1);
  EXPECT_NE(sprite_cmd("menu_workshop_upgrade", 1), nullptr);
  EXPECT_NE(draws().find_text("15000"), nullptr);
}

TEST_F(Workshop, RepeatedPressesBuyUpToLevelThreeThenShowTheMark) {
  // The three levels of rostgas cost 6000 together, and 100 is left over. The bank goes 6100,
  // 5600, 3600, 100.
  launch(500 + 2000 + 3500 + 100);
  rt::Instance& page = open_page(rostgas);
  // The fourth press meets a finished gadget and must be ignored: three sounds and a bank of 100
  // show that it neither buys nor charges.
  for (int k = 1; k <= 4; ++k) {
    l->h->tap(page.x + 200, page.y + 190);
    l->h->run(1);
  }
  EXPECT_EQ(s().gadget[rostgas], 3);
  EXPECT_EQ(s().scrap_saved, 100);
  EXPECT_EQ(plays(*l, snd::sound_menu_start), 3);
  EXPECT_EQ(file_level("rostgas"), 3);
  EXPECT_EQ(file_scrap(), 100);
  const rt::TextRecord* t = draws().find_text(s().text("text_workshop_built"));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->x, page.x + 128);
  EXPECT_EQ(t->halign, rt::HAlign::center);
  EXPECT_EQ(l->h->draws().count_sprite(sprite("menu_button_upgrade_sprite")), 0);
}

TEST_F(Workshop, PressesThatBuyNothingChangeAndWriteNothing) {
  struct Case {
    const char* name;
    double scrap;
    double level;
    // The buy box is the right half of the page's last row, strictly inside 0 < dx < 256 and 148 <
    // dy < 218. The first four cases lie exactly on its edges. The last two hit the middle, where
    // only the bank or the level can refuse.
    double dx, dy;  // from the page's point
  } cases[] = {
      {"left edge", 99999, 0, 0, 183},      {"right edge", 99999, 0, 256, 183},
      {"top edge", 99999, 0, 128, 148},     {"bottom edge", 99999, 0, 128, 218},
      {"left half", 99999, 0, -128, 183},   {"description row", 99999, 0, 128, 110},
      {"one short", 5999, 0, 128, 183},     {"built", 99999, 3, 128, 183},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    launch(c.scrap, {{"kulspruta", c.level}});
    rt::Instance& page = open_page(kulspruta);
    WriteLog log;
    l->h->tap(page.x + c.dx, page.y + c.dy);
    l->h->run(2);
    EXPECT_EQ(s().gadget[kulspruta], c.level);
    EXPECT_EQ(s().scrap_saved, c.scrap);
    EXPECT_TRUE(log.files.empty());
    EXPECT_EQ(plays(*l, snd::sound_menu_start), 0);
  }
}

// A purchase whose level cannot be written to "gadgets.ini" buys nothing: no
// level, no charge, no sound, so a relaunch cannot lose either.
TEST_F(Workshop, APurchaseWhoseLevelCannotBeWrittenBuysNothing) {
  launch(9000, {{"vinge", 1}});
  // Both files are kept as text, so the end of the test can show that a refused purchase changed
  // not a single byte.
  std::string gadgets = l->h->files().read("gadgets.ini"), scores = l->h->files().read("scores.ini");
  rt::Instance& page = open_page(vinge);
  // Saves land by renaming a temporary file, and on POSIX systems a rename pays no heed to the
  // mode of the file it replaces. The refusal must therefore come from a look at the file itself.
  ASSERT_EQ(::chmod(l->h->files().path("gadgets.ini").c_str(), 0444), 0);  // read-only, whoever plays
  ::testing::internal::CaptureStderr();
  l->h->tap(page.x + 128, page.y + 183);
  l->h->run(2);
  // The second press fails as the first did. It is there for the message: the line count below
  // allows one line on stderr for both.
  l->h->tap(page.x + 128, page.y + 183);
  l->h->run(2);
  std::string said = ::testing::internal::GetCapturedStderr();
  ::chmod(l->h->files().path("gadgets.ini").c_str(), 0644);
  EXPECT_EQ(s().gadget[vinge], 1);
  EXPECT_EQ(s().scrap_saved, 9000);
  EXPECT_EQ(plays(*l, snd::sound_menu_start), 0);
  EXPECT_TRUE(draws().has_text("9000", page.x + 230, page.y + 42, rt::HAlign::right)) << "the bank as it was";
  EXPECT_NE(sprite_cmd("menu_workshop_upgrade", 1), nullptr) << "the pips as they were";
  EXPECT_EQ(l->h->files().read("gadgets.ini"), gadgets);
  EXPECT_EQ(l->h->files().read("scores.ini"), scores);
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("gadgets.ini"), std::string::npos) << said;
}

TEST_F(Workshop, AHeldTouchBuysOnce) {
  launch(99999);
  rt::Instance& page = open_page(vinge);
  l->h->press(page.x + 128, page.y + 183);
  l->h->run(1);
  // The finger stays on the buy box for ten more frames. Only the frame in which the touch begins
  // may buy; otherwise the level would climb while the finger rests.
  for (int f = 0; f < 10; ++f) {
    l->h->hold();
    l->h->run(1);
  }
  l->h->release();
  l->h->run(1);
  EXPECT_EQ(s().gadget[vinge], 1);
  EXPECT_EQ(s().scrap_saved, 99999 - 4000);
  EXPECT_EQ(plays(*l, snd::sound_menu_start), 1);
}

TEST_F(Workshop, PagePictureAndBuyBoxFollowTheViewDuringARunEnd) {
  launch(3000);
  destroy_main_menu(l->w());
  l->w().first<master>()->visible = false;
  // Lowering the view by 480 pulls world and screen coordinates apart. Code that mixes them up
  // passes at height 0 and fails here.
  l->w().view().y = 480;
  l->w().create<menu_button_upgrade>(vw - 1, 480 + vh - 70);
  l->h->run(1);
  const rt::TextRecord* bank = draws().find_text("3000");
  ASSERT_NE(bank, nullptr);
  // The plate was made at world height 480 + vh - 70, but its text is drawn relative to the
  // screen, so the 480 is gone again.
  EXPECT_EQ(bank->y, vh - 70 + 15) << "the plate draws on the screen layer";
  l->h->tap(vw - 100, vh - 35);
  l->h->run(3);
  menu_upgrade& u = *l->w().first<menu_upgrade>();
  EXPECT_EQ(u.y, 480 + vh / 2 - 190);
  l->h->tap(u.x - 128, u.y + 113 - 480);  // screen coordinates of row 0
  l->h->run(3);
  rt::Instance* page = nullptr;
  l->w().each_instance([&](rt::Instance& i) {
    if (i.type_name() == "menu_gadget_0") page = &i;
  });
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->y, 480 + vh / 2 - 85);
  // The buy box is tested in world coordinates, so the tap must reach it through the view's
  // offset. The bank of 3000 is exactly the first price of skrotmagnet and ends at 0.
  l->h->tap(page->x + 128, page->y + 183 - 480);
  l->h->run(1);
  EXPECT_EQ(s().gadget[skrotmagnet], 1);
  EXPECT_EQ(s().scrap_saved, 0);
}

}  // namespace
}  // namespace game
