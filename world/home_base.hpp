// The home base at the city quay: six stacked layers that bob and tilt each on
// its own slow cycle, the crane magnet that swings and sways, and the
// propeller under the water that churns bubbles. Two layers smoke from their
// chimneys. The run controller creates the parts, pushes them off to the left
// at take-off and removes them after lift-off.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"
#include "world/world_common.hpp"

namespace game {

// The values of a base layer's `snurr`.
namespace base_bob_state {
inline constexpr double sinking = 0, rising = 1;
}
// The values of the crane magnet's `snurr` (its swing) and `flytta` (its sway).
namespace magnet_swing_state {
inline constexpr double counterclockwise = 0, clockwise = 1;
}
namespace magnet_sway_state {
inline constexpr double right = 0, left = 1;
}

// A layer of the base: sinks for 55 frames, rises for 56, tilting as it goes.
template <class Self>
class base_layer : public object<Self> {
 public:
  enum class timer {
    rise = 0,
    sink = 1,
    smoke = 3,  // the next puff from the chimneys of base_2 and base_5
  };

  double snurr = base_bob_state::sinking;  // "snurr" (spin): the bob, base_bob_state

  void on_create() override {
    this->sprite = sprite_named(this->world(), Self::kSprite);
    this->image_speed = 0;
    this->image_angle = 0.55;
    snurr = base_bob_state::sinking;
    this->vspeed = Self::kBob;
    this->timers.set(timer::rise, 55);
    join_pause(*this, *this);
  }
  void on_timer(int k) override {
    switch (static_cast<timer>(k)) {
      case timer::rise:
        snurr = base_bob_state::rising;
        this->vspeed = -Self::kBob;
        this->timers.set(timer::sink, 56);
        break;
      case timer::sink:
        snurr = base_bob_state::sinking;
        this->vspeed = Self::kBob;
        this->timers.set(timer::rise, 55);
        break;
      case timer::smoke:
        break;
    }
  }
  void on_step() override {
    if (this->g().pause == pause_state::paused) return;
    this->image_angle += snurr == base_bob_state::sinking ? -0.02 : 0.02;
  }
};

#define SCRAPDIVE_BASE_LAYER(type, bob)                                                \
  class type final : public base_layer<type> {                                         \
   public:                                                                             \
    static constexpr const char* kSprite = #type "_sprite";                            \
    static constexpr double kBob = bob;                                                \
    static void declare(rt::TypeDecl<type>& d) { d.name(#type).z(depth::type); }       \
  };

SCRAPDIVE_BASE_LAYER(base_0, 0.45)
SCRAPDIVE_BASE_LAYER(base_3, 0.3)
SCRAPDIVE_BASE_LAYER(base_4, 0.35)

#undef SCRAPDIVE_BASE_LAYER

// The hull: it also stretches as it sinks and squashes as it rises.
class base_1 final : public base_layer<base_1> {
 public:
  static constexpr const char* kSprite = "base_1_sprite";
  static constexpr double kBob = 0.4;
  static void declare(rt::TypeDecl<base_1>& d) { d.name("base_1").z(depth::base_1); }
  void on_create() override;
  void on_step() override;
};

// The works with four chimney outlets.
class base_2 final : public base_layer<base_2> {
 public:
  static constexpr const char* kSprite = "base_2_sprite";
  static constexpr double kBob = 0.25;
  static void declare(rt::TypeDecl<base_2>& d) { d.name("base_2").z(depth::base_2); }
  void on_create() override;
  void on_timer(int k) override;
};

// The house with one chimney, whose outlet follows the layer's tilt.
class base_5 final : public base_layer<base_5> {
 public:
  static constexpr const char* kSprite = "base_5_sprite";
  static constexpr double kBob = 0.4;
  static void declare(rt::TypeDecl<base_5>& d) { d.name("base_5").z(depth::base_5); }
  void on_create() override;
  void on_timer(int k) override;
};

// The crane magnet: it rises and sinks as it sways, and swings on a cycle
// of its own.
class base_magnet final : public object<base_magnet> {
 public:
  enum class timer {
    rise_left = 0,  // rise and sway to the left
    sink_right = 1,
    swing_clockwise = 2,
    swing_counterclockwise = 3,
  };

  static void declare(rt::TypeDecl<base_magnet>& d) { d.name("base_magnet").z(depth::base_magnet); }
  void on_create() override;
  void on_timer(int k) override;
  void on_step() override;

  double snurr = magnet_swing_state::counterclockwise;  // "snurr" (spin): the swing, magnet_swing_state
  double flytta = magnet_sway_state::right;             // "flytta" (move): the sway, magnet_sway_state
};

// Under the water; it has no step, only its timers.
class base_propeller final : public object<base_propeller> {
 public:
  enum class timer { rise = 0, sink = 1, bubble = 2 };

  static void declare(rt::TypeDecl<base_propeller>& d) { d.name("base_propeller").z(depth::base_propeller); }
  void on_create() override;
  void on_timer(int k) override;
};

// A chimney puff that follows one layer of the base while the world scrolls
// faster than at the quay.
struct base_puff_info {
  double size, size_random;
  long shade_lo, shade_hi;
  bool high_outlet;  // the shift formula of the tall chimneys
  double growth;
};

template <class Self, class Layer>
class base_puff : public object<Self> {
 public:
  enum class timer { vanish = 0 };

  double random_size = 0, shade = 0;

  void on_create() override {
    join_pause(*this, *this);
    rt::World& w = this->world();
    if (this->x < -20) {
      this->destroy();
      return;
    }
    const base_puff_info& p = Self::info();
    rt::Random& r = scenery_rng(w);
    this->sprite = sprite_named(w, "steam_sprite");
    this->image_index = static_cast<double>(r.irandom(2));
    this->image_speed = 0;
    random_size = p.size + r.random(p.size_random) + (1 - this->y / 240);
    this->image_xscale = this->image_yscale = random_size;
    this->image_angle = r.random(360);
    shade = static_cast<double>(p.shade_lo + r.irandom(p.shade_hi - p.shade_lo));
    this->image_blend = rt::Rgb{shade, shade, shade};
    this->image_alpha = 0.5 * (this->y / 240) * (this->y / 240);
    follow_layer();
    double shift = p.high_outlet ? r.random(70) * (1 - this->y / 225) : r.random(70) * (1 - (this->y - 120) / 140);
    this->x -= shift;
    this->timers.set(timer::vanish, 40);
  }
  void on_timer(int k) override {
    if (static_cast<timer>(k) == timer::vanish) this->destroy();
  }
  void on_step() override {
    if (this->g().pause == pause_state::paused) return;
    if (this->x < -20) {
      this->destroy();
      return;
    }
    const base_puff_info& p = Self::info();
    this->image_xscale += p.growth;
    this->image_yscale += p.growth;
    this->image_alpha -= 0.01;
    follow_layer();
  }

 private:
  // Only once the pace the layer speeds are made of (meny_hastighet) is past
  // 0.2, the quay's.
  void follow_layer() {
    if (this->g().meny_hastighet <= 0.2) return;
    if (Layer* l = this->world().template first<Layer>()) this->hspeed = l->hspeed;
  }
};

#define SCRAPDIVE_BASE_PUFF(type, layer)                                               \
  class type final : public base_puff<type, layer> {                                   \
   public:                                                                             \
    static void declare(rt::TypeDecl<type>& d) { d.name(#type).z(depth::type); }       \
    static const base_puff_info& info();                                               \
  };

SCRAPDIVE_BASE_PUFF(base_smoke, base_2)
SCRAPDIVE_BASE_PUFF(base_smoke_small, base_2)
SCRAPDIVE_BASE_PUFF(base_smoke_house, base_5)

#undef SCRAPDIVE_BASE_PUFF

}  // namespace game
