// The scrap piece: worth 1 point, laid in bending trails by the trail
// spawners and counted in the machine's `pickups_nuts`, which completes the
// missions maintenance (50 pieces) and lotsofbolts (172). A new piece that
// lands on a pickup or another piece removes itself; laser gates do not
// stop it.
#pragma once

#include "hazards/collectible.hpp"

namespace game {

class pickup_scrap final : public collectible<pickup_scrap> {
 public:
  static constexpr int kFrames = 5;
  static constexpr double left_bound = -50;
  static constexpr bool pulled = true;
  static constexpr bool counts_in_totals = false;
  static constexpr double kMaintenanceGoal = 50, kLotsofboltsGoal = 172;

  static void declare(rt::TypeDecl<pickup_scrap>& d);
  void on_create() override;
  void on_step() override;
  void overlap_collectible(rt::Instance& other);

 private:
  friend class collectible<pickup_scrap>;
  void settle() {}
  void take_sound();
  void award();
};

extern template class collectible<pickup_scrap>;

}  // namespace game
