// The paint shop: the eight colour schemes in two columns of four on a menu
// plate; a touch on another scheme repaints the machine at once and saves it.
#pragma once

#include <array>

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

class paintshop_screen final : public object<paintshop_screen> {
 public:
  static void declare(rt::TypeDecl<paintshop_screen>& d) { d.name("paintshop_screen").z(depth::menu_panel); }
  // release_pictures: the pictures back at full size after a choice.
  enum class timer { release_pictures = 0 };
  // mask_machine: gives the four machine sprites the machine mask.
  enum class event { mask_machine = 7 };

  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;
  void on_user_event(int n) override;
  void on_draw_screen(rt::Draw& d) override;

  // paintscale_0 ... paintscale_7: the pictures' scales (0.75 for 2 frames after a choice).
  std::array<double, 8> paintscale{1, 1, 1, 1, 1, 1, 1, 1};

  // The scheme under a touch at (tx, ty) in the plate's coordinates, or -1.
  int scheme_at(double tx, double ty) const;
};

}  // namespace game
