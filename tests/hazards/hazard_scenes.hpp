// Helpers for the run-hazard scenario tests: a launch with the tutorial off
// that starts a run as the play button does, a log of the scheduler's
// creations frame by frame, and the machine parked out of the gates' way.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/master.hpp"
#include "core/menu_button_pause.hpp"
#include "game_fixture.hpp"
#include "hazards/obsticle_spawner.hpp"
#include "hazards/tubes.hpp"
#include "player/player.hpp"

namespace game::testing {

// One creation seen after a frame: the type, the frame it was made in and
// where it stood at that frame's end.
struct made {
  std::string type;
  int frame;
  double x, y;
  friend bool operator==(const made& a, const made& b) {
    return a.type == b.type && a.frame == b.frame && a.x == b.x && a.y == b.y;
  }
  friend std::ostream& operator<<(std::ostream& o, const made& m) {
    return o << m.type << "@" << m.frame << "(" << m.x << ", " << m.y << ")";
  }
};

using sched_timer = obsticle_spawner::timer;

inline bool is_trail(const std::string& t) { return t.rfind("pickup_scrap_", 0) == 0; }

// The types whose creation the scheduler decides.
inline bool scheduled_type(const std::string& t) {
  static const std::set<std::string> names{
      "arrow_down", "arrow_up", "laserball_up", "laserball_up_spark", "laserball_down", "laserball_down_spark",
      "laserball_laser_long", "laserball_laser_medium", "laserball_laser", "tube_start", "tube_sub_start",
      "enemy_air_spawner", "enemy_water_spawner", "enemy_drill_spawner", "boss_spawner",
      "pickup_scrap_air_spawner", "pickup_scrap_water_spawner", "pickup_scrap_dirt_spawner"};
  return names.count(t) > 0;
}

// Opens both barriers for good until the scheduler restarts one: for
// scenes that fly the machine freely between the media.
inline void clear_barriers(rt::World& w) {
  w.each<obsticle_spawner>([](obsticle_spawner& o) { o.tube_on = o.tube_sub_on = tube_state::closing; });
  w.destroy_all<tube_start>(), w.destroy_all<tube1>(), w.destroy_all<tube2>(), w.destroy_all<tube_end>();
  w.destroy_all<tube_sub_start>(), w.destroy_all<tube_sub1>(), w.destroy_all<tube_sub2>();
  w.destroy_all<tube_sub_end>();
}

// Where a parked machine waits: left of everything that scrolls, and of
// every saucer's beam, which may fall 50 frames along with its saucer.
inline constexpr double kParkedX = -3000;

struct run_scene {
  Launch l;
  int created = -1;  // the room frame the scheduler was made in
  bool park = true;  // keep the machine at kParkedX
  std::set<rt::Serial> known;
  std::vector<made> log;

  // "water_only_on" as given; the tutorial is off.
  explicit run_scene(double water_only_on = 0, std::uint64_t seed = 7, rt::Size display = {1280, 720})
      : l(config(seed, display)) {
    l.file("settings.ini", "[tutorial]\ntutorial_on=0\nwater_only_on=" + std::to_string(static_cast<int>(water_only_on)) +
                               "\n");
    l.start();
    l.h->run(100);
    scan();
    log.clear();
  }
  static rt::headless::HarnessConfig config(std::uint64_t seed, rt::Size display) {
    rt::headless::HarnessConfig c;
    c.seed = seed;
    c.display = display;
    return c;
  }

  rt::World& w() { return l.w(); }
  State& s() { return l.s(); }
  obsticle_spawner& sched() { return *w().first<obsticle_spawner>(); }

  // The play button's start of the take-off.
  void take_off() {
    master* m = w().first<master>();
    ASSERT_NE(m, nullptr);
    m->start = takeoff_state::driving;
    created = w().room_frame();
    w().create<obsticle_spawner>(0, 0);
    m->timers.set(master::timer::exhaust, 1);
    scan_frame(created);
  }
  // The frame in which timer k of the scheduler fires.
  int due(sched_timer k) { return w().room_frame() + static_cast<int>(sched().timers.get(k)); }

  // Where each trail spawner was made: its bending path may carry it out of
  // its band by the end of its first frame, until its next step holds it in.
  std::vector<made> trail_starts;

  void scan_frame(int frame) {
    w().each_instance([&](rt::Instance& i) {
      if (!known.insert(i.serial()).second) return;
      if (scheduled_type(i.type_name())) log.push_back({i.type_name(), frame, i.x, i.y});
      if (is_trail(i.type_name())) trail_starts.push_back({i.type_name(), frame, i.x - i.hspeed, i.y - i.vspeed});
    });
  }
  void scan() { scan_frame(w().room_frame() - 1); }
  void step() {
    l.h->run(1);
    scan();
    if (park)
      if (player* p = w().first<player>()) p->x = kParkedX;
  }
  // Runs up to and including frame f.
  void run_to(int f) {
    while (w().room_frame() <= f) step();
  }

  // What the log holds from frame `from` on, trails left out.
  std::vector<made> since(int from) const {
    std::vector<made> out;
    for (const made& m : log)
      if (m.frame >= from && !is_trail(m.type)) out.push_back(m);
    return out;
  }
  std::vector<made> trails_in(int frame) const {
    std::vector<made> out;
    for (const made& m : log)
      if (m.frame == frame && is_trail(m.type)) out.push_back(m);
    return out;
  }
  std::vector<made> trail_starts_in(int frame) const {
    std::vector<made> out;
    for (const made& m : trail_starts)
      if (m.frame == frame) out.push_back(m);
    return out;
  }

  // Asks the pause button to pause or resume, as a press does; the world
  // freezes or starts three frames later.
  void request_pause() {
    if (!w().exists<menu_button_pause>()) w().create<menu_button_pause>(w().view().w - 70, 68);
    w().first<menu_button_pause>()->timers.set(menu_button_pause::timer::toggle, 1);
  }
  // Pauses or resumes and runs until the world has frozen or started again.
  void toggle_pause() {
    double was = s().pause;
    request_pause();
    for (int i = 0; i < 5 && s().pause == was; ++i) step();
    ASSERT_NE(s().pause, was);
  }
  // A pause that holds the timers for exactly n frames.
  void pause_for(int n) {
    request_pause();
    int held = 0;
    bool resumed = false;
    for (int guard = 0; guard < n + 20; ++guard) {
      step();
      if (s().pause == pause_state::paused) ++held;
      if (held == n - 2 && !resumed) {
        request_pause();
        resumed = true;
      }
      if (resumed && s().pause == pause_state::running) break;
    }
    ASSERT_EQ(held, n);
    ASSERT_EQ(s().pause, 0);
  }
};

}  // namespace game::testing
