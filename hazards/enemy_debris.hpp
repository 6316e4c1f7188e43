// The metal debris of the enemies, one family told once: a piece of
// `saucer_scrap_sprite` at a random size and mirroring flies off on its
// thrower's motion under gravity 0.75 and a pull to the left that adds up,
// shrinking 2 % a frame at a fixed tilt, and is gone after its life or once
// it is past its right-hand bound. The members differ in who throws them,
// their tint and that bound; only the saucer's and the mine's debris set off
// the mines they touch (the mine's own contact). The projectiles' small
// impact debris is the same family on a smaller scale.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

// How a member is tinted.
enum class debris_tint {
  as_drawn,    // the picture's own colours
  deep_water,  // below the surface the water's cast, taken anew every step
  grey,        // a grey blend set at creation
};

struct debris_info {
  double size_lo, size_hi;  // the scale's range on each axis
  double life;              // frames
  bool right_bound;         // removed once past the view's width + `right_margin`
  double right_margin;
  debris_tint tint;
};

template <class Self>
class debris : public object<Self> {
 public:
  enum class timer {
    life_end = 0,  // the piece is gone
  };
  static constexpr double kGravity = 0.75, kPull = 0.25, kShrink = 0.98;

  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;

  double rotation = 0;    // the fixed tilt, -10..10 degrees
  double darkness = 255;  // the depth-tint value last used
};

#define SCRAPDIVE_DEBRIS(type, ...)                                                  \
  class type final : public debris<type> {                                           \
   public:                                                                           \
    static void declare(rt::TypeDecl<type>& d) { d.name(#type).z(depth::debris); }  \
    static constexpr debris_info info{__VA_ARGS__};                                  \
  };

// Thrown by a dying saucer and by the machine drilling through one.
SCRAPDIVE_DEBRIS(saucer_scrap, 0.5, 1.0, 40, true, 20, debris_tint::as_drawn)
// Thrown by a dying mine: it sets off the mines it reaches.
SCRAPDIVE_DEBRIS(mine_scrap, 0.5, 1.0, 40, true, 10, debris_tint::as_drawn)
// Thrown by dying sharks and jellyfish and by the machine drilling through a shark.
SCRAPDIVE_DEBRIS(enemy_shark_scrap, 0.5, 1.0, 40, true, 10, debris_tint::deep_water)
// Thrown by dying enemy drills and their shots.
SCRAPDIVE_DEBRIS(enemy_drill_scrap, 0.5, 1.0, 40, true, 10, debris_tint::grey)

#undef SCRAPDIVE_DEBRIS

extern template class debris<saucer_scrap>;
extern template class debris<mine_scrap>;
extern template class debris<enemy_shark_scrap>;
extern template class debris<enemy_drill_scrap>;

}  // namespace game
