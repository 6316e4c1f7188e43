#pragma once

#include "rt/types.hpp"

namespace rt {

// The view size for a display of W x H: the width capped at 1280 gives a
// height held between 640 and 800, and the width is recomputed from that
// height at the display's aspect ratio. A display reported with a side <= 0
// keeps the previous view size.
Size size_view_for_display(Size display, Size previous);

}  // namespace rt
