// Image decoding and PNG writing through SDL_image, for both backends.
#pragma once

#include <filesystem>

#include "rt/assets.hpp"

namespace rt {

bool load_image(const std::filesystem::path& path, int w, int h, Image& out);
bool save_image_png(const Image& img, const std::filesystem::path& path);

// SDL works out which vector instructions the CPU has on first asking and
// keeps the answer without a lock; a thread that asks while another is still
// working it out is told "none" and its scaling and conversions take the
// plain path, whose rounding differs. Asking once before any thread starts
// gives every thread the same answer.
void settle_cpu_features();

class SdlImageCodec final : public ImageCodec {
 public:
  SdlImageCodec() { settle_cpu_features(); }
  bool load(const std::filesystem::path& path, int w, int h, Image& out) const override {
    return load_image(path, w, h, out);
  }
  bool save_png(const Image& img, const std::filesystem::path& path) const override {
    return save_image_png(img, path);
  }
  bool concurrent() const override { return true; }
};

}  // namespace rt
