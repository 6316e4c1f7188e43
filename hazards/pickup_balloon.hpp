// The balloon of mission balloons: the air spawner releases them, and each
// one taken while the mission is open counts in `balloons_picked` of its
// tracker. It pays no score, is not pulled by the magnet and takes no depth
// tint. Nothing reacts to touching a balloon; a new balloon removes the
// collectibles it lands on, and itself from a laser gate's spark or beam.
#pragma once

#include "hazards/collectible.hpp"

namespace game {

class pickup_balloon final : public collectible<pickup_balloon> {
 public:
  static constexpr int kFirstFrame = 9;  // frames 9 to 11 of `pickup_sprite`
  static constexpr double left_bound = -100;
  static constexpr bool pulled = false;
  static constexpr bool counts_in_totals = false;

  static void declare(rt::TypeDecl<pickup_balloon>& d);
  void on_create() override;
  void on_step() override;
  void overlap_collectible(rt::Instance& other);
  void overlap_gate(rt::Instance& part);

 private:
  friend class collectible<pickup_balloon>;
  void settle() {}
  void take_sound();
  void award();
};

extern template class collectible<pickup_balloon>;

}  // namespace game
