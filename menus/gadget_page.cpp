#include "menus/gadget_page.hpp"

#include "core/base/save.hpp"
#include "core/base/sounds.hpp"
#include "menus/menu_upgrade.hpp"
#include "menus/screen_buttons.hpp"

namespace game {

namespace {

// The page picture is a photo on its mount, both drawn at this scale with
// their common point here (the photo's top-left corner): it stands up out of
// the head's left end.
constexpr double kPictureScale = 0.75;
constexpr double kPictureX = -238, kPictureY = -30;
// The buy row's middle.
constexpr double kBuyRow = 148 + 35;
// The heading stands right of the picture and left of the balance at its
// widest (seven digits, with this much room between): a heading too long for
// that is drawn smaller in its place.
constexpr double kHeadX = -124, kHeadScale = 0.75;
constexpr double kBalanceRight = 230, kBalanceScale = 0.5, kBalanceGap = 12;
constexpr const char* kWidestBalance = "8888888";

}  // namespace

bool gadget_page_base::in_buy_box(double px, double py, double tx, double ty) {
  return px < tx && tx < px + 256 && py + 148 < ty && ty < py + 218;
}

void gadget_page_base::created(rt::Instance& page) {
  rt::World& w = page.world();
  w.audio().play(snd::sound_menu_plate);
  double x = page.x, y = page.y;
  w.create<menu_plate_row1>(x, y + 78);
  w.create<menu_plate_row2>(x, y + 148);
  w.create<menu_plate_head>(x, y);
  w.create<menu_plate_bottom>(x, y + 218);
}

bool gadget_page_base::step(rt::Instance& page, int n) {
  rt::World& w = page.world();
  if (!w.touch_pressed() || !in_buy_box(page.x, page.y, w.touch_x(), w.touch_y())) return false;
  if (!purchase(state_of(w), n)) return false;
  w.audio().play(snd::sound_menu_start);
  return true;
}

void gadget_page_base::draw(rt::Instance& page, rt::Draw& d, int n) {
  rt::World& w = page.world();
  rt::Assets& a = w.assets();
  const State& s = state_of(w);
  const GadgetInfo& info = kGadgetTable[static_cast<size_t>(n)];
  std::string stem = "text_workshop_" + std::string(info.page_stem);
  double x = page.x, y = page.y;

  // Head: the picture, the heading, the balance at the top right.
  double px = x + kPictureX, py = y + kPictureY;
  d.sprite(a.find_sprite("menu_photo_frame"), 0, px, py, kPictureScale, kPictureScale);
  d.sprite(a.find_sprite("menu_gadget_picture"), n, px, py, kPictureScale, kPictureScale);
  const std::string& head = s.text(stem + "_head");
  double room = kBalanceRight - d.text_width(s.font_numbers, kWidestBalance, kBalanceScale) - kBalanceGap - kHeadX;
  double natural = d.text_width(s.font_text, head, kHeadScale);
  double head_scale = natural > room ? kHeadScale * room / natural : kHeadScale;
  d.text(s.font_text, head, x + kHeadX, y + 47, rt::HAlign::left, rt::VAlign::middle, head_scale);
  d.text(s.font_text, s.text("text_scrap"), x + kBalanceRight, y + 17, rt::HAlign::right, rt::VAlign::top, 0.5);
  d.number(s.font_numbers, s.scrap_saved, x + kBalanceRight, y + 42, rt::HAlign::right, rt::VAlign::top,
           kBalanceScale);

  // The description.
  d.text(s.font_text, s.text(stem + "_body1"), x - 232, y + 84, rt::HAlign::left, rt::VAlign::top, 0.5);
  d.text(s.font_text, s.text(stem + "_body2"), x - 232, y + 112, rt::HAlign::left, rt::VAlign::top, 0.5);

  // Left half of the buy row: the label and the level pips.
  double row = y + kBuyRow;
  d.text(s.font_text, s.text("text_workshop_price"), x - 232, row, rt::HAlign::left, rt::VAlign::middle, 0.65);
  double level = s.gadget[static_cast<size_t>(n)];
  if (!whole_level(level)) return;  // no pips, no price, no "built"
  d.sprite(a.find_sprite("menu_workshop_upgrade"), level, x - 56, row);

  // Right half: the buy box.
  if (level == 3) {
    d.text(s.font_text, s.text("text_workshop_built"), x + 128, row, rt::HAlign::center, rt::VAlign::middle, 0.65);
    return;
  }
  double price = next_price(s, n);
  bool affords = s.scrap_saved >= price;
  double alpha = affords ? 1 : 0.5;
  rt::Rgb colour = affords ? rt::kWhite : s.c_dyr;
  d.sprite(a.find_sprite("menu_button_upgrade_sprite"), 0, x + 34, row, 1, 1, 0, rt::kWhite, alpha);
  if (price < 10000) {
    d.number(s.font_numbers, price, x + 62, row - 21, rt::HAlign::left, rt::VAlign::top, 0.75, colour);
  } else {
    d.number(s.font_numbers, price, x + 62, row - 18, rt::HAlign::left, rt::VAlign::top, 0.65, colour);
  }
  d.sprite(a.find_sprite("menu_button_arrow_sprite"), 0, x + 226, row + 1, 1, 1, 0, rt::kWhite, alpha);
}

void create_gadget_page(rt::World& w, int n, double x, double y) {
  for_each_gadget([&]<int N>() {
    if (N == n) w.create<menu_gadget<N>>(x, y);
  });
}

void destroy_gadget_pages(rt::World& w) {
  for_each_gadget([&]<int N>() { w.destroy_all<menu_gadget<N>>(); });
}

int count_gadget_pages(rt::World& w) {
  int c = 0;
  for_each_gadget([&]<int N>() { c += w.count<menu_gadget<N>>(); });
  return c;
}

}  // namespace game
