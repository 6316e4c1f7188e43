// The game in a window, with its sound, played by a script of touches sent
// to the window as mouse clicks: the mission, then play, then a run flown by
// holds and releases. Prints "first frame" once the first frame is shown
// (the benchmark script times the launch by it) and, at the end, the
// process's peak memory.
//
//   window_play FRAMES
#include <SDL.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/game.hpp"
#include "rt/engine.hpp"
#include "sdl/window.hpp"

namespace {

struct Touch {
  long frame;
  bool down;
  int x, y;
};

// The touches of a run like a player's: the mission and play buttons, then
// holds of random length at random points.
std::vector<Touch> script(long frames) {
  std::vector<Touch> t{{100, true, 1210, 138}, {101, false, 1210, 138}, {110, true, 1210, 138}, {111, false, 1210, 138}};
  std::mt19937 rng(7);
  for (long f = 300; f < frames - 70;) {
    int x = 200 + static_cast<int>(rng() % 800), y = 100 + static_cast<int>(rng() % 500);
    t.push_back({f, true, x, y});
    f += 5 + static_cast<long>(rng() % 56);
    t.push_back({f, false, x, y});
    f += 5 + static_cast<long>(rng() % 56);
  }
  return t;
}

void click(const Touch& t) {
  SDL_Event e{};
  e.type = t.down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = t.down ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = t.x;
  e.button.y = t.y;
  SDL_Window* w = SDL_GetMouseFocus();
  if (!w) w = SDL_GL_GetCurrentWindow();
  e.button.windowID = w ? SDL_GetWindowID(w) : 1;
  SDL_PushEvent(&e);
}

}  // namespace

int main(int argc, char** argv) {
  long frames = argc > 1 ? std::atol(argv[1]) : 900;
  rt::sdl::WindowConfig wc;
  wc.display = {1280, 720};
  wc.language = "en";
  rt::sdl::WindowBackend window(wc);
  if (!window.ok()) {
    std::fprintf(stderr, "window_play: %s\n", window.error().c_str());
    return 1;
  }
  std::filesystem::path saves = std::filesystem::temp_directory_path() / "scrapdive-window-play";
  std::filesystem::remove_all(saves);
  std::filesystem::create_directories(saves);
  // A player who has seen the tutorial.
  std::FILE* f = std::fopen((saves / "settings.ini").c_str(), "w");
  if (f) std::fputs("[tutorial]\ntutorial_on = 0\nhint_workshop_on = 4\nwater_only_on = 0\n", f), std::fclose(f);
  rt::EngineConfig ec{SCRAPDIVE_DATA_DIR, saves, 7};
  rt::Engine engine(window, ec);
  game::Game g;
  std::string error;
  if (!engine.load_assets(error, g.sound_table())) {
    std::fprintf(stderr, "window_play: %s\n", error.c_str());
    return 1;
  }
  engine.start(g);
  std::vector<Touch> touches = script(frames);
  size_t next = 0;
  for (long n = 0; n < frames; ++n) {
    while (next < touches.size() && touches[next].frame <= n) click(touches[next++]);
    if (!engine.step()) break;
    if (n == 0) {
      std::printf("first frame\n");
      std::fflush(stdout);
    }
  }
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  std::printf("peak memory %ld KB\n", ru.ru_maxrss);
  std::filesystem::remove_all(saves);
  return 0;
}
