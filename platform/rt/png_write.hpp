// Writes PNG files quickly, for screenshots: each row filtered by its left
// neighbour and the result deflated with fixed codes, runs of a repeated byte
// or pixel becoming back-references. A frame of flat-coloured art packs well
// this way in a few milliseconds.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "rt/assets.hpp"

namespace rt {

// The PNG file of an image: RGB when every pixel is opaque, else RGBA.
std::string encode_png(const Image& img);
// False when the image is empty or the file cannot be written.
bool write_png(const Image& img, const std::filesystem::path& path);

}  // namespace rt
