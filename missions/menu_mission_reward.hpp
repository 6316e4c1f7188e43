// The mission reward panels.
//
// The reward panel of missions 1 to 49 stays hidden for 15 frames, then plays
// the plate sound and shows the mission's picture in its frame, its two
// reward lines and the bonus.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"
#include "menus/menu_plate.hpp"

namespace game {

class menu_mission_reward final : public object<menu_mission_reward> {
 public:
  static void declare(rt::TypeDecl<menu_mission_reward>& d) { d.name("menu_mission_reward").z(depth::menu_panel); }
  enum class timer { show = 0 };

  void on_create() override;
  void on_timer(int k) override;
  void on_draw(rt::Draw& d) override;
  double draw_on = draw_on_state::hidden;
  // The amount drawn: 25 + 25 x the mission number of mission_current.
  double get_reward() const;
};

// The frame of menu_photo that pictures mission n (1 to 49), or -1.
int mission_photo(double mission);

// The boss reward panel, made by the beaten boss during the run: the final
// song (started again 2 frames later, and alone: any song rotation still
// there goes), from 15 frames on the boss picture and the final reward texts
// on a tall plate in the room, and from 60 frames the button to the end
// credits. No bonus: the final mission pays none.
class menu_mission_reward_boss final : public object<menu_mission_reward_boss> {
 public:
  enum class timer { show = 0, credits_button = 1, song_again = 2 };
  static void declare(rt::TypeDecl<menu_mission_reward_boss>& d) {
    d.name("menu_mission_reward_boss").z(depth::menu_panel);
  }
  void on_create() override;
  void on_timer(int k) override;
  void on_draw(rt::Draw& d) override;
  double draw_on = draw_on_state::hidden;
};

}  // namespace game
