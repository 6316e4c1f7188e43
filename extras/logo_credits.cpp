/*
 * Four display-only screens that differ in when they appear and how they are placed. The logo
 * draws on the screen layer, while the credits and completion plates draw in the room at their own
 * x and y. Two of the plates start hidden and reach show_plate from a timer, so creating them puts
 * nothing on view yet. Both credits screens share one drawing function, so a layout change reaches
 * both.
 */
#include "extras/logo_credits.hpp"

#include "core/base/sounds.hpp"
#include "menus/menu_button.hpp"
#include "menus/run_end_buttons.hpp"
#include "menus/menu_plate.hpp"

namespace game {

namespace {

// x is the plate's centre line and y its top edge; every offset below is measured from these two.
void draw_credits(rt::Draw& d, const rt::Assets& a, const State& s, double x, double y) {
  draw_plate(d, a, x, y, 5);

  d.text(s.font_text, s.text("text_credits_head1"), x, y + 47, rt::HAlign::center, rt::VAlign::middle, 0.75);
  d.text(s.font_text, s.text("text_credits_head2"), x, y + 114, rt::HAlign::center, rt::VAlign::middle, 1);
  // Two lines in each of rows 2, 3 and 5; row 4 stays empty.
  struct Pair {
    double top;
    const char* first;
    const char* second;
  };
  for (const Pair& p : {Pair{y + 148, "text_credits_body1", "text_credits_body2"},
                        Pair{y + 218, "text_credits_body3", "text_credits_body4"},
                        Pair{y + 358, "text_credits_body5", "text_credits_body6"}}) {
    // Row top plus 9 and plus 35: the first pair, with its top at y + 148, prints at y + 157 and y
    // + 183.
    d.text(s.font_text, s.text(p.first), x - 230, p.top + 9, rt::HAlign::left, rt::VAlign::top, 0.5);
    d.text(s.font_text, s.text(p.second), x - 230, p.top + 35, rt::HAlign::left, rt::VAlign::top, 0.5);
  }
  // The author line, led by the little sign.
  d.sprite(a.find_sprite("credits_sign_sprite"), 0, x - 50, y + 455, 0.7, 0.7);
  d.text(s.font_text, kCreditsAuthorLine, x - 30, y + 455, rt::HAlign::left, rt::VAlign::middle, 0.4);
}

}  // namespace

// ---- logo ----

void logo_screen::on_create() {
  pausable = false;
  // The sound waits 2 frames after creation, unlike the credits plate, which plays it at once.
  timers.set(timer::plate_sound, 2);
}

void logo_screen::on_timer(int k) {
  if (static_cast<timer>(k) == timer::plate_sound) world().audio().play(snd::sound_menu_plate);
}

void logo_screen::on_draw_screen(rt::Draw& d) {
  rt::World& w = world();
  // Picture 1 is for "sv"; every other language value falls back to picture 0.
  d.sprite(w.assets().find_sprite("logo_sprite"), g().language == "sv" ? 1 : 0, vw(w) / 2, vh(w) / 2);
}

// ---- credits ----

void credits_screen::on_create() {
  pausable = false;
  world().audio().play(snd::sound_menu_plate);
}

void credits_screen::on_draw(rt::Draw& d) { draw_credits(d, world().assets(), g(), x, y); }

// ---- end credits ----

void end_credits_screen::on_create() {
  pausable = false;
  draw_on = draw_on_state::hidden;
  // Both timers count from creation, so the button follows the plate by 45 frames.
  timers.set(timer::show, 15);
  timers.set(timer::exit_button, 60);
}

void end_credits_screen::on_timer(int k) {
  rt::World& w = world();
  switch (static_cast<timer>(k)) {
    case timer::show:
      show_plate(*this, draw_on);
      break;
    case timer::exit_button:
      create_in_way_back_place<menu_button_exit_from_credits>(w);
      break;
  }
}

void end_credits_screen::on_draw(rt::Draw& d) {
  // Until show_plate has run from the timer, draw_on is hidden and nothing is drawn.
  if (draw_on == draw_on_state::shown) draw_credits(d, world().assets(), g(), x, y);
}

// ---- game completed ----

void klarat_spelet::on_create() {
  pausable = false;
  draw_on = draw_on_state::hidden;
  timers.set(timer::show, 15);
}

void klarat_spelet::on_timer(int k) {
  if (static_cast<timer>(k) == timer::show) show_plate(*this, draw_on);
}

void klarat_spelet::on_draw(rt::Draw& d) {
  if (draw_on != draw_on_state::shown) return;
  const State& s = g();
  const rt::Assets& a = world().assets();
  // This plate is put together by hand from two copies of row 1, 70 apart at y + 78 and y + 148,
  // with the bottom piece another 70 down at y + 218. The head and bottom are drawn after the
  // rows, so they cover them wherever the pictures overlap.
  rt::SpriteId row = a.find_sprite("menu_plate_row1_sprite");
  d.sprite(row, 0, x, y + 78);
  d.sprite(row, 0, x, y + 148);
  d.sprite(a.find_sprite("menu_plate_head_sprite"), 0, x, y);
  d.sprite(a.find_sprite("menu_plate_bottom_sprite"), 0, x, y + 218);
  d.text(s.font_text, s.text("text_mission_aftermath_head"), x, y + 47, rt::HAlign::center, rt::VAlign::middle, 1);
  d.text(s.font_text, s.text("text_mission_aftermath_body1"), x - 230, y + 87, rt::HAlign::left, rt::VAlign::top,
         0.5);
  d.text(s.font_text, s.text("text_mission_aftermath_body2"), x - 230, y + 113, rt::HAlign::left, rt::VAlign::top,
         0.5);
  d.text(s.font_text, s.text("text_mission_aftermath_foot"), x, y + 184, rt::HAlign::center, rt::VAlign::middle,
         0.75);
}

}  // namespace game
