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

// The boss reward panel.
//
// STAND-IN: it exists where the boss's win puts it; its pictures, texts,
// final song and the button to the credits come with the reward panels.
class menu_mission_reward_boss final : public object<menu_mission_reward_boss> {
 public:
  static void declare(rt::TypeDecl<menu_mission_reward_boss>& d) {
    d.name("menu_mission_reward_boss").z(depth::menu_panel);
  }
  void on_create() override { pausable = false; }
  double draw_on = draw_on_state::hidden;
};

}  // namespace game
