/*
 * Runs the run's sequence of media as a chain of timers. A start timer makes the medium's enemy
 * spawner and arms its end timer; segment_end then clears that medium, picks the next one and arms
 * the gates and the next start. The two barriers follow along: in the air only the surface one
 * grows, underground only the ground one, in the water both. How long ago each medium was visited
 * is kept in the shared State, which on_create only adjusts.
 */
#include "hazards/obsticle_spawner.hpp"

#include <string_view>

#include "core/base/save.hpp"
#include "hazards/arrow_signs.hpp"
#include "hazards/enemy_spawners.hpp"
#include "hazards/laser_gates.hpp"
#include "hazards/scrap_trail_spawners.hpp"
#include "hazards/tubes.hpp"
#include "missions/meter_final.hpp"
#include "player/player.hpp"

namespace game {

namespace {

// Missions are numbered from 1 in the order of kMissionNames, which leaves 0 for a name that is
// not in the list.
constexpr int mission_number(std::string_view name) {
  for (size_t i = 0; i < kMissionNames.size(); ++i)
    if (kMissionNames[i] == name) return static_cast<int>(i) + 1;
  return 0;
}
constexpr int mission_sharkattack = mission_number("sharkattack");
constexpr int mission_tunneling = mission_number("tunneling");
// next_medium compares mission_current with these numbers, so a renamed or reordered list stops
// the build here instead of silently changing a mission's route.
static_assert(mission_sharkattack == 3 && mission_tunneling == 4);

// Where a change puts its arrow signs: two in the band left at x 1880 and
// 2180; a change through water adds two in the water band, 100 frames of
// ground travel further right.
constexpr double kArrowX1 = 1880, kArrowX2 = 2180;
constexpr double kArrowAirY = 400, kArrowWaterY = 880, kArrowGroundY = 1364;
// This is 80 pixels right of kGateX, so a barrier restarted together with a gate begins just
// behind it.
constexpr double kRestartX = 1440;

template <class Arrow>
void arrow_pair(rt::World& w, double y, double shift = 0) {
  w.create<Arrow>(kArrowX1 + shift, y);
  w.create<Arrow>(kArrowX2 + shift, y);
}

// How many medium changes ago the run was last in medium m (0 while in it); the
// underground's count is `since_dirt`.
double& counter_of(State& s, medium m) {
  switch (m) {
    case medium::air:
      return s.since_air;
    case medium::water:
      return s.since_water;
    case medium::underground:
      break;
  }
  return s.since_dirt;
}

}  // namespace

void obsticle_spawner::on_create() {
  State& s = g();
  rt::World& w = world();
  rt::Random& r = w.rng();
  join_pause(*this, *this);
  since_pickup0 = since_pickup1 = since_pickup2 = since_pickup3 = since_pickup4 = since_pickup5 = 0;
  since_pickup_rod = since_pickup_boot_left = since_pickup_boot_right = 0;
  // A run starts in the air; the other media keep their counts, at least 1.
  s.since_air = 0;
  // A count of 0 means the run is in that medium now, and only the air may hold that here.
  if (s.since_water == 0) s.since_water = 1;
  if (s.since_dirt == 0) s.since_dirt = 1;
  just_started = just_started_state::starting;
  tube_on = tube_state::growing;
  tube_sub_on = tube_state::closing;
  w.create<tube_start>(w.view().w + 100, kSurfaceLine);
  // With the tutorial the first spawner and the end of the start phase come 100 frames later, and
  // the first air segment lasts 1000 to 1240 frames instead of 600 to 840.
  if (s.visa_tutorial == 0) {
    timers.set(timer::air_end, 600 + r.irandom(240));
    timers.set(timer::start_phase_end, 300);
    timers.set(timer::first_air_spawner, 30);
  } else {
    // The tutorial holds these three while it runs (held_by_tutorial).
    timers.set(timer::air_end, 1000 + r.irandom(240));
    timers.set(timer::start_phase_end, 400);
    timers.set(timer::first_air_spawner, 130);
  }
}

bool obsticle_spawner::machine_hit() const {
  // No machine counts as one not yet hit.
  return world().value_of<player>(&player::dying, dying_state::alive) != dying_state::alive;
}

// Holds only between the tracker's signal and begin_boss_fight, which turns the 1 into a 2.
// Meanwhile next_medium leads to the water from either other medium.
bool obsticle_spawner::boss_signalled() const {
  return g().mission_current == mission_final && distance_reached(world()) == 1;
}

// Only sets the flag, whereas restart_barrier also has to make a new start piece at the right.
void obsticle_spawner::stop_barrier(bool ground) { (ground ? tube_sub_on : tube_on) = tube_state::closing; }

void obsticle_spawner::restart_barrier(bool ground) {
  rt::World& w = world();
  if (ground) {
    tube_sub_on = tube_state::growing;
    w.create<tube_sub_start>(kRestartX, kGroundLine);
  } else {
    tube_on = tube_state::growing;
    w.create<tube_start>(kRestartX, kSurfaceLine);
  }
}

// Sets two trail spawners 50 to 250 pixels beyond the view's right edge, each at its own random
// height within the given band.
void obsticle_spawner::trails(medium m) {
  rt::World& w = world();
  rt::Random& r = w.rng();
  double vw = w.view().w;
  for (int i = 0; i < 2; ++i) {
    double x = vw + 50 + r.random(200);
    switch (m) {
      case medium::air:
        w.create<pickup_scrap_air_spawner>(x, 160 + r.random(380));
        break;
      case medium::water:
        w.create<pickup_scrap_water_spawner>(x, 700 + r.random(360));
        break;
      case medium::underground:
        w.create<pickup_scrap_dirt_spawner>(x, 1192 + r.irandom(390));
        break;
    }
  }
}

// The segment lasts 360 to 840 frames. The spawner type and the end timer must belong to the same
// medium, because segment_end removes the spawner by its type.
template <class Spawner>
void obsticle_spawner::open_segment(timer end) {
  rt::World& w = world();
  w.create<Spawner>(0, 0);
  timers.set(end, 360 + w.rng().irandom(480));
}

// Forced choices come first, then a medium whose count has reached 3, then an even draw between
// the two others. It reads the counts as they stood during the segment, so segment_end must call
// it before updating them.
medium obsticle_spawner::next_medium(medium from) {
  State& s = g();
  rt::Random& r = world().rng();
  switch (from) {
    case medium::air:
      if (boss_signalled()) return medium::water;
      // Until water_start clears first_run, the air is followed by the water, whatever the mission
      // or the counts say.
      if (s.first_run == 1) return medium::water;
      if (s.mission_current == mission_sharkattack) return medium::water;
      if (s.mission_current == mission_tunneling) return medium::underground;
      if (s.since_water >= 3) return medium::water;
      if (s.since_dirt >= 3) return medium::underground;
      return r.chance(2) ? medium::underground : medium::water;
    case medium::water:
      if (s.since_dirt >= 3) return medium::underground;
      if (s.since_air >= 3) return medium::air;
      return r.chance(2) ? medium::underground : medium::air;
    case medium::underground:
      break;
  }
  if (boss_signalled()) return medium::water;
  if (s.since_air >= 3) return medium::air;
  if (s.since_water >= 3) return medium::water;
  return r.chance(2) ? medium::air : medium::water;
}

void obsticle_spawner::segment_end(medium from) {
  State& s = g();
  rt::World& w = world();
  double h7 = s.hastighet7;  // the ground's scroll speed

  // What the medium being left does.
  switch (from) {
    case medium::air:
      trails(medium::air);
      arrow_pair<arrow_down>(w, kArrowAirY);
      w.destroy_all<enemy_air_spawner>();
      stop_barrier(false);
      timers.set(timer::air_gate, 100);
      break;
    // Returning before the removal below keeps the water spawner, which has yet to start the fight
    // if the signal has only just come. No further timer is armed, so the schedule ends here.
    case medium::water:
      // The boss fight has begun or is about to: the water stays.
      if (s.mission_current == mission_final && distance_reached(w) > 0) return;
      trails(medium::water);
      w.destroy_all<enemy_water_spawner>();
      timers.set(timer::water_gate, 99);
      break;
    case medium::underground:
      w.destroy_all<enemy_drill_spawner>();
      stop_barrier(true);
      trails(medium::underground);
      arrow_pair<arrow_up>(w, kArrowGroundY);
      timers.set(timer::underground_gate, 99);
      break;
  }

  medium to = next_medium(from);
  medium third = medium::air;
  for (medium m : {medium::air, medium::water, medium::underground})
    if (m != from && m != to) third = m;
  // From a run's start with air 0, water 1, underground 1, going to the water gives 1, 0, 2 and
  // back to the air 0, 1, 3; the next change then has to lead underground.
  counter_of(s, to) = 0;
  counter_of(s, from) = 1;
  counter_of(s, third) += 1;

  // Arming the change.
  if (from == medium::air && to == medium::water) {
    // The ground barrier was idle in the air and starts at once; the surface one returns with the
    // air gate.
    restart_barrier(true);
    timers.set(timer::water_start_from_air, 100);
  } else if (from == medium::air && to == medium::underground) {
    // The scroll speed is negative, so the shift points right: at -5 it is 500, which puts the
    // signs at 2380 and 2680.
    arrow_pair<arrow_down>(w, kArrowWaterY, -100 * h7);
    // The water gate must fire one frame before the next segment starts. That start stops the
    // barrier the new medium does without, and a gate firing after it would find that barrier
    // closing and restart it. The 99 and 100 of a change out of the water keep the same order.
    timers.set(timer::water_gate, 199);
    timers.set(timer::underground_start, 200);
  } else if (from == medium::water && to == medium::air) {
    stop_barrier(false);
    arrow_pair<arrow_up>(w, kArrowWaterY);
    timers.set(timer::air_start, 100);
  } else if (from == medium::water && to == medium::underground) {
    stop_barrier(true);
    arrow_pair<arrow_down>(w, kArrowWaterY);
    timers.set(timer::underground_start, 100);
  } else if (from == medium::underground && to == medium::water) {
    restart_barrier(false);
    timers.set(timer::water_start_from_underground, 100);
  } else if (from == medium::underground && to == medium::air) {
    arrow_pair<arrow_up>(w, kArrowWaterY, -100 * h7);
    // The water is only crossed here, so its gate follows 100 frames after the underground's own
    // at 99.
    timers.set(timer::water_gate, 199);
    timers.set(timer::air_start, 200);
  }
}

void obsticle_spawner::water_start(bool from_air) {
  State& s = g();
  rt::World& w = world();
  // The flag is saved as 0 only on arrival from the air, the one route that next_medium forces on
  // a first run.
  if (from_air && s.first_run == 1) save_setting(s, &State::first_run, "tutorial", "water_only_on", 0);
  if (begin_boss_fight(w)) {
    // The boss water has no end.
    w.create<enemy_water_spawner>(0, 0);
    return;
  }
  open_segment<enemy_water_spawner>(timer::water_end);
}

void obsticle_spawner::on_timer(int k) {
  rt::World& w = world();
  const timer t = static_cast<timer>(k);
  // The start phase runs on after a fatal hit.
  switch (t) {
    case timer::first_air_spawner:
      w.create<enemy_air_spawner>(0, 0);
      return;
    case timer::start_phase_end:
      just_started = just_started_state::under_way;
      return;
    default:
      break;
  }
  // From the fatal hit on the schedule stands still.
  if (machine_hit()) return;
  switch (t) {
    case timer::air_start:
      // The ground barrier has no place in an air segment; underground_start does the same to the
      // surface one.
      stop_barrier(true);
      open_segment<enemy_air_spawner>(timer::air_end);
      break;
    case timer::air_end:
      segment_end(medium::air);
      break;
    case timer::water_start_from_air:
      water_start(true);
      break;
    case timer::water_end:
      segment_end(medium::water);
      break;
    case timer::underground_start:
      stop_barrier(false);
      open_segment<enemy_drill_spawner>(timer::underground_end);
      break;
    case timer::underground_end:
      segment_end(medium::underground);
      break;
    case timer::water_start_from_underground:
      water_start(false);
      break;
    case timer::air_gate:
      restart_barrier(false);
      create_laser_gate(w, gate_band::air);
      break;
    case timer::water_gate: {  // whichever barrier is stopped restarts
      // On the way from the air to the underground only the ground barrier is still closing at
      // frame 199, as the air gate restarted the surface one at frame 100.
      bool surface = tube_on == tube_state::closing, ground = tube_sub_on == tube_state::closing;
      if (surface) restart_barrier(false);
      if (ground) restart_barrier(true);
      create_laser_gate(w, gate_band::water);
      break;
    }
    case timer::underground_gate:
      restart_barrier(true);
      create_laser_gate(w, gate_band::underground);
      break;
    // Both have already returned from the first switch.
    case timer::first_air_spawner:
    case timer::start_phase_end:
      break;
  }
}

}  // namespace game
