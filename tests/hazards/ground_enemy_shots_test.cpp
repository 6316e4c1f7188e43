// Pictures of the ground's enemies in play, to look at by eye: a drill
// digging in over its growing crater, its shot taking shape and then boring
// toward the machine with its rocks and holes, and the dark hole a destroyed
// drill leaves, on three displays. Run by hand:
//   SCRAPDIVE_SHOTS=DIR game_tests --gtest_also_run_disabled_tests --gtest_filter='GroundEnemyShots.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "hazards/enemies.hpp"
#include "hazards/pickup_scenes.hpp"
#include "player/shots.hpp"

namespace game {
namespace {

std::string shots() {
  const char* d = std::getenv("SCRAPDIVE_SHOTS");
  return d ? d : "/tmp";
}

TEST(GroundEnemyShots, DISABLED_DigCraterShotAndDarkHole) {
  for (rt::Size d : {rt::Size{1280, 720}, rt::Size{2400, 1080}, rt::Size{1024, 768}}) {
    const std::string tag = std::to_string(d.w) + "x" + std::to_string(d.h);
    testing::spawner_scene r(5, 1, 2, d);
    r.pinned = true;
    r.pin_y = 1500;
    rt::World& w = r.w();
    r.run(30);  // the camera down at the ground stop
    enemy_drill& digger = w.create<enemy_drill>(1000, 1280);
    enemy_drill& doomed = w.create<enemy_drill>(1150, 1450);
    r.run(12);
    auto snap = [&](const std::string& name) {
      EXPECT_TRUE(r.l.h->screenshot(shots() + "/ground_" + name + "_" + tag + ".png"));
    };
    snap("mid_dig");
    r.run(12);
    snap("launch");
    doomed.start_death(kill_cause::machine, 1);
    (void)digger;
    r.run(4);
    snap("shot_spawning_and_dark_hole");
    r.run(12);
    snap("shot_boring");
    r.run(12);
    snap("shot_boring_later");
  }
}

}  // namespace
}  // namespace game
