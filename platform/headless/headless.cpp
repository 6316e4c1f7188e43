#include "headless/headless.hpp"

#include <SDL.h>

#include "rt/engine.hpp"
#include "sdl/mixer.hpp"
#include "sdl/render.hpp"

namespace rt::headless {

HeadlessBackend::HeadlessBackend(Config cfg) : cfg_(std::move(cfg)) {}

HeadlessBackend::~HeadlessBackend() {
  sprites_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void HeadlessBackend::set_view_size(int w, int h) {
  if (view_.w == w && view_.h == h && surface_) return;
  view_ = {w, h};
  sprites_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  renderer_ = nullptr;
  surface_ = nullptr;
}

bool HeadlessBackend::ensure_target() {
  if (renderer_) return true;
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, view_.w, view_.h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface_) return false;
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) return false;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  sprites_ = std::make_unique<sdl::SpriteRenderer>(renderer_);
  return true;
}

void HeadlessBackend::load_sounds(Assets& assets) {
  // Only each sound's length is needed, read from its file; no audio device
  // is opened, whatever driver the environment asks for.
  sdl::measure_sounds(assets);
  audio_.set_lengths(assets);
}

bool HeadlessBackend::pump(std::uint64_t frame, InputAccumulator& input) {
  audio_.set_frame(frame);
  // A touch that goes down outside the view is dropped, as in the window's
  // letterbox bars.
  auto feed = [&](const InputEvent& e) {
    if (e.kind == InputKind::down && !(e.x >= 0 && e.x < view_.w && e.y >= 0 && e.y < view_.h)) return;
    input.push(e);
  };
  while (next_script_ < cfg_.script.size() &&
         static_cast<std::uint64_t>(cfg_.script[next_script_].frame) <= frame) {
    feed(cfg_.script[next_script_].event);
    ++next_script_;
  }
  for (const InputEvent& e : queued_) feed(e);
  queued_.clear();
  return true;
}

void HeadlessBackend::present(const DrawList& list, const Assets& assets, std::uint64_t frame) {
  auto it = cfg_.screenshots.find(frame);
  if (it == cfg_.screenshots.end()) return;
  if (!save_png(list, assets, it->second)) failed_screenshots.push_back(it->second.string());
}

bool HeadlessBackend::save_png(const DrawList& list, const Assets& assets, const std::filesystem::path& path) {
  if (!ensure_target()) return false;
  sprites_->render(list, assets);
  Image img;
  if (!sdl::read_target(renderer_, view_.w, view_.h, img)) return false;
  for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;  // a screenshot is opaque
  return images_.save_png(img, path);
}

}  // namespace rt::headless
