#include "menus/main_menu.hpp"

#include "core/base/object.hpp"
#include "menus/menu_button_upgrade.hpp"
#include "menus/screen_buttons.hpp"

namespace game {

void create_main_menu(rt::World& w) {
  const State& s = state_of(w);
  double top = vy(w);
  if (s.mission != mission_eternity) {
    w.create<menu_button_mission>(vw(w) - 70, top + 138);
  } else {
    w.create<menu_button_play>(vw(w) - 70, top + 138);
  }
  w.create<menu_button_scores>(vw(w) - 102, top + 302);
  w.create<menu_button_extra>(vw(w) - 102, top + 392);
  if (s.show_paintshop == 1) w.create<menu_button_paintshop>(0, top + vh(w) - 70);
  if (s.game_setting_ios == 0) w.create<menu_button_quit>(vw(w) - 102, top + vh(w) - 158);
}

void destroy_main_menu(rt::World& w) {
  w.destroy_all<menu_button_mission>();
  w.destroy_all<menu_button_play>();
  w.destroy_all<menu_button_scores>();
  w.destroy_all<menu_button_extra>();
  w.destroy_all<menu_button_paintshop>();
  w.destroy_all<menu_button_quit>();
  w.destroy_all<menu_button_upgrade>();
  w.destroy_all<menu_button_upgrade_arrow>();
}

}  // namespace game
