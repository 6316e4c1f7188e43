/*
 * Two score plates share their row drawing and touch handling through the helpers at the top. A
 * press becomes a row number, the row number becomes an action, and timers finish that action a
 * frame later. Whether game services are in use decides both the row count and what the link rows
 * do, and it is read afresh in each step and draw. Opening the achievements list replaces the
 * plate: its buttons go, the list and a way back are created, and the plate destroys itself.
 */
#include "extras/result_plates.hpp"

#include "core/base/sounds.hpp"
#include "extras/achievement_menu_screen.hpp"
#include "menus/menu_button.hpp"
#include "menus/menu_button_upgrade.hpp"
#include "menus/run_end_buttons.hpp"
#include "menus/screen_buttons.hpp"
#include "menus/switches.hpp"
#include "menus/menu_plate.hpp"

namespace game {

namespace {

// Either flag is enough. Drawing and touch handling must both ask this function, or the rows on
// view would not match the rows that react.
bool services_on(const State& s) { return s.use_gamecenter == 1 || s.use_gameservices == 1; }

void draw_head(rt::Draw& d, const State& s, double x, double y) {
  d.text(s.font_text, s.text("text_score_head"), x, y + 23, rt::HAlign::center, rt::VAlign::top, 1);
}

// A score row: the label at the left, the value right-aligned at the right.
void draw_score_row(rt::Draw& d, const State& s, double x, double top, std::string_view label, double value) {
  d.text(s.font_text, s.text(label), x - 230, top + 36, rt::HAlign::left, rt::VAlign::middle, 0.75);
  d.number(s.font_numbers, value, x + 226, top + 36, rt::HAlign::right, rt::VAlign::middle, 1);
}

// A touchable row: its icon, its text and the arrow at the right end.
void draw_link_row(rt::Draw& d, const rt::Assets& a, const State& s, double x, double top, std::string_view icon,
                   std::string_view label, double arrow_scale) {
  d.sprite(a.find_sprite(icon), 0, x - 206, top + 36, 0.75, 0.75);
  d.text(s.font_text, s.text(label), x - 160, top + 36, rt::HAlign::left, rt::VAlign::middle, 0.75);
  d.sprite(a.find_sprite("menu_button_arrow_sprite"), 0, x + 226, top + 36, arrow_scale, arrow_scale);
}

// A services row: log in first, then the services' own screen.
void use_services(rt::World& w, bool leaderboard) {
  // The click sounds even when the services turn out to be unavailable and nothing opens.
  w.audio().play(snd::sound_menu_start);
  rt::GameServices& gs = w.services();
  if (!gs.available()) return;
  if (!gs.logged_in()) {
    // This touch only asks for the log-in; the leaderboard or achievements need another touch once
    // logged in.
    gs.log_in();
  } else if (leaderboard) {
    gs.show_leaderboard();
  } else {
    gs.show_achievements();
  }
}

// The touchable rows from row `first` down: the achievements list, or with
// the game services their leaderboard and their achievements.
void draw_link_rows(rt::Draw& d, const rt::Assets& a, const State& s, double x, double y, int first, double arrow1,
                    double arrow2) {
  // `first` is 4 on the result plate and 3 on the highscore plate, right below the score rows.
  // With services the second link row takes first + 1, so the plate must be drawn one row taller.
  if (services_on(s)) {
    draw_link_row(d, a, s, x, plate_row_top(y, first), "menu_button_leaderboard_sprite", "text_leaderboard", arrow1);
    draw_link_row(d, a, s, x, plate_row_top(y, first + 1), "menu_button_score_sprite", "text_achievements", arrow2);
  } else {
    draw_link_row(d, a, s, x, plate_row_top(y, first), "menu_button_score_sprite", "text_achievements", arrow1);
  }
}

// A touch on those rows: the achievements list opens 1 frame later; the
// services' screens open at once, and their arrows come back 1 frame later.
template <class Plate>
void press_link_rows(Plate& p, int row, int first) {
  // Plate must offer arrow_scale1, arrow_scale2 and a timer enum with open_achievements,
  // release_arrow1 and release_arrow2. The names are looked up in the plate's own enum because
  // their numbers differ: open_achievements is 1 on the result plate and 0 on the highscore plate.
  rt::World& w = p.world();
  using timer = typename Plate::timer;
  if (!services_on(p.g())) {
    if (row == first) {
      p.arrow_scale1 = button_scale::pressed;
      // The frame of delay lets the shrunken arrow be seen before the plate is destroyed.
      p.timers.set(timer::open_achievements, 1);
    }
  } else if (row == first) {
    use_services(w, true);
    p.arrow_scale1 = button_scale::pressed;
    p.timers.set(timer::release_arrow1, 1);
  } else if (row == first + 1) {
    use_services(w, false);
    p.arrow_scale2 = button_scale::pressed;
    p.timers.set(timer::release_arrow2, 1);
  }
}

// Where a touch pressed in this frame falls on a plate's rows: the row
// number, or 0 outside every row. Every bound is strict.
int touched_row(const rt::World& w, double x, double y, int rows) {
  // Row 0 is a harmless answer: link rows start at 3 or 4, so press_link_rows() matches nothing.
  if (!w.touch_pressed()) return 0;
  double tx = w.touch_x(), ty = w.touch_y();
  for (int n = 1; n <= rows; ++n)
    if (rt::inside_strict(tx, ty, x - 256, plate_row_top(y, n), x + 256, plate_row_top(y, n) + kPlateRow)) return n;
  return 0;
}

}  // namespace

// ---- the result plate ----

void result_screen::on_create() {
  pausable = false;
  world().audio().play(snd::sound_menu_plate);
  new_best_scale = 0.5;
  new_best_pulse.start(timers, timer::pulse_turn, true);
  arrow_scale1 = arrow_scale2 = button_scale::rest;
}

void result_screen::on_step() {
  // Advanced before the checks below, so the banner keeps pulsing while the plate does not yet
  // accept touches.
  new_best_scale = new_best_pulse.next(new_best_scale);
  rt::World& w = world();
  const master_vars* m = run().controller(w);
  // Without a run controller, or until it marks the result screen active, presses are ignored.
  if (!m || m->result_screen_active != 1) return;
  // The plate stands on the screen layer: its rows move with the view.
  int row = touched_row(w, x, y + vy(w), services_on(g()) ? 5 : 4);
  // Rows 1 to 3 only show scores; row 4, and row 5 with services, are the ones that react.
  press_link_rows(*this, row, 4);
}

void result_screen::on_timer(int k) {
  rt::World& w = world();
  switch (static_cast<timer>(k)) {
    case timer::pulse_turn:
      new_best_pulse.turn(timers, timer::pulse_turn);
      break;
    case timer::open_achievements:
      // The buttons that belong with the results go first, so none stays touchable beside the
      // achievements list.
      w.destroy_all<menu_button_replay>();
      w.destroy_all<menu_button_replay_small>();
      w.destroy_all<menu_button_exit>();
      w.destroy_all<menu_button_sound>();
      w.destroy_all<menu_button_music>();
      w.destroy_all<menu_button_upgrade>();
      w.destroy_all<menu_button_upgrade_arrow>();
      w.audio().play(snd::sound_menu_click);
      w.create<achievement_menu_screen>(vw(w) / 2, vh(w) / 2 - 190);
      create_in_way_back_place<menu_button_back_to_results>(w);
      // Last, after everything that still uses this plate's world.
      destroy();
      break;
    case timer::release_arrow1:
      arrow_scale1 = button_scale::rest;
      break;
    case timer::release_arrow2:
      arrow_scale2 = button_scale::rest;
      break;
  }
}

void result_screen::on_draw_screen(rt::Draw& d) {
  const State& s = g();
  const rt::Assets& a = world().assets();
  bool services = services_on(s);
  // The same count as in on_step(): three score rows plus one or two link rows.
  int rows = services ? 5 : 4;
  draw_plate(d, a, x, y, rows);
  draw_head(d, s, x, y);
  draw_score_row(d, s, x, plate_row_top(y, 1), "text_score_this", s.score_current);
  draw_score_row(d, s, x, plate_row_top(y, 2), "text_score_last", s.score_last);
  draw_score_row(d, s, x, plate_row_top(y, 3), "text_score_best", s.score_best);
  draw_link_rows(d, a, s, x, y, 4, arrow_scale1, arrow_scale2);
  // The banner sits one row past the last, so it moves from row 5 to row 6 when services add a
  // row.
  if (s.score_new_best == 1)
    d.text(s.font_text, s.text("test_score_new_best"), x, plate_row_top(y, rows + 1) + 27, rt::HAlign::center,
           rt::VAlign::middle, new_best_scale);
}

// ---- the highscore plate ----

void highscore_screen::on_create() {
  pausable = false;
  world().audio().play(snd::sound_menu_plate);
  arrow_scale1 = arrow_scale2 = button_scale::rest;
}

void highscore_screen::on_step() {
  // No view offset is added here, unlike on the result plate: this plate is drawn in the room, so
  // its y already matches the touch position.
  int row = touched_row(world(), x, y, services_on(g()) ? 4 : 3);
  press_link_rows(*this, row, 3);
}

void highscore_screen::on_timer(int k) {
  rt::World& w = world();
  switch (static_cast<timer>(k)) {
    case timer::open_achievements:
      // The highscore plate can also stand where no run controller exists, so the pointer is
      // checked before the flag is set.
      if (master_vars* m = run().controller(w)) m->hide_pause = 1;
      w.audio().play(snd::sound_menu_click);
      arrow_scale1 = button_scale::rest;
      // This set differs from the result plate's: it includes the button back to the main menu and
      // has no upgrade buttons.
      w.destroy_all<menu_button_back_to_main>();
      w.destroy_all<menu_button_replay_small>();
      w.destroy_all<menu_button_exit>();
      w.destroy_all<menu_button_sound>();
      w.destroy_all<menu_button_music>();
      w.create<achievement_menu_screen>(vw(w) / 2, vh(w) / 2 - 190);
      create_in_way_back_place<menu_button_back_to_highscore>(w);
      destroy();
      break;
    case timer::release_arrow1:
      arrow_scale1 = button_scale::rest;
      break;
    case timer::release_arrow2:
      arrow_scale2 = button_scale::rest;
      break;
  }
}

void highscore_screen::on_draw(rt::Draw& d) {
  const State& s = g();
  const rt::Assets& a = world().assets();
  bool services = services_on(s);
  // Two score rows plus one or two link rows, matching the count passed to touched_row().
  draw_plate(d, a, x, y, services ? 4 : 3);
  draw_head(d, s, x, y);
  draw_score_row(d, s, x, plate_row_top(y, 1), "text_score_last", s.score_last);
  draw_score_row(d, s, x, plate_row_top(y, 2), "text_score_best", s.score_best);
  draw_link_rows(d, a, s, x, y, 3, arrow_scale1, arrow_scale2);
}

}  // namespace game
