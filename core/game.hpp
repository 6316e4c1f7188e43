// The game on the runtime: the room, the game-wide variables and the sound table.
#pragma once

#include <filesystem>
#include <vector>

#include "core/base/state.hpp"
#include "rt/engine.hpp"

namespace game {

class Game : public rt::Game {
 public:
  rt::Room make_room(rt::Engine& engine) override;
  std::vector<rt::GlobalValue> globals() const override;
  std::vector<rt::SoundInfo> sound_table() const override;

  State& state() { return state_; }
  const State& state() const { return state_; }
  rt::Engine& engine() { return *engine_; }
  const std::filesystem::path& data_dir() const { return data_dir_; }

 private:
  State state_;
  rt::Engine* engine_ = nullptr;
  std::filesystem::path data_dir_;
};

}  // namespace game
