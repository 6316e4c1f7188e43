// The backdrop strips: rows of equal tiles that scroll left at the layer
// speeds, each tile making its own successor near the right edge and removing
// itself far to the left. The conductor bg_generator gives every tile its
// speed and makes the four water bands bob after their wave markers. The
// fixed fields behind and over them are in world/backdrop.hpp.
#pragma once

#include <cstdint>

#include "core/base/depth.hpp"
#include "core/base/object.hpp"
#include "world/world_common.hpp"

namespace game {

// What makes one strip: its picture, spacing, successor window, removal
// bound, tint, scale, layer speed and (for the water bands) its wave marker.
struct strip_info {
  const char* sprite;
  double W;
  double window_lo, window_hi;  // both strict
  double remove_below;
  rt::Rgb tint;
  double xscale, yscale;
  double State::*speed;  // one of the layer speeds hastighet2 (far) to hastighet7 (the ground)
  int wave;  // 1..4 for the water bands, else 0
};

// The values of a tile's `spawna`.
namespace tile_spawna_state {
inline constexpr double waiting = 0, appended = 1;
}

template <class Self>
class tile : public object<Self> {
 public:
  // "spawna" (spawn it): waiting until the tile has made its successor.
  double spawna = tile_spawna_state::waiting;
  // The frame in which this tile was made during a step phase (a successor),
  // else never: the conductor leaves such a tile standing for that one frame.
  std::uint64_t made_in_step = UINT64_MAX;

  void on_create() override {
    rt::World& w = this->world();
    const strip_info& s = Self::info();
    join_pause(*this, *this);
    this->sprite = sprite_named(w, s.sprite);
    this->image_index = 0;
    this->image_speed = 0;
    this->image_blend = s.tint;
    this->image_xscale = s.xscale;
    this->image_yscale = s.yscale;
    if (w.phase() == rt::Phase::step) made_in_step = w.frame();
  }

  void on_step() override {
    if (this->g().pause == pause_state::paused) return;
    const strip_info& s = Self::info();
    double speed = this->g().*(s.speed);
    if (spawna == tile_spawna_state::waiting) {
      bool in_window = s.window_lo < this->x && this->x < s.window_hi;
      // A mirrored tile covers x - W .. x, an upright one x .. x + W.
      double right = s.xscale < 0 ? this->x : this->x + s.W;
      bool short_of_view = right + speed < this->world().view().w && last_of_row();
      if (in_window || short_of_view) {
        spawna = tile_spawna_state::appended;
        this->world().template create<Self>(this->x + s.W + speed, this->y);
      }
    }
    if (this->x < s.remove_below) this->destroy();
  }

 private:
  // No other tile of the strip stands to the right of this one.
  bool last_of_row() {
    bool last = true;
    this->world().template each<Self>([&](Self& t) {
      if (&t != this && t.x > this->x) last = false;
    });
    return last;
  }
};

#define SCRAPDIVE_STRIP(type)                                                        \
  class type final : public tile<type> {                                             \
   public:                                                                           \
    static void declare(rt::TypeDecl<type>& d) { d.name(#type).z(depth::type); }     \
    static const strip_info& info();                                                 \
  };

SCRAPDIVE_STRIP(cloud1)
SCRAPDIVE_STRIP(cloud2)
SCRAPDIVE_STRIP(cloud3)
SCRAPDIVE_STRIP(kajkant)  // "kajkant": the quay edge
SCRAPDIVE_STRIP(water_1)
SCRAPDIVE_STRIP(water_2)
SCRAPDIVE_STRIP(water_3)
SCRAPDIVE_STRIP(water_4)
SCRAPDIVE_STRIP(dirt1)
SCRAPDIVE_STRIP(dirt2)
SCRAPDIVE_STRIP(dirt3)
SCRAPDIVE_STRIP(dirt4)
SCRAPDIVE_STRIP(dirt_tile)

#undef SCRAPDIVE_STRIP

// Wave markers: a height and a vertical speed that the conductor turns.
#define SCRAPDIVE_WAVE(type)                                                          \
  class type final : public object<type> {                                            \
   public:                                                                            \
    static void declare(rt::TypeDecl<type>& d) { d.name(#type).z(depth::invisible); } \
    void on_create() override { join_pause(*this, *this); }                           \
  };

SCRAPDIVE_WAVE(bg_generator_wave_1)
SCRAPDIVE_WAVE(bg_generator_wave_2)
SCRAPDIVE_WAVE(bg_generator_wave_3)
SCRAPDIVE_WAVE(bg_generator_wave_4)

#undef SCRAPDIVE_WAVE

// The conductor; its timers turn the wave markers (the fourth band bobs the
// other way round).
class bg_generator final : public object<bg_generator> {
 public:
  enum class timer {
    wave_1_rise = 0,
    wave_1_sink = 1,
    wave_2_rise = 2,
    wave_2_sink = 3,
    wave_3_rise = 4,
    wave_3_sink = 5,
    wave_4_sink = 6,
    wave_4_rise = 7,
  };

  static void declare(rt::TypeDecl<bg_generator>& d) { d.name("bg_generator").z(depth::bg_generator); }
  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;
  void on_draw(rt::Draw&) override {}
};

}  // namespace game
