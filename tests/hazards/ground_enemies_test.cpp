// The ground's enemies: the drill's dig with its crater, its one launch and
// its rest; the spawn-overlap rule; the machine's touch and the boost; the
// weapons that kill a drill or a shot and the counters they raise; the
// tunnelling shot's spawn, its one aim, its tunnel line and what it leaves;
// the shot spent on the machine; the pause; the mole mission's completion.
// The scenes are runs whose scheduler holds still, with the machine pinned
// where the test wants it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/base/sounds.hpp"
#include "hazards/arrow_signs.hpp"
#include "hazards/bonus_score.hpp"
#include "hazards/enemies.hpp"
#include "hazards/enemy_scenes.hpp"
#include "hazards/pickup_scenes.hpp"
#include "menus/menu_scenes.hpp"
#include "missions/mission_completed.hpp"
#include "missions/mission_scenes.hpp"
#include "player/drops.hpp"
#include "player/effects.hpp"
#include "player/run_scenes.hpp"
#include "player/shots.hpp"

namespace game {
namespace {

using testing::census_of;
using testing::plays;

// A held run with the machine pinned at (192, y) underground.
struct ground_scene : testing::spawner_scene {
  // The pin is set before the frame is run, so a test finds the machine in place from its first
  // line. Writing `pin_y` later moves the machine, as the aiming test does.
  explicit ground_scene(double y = 1550) : spawner_scene(7) {
    pinned = true;
    pin_y = y;
    run(1);
  }
  rt::World& w() { return spawner_scene::w(); }
  // Read it before a step to name the frame that the step runs; read after the step it is already
  // one further.
  int frame() { return w().room_frame(); }  // the frame run next
  // Lets a test work out a timing from the length of the picture, so the expectation follows the
  // asset.
  int frames_of(const char* sprite) { return w().assets().sprite(w().assets().find_sprite(sprite)).frame_count; }
};

// ---- the drill's life

TEST(EnemyDrill, ShowsAtItsSecondFrameDigsTwentyFramesOverItsCraterThenLaunchesOnceAndRests) {
  // The dig is the same for both states of the machine; only the launch depends on it. The trace
  // is therefore checked in full for each, and the launch checks at the end are for the living
  // machine.
  for (double machine : {dying_state::alive, dying_state::hit}) {
    SCOPED_TRACE(::testing::Message() << "machine's dying " << machine);
    ground_scene r;
    rt::World& w = r.w();
    r.p().dying = machine;
    r.l.h->audio().clear_log();
    const double x0 = 1200;  // the spawner's least x
    enemy_drill& d = w.create<enemy_drill>(x0, 1300);
    // The drill's first step runs in this frame, so trace[i] belongs to frame `made` + i.
    const int made = r.frame();
    EXPECT_FALSE(d.visible);

    // The drill right after one step. `rocks` and `holes` are changes in the world's counts over
    // that step, not totals.
    struct Trace {
      bool visible;
      double scale, angle, digging;
      int rocks, holes;
    };
    std::vector<Trace> trace;
    double first_angle = -1;
    std::vector<double> ratios;  // each crater hole's size over the drill's at its first touch
    enemy_bullet* shot = nullptr;
    int launched = -1;
    for (int i = 0; i < 40; ++i) {
      // Counts and serials are taken before the step, so that what the step itself makes can be
      // told from what was there.
      int rocks = w.count<enemy_drill_rock>(), holes = w.count<enemy_drill_hole>();
      std::vector<rt::Serial> old;
      w.each<enemy_drill_hole>([&](enemy_drill_hole& h) { old.push_back(h.serial()); });
      int f = r.frame();
      r.step();
      trace.push_back({d.visible, d.image_xscale, d.image_angle, d.digging, w.count<enemy_drill_rock>() - rocks,
                       w.count<enemy_drill_hole>() - holes});
      // By the first visible frame the drill has already turned once, so one kTurn is taken off to
      // get the angle it started from. The -1 stands for not read yet.
      if (first_angle < 0 && d.visible) first_angle = d.image_angle - enemy_drill::kTurn;
      // A hole is compared with its drill in the very frame it was made. A frame later the drill
      // would have grown and the ratio would no longer be the one the hole was sized by.
      w.each<enemy_drill_hole>([&](enemy_drill_hole& h) {
        if (std::find(old.begin(), old.end(), h.serial()) != old.end()) return;
        EXPECT_EQ(h.sized, sized_state::sized) << "touched by its drill in the frame it was made";
        ratios.push_back(h.image_xscale / d.image_xscale);
        ratios.push_back(h.image_yscale / d.image_yscale);
      });
      // The assignment inside the condition runs only until a shot is found, so `launched` keeps
      // the frame in which it first existed.
      if (!shot && (shot = w.first<enemy_bullet>())) launched = f;
    }
    // Made between frames, it counts the frame before the first as its own
    // first: hidden in that one and the next, shown from its second frame
    // on, with its sound.
    EXPECT_FALSE(trace[0].visible);
    EXPECT_FALSE(trace[1].visible);
    EXPECT_TRUE(trace[2].visible);
    EXPECT_EQ(plays(r.l, snd::sound_enemy_drill), 1);
    // Twenty digging frames: a rock and a crater hole each, growing and turning.
    for (int k = 1; k <= 20; ++k) {
      SCOPED_TRACE(k);
      // The first two entries are the hidden frames, so digging frame k is trace[k + 1]: k = 1 is
      // trace[2], and k = 20 is trace[21] with a scale of 0.1 + 0.045 * 20 = 1.
      const Trace& t = trace[k + 1];
      EXPECT_EQ(t.digging, drill_digging_state::digging);
      EXPECT_EQ(t.rocks, 1);
      EXPECT_EQ(t.holes, 1);
      EXPECT_NEAR(t.scale, 0.1 + 0.045 * k, 1e-9);
    }
    EXPECT_NEAR(trace[21].scale, 1.0, 1e-9) << "full size";
    EXPECT_NEAR(trace[21].angle - first_angle, 400, 1e-9) << "turned 400 degrees";
    EXPECT_EQ(trace[22].digging, drill_digging_state::idle);
    EXPECT_EQ(trace[22].holes + trace[25].holes + trace[22].rocks, 0);
    EXPECT_NEAR(trace[39].scale, 1.0, 1e-9) << "it stays at full size";
    // Twenty holes with two ratios each, one for x and one for y. The count also proves that the
    // range check below does not run over an empty list.
    ASSERT_EQ(ratios.size(), 40u);
    for (double q : ratios) {
      EXPECT_GE(q, 2.15 - 1e-9);
      EXPECT_LT(q, 2.65);
    }
    EXPECT_EQ(d.x, x0 - 12 * 40) << "it scrolls with the ground";

    // With a hit machine `shot` stays null, so the launch checks that read through it have to be
    // skipped.
    if (machine != dying_state::alive) {
      EXPECT_EQ(shot, nullptr) << "no shot at a hit machine";
      EXPECT_EQ(d.image_index, enemy_drill::kDiggingFrame) << "and it stays closed";
      continue;
    }
    ASSERT_NE(shot, nullptr);
    // Frame `made` + 22 is that of trace[22], the first one after the last digging frame,
    // trace[21].
    EXPECT_EQ(launched, made + 22) << "twenty digging frames after it showed";
    EXPECT_EQ(w.count<enemy_bullet>(), 1) << "one shot only";
    EXPECT_EQ(d.image_index, enemy_drill::kRestFrame) << "at rest after the launch";
    EXPECT_EQ(d.image_speed, 0);
    // The shot sets off right of its aim point's x, so it always aims left.
    while (shot->aim != aim_state::aimed && r.frame() < made + 80) r.step();
    // The aiming step has already moved the shot by its hspeed; taking that off gives the x it
    // aimed from. The wait above is bounded by a frame number, so a shot that does not aim fails
    // the test instead of hanging it.
    EXPECT_GT(shot->x - shot->hspeed, enemy_bullet::kAimX);
    EXPECT_LT(shot->hspeed, 0);
  }
}

TEST(EnemyDrill, TheLaunchShowsItsHatchThenRestsOnItsThirdFrame) {
  ground_scene r;
  rt::World& w = r.w();
  enemy_drill& d = w.create<enemy_drill>(1300, 1300);
  while (!w.exists<enemy_bullet>()) r.step();
  // From the launch frame on: the picture's frame and its speed.
  std::vector<double> frames, speeds;
  // The wait ended after the step that launched, so reading 0 is the launch frame itself.
  for (int i = 0; i < 16; ++i) {
    frames.push_back(std::floor(d.image_index));
    speeds.push_back(d.image_speed);
    r.step();
  }
  // A quarter of a frame a frame from frame 1 (the launch frame already
  // takes its quarter) to the end of the picture, then frame 2 for good.
  const int launch = static_cast<int>(std::ceil((r.frames_of("enemy_drill_sprite") - 1) / 0.25)) - 1;
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    if (i < launch) {
      // Reading 0 is at 1.25 and shows frame 1; reading 3 is at 2.0 and shows frame 2. Quarters
      // are exact in a double, so plain equality holds.
      EXPECT_EQ(frames[i], std::floor(1 + 0.25 * (i + 1)));
      EXPECT_EQ(speeds[i], 0.25);
    } else {
      EXPECT_EQ(frames[i], enemy_drill::kRestFrame);
      EXPECT_EQ(speeds[i], 0);
    }
  }
}

// The overlap is decided before the drill shows, so three things must stay untouched when it
// vanishes: the sound, the kill counter and the dark hole that a killed drill leaves.
TEST(EnemyDrill, MadeOnAnUpArrowOrAnotherDrillItVanishesUnseenAndUncounted) {
  struct Case {
    const char* on;
    bool vanishes;
  } cases[] = {{"an up arrow", true}, {"a drill", true}, {"bare ground", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.on);
    ground_scene r;
    rt::World& w = r.w();
    std::string on = c.on;
    enemy_drill* older = nullptr;
    if (on == "an up arrow") w.create<arrow_up>(900, 1300);
    if (on == "a drill") {
      older = &w.create<enemy_drill>(900, 1300);
      // Five frames take the older drill past its own hidden frames, so it stands as an
      // established drill when the new one is made on it.
      r.run(5);
    }
    // By now the older drill has scrolled to 900 - 12 * 5 = 840, so the new one has to be made at
    // its present x.
    double x = older ? older->x : 900;
    // Cleared after the older drill has shown, so that its sound is not counted as the new one's.
    r.l.h->audio().clear_log();
    // Only the serial is kept, since a reference to a drill that vanishes would be left dangling.
    rt::Serial id = w.create<enemy_drill>(x, 1300).serial();
    r.run(2);
    EXPECT_EQ(r.exists(id), !c.vanishes) << "in its first 2 frames";
    if (older) {
      EXPECT_TRUE(r.exists(*older)) << "the drill already there stays";
    }
    // Five frames in all. A drill left alone shows in its third, so no sound by now means that it
    // was not shown at all.
    r.run(3);
    EXPECT_EQ(plays(r.l, snd::sound_enemy_drill), c.vanishes ? 0 : 1) << "it never shows";
    EXPECT_EQ(r.p().kills_drills, 0);
    EXPECT_EQ(w.count<enemy_drill_black_hole>(), 0);
  }
}

// The delay runs from the frame in which the drill is marked dying to the frame in which it is
// gone: 5 for a living machine, 1 for a boosting one. At the plate the touch does nothing.
TEST(EnemyDrill, TheMachineDestroysWhatItTouchesUnhurtAndTheBoostWithinAFrame) {
  struct Case {
    const char* machine;
    int delay;  // -1: it stays
    double pays;
  } cases[] = {{"alive", 5, 15}, {"boosting", 1, 15}, {"at the plate", -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.machine);
    ground_scene r(1300);
    rt::World& w = r.w();
    player& p = r.p();
    std::string m = c.machine;
    if (m == "boosting") p.dying = dying_state::hit, p.kamikaze = kamikaze_state::boosting;
    if (m == "at the plate") p.dying = dying_state::plate;
    const double charges = p.temp_gadget_batteri, score = r.s().score;
    // Taken after the state is set up, so it is the value that the touch must leave alone,
    // whichever case runs.
    const double before = p.dying;
    // A drill at rest that the ground brings onto the machine.
    enemy_drill& d = w.create<enemy_drill>(400, 1300);
    int touched = -1, gone = -1;
    double dx = 0, dy = 0;
    rt::Serial id = d.serial();
    // Thirty steps bring the drill to 400 - 12 * 30 = 40, across the machine at 192. If it is gone
    // by then, the touch took it and not the scroll.
    for (int i = 0; i < 30 && gone < 0; ++i) {  // not yet at its left bound
      int f = r.frame();
      // Copied before the step, because the step may destroy the drill and `d` must not be read
      // after that. For the same reason the check of the serial comes before the look at its dying
      // state.
      dx = d.x, dy = d.y;
      r.step();
      if (!r.exists(id)) {
        gone = f;
        break;
      }
      if (touched < 0 && d.dying == enemy_dying_state::dying) touched = f;
    }
    EXPECT_EQ(p.temp_gadget_batteri, charges) << "the machine is not hurt";
    EXPECT_EQ(p.dying, before);
    if (c.delay < 0) {
      EXPECT_EQ(gone, -1);
      EXPECT_EQ(p.kills_drills, 0);
      continue;
    }
    // Without a recorded touch, the difference below would be counted from -1 and mean nothing.
    ASSERT_GE(touched, 0);
    EXPECT_EQ(gone - touched, c.delay);
    EXPECT_EQ(p.kills_drills, 1);
    EXPECT_EQ(r.s().total[total_kills_drills], 1);
    EXPECT_EQ(r.s().score, score + c.pays);
    EXPECT_EQ(w.count<bonus_score_15>(), 1);
    EXPECT_EQ(w.count<enemy_drill_scrap>(), 10);
    ASSERT_EQ(w.count<enemy_drill_black_hole>(), 1) << "its death leaves a dark hole";
    enemy_drill_black_hole& hole = *w.first<enemy_drill_black_hole>();
    // `dx` was read before the last step, and that step scrolled the drill by 12 before its hole
    // was left.
    EXPECT_NEAR(hole.x, dx - 12, 1e-9);
    EXPECT_NEAR(hole.y, dy, 1e-9);
    EXPECT_TRUE((hole.image_blend == rt::Rgb{40, 40, 40}));
    EXPECT_GE(hole.image_xscale, 1.75);
    EXPECT_LT(hole.image_yscale, 2.0);
  }
}

// ---- the weapons

TEST(GroundWeapons, OneMoleDrillOrOneGroundMineKillsADrillOrAShotAndCountsItsWeapon) {
  // The two pointers to members let one loop body read whichever counters a row is about. A drill
  // goes two frames after the contact and pays 15, a shot one frame after it and pays 20.
  struct Case {
    const char* target;
    const char* weapon;
    int delay;
    double player::*weapon_count;
    double player::*kills;
    Total total;
    double points;
  } cases[] = {
      {"drill", "mole drill", 2, &player::kills_with_drills, &player::kills_drills, total_kills_drills, 15},
      {"drill", "ground mine", 2, &player::kills_with_mines, &player::kills_drills, total_kills_drills, 15},
      {"shot", "mole drill", 1, &player::kills_with_drills, &player::kills_bullets, total_kills_bullets, 20},
      {"shot", "ground mine", 1, &player::kills_with_mines, &player::kills_bullets, total_kills_bullets, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.weapon << " on a " << c.target);
    ground_scene r;
    rt::World& w = r.w();
    player& p = r.p();
    const bool drill = std::string(c.target) == "drill";
    rt::Instance& e = drill ? static_cast<rt::Instance&>(w.create<enemy_drill>(900, 1300))
                            : static_cast<rt::Instance&>(w.create<enemy_bullet>(900, 1300));
    if (drill) {
      r.run(25);  // full size and at rest
      // After 25 frames the drill has launched, since it does so 22 frames after the one it was
      // made for. A shot left here could meet the weapon in its place and raise counters of its
      // own.
      w.destroy_all<enemy_bullet>();  // its shot, set off where it stands
    }
    rt::Serial id = e.serial();
    const double score = r.s().score;
    // The weapon is made exactly on the target, so the contact falls in the next frame run, which
    // is `f`.
    if (std::string(c.weapon) == "mole drill") {
      w.create<gadget_drill>(e.x, e.y);
    } else {
      w.create<ground_mine>(e.x, e.y);
    }
    int f = r.frame();
    r.step();
    // The weapon's counter rises at the contact, the kill counter only when the target dies. The
    // zero on the next line holds the two moments apart.
    EXPECT_EQ(p.*c.weapon_count, 1) << "counted at the contact";
    EXPECT_EQ(p.*c.kills, 0);
    int gone = -1;
    for (int i = 0; i < 6 && gone < 0; ++i) {
      int g = r.frame();
      r.step();
      if (!r.exists(id)) gone = g;
    }
    EXPECT_EQ(gone - f, c.delay);
    // The weapon and its target can overlap again in the frames before the death; that must not
    // raise the counter a second time.
    EXPECT_EQ(p.*c.weapon_count, 1) << "one weapon, one count";
    EXPECT_EQ(p.*c.kills, 1);
    EXPECT_EQ(r.s().total[c.total], 1);
    EXPECT_EQ(r.s().score, score + c.points);
  }
}

// ---- the tunnelling shot

TEST(EnemyBullet, TakesShapeInPlaceThenAimsOnceAtTheMachinesDepthWithThePaceAndTheGroundsSpeed) {
  struct Case {
    // The shot is made at 1450, so the depths cover machines above it and below it.
    double pace, machine_y;
  } cases[] = {{1, 1400}, {1, 1560}, {7, 1300}, {7, 1130}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "pace " << c.pace << ", machine at y " << c.machine_y);
    ground_scene r(c.machine_y);
    rt::World& w = r.w();
    r.s().hastighet = c.pace;
    r.s().visa_tutorial = 1;  // holds the pace
    r.l.h->audio().clear_log();
    enemy_bullet& b = w.create<enemy_bullet>(1000, 1450);
    EXPECT_TRUE((b.image_blend == rt::Rgb{220, 220, 220}));
    // The frames it takes to play the spawn picture through once at kSpawnSpeed, rounded up
    // because the last step may overshoot the end.
    const int spawn = static_cast<int>(std::ceil(r.frames_of("enemy_bullet_spawn_sprite") / enemy_bullet::kSpawnSpeed));
    const rt::SpriteId flying = w.assets().find_sprite("enemy_bullet_sprite");
    // Its holes, apart from the machine's own tunnel far left.
    auto shot_holes = [&] {
      int n = 0;
      w.each<dirt_hole>([&](dirt_hole& h) { n += h.x > 450; });
      return n;
    };
    // Taking shape it stays put in the ground and leaves nothing.
    int holes = shot_holes(), rocks = w.count<enemy_drill_rock>();
    double x = b.x;
    for (int i = 0; i < spawn; ++i) {
      // Looked at before the step, since the last step of this loop is the one that changes the
      // picture.
      EXPECT_NE(b.sprite, flying) << "frame " << i;
      r.step();
      EXPECT_EQ(b.x, x - 12);
      x = b.x;
    }
    EXPECT_EQ(b.sprite, flying) << "launched at the end of its spawn";
    EXPECT_EQ(plays(r.l, snd::sound_enemy_bullet), 1);
    EXPECT_EQ(shot_holes(), holes);
    EXPECT_EQ(w.count<enemy_drill_rock>(), rocks);
    // Becoming a flying shot and aiming are separate steps, which is why the position can still be
    // read below before the aim is taken.
    EXPECT_EQ(b.aim, aim_state::to_aim);

    // The aim, in its next step: toward (400, the machine's y), plus the ground's speed.
    const double bx = b.x, by = b.y;
    r.step();
    EXPECT_EQ(b.aim, aim_state::aimed);
    // Pace 1 gives 12 * 1 = 12 and pace 7 gives 12 * 1.3 = 15.6. This is the speed along the line
    // to the target; the ground's 12 is added to hspeed afterwards, so it changes neither vspeed
    // nor the direction used for the aim.
    const double speed = 12 * (0.95 + 0.05 * c.pace);
    const double dx = 400 - bx, dy = c.machine_y - by, len = std::hypot(dx, dy);
    EXPECT_NEAR(b.hspeed, speed * dx / len - 12, 1e-6);
    EXPECT_NEAR(b.vspeed, speed * dy / len, 1e-6);
    // The tilt depends on the difference in depth alone: a shot at 1450 with the machine at 1400
    // gets -50 / 12, about -4.2 degrees.
    EXPECT_NEAR(b.image_angle, -(by - c.machine_y) / 12, 1e-9);
    EXPECT_EQ(shot_holes(), holes + 1) << "a hole from its first flying step";
    EXPECT_EQ(w.count<enemy_drill_rock>(), rocks + 1);

    // It no longer follows the machine: a hole every second step, a rock every step.
    const double hs = b.hspeed, vs = b.vspeed, tilt = b.image_angle;
    // Moves the machine at least 100 pixels from the depth aimed at, so a shot that still followed
    // it would change its speed or its tilt.
    r.pin_y = c.machine_y < 1300 ? 1500 : 1200;
    for (int k = 2; k <= 12; ++k) {
      SCOPED_TRACE(k);
      r.step();
      EXPECT_EQ(b.hspeed, hs);
      EXPECT_EQ(b.image_angle, tilt);
      // At kHighest the shot loses its climb, as the next test shows, so vspeed is compared only
      // below that line.
      if (b.y > enemy_bullet::kHighest) {
        EXPECT_EQ(b.vspeed, vs);
      }
      // Whole-number division: steps 2 and 3 give 1 and 2 holes, step 12 gives 6. The new holes
      // come on the odd steps, counted from the aiming step as 1.
      EXPECT_EQ(shot_holes(), holes + (k + 1) / 2);
      EXPECT_EQ(w.count<enemy_drill_rock>(), rocks + k);
    }
  }
}

// The target at 1130 is above the shot's upper line, so the shot climbs from 1165 only as far as
// 1152, then loses its vspeed and runs on level.
TEST(EnemyBullet, AimedAtAMachineJustUnderTheGroundLineItRunsAlongY1152) {
  ground_scene r(1130);
  rt::World& w = r.w();
  enemy_bullet& b = w.create<enemy_bullet>(1300, 1165);
  rt::Serial id = b.serial();
  std::vector<double> ys;
  for (int i = 0; i < 42; ++i) {
    r.step();
    ASSERT_TRUE(r.exists(id)) << "still short of the machine";
    ys.push_back(b.y);
    // Its step sets it back on the line, so at most one frame's climb shows
    // above it.
    EXPECT_GT(b.y, enemy_bullet::kHighest - 1) << "frame " << i;
  }
  // Exact equality, because the step sets y to the line itself and does not merely stop the climb
  // somewhere near it.
  EXPECT_EQ(ys.back(), 1152);
  EXPECT_EQ(b.vspeed, 0);
  EXPECT_LT(b.hspeed, -12) << "on it goes toward x 400";
}

// The machine's side differs by case: without a charge a living machine is hit, with one it pays
// the charge and stays alive, and in states 2 and 3 it is left as it was. The shot's side, its
// death, count and score, is the same in the four cases.
TEST(EnemyBullet, OnTheMachineItDiesTheNextFrameCountsAndPaysTwentyWhateverTheMachinesState) {
  struct Case {
    double dying, charges;
    double dying_after, charges_after;
  } cases[] = {{0, 0, dying_state::hit, 0}, {0, 1, dying_state::alive, 0}, {2, 0, 2, 0}, {3, 0, 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "dying " << c.dying << ", charges " << c.charges);
    ground_scene r(1400);
    rt::World& w = r.w();
    player& p = r.p();
    p.dying = c.dying;
    p.temp_gadget_batteri = c.charges;
    const double score = r.s().score;
    // Made 12 to the right, so that the scroll of its first frame carries it onto the machine's x.
    rt::Serial id = w.create<enemy_bullet>(p.x + 12, p.y).serial();
    r.step();
    // The touch only starts the shot's death, so it still exists after this frame and has not been
    // counted yet.
    EXPECT_TRUE(r.exists(id)) << "it touches in its first frame";
    EXPECT_EQ(p.dying, c.dying_after) << "the machine takes a hazard hit";
    EXPECT_EQ(p.temp_gadget_batteri, c.charges_after);
    r.step();
    EXPECT_FALSE(r.exists(id)) << "gone the next frame";
    EXPECT_EQ(p.kills_bullets, 1);
    EXPECT_EQ(r.s().total[total_kills_bullets], 1);
    EXPECT_EQ(r.s().score, score + 20) << "paid whatever the machine's state";
    EXPECT_EQ(w.count<bonus_score_20>(), 1);
    EXPECT_EQ(w.count<electrics>() >= 5, true);
    EXPECT_EQ(w.count<enemy_drill_scrap>(), 10);
  }
}

TEST(EnemyBullet, PastItsLeftBoundItGoesSilentlyAndStopsItsSound) {
  ground_scene r;
  rt::World& w = r.w();
  enemy_bullet& b = w.create<enemy_bullet>(-60, 1600);
  rt::Serial id = b.serial();
  // The test starts the sound itself, so there is one playing for the shot to stop.
  r.l.h->audio().play(snd::sound_enemy_bullet);
  r.run(3);
  EXPECT_TRUE(r.exists(id)) << "at x -96 after three frames";
  // Cleared just before the frames in which the shot passes its bound, so a stop found in the log
  // comes from its leaving. Five scrolls take it from -60 to -120.
  r.l.h->audio().clear_log();
  r.run(2);
  EXPECT_FALSE(r.exists(id));
  bool stopped = false;
  for (const rt::AudioLogEntry& e : r.l.h->audio().log())
    stopped = stopped || (e.sound == snd::sound_enemy_bullet && e.op == rt::AudioLogEntry::Op::stop);
  EXPECT_TRUE(stopped);
  EXPECT_EQ(r.p().kills_bullets, 0);
}

// ---- the pause

TEST(GroundEnemies, WhilePausedTheWeaponsAndTheShotsTouchStillCountButNothingDigsOrDies) {
  ground_scene r(1400);
  rt::World& w = r.w();
  player& p = r.p();
  enemy_drill& d = w.create<enemy_drill>(900, 1300);
  // Eight frames leave the drill six digs in, at a scale of 0.1 + 0.045 * 6 = 0.37, so further
  // digging during the pause would show.
  r.run(8);
  r.toggle_pause();
  ASSERT_EQ(r.s().pause, pause_state::paused);
  // Charges for the shot's touch to spend, so that the machine is not hit by it.
  p.temp_gadget_batteri = 3;
  // There is no scroll while paused, so the shot stays 12 to the right and the touch has to come
  // from the overlap at that distance.
  enemy_bullet& b = w.create<enemy_bullet>(p.x + 12, p.y);
  w.create<ground_mine>(d.x, d.y);
  const double scale = d.image_xscale, x = d.x;
  const int holes = w.count<enemy_drill_hole>();
  r.run(10);
  // Exactly one after ten frames on the same spot: the lasting overlap is not counted again.
  EXPECT_EQ(p.kills_with_mines, 1) << "the mine's contact acts while paused";
  EXPECT_EQ(d.dying, enemy_dying_state::dying);
  EXPECT_EQ(d.image_xscale, scale) << "no digging while paused";
  EXPECT_EQ(d.x, x);
  EXPECT_EQ(w.count<enemy_drill_hole>(), holes);
  EXPECT_TRUE(r.exists(d)) << "its death waits for the resume";
  EXPECT_TRUE(r.exists(b));
  // The timer has been started but must not run out, which the ten paused frames would otherwise
  // give it ample time to do.
  EXPECT_TRUE(b.timers.running(enemy_bullet::timer::death)) << "the shot's touch is taken while paused";
  EXPECT_EQ(p.kills_drills + p.kills_bullets, 0);
  r.toggle_pause();
  r.run(3);
  EXPECT_EQ(p.kills_drills, 1);
  EXPECT_EQ(p.kills_bullets, 1);
}

// ---- the mole mission

TEST(MoleMission, TheTenthShotKilledCompletesItAndItsCounterGoesThirtyFramesLater) {
  struct Case {
    const char* how;
    double dying;
    bool panel;
  } cases[] = {{"by a ground mine, machine alive", 0, true},
               {"by a ground mine, machine hit", 1, false},
               {"on a machine with a battery charge", 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    testing::MissionRun r(17);
    ASSERT_TRUE(r.start());
    rt::World& w = r.w();
    testing::no_collectibles(w);
    testing::hold_enemy_phases(w);
    testing::clear_barriers(w);
    testing::Finger finger{r.l};
    ASSERT_TRUE(finger.settle(testing::band::underground));  // the shots never rise above the ground
    player& p = r.p();
    // Makes sure the counter is there to begin with; otherwise its absence at the end would prove
    // nothing.
    ASSERT_EQ(census_of(w, "counter_mole"), 1);
    // One short of the goal, so the single shot made below is the tenth.
    p.kills_bullets = 9;
    p.dying = c.dying;
    r.s().score = 0;
    const bool on_machine = std::string(c.how).find("battery") != std::string::npos;
    if (on_machine) {
      p.temp_gadget_batteri = 1;
      w.create<enemy_bullet>(p.x + 12, p.y);
    } else {
      w.create<enemy_bullet>(900, 1400);
      w.create<ground_mine>(900, 1400);
    }
    int f = -1;
    for (int i = 0; i < 5 && f < 0; ++i) {
      // Taken before the run, so `f` is the frame in which the tenth was counted and the thirty
      // frames are measured from it.
      int frame = r.next_frame();
      r.l.h->run(1);
      if (p.kills_bullets == 10) f = frame;
    }
    ASSERT_GE(f, 0);
    EXPECT_EQ(r.s().mission, 18);
    EXPECT_EQ(r.saved_mission(), 18) << "saved in the frame of the tenth";
    EXPECT_EQ(r.s().score, 20);
    EXPECT_EQ(p.dying, c.dying) << "a battery charge took the hit";
    EXPECT_EQ(r.pause_button().pause_mission_completed, c.panel ? 1 : 0);
    // An eleventh changes nothing.
    w.create<enemy_bullet>(900, 1400);
    // Kills the shot made on the line above while the counter is still waiting to go. The count of
    // 11 below shows that it died, and the mission staying at 18 that it did not complete a second
    // one.
    w.create<ground_mine>(900, 1400);
    // Runs the frames up to f + 29, with the counter still there and no panel after each. The
    // single run after the loop is then frame f + 30.
    while (r.next_frame() < f + 30) {
      r.l.h->run(1);
      EXPECT_EQ(census_of(w, "counter_mole"), 1);
      EXPECT_FALSE(w.exists<mission_completed>());
    }
    r.l.h->run(1);
    EXPECT_EQ(census_of(w, "counter_mole"), 0) << "gone in frame F + 30";
    EXPECT_EQ(w.exists<mission_completed>(), c.panel) << "with the panel";
    EXPECT_EQ(p.kills_bullets, 11);
    EXPECT_EQ(r.s().mission, 18);
    EXPECT_EQ(r.saved_mission(), 18);
  }
}

// The counterpart of the test above: the same tenth kill in mission 16 raises the counter but
// leaves both the current and the saved mission alone.
TEST(MoleMission, TenShotsKilledInAnotherMissionsRunCompleteNothing) {
  testing::MissionRun r(16);
  ASSERT_TRUE(r.start());
  rt::World& w = r.w();
  r.p().kills_bullets = 9;
  w.create<enemy_bullet>(900, 1400);
  w.create<ground_mine>(900, 1400);
  // Long enough for the contact and for the shot's death in the frame after it.
  r.l.h->run(5);
  EXPECT_EQ(r.p().kills_bullets, 10);
  EXPECT_EQ(r.s().mission, 16);
  EXPECT_EQ(r.saved_mission(), 16);
}

}  // namespace
}  // namespace game
