/*
 * Builds the workshop screen and handles its touches, its rows and the return from a gadget page.
 * The screen creates plate pieces and rows as separate instances, maps a touch to a gadget number
 * and arms that row's timer. When the timer fires, the row tears down the screen and creates the
 * gadget page with a back button, whose action opens a new workshop. Levels, prices and scrap come
 * from the shared State.
 */
#include "menus/menu_upgrade.hpp"

#include <cmath>

#include "core/base/save.hpp"
#include "core/base/sounds.hpp"
#include "menus/gadget_page.hpp"
#include "menus/run_end_buttons.hpp"
#include "menus/screen_buttons.hpp"

namespace game {

// Exact comparison rejects 1.5, -1, 4 and NaN, so a level that passes can be cast to an index.
bool whole_level(double level) { return level == 0 || level == 1 || level == 2 || level == 3; }

// ---- the screen ----

void menu_upgrade::on_create() {
  pausable = false;
  rt::World& w = world();
  reload_gadgets(g());
  w.audio().play(snd::sound_menu_plate);
  gadget_scale = 1.1;
  gadget_pulse.start(timers, timer::pulse_turn, false);
  // Five rows of 70 from y + 78 end at y + 428, where the bottom piece goes. The pieces outlive
  // this screen, since on_destroy removes just the arrow rows, so code leaving the workshop
  // destroys them itself.
  for (int k = 0; k < 5; ++k) w.create<menu_plate_row2>(x, y + 78 + 70 * k);
  w.create<menu_plate_bottom>(x, y + 428);
  w.create<menu_plate_head>(x, y);
  for_each_gadget([&]<int N>() {
    if (N < 5) {
      w.create<menu_button_arrow<N>>(x - 30, y + 114 + 70 * N);
    } else {
      w.create<menu_button_arrow<N>>(x + 226, y + 114 + 70 * (N - 5));
    }
  });
}

int menu_upgrade::row_at(double tx, double ty) const {
  if (!(ty > y + 78)) return -1;
  int column;
  if (x - 256 < tx && tx < x) {
    column = 0;
  } else if (x < tx && tx < x + 256) {
    column = 1;
  } else {
    return -1;
  }
  // The first lower border below the touch decides. At x + 10, y + 148 row 0 fails and row 1
  // passes, giving 5 * 1 + 1 = 6. From y + 428 down no row matches.
  for (int k = 0; k < 5; ++k)
    if (ty < y + 148 + 70 * k) return 5 * column + k;
  return -1;
}

void menu_upgrade::on_step() {
  rt::World& w = world();
  if (w.touch_pressed()) {
    int n = row_at(w.touch_x(), w.touch_y());
    if (n >= 0) press_workshop_row(w, n);
  }
  gadget_scale = gadget_pulse.next(gadget_scale);
}

void menu_upgrade::on_timer(int k) {
  if (static_cast<timer>(k) == timer::pulse_turn) gadget_pulse.turn(timers, timer::pulse_turn);
}

void menu_upgrade::on_draw(rt::Draw& d) {
  const State& s = g();
  rt::SpriteId pips = world().assets().find_sprite("menu_workshop_upgrade");
  for (int n = 0; n < kGadgets; ++n) {
    double level = s.gadget[static_cast<size_t>(n)];
    if (!whole_level(level)) continue;
    int k = n % 5;
    d.sprite(pips, level, n < 5 ? x - 172 : x + 84, y + 113 + 70 * k);
  }
  d.text(s.font_text, s.text("text_workshop_head"), x - 228, y + 23, rt::HAlign::left, rt::VAlign::top, 1);
  d.text(s.font_text, s.text("text_workshop_foot"), x, y + 441, rt::HAlign::center, rt::VAlign::top, 0.5);
  d.text(s.font_text, s.text("text_scrap"), x + 230, y + 17, rt::HAlign::right, rt::VAlign::top, 0.5);
  d.number(s.font_numbers, s.scrap_saved, x + 230, y + 42, rt::HAlign::right, rt::VAlign::top, 0.5);
}

void menu_upgrade::on_destroy() { destroy_workshop_rows(world()); }

void destroy_workshop_rows(rt::World& w) {
  for_each_gadget([&]<int N>() { w.destroy_all<menu_button_arrow<N>>(); });
}

void press_workshop_row(rt::World& w, int n) {
  // Rows are types while n is a runtime number, so all ten are walked and the one with N == n is
  // armed. An n outside 0 to 9 arms nothing, though the click still plays.
  for_each_gadget([&]<int N>() {
    if (N != n) return;
    w.each<menu_button_arrow<N>>([](menu_button_arrow<N>& r) {
      r.image_xscale = r.image_yscale = button_scale::pressed;
      r.timers.set(menu_button_arrow<N>::timer::action, 2);
    });
  });
  w.audio().play(snd::sound_menu_click);
}

// ---- the rows ----

template <int N>
void menu_button_arrow<N>::on_create() {
  this->pausable = false;
  this->sprite = this->world().assets().find_sprite("menu_button_arrow_sprite");
}

template <int N>
void menu_button_arrow<N>::on_timer(int k) {
  if (static_cast<timer>(k) != timer::action) return;
  // The world is fetched first because destroying the screen also destroys this row, through
  // on_destroy; after that the body uses w and N, not the row's members.
  rt::World& w = this->world();
  this->image_xscale = this->image_yscale = button_scale::rest;
  // The screen goes first, and with it the rows; the old plate pieces are
  // gone before the page builds its own.
  w.destroy_all<menu_upgrade>();
  w.destroy_all<menu_plate_head>();
  w.destroy_all<menu_plate_row2>();
  w.destroy_all<menu_plate_bottom>();
  w.destroy_all<menu_button_back_to_main>();
  w.destroy_all<menu_button_back_to_results>();
  create_gadget_page(w, N, vw(w) / 2, vy(w) + vh(w) / 2 - 85);
  create_in_way_back_place<menu_button_back_to_upgrade>(w);
  destroy_workshop_rows(w);
}

template <int N>
void menu_button_arrow<N>::on_draw_screen(rt::Draw& d) {
  rt::World& w = this->world();
  const State& s = this->g();
  double x = this->x, y = this->y - vy(w);
  double level = s.gadget[static_cast<size_t>(N)];
  rt::SpriteId icons = w.assets().find_sprite("menu_gadget");
  // Levels 0 to 2 index the price table; level 3 has no next price, and a level that is not whole
  // must not reach the cast.
  if (whole_level(level) && level < 3) {
    double price = s.gadget_pris[static_cast<size_t>(N)][static_cast<size_t>(level)];
    bool affords = s.scrap_saved >= price;
    rt::Rgb colour = affords ? rt::kWhite : s.c_dyr;
    if (price < 10000) {
      d.number(s.font_numbers, price, x - 20, y - 18, rt::HAlign::right, rt::VAlign::top, 0.65, colour);
    } else {
      d.number(s.font_numbers, price, x - 20, y - 14, rt::HAlign::right, rt::VAlign::top, 0.5, colour);
    }
    // The size is read from the screen's single gadget_scale, so the affordable icons pulse in
    // step.
    double sc = affords ? w.value_of(&menu_upgrade::gadget_scale, 1.0) : 1;
    d.sprite(icons, N, x - 183, y - 1, sc, sc);
    return;
  }
  if (level == 3)
    d.text(s.font_text, s.text("text_workshop_built"), x - 22, y - 16, rt::HAlign::right, rt::VAlign::top, 0.75);
  d.sprite(icons, N, x - 183, y - 1);
}

// The member bodies are in this file, so the rows are instantiated here for other files to link
// against; a larger kGadgets needs further lines.
template class menu_button_arrow<0>;
template class menu_button_arrow<1>;
template class menu_button_arrow<2>;
template class menu_button_arrow<3>;
template class menu_button_arrow<4>;
template class menu_button_arrow<5>;
template class menu_button_arrow<6>;
template class menu_button_arrow<7>;
template class menu_button_arrow<8>;
template class menu_button_arrow<9>;

// ---- the way back from a gadget page ----

void menu_button_back_to_upgrade::act() {
  rt::World& w = world();
  destroy_plate_pieces(w);
  destroy_gadget_pages(w);
  open_workshop(w);
}

void open_workshop(rt::World& w) {
  // A missing controller counts as the main-menu case; a hidden one leads back to the results.
  const rt::Instance* m = run_control(w).controller_instance(w);
  if (!m || m->visible) {
    create_in_way_back_place<menu_button_back_to_main>(w);
  } else {
    create_in_way_back_place<menu_button_back_to_results>(w);
  }
  w.create<menu_upgrade>(vw(w) / 2, vy(w) + vh(w) / 2 - 190);
}

}  // namespace game
