// The game on the runtime: the room and the game-wide variables.
#pragma once

#include <vector>

#include "rt/engine.hpp"

namespace game {

class Game : public rt::Game {
 public:
  rt::Room make_room(rt::Engine& engine) override;
  std::vector<rt::GlobalValue> globals() const override;

  rt::FontId font_numbers = rt::kNoFont;
  rt::FontId font_text = rt::kNoFont;
};

}  // namespace game
