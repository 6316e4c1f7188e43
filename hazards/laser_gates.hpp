// The laser gates the scheduler sends across a medium the machine leaves:
// two end balls at the band's top and bottom, a spark on each and a beam
// between them. The gate scrolls with the ground; the sparks and the beam
// destroy the machine at a touch, the balls are harmless.
#pragma once

#include <algorithm>

#include "core/base/depth.hpp"
#include "core/base/object.hpp"
#include "world/world_common.hpp"

namespace game {

// The gate's depth tint, taken once from its y at creation: d falls from 255
// at the surface (y 640) as the part lies deeper.
inline double gate_darkness(double y) { return 255 * (1 - (y - 640) / 2000); }
// Balls and arrow signs: grey, never darker than 180; none above the surface.
inline rt::Rgb grey_depth_blend(double y) {
  if (y <= 640) return rt::kWhite;
  double d = std::max(180.0, gate_darkness(y));
  return {d, d, d};
}
// Sparks and beams: the water's cool cast, a light grey underground.
inline rt::Rgb water_depth_blend(double y) {
  if (y <= 640) return rt::kWhite;
  if (y >= 1124) return {220, 220, 220};
  double d = gate_darkness(y);
  return {0.9 * d, d, d};
}

enum class gate_blend { grey, water };

struct gate_look {
  const char* sprite;
  double frame;
  double image_speed;
  double angle;
  double yscale;
  gate_blend blend;
};

template <class Self>
class gate_part : public object<Self> {
 public:
  double darkness = 255;

  void on_create() override {
    const gate_look& l = Self::look();
    this->sprite = this->world().assets().find_sprite(l.sprite);
    this->image_index = l.frame;
    this->image_speed = l.image_speed;
    this->image_angle = l.angle;
    this->image_yscale = l.yscale;
    darkness = gate_darkness(this->y);
    this->image_blend = l.blend == gate_blend::grey ? grey_depth_blend(this->y) : water_depth_blend(this->y);
    join_pause(*this, *this);
  }
  void on_step() override { scroll_with_layer(*this, -150, this->g().hastighet7); }
};

#define SCRAPDIVE_GATE_PART(type, z_, ...)                                      \
  class type final : public gate_part<type> {                                   \
   public:                                                                      \
    static void declare(rt::TypeDecl<type>& d) { d.name(#type).z(z_); }        \
    static const gate_look& look() {                                            \
      static const gate_look l{__VA_ARGS__};                                    \
      return l;                                                                 \
    }                                                                           \
  };

// The beams' one picture is stretched to the height of their band.
inline constexpr double kBeamStretchAir = 3.6;
inline constexpr double kBeamStretchWater = 2.25;
inline constexpr double kBeamStretchGround = 3;

SCRAPDIVE_GATE_PART(laserball_up, depth::laserball, "ball_sprite", 0, 0, 0, 1, gate_blend::grey)
SCRAPDIVE_GATE_PART(laserball_up_spark, depth::laserball_spark, "ball_spark_sprite", 0, 0.25, 0, 1, gate_blend::water)
SCRAPDIVE_GATE_PART(laserball_down, depth::laserball, "ball_sprite", 2, 0, 180, 1, gate_blend::grey)
SCRAPDIVE_GATE_PART(laserball_down_spark, depth::laserball_spark, "ball_spark_sprite", 0, 0.25, 180, 1,
                    gate_blend::water)
SCRAPDIVE_GATE_PART(laserball_laser_long, depth::laserball_laser, "ball_laser_sprite", 0, 0, 0, kBeamStretchAir,
                    gate_blend::water)
SCRAPDIVE_GATE_PART(laserball_laser_medium, depth::laserball_laser, "ball_laser_sprite", 0, 0, 0,
                    kBeamStretchWater, gate_blend::water)
SCRAPDIVE_GATE_PART(laserball_laser, depth::laserball_laser, "ball_laser_sprite", 0, 0, 0, kBeamStretchGround,
                    gate_blend::water)
#undef SCRAPDIVE_GATE_PART

// A contact with the parts of a gate that harm, its two sparks and its
// beams, whichever band the gate crosses; its balls are harmless.
template <class T, class Fn>
void on_gate_spark_or_beam(rt::TypeDecl<T>& d, Fn fn) {
  d.template on_collision<laserball_up_spark, laserball_down_spark, laserball_laser_long, laserball_laser,
                          laserball_laser_medium>(fn);
}

// Where the gates cross their bands; every gate starts at this x.
inline constexpr double kGateX = 1360;
enum class gate_band { air, water, underground };

// Sends the gate of a band across it: upper ball, upper spark, lower ball,
// lower spark, beam, in that order.
void create_laser_gate(rt::World& w, gate_band band);

}  // namespace game
