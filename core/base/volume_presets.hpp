// The four volume presets. Each sets a fixed list of sound volumes when it is
// created and removes itself at once; none starts or stops a sound.
#pragma once

#include "core/base/object.hpp"

namespace game {

// The volume that sound_on_object gives each number; -1 where no preset sets it.
double preset_volume(int number);

// Every effect at its table volume (0, 1 and 13 to 68).
class sound_on_object final : public object<sound_on_object> {
 public:
  static void declare(rt::TypeDecl<sound_on_object>& d) { d.name("sound_on_object"); }
  void on_create() override;
};

// Only the four menu sounds back on (34 to 37).
class sound_on_menu_object final : public object<sound_on_menu_object> {
 public:
  static void declare(rt::TypeDecl<sound_on_menu_object>& d) { d.name("sound_on_menu_object"); }
  void on_create() override;
};

// Every effect silent: 0, 1, 10, 11 and 13 to 68.
class sound_off_object final : public object<sound_off_object> {
 public:
  static void declare(rt::TypeDecl<sound_off_object>& d) { d.name("sound_off_object"); }
  void on_create() override;
};

// Silent but for the menu sounds: 0, 1, 10, 11, 13 to 33 and 38 to 68.
class sound_off_menu_object final : public object<sound_off_menu_object> {
 public:
  static void declare(rt::TypeDecl<sound_off_menu_object>& d) { d.name("sound_off_menu_object"); }
  void on_create() override;
};

}  // namespace game
