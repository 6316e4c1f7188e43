// The enemy spawners' phases, batches and enemies, and the scrap-trail
// spawners' paths, in runs whose scheduler holds still and whose machine is
// parked out of the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "hazards/enemies.hpp"
#include "hazards/laser_gates.hpp"
#include "hazards/pickup_scenes.hpp"
#include "missions/meter_final.hpp"
#include "missions/trackers.hpp"

namespace game {
namespace {

using testing::spawned;
using testing::spawner_scene;

// Numbers of the scheduler's segment-end timers for air, water and underground. The scene takes
// one to know which segment it is holding.
constexpr int kAirEnd = 1, kWaterEnd = 3, kGroundEnd = 5;

// The spawners have separate timer enums with the same member names, and this alias lets one test
// body serve all three.
template <class S>
using T = typename S::timer;

template <class S>
double left(S& s, T<S> k) {
  return s.timers.get(k);
}
// What a timer was set to in the frame just run: read after that frame, it
// has one frame less left.
template <class S>
double set_to(S& s, T<S> k) {
  // Example: a timer set to 5 during a frame reads 4 once that frame is over, and this gives back
  // the 5.
  return s.timers.get(k) + 1;
}

// A timer set between frames to n fires in the (n + 1)th frame run.
//
// A batch due in the second frame from now with `phase_left` frames then
// left on the phase (and the segment holding far off).
template <class S>
void batch_soon(S& sp, double phase_left) {
  // The phase is set one higher than asked because the batch fires in the second frame. With 71
  // asked for it is set to 72, and the first frame takes it to 71.
  sp.bara_pengar = bara_pengar_state::pickups;
  sp.timers.set(T<S>::phase_end, phase_left + 1);
  sp.timers.set(T<S>::pickup_batch, 1);
}

// Batches over and over until each of 0, 1 and 2 extra pickups has come: a
// batch sends one pickup and two draws, each extra pickup shortens the phase
// by 40 frames down to its next frame, and the next batch comes 30 to 45
// frames later after a last draw of a pickup, 60 to 75 after a trail.
template <class S>
void batches_by_their_draws(int segment_timer, const std::string& trail_type) {
  spawner_scene r(7, segment_timer);
  S& sp = r.w().create<S>(0, 0);
  bool seen[3] = {false, false, false};
  // Which draws come is random, so the loop goes on until 0, 1 and 2 extra pickups have all been
  // seen. The limit of 400 keeps a spawner that never sends one of them from hanging the test.
  for (int tries = 0; tries < 400 && !(seen[0] && seen[1] && seen[2]); ++tries) {
    r.made.clear();
    batch_soon(sp, 71);
    r.run(2);
    std::vector<spawned> out;
    for (const spawned& m : r.made)
      if (m.type == "pickup" || m.type == trail_type) out.push_back(m);
    // Has to stop the test on failure: the lines below index the list and use the number of extras
    // as an array index.
    ASSERT_EQ(out.size(), 3u) << "one pickup and two draws";
    EXPECT_EQ(out[0].type, "pickup");
    // Counting starts at the second entry, as the first is the pickup that belongs to any batch.
    // That leaves 0, 1 or 2.
    int extras = static_cast<int>(std::count_if(out.begin() + 1, out.end(), [](const spawned& m) { return m.type == "pickup"; }));
    seen[extras] = true;
    SCOPED_TRACE(extras);
    // 71 with no extra pickup, 71 - 40 = 31 with one. Two would give -9, which is held at 1 so
    // that the phase ends in the next frame.
    const double phase_after[] = {71, 31, 1};
    EXPECT_EQ(set_to(sp, T<S>::phase_end), phase_after[extras]);
    bool last_was_pickup = out.back().type == "pickup";
    // The last draw is remembered in spawn_pickup and decides the wait before the next batch.
    EXPECT_EQ(sp.spawn_pickup, last_was_pickup ? spawn_pickup_state::pickup : spawn_pickup_state::trail);
    double next = set_to(sp, T<S>::pickup_batch);
    EXPECT_GE(next, last_was_pickup ? 30 : 60);
    EXPECT_LE(next, last_was_pickup ? 45 : 75);
    for (const spawned& m : out) {
      EXPECT_GE(m.x, r.w().view().w + 50);
      EXPECT_LT(m.x, r.w().view().w + 250);
    }
    if (extras == 2) {
      // The phase ends in the next frame: the enemies' first delays run and
      // no batch is due.
      r.step();
      EXPECT_EQ(sp.bara_pengar, bara_pengar_state::enemies);
      EXPECT_FALSE(sp.timers.running(T<S>::pickup_batch));
      EXPECT_TRUE(sp.timers.running(T<S>::first_enemy));
      EXPECT_GE(set_to(sp, T<S>::phase_end), 120);
      // The enemy timers are stopped because batch_soon puts the spawner back into its pickup
      // phase without touching them; they would otherwise fire during later tries.
      sp.timers.stop(T<S>::first_enemy);
      sp.timers.stop(T<S>::second_enemy);
    }
    r.clear_spawned();
  }
  // The loop may also end by running out of tries, which must not count as a pass.
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST(EnemySpawner, ABatchIsAPickupAndTwoDrawsAndExtraPickupsShortenThePhase) {
  batches_by_their_draws<enemy_air_spawner>(kAirEnd, "pickup_scrap_air_spawner");
  batches_by_their_draws<enemy_water_spawner>(kWaterEnd, "pickup_scrap_water_spawner");
  batches_by_their_draws<enemy_drill_spawner>(kGroundEnd, "pickup_scrap_dirt_spawner");
}

TEST(EnemySpawner, TheFirstEnemyPhaseStartsInsideItsFirstDelays) {
  spawner_scene r;
  auto& sp = r.w().create<enemy_air_spawner>(0, 0);
  sp.timers.set(T<enemy_air_spawner>::phase_end, 1);
  // The phase end set to 1 fires in the second frame, so two frames bring the spawner just into
  // its enemy phase and set_to can still read the fresh delays.
  r.run(2);
  ASSERT_EQ(sp.bara_pengar, bara_pengar_state::enemies);
  double saucer = set_to(sp, T<enemy_air_spawner>::first_enemy), mine_ = set_to(sp, T<enemy_air_spawner>::second_enemy);
  EXPECT_GE(saucer, 1);
  EXPECT_LE(saucer, 10);
  EXPECT_GE(mine_, 1);
  EXPECT_LE(mine_, 10);
  EXPECT_FALSE(sp.timers.running(T<enemy_air_spawner>::pickup_batch));
  double phase = set_to(sp, T<enemy_air_spawner>::phase_end);
  EXPECT_GE(phase, 120);
  EXPECT_LE(phase, 360);
}

// Late in a phase or a segment a due batch sends nothing, and none follows
// in that phase.
template <class S>
void no_batch_late(int segment_timer) {
  struct Case {
    double phase_left, segment_left;
    bool sends;
  };
  // The limit is exact on both timers: 70 frames left on either the phase or the segment stops the
  // batch, 71 on both lets it go.
  for (Case c : {Case{70, 5000, false}, Case{5, 5000, false}, Case{200, 70, false}, Case{200, 40, false},
                 Case{71, 71, true}}) {
    SCOPED_TRACE(::testing::Message() << c.phase_left << " " << c.segment_left);
    spawner_scene r(7, segment_timer);
    S& sp = r.w().create<S>(0, 0);
    batch_soon(sp, c.phase_left);
    // One more than asked, for the same reason as in batch_soon: a frame passes before the batch
    // is due.
    r.hold_schedule(segment_timer, c.segment_left + 1);
    r.run(2);
    EXPECT_EQ(r.of("pickup").size(), c.sends ? 1u : 0u);
    // A batch that is held back does not arm another one, so the timer is still running only in
    // the case that sends.
    EXPECT_EQ(sp.timers.running(T<S>::pickup_batch), c.sends);
    if (c.sends) continue;
    r.made.clear();
    // Up to the phase's end or the frame before the segment's.
    r.run(static_cast<int>(std::min(c.phase_left, c.segment_left - 1)));
    EXPECT_EQ(r.made.size(), 0u) << "the rest of the phase sends nothing";
  }
}

TEST(EnemySpawner, NoBatchInTheLastSeventyFramesOfAPhaseOrASegment) {
  no_batch_late<enemy_air_spawner>(kAirEnd);
  no_batch_late<enemy_water_spawner>(kWaterEnd);
  no_batch_late<enemy_drill_spawner>(kGroundEnd);
}

TEST(EnemySpawner, AnEnemyPhaseEndsInABatchFiveFramesLaterAndAPickupPhase) {
  spawner_scene r(7, kWaterEnd);
  auto& sp = r.w().create<enemy_water_spawner>(0, 0);
  using W = T<enemy_water_spawner>;
  // A new spawner begins with pickups. The first forced end takes it into the enemy phase, the
  // second one below brings it back, which is the change under test.
  sp.timers.set(W::phase_end, 1);
  r.run(2);
  ASSERT_EQ(sp.bara_pengar, bara_pengar_state::enemies);
  sp.timers.set(W::phase_end, 1);
  r.run(2);
  EXPECT_EQ(sp.bara_pengar, bara_pengar_state::pickups);
  EXPECT_FALSE(sp.timers.running(W::first_enemy));
  EXPECT_FALSE(sp.timers.running(W::second_enemy));
  EXPECT_EQ(set_to(sp, W::pickup_batch), 5);
  EXPECT_GE(set_to(sp, W::phase_end), 90);
  EXPECT_LE(set_to(sp, W::phase_end), 210);
  r.made.clear();
  // A timer set to 5 within a frame fires five frames later: four frames pass with nothing and the
  // fifth sends the batch.
  r.run(4);
  EXPECT_EQ(r.of("pickup").size(), 0u);
  r.step();
  EXPECT_GE(r.of("pickup").size(), 1u) << "the batch 5 frames after the phase end";
}

// Each enemy kind at its place, first delay and interval, at pace 1 and 4.
struct enemy_row {
  const char* type;
  int which;  // enemy timer 0 or 1
  double mission;
  // True where the x range counts from the right edge of the view, false where it is given in room
  // coordinates, as for the drill.
  bool x_from_view;
  double x_lo, x_hi, y_lo, y_hi;
  double first_lo, first_hi, every_lo, every_hi;  // the interval before the division by the pace
};

template <class S>
void enemy_table(int segment_timer, std::initializer_list<enemy_row> rows) {
  for (const enemy_row& e : rows) {
    for (double pace : {1.0, 4.0}) {
      SCOPED_TRACE(::testing::Message() << e.type << " mission " << e.mission << " pace " << pace);
      spawner_scene r(11, segment_timer, e.mission);
      S& sp = r.w().create<S>(0, 0);
      // Relies on the two enemy timers being the first values, 0 and 1, of each spawner's enum.
      T<S> k = static_cast<T<S>>(e.which);
      sp.timers.set(T<S>::phase_end, 1);
      r.run(2);
      // room_frame is already the next frame, so the phase began in the one before it.
      int phase_start = r.w().room_frame() - 1;
      double first = set_to(sp, k);
      EXPECT_GE(first, e.first_lo);
      EXPECT_LE(first, e.first_hi);
      // Longer than the 1500 frames watched below, so the enemy phase cannot end in the middle of
      // the measurement.
      sp.timers.set(T<S>::phase_end, 3000);
      double vw = r.w().view().w;
      int seen = 0, last = -1;
      for (int f = 0; f < 1500 && seen < 4; ++f) {
        // Written again each frame, because the pace rises by itself during a run and the
        // intervals depend on it.
        r.s().hastighet = pace;
        size_t before = r.of(e.type).size();
        r.step();
        if (r.of(e.type).size() == before) continue;
        const spawned m = r.of(e.type).back();
        if (seen == 0) {
          // The first enemy must come exactly its drawn delay after the phase start; the pace does
          // not shorten this first wait.
          EXPECT_EQ(m.frame - phase_start, first);
        }
        double x0 = e.x_from_view ? vw : 0;
        EXPECT_GE(m.x, x0 + e.x_lo);
        EXPECT_LE(m.x, x0 + e.x_hi);
        EXPECT_GE(m.y, e.y_lo);
        EXPECT_LE(m.y, e.y_hi);
        if (last >= 0) {
          // A divided interval need not be whole and the enemy comes on the next full frame: at
          // pace 4 the 30 to 150 of a saucer become 7.5 to 37.5, seen as 8 to 38 frames.
          EXPECT_GE(m.frame - last, std::ceil(e.every_lo / pace) - 1e-9);
          EXPECT_LE(m.frame - last, std::ceil(e.every_hi / pace) + 1e-9);
        }
        last = m.frame;
        ++seen;
      }
      // Even the slowest row fits in 1500 frames: a mine of mission 1 needs at most 69 + 3 * 360 =
      // 1149 for its fourth.
      EXPECT_EQ(seen, 4);
    }
  }
}

TEST(EnemySpawner, EachKindAtItsPlaceWithItsFirstDelayAndItsInterval) {
  // Rows with mission 2 show the normal rates. In mission 1 the saucer's interval is 60 longer at
  // both ends, and the mine also gets a much later first delay.
  enemy_table<enemy_air_spawner>(
      kAirEnd, {{"saucer", 0, 2, true, 170, 170, 160, 540, 1, 10, 30, 150},
                {"mine", 1, 2, true, 170, 170, 170, 570, 1, 10, 30, 150},
                // sparser while the first mission is open
                {"saucer", 0, 1, true, 170, 170, 160, 540, 1, 10, 90, 210},
                {"mine", 1, 1, true, 170, 170, 170, 570, 60, 69, 240, 360}});
  enemy_table<enemy_water_spawner>(kWaterEnd, {{"enemy_jellyfish", 0, 2, true, 170, 170, 700, 1060, 45, 90, 80, 200},
                                               {"enemy_shark", 1, 2, true, 370, 370, 700, 1060, 1, 10, 60, 260}});
  enemy_table<enemy_drill_spawner>(kGroundEnd,
                                   {{"enemy_drill", 0, 2, false, 1200, 1400, 1192, 1582, 1, 10, 40, 220}});
}

TEST(EnemySpawner, NoDrillOnceTheMissionPlateIsUp) {
  spawner_scene r(7, kGroundEnd);
  auto& sp = r.w().create<enemy_drill_spawner>(0, 0);
  using D = T<enemy_drill_spawner>;
  sp.timers.set(D::phase_end, 1);
  r.run(2);
  sp.timers.set(D::phase_end, 2000);
  r.run(40);
  // Shows that drills do come before the plate. Without it the zero below would prove nothing.
  ASSERT_GT(r.of("enemy_drill").size(), 0u);
  r.p().dying = dying_state::plate;
  r.made.clear();
  // The phase was set to 2000, so these 300 frames still lie in the enemy phase and the missing
  // drills are due to the plate alone.
  r.run(300);
  EXPECT_EQ(r.of("enemy_drill").size(), 0u);
  EXPECT_TRUE(sp.timers.running(D::first_enemy)) << "the timer runs on";
}

TEST(EnemySpawner, EnemiesMoveWithTheGroundRaiseTheirFlagAndGoPastTheirBound) {
  struct Case {
    const char* type;
    double y, bound;
    // A pointer to the player's field, so one table can name a different flag for each kind of
    // enemy.
    double player::*flag;
  };
  for (Case c : {Case{"saucer", 300, -300, &player::fire_bullets}, Case{"mine", 300, -300, &player::fire_bullets},
                 Case{"enemy_jellyfish", 800, -100, &player::fire_torpedos},
                 Case{"enemy_shark", 800, -150, &player::fire_torpedos},
                 Case{"enemy_drill", 1300, -70, &player::fire_ground_mines}}) {
    SCOPED_TRACE(c.type);
    spawner_scene r;
    rt::World& w = r.w();
    std::string t = c.type;
    rt::Instance* e = nullptr;  // valid until the frame it is removed in
    // 36 is three frames of scrolling at 12 a frame, which keeps the run to the bound short.
    double x0 = c.bound + 36;
    if (t == "saucer") e = &w.create<saucer>(x0, c.y);
    if (t == "mine") e = &w.create<mine>(x0, c.y);
    if (t == "enemy_jellyfish") e = &w.create<enemy_jellyfish>(x0, c.y);
    if (t == "enemy_shark") e = &w.create<enemy_shark>(x0, c.y);
    if (t == "enemy_drill") e = &w.create<enemy_drill>(x0, c.y);
    ASSERT_NE(e, nullptr);
    // The saucer and the mine move at their own share of the ground's speed
    // times the pace factor: both held at 1 here (the pace does not rise
    // while the tutorial shows).
    if (auto* s = dynamic_cast<saucer*>(e)) s->egenhastighet = 1;
    if (auto* m = dynamic_cast<mine*>(e)) m->egenhastighet = 1;
    r.s().hastighet = 1;
    r.s().visa_tutorial = 1;
    r.step();
    EXPECT_EQ(r.p().*c.flag, 1) << "raised after the machine's own step";
    EXPECT_EQ(e->x, x0 - 12);
    // The serial is taken while the enemy still exists. The pointer must not be used once it is
    // gone, but the serial can still be looked up.
    rt::Serial id = e->serial();
    // After four frames at 12 the enemy has gone 48, from 36 before its bound to 12 past it, and
    // is still there. It is removed in the fifth.
    r.run(3);
    EXPECT_TRUE(r.exists(id)) << "at its bound in its next step";
    r.step();
    EXPECT_FALSE(r.exists(id));
    // The flag needs a further frame to fall, since the enemy was still in the world when the
    // previous frame began.
    r.step();
    EXPECT_EQ(r.p().*c.flag, 0);
    // Leaving on the left is not a kill, so none of the counters may move.
    EXPECT_EQ(r.p().kills_ufos + r.p().kills_mines + r.p().kills_sharks + r.p().kills_jellyfishes +
                  r.p().kills_drills,
              0)
        << "gone without a trace";
  }
}

TEST(EnemySpawner, TheStartPhaseSendsTwoAirTrailsABatchAndLastsLonger) {
  spawner_scene r(5, kAirEnd);
  // Set before the spawner is created, because the length of its first phase is drawn on creation.
  r.sched().just_started = 1;
  auto& sp = r.w().create<enemy_air_spawner>(0, 0);
  using A = T<enemy_air_spawner>;
  double phase = left(sp, A::phase_end);
  EXPECT_GE(phase, 180);
  EXPECT_LE(phase, 240);
  // Stops short of the phase's end, so all that is counted belongs to the start phase: trails in
  // pairs and no pickup.
  r.run(static_cast<int>(phase) - 1);
  EXPECT_EQ(r.of("pickup").size(), 0u);
  size_t trails = r.of("pickup_scrap_air_spawner").size();
  EXPECT_GE(trails, 4u);
  EXPECT_EQ(trails % 2, 0u) << "two a batch";
  r.sched().just_started = 0;
  // The same spawner made outside the start phase gets at most 180 frames, which is where the
  // range of the longer phase begins.
  EXPECT_LE(r.w().create<enemy_air_spawner>(0, 0).timers.get(A::phase_end), 180);
}

TEST(EnemySpawner, BalloonsComeInTheirMissionUntilItIsCompleted) {
  spawner_scene r(3, kAirEnd, mission_balloons);
  r.s().mission_current = mission_balloons;
  auto& sp = r.w().create<enemy_air_spawner>(0, 0);
  using A = T<enemy_air_spawner>;
  double first = left(sp, A::balloon);
  EXPECT_GE(first, 45);
  EXPECT_LE(first, 90);
  r.run(900);
  std::vector<spawned> b = r.of("pickup_balloon");
  // With at most 90 frames between balloons, 900 frames hold at least eight even when the first
  // comes late.
  ASSERT_GE(b.size(), 8u);
  for (size_t i = 1; i < b.size(); ++i) {
    EXPECT_GE(b[i].frame - b[i - 1].frame, 30);
    EXPECT_LE(b[i].frame - b[i - 1].frame, 90);
    EXPECT_GE(b[i].y, 170);
    EXPECT_LT(b[i].y, 570);
  }
  EXPECT_TRUE(sp.bara_pengar == bara_pengar_state::enemies || sp.bara_pengar == bara_pengar_state::pickups);
  // The mission number moving past the balloons stops them, although mission_current still names
  // that mission.
  r.s().mission = mission_balloons + 1;
  r.made.clear();
  r.run(300);
  EXPECT_EQ(r.of("pickup_balloon").size(), 0u);
  // Outside the mission none come at all.
  spawner_scene other(3, kAirEnd, mission_balloons);
  // Here mission is the balloon mission but mission_current is not set to it, and that is enough
  // to keep them away.
  other.w().create<enemy_air_spawner>(0, 0);
  other.run(300);
  EXPECT_EQ(other.of("pickup_balloon").size(), 0u);
}

TEST(EnemySpawner, InTheBossFightTheWaterSendsOnlyEnemiesAndNeverLeavesItsEnemyPhase) {
  spawner_scene r(9, kWaterEnd);
  r.s().mission_current = mission_final;
  // A distance of 2 means that the boss fight has begun; the spawner is created after it and so
  // starts under the boss rules.
  r.w().create<meter_final>(0, 0).distance_reached = 2;
  auto& sp = r.w().create<enemy_water_spawner>(0, 0);
  bool left_enemies = false, entered = false;
  // Stays just below the 300 frames after which the water spawner leaves in a boss fight, so the
  // reference remains valid.
  for (int f = 0; f < 298; ++f) {
    r.step();
    if (sp.bara_pengar == bara_pengar_state::enemies) entered = true;
    // A pickup state counts only after the enemy phase was entered, because the spawner may begin
    // with pickups.
    if (entered && sp.bara_pengar == bara_pengar_state::pickups) left_enemies = true;
  }
  EXPECT_TRUE(entered);
  EXPECT_FALSE(left_enemies);
  EXPECT_FALSE(sp.timers.running(T<enemy_water_spawner>::phase_end));
  EXPECT_EQ(r.of("pickup").size() + r.of("pickup_scrap_water_spawner").size(), 0u);
  EXPECT_GT(r.of("enemy_jellyfish").size() + r.of("enemy_shark").size(), 0u);
}

// ---- trails

template <class Trail>
Trail& trail_at(spawner_scene& r, double x, double y, double curve) {
  Trail& t = r.w().create<Trail>(x, y);
  // Fixes the curve and stops the timer that would draw a new one, so the path of the trail is
  // known in advance.
  t.random_curve = curve;
  t.timers.stop(Trail::timer::new_curve);
  return t;
}

TEST(ScrapTrail, OnePieceAStepEveryPieceInTheBand) {
  struct Case {
    int band;
    double y, curve;
  };
  // Several rows start within 10 of a bound and curve towards it, so an unchecked path would leave
  // the band in the first steps.
  for (Case c : {Case{0, 300, 0}, Case{0, 530, 50}, Case{0, 170, -50}, Case{1, 1050, 40}, Case{1, 710, -45},
                 Case{2, 1580, 50}, Case{2, 1195, -50}, Case{2, 1400, 20}}) {
    SCOPED_TRACE(::testing::Message() << c.band << " " << c.y << " " << c.curve);
    spawner_scene r;
    const double tops[] = {160, 700, 1192}, bottoms[] = {540, 1060, 1582};
    int life = 0;
    // The trail types have separate timer enums, so the enum is taken from the type of the
    // argument, with its reference stripped. The life is read before any frame runs, while the
    // timer still holds its full value.
    auto life_of = [](auto& t) { return static_cast<int>(t.timers.get(std::decay_t<decltype(t)>::timer::end_of_trail)); };
    if (c.band == 0) life = life_of(trail_at<pickup_scrap_air_spawner>(r, 1400, c.y, c.curve));
    if (c.band == 1) life = life_of(trail_at<pickup_scrap_water_spawner>(r, 1400, c.y, c.curve));
    if (c.band == 2) life = life_of(trail_at<pickup_scrap_dirt_spawner>(r, 1400, c.y, c.curve));
    EXPECT_GE(life, 5);
    EXPECT_LE(life, 8);
    // A life of n ends in frame n + 1, the removal frame, in which no piece is made. One more
    // frame shows that nothing comes after it.
    r.run(life + 2);
    std::vector<spawned> pieces = r.of("pickup_scrap");
    EXPECT_EQ(pieces.size(), static_cast<size_t>(life)) << "one a step, the last in its removal frame not";
    for (const spawned& p : pieces) {
      EXPECT_GE(p.y, tops[c.band]);
      EXPECT_LE(p.y, bottoms[c.band]);
    }
  }
}

TEST(ScrapTrail, ATrailThatReachesABoundRunsAlongIt) {
  spawner_scene r;
  trail_at<pickup_scrap_air_spawner>(r, 1400, 530, 50).timers.set(pickup_scrap_air_spawner::timer::end_of_trail, 8);
  r.run(9);
  std::vector<spawned> pieces = r.of("pickup_scrap");
  ASSERT_EQ(pieces.size(), 8u);
  // The first piece lies at the starting height, since the trail drops it before it curves. From
  // the second on the path is held at the lower bound of 540.
  EXPECT_EQ(pieces[0].y, 530);
  for (size_t i = 1; i < pieces.size(); ++i) EXPECT_EQ(pieces[i].y, 540) << i;
  EXPECT_EQ(r.w().count<pickup_scrap>(), 8) << "a straight run keeps every piece";
}

TEST(ScrapTrail, AStraightTrailKeepsEveryPiece) {
  spawner_scene r;
  trail_at<pickup_scrap_water_spawner>(r, 1400, 880, 0).timers.set(pickup_scrap_water_spawner::timer::end_of_trail, 8);
  r.run(12);
  EXPECT_EQ(r.of("pickup_scrap").size(), 8u);
  // Made and still present are two different things: pieces too close together would remove one
  // another, so the count in the world is checked too.
  EXPECT_EQ(r.w().count<pickup_scrap>(), 8);
}

TEST(ScrapTrail, ASparkOrBeamStopsItAlsoWhilePausedAnEndBallDoesNot) {
  struct Case {
    const char* part;
    bool paused, stops;
  };
  for (Case c : {Case{"laserball_up_spark", false, true}, Case{"laserball_down_spark", true, true},
                 Case{"laserball_laser_long", false, true}, Case{"laserball_laser", true, true},
                 Case{"laserball_laser_medium", false, true}, Case{"laserball_up", false, false},
                 Case{"laserball_down", true, false}}) {
    SCOPED_TRACE(::testing::Message() << c.part << (c.paused ? " paused" : ""));
    spawner_scene r;
    if (c.paused) r.toggle_pause();
    auto& t = trail_at<pickup_scrap_air_spawner>(r, 1400, 300, 0);
    // With 8 steps to live the trail cannot end by itself in the single frame below, so if it is
    // gone the part has stopped it.
    t.timers.set(pickup_scrap_air_spawner::timer::end_of_trail, 8);
    rt::World& w = r.w();
    std::string p = c.part;
    // The part stands where the trail runs next frame.
    double x = c.paused ? 1400 : 1464, y = 300;
    if (p == "laserball_up_spark") w.create<laserball_up_spark>(x, y - 40);
    if (p == "laserball_down_spark") w.create<laserball_down_spark>(x, y + 40);
    if (p == "laserball_laser_long") w.create<laserball_laser_long>(x, y);
    if (p == "laserball_laser") w.create<laserball_laser>(x, y);
    if (p == "laserball_laser_medium") w.create<laserball_laser_medium>(x, y);
    if (p == "laserball_up") w.create<laserball_up>(x, y);
    if (p == "laserball_down") w.create<laserball_down>(x, y);
    rt::Serial id = t.serial();
    r.step();
    EXPECT_EQ(r.exists(id), !c.stops);
  }
}

// ---- the spawn-overlap window

TEST(SpawnOverlap, OnAGatePartScrapStaysAPickupOrBalloonGoes) {
  spawner_scene r;
  rt::World& w = r.w();
  // Without scrolling the positions below stay true, and the gate and the collectibles keep
  // touching.
  r.s().meny_hastighet = 0;  // the world stands still
  r.step();
  // The water gate's beam runs from about 727 to 1033.
  w.create<laserball_laser_medium>(600, 880);
  // All three are placed within the beam's reach, so what differs between them is their kind.
  // Serials are kept because two of the three are removed.
  rt::Serial s = w.create<pickup_scrap>(600, 880).serial();
  rt::Serial p = w.create<pickup>(600, 760).serial();
  rt::Serial b = w.create<pickup_balloon>(600, 990).serial();
  r.step();
  EXPECT_TRUE(r.exists(s));
  EXPECT_FALSE(r.exists(p));
  EXPECT_FALSE(r.exists(b));
  // Once settled they pass the gate unharmed.
  auto& p2 = w.create<pickup>(900, 300);
  r.run(3);
  // Moved by hand to the very place where the new pickup was removed, so its age is what makes the
  // difference.
  p2.x = 600, p2.y = 760;
  r.step();
  EXPECT_TRUE(r.exists(p2));
}

TEST(SpawnOverlap, OfTwoNewCollectiblesThatTouchOneStays) {
  struct Case {
    const char* first;
    const char* second;
    const char* stays;
  };
  // A balloon beats a pickup and a pickup beats scrap. Pickup and scrap are tried in both orders
  // to show that the kind decides and not which was made first.
  for (Case c : {Case{"scrap", "scrap", "first"}, Case{"pickup", "scrap", "pickup"}, Case{"scrap", "pickup", "pickup"},
                 Case{"pickup", "pickup", "first"}, Case{"balloon", "scrap", "balloon"},
                 Case{"balloon", "pickup", "balloon"}}) {
    SCOPED_TRACE(::testing::Message() << c.first << " then " << c.second);
    spawner_scene r;
    rt::World& w = r.w();
    // The return type is written out because the branches return references to different types.
    auto make = [&](std::string t, double x) -> rt::Instance& {
      if (t == "scrap") return w.create<pickup_scrap>(x, 300);
      if (t == "pickup") return w.create<pickup>(x, 300);
      return w.create<pickup_balloon>(x, 300);
    };
    rt::Serial a = make(c.first, 700).serial();
    rt::Serial b = make(c.second, 705).serial();
    r.run(3);
    std::string stays = c.stays;
    bool a_stays = r.exists(a), b_stays = r.exists(b);
    // True when one of the two is left, so it fails both when neither is removed and when they
    // remove each other.
    EXPECT_NE(a_stays, b_stays) << "exactly one stays";
    // For two of the same kind the name cannot tell them apart, so the kind is compared only in
    // the mixed cases.
    if (stays != "first") {
      EXPECT_EQ(a_stays ? c.first : c.second, stays);
    }
  }
}

}  // namespace
}  // namespace game
