// Pictures of the air's enemies and the machine's weapons in play, to look
// at by eye: a saucer rocking with its glow and its beam, the beam boiling
// away at the water, a chain of mines with its debris and pop-ups, each
// weapon at levels 1 and 3, and the first mission's pointer at the air stop
// and the water stop. Run by hand:
//   SCRAPDIVE_SHOTS=DIR game_tests --gtest_also_run_disabled_tests --gtest_filter='EnemyShots.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "hazards/enemies.hpp"
#include "hazards/pickup_scenes.hpp"
#include "player/run_scenes.hpp"
#include "player/shots.hpp"

namespace game {
namespace {

std::string shots() {
  const char* d = std::getenv("SCRAPDIVE_SHOTS");
  return d ? d : "/tmp";
}

std::string size_tag(rt::Size s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }

void shot(testing::spawner_scene& r, const std::string& name) {
  EXPECT_TRUE(r.l.h->screenshot(shots() + "/enemies_" + name + ".png"));
}

TEST(EnemyShots, DISABLED_SaucersChargeFireAndTheBeamBoilsAway) {
  for (rt::Size d : {rt::Size{1280, 720}, rt::Size{2400, 1080}, rt::Size{1024, 768}}) {
    testing::spawner_scene r(5, 1, 2, d);
    r.pinned = true;
    r.pin_y = 250;
    rt::World& w = r.w();
    double vw = w.view().w;
    for (double x : {vw * 0.55, vw * 0.8}) {
      saucer& s = w.create<saucer>(x, 420);
      s.timers.set(saucer::timer::firing_cycle, x > vw * 0.7 ? 1 : 6);
    }
    r.run(10);
    shot(r, "charge_" + size_tag(d));
    r.run(14);
    shot(r, "beam_" + size_tag(d));
    r.run(4);
    shot(r, "boiling_" + size_tag(d));
  }
}

TEST(EnemyShots, DISABLED_AChainOfMines) {
  testing::spawner_scene r(5);
  r.pinned = true;
  r.pin_y = 200;
  rt::World& w = r.w();
  for (int k = 0; k < 6; ++k) w.create<mine>(500 + 70 * k, 380 + (k % 2) * 30);
  w.create<saucer>(1100, 300);
  r.run(3);
  shot(r, "mines_before");
  w.first<mine>()->start_death(kill_cause::bullet, 1);
  r.run(3);
  shot(r, "mines_chain");
  r.run(4);
  shot(r, "mines_debris");
}

TEST(EnemyShots, DISABLED_EachWeaponAtLevelsOneAndThree) {
  struct Weapon {
    const char* name;
    Gadget gadget;
    double y;
  } weapons[] = {{"gun", kulspruta, 380}, {"gas", rostgas, 380}, {"torpedoes", torpeder, 860},
                 {"nets", fiskenet, 860}, {"mole_drills", mullvad, 1360}, {"ground_mines", minor, 1360}};
  for (const Weapon& wp : weapons) {
    for (int level : {1, 3}) {
      testing::spawner_scene r(9);
      r.pinned = true;
      r.pin_y = wp.y;
      rt::World& w = r.w();
      r.s().gadget[wp.gadget] = level;
      // An enemy of the medium raises the flag every frame.
      if (wp.y < 640) w.create<saucer>(w.view().w + 100, 300).egenhastighet = 0;
      if (wp.y > 640 && wp.y < 1124) w.create<enemy_jellyfish>(w.view().w + 100, 900);
      if (wp.y > 1124) w.create<enemy_drill>(w.view().w + 100, 1400);
      r.run(70);
      shot(r, std::string(wp.name) + "_level" + std::to_string(level));
    }
  }
}

TEST(EnemyShots, DISABLED_TheFirstMissionsPointerAtTheAirAndTheWaterStop) {
  for (double machine_y : {250.0, 860.0}) {
    testing::spawner_scene r(5, 1, 1);
    r.pinned = true;
    r.pin_y = machine_y;
    rt::World& w = r.w();
    w.create<saucer>(w.view().w * 0.7, 300).egenhastighet = 0;
    w.create<saucer>(w.view().w * 0.5, 520).egenhastighet = 0;
    r.run(40);
    shot(r, machine_y < 640 ? "pointer_air" : "pointer_water");
  }
}

// A real run of the first mission: its saucers pointed out at the air stop,
// and at the water stop with the machine below, on three displays and in
// both languages.
TEST(EnemyShots, DISABLED_TheFirstMissionsPointersInARealRun) {
  struct Case {
    rt::Size d;
    const char* lang;
  } cases[] = {{{1280, 720}, "en"}, {{2400, 1080}, "sv"}, {{1024, 768}, "sv"}};
  for (const Case& c : cases) {
    testing::InRun r(testing::kNoTutorial, "", testing::menu_config(c.d, c.lang));
    ASSERT_TRUE(r.start());
    rt::World& w = r.l.w();
    testing::clear_barriers(w);
    std::string tag = size_tag(c.d) + "_" + c.lang;
    bool air = false;
    for (int f = 0; f < 1500 && !air; ++f) {
      r.l.h->press(640, 420);
      r.l.h->run(1);
      w.each<saucer>([&](saucer& s) {
        if (s.x < w.view().w * 0.75 && s.x > 300) air = true;
      });
    }
    ASSERT_TRUE(air) << "no saucer came";
    EXPECT_TRUE(r.l.h->screenshot(shots() + "/enemies_pointer_run_air_" + tag + ".png"));
    // Down into the water until the camera rests at its stop; a saucer low
    // in the air shows at the view's top, one high up does not.
    r.l.h->release();
    for (int f = 0; f < 300 && w.view().y < 480; ++f) {
      w.destroy_all<mine>(), w.destroy_all<laser>();
      r.l.h->run(1);
    }
    ASSERT_EQ(r.p().dying, dying_state::alive);
    w.create<saucer>(w.view().w * 0.6, 570).egenhastighet = 0;
    w.create<saucer>(w.view().w * 0.4, 250).egenhastighet = 0;
    r.l.h->run(2);
    EXPECT_TRUE(r.l.h->screenshot(shots() + "/enemies_pointer_run_water_" + tag + ".png"));
  }
}

}  // namespace
}  // namespace game
