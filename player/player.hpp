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

  // Contacts with the medium's barriers and the laser gates (hazards/player_contacts.cpp).
  static void declare_medium_contacts(rt::TypeDecl<player>& d);
  void touch_laser_gate(rt::Instance& part);
  void touch_surface_barrier(rt::Instance& piece);
  void touch_ground_barrier(rt::Instance& piece);
  // Contacts with the enemies: hazard hits and the drill-through.
  static void declare_enemy_contacts(rt::TypeDecl<player>& d);

  // What a fatal hit or an absorbed one was caused by: it decides which
  // sounds stop and which explosion plays.
  enum class Cause { gate, laser, mine, enemy_bullet, jellyfish, torpedo };
  // A laser gate: fatal whatever the charges, the invulnerability or the boost.
  void instant_death();
  // A hazard: a battery charge absorbs it, else it is fatal (or starts the boost).
  void hazard_hit(Cause c);
  // Ends the run (timer 6).
  void end_run();

  double dying = 0;         // 0 alive, 1 hit, 2 mission plate shown, 3 run ended
  double kamikaze = 0;      // 1 boost armed, 2 boosting, 0 none
  double temp_gadget_batteri = 0;
  double invulnerable = 0;
  double throttle = 0, dive = 0, digging = 0, drilling = 0;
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

  // The flight constants of one medium (player.cpp).
  struct Medium;

  struct Sprites {
    rt::SpriteId machine = rt::kNoSprite, plane_to_sub = rt::kNoSprite, plane_to_drill = rt::kNoSprite,
                 sub_to_drill = rt::kNoSprite;
  };
  const Sprites& sprites() const { return spr_; }

 private:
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
  void wreck_lift();
  void end_transform();
  void drill_return();
  template <class Puff>
  void exhaust_puff();
  void dying_smoke();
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
  bool klara_bossen() const;
  double& total(int t);

  Sprites spr_;
};

}  // namespace game
