/*
 * Picks the workshop hint that is due and draws it. workshop_hint_due turns the shared State into
 * 0, 1 or 2, while both hint types run one template: on_create starts a 15-frame wait, on_timer
 * ends it, and on_draw_screen draws nothing until then. The fake button types keep no data of
 * their own and read State at every draw, so a changed setting shows in the next picture.
 */
#include "extras/workshop_hints.hpp"

#include "menus/menu_button.hpp"

namespace game {

namespace {

// The veil is a small picture enlarged on both axes from its bottom-right
// origin, which stands on the screen's bottom-right corner.
constexpr double kVeilScale = 12;
constexpr double kVeilAlpha = 0.9;

}  // namespace

int workshop_hint_due(const State& s) {
  if (s.visa_hint_workshop == visa_hint_workshop_state::first_due) return 1;
  if (s.visa_hint_workshop != visa_hint_workshop_state::second_due || s.afford_new_gadget != 1) return 0;
  // Hint 2 is for a player who owns no gadget yet: a single level other than 0 ends the loop with
  // 0, however much scrap is saved.
  for (double level : s.gadget)
    if (level != 0) return 0;
  return 2;
}

double affords_first_level(const State& s) {
  for (int g = 0; g < kGadgets; ++g) {
    size_t i = static_cast<size_t>(g);
    // Gadgets already above level 0 are passed over, so an affordable second level does not count.
    // A price met exactly does: 500 saved against a first price of 500 gives 1.
    if (s.gadget[i] == 0 && s.scrap_saved >= s.gadget_pris[i][0]) return 1;
  }
  return 0;
}

// ---- the hints ----

template <class Self>
void workshop_hint<Self>::on_create() {
  this->pausable = false;
  waiting_done = waiting_done_state::waiting;
  this->timers.set(timer::show, 15);
}

template <class Self>
void workshop_hint<Self>::on_timer(int k) {
  if (static_cast<timer>(k) == timer::show) waiting_done = waiting_done_state::done;
}

template <class Self>
void workshop_hint<Self>::on_draw_screen(rt::Draw& d) {
  if (waiting_done != waiting_done_state::done) return;
  rt::World& w = this->world();
  const rt::Assets& a = w.assets();
  const State& s = this->g();
  double W = vw(w), H = vh(w);
  // The veil goes first, so that the text and the arrow lie on top of it.
  d.sprite(a.find_sprite("menu_hint_workshop_sprite"), 0, W, H, kVeilScale, kVeilScale, 0, rt::kWhite, kVeilAlpha);
  for (int n = 0; n < 3; ++n)
    d.text(s.font_text, s.text(Self::kLines[n]), W / 2, H / 2 - 60 + 60 * n, rt::HAlign::center, rt::VAlign::middle);
  // The arrow signs' picture points down at the entry plate.
  d.sprite(a.find_sprite("arrow_sprite"), 0, W - 145, H - 200, 0.75, 0.75);
}

// The template's bodies stand only in this file, so a further hint type needs its own line here to
// link.
template class workshop_hint<menu_hint_workshop>;
template class workshop_hint<menu_hint_workshop2>;

// ---- the inert pictures ----

void fake_menu_buttons::on_draw_screen(rt::Draw& d) {
  rt::World& w = world();
  const rt::Assets& a = w.assets();
  const State& s = g();
  double W = vw(w), H = vh(w);
  d.sprite(a.find_sprite("menu_button_play_sprite"), 0, W - 70, 138);
  d.sprite(a.find_sprite("menu_button_score_sprite"), 0, W - 102, 302);
  d.sprite(a.find_sprite("menu_button_extra_sprite"), 0, W - 102, 392);
  if (s.show_paintshop == 1) {
    d.sprite(a.find_sprite("menu_plate_row2_sprite"), 0, 0, H - 70);
    d.text(s.font_text, s.text("text_paintshop"), 110, H - 49, rt::HAlign::center, rt::VAlign::top, 0.7);
    d.sprite(a.find_sprite("menu_button_arrow_sprite"), 0, 226, H - 34);
  }
  if (s.game_setting_ios == 0) d.sprite(a.find_sprite("menu_button_exit_sprite"), 0, W - 102, H - 158);
}

void fake_pause_buttons::on_draw_screen(rt::Draw& d) {
  rt::World& w = world();
  const rt::Assets& a = w.assets();
  const State& s = g();
  double W = vw(w), H = vh(w);
  if (s.mission == s.mission_current) d.sprite(a.find_sprite("menu_button_replay_sprite"), 0, W - 70, 138);
  d.sprite(a.find_sprite("menu_button_exit_sprite"), 0, W - 102, H - 158);
}

}  // namespace game
