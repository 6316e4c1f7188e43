/*
 * Builds and clears the menu screens entity by entity. No object stands for a screen: what is on
 * show is simply the set of live entities, so a button's act() first destroys what must go and
 * then creates the next screen's pieces. Main-menu buttons clear the menu through
 * destroy_main_menu, and menu_button_back_to_main undoes whichever screen was opened. Positions
 * are worked out from the view's edges or centre at creation. The play button is the exception in
 * timing: pressed() starts the run at once, and act() clears the menu later.
 */
#include "menus/screen_buttons.hpp"

#include <algorithm>

#include "core/base/save.hpp"
#include "core/base/sounds.hpp"
#include "extras/logo_credits.hpp"
#include "extras/paintshop_screen.hpp"
#include "extras/result_plates.hpp"
#include "hazards/obsticle_spawner.hpp"
#include "menus/main_menu.hpp"
#include "menus/menu_button_upgrade.hpp"
#include "menus/menu_upgrade.hpp"
#include "menus/switches.hpp"
#include "menus/warnings.hpp"
#include "missions/menu_mission_description.hpp"

namespace game {

namespace {

// A button whose press is still waiting for its action: the wait is dropped
// and the button is back at full size.
template <class T>
void cancel_pending(rt::World& w) {
  w.each<T>([](T& b) {
    b.timers.stop(T::timer::action);
    b.image_xscale = b.image_yscale = button_scale::rest;
  });
}

}  // namespace

void destroy_plate_pieces(rt::World& w) {
  w.destroy_all<menu_plate_head>();
  w.destroy_all<menu_plate_row1>();
  w.destroy_all<menu_plate_row2>();
  w.destroy_all<menu_plate_bottom>();
}

// Matches type_name() exactly against the list, so a misspelled name destroys nothing and reports
// nothing.
void destroy_named(rt::World& w, std::initializer_list<std::string_view> names) {
  w.each_instance([&](rt::Instance& i) {
    if (std::find(names.begin(), names.end(), std::string_view(i.type_name())) != names.end()) i.destroy();
  });
}

// ---- the main screens ----

void create_extra_screen(rt::World& w) {
  // The view's top is added to every height because the view need not start at 0. With a top of 0
  // and a height of 720 the credits stand at 360 - 190 = 170; the three buttons hang 90 apart from
  // the top, whatever the height.
  double top = vy(w);
  w.create<credits_screen>(vw(w) / 2, top + vh(w) / 2 - 190);
  w.create<menu_button_sound>(vw(w) - 102, top + 212);
  w.create<menu_button_music>(vw(w) - 102, top + 302);
  w.create<menu_button_delete>(vw(w) - 102, top + 392);
  create_in_way_back_place<menu_button_back_to_main>(w);
}

void create_main_menu_with_upgrade(rt::World& w) {
  w.create<menu_button_upgrade>(vw(w) - 1, vy(w) + vh(w) - 70);
  create_main_menu(w);
}

// ---- mission ----

void menu_button_mission::act() {
  rt::World& w = world();
  // The mission and the play button share a place: neither clears the other.
  destroy_main_menu<menu_button_mission, menu_button_play>(w);
  w.create<menu_mission_description>(vw(w) / 2, vy(w) + vh(w) / 2 - 85);
  // Takes this button's own x and y, so the play button appears exactly where the mission button
  // was pressed.
  w.create<menu_button_play>(x, y);
  create_in_way_back_place<menu_button_back_to_main>(w);
}

// ---- play ----

void menu_button_play::pressed() {
  rt::World& w = world();
  rt::Audio& a = w.audio();
  master_vars* m = run().controller(w);
  // Only the first press finds the idle state. It moves the state on to driving, so a repeated
  // press creates no second spawner and begins no second take-off. Without a controller the press
  // starts nothing and cancels nothing.
  if (m && m->start == takeoff_state::idle) {
    a.play(snd::sound_menu_start);
    m->start = takeoff_state::driving;
    w.create<obsticle_spawner>(0, 0);
    a.play(snd::sound_flying_start);
    run().begin_takeoff(w);
  }
  // Once the run is under way nothing else on this screen may act: a
  // screen built now would stand over the take-off.
  if (m && m->start > takeoff_state::idle) {
    cancel_pending<menu_button_mission>(w);
    cancel_pending<menu_button_scores>(w);
    cancel_pending<menu_button_extra>(w);
    cancel_pending<menu_button_quit>(w);
    cancel_pending<menu_button_back_to_main>(w);
    // The paint-shop button shows its press on arrow_scale and not on its image, so cancel_pending
    // would leave its arrow shrunken.
    w.each<menu_button_paintshop>([](menu_button_paintshop& p) {
      p.timers.stop(menu_button_paintshop::timer::action);
      p.arrow_scale = button_scale::rest;
    });
    // Here the pressed look sits on a separate arrow entity: the button loses its timer, and the
    // arrow gets its size back in the next call.
    w.each<menu_button_upgrade>([](menu_button_upgrade& u) { u.timers.stop(menu_button_upgrade::timer::action); });
    w.each<menu_button_upgrade_arrow>(
        [](menu_button_upgrade_arrow& a) { a.image_xscale = a.image_yscale = button_scale::rest; });
  }
}

void menu_button_play::act() {
  rt::World& w = world();
  // The pause button keeps this button's x but hangs 68 below the top of the view.
  run().create_pause_button(w, x, vy(w) + 68);
  w.destroy_all<menu_mission_description>();
  w.destroy_all<menu_button_back_to_main>();
  w.destroy_all<menu_plate_head>();
  w.destroy_all<menu_plate_row1>();
  w.destroy_all<menu_plate_bottom>();
  destroy_main_menu<menu_button_mission, menu_button_play>(w);
}

// ---- scores ----

void menu_button_scores::act() {
  rt::World& w = world();
  destroy_main_menu<menu_button_scores>(w);
  // The screen starts 35 higher when game services are in use: in a view 720 high with its top at
  // 0, y is 170 with them and 205 without.
  w.create<highscore_screen>(vw(w) / 2, vy(w) + vh(w) / 2 - (g().use_gameservices == 1 ? 190 : 155));
  create_in_way_back_place<menu_button_back_to_main>(w);
}

// ---- extra ----

void menu_button_extra::act() {
  rt::World& w = world();
  destroy_main_menu<menu_button_extra>(w);
  // create_extra_screen makes its own pair of switches, so any already alive must go first or they
  // would stand twice.
  w.destroy_all<menu_button_sound>();
  w.destroy_all<menu_button_music>();
  create_extra_screen(w);
}

// ---- delete ----

void menu_button_delete::act() {
  rt::World& w = world();
  // Takes down what create_extra_screen put up around this button; the warning's Cancel calls that
  // function again to bring it back.
  w.destroy_all<credits_screen>();
  w.destroy_all<menu_button_back_to_main>();
  w.destroy_all<menu_button_sound>();
  w.destroy_all<menu_button_music>();
  w.create<menu_button_delete_warning>(vw(w) / 2, vy(w) + vh(w) / 2 - 85);
}

// ---- quit ----

void menu_button_quit::act() {
  rt::World& w = world();
  destroy_main_menu<menu_button_quit>(w);
  w.create<menu_button_quit_warning>(vw(w) / 2, vy(w) + vh(w) / 2 - 85);
}

// ---- back to main ----

void menu_button_back_to_main::act() {
  rt::World& w = world();
  // The button does not know which screen it is leaving, so it clears the pieces of all of them. A
  // new screen that is left through this button needs its entities added here, or they stay over
  // the main menu.
  w.destroy_all<menu_button_play>();
  w.destroy_all<menu_mission_description>();
  w.destroy_all<highscore_screen>();
  w.destroy_all<credits_screen>();
  w.destroy_all<paintshop_screen>();
  w.destroy_all<menu_upgrade>();
  destroy_workshop_rows(w);
  destroy_plate_pieces(w);
  w.destroy_all<menu_button_extra>();
  w.destroy_all<menu_button_delete>();
  w.destroy_all<menu_button_sound>();
  w.destroy_all<menu_button_music>();
  // The volume is raised only while sound is on; otherwise returning to the menu would undo the
  // mute for this one sound.
  if (g().sound_toggle == 1) w.audio().set_volume(snd::sound_gas, 0.15);
  // Comes last, because the calls above destroy by type and would take freshly created menu
  // buttons such as menu_button_extra with them.
  create_main_menu_with_upgrade(w);
}

// ---- paint-shop entry ----

// The label pulses, starting to shrink from 0.8, until the paint shop has
// been opened once.
void menu_button_paintshop::created() {
  if (g().paintshop_attention == 1) {
    text_scale = 0.8;
    text_pulse.start(timers, timer::pulse_turn, false);
  }
}

void menu_button_paintshop::other_timer(int k) {
  if (static_cast<timer>(k) == timer::pulse_turn) text_pulse.turn(timers, timer::pulse_turn);
}

void menu_button_paintshop::on_step() {
  // Once the flag is cleared the scale is left alone, so a button created after that keeps its
  // label at the initial 0.7.
  if (g().paintshop_attention == 1) text_scale = text_pulse.next(text_scale);
}

void menu_button_paintshop::on_draw_screen(rt::Draw& d) {
  const State& s = g();
  d.text(s.font_text, s.text("text_paintshop"), x + 110, y + 40, rt::HAlign::center, rt::VAlign::middle, text_scale);
  // Only the arrow is drawn with arrow_scale, so a press shrinks it while the plate and label keep
  // their size.
  d.sprite(world().assets().find_sprite("menu_button_arrow_sprite"), 0, x + 226, y + 36, arrow_scale, arrow_scale);
}

void menu_button_paintshop::act() {
  rt::World& w = world();
  destroy_main_menu<menu_button_paintshop>(w);
  // Stored on the first visit, before the paint shop appears, so the next button that runs
  // created() finds 0 and starts no pulse.
  save_setting(g(), &State::paintshop_attention, "misc", "paintshop_attention", 0);
  create_in_way_back_place<menu_button_back_to_main>(w);
  w.create<paintshop_screen>(vw(w) / 2, vy(w) + vh(w) / 2 - 190);
}

}  // namespace game
