/*
 * Brings angles into one turn and answers the quarter turns from fixed values, since pi is inexact
 * in floating point and sin or cos would leave tiny remainders there.
 */
#include "rt/types.hpp"

#include <numbers>

namespace rt {

namespace {
double normalise(double degrees) {
  double d = std::fmod(degrees, 360.0);
  if (d < 0) d += 360.0;
  return d;
}
}  // namespace

double dsin(double degrees) {
  double d = normalise(degrees);
  if (d == 0 || d == 180) return 0;
  if (d == 90) return 1;
  if (d == 270) return -1;
  return std::sin(d * std::numbers::pi / 180.0);
}

double dcos(double degrees) {
  double d = normalise(degrees);
  if (d == 90 || d == 270) return 0;
  if (d == 0) return 1;
  if (d == 180) return -1;
  return std::cos(d * std::numbers::pi / 180.0);
}

double point_direction(double dx, double dy) {
  if (dx == 0 && dy == 0) return 0;
  // Negating dy turns screen coordinates counterclockwise: (0, -1), straight up, gives 90.
  double d = std::atan2(-dy, dx) * 180.0 / std::numbers::pi;
  if (d < 0) d += 360.0;
  if (d >= 360.0) d -= 360.0;
  return d;
}

}  // namespace rt
