/*
 * Creates the main menu's buttons at offsets from the view's edges, with the state deciding which
 * of them appear.
 */
#include "menus/main_menu.hpp"

#include "core/base/object.hpp"

namespace game {

void create_main_menu(rt::World& w) {
  const State& s = state_of(w);
  double top = vy(w);
  // Exactly one of these two is made, at the same spot.
  if (s.mission != mission_eternity) {
    w.create<menu_button_mission>(vw(w) - 70, top + 138);
  } else {
    w.create<menu_button_play>(vw(w) - 70, top + 138);
  }
  w.create<menu_button_scores>(vw(w) - 102, top + 302);
  w.create<menu_button_extra>(vw(w) - 102, top + 392);
  if (s.show_paintshop == 1) w.create<menu_button_paintshop>(0, top + vh(w) - 70);
  if (s.game_setting_ios == 0) create_in_way_back_place<menu_button_quit>(w);
}

}  // namespace game
