// SDL's own software renderer drawing a draw list call by call, every sprite
// a texture blended, tinted, scaled and rotated by SDL: the plain way of
// drawing the game's renderer must match pixel for pixel.
#pragma once

#include "rt/assets.hpp"
#include "rt/draw.hpp"

namespace rt::testing {

class ReferenceRenderer {
 public:
  ReferenceRenderer(int w, int h);
  ~ReferenceRenderer();
  ReferenceRenderer(const ReferenceRenderer&) = delete;
  ReferenceRenderer& operator=(const ReferenceRenderer&) = delete;

  // Draws the list and returns the picture, opaque, as a screenshot has it.
  Image render(const DrawList& list, const Assets& assets);

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace rt::testing
