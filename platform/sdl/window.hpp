// The desktop and phone backend: a resizable window that shows the w x h frame
// letterboxed, real touch and the mouse as touch, the back key, suspension,
// and sound through SDL_mixer.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "rt/backend.hpp"
#include "rt/pacing.hpp"
#include "sdl/image_io.hpp"
#include "sdl/soft_render.hpp"

namespace rt::sdl {

struct WindowConfig {
  Size display{1280, 720};  // the display the game sees, fixed for the launch
  std::string language;     // "" asks the system
  std::string title = "Scrapdive";
};

class WindowBackend : public Backend {
 public:
  explicit WindowBackend(WindowConfig cfg);
  ~WindowBackend() override;
  bool ok() const { return window_ && renderer_; }
  const std::string& error() const { return error_; }

  Size display_size() const override { return cfg_.display; }
  void set_view_size(int w, int h) override;
  const ImageCodec& images() const override { return images_; }
  Audio& audio() override { return *audio_; }
  void load_sounds(const Assets& assets) override;
  std::string language() override;
  bool pump(std::uint64_t frame, InputAccumulator& input) override;
  void present(const DrawList& list, const Assets& assets, std::uint64_t frame) override;
  bool save_png(const DrawList& list, const Assets& assets, const std::filesystem::path& path) override;
  void end_frame() override;

  // The system's save directory for the game ("" when SDL has none).
  static std::string pref_path();

 private:
  SdlImageCodec images_;
  bool to_view(double wx, double wy, double& vx, double& vy) const;
  void update_suspension(InputAccumulator& input);
  WindowConfig cfg_;
  std::string error_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  // The frame is drawn on the CPU into this texture of the renderer's own
  // pixel layout, which is then shown letterboxed.
  SDL_Texture* frame_ = nullptr;
  int frame_w_ = 0, frame_h_ = 0;
  SoftRenderer sprites_;
  std::vector<std::uint32_t> canvas_;  // the view's pixels when the texture is smaller than the view
  std::unique_ptr<Audio> audio_;
  Size view_{1280, 720};
  SDL_FingerID finger_ = 0;
  bool finger_down_ = false;
  bool mouse_down_ = false;
  bool minimised_ = false, unfocused_ = false, background_ = false, suspended_ = false;
  FramePacer pacer_;
  bool mixer_open_ = false;
};

}  // namespace rt::sdl
