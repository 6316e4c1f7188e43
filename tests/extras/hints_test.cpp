// The workshop hints: the hint state and its saved values, the hints over
// the main menu and over the result screen, their inert button pictures,
// and the veil that leaves the workshop entry plate readable.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "core/master.hpp"
#include "core/menu_builders.hpp"
#include "core/menu_button_pause.hpp"
#include "extras/achievement_menu_screen.hpp"
#include "extras/result_plates.hpp"
#include "extras/tutorial_object.hpp"
#include "extras/workshop_hints.hpp"
#include "game_fixture.hpp"
#include "menus/main_menu.hpp"
#include "menus/menu_button_upgrade.hpp"
#include "menus/menu_scenes.hpp"
#include "menus/run_end_buttons.hpp"
#include "menus/screen_buttons.hpp"
#include "player/player.hpp"

namespace game {
namespace {

using testing::Launch;
using testing::menu_config;

struct Hints : ::testing::Test {
  Launch l{menu_config()};

  void launch(const std::string& settings) {
    l.file("settings.ini", settings);
    l.start();
    testing::to_main_menu(l);
  }
  // A fresh game in the same test, for tables of cases.
  void relaunch_fresh(const std::string& settings) {
    Launch fresh{menu_config()};
    std::swap(l.h, fresh.h);
    std::swap(l.g, fresh.g);
    launch(settings);
  }
  double vw() { return l.w().view().w; }
  double vh() { return l.w().view().h; }
  State& s() { return l.s(); }
  master& m() { return *l.w().first<master>(); }
  double disk(const char* key) { return l.h->files().ini_real("settings.ini", "tutorial", key, -1); }
  // The main menu as the menu builder makes it (after a reward panel or a
  // room start that is not the first).
  void menu_from_builder() {
    destroy_main_menu(l.w());
    l.w().user_event<master>(master::event::build_main_menu);
    l.h->run(2);
  }
  // A run from the main menu up to the player's creation.
  void start_run() {
    l.h->tap(vw() - 70, 138);
    l.h->run(3);
    l.h->tap(vw() - 70, 138);
    ASSERT_GE(l.h->run_until([&] { return l.w().exists<player>(); }, 200), 0);
  }
  // The run end's set of buttons and plates, as the end of the run builds
  // it after banking the run's scrap.
  void end_run() {
    l.w().destroy_all<menu_button_pause>();
    create_run_end_set(l.w());
    l.h->run(1);
  }
  void run_end() {
    start_run();
    end_run();
  }
  void open_workshop() {
    ASSERT_TRUE(l.w().exists<menu_button_upgrade>());
    l.h->tap(vw() - 120, vh() - 35);
    l.h->run(3);
    ASSERT_TRUE(l.w().exists<menu_upgrade>());
  }
  // The cheapest first level of any gadget.
  double cheapest() {
    double c = s().gadget_pris[0][0];
    for (const auto& p : s().gadget_pris) c = std::min(c, p[0]);
    return c;
  }
  int hint_shown() {
    int h1 = l.w().count<menu_hint_workshop>(), h2 = l.w().count<menu_hint_workshop2>();
    EXPECT_LE(h1 + h2, 1) << "at most one hint";
    return h1 ? 1 : h2 ? 2 : 0;
  }
};

constexpr const char* kNoTutorial = "[tutorial]\ntutorial_on=0\n";

std::string with_hint(double state) {
  return std::string(kNoTutorial) + "hint_workshop_on=" + std::to_string(static_cast<int>(state)) + "\n";
}

// ---- the state and its saved values ----

TEST_F(Hints, StateTableOverItsEvents) {
  enum class Event { workshop_from_menu, workshop_from_run_end, tutorial_end, run_start };
  struct Case {
    double file, memory;  // on disk at the launch; in memory at the event
    Event event;
    double after, after_on_disk;
  };
  const Case cases[] = {
      {0, 0, Event::workshop_from_menu, 2, 2},      {1, 1, Event::workshop_from_menu, 2, 2},
      {2, 2, Event::workshop_from_menu, 2, 2},      {2, 3, Event::workshop_from_menu, 4, 4},
      {4, 4, Event::workshop_from_menu, 4, 4},      {1, 1, Event::workshop_from_run_end, 2, 2},
      {2, 3, Event::workshop_from_run_end, 4, 4},   {0, 0, Event::tutorial_end, 1, 1},
      {2, 2, Event::tutorial_end, 2, 2},            {2, 3, Event::tutorial_end, 3, 2},
      {4, 4, Event::tutorial_end, 4, 4},            {2, 2, Event::run_start, 3, 2},
      {1, 1, Event::run_start, 1, 1},               {4, 4, Event::run_start, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "from " << c.memory << " event " << static_cast<int>(c.event));
    relaunch_fresh(with_hint(c.file));
    ASSERT_EQ(s().visa_hint_workshop, c.file);
    s().visa_hint_workshop = c.memory;
    switch (c.event) {
      case Event::workshop_from_menu:
        open_workshop();
        break;
      case Event::workshop_from_run_end:
        run_end();
        open_workshop();
        EXPECT_TRUE(l.w().exists<menu_button_back_to_results>());
        break;
      case Event::run_start:
        start_run();
        break;
      case Event::tutorial_end: {
        tutorial_object& t = l.w().create<tutorial_object>(0, 0);
        t.tutorial_flip = 1;
        t.tutorial_step = 1;
        l.h->run(151);
        EXPECT_EQ(l.w().count<tutorial_object>(), 0);
        break;
      }
    }
    EXPECT_EQ(s().visa_hint_workshop, c.after);
    EXPECT_EQ(disk("hint_workshop_on"), c.after_on_disk);
  }
}

TEST_F(Hints, ARelaunchInStateThreeReadsTwo) {
  launch(with_hint(2));
  s().visa_hint_workshop = 3;  // a run has started since the workshop was opened
  rt::headless::HarnessConfig cfg = menu_config();
  cfg.save_dir = l.h->files().dir();
  Launch again(cfg);
  again.start();
  EXPECT_EQ(again.s().visa_hint_workshop, 2);
  // A file that says 3 reads the same.
  again.h->files().write_ini("settings.ini", "tutorial", "hint_workshop_on", 3);
  Launch third(cfg);
  third.start();
  EXPECT_EQ(third.s().visa_hint_workshop, 2);
}

// ---- where a hint is shown ----

TEST_F(Hints, NoHintOnTheFirstMenuAfterALaunchButOnTheBuildersMenu) {
  launch(with_hint(1));
  EXPECT_EQ(hint_shown(), 0);
  EXPECT_EQ(l.w().count<fake_menu_buttons>(), 0);
  EXPECT_TRUE(l.w().exists<menu_button_mission>());
  // A run left through the pause menu's exit comes back to a menu the
  // builder makes: the hint covers it.
  l.h->tap(vw() - 70, 138);
  l.h->run(3);
  l.h->tap(vw() - 70, 138);
  ASSERT_GE(l.h->run_until([&] { return l.w().exists<player>(); }, 200), 0);
  l.h->run(1);
  menu_button_pause& b = *l.w().first<menu_button_pause>();
  l.h->tap(b.x, b.y - l.w().view().y);
  l.h->run(3);
  testing::tap_on<menu_button_exit>(l);
  ASSERT_GE(l.h->run_until([&] { return l.w().exists<menu_button_upgrade>(); }, 40), 0);
  l.h->run(1);
  EXPECT_EQ(hint_shown(), 1);
  EXPECT_EQ(l.w().count<fake_menu_buttons>(), 1);
  for (int n : {l.w().count<menu_button_mission>(), l.w().count<menu_button_scores>(),
                l.w().count<menu_button_extra>(), l.w().count<menu_button_paintshop>(),
                l.w().count<menu_button_quit>()})
    EXPECT_EQ(n, 0) << "nothing else of the main menu is built";
  EXPECT_EQ(l.w().count<menu_button_upgrade>(), 1);
}

TEST_F(Hints, TheBuildersMenuChoosesItsHint) {
  struct Case {
    const char* what;
    double state;
    bool rich;       // the saved scrap pays the cheapest first level exactly
    int gadget_at_1; // -1 none, else that gadget owns level 1
    int hint;
  };
  const Case cases[] = {
      {"fresh game", 0, true, -1, 0},
      {"tutorial over", 1, false, -1, 1},
      {"tutorial over, rich", 1, true, -1, 1},
      {"workshop seen, no run since", 2, true, -1, 0},
      {"a run since, affordable, nothing owned", 3, true, -1, 2},
      {"a run since, nothing affordable", 3, false, -1, 0},
      {"a run since, one level owned", 3, true, 4, 0},
      {"done", 4, true, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    relaunch_fresh(kNoTutorial);
    s().visa_hint_workshop = c.state;
    s().scrap_saved = c.rich ? cheapest() : 0;
    if (c.gadget_at_1 >= 0) s().gadget[static_cast<size_t>(c.gadget_at_1)] = 1;
    menu_from_builder();
    EXPECT_EQ(hint_shown(), c.hint);
    EXPECT_EQ(l.w().count<fake_menu_buttons>(), c.hint ? 1 : 0);
    EXPECT_EQ(l.w().count<menu_button_mission>(), c.hint ? 0 : 1);
    EXPECT_EQ(l.w().count<menu_button_upgrade>(), 1);
    EXPECT_EQ(s().visa_hint_workshop, c.state) << "showing a hint changes no state";
  }
}

TEST_F(Hints, TheRunEndChoosesItsHint) {
  struct Case {
    const char* what;
    double state;
    bool rich;
    int gadget_at_1;
    bool mission_completed;
    int hint;
  };
  const Case cases[] = {
      {"fresh game", 0, true, -1, false, 0},
      {"tutorial over", 1, false, -1, false, 1},
      {"tutorial over, mission completed", 1, false, -1, true, 1},
      {"workshop seen", 2, true, -1, false, 0},
      {"a run since, affordable, nothing owned", 3, true, -1, false, 2},
      {"a run since, affordable, mission completed", 3, true, -1, true, 2},
      {"a run since, nothing affordable", 3, false, -1, false, 0},
      {"a run since, one level owned", 3, true, 7, false, 0},
      {"done", 4, true, -1, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    relaunch_fresh(kNoTutorial);
    start_run();
    // The state as it stands at the end (the run's start has had its say).
    s().visa_hint_workshop = c.state;
    s().scrap_saved = c.rich ? cheapest() : 0;
    if (c.gadget_at_1 >= 0) s().gadget[static_cast<size_t>(c.gadget_at_1)] = 1;
    if (c.mission_completed) s().mission = s().mission_current + 1;
    end_run();
    EXPECT_EQ(hint_shown(), c.hint);
    bool open = !c.mission_completed;
    EXPECT_EQ(l.w().count<fake_pause_buttons>(), c.hint ? 1 : 0);
    EXPECT_EQ(l.w().count<menu_button_replay>(), !c.hint && open ? 1 : 0);
    EXPECT_EQ(l.w().count<menu_button_exit>(), c.hint ? 0 : 1);
    EXPECT_EQ(l.w().count<menu_button_upgrade>(), 1);
    EXPECT_EQ(l.w().count<result_screen>(), 1);
    EXPECT_EQ(m().result_screen_active, c.hint ? 0 : 1);
    EXPECT_EQ(s().visa_hint_workshop, c.state);
    // The replay picture only while the mission is open.
    if (c.hint) {
      int replay = l.h->draws().count_sprite(l.w().assets().find_sprite("menu_button_replay_sprite"));
      EXPECT_EQ(replay, open ? 1 : 0);
    }
  }
}

TEST_F(Hints, TheRunEndsFirstLevelTestCountsOnlyGadgetsAtLevelZero) {
  launch(kNoTutorial);
  double first = s().gadget_pris[2][0], second = s().gadget_pris[0][1];
  struct Case {
    const char* what;
    std::array<double, kGadgets> levels;
    double scrap;
    double expected;
  };
  std::array<double, kGadgets> none{}, one_owned{}, all_done{};
  one_owned.fill(3);
  one_owned[0] = 1;
  all_done.fill(3);
  const Case cases[] = {
      {"a first level paid exactly", none, first, 1},
      {"one short of every first level", none, cheapest() - 1, 0},
      {"a second level paid, no gadget at level 0", one_owned, second, 0},
      {"everything bought", all_done, 1e9, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s().gadget = c.levels;
    s().scrap_saved = c.scrap;
    EXPECT_EQ(affords_first_level(s()), c.expected);
  }
  // At the run's end the narrow test is written first; the entry plate made
  // right after it writes the full test over it.
  s().gadget = one_owned;
  s().scrap_saved = second;
  run_end();
  EXPECT_EQ(s().afford_new_gadget, 1);
  EXPECT_EQ(disk("afford_new_gadget_on"), 1);
}

TEST_F(Hints, TheResultPlateTakesAScreenYWhereverTheViewStands) {
  launch(kNoTutorial);
  start_run();
  for (double top : {0.0, 480.0, 1024.0}) {
    SCOPED_TRACE(top);
    l.w().view().y = top;
    for (bool back_from_workshop : {false, true}) {
      l.w().destroy_all<result_screen>();
      l.w().destroy_all<menu_button_exit>();
      l.w().destroy_all<menu_button_upgrade>();
      if (back_from_workshop) {
        create_result_set(l.w());
      } else {
        create_run_end_set(l.w());
      }
      result_screen* p = l.w().first<result_screen>();
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->y, vh() / 2 - 155) << "the plate draws on the screen layer";
      EXPECT_EQ(l.w().first<menu_button_exit>()->y, top + vh() - 158) << "the buttons stand in the room";
    }
  }
}

// ---- while a hint is up ----

TEST_F(Hints, UnderTheFirstHintOnlyTheEntryPlateReactsAndLeadsBackToAFullResultScreen) {
  launch(with_hint(1));
  run_end();
  ASSERT_EQ(hint_shown(), 1);
  result_screen& p = *l.w().first<result_screen>();
  rt::Serial room = m().serial();
  double top = l.w().view().y;
  // The achievements row of the plate, the back key and the places of the
  // absent buttons do nothing.
  l.h->tap(p.x, p.y - top + 320);
  l.h->run(3);
  l.h->back();
  l.h->run(3);
  l.h->tap(vw() - 70, 138);
  l.h->run(1);
  l.h->tap(vw() - 102, vh() - 158);
  l.h->run(3);
  EXPECT_EQ(l.w().count<achievement_menu_screen>(), 0);
  EXPECT_EQ(l.w().count<result_screen>(), 1);
  EXPECT_EQ(hint_shown(), 1);
  EXPECT_EQ(s().autostart, 0);
  EXPECT_EQ(m().serial(), room) << "no restart";

  open_workshop();
  EXPECT_EQ(hint_shown(), 0);
  EXPECT_EQ(l.w().count<fake_pause_buttons>(), 0);
  EXPECT_EQ(s().visa_hint_workshop, 2);
  testing::tap_on<menu_button_back_to_results>(l);
  l.h->run(3);
  EXPECT_EQ(hint_shown(), 0);
  EXPECT_EQ(m().result_screen_active, 1);
  EXPECT_EQ(l.w().count<menu_button_exit>(), 1);
  EXPECT_EQ(l.w().count<menu_button_replay>(), 1);
  EXPECT_GE(l.w().count<result_screen>(), 1);
}

TEST_F(Hints, TheSecondHintOverTheMenuGoesWithTheWorkshopVisit) {
  launch(with_hint(2));
  s().visa_hint_workshop = 3;
  s().scrap_saved = cheapest();
  menu_from_builder();
  ASSERT_EQ(hint_shown(), 2);
  open_workshop();
  EXPECT_EQ(hint_shown(), 0);
  EXPECT_EQ(l.w().count<fake_menu_buttons>(), 0);
  EXPECT_EQ(s().visa_hint_workshop, 4);
  EXPECT_EQ(disk("hint_workshop_on"), 4);
  testing::tap_on<menu_button_back_to_main>(l);
  l.h->run(3);
  EXPECT_EQ(hint_shown(), 0);
  EXPECT_TRUE(l.w().exists<menu_button_mission>());
}

// ---- drawing ----

TEST_F(Hints, TheOverlayShowsFifteenFramesAfterItsPictures) {
  for (int which : {1, 2}) {
    SCOPED_TRACE(which);
    relaunch_fresh(with_hint(which == 1 ? 1 : 2));
    if (which == 2) {
      s().visa_hint_workshop = 3;
      s().scrap_saved = cheapest();
    }
    menu_from_builder();
    ASSERT_EQ(hint_shown(), which);
    const rt::Assets& a = l.w().assets();
    const State& st = s();
    auto veils = [&] { return l.h->draws().count_sprite(a.find_sprite("menu_hint_workshop_sprite")); };
    const char* first = which == 1 ? "text_tutorial_workshop1_1" : "text_tutorial_workshop2_1";
    // The pictures from the first frame, the veil not yet.
    EXPECT_EQ(l.h->draws().count_sprite(a.find_sprite("menu_button_play_sprite")), 1);
    EXPECT_EQ(veils(), 0);
    EXPECT_EQ(l.h->draws().find_text(st.text(first)), nullptr);
    // The builder made it in the last frame run: it draws 15 frames later.
    l.h->run(14);
    EXPECT_EQ(veils(), 0);
    l.h->run(1);
    EXPECT_EQ(veils(), 1);
    double W = vw(), H = vh();
    const char* keys[2][3] = {{"text_tutorial_workshop1_1", "text_tutorial_workshop1_2", "text_tutorial_workshop1_3"},
                              {"text_tutorial_workshop2_1", "text_tutorial_workshop2_2", "text_tutorial_workshop2_3"}};
    for (int n = 0; n < 3; ++n)
      EXPECT_TRUE(l.h->draws().has_text(st.text(keys[which - 1][n]), W / 2, H / 2 - 60 + 60 * n, rt::HAlign::center))
          << keys[which - 1][n];
    bool veil_ok = false, arrow_ok = false;
    for (const rt::DrawCmd& c : l.h->draws().cmds) {
      if (c.pass != rt::Pass::screen) continue;
      if (c.sprite == a.find_sprite("menu_hint_workshop_sprite"))
        veil_ok = c.x == W && c.y == H && c.xscale == 12 && c.yscale == 12 && c.alpha == 0.9 && c.blend == rt::kWhite;
      if (c.sprite == a.find_sprite("arrow_sprite") &&
          c.x == W - 145 && c.y == H - 200 && c.xscale == 0.75 && c.alpha == 1)
        arrow_ok = true;
    }
    EXPECT_TRUE(veil_ok);
    EXPECT_TRUE(arrow_ok);
  }
}

TEST_F(Hints, TheOverlayIsCreatedHiddenForFifteenFrames) {
  launch(kNoTutorial);
  menu_hint_workshop& h = l.w().create<menu_hint_workshop>(0, 0);
  EXPECT_EQ(h.waiting_done, 0);
  EXPECT_FALSE(h.pausable);
  // Made between frames, it waits through the next 15 and draws from the 16th.
  l.h->run(15);
  EXPECT_EQ(h.waiting_done, 0);
  l.h->run(1);
  EXPECT_EQ(h.waiting_done, 1);
}

TEST_F(Hints, InertPicturesStandWhereTheButtonsWould) {
  struct Pic {
    const char* sprite;
    double x, y;  // from the right edge (x < 0) or the left, and the top (y >= 0) or the bottom
  };
  auto at = [&](const char* name, double x, double y) {
    for (const rt::DrawCmd& c : l.h->draws().cmds)
      if (c.pass == rt::Pass::screen && c.sprite == l.w().assets().find_sprite(name) && c.x == x && c.y == y)
        return true;
    return false;
  };
  launch(kNoTutorial);
  double W = vw(), H = vh();
  destroy_main_menu(l.w());
  l.w().create<fake_menu_buttons>(0, 0);
  l.h->run(1);
  EXPECT_TRUE(at("menu_button_play_sprite", W - 70, 138));
  EXPECT_TRUE(at("menu_button_score_sprite", W - 102, 302));
  EXPECT_TRUE(at("menu_button_extra_sprite", W - 102, 392));
  EXPECT_TRUE(at("menu_plate_row2_sprite", 0, H - 70));
  EXPECT_TRUE(at("menu_button_arrow_sprite", 226, H - 34));
  EXPECT_TRUE(at("menu_button_exit_sprite", W - 102, H - 158));
  const rt::TextRecord* t = l.h->draws().find_text(s().text("text_paintshop"));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->x, 110);
  EXPECT_EQ(t->y, H - 49);
  EXPECT_EQ(t->scale, 0.7);
  // Builds without the paint shop or with no quit button leave those out.
  s().show_paintshop = 0;
  s().game_setting_ios = 1;
  l.h->run(1);
  EXPECT_FALSE(at("menu_plate_row2_sprite", 0, H - 70));
  EXPECT_FALSE(at("menu_button_exit_sprite", W - 102, H - 158));
  EXPECT_EQ(l.h->draws().find_text(s().text("text_paintshop")), nullptr);
  l.w().destroy_all<fake_menu_buttons>();

  l.w().create<fake_pause_buttons>(0, 0);
  l.h->run(1);
  EXPECT_TRUE(at("menu_button_replay_sprite", W - 70, 138));
  EXPECT_TRUE(at("menu_button_exit_sprite", W - 102, H - 158));
  s().mission = s().mission_current + 1;
  l.h->run(1);
  EXPECT_FALSE(at("menu_button_replay_sprite", W - 70, 138));
  EXPECT_TRUE(at("menu_button_exit_sprite", W - 102, H - 158));
}

TEST_F(Hints, TheVeilLeavesTheEntryPlateReadable) {
  launch(kNoTutorial);
  const rt::Sprite& v = l.w().assets().sprite(l.w().assets().find_sprite("menu_hint_workshop_sprite"));
  ASSERT_FALSE(v.frames.empty());
  const rt::Image& img = v.frames[0];
  // A screen point (W - dx, H - dy) lies under veil pixel (ox - dx/12, oy - dy/12).
  auto alpha_at = [&](double dx, double dy) {
    int u = static_cast<int>(v.origin_x - dx / 12), vv = static_cast<int>(v.origin_y - dy / 12);
    EXPECT_TRUE(u >= 0 && u < img.w && vv >= 0 && vv < img.h) << dx << "," << dy;
    return img.alpha(std::clamp(u, 0, img.w - 1), std::clamp(vv, 0, img.h - 1));
  };
  // Over all the entry plate shows on screen (its left half, 256 x 70 from
  // the corner), the veil is clear.
  for (double dx = 1; dx <= 257; dx += 8)
    for (double dy = 1; dy <= 70; dy += 6) EXPECT_EQ(alpha_at(dx, dy), 0) << dx << "," << dy;
  // Elsewhere it is dark: the middle of the screen, the places of the other
  // buttons, just above and left of the plate.
  for (auto [dx, dy] : {std::pair{640.0, 360.0}, {70.0, 582.0}, {102.0, 158.0}, {1200.0, 30.0}, {128.0, 110.0},
                        {340.0, 35.0}})
    EXPECT_GT(alpha_at(dx, dy), 150) << dx << "," << dy;
  // It covers the largest view from its corner.
  EXPECT_GE(v.w * 12, 1280);
  EXPECT_GE(v.h * 12, 800);
}

// The veil covers every view the sizing gives, up to the widest (2560, a
// 4:1 display), so nothing of the inert menu shows bright beside it.
TEST(HintVeil, CoversEveryViewTheSizingGives) {
  for (rt::Size display : {rt::Size{1280, 720}, {1024, 768}, {2340, 1080}, {2400, 1080}, {3000, 1000}, {2560, 640},
                           {4000, 1000}, {640, 2560}, {1280, 800}}) {
    SCOPED_TRACE(std::to_string(display.w) + "x" + std::to_string(display.h));
    Launch l{menu_config(display)};
    l.file("settings.ini", with_hint(1));
    l.start();
    testing::to_main_menu(l);
    destroy_main_menu(l.w());
    l.w().user_event<master>(0);
    l.h->run(20);
    ASSERT_TRUE(l.w().exists<menu_hint_workshop>());
    const rt::View& v = l.w().view();
    int drawn = 0;
    for (const rt::DrawCmd& c : l.h->draws().cmds) {
      if (c.sprite != l.w().assets().find_sprite("menu_hint_workshop_sprite")) continue;
      ++drawn;
      double left = c.x - c.origin_x * c.xscale, top = c.y - c.origin_y * c.yscale;
      EXPECT_LE(left, 0) << "view " << v.w;
      EXPECT_LE(top, 0) << "view " << v.h;
      EXPECT_GE(left + c.src_w * c.xscale, v.w);
      EXPECT_GE(top + c.src_h * c.yscale, v.h);
    }
    EXPECT_EQ(drawn, 1);
  }
}

// Renders each hint to PNG for a look: SCRAPDIVE_SHOTS=DIR to keep them.
TEST_F(Hints, DISABLED_Screenshots) {
  const char* dir = std::getenv("SCRAPDIVE_SHOTS");
  std::string out = dir ? dir : "/tmp";
  launch(with_hint(1));
  s().scrap_saved = 1234;
  menu_from_builder();
  l.h->run(20);
  EXPECT_TRUE(l.h->screenshot(out + "/hint1_menu.png"));
  relaunch_fresh(with_hint(2));
  s().visa_hint_workshop = 3;
  s().scrap_saved = cheapest();
  run_end();
  l.h->run(20);
  EXPECT_TRUE(l.h->screenshot(out + "/hint2_run_end.png"));
  relaunch_fresh(with_hint(1));
  run_end();
  l.h->run(20);
  EXPECT_TRUE(l.h->screenshot(out + "/hint1_run_end.png"));
  relaunch_fresh(with_hint(2));
  s().visa_hint_workshop = 3;
  s().scrap_saved = cheapest();
  menu_from_builder();
  l.h->run(20);
  EXPECT_TRUE(l.h->screenshot(out + "/hint2_menu.png"));
}

}  // namespace
}  // namespace game
