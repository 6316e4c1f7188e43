// The chimney smoke over the front skyline: an emitter on every chimney
// building sends up a puff at once and then one every 15 frames; each puff
// drifts up, grows and fades, and is gone after 100 frames.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"
#include "world/world_common.hpp"

namespace game {

template <class Self, class Puff>
class smoke_emitter : public object<Self> {
 public:
  enum class timer { puff = 3 };

  void on_create() override;
  void on_timer(int k) override;
  void on_step() override;
  void on_draw(rt::Draw&) override {}
};

struct city_puff_info {
  double speed, speed_random, size, size_random, growth;
};

template <class Self>
class city_puff : public object<Self> {
 public:
  enum class timer { vanish = 0 };

  void on_create() override;
  void on_timer(int k) override {
    if (static_cast<timer>(k) == timer::vanish) this->destroy();
  }
  void on_step() override;
  // The launch motion: up and a little to either side.
  static rt::Motion launch(rt::World& w) {
    const city_puff_info& p = Self::info();
    double speed = p.speed + scenery_rng(w).random(p.speed_random);
    return rt::Motion{speed, 80 + scenery_rng(w).random(20)};
  }
};

class city_smoke_medium final : public city_puff<city_smoke_medium> {
 public:
  static void declare(rt::TypeDecl<city_smoke_medium>& d) { d.name("city_smoke_medium").z(depth::city_smoke); }
  static const city_puff_info& info();
};
class city_smoke_large final : public city_puff<city_smoke_large> {
 public:
  static void declare(rt::TypeDecl<city_smoke_large>& d) { d.name("city_smoke_large").z(depth::city_smoke); }
  static const city_puff_info& info();
};

class city_smoke_medium_generator final : public smoke_emitter<city_smoke_medium_generator, city_smoke_medium> {
 public:
  static void declare(rt::TypeDecl<city_smoke_medium_generator>& d) {
    d.name("city_smoke_medium_generator").z(depth::invisible);
  }
};
class city_smoke_large_generator final : public smoke_emitter<city_smoke_large_generator, city_smoke_large> {
 public:
  static void declare(rt::TypeDecl<city_smoke_large_generator>& d) {
    d.name("city_smoke_large_generator").z(depth::invisible);
  }
};

}  // namespace game
