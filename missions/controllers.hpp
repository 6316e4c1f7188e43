// The medium-entry and item controllers.
//
// A medium-entry controller counts the machine's entries into the media (the
// machine's own counters) and completes its mission at the goal; it shows the
// machine's silhouette, a colon and the count, or, for the vertical mission,
// three silhouettes that fill as the entries come. An item controller belongs
// to a mission whose special item only that mission offers (the fishing rod,
// the boots, the balloons): the pickups set its flags and counts, and it
// shows them. All of them take part in the pause.
#pragma once

#include "missions/completion.hpp"
#include "missions/goal_display.hpp"
#include "missions/tracker_base.hpp"

namespace game {

// The values of `transforming_done` of the medium-entry controllers.
namespace transforming_done_state {
inline constexpr double open = 0, done = 1;
}
// The values of the item controllers' `_spawned` flags (a pickup has just
// turned into the item) and `_picked` flags (the item has been taken).
namespace item_spawned_state {
inline constexpr double none = 0, offered = 1;
}
namespace item_picked_state {
inline constexpr double waiting = 0, taken = 1;
}

// The shared frame of the four medium-entry controllers: a goal met in an
// unpaused frame sets `transforming_done` and completes the mission; timer 0
// removes the controller 30 frames later.
template <class Self>
class entry_controller : public object<Self> {
 public:
  enum class timer { removal = 0 };

  void on_create() override { join_pause(*this, *this); }
  void on_step() override {
    if (this->g().pause == pause_state::paused || transforming_done != transforming_done_state::open) return;
    const player* p = run_machine(this->world());
    if (!p || !Self::goal_met(*p) || !complete_mission(this->world(), Self::kMission)) return;
    transforming_done = transforming_done_state::done;
    this->timers.set(timer::removal, 30);
  }
  void on_timer(int k) override {
    if (static_cast<timer>(k) == timer::removal) this->destroy();
  }

  double transforming_done = transforming_done_state::open;
};

// Shared by the three controllers that show one silhouette and a number.
struct entry_count {
  goal::form form;
  double player::*count;
  double shown_less;  // what the number leaves out (the run starts in the air)
  double target;      // the number shown at the goal
};
void draw_entry_count(rt::Draw& d, rt::World& w, const entry_count& e, const goal::extent& room);

template <class Self>
class single_entry_controller : public entry_controller<Self> {
 public:
  void on_create() override {
    entry_controller<Self>::on_create();
    room_ = goal::measure(this->world().assets(), goal::machine(Self::kShown.form));
  }
  void on_draw_screen(rt::Draw& d) override { draw_entry_count(d, this->world(), Self::kShown, room_); }
  static bool goal_met(const player& p) {
    return p.*Self::kShown.count - Self::kShown.shown_less >= Self::kShown.target;
  }

 private:
  goal::extent room_;
};

// Mission 13: three entries into the water, from the air or from underground.
class transforming_controller final : public single_entry_controller<transforming_controller> {
 public:
  static constexpr int kMission = mission_of("transforming");
  static constexpr entry_count kShown{goal::form::submarine, &player::times_in_water, 0, 3};
  static void declare(rt::TypeDecl<transforming_controller>& d) {
    d.name("transforming_controller").z(depth::mission_tracker);
  }
};

// Mission 25: three returns to the air (the run starts there, at 1).
class controller_ascend final : public single_entry_controller<controller_ascend> {
 public:
  static constexpr int kMission = mission_of("ascend");
  static constexpr entry_count kShown{goal::form::plane, &player::times_in_air, 1, 3};
  static void declare(rt::TypeDecl<controller_ascend>& d) { d.name("controller_ascend").z(depth::mission_tracker); }
};

// Mission 31: three descents into the ground.
class controller_descend final : public single_entry_controller<controller_descend> {
 public:
  static constexpr int kMission = mission_of("descend");
  static constexpr entry_count kShown{goal::form::drill, &player::times_in_ground, 0, 3};
  static void declare(rt::TypeDecl<controller_descend>& d) {
    d.name("controller_descend").z(depth::mission_tracker);
  }
};

// Mission 39: two returns to the air, two entries into the water and two
// descents into the ground, in any order. Each silhouette is faint, half filled after the
// first entry and whole from the second.
class controller_vertical final : public entry_controller<controller_vertical> {
 public:
  static constexpr int kMission = mission_of("vertical");
  static void declare(rt::TypeDecl<controller_vertical>& d) {
    d.name("controller_vertical").z(depth::mission_tracker);
  }
  static bool goal_met(const player& p) {
    return p.times_in_air >= 3 && p.times_in_water >= 2 && p.times_in_ground >= 2;
  }
  void on_draw_screen(rt::Draw& d) override;
};

// Mission 7: the fishing rod, offered only in the water in this mission. The
// pickup that becomes the rod sets `jigrod_spawned` for 60 frames (timer 0
// clears it); the rod's take completes the mission, sets `jigrod_picked` and
// the removal 30 frames later (timer 1).
class controller_jigrod final : public object<controller_jigrod> {
 public:
  enum class timer { rod_offered = 0, removal = 1 };
  static constexpr int kMission = mission_of("jigrod");
  static void declare(rt::TypeDecl<controller_jigrod>& d) { d.name("controller_jigrod").z(depth::mission_tracker); }
  void on_create() override { join_pause(*this, *this); }
  void on_timer(int k) override;
  void on_draw_screen(rt::Draw& d) override;

  double jigrod_spawned = item_spawned_state::none;
  double jigrod_picked = item_picked_state::waiting;
};

// Mission 28: the left boot, then the right one, offered underground. The
// pickups set the `_spawned` flags for 60 frames (timers 0 and 2 clear them)
// and the `_picked` flags at the takes; the right boot's take completes the
// mission, and timer 1 removes the controller 30 frames later.
class controller_boots final : public object<controller_boots> {
 public:
  enum class timer { left_offered = 0, removal = 1, right_offered = 2 };
  static constexpr int kMission = mission_of("boots");
  static void declare(rt::TypeDecl<controller_boots>& d) { d.name("controller_boots").z(depth::mission_tracker); }
  void on_create() override { join_pause(*this, *this); }
  void on_step() override;
  void on_timer(int k) override;
  void on_draw_screen(rt::Draw& d) override;

  double boot_left_spawned = item_spawned_state::none, boot_right_spawned = item_spawned_state::none;
  double boot_left_picked = item_picked_state::waiting, boot_right_picked = item_picked_state::waiting;
};

// Mission 38: twenty balloons, released in the air in this mission; each take
// adds one to `balloons_picked`. Timer 1 removes the controller 30 frames
// after the twentieth.
class controller_balloons final : public object<controller_balloons> {
 public:
  enum class timer { removal = 1 };
  static constexpr int kMission = mission_of("balloons");
  static constexpr double kBalloons = 20;
  static void declare(rt::TypeDecl<controller_balloons>& d) {
    d.name("controller_balloons").z(depth::mission_tracker);
  }
  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;
  void on_draw_screen(rt::Draw& d) override;

  double balloons_picked = 0;

 private:
  goal::extent room_;
};

}  // namespace game
