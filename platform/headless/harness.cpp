/*
 * Drives the engine on a headless backend from test code. The constructor builds backend and
 * engine, start loads the assets and launches the game, and input is then queued and consumed by
 * stepping with run or run_until. Files gives tests direct access to the save folder that the
 * engine uses.
 */
#include "headless/harness.hpp"

#include <atomic>
#include <fstream>
#include <random>
#include <sstream>

#ifndef SCRAPDIVE_DATA_DIR
#define SCRAPDIVE_DATA_DIR "data"
#endif

namespace rt::headless {

void Files::write_ini(const std::string& file, const std::string& section, const std::string& key, double v) const {
  IniFile f(path(file));
  f.write_number(section, key, v);
  f.save();
}

double Files::ini_real(const std::string& file, const std::string& section, const std::string& key,
                       double fallback) const {
  IniFile f(path(file));
  return f.read_number(section, key, fallback);
}

bool Files::exists(const std::string& file) const {
  std::error_code ec;
  return std::filesystem::exists(path(file), ec);
}

// A file that cannot be opened gives an empty string, the same as an empty file; exists tells them
// apart.
std::string Files::read(const std::string& file) const {
  std::ifstream in(path(file), std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

namespace {
// The counter keeps folders of one process apart even if the random number repeats.
std::filesystem::path make_temp_dir() {
  static std::atomic<int> counter{0};
  std::random_device rd;
  std::filesystem::path p = std::filesystem::temp_directory_path() /
                            ("scrapdive-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(p);
  return p;
}
}  // namespace

Harness::Harness(HarnessConfig cfg) : cfg_(std::move(cfg)) {
  if (cfg_.save_dir.empty()) {
    // temp_dir_ is set only for a folder made here, so the destructor leaves a caller's save_dir
    // in place.
    temp_dir_ = make_temp_dir();
    cfg_.save_dir = temp_dir_;
  }
  if (cfg_.data_dir.empty()) cfg_.data_dir = SCRAPDIVE_DATA_DIR;
  Config hc;
  hc.display = cfg_.display;
  hc.language = cfg_.language;
  backend_ = std::make_unique<HeadlessBackend>(std::move(hc));
  EngineConfig ec{cfg_.data_dir, cfg_.save_dir, cfg_.seed};
  engine_ = std::make_unique<Engine>(*backend_, ec);
  // In tests a sprite name the asset table lacks is an error.
  engine_->assets().on_missing_sprite(OnMissingSprite::raise);
  files_ = std::make_unique<Files>(cfg_.save_dir);
}

Harness::~Harness() {
  // The engine goes first because it was built on the backend, and both go before the folder is
  // removed.
  engine_.reset();
  backend_.reset();
  if (!temp_dir_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(temp_dir_, ec);
  }
}

bool Harness::load(std::string* error, const std::vector<SoundInfo>& sounds) {
  std::string e;
  bool ok = engine_->load_assets(e, sounds);
  if (error) *error = e;
  return ok;
}

bool Harness::start(Game& game, std::string* error) {
  if (!load(error, game.sound_table())) return false;
  launch(game);
  return true;
}

void Harness::launch(Game& game) { engine_->start(game); }

// Returns the room frame at the time of queuing; no step is run here.
int Harness::queue(const InputEvent& e) {
  backend_->queue(e);
  return engine_->world().room_frame();
}

// Down and up are queued together with no step between them.
int Harness::tap(double x, double y) {
  last_x_ = x, last_y_ = y;
  queue({InputKind::down, x, y});
  return queue({InputKind::up, x, y});
}
int Harness::press(double x, double y) {
  last_x_ = x, last_y_ = y;
  return queue({InputKind::down, x, y});
}
int Harness::move(double x, double y) {
  last_x_ = x, last_y_ = y;
  return queue({InputKind::move, x, y});
}
// Lifts at the last point given to tap, press or move.
int Harness::release() { return queue({InputKind::up, last_x_, last_y_}); }
int Harness::back() { return queue({InputKind::back, 0, 0}); }
int Harness::suspend() { return queue({InputKind::suspend, 0, 0}); }
int Harness::resume() { return queue({InputKind::resume, 0, 0}); }

void Harness::run(int frames) {
  for (int i = 0; i < frames; ++i)
    if (!engine_->step()) break;
}

// Steps until `cond` holds and returns the room frame read before that step, or -1 if the game
// ends or max_frames run out. `cond` is first asked after one step: if it turns true in the step
// begun at room frame 5, the result is 5.
int Harness::run_until(const std::function<bool()>& cond, int max_frames) {
  for (int i = 0; i < max_frames; ++i) {
    int rf = engine_->world().room_frame();
    if (!engine_->step()) return -1;
    if (cond()) return rf;
  }
  return -1;
}

bool Harness::screenshot(const std::filesystem::path& png) {
  return backend_->save_png(engine_->world().draws(), engine_->assets(), png);
}

}  // namespace rt::headless
