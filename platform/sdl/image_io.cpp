#include "sdl/image_io.hpp"

#include "rt/png_write.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace rt {

namespace {
bool ends_with_svg(const std::filesystem::path& p) {
  std::string ext = p.extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".svg";
}
}  // namespace

void settle_cpu_features() {
  // One answer computes them all; the result is not needed here.
  (void)SDL_HasSSE2();
}

bool load_image(const std::filesystem::path& path, int w, int h, Image& out) {
  // SDL_image readies its PNG decoder on first use; done once here, before
  // any two threads can get there together.
  static const bool png_ready = (IMG_Init(IMG_INIT_PNG), true);
  (void)png_ready;
  SDL_Surface* surf = nullptr;
  if (ends_with_svg(path)) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return false;
    surf = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
  } else {
    surf = IMG_Load(path.c_str());
  }
  if (!surf) return false;
  SDL_Surface* rgba = surf;
  if (surf->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surf);
    if (!rgba) return false;
  }
  out.w = rgba->w;
  out.h = rgba->h;
  out.rgba.resize(static_cast<size_t>(out.w) * out.h * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < out.h; ++y)
    std::memcpy(&out.rgba[static_cast<size_t>(y) * out.w * 4], static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch,
                static_cast<size_t>(out.w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

bool save_image_png(const Image& img, const std::filesystem::path& path) { return write_png(img, path); }

}  // namespace rt
