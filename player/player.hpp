// The player's machine: one per run, created by the take-off at master's
// position and kept until the room restarts. One finger flies it: holding
// climbs, letting go sinks, and it turns into a submarine in the water and a
// drill underground.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

// The values of `dying` of `player`; it only rises.
namespace dying_state {
inline constexpr double alive = 0;
inline constexpr double hit = 1;    // the wreck drifting, or the kamikaze boost
inline constexpr double plate = 2;  // the mission plate shown
inline constexpr double ended = 3;  // the run has ended
}  // namespace dying_state

// The values of `kamikaze` of `player`.
namespace kamikaze_state {
inline constexpr double none = 0;      // no boost gadget, or its boost is spent
inline constexpr double armed = 1;     // the next fatal hit starts the boost
inline constexpr double boosting = 2;  // the wreck flies on the boost until the blast
}  // namespace kamikaze_state

// The values of `dive` of `player`: whether it has gone below the surface.
namespace dive_state {
inline constexpr double in_air = 0, below_surface = 1;
}

// The values of `digging` of `player`: whether it has gone below the ground line.
namespace digging_state {
inline constexpr double above_ground = 0, underground = 1;
}

// The values of `drilling` of `player`: whether the drill is out (dug in, or
// drilling through an enemy until the drill return).
namespace drilling_state {
inline constexpr double stowed = 0, out = 1;
}

// The values of `throttle` of `player`: whether the touch is held this frame.
namespace throttle_state {
inline constexpr double released = 0, held = 1;
}

// The values of `invulnerable` of `player`: the grace after a battery charge
// has absorbed a hit.
namespace invulnerable_state {
inline constexpr double no = 0, yes = 1;
}

class player final : public object<player> {
 public:
  static void declare(rt::TypeDecl<player>& d) {
    d.name("player").z(depth::player);
    declare_medium_contacts(d);
    declare_enemy_contacts(d);
  }
  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;
  void on_animation_end() override;
  void on_draw_screen(rt::Draw& d) override;

  // The machine's timers; the numbers fix the order they fire in within a frame.
  enum class timer {
    drill_return = 1,      // the drill goes back in, 15 frames after its last contact
    mission_plate = 3,     // the wreck has fallen: the mission plate shows
    forward_fire = 4,      // the gun, a torpedo or a mole drill when due, else again in 12 frames
    exhaust_or_drop = 5,   // gas, a net or a ground mine when due, else an exhaust puff or the wreck's smoke
    end_of_run = 6,        // the run ends
    invulnerable_end = 7,  // the grace after an absorbed hit ends
    gas_silence = 8,       // the gas falls silent 12 frames after its last cloud
    boost_blast = 9,       // the boost ends in its blast
    transform_end = 11,    // a transform strip has played: the form it ends in shows
  };

  // Contacts with the medium's barriers and the laser gates (hazards/player_contacts.cpp).
  static void declare_medium_contacts(rt::TypeDecl<player>& d);
  void touch_laser_gate(rt::Instance& part);
  void touch_surface_barrier(rt::Instance& piece);
  void touch_ground_barrier(rt::Instance& piece);
  // Contacts with the enemies: hazard hits and the drill-through (hits.cpp).
  static void declare_enemy_contacts(rt::TypeDecl<player>& d);

  // What a fatal hit or an absorbed one was caused by: it decides which
  // sounds stop and which explosion plays.
  enum class Cause { gate, laser, mine, enemy_bullet, jellyfish, torpedo };
  // A laser gate: fatal whatever the charges, the invulnerability or the boost.
  void instant_death();
  // A hazard: a battery charge absorbs it, else it is fatal (or starts the boost).
  void hazard_hit(Cause c);
  // Ends the run (player/run_end.cpp).
  void end_run();
  // The run ends in the next frame.
  void end_run_next_frame();

  double dying = dying_state::alive;
  double kamikaze = kamikaze_state::none;
  double temp_gadget_batteri = 0;  // the battery's charges left in this run
  double invulnerable = invulnerable_state::no;
  double throttle = throttle_state::released;
  double dive = dive_state::in_air;
  double digging = digging_state::above_ground;
  double drilling = drilling_state::stowed;
  double fire_bullets = 0, fire_torpedos = 0, fire_ground_mines = 0;
  double darkness = 255;

  // The run's own counters; the trackers read them, nothing saves them.
  double kills_ufos = 0, kills_mines = 0, kills_sharks = 0, kills_jellyfishes = 0, kills_drills = 0,
         kills_bullets = 0;
  double kills_with_gas = 0, kills_with_torpedoes = 0, kills_with_nets = 0, kills_with_drills = 0,
         kills_with_mines = 0, kills_indirectly = 0;
  double pickups_nuts = 0, pickups_spring = 0, pickups_battery = 0, pickups_gas = 0, pickups_barrel = 0,
         pickups_safe = 0, pickups_engine = 0;
  double times_in_air = 1, times_in_water = 0, times_in_ground = 0;
  double session_underground_weapons = 0;

  // Machine forms: the frame of `machine` for each.
  enum Form { plane = 0, submarine = 1, drill = 2 };
  // Shows a form: `machine` at its frame, still, and the overlays that suit it.
  void set_form(Form f);
  // Plays a transform strip from a frame (forward +0.5, backward -0.5); the
  // overlays hide until it ends 6 frames later.
  void start_transform(rt::SpriteId strip, double from, double speed);
  // The drill-through of a saucer, shark or boss segment starts this.
  void start_drill_through(bool from_air_enemy);
  // A contact frame of the drill-through; a saucer's debris or a shark's.
  void drill_through(bool saucer_contact);
  void drill_through_boss();

  static constexpr double kExhaustSpeed = 9;  // the exhaust puffs' least speed

  // The flight constants of one medium (player.cpp).
  struct Medium;

  struct Sprites {
    rt::SpriteId machine = rt::kNoSprite, plane_to_sub = rt::kNoSprite, plane_to_drill = rt::kNoSprite,
                 sub_to_drill = rt::kNoSprite;
  };
  const Sprites& sprites() const { return spr_; }

 private:
  // Flight (player.cpp).
  bool shows(Form f) const;  // `machine` at that form's frame
  // Gravity and the limit of the fall; the touch's thrust and the limit of
  // the climb; the tilt from the vertical speed.
  void fall(const Medium& m);
  void steer(const Medium& m, bool held);
  void tilt(const Medium& m);
  void air_block(bool held);
  void water_block(bool held);
  void underground_block(bool held);
  void tint_by_depth();
  void end_transform();
  void drill_return();
  void dying_smoke();
  // The weapons (weapons.cpp): timer 4's shots ahead, timer 5's drops behind.
  void forward_fire();
  void exhaust_or_drop();
  bool klara_bossen() const;
  double& total(int t);

  // Hits and dying (hits.cpp).
  void wreck_lift();
  void boost_blast();
  void explosion_burst(bool blast_order);
  void explosion_sound(bool water);
  void mission_plate();
  void on_laser(rt::Instance&);
  void on_mine(rt::Instance&);
  void on_enemy_bullet(rt::Instance&);
  void on_jellyfish(rt::Instance&);
  void on_torpedo(rt::Instance&);
  void on_saucer(rt::Instance&);
  void on_shark(rt::Instance&);
  void on_boss_body(rt::Instance&);

  Sprites spr_;
};

}  // namespace game
