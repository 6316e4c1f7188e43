// The cost of drawing the game's scenes at 1280x720: each scene is played
// frame by frame (untimed) and every new frame drawn (timed) on the CPU, as
// the headless backend draws a screenshot, or shown in a window through
// SDL's software renderer, its OpenGL renderer (on a machine without a GPU,
// Mesa's llvmpipe) or the renderer the window picks for itself. The window benchmarks count the CPU time of every thread,
// the rasteriser's too, and need a display or a video driver named in
// SDL_VIDEODRIVER (dummy draws into memory); without either they are skipped.
// Screenshot: what writing a screenshot costs beyond drawing it.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "rt/png_write.hpp"
#include "scenes.hpp"
#include "sdl/soft_render.hpp"
#include "sdl/window.hpp"

namespace {

// Frames drawn per run: about four seconds of play, short enough that every
// scene stays what it is.
constexpr int kFrames = 120;

std::unique_ptr<scenes::Played> play(benchmark::State& state, scenes::Scene s) {
  std::string error;
  auto p = scenes::Played::make(s, SCRAPDIVE_DATA_DIR, error);
  if (!p) state.SkipWithError(error.c_str());
  return p;
}

void BM_Headless(benchmark::State& state, scenes::Scene s) {
  auto p = play(state, s);
  if (!p) return;
  std::vector<std::uint32_t> px(1280 * 720);
  rt::sdl::Canvas canvas{px.data(), 1280, 720, 1280};
  rt::sdl::SoftRenderer renderer;
  renderer.render(p->draws(), p->assets(), canvas);
  for (auto _ : state) {
    state.PauseTiming();
    p->advance();
    state.ResumeTiming();
    renderer.render(p->draws(), p->assets(), canvas);
    benchmark::DoNotOptimize(px.data());
  }
  state.counters["pictures_MB"] = static_cast<double>(renderer.picture_bytes()) / 1e6;
}

void BM_Window(benchmark::State& state, scenes::Scene s, const char* driver) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
    state.SkipWithError("no display");
    return;
  }
  auto p = play(state, s);
  if (!p) return;
  // No driver: the renderer the game picks for itself.
  if (driver) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
  } else {
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  }
  rt::sdl::WindowConfig cfg;
  cfg.display = {1280, 720};
  cfg.language = "en";
  rt::sdl::WindowBackend window(cfg);
  if (!window.ok()) {
    state.SkipWithError(window.error().c_str());
    return;
  }
  window.set_view_size(1280, 720);
  rt::InputAccumulator input;
  window.present(p->draws(), p->assets(), 0);
  for (auto _ : state) {
    state.PauseTiming();
    p->advance();
    window.pump(0, input);
    state.ResumeTiming();
    window.present(p->draws(), p->assets(), 0);
  }
}

void BM_Screenshot(benchmark::State& state, scenes::Scene s) {
  auto p = play(state, s);
  if (!p) return;
  std::vector<std::uint32_t> px(1280 * 720);
  rt::sdl::Canvas canvas{px.data(), 1280, 720, 1280};
  rt::sdl::SoftRenderer renderer;
  renderer.render(p->draws(), p->assets(), canvas);
  std::string file = (std::filesystem::temp_directory_path() / "scrapdive_bench_shot.png").string();
  for (auto _ : state) {
    rt::Image img;
    rt::sdl::canvas_to_image(canvas, img);
    rt::write_png(img, file);
  }
  std::filesystem::remove(file);
}

void register_all() {
  for (scenes::Scene s : scenes::kScenes) {
    std::string n(scenes::name(s));
    benchmark::RegisterBenchmark(("Frame/headless/" + n).c_str(), BM_Headless, s)
        ->Iterations(kFrames)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Frame/window_software/" + n).c_str(), BM_Window, s, "software")
        ->Iterations(kFrames)
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Frame/window_opengl/" + n).c_str(), BM_Window, s, "opengl")
        ->Iterations(kFrames)
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Frame/window_chosen/" + n).c_str(), BM_Window, s, nullptr)
        ->Iterations(kFrames)
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Screenshot/" + n).c_str(), BM_Screenshot, s)
        ->Iterations(30)
        ->Unit(benchmark::kMillisecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  register_all();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
