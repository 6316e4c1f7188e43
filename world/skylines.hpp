// The two city skylines behind the quay: a front row at full scale on the
// line y 522 and a back row at three-quarter scale on y 492. Each row starts
// with a fixed set of buildings laid out at once by its start generator; the
// last of them hands over to the endless row, in which every building
// appends the next one as it nears the right edge. Front buildings with
// chimneys carry an emitter that sends up smoke (world/city_smoke.hpp).
#pragma once

#include <array>

#include "core/base/depth.hpp"
#include "core/base/object.hpp"
#include "world/world_common.hpp"

namespace game {

inline constexpr double kFrontLine = 522, kBackLine = 492;
inline constexpr double kBackScale = 0.75;

// The building types 1 to 18: width at scale 1 (the spacing in a front row)
// and, for the chimney types, where the emitter sits from the building's foot.
enum class chimney { none, medium, large };
struct building_type {
  double W;
  chimney smoke;
  double smoke_dx, smoke_dy;
};
const building_type& building_of(int k);
// The picture of type k: "building_1" to "building_18".
rt::SpriteId building_sprite(rt::World& w, int k);
// Creates the type's chimney emitter (if it has one) for a building standing at (x, y).
void add_chimney(rt::World& w, int k, double x, double y);

// ---- start rows

template <int N>
class start_generator_base {
 public:
  static constexpr int kCount = N;
  // random_start_building[i] is pick i (1 to N); index 0 is unused.
  std::array<double, N + 1> random_start_building{};
};

class city_start_generator final : public object<city_start_generator>, public start_generator_base<7> {
 public:
  static void declare(rt::TypeDecl<city_start_generator>& d) {
    d.name("city_start_generator").z(depth::invisible);
  }
  void on_create() override;
  void on_draw(rt::Draw&) override {}
};

class city_bg_start_generator final : public object<city_bg_start_generator>, public start_generator_base<10> {
 public:
  static void declare(rt::TypeDecl<city_bg_start_generator>& d) {
    d.name("city_bg_start_generator").z(depth::invisible);
  }
  void on_create() override;
  void on_draw(rt::Draw&) override {}
};

// Start building I of the front (Back false) or back row.
template <bool Back, int I>
class start_building final : public object<start_building<Back, I>> {
 public:
  static void declare(rt::TypeDecl<start_building>& d);
  void on_create() override;
  void on_step() override;
  double pick = 0;  // the type this place shows (front row: after the swap of 4 and 5)
};

using city_start_building1 = start_building<false, 1>;
using city_start_building2 = start_building<false, 2>;
using city_start_building3 = start_building<false, 3>;
using city_start_building4 = start_building<false, 4>;
using city_start_building5 = start_building<false, 5>;
using city_start_building6 = start_building<false, 6>;
using city_start_building7 = start_building<false, 7>;
using city_bg_start_building1 = start_building<true, 1>;
using city_bg_start_building2 = start_building<true, 2>;
using city_bg_start_building3 = start_building<true, 3>;
using city_bg_start_building4 = start_building<true, 4>;
using city_bg_start_building5 = start_building<true, 5>;
using city_bg_start_building6 = start_building<true, 6>;
using city_bg_start_building7 = start_building<true, 7>;
using city_bg_start_building8 = start_building<true, 8>;
using city_bg_start_building9 = start_building<true, 9>;
using city_bg_start_building10 = start_building<true, 10>;

// ---- endless rows

// The values of an endless building's `building`.
namespace building_state {
inline constexpr double waiting = 0, appended = 1;
}

template <class Self, bool Back>
class endless_building : public object<Self> {
 public:
  double random_building = 0;                 // type 1 to 18
  double building = building_state::waiting;  // appended once the next building is made
  void on_create() override;
  void on_step() override;
};

class city_generator final : public endless_building<city_generator, false> {
 public:
  static void declare(rt::TypeDecl<city_generator>& d) { d.name("city_generator").z(depth::city_generator); }
};

class city_bg_generator final : public endless_building<city_bg_generator, true> {
 public:
  static void declare(rt::TypeDecl<city_bg_generator>& d) {
    d.name("city_bg_generator").z(depth::city_bg_generator);
  }
};

}  // namespace game
