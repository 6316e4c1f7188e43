// The tube barriers along the water surface (y 640) and the ground line
// (y 1124). The scheduler lays the start piece of a barrier; every piece then
// makes at most one successor to its right while it scrolls in, so the chain
// grows for as long as the line's flag in the scheduler stays on, and closes
// with an end piece at the next odd middle once the flag is off. A barrier
// reads start, odd, even, odd, ..., odd, end: caps 66 from their middle,
// middles 132 apart.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

enum class tube_role { start, odd, even, end };

// The values of a piece's `spawna`.
namespace tube_spawna_state {
inline constexpr double appended = 0, waiting = 1;
}

inline constexpr double kSurfaceLine = 640;
inline constexpr double kGroundLine = 1124;
// A growing barrier adds its next middle once its rightmost piece is left of
// this x, whatever the view width.
inline constexpr double kTubeGrowBound = 1280;
// The ground-line set is the surface set, tinted.
inline constexpr rt::Rgb kGroundTubeTint{150, 170, 170};

template <class Self, tube_role Role, bool Ground>
class tube_piece : public object<Self> {
 public:
  static constexpr tube_role role = Role;
  static constexpr bool ground = Ground;

  // "spawna" (spawn it): waiting until the piece has made its successor.
  double spawna = tube_spawna_state::waiting;

  void on_create() override;
  void on_step() override;

  double line() const { return ground ? kGroundLine : kSurfaceLine; }
  static double removal_bound() { return role == tube_role::start || role == tube_role::end ? -150 : -300; }
};

#define SCRAPDIVE_TUBE(type, r, on_ground)                                                           \
  class type final : public tube_piece<type, tube_role::r, on_ground> {                                \
   public:                                                                                            \
    static void declare(rt::TypeDecl<type>& d) {                                                      \
      d.name(#type).z(role == tube_role::start || role == tube_role::end ? depth::tube_cap : depth::tube); \
    }                                                                                                 \
  };

SCRAPDIVE_TUBE(tube_start, start, false)
SCRAPDIVE_TUBE(tube1, odd, false)
SCRAPDIVE_TUBE(tube2, even, false)
SCRAPDIVE_TUBE(tube_end, end, false)
SCRAPDIVE_TUBE(tube_sub_start, start, true)
SCRAPDIVE_TUBE(tube_sub1, odd, true)
SCRAPDIVE_TUBE(tube_sub2, even, true)
SCRAPDIVE_TUBE(tube_sub_end, end, true)
#undef SCRAPDIVE_TUBE

extern template class tube_piece<tube_start, tube_role::start, false>;
extern template class tube_piece<tube1, tube_role::odd, false>;
extern template class tube_piece<tube2, tube_role::even, false>;
extern template class tube_piece<tube_end, tube_role::end, false>;
extern template class tube_piece<tube_sub_start, tube_role::start, true>;
extern template class tube_piece<tube_sub1, tube_role::odd, true>;
extern template class tube_piece<tube_sub2, tube_role::even, true>;
extern template class tube_piece<tube_sub_end, tube_role::end, true>;

// The four pieces of one line.
template <bool Ground>
struct tube_set;
template <>
struct tube_set<false> {
  using start = tube_start;
  using odd = tube1;
  using even = tube2;
  using end = tube_end;
};
template <>
struct tube_set<true> {
  using start = tube_sub_start;
  using odd = tube_sub1;
  using even = tube_sub2;
  using end = tube_sub_end;
};

// Whether the scheduler keeps the barrier of this line growing (no
// scheduler: it closes).
bool tube_flag_on(rt::World& w, bool ground);

}  // namespace game
