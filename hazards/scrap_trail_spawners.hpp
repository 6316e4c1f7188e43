// The scrap-trail spawners: each runs right beyond the view's edge for 5 to 8
// frames on a bending path and drops one scrap piece in every step; the
// pieces then scroll in with the ground. The vertical speed grows by a curve
// that is drawn anew halfway through, and the spawner is held within its
// medium's band with its speed kept, so a trail that reaches a bound runs
// along it. A laser gate's spark or beam ends a trail at once, also while the
// game is paused; the gate's balls do not.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

template <class Self>
class scrap_trail_spawner : public object<Self> {
 public:
  enum class timer { end_of_trail = 0, new_curve = 1 };

  static constexpr double speed = 64;  // to the right, away from the view
  // The trail's bend: its vertical acceleration, in pixels per frame per frame.
  double random_curve = 0;

  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;
  // A spark or beam of a laser gate.
  void touch_gate(rt::Instance& part);
};

#define SCRAPDIVE_TRAIL(type, top, bottom)                                           \
  class type final : public scrap_trail_spawner<type> {                              \
   public:                                                                           \
    static constexpr double band_top = top, band_bottom = bottom;                    \
    static void declare(rt::TypeDecl<type>& d);                                      \
  };
SCRAPDIVE_TRAIL(pickup_scrap_air_spawner, 160, 540)
SCRAPDIVE_TRAIL(pickup_scrap_water_spawner, 700, 1060)
SCRAPDIVE_TRAIL(pickup_scrap_dirt_spawner, 1192, 1582)
#undef SCRAPDIVE_TRAIL

extern template class scrap_trail_spawner<pickup_scrap_air_spawner>;
extern template class scrap_trail_spawner<pickup_scrap_water_spawner>;
extern template class scrap_trail_spawner<pickup_scrap_dirt_spawner>;

}  // namespace game
