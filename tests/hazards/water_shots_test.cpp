// Pictures of the water's enemies in play, to look at by eye: jellyfish
// trailing slime high and deep in the water, a shark with its bubbles and
// its torpedo swelling, fired and settled, and a shark's death, at the water
// stop on three displays and in both languages. Run by hand:
//   SCRAPDIVE_SHOTS=DIR game_tests --gtest_also_run_disabled_tests --gtest_filter='WaterShots.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "hazards/enemies.hpp"
#include "hazards/pickup_scenes.hpp"
#include "player/run_scenes.hpp"

namespace game {
namespace {

std::string shots() {
  const char* d = std::getenv("SCRAPDIVE_SHOTS");
  return d ? d : "/tmp";
}

std::string size_tag(rt::Size s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }

void shot(testing::spawner_scene& r, const std::string& name) {
  EXPECT_TRUE(r.l.h->screenshot(shots() + "/water_" + name + ".png"));
}

TEST(WaterShots, DISABLED_JellyfishSharksAndTheTorpedosThreeStages) {
  for (rt::Size d : {rt::Size{1280, 720}, rt::Size{2400, 1080}, rt::Size{1024, 768}}) {
    testing::spawner_scene r(5, 1, 2, d);
    r.pinned = true;
    r.pin_y = 1100;
    rt::World& w = r.w();
    double vw = w.view().w;
    // Jellyfish high and deep, drifting, so their trails show.
    for (double y : {720.0, 880.0, 1040.0}) w.create<enemy_jellyfish>(vw * 0.6 + (y - 700), y);
    enemy_shark& high = w.create<enemy_shark>(vw * 0.75, 760);
    enemy_shark& deep = w.create<enemy_shark>(vw * 0.65, 1010);
    high.egenhastighet = deep.egenhastighet = 0.2;
    high.timers.set(enemy_shark::timer::torpedo, 2);
    deep.timers.set(enemy_shark::timer::torpedo, 12);
    r.run(18);
    shot(r, "swelling_" + size_tag(d));
    r.run(12);
    shot(r, "fired_" + size_tag(d));
    r.run(12);
    shot(r, "settled_" + size_tag(d));
    deep.start_death(kill_cause::torpedo, 2);
    r.run(4);
    shot(r, "shark_death_" + size_tag(d));
  }
}

}  // namespace
}  // namespace game
