/*
 * Runs the air, water and underground spawners, which share one timer-driven cycle and differ only
 * in their medium_rules. A spawner starts in a pickup phase, sending batches of pickups and scrap
 * trails, and phase_end then switches it back and forth between that and an enemy phase in which
 * each enemy timer re-arms itself. `bara_pengar` holds the current phase and decides whether a
 * timer may be armed again. The boss fight breaks the cycle for the water spawner alone: batches
 * stop, the next phase end brings enemies without a further switch, and the leave timer removes
 * it.
 */
#include "hazards/enemy_spawners.hpp"

#include "hazards/boss_spawner.hpp"
#include "hazards/enemies.hpp"
#include "hazards/obsticle_spawner.hpp"
#include "hazards/pickup.hpp"
#include "hazards/pickup_balloon.hpp"
#include "hazards/scrap_trail_spawners.hpp"
#include "missions/meter_final.hpp"
#include "player/player.hpp"

namespace game {

// Starts the fight once: `distance_reached` must be exactly 1, and moving it to 2 makes later
// calls return false. The value 2 then also serves as the mark that the fight is on, which
// in_boss_fight and on_create read.
bool begin_boss_fight(rt::World& w) {
  if (state_of(w).mission_current != mission_final) return false;
  meter_final* m = w.first<meter_final>();
  if (!m || m->distance_reached != 1) return false;
  m->distance_reached = 2;
  w.create<boss_spawner>(1400, 90);
  return true;
}

namespace {

// The scheduler's segment end timers, one per medium.
constexpr int kAirSegmentEnd = 1, kWaterSegmentEnd = 3, kUndergroundSegmentEnd = 5;

// Where new things appear: right of the view, within the medium's band.
double beyond_view(rt::World& w) { return w.view().w + 50 + w.rng().random(200); }

// Divides the enemy intervals, so it has to stay above zero.
double pace(rt::World& w) { return state_of(w).hastighet; }
// Looks at `mission`, not at `mission_current`, the one the boss and balloon checks also use.
bool first_mission_open(rt::World& w) { return state_of(w).mission == mission_ufohunt; }

// What sets the three spawners apart. `which` is the enemy timer: the
// medium's first kind (timer 0) or its second (timer 1).
template <class Self>
struct medium_rules;

template <>
struct medium_rules<enemy_air_spawner> {
  using timer = enemy_air_spawner::timer;
  static constexpr int segment_end = kAirSegmentEnd;
  static constexpr long extra_pickup_one_in = 4;
  static constexpr bool two_kinds = true;
  // The first pickup phase lasts 180 to 240 frames when the obstacle scheduler has just started,
  // otherwise 120 to 180.
  static double first_phase(rt::World& w) {
    bool start_phase = w.value_of<obsticle_spawner>(&obsticle_spawner::just_started, 0.0) == 1;
    return (start_phase ? 180 : 120) + w.rng().random(60);
  }
  static void pickup(rt::World& w) {
    // Drawn in its own statement because C++ leaves the order of argument evaluation open; this
    // way x always takes its random numbers before y.
    double x = beyond_view(w);
    w.create<game::pickup>(x, 170 + w.rng().random(400));
  }
  static void trail(rt::World& w) {
    double x = beyond_view(w);
    w.create<pickup_scrap_air_spawner>(x, 160 + w.rng().random(380));
  }
  static void enemy(rt::World& w, timer which) {
    double x = w.view().w + 170;
    if (which == timer::first_enemy) {
      w.create<saucer>(x, 160 + w.rng().random(380));
    } else {
      w.create<mine>(x, 170 + w.rng().random(400));
    }
  }
  // Sparser while the first mission is still to be completed.
  static double first_delay(rt::World& w, timer which) {
    // Holds back only the mine, by at least 60 frames; the saucer comes almost at once either way.
    if (which == timer::second_enemy && first_mission_open(w)) return 60 + w.rng().irandom(9);
    return 1 + w.rng().irandom(9);
  }
  // With the first mission open, saucers come 90 to 210 frames apart and mines 240 to 360,
  // otherwise both 30 to 150. The pace divides the whole sum: at pace 2 the saucer's 90 to 210
  // becomes 45 to 105.
  static double interval(rt::World& w, timer which) {
    double base = 30;
    if (first_mission_open(w)) base = which == timer::first_enemy ? 90 : 240;
    return (base + w.rng().random(120)) / pace(w);
  }
};

template <>
struct medium_rules<enemy_water_spawner> {
  using timer = enemy_water_spawner::timer;
  static constexpr int segment_end = kWaterSegmentEnd;
  static constexpr long extra_pickup_one_in = 3;
  static constexpr bool two_kinds = true;
  static double first_phase(rt::World& w) { return 120 + w.rng().random(60); }
  static void pickup(rt::World& w) {
    double x = beyond_view(w);
    w.create<game::pickup>(x, 700 + w.rng().random(360));
  }
  static void trail(rt::World& w) {
    double x = beyond_view(w);
    w.create<pickup_scrap_water_spawner>(x, 700 + w.rng().random(360));
  }
  static void enemy(rt::World& w, timer which) {
    double vw = w.view().w;
    if (which == timer::first_enemy) {
      w.create<enemy_jellyfish>(vw + 170, 700 + w.rng().random(360));
    } else {
      w.create<enemy_shark>(vw + 370, 700 + w.rng().random(360));
    }
  }
  static double first_delay(rt::World& w, timer which) {
    return which == timer::first_enemy ? 45 + w.rng().irandom(45) : 1 + w.rng().irandom(9);
  }
  // At pace 1 this is 80 to 200 frames for jellyfish and 60 to 260 for sharks.
  static double interval(rt::World& w, timer which) {
    return (which == timer::first_enemy ? 80 + w.rng().random(120) : 60 + w.rng().random(200)) / pace(w);
  }
};

template <>
struct medium_rules<enemy_drill_spawner> {
  using timer = enemy_drill_spawner::timer;
  static constexpr int segment_end = kUndergroundSegmentEnd;
  static constexpr long extra_pickup_one_in = 3;
  // Keeps the second enemy timer from being armed or acted on, which is why the functions below
  // can ignore which timer fired.
  static constexpr bool two_kinds = false;
  static double first_phase(rt::World& w) { return 120 + w.rng().random(60); }
  static void pickup(rt::World& w) {
    double x = beyond_view(w);
    w.create<game::pickup>(x, 1192 + w.rng().irandom(390));
  }
  static void trail(rt::World& w) {
    double x = beyond_view(w);
    w.create<pickup_scrap_dirt_spawner>(x, 1192 + w.rng().irandom(390));
  }
  // Drills come at a fixed x, whatever the view's width, and not once the
  // mission plate is up.
  static void enemy(rt::World& w, timer) {
    // Only the drill is skipped: enemy_due still re-arms the timer. With no player the default 0
    // lets drills come.
    if (w.value_of<player>(&player::dying, 0.0) >= dying_state::plate) return;
    double x = 1200 + w.rng().irandom(200);
    w.create<enemy_drill>(x, 1192 + w.rng().irandom(390));
  }
  static double first_delay(rt::World& w, timer) { return 1 + w.rng().irandom(9); }
  static double interval(rt::World& w, timer) { return (40 + w.rng().irandom(180)) / pace(w); }
};

}  // namespace

template <class Self>
void enemy_spawner<Self>::on_create() {
  rt::World& w = this->world();
  State& s = this->g();
  join_pause(*this, *this);
  if constexpr (std::is_same_v<Self, enemy_water_spawner>) {
    // Made for the boss fight: it goes 300 frames from now.
    if (s.mission_current == mission_final && distance_reached(w) == 2)
      this->timers.set(timer::leave, enemy_water_spawner::kBossFightStay);
  }
  // The spawner opens in the pickup phase, so only the batch and phase timers are armed here; the
  // enemy timers wait for begin_enemy_phase.
  this->timers.set(timer::pickup_batch, 15);
  spawn_pickup = spawn_pickup_state::trail;
  bara_pengar = bara_pengar_state::pickups;
  this->timers.set(timer::phase_end, medium_rules<Self>::first_phase(w));
  if constexpr (std::is_same_v<Self, enemy_air_spawner>) {
    // Both must hold: the balloon mission is the one being played and is still the one to
    // complete. If not, the timer is never armed and this spawner sends no balloons.
    if (s.mission_current == mission_balloons && s.mission == mission_balloons)
      this->timers.set(timer::balloon, 45 + w.rng().random(45));
  }
}

template <class Self>
bool enemy_spawner<Self>::in_boss_fight() const {
  if constexpr (std::is_same_v<Self, enemy_water_spawner>) {
    return this->g().mission_current == mission_final && distance_reached(this->world()) == 2;
  }
  return false;
}

template <class Self>
double enemy_spawner<Self>::segment_left() const {
  const obsticle_spawner* o = this->world().template first<obsticle_spawner>();
  // Without a scheduler the -1 lies under any margin of zero or more, so pickup_batch then sends
  // nothing.
  return o ? o->timers.get(medium_rules<Self>::segment_end) : -1;
}

template <class Self>
void enemy_spawner<Self>::make_pickup() {
  medium_rules<Self>::pickup(this->world());
}

template <class Self>
void enemy_spawner<Self>::make_trail() {
  medium_rules<Self>::trail(this->world());
}

template <class Self>
void enemy_spawner<Self>::pickup_batch() {
  rt::World& w = this->world();
  rt::Random& r = w.rng();
  // Too late in the phase or the segment: this phase sends nothing more.
  if (in_boss_fight()) return;
  // Returning here leaves the batch timer unarmed, so batches stay off until phase_end opens the
  // next pickup phase.
  if (segment_left() <= kBatchMargin || this->timers.get(timer::phase_end) <= kBatchMargin) return;

  bool start_phase = false;
  if constexpr (std::is_same_v<Self, enemy_air_spawner>)
    start_phase = w.value_of<obsticle_spawner>(&obsticle_spawner::just_started, 0.0) == 1;
  if (start_phase) {
    make_trail();
    make_trail();
    spawn_pickup = spawn_pickup_state::trail;
  } else {
    make_pickup();
    // Each of the two draws gives either an extra pickup or a trail, so a batch outside the start
    // phase always holds three things.
    for (int draw = 0; draw < 2; ++draw) {
      if (r.chance(medium_rules<Self>::extra_pickup_one_in)) {
        make_pickup();
        // An extra pickup shortens the phase, at most to its next frame.
        if (this->timers.get(timer::phase_end) > 40) {
          // With 100 frames left, two extra pickups take the phase to 60 and then 20; with 50
          // left, to 10 and then 1.
          this->timers.add(timer::phase_end, -40);
        } else {
          this->timers.set(timer::phase_end, 1);
        }
        spawn_pickup = spawn_pickup_state::pickup;
      } else {
        make_trail();
        spawn_pickup = spawn_pickup_state::trail;
      }
    }
  }
  if (bara_pengar == bara_pengar_state::pickups) {
    // Only the last draw counts: a pickup followed by a trail waits at least 60 frames, a trail
    // followed by a pickup at least 30.
    bool after_pickup = spawn_pickup == spawn_pickup_state::pickup;
    this->timers.set(timer::pickup_batch, (after_pickup ? 30 : 60) + r.irandom(15));
  }
}

template <class Self>
void enemy_spawner<Self>::begin_enemy_phase() {
  rt::World& w = this->world();
  bara_pengar = bara_pengar_state::enemies;
  this->timers.set(timer::first_enemy, medium_rules<Self>::first_delay(w, timer::first_enemy));
  if (medium_rules<Self>::two_kinds)
    this->timers.set(timer::second_enemy, medium_rules<Self>::first_delay(w, timer::second_enemy));
  // Ends the batch chain; a batch still pending would otherwise send pickups into the enemy phase.
  this->timers.stop(timer::pickup_batch);
}

template <class Self>
void enemy_spawner<Self>::phase_end() {
  rt::Random& r = this->world().rng();
  // Checked before the phase, so it holds whichever phase the fight broke into. Because phase_end
  // is not armed again, the enemy timers keep re-arming until the spawner leaves.
  if (in_boss_fight()) {
    // The boss fight: enemies for good, and no phase ends any more.
    begin_enemy_phase();
    return;
  }
  if (bara_pengar == bara_pengar_state::pickups) {
    begin_enemy_phase();
    // Enemy phases last 120 to 360 frames, the later pickup phases 90 to 210 before extra pickups
    // shorten them.
    this->timers.set(timer::phase_end, 120 + r.random(240));
  } else {
    bara_pengar = bara_pengar_state::pickups;
    // An enemy already due would otherwise still appear in the pickup phase.
    this->timers.stop(timer::first_enemy);
    this->timers.stop(timer::second_enemy);
    this->timers.set(timer::pickup_batch, 5);
    this->timers.set(timer::phase_end, 90 + r.random(120));
  }
}

template <class Self>
void enemy_spawner<Self>::enemy_due(timer which) {
  rt::World& w = this->world();
  medium_rules<Self>::enemy(w, which);
  // The interval is drawn anew each time, so a change of pace takes effect from the next enemy on.
  if (bara_pengar == bara_pengar_state::enemies) this->timers.set(which, medium_rules<Self>::interval(w, which));
}

template <class Self>
void enemy_spawner<Self>::on_timer(int k) {
  rt::World& w = this->world();
  State& s = this->g();
  switch (static_cast<timer>(k)) {
    case timer::first_enemy:
      enemy_due(timer::first_enemy);
      break;
    case timer::second_enemy:
      if (medium_rules<Self>::two_kinds) enemy_due(timer::second_enemy);
      break;
    case timer::leave:
      this->destroy();
      break;
    case timer::pickup_batch:
      pickup_batch();
      break;
    case timer::phase_end:
      phase_end();
      break;
    case timer::balloon:
      // Balloons in both phases, until the mission is completed.
      if (s.mission_current == mission_balloons && s.mission == mission_balloons) {
        rt::Random& r = w.rng();
        // Re-armed only inside the check: the first time it fails, the balloons end for this
        // spawner.
        this->timers.set(timer::balloon, 30 + r.random(60));
        double x = beyond_view(w);
        w.create<pickup_balloon>(x, 170 + r.random(400));
      }
      break;
  }
}

// Runs while paused too: the boss may be signalled in the frame the game
// pauses, and the fight must begin either way.
void enemy_water_spawner::on_step() {
  // The call returns true only on the step that starts the fight, so the stay is set once and not
  // pushed back every frame. A water spawner made after that gets its stay in on_create.
  if (begin_boss_fight(world())) timers.set(timer::leave, kBossFightStay);
}

// The template bodies are defined here, so a new spawner type needs both its medium_rules above
// and a line here.
template class enemy_spawner<enemy_air_spawner>;
template class enemy_spawner<enemy_water_spawner>;
template class enemy_spawner<enemy_drill_spawner>;

}  // namespace game
