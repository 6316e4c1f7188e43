// Building and clearing the main menu.
#pragma once

#include <type_traits>

#include "menus/menu_button_upgrade.hpp"
#include "menus/screen_buttons.hpp"
#include "rt/world.hpp"

namespace game {

// Creates the main menu's members in their order: the mission button (or
// the play button at mission 51), scores, extra, the paint-shop plate when
// shown, and the quit button when the build has one. The workshop entry
// plate is created by the callers.
void create_main_menu(rt::World& w);

// Destroys every member of the main menu, the workshop entry plate with its
// arrow included, but those of the types in Keep (a button clearing the menu
// for its screen keeps itself: it goes at the end of its action).
template <class... Keep>
void destroy_main_menu(rt::World& w) {
  auto clear = [&]<class Member>() {
    if constexpr (!(std::is_same_v<Member, Keep> || ...)) w.destroy_all<Member>();
  };
  clear.template operator()<menu_button_mission>();
  clear.template operator()<menu_button_play>();
  clear.template operator()<menu_button_scores>();
  clear.template operator()<menu_button_extra>();
  clear.template operator()<menu_button_paintshop>();
  clear.template operator()<menu_button_quit>();
  clear.template operator()<menu_button_upgrade>();
  clear.template operator()<menu_button_upgrade_arrow>();
}

}  // namespace game
