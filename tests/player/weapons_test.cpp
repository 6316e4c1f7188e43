// The machine's weapons firing by themselves, and their projectiles: the
// period and speed of each weapon by level, the medium tests at the lines,
// what stops them, the gate parts that stop each shot, the nets, the mole
// drills, the ground mines, the drone and the pause. The scenes are runs
// whose scheduler holds still, with the machine pinned in a medium and an
// enemy of that medium raising the flag.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/base/sounds.hpp"
#include "hazards/boss_body_end.hpp"
#include "hazards/enemies.hpp"
#include "hazards/laser_gates.hpp"
#include "hazards/pickup_scenes.hpp"
#include "rt/collision.hpp"
#include "menus/menu_scenes.hpp"
#include "missions/mission_scenes.hpp"
#include "player/drops.hpp"
#include "player/gadget_drone.hpp"
#include "player/shots.hpp"

namespace game {
namespace {

using testing::plays;

// A scene for one weapon in one medium. pinned and pin_y are set before the constructor runs its
// single frame, so that frame already has the machine at y. Tests give the gadget levels and the
// enemy afterwards, so neither takes part in that first frame.
struct weapon_scene : testing::spawner_scene {
  explicit weapon_scene(double y) : spawner_scene(7) {
    pinned = true;
    pin_y = y;
    run(1);
  }
  rt::World& w() { return spawner_scene::w(); }
  int frame() { return w().room_frame(); }
  // Something that raises the flag of the medium at y every frame and that
  // nothing touches: a saucer standing still right of the view, or a
  // jellyfish or an enemy drill far enough right to stay there for 400
  // frames.
  void enemy_for(double y) {
    // A y on a line falls to the medium below it, because both tests are strict: 380 makes a
    // saucer, 860 a jellyfish and 1400 an enemy drill, but exactly 640 makes a jellyfish and
    // exactly 1124 an enemy drill. Only one enemy is made, so a test on a line that needs both
    // flags has to place its enemies itself.
    if (y < 640) {
      w().create<saucer>(w().view().w + 100, 300).egenhastighet = 0;
    } else if (y < 1124) {
      w().create<enemy_jellyfish>(w().view().w + 5000, 900);
    } else {
      w().create<enemy_drill>(w().view().w + 5000, 1400);
    }
  }
};

// An enemy drawn as the machine, whatever its own picture, so that its
// contacts are the machine's size.
template <class T>
T& touchable(rt::World& w, double x, double y) {
  T& t = w.create<T>(x, y);
  t.sprite = w.assets().find_sprite("machine");
  return t;
}

// ---- auto-fire

struct weapon_row {
  const char* name;
  Gadget gadget;
  double y;
  // Compared with type_name() as text, so it must be spelled exactly like the projectile's type.
  const char* projectile;
  // level 1 and level 3: the period's range and the launch speed (0: drawn)
  int lo1, hi1;
  double speed1;
  int lo3, hi3;
  double speed3;
};

// The speed a projectile was launched at, from what it shows after the
// frame it was made in (its own step then ran once).
double launch_speed(rt::Instance& i) {
  // Undoes the slowing of exactly one step: the torpedo's step multiplies only its vertical speed
  // by 0.9, the mole drill's both parts. A mole drill launched level at 32 shows 28.8 after its
  // first step, and 28.8 / 0.9 gives 32 again. Called any later, the result would be too low.
  std::string t = i.type_name();
  double h = i.hspeed, v = i.vspeed;
  if (t == "torped") v /= 0.9;
  if (t == "gadget_drill") h /= 0.9, v /= 0.9;
  return std::hypot(h, v);
}

TEST(AutoFire, EachWeaponAtItsLevelsPeriodAndSpeed) {
  // One row for each weapon, at a y inside its medium. The gun at level 3, for example, must leave
  // 8 to 12 frames between shots and launch at 22. The gas has equal bounds, so its period is
  // fixed: 8 frames at level 1 and 4 at level 3.
  const weapon_row rows[] = {
      {"gun", kulspruta, 380, "bullet", 14, 18, 11, 8, 12, 22},
      {"gas", rostgas, 380, "erosive_gase", 8, 8, 0, 4, 4, 0},
      {"torpedo", torpeder, 860, "torped", 21, 25, 8, 13, 17, 16},
      {"net", fiskenet, 860, "net", 18, 22, 0, 14, 18, 0},
      {"mole drill", mullvad, 1400, "gadget_drill", 26, 30, 16, 18, 22, 32},
      {"ground mine", minor, 1400, "ground_mine", 19, 24, 0, 9, 12, 0},
  };
  for (const weapon_row& row : rows) {
    for (int level : {1, 3}) {
      SCOPED_TRACE(::testing::Message() << row.name << " level " << level);
      // A new scene for each level, so no running timer or flying projectile carries over into the
      // next measurement.
      weapon_scene r(row.y);
      rt::World& w = r.w();
      r.s().gadget[row.gadget] = level;
      r.enemy_for(row.y);
      std::set<rt::Serial> seen;
      std::vector<int> frames;
      int puffs = 0;
      // Everything that exists beforehand is marked as seen. In the loop insert() then succeeds
      // just once for each new instance, so a projectile is recorded, and its speed read, only
      // after the frame it was made in, as launch_speed needs.
      w.each_instance([&](rt::Instance& i) { seen.insert(i.serial()); });
      for (int i = 0; i < 300; ++i) {
        // Read before the step, so f is the number of the frame that the step plays.
        int f = r.frame();
        r.step();
        w.each_instance([&](rt::Instance& in) {
          if (!seen.insert(in.serial()).second) return;
          // Steam made before the first projectile is allowed, which is why the count waits until
          // frames has an entry. The count runs for every weapon but is tested for the gas alone.
          if (in.type_name() == "steam" && !frames.empty()) ++puffs;
          if (in.type_name() != row.projectile) return;
          frames.push_back(f);
          double speed = level == 1 ? row.speed1 : row.speed3;
          if (speed > 0) {
            EXPECT_NEAR(launch_speed(in), speed, 1e-9);
          }
        });
      }
      // The slowest weapon, the mole drill at level 1, waits at most 30 frames, so 300 frames hold
      // about ten shots. Asking for eight leaves room for the first wait and makes sure there are
      // gaps to test below.
      ASSERT_GE(frames.size(), 8u);
      int lo = level == 1 ? row.lo1 : row.lo3, hi = level == 1 ? row.hi1 : row.hi3;
      for (size_t k = 1; k < frames.size(); ++k) {
        EXPECT_GE(frames[k] - frames[k - 1], lo);
        EXPECT_LE(frames[k] - frames[k - 1], hi);
      }
      if (row.gadget == rostgas) {
        EXPECT_EQ(puffs, 0) << "no exhaust once the gas flows";
      }
    }
  }
}

TEST(AutoFire, TheGasSoundStopsTwelveFramesAfterTheLastCloud) {
  weapon_scene r(380);
  rt::World& w = r.w();
  r.s().gadget[rostgas] = 3;
  r.enemy_for(380);
  std::set<rt::Serial> seen;
  int last = -1, silent = -1;
  for (int i = 0; i < 80 && silent < 0; ++i) {
    // Thirty frames let the gas start flowing. Its sound must be heard before the saucer is
    // removed, or the later silence would prove nothing.
    if (i == 30) {
      ASSERT_TRUE(r.l.h->audio().playing(snd::sound_gas));
      w.destroy_all<saucer>();
    }
    int f = r.frame();
    r.step();
    w.each<erosive_gase>([&](erosive_gase& g) {
      if (seen.insert(g.serial()).second) last = f;
    });
    // Without the lower bound on i, the quiet frames before the first cloud would be taken for the
    // end of the sound.
    if (i >= 30 && !r.l.h->audio().playing(snd::sound_gas)) silent = f;
  }
  ASSERT_GE(silent, 0);
  // With the last cloud made in frame 50, the first silent frame must be 62.
  EXPECT_EQ(silent, last + 12);
}

TEST(AutoFire, AtTheLinesTheDropsFireAndTheShotsDoNot) {
  struct Case {
    double y;
    Gadget gadget;
    const char* projectile;
    bool fires;
  } cases[] = {{640, fiskenet, "net", true}, {640, torpeder, "torped", false},
               {1124, minor, "ground_mine", true}, {1124, mullvad, "gadget_drill", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.projectile << " at " << c.y);
    weapon_scene r(c.y);
    rt::World& w = r.w();
    r.s().gadget[c.gadget] = 3;
    // Both flags, as the lines are shared by two media.
    w.create<enemy_jellyfish>(w.view().w + 5000, 900);
    w.create<enemy_drill>(w.view().w + 5000, 1400);
    // Long enough for more than two of the longest level 3 period among these weapons, the mole
    // drill's 22 frames, so an empty census means that the weapon holds its fire and is not merely
    // waiting.
    r.run(60);
    EXPECT_EQ(testing::census_of(w, c.projectile) > 0, c.fires);
  }
}

TEST(AutoFire, TheDrillOutStopsTheGunAndTheTorpedoButNotTheMoleDrill) {
  struct Case {
    double y;
    Gadget gadget;
    const char* projectile;
    bool fires;
  } cases[] = {{380, kulspruta, "bullet", false}, {860, torpeder, "torped", false},
               {1400, mullvad, "gadget_drill", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.projectile);
    weapon_scene r(c.y);
    rt::World& w = r.w();
    r.s().gadget[c.gadget] = 3;
    r.enemy_for(c.y);
    for (int i = 0; i < 60; ++i) {
      // Written again before each step, so all 60 frames start with the drill out, whatever the
      // machine's own step does to the state.
      r.p().drilling = drilling_state::out;
      r.step();
    }
    EXPECT_EQ(testing::census_of(w, c.projectile) > 0, c.fires);
  }
}

TEST(AutoFire, AtMostOneShotAfterTheLastEnemyAndNoneAfterAFatalHit) {
  for (bool fatal : {false, true}) {
    SCOPED_TRACE(fatal);
    weapon_scene r(380);
    rt::World& w = r.w();
    r.s().gadget[kulspruta] = 3;
    r.enemy_for(380);
    r.run(40);
    ASSERT_GT(w.count<bullet>(), 0);
    if (fatal) {
      // The hit is given directly, without placing a laser. The assertion after it makes sure that
      // it was fatal and not absorbed by a charge.
      r.p().hazard_hit(player::Cause::laser);
      ASSERT_EQ(r.p().dying, dying_state::hit);
    } else {
      w.destroy_all<saucer>();
    }
    // Bullets already in flight are marked first, so only later ones are counted. Comparing
    // count<bullet>() before and after would not do, as bullets disappear while new ones are
    // fired.
    std::set<rt::Serial> seen;
    w.each<bullet>([&](bullet& b) { seen.insert(b.serial()); });
    int more = 0;
    for (int i = 0; i < 60; ++i) {
      r.step();
      w.each<bullet>([&](bullet& b) {
        if (seen.insert(b.serial()).second) ++more;
      });
    }
    EXPECT_LE(more, fatal ? 0 : 1);
  }
}

TEST(AutoFire, MoleDrillsAndGroundMinesCountAsUndergroundWeapons) {
  weapon_scene r(1400);
  rt::World& w = r.w();
  r.s().gadget[mullvad] = 3;
  r.s().gadget[minor] = 3;
  r.enemy_for(1400);
  // The saved total is compared against this starting value, while the session count is compared
  // with the shots directly and so relies on no underground weapon having fired before the loop.
  double total = r.s().total[total_underground_weapons];
  std::set<rt::Serial> seen;
  int fired = 0;
  for (int i = 0; i < 100; ++i) {
    r.step();
    auto made = [&](rt::Instance& in) {
      if (seen.insert(in.serial()).second) ++fired;
    };
    w.each<gadget_drill>(made);
    w.each<ground_mine>(made);
  }
  EXPECT_GT(fired, 0);
  EXPECT_EQ(r.p().session_underground_weapons, fired);
  EXPECT_EQ(r.s().total[total_underground_weapons], total + fired);
}

// ---- projectiles

TEST(Projectiles, AnUntouchedNetUnfoldsInItsBandAndACaughtOneBreaksUp) {
  weapon_scene r(860);
  rt::World& w = r.w();
  // The net starts above its band's top at 700. Sinking by 3 would bring it only to 693 in the
  // first step, so the check for at least 697 also demands that this step moves it into the band.
  // The margin of 3 is one frame of its motion.
  net& free = w.create<net>(900, 690, rt::Motion{3, 270});  // sinking
  rt::Serial free_id = free.serial();
  for (int i = 0; i < 20; ++i) {
    r.step();
    EXPECT_GE(free.y, 700 - 3);
    EXPECT_LE(free.y, 1064 + 3);
  }
  EXPECT_NEAR(free.image_xscale, 1.0, 1e-9);
  EXPECT_NEAR(free.image_yscale, 1.0, 1e-9);
  EXPECT_TRUE(r.exists(free_id));

  struct Case {
    const char* victim;
    int breaks_after;
  } cases[] = {{"shark", 5}, {"jellyfish", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.victim);
    r.l.h->audio().clear_log();
    net& n = w.create<net>(700, 900);
    rt::Serial id = n.serial();
    if (std::string(c.victim) == "shark") {
      touchable<enemy_shark>(w, 700, 900);
    } else {
      touchable<enemy_jellyfish>(w, 700, 900);
    }
    int scraps = w.count<bullet_scrap>();
    int caught = r.frame();
    r.step();
    ASSERT_EQ(n.dying, net_dying_state::caught);
    double xs = n.image_xscale;
    r.step();
    EXPECT_LT(n.image_xscale, xs) << "it shrinks";
    // Any one of the three hit sounds may be the one played, so their plays are added up. The log
    // is cleared for each victim, which keeps the counts apart.
    int net_hits = plays(r.l, snd::sound_net_hit1) + plays(r.l, snd::sound_net_hit2) + plays(r.l, snd::sound_net_hit3);
    EXPECT_EQ(net_hits, 1) << "once, whatever else it touches";
    int gone = -1;
    for (int i = 0; i < 10 && gone < 0; ++i) {
      // If the net is caught in frame 100, the two steps above play frames 100 and 101, and this
      // loop starts at 102. A jellyfish's net must then go in frame 103 and a shark's in 105. From
      // here on only the serial is used, because the net itself may be gone.
      int f = r.frame();
      r.step();
      if (!r.exists(id)) gone = f;
    }
    EXPECT_EQ(gone, caught + c.breaks_after);
    EXPECT_EQ(w.count<bullet_scrap>(), scraps + 5);
    // The next net is placed at the same spot, where a remaining shark would catch it too.
    w.destroy_all<enemy_shark>(), w.destroy_all<enemy_jellyfish>();
  }
}

TEST(Projectiles, AMoleDrillBurrowsFortyFramesThenLiesSpentAndStillBursts) {
  weapon_scene r(1400);
  rt::World& w = r.w();
  gadget_drill& d = w.create<gadget_drill>(600, 1300, rt::Motion{20, 0});
  rt::Serial id = d.serial();
  // The drill is made between frames, so its first run is its frame 0 and its frame 40 is the
  // 41st.
  for (int i = 0; i < 41; ++i) r.step();
  EXPECT_EQ(d.digging, gadget_drill::digging_state::spent);
  EXPECT_EQ(d.image_index, 1);
  r.step();
  EXPECT_EQ(d.hspeed, r.s().hastighet7) << "it scrolls with the ground";
  EXPECT_EQ(d.vspeed, 0);
  // Placed where the drill's next move takes it, so that they meet in the coming step.
  touchable<enemy_drill>(w, d.x + d.hspeed, d.y);
  int puffs = w.count<bullet_cloud>();
  r.step();
  EXPECT_FALSE(r.exists(id)) << "it bursts on the enemy drill";
  EXPECT_EQ(w.count<bullet_cloud>(), puffs + 1);
  w.destroy_all<enemy_drill>();

  // Launched above y 1144 it bursts in its first step.
  gadget_drill& high = w.create<gadget_drill>(600, 1135, rt::Motion{20, 0});
  id = high.serial();
  r.step();
  EXPECT_FALSE(r.exists(id));
}

TEST(Projectiles, AGroundMineDriftsUntilItCrossesItsBandsLines) {
  weapon_scene r(1400);
  rt::World& w = r.w();
  // Rising by 3 from 1200, this mine is at 1185 after five frames and crosses the line at 1184 in
  // the sixth, reaching 1182, where it stops. The overshoot is less than one frame's motion, hence
  // the margin of 4 below.
  ground_mine& inside = w.create<ground_mine>(900, 1200, rt::Motion{3, 90});  // rising
  ground_mine& above = w.create<ground_mine>(900, 1150, rt::Motion{3, 270});  // sinking, above the band
  ground_mine& below = w.create<ground_mine>(900, 1600, rt::Motion{3, 90});   // rising, below it
  double y_above = above.y, y_below = below.y;
  r.run(20);
  EXPECT_EQ(inside.vspeed, 0);
  EXPECT_LT(inside.y, 1184);
  EXPECT_GT(inside.y, 1184 - 4);
  EXPECT_EQ(above.y, y_above) << "it never moves vertically";
  EXPECT_EQ(below.y, y_below);
  EXPECT_EQ(inside.hspeed, r.s().hastighet7 + 2) << "it creeps forward through the ground";
  EXPECT_GT(testing::census_of(w, "enemy_drill_hole"), 0) << "its trail";
}

TEST(Projectiles, ShotsLeavingByAnEdgeVanishWithoutAPuffOrASound) {
  weapon_scene r(380);
  rt::World& w = r.w();
  double vw = w.view().w;
  r.l.h->audio().clear_log();
  int puffs = w.count<bullet_cloud>();
  // Each shot is in its own medium and heads outwards, two past the right edge and the mole drill
  // past the left, so leaving its medium cannot be what removes it.
  rt::Serial ids[] = {w.create<bullet>(vw + 5, 300, rt::Motion{22, 0}).serial(),
                      w.create<torped>(vw + 5, 900, rt::Motion{16, 0}).serial(),
                      w.create<gadget_drill>(-95, 1400, rt::Motion{10, 180}).serial()};
  r.run(3);
  for (rt::Serial id : ids) EXPECT_FALSE(r.exists(id));
  EXPECT_EQ(w.count<bullet_cloud>(), puffs);
  for (int n : {snd::sound_bullet_hit1, snd::sound_bullet_hit2, snd::sound_bullet_hit3, snd::sound_explosion_water3,
                snd::sound_explosion_water4})
    EXPECT_EQ(plays(r.l, n), 0);
}

TEST(Projectiles, EachShotStopsAtItsOwnBeamAndTheSparksTheDropsPassEveryPart) {
  using make_fn = std::function<rt::Instance&(rt::World&, double, double)>;
  struct Part {
    const char* name;
    make_fn make;
  };
  const Part parts[] = {
      {"air beam", [](rt::World& w, double x, double y) -> rt::Instance& { return w.create<laserball_laser_long>(x, y); }},
      {"water beam",
       [](rt::World& w, double x, double y) -> rt::Instance& { return w.create<laserball_laser_medium>(x, y); }},
      {"ground beam", [](rt::World& w, double x, double y) -> rt::Instance& { return w.create<laserball_laser>(x, y); }},
      {"up spark", [](rt::World& w, double x, double y) -> rt::Instance& { return w.create<laserball_up_spark>(x, y); }},
      {"down spark",
       [](rt::World& w, double x, double y) -> rt::Instance& { return w.create<laserball_down_spark>(x, y); }},
      {"upper ball", [](rt::World& w, double x, double y) -> rt::Instance& { return w.create<laserball_up>(x, y); }},
  };
  struct Shot {
    const char* name;
    double y;
    make_fn make;
    // Must match a part's name exactly. Null marks the drops, which nothing here stops.
    const char* stopped_by;  // its own beam
  };
  const Shot shots_[] = {
      {"bullet", 300, [](rt::World& w, double x, double y) -> rt::Instance& { return w.create<bullet>(x, y); }, "air beam"},
      {"torpedo", 900, [](rt::World& w, double x, double y) -> rt::Instance& { return w.create<torped>(x, y); },
       "water beam"},
      {"mole drill", 1400,
       [](rt::World& w, double x, double y) -> rt::Instance& { return w.create<gadget_drill>(x, y); }, "ground beam"},
      {"gas", 300, [](rt::World& w, double x, double y) -> rt::Instance& { return w.create<erosive_gase>(x, y); },
       nullptr},
      {"net", 900, [](rt::World& w, double x, double y) -> rt::Instance& { return w.create<net>(x, y); }, nullptr},
      {"ground mine", 1400,
       [](rt::World& w, double x, double y) -> rt::Instance& { return w.create<ground_mine>(x, y); }, nullptr},
  };
  weapon_scene r(380);
  rt::World& w = r.w();
  r.s().meny_hastighet = 0;  // the parts hold still
  r.run(2);
  for (const Shot& s : shots_) {
    for (const Part& p : parts) {
      SCOPED_TRACE(::testing::Message() << s.name << " on the " << p.name);
      std::string part = p.name;
      bool spark = part.find("spark") != std::string::npos;
      // The sparks are set 34 off the shot's height so that their pictures still overlap it: for
      // the bullet at 300, the up spark goes to 266 and the down spark to 334.
      double py = spark ? (part == "up spark" ? s.y - 34 : s.y + 34) : s.y;
      rt::Instance& g = p.make(w, 800, py);
      rt::Instance& shot = s.make(w, 800, s.y);
      rt::Serial id = shot.serial();
      // Proves the contact, so a shot that survives has passed the part and not missed it.
      ASSERT_TRUE(rt::touches(shot, g, w.assets()));
      r.step();
      // Of the 36 pairs, nine stop the shot: the bullet, the torpedo and the mole drill each at
      // their own beam and at both sparks. The upper ball stops none of them.
      bool stops = s.stopped_by && (part == s.stopped_by || spark);
      EXPECT_EQ(!r.exists(id), stops);
      g.destroy();
      if (r.exists(id)) shot.destroy();
      r.step();
    }
  }
}

TEST(Projectiles, TheDroneKeepsOutOfTheWaterHumsFromFrameThirtyToNinetyAndGoesAt180) {
  weapon_scene r(380);
  rt::World& w = r.w();
  r.l.h->audio().clear_log();
  gadget_drone& d = w.create<gadget_drone>(200, 560);
  rt::Serial id = d.serial();
  int start = -1, stop = -1, gone = -1;
  // y grows downwards, so the lowest point of the flight is the largest y.
  double lowest = 0;
  for (int f = 1; f <= 200 && gone < 0; ++f) {
    r.step();
    // Tested before d is read, since the drone is gone in its last frame.
    if (!r.exists(id)) {
      gone = f;
      break;
    }
    lowest = std::max(lowest, d.y);
    if (start < 0 && r.l.h->audio().playing(snd::sound_drone)) start = f;
    if (start > 0 && stop < 0 && !r.l.h->audio().playing(snd::sound_drone)) stop = f;
  }
  EXPECT_LT(lowest, 640) << "never into the water";
  // Made between frames, its frame k is the (k + 1)th run.
  EXPECT_EQ(start, 31);
  EXPECT_EQ(stop, 91);
  EXPECT_EQ(plays(r.l, snd::sound_drone_fade_out), 1);
  EXPECT_EQ(gone, 181);
}

TEST(Projectiles, APauseHoldsThemAll) {
  weapon_scene r(380);
  rt::World& w = r.w();
  std::vector<rt::Instance*> all = {
      &w.create<bullet>(600, 300, rt::Motion{22, 0}), &w.create<torped>(600, 900, rt::Motion{16, 0}),
      &w.create<gadget_drill>(600, 1400, rt::Motion{32, 0}), &w.create<erosive_gase>(600, 300, rt::Motion{5, 180}),
      &w.create<net>(600, 900, rt::Motion{3, 180}), &w.create<ground_mine>(600, 1300, rt::Motion{3, 270}),
      &w.create<bullet_cloud>(600, 300, rt::Motion{2, 0}), &w.create<bullet_scrap>(600, 300, rt::Motion{5, 90}),
      &w.create<gadget_drone>(600, 200)};
  // One normal step first, so that each object has begun its own motion and timers before the
  // pause.
  r.step();
  r.toggle_pause();
  // Taken once the pause is on, so movement before it does not count. The scale is kept as well
  // because a net changes it while unfolding.
  std::vector<double> xs, ys, sc;
  for (rt::Instance* i : all) xs.push_back(i->x), ys.push_back(i->y), sc.push_back(i->image_xscale);
  // Longer than the mole drill's forty frames of burrowing, so a timer that kept running would
  // have time to show.
  r.run(60);
  for (size_t k = 0; k < all.size(); ++k) {
    SCOPED_TRACE(all[k]->type_name());
    EXPECT_EQ(all[k]->x, xs[k]);
    EXPECT_EQ(all[k]->y, ys[k]);
    EXPECT_EQ(all[k]->image_xscale, sc[k]);
    EXPECT_TRUE(all[k]->alive()) << "its timers are held";
  }
}

}  // namespace
}  // namespace game
