// The distance meters and the airwaves clock.
//
// A meter counts the frames the machine keeps going in its medium (or in any
// medium), up to its target, and completes its mission there; it shows the
// machine's silhouette, a colon and the count at the bottom centre of the
// screen. The clock counts 73 seconds down while the machine is alive.
// Meters and the clock take part in the pause: their step stands still and
// their timers are held while the game is paused.
#pragma once

#include "missions/completion.hpp"
#include "missions/goal_display.hpp"
#include "missions/meter_final.hpp"
#include "missions/tracker_base.hpp"

namespace game {

// Where the machine must be for a frame to count. The three media are strict
// at both lines: at exactly y 640 or 1124 no medium counts.
enum class medium_test { air, water, underground, anywhere };

struct meter_rule {
  int mission;
  medium_test where;
  double target;
  bool silhouette = true;  // false: the count alone
  goal::form form = goal::form::plane;
  double pause_delay = 30;  // the mission-completed pause, frames after the completion
};

// Whether the machine counts for a meter in this frame: it exists, is not yet
// on its mission plate and is where the meter asks.
bool meter_counts(rt::World& w, medium_test where);
void draw_meter(rt::Draw& d, rt::World& w, const meter_rule& r, const goal::extent& room, double count);

template <class Self>
class meter : public object<Self> {
 public:
  enum class timer { removal = 0 };

  void on_create() override {
    join_pause(*this, *this);
    if (Self::kRule.silhouette) room_ = goal::measure(this->world().assets(), goal::machine(Self::kRule.form));
  }
  void on_step() override {
    if (this->g().pause == pause_state::paused) return;
    rt::World& w = this->world();
    Self& self = static_cast<Self&>(*this);
    const meter_rule& r = Self::kRule;
    double& count = self.counted();
    if (count < r.target && meter_counts(w, r.where)) count += 1;
    if (count >= r.target && self.may_complete() && complete_mission(w, r.mission, r.pause_delay)) {
      self.completed();
      this->timers.set(timer::removal, 30);
    }
  }
  void on_timer(int k) override {
    if (static_cast<timer>(k) == timer::removal) this->destroy();
  }
  void on_draw_screen(rt::Draw& d) override {
    Self& self = static_cast<Self&>(*this);
    if (self.shown()) draw_meter(d, this->world(), Self::kRule, room_, self.counted());
  }

  // Each member gives its own count field as counted(). What a member may
  // add: a further condition of its completion, what it does
  // in its completing frame, and whether it still shows its goal.
  bool may_complete() const { return true; }
  void completed() {}
  bool shown() const { return true; }

 private:
  goal::extent room_;
};

// The values of `launch_drone` of the surveillance meter.
namespace launch_drone_state {
inline constexpr double waiting = 0, launched = 1;
}

class meter_tunneling final : public meter<meter_tunneling> {
 public:
  static constexpr meter_rule kRule{mission_of("tunneling"), medium_test::underground, 500, true, goal::form::drill};
  static void declare(rt::TypeDecl<meter_tunneling>& d) { d.name("meter_tunneling").z(depth::mission_tracker); }
  double& counted() { return underground_distance; }
  double underground_distance = 0;
};

class meter_submarine final : public meter<meter_submarine> {
 public:
  static constexpr meter_rule kRule{mission_of("submarine"), medium_test::water, 750, true, goal::form::submarine};
  static void declare(rt::TypeDecl<meter_submarine>& d) { d.name("meter_submarine").z(depth::mission_tracker); }
  double& counted() { return water_distance; }
  double water_distance = 0;
};

class meter_propeller final : public meter<meter_propeller> {
 public:
  static constexpr meter_rule kRule{mission_of("propeller"), medium_test::air, 1500, true, goal::form::plane};
  static void declare(rt::TypeDecl<meter_propeller>& d) { d.name("meter_propeller").z(depth::mission_tracker); }
  double& counted() { return air_distance; }
  void completed() { distance_reached = distance_reached_state::reached; }
  double air_distance = 0;
  double distance_reached = distance_reached_state::counting;
};

// Counts frames anywhere; once it has 2500, the first frame with the machine
// above y 450 launches the surveillance drone from beside it and completes the
// mission, whose panel comes 120 frames later. The goal hides at the launch.
class meter_surveillance final : public meter<meter_surveillance> {
 public:
  static constexpr double kLaunchAbove = 450;  // the machine's y must be less
  static constexpr meter_rule kRule{mission_of("surveillance"), medium_test::anywhere, 2500, true,
                                    goal::form::plane, 120};
  static void declare(rt::TypeDecl<meter_surveillance>& d) {
    d.name("meter_surveillance").z(depth::mission_tracker);
  }
  double& counted() { return air_distance; }
  bool may_complete() const;
  void completed();
  bool shown() const { return launch_drone == launch_drone_state::waiting; }
  double air_distance = 0;
  double launch_drone = launch_drone_state::waiting;
};

class meter_underground final : public meter<meter_underground> {
 public:
  static constexpr meter_rule kRule{mission_of("underground"), medium_test::underground, 1500, true,
                                    goal::form::drill};
  static void declare(rt::TypeDecl<meter_underground>& d) {
    d.name("meter_underground").z(depth::mission_tracker);
  }
  double& counted() { return underground_distance; }
  double underground_distance = 0;
};

class meter_fuel final : public meter<meter_fuel> {
 public:
  static constexpr meter_rule kRule{mission_of("fuel"), medium_test::anywhere, 3500, false};
  static void declare(rt::TypeDecl<meter_fuel>& d) { d.name("meter_fuel").z(depth::mission_tracker); }
  double& counted() { return distance; }
  void completed() { distance_reached = distance_reached_state::reached; }
  double distance = 0;
  double distance_reached = distance_reached_state::counting;
};

class meter_nemo final : public meter<meter_nemo> {
 public:
  static constexpr meter_rule kRule{mission_of("nemo"), medium_test::water, 1500, true, goal::form::submarine};
  static void declare(rt::TypeDecl<meter_nemo>& d) { d.name("meter_nemo").z(depth::mission_tracker); }
  double& counted() { return water_distance; }
  double water_distance = 0;
};

class meter_airshow final : public meter<meter_airshow> {
 public:
  static constexpr meter_rule kRule{mission_of("airshow"), medium_test::air, 2500, true, goal::form::plane};
  static void declare(rt::TypeDecl<meter_airshow>& d) { d.name("meter_airshow").z(depth::mission_tracker); }
  double& counted() { return air_distance; }
  void completed() { distance_reached = distance_reached_state::reached; }
  double air_distance = 0;
  double distance_reached = distance_reached_state::counting;
};

// The airwaves clock of mission 10. It ticks once every 30 frames while the
// machine is alive; a fatal hit stops it for good. The tick after the one
// that brings 0:00 comes a frame later and completes the mission, and the
// clock goes 29 frames after that, a frame before the mission-completed panel.
class timer final : public object<timer> {
 public:
  // The clock's own timers (a class cannot hold a type named like itself).
  enum class clock { tick = 0, removal = 1 };
  static constexpr double kSeconds = 73;
  static constexpr double kTick = 30;
  static constexpr int kMission = mission_of("airwaves");

  static void declare(rt::TypeDecl<timer>& d) { d.name("timer").z(depth::mission_tracker); }
  void on_create() override;
  void on_timer(int k) override;
  void on_draw_screen(rt::Draw& d) override;

  double time = kSeconds;  // seconds left
  double time_minutes = 0, time_seconds = 0;

 private:
  void tick();
  void show_time();
};

}  // namespace game
