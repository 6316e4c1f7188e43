/*
 * Holds what the distance meters share outside their template, the drone launch of the
 * surveillance meter, and the airwaves clock. A meter asks meter_counts in each step and draws
 * through draw_meter; the clock runs on its own timer, which each tick sets again.
 */
#include "missions/meters.hpp"

#include <cmath>

#include "player/gadget_drone.hpp"

namespace game {

namespace {

// The medium lines: the water surface and the ground line.
constexpr double kSurface = 640, kGround = 1124;
// The drone leaves from a little behind and above the machine.
constexpr double kDroneBehind = 25, kDroneAbove = 15;

}  // namespace

bool meter_counts(rt::World& w, medium_test where) {
  const player* p = run_machine(w);
  if (!p || p->dying >= dying_state::plate) return false;
  switch (where) {
    case medium_test::air: return p->y < kSurface;
    // Strict at both ends, so a machine resting exactly on a line counts for neither side.
    case medium_test::water: return p->y > kSurface && p->y < kGround;
    case medium_test::underground: return p->y > kGround;
    case medium_test::anywhere: return true;
  }
  return false;
}

void draw_meter(rt::Draw& d, rt::World& w, const meter_rule& r, const goal::extent& room, double count) {
  if (!goal_shown(w)) return;
  const State& s = state_of(w);
  double vw = w.view().w, vh = w.view().h;
  if (!r.silhouette) {
    goal::draw_number(d, w.assets(), s, vw, vh, count);
    return;
  }
  goal::draw_count(d, w.assets(), s, vw, vh, {goal::machine(r.form), room, goal::kMachineLine, goal::kBlack}, count,
                   r.target);
}

bool meter_surveillance::may_complete() const {
  const player* p = world().first<player>();
  return p && p->y < kLaunchAbove;
}

void meter_surveillance::completed() {
  launch_drone = launch_drone_state::launched;
  // Relies on may_complete() having found the player earlier in the same step.
  const player* p = world().first<player>();
  world().create<gadget_drone>(p->x - kDroneBehind, p->y - kDroneAbove);
}

// ---- the airwaves clock ----

void timer::on_create() {
  join_pause(*this, *this);
  time = kSeconds;
  show_time();
  timers.set(clock::tick, kTick);
}

void timer::on_timer(int k) {
  switch (static_cast<clock>(k)) {
    case clock::tick:
      tick();
      break;
    case clock::removal:
      destroy();
      break;
  }
}

void timer::tick() {
  rt::World& w = world();
  if (time > 0) {
    // A fatal hit stops the clock for good.
    if (w.value_of<player>(&player::dying, dying_state::alive) != dying_state::alive) return;
    // The tick that takes 1 to 0 asks for the next one after a single frame. From 73 that makes 73
    // ticks of 30 frames, and completion at frame 2191.
    timers.set(clock::tick, time == 1 ? 1 : kTick);
    time -= 1;
    show_time();
    return;
  }
  complete_mission(w, kMission);
  timers.set(clock::removal, 29);
}

void timer::show_time() {
  // 73 splits into 1 minute and 13 seconds.
  time_minutes = std::floor(time / 60);
  time_seconds = time - time_minutes * 60;
}

void timer::on_draw_screen(rt::Draw& d) {
  rt::World& w = world();
  if (g().pause != pause_state::running) return;
  if (w.value_of<player>(&player::dying, dying_state::alive) != dying_state::alive) return;
  goal::draw_clock(d, w.assets(), g(), w.view().w, w.view().h, time);
}

}  // namespace game
