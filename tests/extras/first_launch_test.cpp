// A new player's whole first path, played by script: the logo, the first
// menu, the tutorial run, the workshop hint at its end, the workshop with one
// purchase, and a second run without the tutorial. SCRAPDIVE_SHOTS=DIR keeps a
// picture of each screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/menu_button_pause.hpp"
#include "extras/logo_credits.hpp"
#include "extras/result_plates.hpp"
#include "extras/tutorial_object.hpp"
#include "extras/workshop_hints.hpp"
#include "hazards/enemies.hpp"
#include "menus/gadget_page.hpp"
#include "menus/menu_button_upgrade.hpp"
#include "menus/menu_upgrade.hpp"
#include "menus/run_end_buttons.hpp"
#include "player/run_scenes.hpp"
#include "rt/ini.hpp"

namespace game {
namespace {

using testing::Launch;
using testing::tap_on;

struct FirstLaunch : ::testing::Test {
  Launch l{testing::menu_config()};
  std::string shots = std::getenv("SCRAPDIVE_SHOTS") ? std::getenv("SCRAPDIVE_SHOTS") : "";
  void shot(const std::string& name) {
    if (!shots.empty()) {
      EXPECT_TRUE(l.h->screenshot(shots + "/first_" + name + ".png"));
    }
  }
  double file_value(const char* file, const char* section, const char* key) {
    rt::IniFile f(l.h->files().path(file));
    return f.read_number(section, key, -1);
  }
  player& p() { return *l.w().first<player>(); }
  // The run ends the quick way: a saucer's beam on the machine.
  void crash() {
    laser& e = l.w().create<laser>(p().x, p().y);
    e.sprite = l.w().assets().find_sprite("machine");
    l.h->run(1);
    l.w().destroy_all<laser>();
    ASSERT_EQ(p().dying, 1);
    ASSERT_GE(l.h->run_until([&] { return p().dying == 3; }, 400), 0);
    l.h->run(20);
  }
};

TEST_F(FirstLaunch, FromTheLogoThroughTheTutorialAndTheWorkshopToASecondRun) {
  // Scrap from an earlier game, but the tutorial still due.
  l.file("scores.ini", "[scrap]\nscrap_saved = 600\n");
  l.start();
  ASSERT_GE(l.h->run_until([&] { return l.w().exists<logo_screen>(); }, 100), 0);
  l.h->run(10);
  shot("1_logo");

  // The first menu after a launch shows no hint.
  testing::to_main_menu(l);
  l.h->run(10);
  EXPECT_EQ(l.w().count<menu_hint_workshop>(), 0);
  shot("2_menu");

  // The tutorial run: hold to climb, let go, and read the last page.
  ASSERT_GE(testing::take_off(l), 0);
  ASSERT_EQ(l.w().count<tutorial_object>(), 1);
  l.h->run(5);
  shot("3_tutorial_page0");
  l.h->press(640, 420);
  l.h->run(50);
  shot("4_tutorial_page1");
  l.h->release();
  l.h->run(95);
  shot("5_tutorial_page2");
  ASSERT_GE(l.h->run_until([&] { return !l.w().exists<tutorial_object>(); }, 400), 0);
  EXPECT_EQ(file_value("settings.ini", "tutorial", "tutorial_on"), 0);
  EXPECT_EQ(l.s().visa_hint_workshop, 1);
  l.h->run(30);
  shot("6_run");

  // The run's end shows the first hint instead of replay and exit.
  crash();
  EXPECT_EQ(l.w().count<menu_hint_workshop>(), 1);
  EXPECT_EQ(l.w().count<menu_button_replay>(), 0);
  EXPECT_EQ(l.w().count<menu_button_exit>(), 0);
  shot("7_hint");

  // The workshop from its plate, and one level of rust gas (500 of the 600).
  l.h->tap(l.w().view().w - 100, l.w().view().h - 35);
  ASSERT_GE(l.h->run_until([&] { return l.w().exists<menu_upgrade>(); }, 10), 0);
  EXPECT_EQ(l.s().visa_hint_workshop, 2);
  EXPECT_EQ(l.w().count<menu_hint_workshop>(), 0);
  l.h->run(20);
  shot("8_workshop");
  menu_upgrade& u = *l.w().first<menu_upgrade>();
  l.h->tap(u.x - 128, u.y + 113 + 70 * Gadget::rostgas - l.w().view().y);
  ASSERT_GE(l.h->run_until([&] { return l.w().exists<menu_gadget_2>(); }, 10), 0);
  l.h->run(10);
  shot("9_page");
  menu_gadget_2& page = *l.w().first<menu_gadget_2>();
  l.h->tap(page.x + 128, page.y + 183 - l.w().view().y);
  l.h->run(10);
  EXPECT_EQ(l.s().gadget[Gadget::rostgas], 1);
  EXPECT_EQ(l.s().scrap_saved, 100);
  EXPECT_EQ(file_value("gadgets.ini", "gadgets", "rostgas"), 1);
  EXPECT_EQ(file_value("scores.ini", "scrap", "scrap_saved"), 100);
  shot("10_bought");

  // Back to the workshop, back to the results, and out to the menu.
  ASSERT_GE(tap_on<menu_button_back_to_upgrade>(l), 0);
  ASSERT_GE(l.h->run_until([&] { return l.w().exists<menu_button_back_to_results>(); }, 20), 0);
  l.h->run(5);
  ASSERT_GE(tap_on<menu_button_back_to_results>(l), 0);
  ASSERT_GE(l.h->run_until([&] { return l.w().exists<menu_button_exit>(); }, 20), 0);
  l.h->run(20);
  shot("11_results");
  ASSERT_GE(tap_on<menu_button_exit>(l), 0);
  testing::to_main_menu(l);
  l.h->run(20);
  shot("12_menu_again");

  // The second run: no tutorial, the pace rises, the hint state is 3 for the run.
  ASSERT_GE(testing::take_off(l), 0);
  EXPECT_EQ(l.w().count<tutorial_object>(), 0);
  EXPECT_EQ(l.s().visa_hint_workshop, 3);
  double pace = l.s().hastighet;
  l.h->run(60);
  EXPECT_GT(l.s().hastighet, pace);
  shot("13_second_run");
  EXPECT_EQ(file_value("settings.ini", "tutorial", "hint_workshop_on"), 2);
}

}  // namespace
}  // namespace game
