// Pictures of the pickups in play, to look at by eye: every kind in each
// medium, a trail along a band's bound, a take with its pop-up, a level-3
// magnet at work, and the briefing panels that show the pickups. Run by hand:
//   SCRAPDIVE_SHOTS=DIR game_tests --gtest_also_run_disabled_tests --gtest_filter='PickupShots.*'
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/menu_button_pause.hpp"
#include "hazards/pickup_scenes.hpp"
#include "missions/menu_mission_description.hpp"
#include "player/run_scenes.hpp"

namespace game {
namespace {

std::string shots() {
  const char* d = std::getenv("SCRAPDIVE_SHOTS");
  return d ? d : "/tmp";
}

std::string size_tag(rt::Size s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }

// Every pickup frame and every scrap piece in a row across the band of a
// medium, with the machine flying among them.
void gallery(testing::spawner_scene& r, double y, const std::string& name) {
  rt::World& w = r.w();
  r.pinned = true;
  r.pin_x = 192, r.pin_y = y;
  r.s().meny_hastighet = 0;  // the world holds still for the picture
  r.run(2);
  double vw = w.view().w;
  for (int k = 0; k < 12; ++k) {
    double x = 360 + (vw - 420) * k / 11.0;
    if (k < 9) {
      auto& p = w.create<pickup>(x, y - 70);
      p.timers.stop(pickup::timer::settled);
      p.skapad = 1;
      p.random_pickup = p.image_index = k;
    } else {
      auto& b = w.create<pickup_balloon>(x, y - 70);
      b.image_index = k;
    }
  }
  for (int k = 0; k < 10; ++k) {
    auto& s = w.create<pickup_scrap>(360 + (vw - 420) * k / 9.0, y + 60);
    s.image_index = k % 5;
    s.image_angle = 37 * k;
  }
  r.run(12);
  EXPECT_TRUE(r.l.h->screenshot(shots() + "/pickups_" + name + ".png"));
}

TEST(PickupShots, DISABLED_EveryKindInEachMediumAndOnEachDisplay) {
  for (rt::Size d : {rt::Size{1280, 720}, rt::Size{2400, 1080}, rt::Size{1024, 768}}) {
    testing::spawner_scene r(7, 1, 2, d);
    gallery(r, 380, "air_" + size_tag(d));
  }
}

TEST(PickupShots, DISABLED_PhasesTrailTakeAndMagnet) {
  // The spawners' own pickup phases in the three media.
  struct Medium {
    const char* name;
    double y;
    int end;
  };
  for (Medium m : {Medium{"air", 380, 1}, Medium{"water", 880, 3}, Medium{"underground", 1380, 5}}) {
    testing::spawner_scene r(21, m.end);
    r.pinned = true;
    r.pin_y = m.y;
    if (m.end == 1) r.w().create<enemy_air_spawner>(0, 0);
    if (m.end == 3) r.w().create<enemy_water_spawner>(0, 0);
    if (m.end == 5) r.w().create<enemy_drill_spawner>(0, 0);
    r.run(140);
    EXPECT_TRUE(r.l.h->screenshot(shots() + "/phase_" + m.name + ".png"));
    gallery(r, m.y, m.name);
  }
  {
    testing::spawner_scene r;
    auto& t = r.w().create<pickup_scrap_air_spawner>(1290, 520);
    t.random_curve = 45;
    t.timers.stop(pickup_scrap_air_spawner::timer::new_curve);
    t.timers.set(pickup_scrap_air_spawner::timer::end_of_trail, 8);
    r.run(40);
    EXPECT_TRUE(r.l.h->screenshot(shots() + "/trail_along_540.png"));
  }
  {
    testing::spawner_scene r;
    r.pinned = true;
    r.run(2);
    auto& p = r.w().create<pickup>(r.p().x + 20, r.p().y);
    r.run(3);
    p.random_pickup = p.image_index = pickup::engine;
    r.run(6);
    EXPECT_TRUE(r.l.h->screenshot(shots() + "/take_growing.png"));
    r.run(4);
    EXPECT_TRUE(r.l.h->screenshot(shots() + "/take_popup.png"));
  }
  {
    testing::spawner_scene r;
    r.s().gadget[Gadget::skrotmagnet] = 3;
    r.pinned = true;
    r.run(2);
    for (int k = 0; k < 6; ++k) r.w().create<pickup>(700 + 50 * k, 200 + 60 * k);
    for (int k = 0; k < 8; ++k) r.w().create<pickup_scrap>(350 + 60 * k, 560 - 20 * k);
    r.run(8);
    EXPECT_TRUE(r.l.h->screenshot(shots() + "/magnet_level3.png"));
  }
}

// A real run from the menu, the machine held in the middle of the air while
// the air spawner's batches come in, on three displays.
TEST(PickupShots, DISABLED_ARealRunOnEachDisplay) {
  for (rt::Size d : {rt::Size{1280, 720}, rt::Size{2400, 1080}, rt::Size{1024, 768}}) {
    rt::headless::HarnessConfig cfg = testing::menu_config();
    cfg.display = d;
    cfg.seed = 12;
    testing::InRun r(testing::kNoTutorial, "[gadgets]\nskrotmagnet = 1\n", cfg);
    ASSERT_TRUE(r.start());
    for (int f = 0; f < 560; ++f) {
      r.p().y = 330 + 60 * std::sin(f / 40.0), r.p().vspeed = 0;
      r.l.h->run(1);
      if (f == 380 || f == 470 || f == 555) {
        EXPECT_TRUE(r.l.h->screenshot(shots() + "/run_" + size_tag(d) + "_" + std::to_string(f) + ".png"));
      }
    }
  }
}

TEST(PickupShots, DISABLED_BriefingPanels) {
  for (int mission : {2, 11, 37}) {
    for (const char* lang : {"en", "sv"}) {
      rt::headless::HarnessConfig cfg = testing::menu_config();
      cfg.language = lang;
      testing::Launch l(cfg);
      l.file("settings.ini", "[tutorial]\ntutorial_on = 0\n[misc]\nmission = " + std::to_string(mission) + "\n");
      l.start();
      testing::to_main_menu(l);
      testing::tap_on<menu_button_mission>(l);
      l.h->run(20);
      EXPECT_EQ(l.w().count<menu_mission_description>(), 1);
      EXPECT_TRUE(l.h->screenshot(shots() + "/briefing_" + std::to_string(mission) + "_" + lang + ".png"));
    }
  }
}

}  // namespace
}  // namespace game
