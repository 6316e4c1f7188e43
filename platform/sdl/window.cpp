/*
 * Shows the game in an SDL window and turns SDL events into touches, back presses and suspension.
 * The constructor picks a renderer and set_view_size makes the streaming texture; until both have
 * worked, present draws nothing. In a frame, pump passes on the waiting events, present draws the
 * list on the CPU into the texture and scales it to the window, and end_frame waits out the
 * frame's time. Input and output use the same letterbox arithmetic on view_, so a tap lands on
 * what is drawn under it.
 */
#include "sdl/window.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "rt/engine.hpp"
#include "sdl/mixer.hpp"
#include "rt/sim_audio.hpp"

namespace rt::sdl {

namespace {

// Whether the renderer is SDL's OpenGL one on a GL that rasterises on the CPU.
bool gl_drawn_on_cpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
    return false;
  using GetString = const unsigned char* (*)(unsigned int);
  // glGetString answers only while a GL context is current, so the renderer has to exist before
  // this is asked.
  auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!get_string) return false;
  constexpr unsigned int kGlRenderer = 0x1F01;
  const char* name = reinterpret_cast<const char*>(get_string(kGlRenderer));
  if (!name) return false;
  std::string n = name;
  return n.find("llvmpipe") != std::string::npos || n.find("softpipe") != std::string::npos ||
         n.find("Software Rasterizer") != std::string::npos;
}

// Whether the system has a GPU to draw with: on Linux, a render node of the
// kernel's graphics drivers.
bool gpu_present() {
#ifdef __linux__
  std::error_code ec;
  // With an error code passed, a missing /dev/dri gives an empty loop instead of an exception, and
  // the answer is false.
  for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
    if (e.path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
#else
  return true;
#endif
}

}  // namespace

// A failure returns early with error_ set and window_ or renderer_ null, which is what ok() tests.
// audio_ starts as a SimAudio so that audio() has an object to refer to before load_sounds. The
// pacer gets a thirtieth of a second in counter ticks: at 1,000,000,000 ticks a second that is
// 33,333,333.
WindowBackend::WindowBackend(WindowConfig cfg)
    : cfg_(std::move(cfg)), audio_(std::make_unique<SimAudio>()), pacer_(SDL_GetPerformanceFrequency() / 30) {
  // One tap is one touch: no mouse events made from touches or the reverse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // A software renderer shows its frames through the system's own window
  // pixels, not through an accelerated texture of them.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = std::string("cannot start the video system: ") + SDL_GetError();
    return;
  }
  // A high-DPI window has more pixels than window units, so event positions are measured against
  // the window size and drawing against the renderer's output size.
  window_ = SDL_CreateWindow(cfg_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, cfg_.display.w,
                             cfg_.display.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error_ = std::string("cannot open a window: ") + SDL_GetError();
    return;
  }
  // A GL drawn on the CPU itself (Mesa's llvmpipe or softpipe) only adds a
  // copy of every frame, threads and memory of its own: unless a renderer was
  // asked for, such a window shows its frames through SDL's software
  // renderer. Without a GPU there is no other GL, and none is started.
  const bool chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  if (chosen || gpu_present())
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (renderer_ && !chosen && gl_drawn_on_cpu(renderer_)) {
    // A window can hold only one renderer, so this one must go before the software one is made.
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) {
    error_ = std::string("cannot create a renderer: ") + SDL_GetError();
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

WindowBackend::~WindowBackend() {
  // The order matters: the audio object goes before the mixer is closed, the texture before its
  // renderer, and the renderer before its window.
  audio_.reset();
  if (mixer_open_) close_mixer();
  if (frame_) SDL_DestroyTexture(frame_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::string WindowBackend::pref_path() {
  char* p = SDL_GetPrefPath("", "scrapdive");
  if (!p) return "";
  std::string s = p;
  SDL_free(p);
  return s;
}

void WindowBackend::set_view_size(int w, int h) {
  view_ = {w, h};
  if (!renderer_) return;
  // The frame's texture, held to the renderer's largest texture.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  int tw = w, th = h;
  if (info.max_texture_width > 0 && tw > info.max_texture_width) tw = info.max_texture_width;
  if (info.max_texture_height > 0 && th > info.max_texture_height) th = info.max_texture_height;
  // One factor for both sides keeps the shape. A 4096 x 1024 view with a limit of 2048 is first
  // cut to 2048 x 1024, fit is min(0.5, 1) = 0.5, and the texture becomes 2048 x 512. Both w and h
  // must be above zero.
  double fit = std::min(static_cast<double>(tw) / w, static_cast<double>(th) / h);
  tw = std::max(1, static_cast<int>(w * fit));
  th = std::max(1, static_cast<int>(h * fit));
  // An unchanged size keeps the texture. After a failed creation frame_ is null, so the next call
  // tries again.
  if (frame_ && tw == frame_w_ && th == frame_h_) return;
  if (frame_) SDL_DestroyTexture(frame_);
  frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, tw, th);
  if (frame_) {
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(frame_, SDL_ScaleModeLinear);
  }
  frame_w_ = tw;
  frame_h_ = th;
}

void WindowBackend::load_sounds(const Assets& assets) {
  // Either way the old audio object is destroyed, so a reference taken from audio() before this
  // call must not be used after it.
  if (open_mixer()) {
    mixer_open_ = true;
    audio_ = std::make_unique<MixerAudio>(assets);
  } else {
    auto sim = std::make_unique<SimAudio>();
    sim->set_lengths(assets);
    audio_ = std::move(sim);
  }
}

std::string WindowBackend::language() {
  // Gives the first two letters in lower case, or nothing: "en_GB.UTF-8" gives "en", "C.UTF-8" is
  // refused for its dot, and a null pointer gives an empty string.
  auto two = [](const char* s) {
    std::string out;
    for (int i = 0; s && s[i] && i < 2; ++i) out += static_cast<char>(std::tolower(static_cast<unsigned char>(s[i])));
    return out.size() == 2 && std::isalpha(static_cast<unsigned char>(out[0])) &&
                   std::isalpha(static_cast<unsigned char>(out[1]))
               ? out
               : std::string();
  };
  if (!cfg_.language.empty()) return two(cfg_.language.c_str());
  std::string lang;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales[0].language) lang = two(locales[0].language);
    SDL_free(locales);
  }
  if (lang.empty()) lang = two(std::getenv("LANG"));
  return lang.empty() ? "en" : lang;
}

// Window coordinates to view coordinates through the letterbox; false in the bars.
bool WindowBackend::to_view(double wx, double wy, double& vx, double& vy) const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  if (ww <= 0 || wh <= 0) return false;
  // The smaller ratio fits the whole view, and the rest is split evenly into bars. A 1280 x 720
  // view in a 1280 x 960 window gives s = 1, ox = 0 and oy = 120, so a tap at y 60 becomes -60 and
  // is refused.
  double s = std::min(static_cast<double>(ww) / view_.w, static_cast<double>(wh) / view_.h);
  double ox = (ww - view_.w * s) / 2, oy = (wh - view_.h * s) / 2;
  vx = (wx - ox) / s;
  vy = (wy - oy) / s;
  return vx >= 0 && vx < view_.w && vy >= 0 && vy < view_.h;
}

void WindowBackend::update_suspension(InputAccumulator& input) {
  bool now = minimised_ || unfocused_ || background_;
  // Only a change is passed on: losing focus and then being minimised gives one suspend, and
  // resume waits until all three flags are clear.
  if (now == suspended_) return;
  suspended_ = now;
  input.push({now ? InputKind::suspend : InputKind::resume, 0, 0});
  if (auto* mix = dynamic_cast<MixerAudio*>(audio_.get())) mix->pause_output(background_);
}

bool WindowBackend::pump(std::uint64_t, InputAccumulator& input) {
  SDL_Event e;
  // background_ is read afresh for each call, so the one after a move to the background blocks,
  // and polling returns once the flag is cleared.
  auto poll = [&](bool wait) { return wait ? SDL_WaitEvent(&e) != 0 : SDL_PollEvent(&e) != 0; };
  // On a phone no frames run in the background: wait there for the way back.
  while (poll(background_)) {
    double vx = 0, vy = 0;
    switch (e.type) {
      case SDL_QUIT:
        return false;
      case SDL_MOUSEBUTTONDOWN:
        // Mouse and finger share one touch, so neither starts while the other is held. A press in
        // the bars starts nothing, and its moves and release are then ignored.
        if (e.button.button == SDL_BUTTON_LEFT && !finger_down_ && to_view(e.button.x, e.button.y, vx, vy)) {
          mouse_down_ = true;
          input.push({InputKind::down, vx, vy});
        }
        break;
      case SDL_MOUSEMOTION:
        if (mouse_down_) {
          // A drag may leave the view: to_view still fills vx and vy, which are then held to the
          // edge, so 1400 in a 1280 wide view becomes 1279.
          to_view(e.motion.x, e.motion.y, vx, vy);
          input.push({InputKind::move, std::clamp(vx, 0.0, view_.w - 1.0), std::clamp(vy, 0.0, view_.h - 1.0)});
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && mouse_down_) {
          mouse_down_ = false;
          to_view(e.button.x, e.button.y, vx, vy);
          input.push({InputKind::up, std::clamp(vx, 0.0, view_.w - 1.0), std::clamp(vy, 0.0, view_.h - 1.0)});
        }
        break;
      case SDL_FINGERDOWN: {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        if (!finger_down_ && !mouse_down_ && to_view(e.tfinger.x * ww, e.tfinger.y * wh, vx, vy)) {
          finger_down_ = true;
          finger_ = e.tfinger.fingerId;
          input.push({InputKind::down, vx, vy});
        }
        break;
      }
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Further fingers are ignored until the one that started the touch is lifted.
        if (!finger_down_ || e.tfinger.fingerId != finger_) break;
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        to_view(e.tfinger.x * ww, e.tfinger.y * wh, vx, vy);
        vx = std::clamp(vx, 0.0, view_.w - 1.0);
        vy = std::clamp(vy, 0.0, view_.h - 1.0);
        if (e.type == SDL_FINGERUP) {
          finger_down_ = false;
          input.push({InputKind::up, vx, vy});
        } else {
          input.push({InputKind::move, vx, vy});
        }
        break;
      }
      case SDL_KEYDOWN:
        if (!e.key.repeat && (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
                              e.key.keysym.scancode == SDL_SCANCODE_BACKSPACE ||
                              e.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
          input.push({InputKind::back, 0, 0});
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
          case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
          case SDL_WINDOWEVENT_FOCUS_LOST: unfocused_ = true; break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: unfocused_ = false; break;
          default: break;
        }
        update_suspension(input);
        break;
      case SDL_APP_WILLENTERBACKGROUND:
      case SDL_APP_DIDENTERBACKGROUND:
        background_ = true;
        update_suspension(input);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        background_ = false;
        update_suspension(input);
        break;
      default:
        break;
    }
  }
  return true;
}

void WindowBackend::present(const DrawList& list, const Assets& assets, std::uint64_t) {
  if (!renderer_ || !frame_) return;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(frame_, nullptr, &pixels, &pitch) != 0) return;
  if (frame_w_ == view_.w && frame_h_ == view_.h) {
    sprites_.render(list, assets, {static_cast<std::uint32_t*>(pixels), view_.w, view_.h, pitch / 4});
  } else {
    // A view larger than the renderer's textures is drawn whole and shrunk.
    canvas_.resize(static_cast<size_t>(view_.w) * view_.h);
    sprites_.render(list, assets, {canvas_.data(), view_.w, view_.h, view_.w});
    // Both surfaces only wrap memory owned by canvas_ and the texture, so freeing them frees no
    // pixels. The stretch has to come before the unlock, after which pixels may no longer be
    // written.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(canvas_.data(), view_.w, view_.h, 32, view_.w * 4,
                                                           SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* to =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, frame_w_, frame_h_, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    if (from && to) SDL_SoftStretchLinear(from, nullptr, to, nullptr);
    if (from) SDL_FreeSurface(from);
    if (to) SDL_FreeSurface(to);
  }
  SDL_UnlockTexture(frame_);
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  // The fit of to_view in output pixels: a 1280 x 720 view on 2560 x 1600 gives s = 2 and a 2560 x
  // 1440 picture at y 80. It goes by view_, not the texture's size, so a shrunken frame is
  // stretched back out.
  double s = std::min(static_cast<double>(ow) / view_.w, static_cast<double>(oh) / view_.h);
  SDL_FRect dst{static_cast<float>((ow - view_.w * s) / 2), static_cast<float>((oh - view_.h * s) / 2),
                static_cast<float>(view_.w * s), static_cast<float>(view_.h * s)};
  // The letterbox bars, where the frame leaves some of the window.
  if (dst.x > 0 || dst.y > 0) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  // Shown pixel for pixel, the frame needs no filtering.
  bool one_to_one = dst.w == static_cast<float>(frame_w_) && dst.h == static_cast<float>(frame_h_);
  SDL_SetTextureScaleMode(frame_, one_to_one ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  SDL_RenderCopyF(renderer_, frame_, nullptr, &dst);
  SDL_RenderPresent(renderer_);
}

bool WindowBackend::save_png(const DrawList& list, const Assets& assets, const std::filesystem::path& path) {
  Image img;
  // Goes through neither window nor renderer. For an empty view render_image returns false, and no
  // file is written.
  return render_image(sprites_, list, assets, view_.w, view_.h, img) && images_.save_png(img, path);
}

void WindowBackend::end_frame() {
  if (auto* sim = dynamic_cast<SimAudio*>(audio_.get())) sim->advance();
  const Uint64 freq = SDL_GetPerformanceFrequency();
  Uint64 now = SDL_GetPerformanceCounter();
  const Uint64 next = pacer_.frame_done(now);
  while ((now = SDL_GetPerformanceCounter()) < next) {
    // Sleeps a millisecond short, since SDL_Delay may overrun, then yields in a loop: 5.4 ms left
    // is cut to 5 and sleeps 4, and from 1 down the delay is 0. The loop's test keeps next - now
    // from wrapping around.
    Uint64 left_ms = (next - now) * 1000 / freq;
    SDL_Delay(left_ms > 1 ? static_cast<Uint32>(left_ms - 1) : 0);
  }
}

}  // namespace rt::sdl
