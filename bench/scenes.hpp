// The scenes the frame benchmark draws and the picture test compares: each is
// the real game launched headless and played to a fixed frame through its own
// entities, the same way the scenario tests reach it.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/game.hpp"
#include "headless/harness.hpp"

namespace scenes {

enum class Scene {
  main_menu,        // the first main menu over the quay
  air_run,          // mid-run in the air, the view at the air stop
  water_run,        // mid-run in the water
  underground_run,  // mid-run underground
  boss_fight,       // the boss's body passing over the machine
  busiest           // the fullest frame the game can make: see busiest_setup()
};

inline constexpr std::array<Scene, 6> kScenes{Scene::main_menu,       Scene::air_run,    Scene::water_run,
                                              Scene::underground_run, Scene::boss_fight, Scene::busiest};

std::string_view name(Scene s);

// A scene played to its frame; the last frame's draw list is the scene's
// picture.
class Played {
 public:
  // Launches the game from `data_dir` and plays it to the scene; null with a
  // message when the game did not get there.
  static std::unique_ptr<Played> make(Scene s, const std::filesystem::path& data_dir, std::string& error,
                                      rt::Size display = {1280, 720});

  // Plays one more frame the way the scene plays: the finger keeps holding
  // the machine at the scene's height.
  void advance();

  rt::headless::Harness& harness() { return *h_; }
  rt::World& world() { return h_->world(); }
  game::State& state() { return g_->state(); }
  const rt::DrawList& draws() { return h_->draws(); }
  const rt::Assets& assets() { return h_->engine().assets(); }

 private:
  Played() = default;
  bool play(Scene s, std::string& error);
  bool take_off(std::string& error);
  void hold_at(double y, int frames);
  std::unique_ptr<rt::headless::Harness> h_;
  std::unique_ptr<game::Game> g_;
  double hold_y_ = -1;  // the height the finger keeps the machine at; none on the menu
};

}  // namespace scenes
