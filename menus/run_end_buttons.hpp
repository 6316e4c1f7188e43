// Buttons that lead back from the reward panels, the achievement list, the
// workshop and the credits.
//
// STAND-INS: each keeps the place, the 15-frame wait and the action that
// the menus rely on; the run-end buttons replace them.
#pragma once

#include "menus/menu_button.hpp"

namespace game {

// Leaves the reward panel or the game-completed plate for the main menu.
class menu_button_back_from_reward final : public menu_button<menu_button_back_from_reward> {
 public:
  static void declare(rt::TypeDecl<menu_button_back_from_reward>& d) {
    d.name("menu_button_back_from_reward").z(depth::menu_button);
  }
  int age = 0;
  void on_step() override { ++age; }

 protected:
  std::string_view sprite_name() const override { return "menu_button_exit_sprite"; }
  int press_sound() const override;
  bool answers_back() const override { return true; }
  bool accepts_press() const override { return age >= 15; }
  void created() override { visible = false; }
  void act() override;
  void other_timer(int) override {}

 public:
  void on_end_step() override {
    if (age >= 15) visible = true;
  }
};

// Leaves the achievement list for the highscore plate.
class menu_button_back_to_highscore final : public menu_button<menu_button_back_to_highscore> {
 public:
  static void declare(rt::TypeDecl<menu_button_back_to_highscore>& d) {
    d.name("menu_button_back_to_highscore").z(depth::menu_button);
  }

 protected:
  std::string_view sprite_name() const override { return "menu_button_exit_sprite"; }
  int press_sound() const override;
  bool answers_back() const override { return true; }
  void act() override;
};

// Leaves the workshop for the result plate.
class menu_button_back_to_results final : public menu_button<menu_button_back_to_results> {
 public:
  static void declare(rt::TypeDecl<menu_button_back_to_results>& d) {
    d.name("menu_button_back_to_results").z(depth::menu_button);
  }

 protected:
  std::string_view sprite_name() const override { return "menu_button_exit_sprite"; }
  int press_sound() const override;
  bool answers_back() const override { return true; }
  void act() override;
};

// Leaves the end credits: stops the final song and restarts the room.
class menu_button_exit_from_credits final : public menu_button<menu_button_exit_from_credits> {
 public:
  static void declare(rt::TypeDecl<menu_button_exit_from_credits>& d) {
    d.name("menu_button_exit_from_credits").z(depth::menu_button);
  }

 protected:
  std::string_view sprite_name() const override { return "menu_button_exit_sprite"; }
  int press_sound() const override;
  bool answers_back() const override { return true; }
  bool restarts_room() const override { return true; }
  void act() override;
};

}  // namespace game
