#include "headless/headless.hpp"

#include "rt/engine.hpp"
#include "sdl/soft_render.hpp"

namespace rt::headless {

HeadlessBackend::HeadlessBackend(Config cfg) : cfg_(std::move(cfg)), sprites_(std::make_unique<sdl::SoftRenderer>()) {}

HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::set_view_size(int w, int h) { view_ = {w, h}; }

void HeadlessBackend::load_sounds(const Assets& assets) {
  // The voices are simulated: only the lengths are needed, and they come
  // with the sound table.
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
  Image img;
  return sdl::render_image(*sprites_, list, assets, view_.w, view_.h, img) && images_.save_png(img, path);
}

}  // namespace rt::headless
