// The sound and music switches of the extra screen and the pause menu. A
// switch acts at the press, saves its new state at once and stays on its
// screen; while off it is drawn grey at half opacity.
#pragma once

#include "menus/menu_button.hpp"

namespace game {

// Sound effects on and off ("settings.ini", sound, sound_on).
class menu_button_sound final : public menu_button<menu_button_sound> {
 public:
  static void declare(rt::TypeDecl<menu_button_sound>& d) { d.name("menu_button_sound").z(depth::menu_button); }
  // No sound of its own: the click depends on the way the switch goes.
  static constexpr button_options options{.sprite = "menu_button_sound_sprite", .acts_at_press = true};

 protected:
  void created() override;
  void act() override;
  void feedback_over() override;
};

// Music on and off ("settings.ini", sound, music_on): the songs are muted,
// never stopped.
class menu_button_music final : public menu_button<menu_button_music> {
 public:
  static void declare(rt::TypeDecl<menu_button_music>& d) { d.name("menu_button_music").z(depth::menu_button); }
  static constexpr button_options options{
      .sprite = "menu_button_music_sprite", .sound = snd::sound_menu_click, .acts_at_press = true};

 protected:
  void created() override;
  void act() override;
};

// The look of a switch: lit while on, faint while off.
void show_switch(rt::Instance& sw, bool on);

}  // namespace game
