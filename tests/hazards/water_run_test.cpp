// A seeded run of the catching mission flown by a finger that does what the
// arrow signs say and dodges nothing, with the torpedoes and nets bought and
// three battery charges, and the air's enemies cleared as they come: the
// spawners' jellyfish and sharks come, the
// machine's weapons and its own drill-through kill them, and the third
// jellyfish completes the mission, its counter going with the panel 30
// frames later. What died by what is printed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "hazards/arrow_signs.hpp"
#include "hazards/enemies.hpp"
#include "hazards/enemy_scenes.hpp"
#include "missions/counters.hpp"
#include "missions/mission_completed.hpp"
#include "missions/mission_scenes.hpp"

namespace game {
namespace {

int band_of(double y) { return y < 640 ? 0 : y < 1124 ? 1 : 2; }

// A finger that keeps the machine in the middle of its medium and moves one
// medium the way an arrow sign points when one comes up in the machine's band.
struct arrow_finger {
  int target = 0;
  void steer(testing::Launch& l) {
    rt::World& w = l.w();
    player& p = *w.first<player>();
    double near = p.x + 250;
    w.each<arrow_down>([&](arrow_down& a) {
      if (a.x < near && band_of(a.y) == target && target < 2) ++target;
    });
    w.each<arrow_up>([&](arrow_up& a) {
      if (a.x < near && band_of(a.y) == target && target > 0) --target;
    });
    const double hover[] = {380, 880, 1380};
    if (p.y + 8 * p.vspeed > hover[target]) {
      l.h->press(640, 420);
    } else {
      l.h->release();
    }
  }
};

TEST(WaterRun, TheCatchingMissionCompletesInASeededRunByTheSpawnersJellyfish) {
  constexpr int kCatching = mission_of("catching");
  testing::MissionRun r(kCatching);
  r.l.file("gadgets.ini", "[gadgets]\nfiskenet = 2\ntorpeder = 2\nbatteri = 3\n");
  ASSERT_TRUE(r.start());
  rt::World& w = r.w();
  State& s = r.s();
  player& p = r.p();
  testing::keep_the_air_clear(w);  // the air's enemies are not this run's subject
  arrow_finger finger;
  int completed = -1, frames = 0;
  double score = 0;
  for (; frames < 20000 && completed < 0 && p.dying == dying_state::alive; ++frames) {
    finger.steer(r.l);
    int frame = r.next_frame();
    r.l.h->run(1);
    if (s.mission != kCatching) completed = frame, score = s.score;
  }
  r.l.h->release();
  ASSERT_GE(completed, 0) << "not completed in " << frames << " frames, " << p.kills_jellyfishes
                          << " jellyfish, dying " << p.dying;
  EXPECT_EQ(p.kills_jellyfishes, 3);
  EXPECT_EQ(s.mission, kCatching + 1);
  EXPECT_EQ(r.saved_mission(), kCatching + 1);
  EXPECT_EQ(w.count<counter_catching>(), 1);
  EXPECT_GT(p.kills_with_torpedoes + p.kills_with_nets, 0) << "the weapons took some";
  r.l.h->run(30);
  EXPECT_EQ(w.count<counter_catching>(), 0);
  EXPECT_TRUE(w.exists<mission_completed>());
  r.l.h->run(2);
  EXPECT_EQ(s.pause, pause_state::paused) << "the mission-completed pause";
  std::printf("  completed at frame %d of the run: %g jellyfish, %g sharks (%g by nets, %g by torpedoes), "
              "%g charges left, score %g\n",
              frames, p.kills_jellyfishes, p.kills_sharks, p.kills_with_nets, p.kills_with_torpedoes,
              p.temp_gadget_batteri, score);
}

// Up to 6000 frames of a seeded run with the net, torpedo, mine and
// mole-drill gadgets at their second level, through the media as the arrows
// say until a hit ends it: every jellyfish, shark and torpedo goes in the
// step after it passes its left bound, and the kills are printed by kind and
// weapon. SCRAPDIVE_SHOTS=DIR keeps pictures of the water's enemies in play.
TEST(WaterRun, AnArmedRunThroughTheMediaKillsInTheWaterAndNothingOutlivesItsBound) {
  // The pigeon mission's saucers are cleared unkilled, so no goal pauses it.
  testing::MissionRun r(mission_of("pigeon"));
  r.l.file("gadgets.ini", "[gadgets]\nfiskenet = 2\ntorpeder = 2\nminor = 2\nmullvad = 2\nbatteri = 3\n");
  ASSERT_TRUE(r.start());
  rt::World& w = r.w();
  player& p = r.p();
  testing::keep_the_air_clear(w);
  const double total_jellyfish = r.s().total[total_kills_jellyfishes], total_sharks = r.s().total[total_kills_sharks];
  arrow_finger finger;
  std::map<rt::Serial, int> past;  // the frame each was first seen past its bound
  std::set<rt::Serial> sharks, jellyfish;
  int frames = 0, water_frames = 0;
  auto bound_check = [&](rt::Instance& i, double bound, int frame) {
    if (i.x >= bound) return;
    auto [it, fresh] = past.emplace(i.serial(), frame);
    EXPECT_TRUE(fresh) << i.type_name() << " still there a frame after it went past x " << bound;
  };
  const char* dir = std::getenv("SCRAPDIVE_SHOTS");
  int shots = 0, last_shot = -100;
  for (; frames < 6000 && p.dying == dying_state::alive; ++frames) {
    finger.steer(r.l);
    r.l.h->run(1);
    if (band_of(p.y) == 1) ++water_frames;
    bool in_sight = w.count<enemy_shark>() + w.count<enemy_jellyfish>() > 0 && band_of(p.y) == 1;
    if (dir && in_sight && shots < 16 && frames - last_shot >= 45) {
      last_shot = frames;
      EXPECT_TRUE(r.l.h->screenshot(std::string(dir) + "/water_run_" + std::to_string(shots++) + ".png"));
    }
    w.each<enemy_jellyfish>([&](enemy_jellyfish& j) {
      jellyfish.insert(j.serial());
      bound_check(j, enemy_jellyfish::left_bound, frames);
    });
    w.each<enemy_shark>([&](enemy_shark& s) {
      sharks.insert(s.serial());
      bound_check(s, enemy_shark::left_bound, frames);
    });
    w.each<enemy_torpedo>([&](enemy_torpedo& t) { bound_check(t, enemy_torpedo::left_bound, frames); });
  }
  r.l.h->release();
  EXPECT_GT(water_frames, 500) << "the run went through the water";
  EXPECT_GT(p.kills_jellyfishes + p.kills_sharks, 0);
  EXPECT_GT(p.kills_with_nets + p.kills_with_torpedoes, 0);
  EXPECT_EQ(r.s().total[total_kills_jellyfishes] - total_jellyfish, p.kills_jellyfishes);
  EXPECT_EQ(r.s().total[total_kills_sharks] - total_sharks, p.kills_sharks);
  std::printf("  %d frames (%d in the water, dying %g): %zu jellyfish and %zu sharks came; killed %g jellyfish, "
              "%g sharks, %g drills, %g bullets; by nets %g, torpedoes %g, mines %g, mole drills %g; score %g\n",
              frames, water_frames, p.dying, jellyfish.size(), sharks.size(), p.kills_jellyfishes, p.kills_sharks,
              p.kills_drills, p.kills_bullets, p.kills_with_nets, p.kills_with_torpedoes, p.kills_with_mines,
              p.kills_with_drills, r.s().score);
}

}  // namespace
}  // namespace game
