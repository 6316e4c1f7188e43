// The four volume presets. Each sets a fixed list of sound volumes when it is
// created and removes itself at once; none starts or stops a sound. They
// leave the songs and the boss's explosion alone (the music switch and the
// boss set those); every other sound is an effect, and the four menu sounds
// (sound_menu_click to sound_menu_start) are the effects a paused run keeps.
#pragma once

#include "core/base/object.hpp"

namespace game {

// The volume that sound_on_object gives each number; -1 where no preset sets it.
double preset_volume(int number);

// Every effect at its own volume.
class sound_on_object final : public object<sound_on_object> {
 public:
  static void declare(rt::TypeDecl<sound_on_object>& d) { d.name("sound_on_object"); }
  void on_create() override;
};

// Only the menu sounds back on.
class sound_on_menu_object final : public object<sound_on_menu_object> {
 public:
  static void declare(rt::TypeDecl<sound_on_menu_object>& d) { d.name("sound_on_menu_object"); }
  void on_create() override;
};

// Every effect silent.
class sound_off_object final : public object<sound_off_object> {
 public:
  static void declare(rt::TypeDecl<sound_off_object>& d) { d.name("sound_off_object"); }
  void on_create() override;
};

// Every effect silent but the menu sounds.
class sound_off_menu_object final : public object<sound_off_menu_object> {
 public:
  static void declare(rt::TypeDecl<sound_off_menu_object>& d) { d.name("sound_off_menu_object"); }
  void on_create() override;
};

}  // namespace game
