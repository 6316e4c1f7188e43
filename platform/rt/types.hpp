// Small value types and math helpers shared by the whole runtime.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace rt {

using Serial = std::uint64_t;
using SpriteId = int;
using FontId = int;
inline constexpr SpriteId kNoSprite = -1;
inline constexpr FontId kNoFont = -1;

struct Rgb {
  double r = 255, g = 255, b = 255;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};

struct Motion {
  double speed = 0;
  double direction = 0;  // degrees, counterclockwise, 0 = right
};

struct Size {
  int w = 0, h = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

enum class HAlign { left, center, right };
enum class VAlign { top, middle };

// Rounds halves away from zero (std::round), the one rounding rule of the game.
inline double round_half_away(double v) { return std::round(v); }

// Colour components are made whole by rounding and held to 0..255.
inline int colour_byte(double c) {
  double r = std::round(c);
  if (r < 0) return 0;
  if (r > 255) return 255;
  return static_cast<int>(r);
}

// Degree trigonometry that is exact at multiples of 90 degrees.
double dsin(double degrees);
double dcos(double degrees);

// Direction in degrees (0..360) of the vector (dx, dy) with y growing downward.
double point_direction(double dx, double dy);

// True when (px, py) lies strictly inside the box: a point on an edge is in no box.
inline bool inside_strict(double px, double py, double l, double t, double r, double b) {
  return px > l && px < r && py > t && py < b;
}

}  // namespace rt
