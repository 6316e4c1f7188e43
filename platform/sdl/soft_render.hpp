// Draws a frame's draw list on the CPU into 32-bit pixels. Both backends use
// it: headless for screenshots, and the window, which shows the result as one
// texture. The pixels are exactly those SDL's software renderer makes of the
// same sprites (its bilinear scaling and rotation, its blends and colour
// modulation), while the work is cut to what shows: every picture is prepared
// once at its drawn size and mirroring, cut to its visible pixels and split
// into rows of see-through, opaque and translucent runs; nothing off the view
// is drawn, and nothing that opaque pictures in front of it cover.
#pragma once

#include <cstdint>
#include <memory>

#include "rt/assets.hpp"
#include "rt/draw.hpp"

namespace rt::sdl {

// ARGB8888 pixels (0xAARRGGBB), `stride` pixels from one row to the next.
struct Canvas {
  std::uint32_t* px = nullptr;
  int w = 0, h = 0, stride = 0;
};

class SoftRenderer {
 public:
  SoftRenderer();
  ~SoftRenderer();
  SoftRenderer(const SoftRenderer&) = delete;
  SoftRenderer& operator=(const SoftRenderer&) = delete;

  // Clears the canvas to the list's colour and draws every command in order.
  void render(const DrawList& list, const Assets& assets, const Canvas& canvas);
  // Forgets every prepared picture.
  void drop_pictures();
  // Memory held by the prepared pictures.
  std::size_t picture_bytes() const;

  // A prepared picture is kept, after it was last drawn, for twice the number
  // of frames it was drawn in, up to kKeepFrames, and the whole set stays
  // within the budget, the least recently drawn going first.
  static constexpr int kKeepFrames = 90;
  static constexpr std::size_t kBudgetBytes = std::size_t{24} << 20;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The canvas as an opaque RGBA image, for a PNG.
void canvas_to_image(const Canvas& canvas, Image& out);

// A screenshot: the list drawn on a w x h canvas of its own, whose pixels
// are not kept, as an opaque RGBA image. False for an empty size.
bool render_image(SoftRenderer& renderer, const DrawList& list, const Assets& assets, int w, int h, Image& out);

}  // namespace rt::sdl
