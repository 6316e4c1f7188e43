// The headless backend: no window and no audio device. Frames are drawn on
// the CPU only when asked for, and sound voices are simulated frame by frame,
// so tests see exactly what is playing.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rt/backend.hpp"
#include "rt/sim_audio.hpp"
#include "sdl/image_io.hpp"

namespace rt::sdl {
class SoftRenderer;
}

namespace rt::headless {

struct Config {
  Size display{1280, 720};
  std::string language = "en";
  std::vector<ScriptedEvent> script;
  std::map<std::uint64_t, std::filesystem::path> screenshots;  // frame -> PNG
};

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(Config cfg);
  ~HeadlessBackend() override;

  Size display_size() const override { return cfg_.display; }
  void set_view_size(int w, int h) override;
  const ImageCodec& images() const override { return images_; }
  Audio& audio() override { return audio_; }
  void load_sounds(const Assets& assets) override;
  std::string language() override { return cfg_.language; }
  bool pump(std::uint64_t frame, InputAccumulator& input) override;
  void present(const DrawList& list, const Assets& assets, std::uint64_t frame) override;
  bool save_png(const DrawList& list, const Assets& assets, const std::filesystem::path& path) override;
  void end_frame() override { audio_.advance(); }

  SimAudio& sim_audio() { return audio_; }
  Config& config() { return cfg_; }
  // Events for the next frame pumped, in addition to the script.
  void queue(const InputEvent& e) { queued_.push_back(e); }
  Size view_size() const { return view_; }
  std::vector<std::string> failed_screenshots;

 private:
  SdlImageCodec images_;
  Config cfg_;
  SimAudio audio_;
  Size view_{1280, 720};
  size_t next_script_ = 0;
  std::vector<InputEvent> queued_;
  std::unique_ptr<sdl::SoftRenderer> sprites_;
};

}  // namespace rt::headless
