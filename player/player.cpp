#include "player/player.hpp"

#include "core/music_controller.hpp"
#include "core/view_and_hide.hpp"
#include "extras/achievement_controller.hpp"

namespace game {

void player::on_create() {
  pausable = true;
  sprite = world().assets().find_sprite("machine");
  world().create<view_and_hide>(0, 0);
  world().create<music_controller>(0, 0);
  world().create<achievement_controller>(0, 0);
}

}  // namespace game
