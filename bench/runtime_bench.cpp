// Frame cost of the runtime: moving instances with collision handlers, and
// drawing a frame of sprites with the software renderer.
#include <benchmark/benchmark.h>

#include "headless/headless.hpp"
#include "rt/world.hpp"
#include "rt/sim_audio.hpp"

namespace {

struct FixedDisplay : rt::Display {
  rt::Size display_size() const override { return {1280, 720}; }
  void set_view_size(int, int) override {}
  std::string language() override { return "en"; }
};

rt::Sprite box_sprite(const std::string& name, int w, int h) {
  rt::Sprite s;
  s.name = name;
  s.w = w;
  s.h = h;
  s.origin_x = w / 2.0;
  s.origin_y = h / 2.0;
  rt::Image img;
  img.w = w;
  img.h = h;
  img.rgba.assign(static_cast<size_t>(w) * h * 4, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = &img.rgba[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = static_cast<std::uint8_t>(x * 7), p[1] = static_cast<std::uint8_t>(y * 5), p[2] = 200, p[3] = 255;
    }
  s.frames.push_back(img);
  return s;
}

double g_field = 1280;  // width of the benchmark's field

struct rock : rt::Entity<rock> {
  static void declare(rt::TypeDecl<rock>& d) { d.name("rock"); }
  void on_step() override {
    if (x < -50) x += g_field + 100;
  }
};

struct hunter : rt::Entity<hunter> {
  int hits = 0;
  static void declare(rt::TypeDecl<hunter>& d) { d.name("hunter").on_collision<rock>(&hunter::touch); }
  void touch(rock&) { ++hits; }
  void on_step() override {
    if (x < -50) x += g_field + 100;
  }
};

struct Scene {
  rt::Assets assets;
  rt::SimAudio audio;
  rt::Random rng{5};
  rt::GameServices services;
  FixedDisplay display;
  std::unique_ptr<rt::World> world;

  explicit Scene(int n) {
    rt::SpriteId sp = assets.add_sprite(box_sprite("box", 24, 24));
    rt::Room room;
    // The field grows with the count, so the density (and the contacts per
    // instance) stays the same and the cost per instance can be compared.
    double width = std::max(1280.0, n * 1000.0 / 720.0);
    g_field = width;
    room.place = [this, n, sp, width](rt::World& w) {
      for (int i = 0; i < n; ++i) {
        double x = rng.random(width), y = rng.random(720);
        rt::Instance& inst = (i % 10 == 0) ? static_cast<rt::Instance&>(w.create<hunter>(x, y))
                                           : static_cast<rt::Instance&>(w.create<rock>(x, y));
        inst.sprite = sp;
        inst.hspeed = -1 - rng.random(4);
        inst.image_angle = (i % 3 == 0) ? rng.random(360) : 0;
      }
    };
    world = std::make_unique<rt::World>(assets, audio, rng, services, display, room);
    world->launch();
  }
};

void BM_Frame(benchmark::State& state) {
  Scene s(static_cast<int>(state.range(0)));
  for (auto _ : state) s.world->run_frame();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Frame)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_DrawHeadless(benchmark::State& state) {
  Scene s(static_cast<int>(state.range(0)));
  s.world->run_frame();
  rt::headless::HeadlessBackend backend({});
  backend.set_view_size(1280, 720);
  std::filesystem::path png = std::filesystem::temp_directory_path() / "scrapdive-bench.png";
  // save_png renders the whole list into the software target; writing the PNG
  // is a fixed cost on top, measured apart below.
  for (auto _ : state) benchmark::DoNotOptimize(backend.save_png(s.world->draws(), s.assets, png));
  std::filesystem::remove(png);
}
BENCHMARK(BM_DrawHeadless)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_EmptyFramePng(benchmark::State& state) {
  rt::Assets assets;
  rt::DrawList empty;
  rt::headless::HeadlessBackend backend({});
  backend.set_view_size(1280, 720);
  std::filesystem::path png = std::filesystem::temp_directory_path() / "scrapdive-bench-empty.png";
  for (auto _ : state) benchmark::DoNotOptimize(backend.save_png(empty, assets, png));
  std::filesystem::remove(png);
}
BENCHMARK(BM_EmptyFramePng)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
