// The shots the machine's weapons fire ahead: the gun's bullet in the air,
// the torpedo in the water and the mole drill underground, with the small
// puff and debris they throw where they hit. Each flies on its own from its
// launch; what happens to the enemy it hits is the enemy's side.
//
// A shot leaving by the view's right edge (or the mole drill by the left
// bound) vanishes without a trace; one leaving its medium bursts. Each is
// stopped by the beam of its own medium's laser gate and by the gates'
// sparks, nothing else of a gate.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"
#include "hazards/enemy_debris.hpp"

namespace game {

// The machine gun's shot: straight on at its launch speed, its picture
// turned as the machine was; it bursts below y 620.
class bullet final : public object<bullet> {
 public:
  static void declare(rt::TypeDecl<bullet>& d);
  static constexpr double kLowest = 620;
  void on_create() override;
  void on_step() override;
  void hit_enemy(rt::Instance& e);
  void hit_gate(rt::Instance& part);
};

// The torpedo: its climb or dive dies away and it points where it goes; it
// trails bubbles and bursts when it leaves the band 660 to 1100.
class torped final : public object<torped> {
 public:
  static void declare(rt::TypeDecl<torped>& d);
  enum class timer {
    bubble = 0,  // a bubble from its tail, every 1 to 3 frames
  };
  static constexpr double kHighest = 660, kLowest = 1100;
  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;
  void hit_shark(rt::Instance& e);
  void hit_jellyfish(rt::Instance& e);
  void hit_boss(rt::Instance& e);
  void hit_gate(rt::Instance& part);

  double darkness = 255;  // the depth-tint value taken at its creation
};

// The mole drill: it burrows for 40 frames, slowing and leaving a narrow
// tunnel, then lies spent in the ground and scrolls with it, still deadly to
// an enemy drill or shot that runs into it. It bursts outside the band 1144
// to 1730.
class gadget_drill final : public object<gadget_drill> {
 public:
  static void declare(rt::TypeDecl<gadget_drill>& d);
  enum class timer {
    spent = 0,  // the burrowing ends
  };
  // The values of its `digging`.
  struct digging_state {
    static constexpr double spent = 0, burrowing = 1;
  };
  static constexpr double kHighest = 1144, kLowest = 1730, left_bound = -100, kBurrow = 40;
  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;
  void hit_enemy(rt::Instance& e);
  void hit_gate(rt::Instance& part);

  double digging = digging_state::burrowing;
};

// The small puff of a muzzle flash or an impact: it grows and fades in 7
// frames, tinted below the surface.
class bullet_cloud final : public object<bullet_cloud> {
 public:
  static void declare(rt::TypeDecl<bullet_cloud>& d) { d.name("bullet_cloud").z(depth::bullet_cloud); }
  enum class timer {
    life_end = 0,
  };
  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;

  double random_size = 0;  // its starting scale
  double darkness = 255;
};

// The small debris of an impact: the enemies' debris at half their size,
// gone after 20 frames, taking the water's cast below the surface.
class bullet_scrap final : public debris<bullet_scrap> {
 public:
  static void declare(rt::TypeDecl<bullet_scrap>& d) { d.name("bullet_scrap").z(depth::debris); }
  static constexpr debris_info info{0.3, 0.6, 20, false, 0, debris_tint::deep_water};
};
extern template class debris<bullet_scrap>;

// Where a shot stops: an impact puff drifting with the ground, and for a
// burst also three pieces of small debris.
void impact_puff(rt::World& w, double x, double y);
void impact_burst(rt::World& w, double x, double y);

}  // namespace game
