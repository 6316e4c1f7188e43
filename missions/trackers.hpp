// The run's mission trackers: one per mission, created by the machine for the
// run's mission. They watch the run and complete the mission when its goal is met.
//
// STAND-INS: every tracker but the final one only exists (pausable, drawing and
// completing nothing), except that the trackers the run's pickups and scrap
// write have the fields and timers those rely on; each mission's own tracker
// replaces its line.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"
#include "missions/meter_final.hpp"

namespace rt { class World; }

namespace game {

#define SCRAPDIVE_TRACKER_STAND_IN(type)                                        \
  class type final : public object<type> {                                     \
   public:                                                                     \
    static void declare(rt::TypeDecl<type>& d) { d.name(#type).z(depth::invisible); } \
    void on_create() override { pausable = true; }                             \
  };

// STAND-INS (no drawing yet): the trackers of the missions a pickup or a
// scrap piece completes. The completing take sets timer 0, which removes them. They take no part in
// the pause, so that removal runs on through one.
#define SCRAPDIVE_COMPLETED_BY_TAKE_STAND_IN(type)                                  \
  class type final : public object<type> {                                         \
   public:                                                                         \
    enum class timer { removal = 0 };                                              \
    static void declare(rt::TypeDecl<type>& d) { d.name(#type).z(depth::invisible); } \
    void on_create() override { pausable = false; }                                \
    void on_timer(int k) override {                                                \
      if (static_cast<timer>(k) == timer::removal) destroy();                      \
    }                                                                              \
  };

// STAND-IN (no drawing yet). The fishing-rod mission's tracker: a pickup that becomes the rod flags it
// for 60 frames (timer 0 clears the flag), and the rod's take marks it picked
// and removes the tracker 30 frames later (timer 1).
class controller_jigrod final : public object<controller_jigrod> {
 public:
  enum class timer { rod_offer_ends = 0, removal = 1 };
  static void declare(rt::TypeDecl<controller_jigrod>& d) { d.name("controller_jigrod").z(depth::invisible); }
  void on_create() override { join_pause(*this, *this); }
  void on_timer(int k) override {
    switch (static_cast<timer>(k)) {
      case timer::rod_offer_ends:
        jigrod_spawned = 0;
        break;
      case timer::removal:
        destroy();
        break;
    }
  }
  double jigrod_spawned = 0, jigrod_picked = 0;
};

// STAND-IN (no drawing or goal test yet). The boots mission's tracker: a pickup that becomes a boot flags that side
// for 60 frames (timer 0 clears the left flag, timer 2 the right), and a
// boot's take marks that side picked.
class controller_boots final : public object<controller_boots> {
 public:
  enum class timer { left_offer_ends = 0, right_offer_ends = 2 };
  static void declare(rt::TypeDecl<controller_boots>& d) { d.name("controller_boots").z(depth::invisible); }
  void on_create() override { join_pause(*this, *this); }
  void on_timer(int k) override {
    switch (static_cast<timer>(k)) {
      case timer::left_offer_ends:
        boot_left_spawned = 0;
        break;
      case timer::right_offer_ends:
        boot_right_spawned = 0;
        break;
    }
  }
  double boot_left_spawned = 0, boot_right_spawned = 0, boot_left_picked = 0, boot_right_picked = 0;
};

// STAND-IN (no drawing or goal test yet). The balloons mission's tracker: each balloon taken while the mission is
// open adds one.
class controller_balloons final : public object<controller_balloons> {
 public:
  static void declare(rt::TypeDecl<controller_balloons>& d) {
    d.name("controller_balloons").z(depth::invisible);
  }
  void on_create() override { join_pause(*this, *this); }
  double balloons_picked = 0;
};

SCRAPDIVE_TRACKER_STAND_IN(counter_ufohunt)
SCRAPDIVE_COMPLETED_BY_TAKE_STAND_IN(collector_stockpile)
SCRAPDIVE_TRACKER_STAND_IN(counter_sharkattack)
SCRAPDIVE_TRACKER_STAND_IN(meter_tunneling)
SCRAPDIVE_COMPLETED_BY_TAKE_STAND_IN(collector_engine)
SCRAPDIVE_TRACKER_STAND_IN(counter_drill)
SCRAPDIVE_TRACKER_STAND_IN(counter_detonate)
SCRAPDIVE_COMPLETED_BY_TAKE_STAND_IN(collector_secret)
SCRAPDIVE_TRACKER_STAND_IN(timer)
SCRAPDIVE_COMPLETED_BY_TAKE_STAND_IN(counter_maintenance)
SCRAPDIVE_TRACKER_STAND_IN(meter_submarine)
SCRAPDIVE_TRACKER_STAND_IN(transforming_controller)
SCRAPDIVE_TRACKER_STAND_IN(counter_catching)
SCRAPDIVE_TRACKER_STAND_IN(meter_propeller)
SCRAPDIVE_TRACKER_STAND_IN(collector_festivity)
SCRAPDIVE_TRACKER_STAND_IN(counter_mole)
SCRAPDIVE_TRACKER_STAND_IN(collector_drone)
SCRAPDIVE_TRACKER_STAND_IN(meter_surveillance)
SCRAPDIVE_TRACKER_STAND_IN(collector_showdown)
SCRAPDIVE_TRACKER_STAND_IN(collector_apples)
SCRAPDIVE_TRACKER_STAND_IN(counter_gas)
SCRAPDIVE_TRACKER_STAND_IN(meter_underground)
SCRAPDIVE_TRACKER_STAND_IN(counter_dolphin)
SCRAPDIVE_TRACKER_STAND_IN(controller_ascend)
SCRAPDIVE_TRACKER_STAND_IN(collector_dog)
SCRAPDIVE_TRACKER_STAND_IN(meter_fuel)
SCRAPDIVE_TRACKER_STAND_IN(counter_nets)
SCRAPDIVE_TRACKER_STAND_IN(collector_gasstorage)
SCRAPDIVE_TRACKER_STAND_IN(controller_descend)
SCRAPDIVE_TRACKER_STAND_IN(collector_digger)
SCRAPDIVE_TRACKER_STAND_IN(meter_nemo)
SCRAPDIVE_TRACKER_STAND_IN(counter_sensitivity)
SCRAPDIVE_TRACKER_STAND_IN(collector_robot)
SCRAPDIVE_TRACKER_STAND_IN(counter_mines)
SCRAPDIVE_TRACKER_STAND_IN(collector_supply)
SCRAPDIVE_TRACKER_STAND_IN(controller_vertical)
SCRAPDIVE_COMPLETED_BY_TAKE_STAND_IN(counter_lotsofbolts)
SCRAPDIVE_TRACKER_STAND_IN(counter_pigeon)
SCRAPDIVE_TRACKER_STAND_IN(collector_reverb)
SCRAPDIVE_TRACKER_STAND_IN(counter_attackdrills)
SCRAPDIVE_TRACKER_STAND_IN(meter_airshow)
SCRAPDIVE_TRACKER_STAND_IN(counter_torpedoes)
SCRAPDIVE_TRACKER_STAND_IN(counter_soilwar)
SCRAPDIVE_TRACKER_STAND_IN(collector_battery)
SCRAPDIVE_TRACKER_STAND_IN(counter_worm)
SCRAPDIVE_TRACKER_STAND_IN(collector_newengine)

#undef SCRAPDIVE_COMPLETED_BY_TAKE_STAND_IN
#undef SCRAPDIVE_TRACKER_STAND_IN

// Creates the tracker of a mission (1 to 50) at (0, 0); endless play (51) and
// anything else has none. Returns whether one was made.
bool create_mission_tracker(rt::World& w, int mission);

}  // namespace game
