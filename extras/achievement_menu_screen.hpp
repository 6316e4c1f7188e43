// The achievements list: the twelve achievements four to a page on three
// pages of a menu plate, each with its picture (or a black silhouette with
// its progress while it is locked), its name and its description; the
// arrows in the bottom row turn the pages.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

// Drawn on the screen layer: y is the head piece's top measured from the
// view's top, and the touch box of the arrows adds the view's top.
class achievement_menu_screen final : public object<achievement_menu_screen> {
 public:
  static void declare(rt::TypeDecl<achievement_menu_screen>& d) {
    d.name("achievement_menu_screen").z(depth::menu_panel);
  }
  // release_arrows: the page arrows back at full size after a turn.
  enum class timer { release_arrows = 0 };

  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;
  void on_draw_screen(rt::Draw& d) override;

  static constexpr int kFirstPage = 1, kPages = 3, kPerPage = 4;
  // The achievement (index into the achievement table) of entry k (1 to 4)
  // on page p (1 to 3): the one whose list place is 4 * (p - 1) + k.
  static int entry(int p, int k);

  double page = kFirstPage;
  double arrow_left_scale = 1, arrow_right_scale = 1;
};

}  // namespace game
