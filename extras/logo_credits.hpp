// Passive screens that take no touch of their own: the start-up logo, the
// credits plate of the extra screen, the end credits after the final boss,
// and the game-completed plate shown once before endless play.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"
#include "menus/menu_plate.hpp"

namespace game {

// The title logo in the middle of the screen, in the device's language.
class logo_screen final : public object<logo_screen> {
 public:
  static void declare(rt::TypeDecl<logo_screen>& d) { d.name("logo_screen").z(depth::logo_screen); }
  enum class timer { plate_sound = 0 };

  void on_create() override;
  void on_timer(int k) override;
  void on_draw_screen(rt::Draw& d) override;
};

// The credits plate, drawn in the room: x its centre, y the top of its head.
class credits_screen final : public object<credits_screen> {
 public:
  static void declare(rt::TypeDecl<credits_screen>& d) { d.name("credits_screen").z(depth::menu_panel); }
  void on_create() override;
  void on_draw(rt::Draw& d) override;
};

// The same plate after the final boss: shown 15 frames after its creation,
// with its exit button from frame 60.
class end_credits_screen final : public object<end_credits_screen> {
 public:
  static void declare(rt::TypeDecl<end_credits_screen>& d) { d.name("end_credits_screen").z(depth::menu_panel); }
  enum class timer { show = 0, exit_button = 1 };

  void on_create() override;
  void on_timer(int k) override;
  void on_draw(rt::Draw& d) override;
  double draw_on = draw_on_state::hidden;
};

// The game-completed plate (Swedish "beat the game"), shown 15 frames after
// its creation.
class klarat_spelet final : public object<klarat_spelet> {
 public:
  static void declare(rt::TypeDecl<klarat_spelet>& d) { d.name("klarat_spelet").z(depth::menu_panel); }
  enum class timer { show = 4 };

  void on_create() override;
  void on_timer(int k) override;
  void on_draw(rt::Draw& d) override;
  double draw_on = draw_on_state::hidden;
};

// The author line at the foot of the credits.
inline constexpr const char* kCreditsAuthorLine = "made by the Scrapdive team";

}  // namespace game
