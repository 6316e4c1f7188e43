// The gadget pages of the workshop (menu_gadget_0 ... menu_gadget_9): one
// gadget's picture, heading and description, the scrap balance, its level
// pips and the buy box with the next level's price. A press strictly inside
// the buy box buys exactly one level when the bank covers it.
#pragma once

#include <string>

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

// What every page does, for gadget n.
struct gadget_page_base {
  // The buy box: the right half of the split row, every bound strict.
  static bool in_buy_box(double px, double py, double tx, double ty);
  static void created(rt::Instance& page);
  // A purchase when a touch went down in the buy box this frame; true when
  // one level was bought.
  static bool step(rt::Instance& page, int n);
  static void draw(rt::Instance& page, rt::Draw& d, int n);
};

template <int N>
class menu_gadget final : public object<menu_gadget<N>> {
 public:
  static_assert(N >= 0 && N < kGadgets);
  static void declare(rt::TypeDecl<menu_gadget>& d) {
    static const std::string name = "menu_gadget_" + std::to_string(N);
    d.name(name).z(depth::menu_panel);
  }
  void on_create() override {
    this->pausable = false;
    gadget_page_base::created(*this);
  }
  void on_step() override { gadget_page_base::step(*this, N); }
  void on_draw(rt::Draw& d) override { gadget_page_base::draw(*this, d, N); }
};

using menu_gadget_0 = menu_gadget<0>;
using menu_gadget_1 = menu_gadget<1>;
using menu_gadget_2 = menu_gadget<2>;
using menu_gadget_3 = menu_gadget<3>;
using menu_gadget_4 = menu_gadget<4>;
using menu_gadget_5 = menu_gadget<5>;
using menu_gadget_6 = menu_gadget<6>;
using menu_gadget_7 = menu_gadget<7>;
using menu_gadget_8 = menu_gadget<8>;
using menu_gadget_9 = menu_gadget<9>;

// Creates the page of gadget n at (x, y).
void create_gadget_page(rt::World& w, int n, double x, double y);
// Removes every gadget page.
void destroy_gadget_pages(rt::World& w);
// How many gadget pages stand.
int count_gadget_pages(rt::World& w);

}  // namespace game
