// The workshop: the ten gadgets on one menu plate, two columns of five rows,
// each with its level pips, the price of its next level and its icon. The
// screen tests the touches; a touched row opens that gadget's page 2 frames
// later. The rows are ten entities of their own, one per gadget, which draw
// the price and the icon and carry the row's action.
#pragma once

#include <string>
#include <utility>

#include "core/base/depth.hpp"
#include "core/base/object.hpp"
#include "menus/menu_button.hpp"
#include "menus/pulse.hpp"

namespace game {

// Calls f.template operator()<N>() for every gadget N, 0 to 9, in order:
// the workshop's rows and the gadget pages are one type per gadget.
template <class F>
void for_each_gadget(F&& f) {
  [&]<int... N>(std::integer_sequence<int, N...>) {
    (f.template operator()<N>(), ...);
  }(std::make_integer_sequence<int, kGadgets>{});
}

// Whole levels 0 to 3 are the only ones that have level pips (and a frame of
// the pip sprite); anything else read from memory is no level at all.
bool whole_level(double level);

class menu_upgrade final : public object<menu_upgrade> {
 public:
  static void declare(rt::TypeDecl<menu_upgrade>& d) { d.name("menu_upgrade").z(depth::menu_panel); }
  enum class timer { pulse_turn = 0 };
  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;
  void on_draw(rt::Draw& d) override;
  // The screen goes with its rows.
  void on_destroy() override;

  double gadget_scale = 1.1;  // the size of the affordable gadgets' icons
  pulse gadget_pulse{0.02, 15};

  // The gadget whose row lies under the room point (tx, ty), or -1. Every
  // bound is strict: the split line, the head's lower edge and the row
  // borders' upper sides belong to no row.
  int row_at(double tx, double ty) const;
};

// Removes the ten rows of the workshop.
void destroy_workshop_rows(rt::World& w);

// Row N of the workshop, gadget N (menu_button_arrow_0 ... menu_button_arrow_9):
// the arrow at the right end of its half row, and on the screen layer the
// next level's price and the gadget's icon.
template <int N>
class menu_button_arrow final : public object<menu_button_arrow<N>> {
 public:
  static_assert(N >= 0 && N < kGadgets);
  static void declare(rt::TypeDecl<menu_button_arrow>& d) {
    static const std::string name = "menu_button_arrow_" + std::to_string(N);
    d.name(name).z(depth::menu_button);
  }
  // action: the press's action, opening the gadget's page.
  enum class timer { action = 0 };

  void on_create() override;
  void on_timer(int k) override;
  void on_draw_screen(rt::Draw& d) override;
};

using menu_button_arrow_0 = menu_button_arrow<0>;
using menu_button_arrow_1 = menu_button_arrow<1>;
using menu_button_arrow_2 = menu_button_arrow<2>;
using menu_button_arrow_3 = menu_button_arrow<3>;
using menu_button_arrow_4 = menu_button_arrow<4>;
using menu_button_arrow_5 = menu_button_arrow<5>;
using menu_button_arrow_6 = menu_button_arrow<6>;
using menu_button_arrow_7 = menu_button_arrow<7>;
using menu_button_arrow_8 = menu_button_arrow<8>;
using menu_button_arrow_9 = menu_button_arrow<9>;

// Arms row N's action after a touch: the press feedback of a menu button,
// the touch having been tested by the screen.
void press_workshop_row(rt::World& w, int n);

// Leaves a gadget page for a new workshop screen; the page's back-key
// receiver.
class menu_button_back_to_upgrade final : public menu_button<menu_button_back_to_upgrade> {
 public:
  static void declare(rt::TypeDecl<menu_button_back_to_upgrade>& d) {
    d.name("menu_button_back_to_upgrade").z(depth::menu_button);
  }
  static constexpr button_options options{
      .sprite = "menu_button_exit_sprite", .sound = snd::sound_menu_back, .answers_back = true};

 protected:
  void act() override;
};

// Opens a workshop screen with the way back that fits: to the main menu at
// the quay, to the result screen after a run.
void open_workshop(rt::World& w);

}  // namespace game
