// Helpers for the spawner, trail and pickup scenes: a run whose scheduler
// holds still (one segment end far off, nothing else due), a log of what
// the spawners make with where it was made, and a machine pinned in place.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hazards/enemy_spawners.hpp"
#include "hazards/hazard_scenes.hpp"
#include "hazards/pickup.hpp"
#include "hazards/pickup_balloon.hpp"
#include "hazards/pickup_scrap.hpp"
#include "hazards/scrap_trail_spawners.hpp"

namespace game::testing {

// One thing made: its type, the frame, and where it was made (its place at
// the frame's end less the one move it made in that frame).
struct spawned {
  std::string type;
  int frame;
  double x, y;
};

inline bool spawned_type(const std::string& t) {
  static const std::set<std::string> names{
      "pickup", "pickup_balloon", "pickup_scrap", "pickup_scrap_air_spawner", "pickup_scrap_water_spawner",
      "pickup_scrap_dirt_spawner", "saucer", "mine", "enemy_jellyfish", "enemy_shark", "enemy_drill"};
  return names.count(t) > 0;
}

struct spawner_scene : run_scene {
  std::vector<spawned> made;
  bool pinned = false;
  double pin_x = 192, pin_y = 400;

  // A run after its lift-off, with the scheduler holding still: only the
  // segment end `segment_timer` runs, far off, and its first air spawner is
  // gone; `mission` is the saved next mission (2: past the first one).
  explicit spawner_scene(std::uint64_t seed = 7, int segment_timer = 1, double mission = 2,
                         rt::Size display = {1280, 720})
      : run_scene(0, seed, display) {
    take_off();
    run_to(created + 120);
    EXPECT_TRUE(w().exists<player>());
    hold_schedule(segment_timer);
    s().mission = mission;
    clear();
  }
  void hold_schedule(int segment_timer, double left = 5000) {
    for (int k = 0; k < rt::Timers::kCount; ++k) sched().timers.stop(k);
    sched().timers.set(segment_timer, left);
    sched().just_started = 0;
  }
  // Nothing of the spawners' left: no spawner, collectible, trail or enemy.
  void clear() {
    rt::World& v = w();
    v.destroy_all<enemy_air_spawner>(), v.destroy_all<enemy_water_spawner>(), v.destroy_all<enemy_drill_spawner>();
    clear_spawned();
  }
  void clear_spawned() {
    w().each_instance([](rt::Instance& i) {
      if (spawned_type(i.type_name())) i.destroy();
    });
    made.clear();
    for_each_new([](rt::Instance&) {});
  }
  template <class F>
  void for_each_new(F&& f) {
    w().each_instance([&](rt::Instance& i) {
      if (known.insert(i.serial()).second) f(i);
    });
  }
  void step() {
    int frame = w().room_frame();
    l.h->run(1);
    for_each_new([&](rt::Instance& i) {
      if (spawned_type(i.type_name())) made.push_back({i.type_name(), frame, i.x - i.hspeed, i.y - i.vspeed});
    });
    if (player* p = w().first<player>()) {
      if (pinned) {
        p->x = pin_x, p->y = pin_y, p->vspeed = 0;
      } else {
        p->x = kParkedX;
      }
    }
  }
  void run(int n) {
    for (int i = 0; i < n; ++i) step();
  }
  std::vector<spawned> of(const std::string& type) const {
    std::vector<spawned> out;
    for (const spawned& m : made)
      if (m.type == type) out.push_back(m);
    return out;
  }
  player& p() { return *w().first<player>(); }
  // Whether an instance is still there; a removed one's memory is gone after
  // the frame it was removed in.
  bool exists(rt::Serial id) {
    bool found = false;
    w().each_instance([&](rt::Instance& i) { found = found || i.serial() == id; });
    return found;
  }
  bool exists(const rt::Instance& i) { return exists(i.serial()); }
};

}  // namespace game::testing
