/*
 * Fits the view to the display's aspect ratio.
 */
#include "rt/display.hpp"

#include <cmath>

namespace rt {

Size size_view_for_display(Size display, Size previous) {
  if (display.w <= 0 || display.h <= 0) return previous;
  double a = static_cast<double>(display.w) / display.h;
  double w = display.w > 1280 ? 1280 : display.w;
  double h = std::round(w / a);
  if (h > 800) h = 800;
  // This floor can widen the view past 1280: 2400 x 1080 gives 576, raised to 640, hence 1422
  // wide.
  if (h < 640) h = 640;
  w = std::round(h * a);
  return {static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace rt
