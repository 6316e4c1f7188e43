// The monkey: plays the real game headless with seeded random touches, holds,
// drags, back keys, suspends and resumes, across menus and runs, and checks
// after every frame what must always hold:
//   - the number of instances stays bounded;
//   - no instance frozen by a pause changes its position, motion or
//     animation until the resume (instances made during the pause are free);
//   - at most one song plays;
//   - at most one pause menu or panel stands.
// A failure prints the seed, the display and the frame, and exits 1.
//
//   monkey --seed N --frames N [--display WxH] [--lang CODE] [--data DIR]
//          [--max-instances N]   (a lower bound shows that a failure is caught)
//          [--trace-from F]      (prints each frame's input and screen from frame F)
#include <signal.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/base/object.hpp"
#include "core/base/state.hpp"
#include "core/game.hpp"
#include "headless/harness.hpp"

#ifndef SCRAPDIVE_DATA_DIR
#define SCRAPDIVE_DATA_DIR "data"
#endif

extern "C" void __sanitizer_set_death_callback(void (*)(void)) __attribute__((weak));

namespace {

namespace fs = std::filesystem;

// Far above what play makes (about two hundred); an instance leak crosses it.
constexpr int kMaxInstances = 3000;
constexpr int kFirstSong = 2, kLastSong = 9;  // music_1 ... music_7, music_end

// Where the monkey is, for a crash report from a signal or a sanitizer.
char g_where[256] = "monkey: before the first frame\n";
long g_frame = 0;

void say_where() {
  char line[320];
  int n = std::snprintf(line, sizeof line, "%s at frame %ld\n", g_where, g_frame);
  if (n > 0) {
    ssize_t w = ::write(2, line, static_cast<size_t>(std::min<int>(n, sizeof line - 1)));
    (void)w;
  }
}

void on_fatal_signal(int sig) {
  say_where();
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

struct Frozen {
  double x, y, hspeed, vspeed, gravity, image_index, image_speed;
  bool operator==(const Frozen&) const = default;
};

Frozen snapshot(const rt::Instance& i) {
  return {i.x, i.y, i.hspeed, i.vspeed, i.gravity, i.image_index, i.image_speed};
}

struct Options {
  std::uint64_t seed = 1;
  long frames = 10000;
  rt::Size display{1280, 720};
  std::string lang = "en";
  fs::path data = SCRAPDIVE_DATA_DIR;
  int max_instances = kMaxInstances;
  long trace_from = -1;
};

class Monkey {
 public:
  explicit Monkey(const Options& o) : o_(o), rng_(o.seed) {
    dir_ = fs::temp_directory_path() / ("scrapdive-monkey-" + std::to_string(::getpid()) + "-" + std::to_string(o.seed));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::snprintf(g_where, sizeof g_where, "monkey: seed %llu display %dx%d lang %s",
                  static_cast<unsigned long long>(o.seed), o.display.w, o.display.h, o.lang.c_str());
    seed_saves();
  }
  ~Monkey() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  int run() {
    launch();
    for (g_frame = 0; g_frame < o_.frames; ++g_frame) {
      act();
      if (!h_->engine().step()) {  // the game quit: launch it again on the same saves
        ++launches_;
        launch();
        continue;
      }
      if (std::string why = check(); !why.empty()) {
        std::fprintf(stderr, "%s at frame %ld (launch %d, room frame %d): %s\n", g_where, g_frame, launches_,
                     world().room_frame(), why.c_str());
        return 1;
      }
      if (g_frame % 1000 == 0) h_->audio().clear_log();  // the log is for tests; keep it small
    }
    std::printf("%s: %ld frames (%ld in runs), %d launches, %d room starts, %d pauses, at most %d instances: ok\n",
                g_where, o_.frames, run_frames_, launches_ + 1, room_starts_, pauses_, max_instances_);
    return 0;
  }

 private:
  rt::World& world() { return h_->world(); }
  game::State& state() { return game_->state(); }

  int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  double real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

  // Saves that start the monkey somewhere in the game: any mission, a bank
  // that buys something or nothing, some gadgets built, the tutorial due or not.
  void seed_saves() {
    const double banks[] = {0, 450, 3000, 20000, 250000};
    std::ofstream(dir_ / "settings.ini") << "[tutorial]\ntutorial_on=" << uniform(0, 1)
                                         << "\nhint_workshop_on=" << (chance(0.5) ? 4 : uniform(0, 2))
                                         << "\nwater_only_on=" << uniform(0, 1) << "\n[misc]\nmission="
                                         << (chance(0.2) ? 51 : uniform(1, 50)) << "\ncolor_scheme=" << uniform(0, 7)
                                         << "\n[sound]\nsound_on=" << uniform(0, 1) << "\nmusic_on=" << uniform(0, 1)
                                         << "\n";
    std::ofstream(dir_ / "scores.ini") << "[scrap]\nscrap_saved=" << banks[uniform(0, 4)] << "\n";
    std::ofstream gadgets(dir_ / "gadgets.ini");
    gadgets << "[gadgets]\n";
    for (const game::GadgetInfo& g : game::kGadgetTable) gadgets << g.key << "=" << (chance(0.5) ? 0 : uniform(0, 3)) << "\n";
  }

  void launch() {
    h_.reset();
    game_ = std::make_unique<game::Game>();
    rt::headless::HarnessConfig cfg;
    cfg.display = o_.display;
    cfg.language = o_.lang;
    cfg.seed = o_.seed + static_cast<std::uint64_t>(launches_) * 7919;
    cfg.save_dir = dir_;
    cfg.data_dir = o_.data;
    h_ = std::make_unique<rt::headless::Harness>(cfg);
    std::string error;
    if (!h_->start(*game_, &error)) {
      std::fprintf(stderr, "%s: cannot start the game: %s\n", g_where, error.c_str());
      std::exit(2);
    }
    held_ = false;
    suspended_ = false;
    frozen_.clear();
    was_paused_ = false;
  }

  // How often a button is aimed at: the ways into a run more, the ways out
  // of the game and of the progress less, so the monkey spends its frames
  // playing rather than relaunching.
  static double weight(const std::string& type) {
    if (type == "menu_button_play" || type == "menu_button_mission" || type == "menu_button_replay") return 5;
    if (type == "menu_button_quit" || type == "menu_button_quit_warning" || type == "menu_button_delete_warning")
      return 0.3;
    return 1;
  }

  // A point on something that answers touches, or anywhere on the screen.
  std::pair<double, double> somewhere(double aim = 0.45) {
    const rt::View& v = world().view();
    if (chance(aim)) {
      std::vector<std::pair<const rt::Instance*, double>> targets;
      double total = 0;
      world().each_instance([&](rt::Instance& i) {
        if (!rt::TypeRegistry::get().info(i.type()).has_touch || !i.visible) return;
        double wgt = weight(i.type_name());
        targets.push_back({&i, wgt});
        total += wgt;
      });
      double pick = real(0, total);
      for (auto [t, wgt] : targets) {
        if ((pick -= wgt) <= 0) return {t->x + real(-20, 20), t->y - v.y + real(-20, 20)};
      }
    }
    return {real(0, v.w), real(0, v.h)};
  }

  bool flying() {
    if (state().pause != game::pause_state::running) return false;
    bool run = false;
    world().each_instance([&](rt::Instance& i) { run = run || i.type_name() == "player"; });
    return run;
  }

  bool tracing() const { return o_.trace_from >= 0 && g_frame >= o_.trace_from; }
  void trace(const char* what, double x = 0, double y = 0) {
    if (tracing()) std::printf("frame %ld room %d: %s %.0f %.0f\n", g_frame, world().room_frame(), what, x, y);
  }

  // This frame's input.
  void act() {
    if (suspended_) {
      if (--suspend_left_ <= 0) {
        h_->resume();
        trace("resume");
        suspended_ = false;
      }
      return;
    }
    if (held_) {
      if (chance(0.2)) {
        auto [x, y] = chance(0.5) ? somewhere() : std::pair{last_x_ + real(-40, 40), last_y_ + real(-40, 40)};
        h_->move(x, y);
        trace("move", x, y);
        last_x_ = x, last_y_ = y;
      }
      if (--hold_left_ <= 0) {
        h_->release();
        trace("up");
        held_ = false;
      }
      return;
    }
    // In a run the finger mostly steers; elsewhere it mostly taps.
    bool run = flying();
    double tap = run ? 0.01 : 0.07, press = tap + (run ? 0.2 : 0.03);
    double r = real(0, 1);
    if (r < tap) {
      auto [x, y] = somewhere();
      h_->tap(x, y);
      trace("tap", x, y);
    } else if (r < press) {
      auto [x, y] = somewhere(run ? 0.05 : 0.45);
      h_->press(x, y);
      trace("down", x, y);
      last_x_ = x, last_y_ = y;
      held_ = true;
      hold_left_ = chance(0.7) ? uniform(1, 20) : uniform(20, 240);
    } else if (r < press + 0.004) {
      h_->back();
      trace("back");
    } else if (r < press + 0.0055) {
      h_->suspend();
      trace("suspend");
      suspended_ = true;
      suspend_left_ = uniform(1, 90);
    }
  }

  std::string check() {
    rt::World& w = world();
    if (w.room_frame() == 0) ++room_starts_;

    int instances = 0;
    w.each_instance([&](rt::Instance&) { ++instances; });
    max_instances_ = std::max(max_instances_, instances);
    if (instances > o_.max_instances)
      return std::to_string(instances) + " instances, more than " + std::to_string(o_.max_instances);

    // The pause: what stood when it began stays still until the resume.
    bool paused = state().pause == game::pause_state::paused;
    if (paused && !was_paused_) {
      ++pauses_;
      frozen_.clear();
      w.each_instance([&](rt::Instance& i) {
        auto* p = dynamic_cast<game::pause_fields*>(&i);
        if (p && p->pausable) frozen_[i.serial()] = snapshot(i);
      });
    } else if (paused) {
      std::string moved;
      w.each_instance([&](rt::Instance& i) {
        auto it = frozen_.find(i.serial());
        if (moved.empty() && it != frozen_.end() && !(snapshot(i) == it->second)) {
          const Frozen& a = it->second;
          Frozen b = snapshot(i);
          char buf[320];
          std::snprintf(buf, sizeof buf,
                        "%s moved while paused: x %g->%g y %g->%g hspeed %g->%g vspeed %g->%g gravity %g->%g "
                        "image_index %g->%g image_speed %g->%g",
                        i.type_name().c_str(), a.x, b.x, a.y, b.y, a.hspeed, b.hspeed, a.vspeed, b.vspeed, a.gravity,
                        b.gravity, a.image_index, b.image_index, a.image_speed, b.image_speed);
          moved = buf;
        }
      });
      if (!moved.empty()) return moved;
    } else {
      frozen_.clear();
    }
    was_paused_ = paused;

    int songs = 0;
    for (int n = kFirstSong; n <= kLastSong; ++n) songs += h_->audio().voices(n);
    if (songs > 1) return std::to_string(songs) + " songs playing";

    std::map<std::string, int> census;
    for (auto& [name, n] : w.census()) census[name] = n;
    if (tracing()) {
      std::printf("  after frame %ld: pause %g", g_frame, state().pause);
      for (auto& [name, n] : census)
        if (n > 0 && name.rfind("menu_", 0) == 0) std::printf(" %s:%d", name.c_str(), n);
      std::printf("\n");
    }
    if (census["player"] > 0) ++run_frames_;
    for (const char* one : {"menu_button_replay_small", "menu_button_exit", "menu_button_music", "menu_button_sound",
                            "highscore_screen", "menu_mission_description", "mission_completed"}) {
      if (census[one] > 1) return std::to_string(census[one]) + " of " + one;
    }
    if (census["mission_completed"] > 0 && census["menu_button_replay_small"] > 0)
      return "the mission-completed panel and the pause menu stand together";
    return {};
  }

  Options o_;
  std::mt19937_64 rng_;
  fs::path dir_;
  std::unique_ptr<game::Game> game_;
  std::unique_ptr<rt::headless::Harness> h_;
  int launches_ = 0, pauses_ = 0, room_starts_ = 0, max_instances_ = 0;
  long run_frames_ = 0;
  bool held_ = false, suspended_ = false, was_paused_ = false;
  int hold_left_ = 0, suspend_left_ = 0;
  double last_x_ = 0, last_y_ = 0;
  std::unordered_map<rt::Serial, Frozen> frozen_;
};

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i], v = argv[i + 1];
    if (a == "--seed") {
      o.seed = std::stoull(v);
    } else if (a == "--frames") {
      o.frames = std::stol(v);
    } else if (a == "--display") {
      size_t x = v.find('x');
      if (x == std::string::npos) return false;
      o.display = {std::stoi(v.substr(0, x)), std::stoi(v.substr(x + 1))};
    } else if (a == "--lang") {
      o.lang = v;
    } else if (a == "--data") {
      o.data = v;
    } else if (a == "--max-instances") {
      o.max_instances = std::stoi(v);
    } else if (a == "--trace-from") {
      o.trace_from = std::stol(v);
    } else {
      return false;
    }
  }
  return argc % 2 == 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  try {
    if (!parse(argc, argv, o)) {
      std::fprintf(stderr,
                   "usage: monkey --seed N --frames N [--display WxH] [--lang CODE] [--data DIR] [--max-instances N]\n");
      return 2;
    }
  } catch (...) {
    std::fprintf(stderr, "monkey: bad number in the arguments\n");
    return 2;
  }
  for (int sig : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) ::signal(sig, on_fatal_signal);
  if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(say_where);
  Monkey m(o);
  return m.run();
}
