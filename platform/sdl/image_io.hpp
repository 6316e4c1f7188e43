// Image decoding and PNG writing through SDL_image, for both backends.
#pragma once

#include <filesystem>

#include "rt/assets.hpp"

namespace rt {

bool load_image(const std::filesystem::path& path, int w, int h, Image& out);
bool save_image_png(const Image& img, const std::filesystem::path& path);

class SdlImageCodec final : public ImageCodec {
 public:
  bool load(const std::filesystem::path& path, int w, int h, Image& out) const override {
    return load_image(path, w, h, out);
  }
  bool save_png(const Image& img, const std::filesystem::path& path) const override {
    return save_image_png(img, path);
  }
  bool concurrent() const override { return true; }
};

}  // namespace rt
