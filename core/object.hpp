// The base of every entity type of the game: the runtime's entity plus the
// pause fields and access to the game-wide variables.
#pragma once

#include "core/state.hpp"
#include "rt/world.hpp"

namespace game {

class Game;

// Reaches the game from any instance of its world.
Game& game_of(const rt::World& w);
State& state_of(const rt::World& w);

template <class T>
class object : public rt::Entity<T> {
 public:
  // Pause participation: a pausable instance has its motion, animation and
  // timers held while the game is paused.
  bool pausable = true;
  double prev_image_speed = 0, prev_vspeed = 0, prev_hspeed = 0, prev_gravity = 0;

  State& g() const { return state_of(this->world()); }
  Game& game() const { return game_of(this->world()); }
};

}  // namespace game
