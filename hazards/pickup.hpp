// The pickup: the collectible item a spawner sends in from the right edge of
// the view. Two frames after its creation it chooses its kind: one of six
// items worth 25 to 50 points, or in two missions a mission item (the jig rod
// in the water of mission jigrod, the boots underground in mission boots).
// Kinds that have not come for a while are forced by the pity counters the
// scheduler keeps. Taken, it pays the run score, the kind's counter of the
// machine and a score pop-up, and completes the missions whose item it is.
#pragma once

#include "hazards/collectible.hpp"

namespace game {

class pickup final : public collectible<pickup> {
 public:
  // The kinds; a kind is also its frame of `pickup_sprite` (frames 9 to 11
  // are the balloons).
  enum kind : int { spring = 0, battery, gas_can, barrel, safe, engine, jig_rod, left_boot, right_boot };
  static constexpr int kItemKinds = 6;       // spring to engine
  static constexpr double kForcedAfter = 6;  // an item kind not chosen this often comes for sure
  static constexpr double left_bound = -100;
  static constexpr bool pulled = true;            // by the scrap magnet
  static constexpr bool counts_in_totals = true;  // the touch counts in total_pickups_collected

  static void declare(rt::TypeDecl<pickup>& d);
  void on_create() override;
  void on_step() override;

  // The kind, 0 to 8, and the frame shown; 0 (a spring's look) until chosen.
  double random_pickup = spring;

  // The spawn-overlap window: a new pickup removes the collectibles it lands
  // on, and removes itself from a laser gate's spark or beam.
  void overlap_collectible(rt::Instance& other);
  void overlap_gate(rt::Instance& part);

  // The points a kind of item pays, 0 for the mission items.
  static double points(int k);

 private:
  friend class collectible<pickup>;
  void settle();  // the kind choice
  void take_sound();
  void award();
  int mission_item(int k);
};

extern template class collectible<pickup>;

}  // namespace game
