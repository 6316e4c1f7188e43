// Building and clearing the main menu.
#pragma once

#include "rt/world.hpp"

namespace game {

// Creates the main menu's members in their order: the mission button (or
// the play button at mission 51), scores, extra, the paint-shop plate when
// shown, and the quit button when the build has one. The workshop entry
// plate is created by the callers.
void create_main_menu(rt::World& w);

// Destroys every member of the main menu, the workshop entry plate with its
// arrow included.
void destroy_main_menu(rt::World& w);

}  // namespace game
