/*
 * Connects the backend, assets and world. load_assets fills the asset table, start builds and
 * launches the world, and each step takes input, runs the world and presents its draw list.
 * Services must be chosen before start, which hands them to the World.
 */
#include "rt/engine.hpp"

#include "rt/sound_lengths.hpp"

namespace rt {

Engine::Engine(Backend& backend, EngineConfig config)
    : backend_(backend), config_(std::move(config)), rng_(config_.seed) {
  assets_.data_dir = config_.data_dir;
  assets_.set_image_codec(&backend_.images());
}

Engine::~Engine() = default;

bool Engine::load_assets(std::string& error, const std::vector<SoundInfo>& sounds) {
  if (!load_asset_table(config_.data_dir, assets_, error)) return false;
  for (const SoundInfo& s : sounds) assets_.add_sound(s);
  read_sound_lengths(config_.data_dir, assets_);
  // Comes after the lengths are read, since the backend expects them known.
  backend_.load_sounds(assets_);
  return true;
}

void Engine::start(Game& game) {
  game_ = &game;
  world_ = std::make_unique<World>(assets_, backend_.audio(), rng_, *services_, backend_, game.make_room(*this));
  world_->launch();
}

bool Engine::step() {
  // After a close or a quit the backend is no longer pumped.
  if (!world_ || world_->quit_requested() || closed_) return false;
  if (!backend_.pump(world_->frame(), input_)) {
    closed_ = true;
    return false;
  }
  world_->set_input(input_.sample());
  world_->run_frame();
  backend_.present(world_->draws(), assets_, world_->frame() - 1);
  backend_.end_frame();
  return !world_->quit_requested();
}

}  // namespace rt
