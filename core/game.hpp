// The game on the runtime: the room, the game-wide variables and the sound table.
#pragma once

#include <filesystem>
#include <vector>

#include "core/base/run_control.hpp"
#include "core/base/state.hpp"
#include "core/run_control_impl.hpp"
#include "rt/engine.hpp"

namespace game {

// The game, and the context every entity reaches through its world.
class Game : public rt::Game, public Context {
 public:
  rt::Room make_room(rt::Engine& engine) override;
  std::vector<rt::GlobalValue> globals() const override;
  std::vector<rt::SoundInfo> sound_table() const override;
  std::vector<std::string> pictures_to_come() const override;

  State& state() { return state_; }
  const State& state() const { return state_; }
  rt::Engine& engine() { return *engine_; }
  const std::filesystem::path& data_dir() const { return data_dir_; }

 private:
  State state_;
  CoreRunControl run_control_;
  rt::Engine* engine_ = nullptr;
  std::filesystem::path data_dir_;
};

// Reaches the game from any instance of its world.
Game& game_of(const rt::World& w);

}  // namespace game
