// Runs the real game headless for tests: a fresh save directory, the game's
// data, scripted frames.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "core/game.hpp"
#include "headless/harness.hpp"

namespace game::testing {

struct Launch {
  rt::headless::HarnessConfig cfg;
  std::unique_ptr<rt::headless::Harness> h;
  std::unique_ptr<Game> g;

  explicit Launch(rt::headless::HarnessConfig c = {}) : cfg(std::move(c)) {
    h = std::make_unique<rt::headless::Harness>(cfg);
    g = std::make_unique<Game>();
  }
  // Writes a save file before the launch.
  void file(const std::string& name, const std::string& text) {
    std::ofstream(h->files().path(name), std::ios::binary) << text;
  }
  void start() {
    std::string error;
    ASSERT_TRUE(h->start(*g, &error)) << error;
  }
  State& s() { return g->state(); }
  rt::World& w() { return h->world(); }
};

// Runs the room's first frame and calls `look` right after the room start's
// work (the run controller and its start scene just made), before any
// entity's first timer or step.
void look_at_room_start(Launch& l, const std::function<void(rt::World&)>& look);

// A temporary directory removed at the end of the test.
struct TempDir {
  std::filesystem::path path;
  TempDir();
  ~TempDir();
};

}  // namespace game::testing
