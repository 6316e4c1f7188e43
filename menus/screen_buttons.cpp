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
#include "menus/switches.hpp"
#include "menus/warnings.hpp"
#include "missions/menu_mission_description.hpp"

namespace game {

namespace {

void destroy_plate_pieces(rt::World& w) {
  w.destroy_all<menu_plate_head>();
  w.destroy_all<menu_plate_row1>();
  w.destroy_all<menu_plate_row2>();
  w.destroy_all<menu_plate_bottom>();
}

void destroy_upgrade_plate(rt::World& w) {
  w.destroy_all<menu_button_upgrade>();
  w.destroy_all<menu_button_upgrade_arrow>();
}

void create_back_to_main(rt::World& w) { w.create<menu_button_back_to_main>(vw(w) - 102, vy(w) + vh(w) - 158); }

// A button whose press is still waiting for its action: the wait is dropped
// and the button is back at full size.
template <class T>
void cancel_pending(rt::World& w) {
  w.each<T>([](T& b) {
    b.timers.stop(0);
    b.image_xscale = b.image_yscale = 1;
  });
}

}  // namespace

void destroy_named(rt::World& w, std::initializer_list<std::string_view> names) {
  w.each_instance([&](rt::Instance& i) {
    if (std::find(names.begin(), names.end(), std::string_view(i.type_name())) != names.end()) i.destroy();
  });
}

// ---- the main screens ----

void create_extra_screen(rt::World& w) {
  double top = vy(w);
  w.create<credits_screen>(vw(w) / 2, top + vh(w) / 2 - 190);
  w.create<menu_button_sound>(vw(w) - 102, top + 212);
  w.create<menu_button_music>(vw(w) - 102, top + 302);
  w.create<menu_button_delete>(vw(w) - 102, top + 392);
  create_back_to_main(w);
}

void create_main_menu_with_upgrade(rt::World& w) {
  w.create<menu_button_upgrade>(vw(w) - 1, vy(w) + vh(w) - 70);
  create_main_menu(w);
}

// ---- mission ----

int menu_button_mission::press_sound() const { return snd::sound_menu_start; }

void menu_button_mission::act() {
  rt::World& w = world();
  w.destroy_all<menu_button_scores>();
  destroy_upgrade_plate(w);
  w.destroy_all<menu_button_extra>();
  w.destroy_all<menu_button_paintshop>();
  w.destroy_all<menu_button_quit>();
  w.create<menu_mission_description>(vw(w) / 2, vy(w) + vh(w) / 2 - 85);
  w.create<menu_button_play>(x, y);
  create_back_to_main(w);
}

// ---- play ----

void menu_button_play::pressed() {
  rt::World& w = world();
  rt::Audio& a = w.audio();
  master_vars* m = run().controller(w);
  if (m && m->start == 0) {
    a.play(snd::sound_menu_start);
    m->start = 1;
    w.create<obsticle_spawner>(0, 0);
    a.play(snd::sound_flying_start);
    run().begin_takeoff(w);
  }
  // Once the run is under way nothing else on this screen may act: a
  // screen built now would stand over the take-off.
  if (m && m->start > 0) {
    cancel_pending<menu_button_mission>(w);
    cancel_pending<menu_button_scores>(w);
    cancel_pending<menu_button_extra>(w);
    cancel_pending<menu_button_quit>(w);
    cancel_pending<menu_button_back_to_main>(w);
    w.each<menu_button_paintshop>([](menu_button_paintshop& p) {
      p.timers.stop(0);
      p.arrow_scale = 1;
    });
    w.each<menu_button_upgrade>([](menu_button_upgrade& u) { u.timers.stop(0); });
    w.each<menu_button_upgrade_arrow>(
        [](menu_button_upgrade_arrow& a) { a.image_xscale = a.image_yscale = 1; });
  }
}

void menu_button_play::act() {
  rt::World& w = world();
  run().create_pause_button(w, x, vy(w) + 68);
  w.destroy_all<menu_mission_description>();
  w.destroy_all<menu_button_back_to_main>();
  w.destroy_all<menu_plate_head>();
  w.destroy_all<menu_plate_row1>();
  w.destroy_all<menu_plate_bottom>();
  w.destroy_all<menu_button_scores>();
  destroy_upgrade_plate(w);
  w.destroy_all<menu_button_extra>();
  w.destroy_all<menu_button_paintshop>();
  w.destroy_all<menu_button_quit>();
}

// ---- scores ----

int menu_button_scores::press_sound() const { return snd::sound_menu_click; }

void menu_button_scores::act() {
  rt::World& w = world();
  w.destroy_all<menu_button_mission>();
  w.destroy_all<menu_button_play>();
  destroy_upgrade_plate(w);
  w.destroy_all<menu_button_extra>();
  w.destroy_all<menu_button_paintshop>();
  w.destroy_all<menu_button_quit>();
  w.create<highscore_screen>(vw(w) / 2, vy(w) + vh(w) / 2 - (g().use_gameservices == 1 ? 190 : 155));
  create_back_to_main(w);
}

// ---- extra ----

int menu_button_extra::press_sound() const { return snd::sound_menu_click; }

void menu_button_extra::act() {
  rt::World& w = world();
  w.destroy_all<menu_button_mission>();
  w.destroy_all<menu_button_play>();
  w.destroy_all<menu_button_scores>();
  destroy_upgrade_plate(w);
  w.destroy_all<menu_button_paintshop>();
  w.destroy_all<menu_button_quit>();
  w.destroy_all<menu_button_sound>();
  w.destroy_all<menu_button_music>();
  create_extra_screen(w);
}

// ---- delete ----

int menu_button_delete::press_sound() const { return snd::sound_menu_click; }

void menu_button_delete::act() {
  rt::World& w = world();
  w.destroy_all<credits_screen>();
  w.destroy_all<menu_button_back_to_main>();
  w.destroy_all<menu_button_sound>();
  w.destroy_all<menu_button_music>();
  w.create<menu_button_delete_warning>(vw(w) / 2, vy(w) + vh(w) / 2 - 85);
}

// ---- quit ----

int menu_button_quit::press_sound() const { return snd::sound_menu_back; }

void menu_button_quit::act() {
  rt::World& w = world();
  w.destroy_all<menu_button_mission>();
  w.destroy_all<menu_button_play>();
  w.destroy_all<menu_button_scores>();
  w.destroy_all<menu_button_extra>();
  destroy_upgrade_plate(w);
  w.destroy_all<menu_button_paintshop>();
  w.create<menu_button_quit_warning>(vw(w) / 2, vy(w) + vh(w) / 2 - 85);
}

// ---- back to main ----

int menu_button_back_to_main::press_sound() const { return snd::sound_menu_back; }

void menu_button_back_to_main::act() {
  rt::World& w = world();
  w.destroy_all<menu_button_play>();
  w.destroy_all<menu_mission_description>();
  w.destroy_all<highscore_screen>();
  w.destroy_all<credits_screen>();
  w.destroy_all<paintshop_screen>();
  w.destroy_all<menu_upgrade>();
  destroy_named(w, {"menu_button_arrow_0", "menu_button_arrow_1", "menu_button_arrow_2", "menu_button_arrow_3",
                    "menu_button_arrow_4", "menu_button_arrow_5", "menu_button_arrow_6", "menu_button_arrow_7",
                    "menu_button_arrow_8", "menu_button_arrow_9"});
  destroy_plate_pieces(w);
  w.destroy_all<menu_button_extra>();
  w.destroy_all<menu_button_delete>();
  w.destroy_all<menu_button_sound>();
  w.destroy_all<menu_button_music>();
  if (g().sound_toggle == 1) w.audio().set_volume(snd::sound_gas, 0.15);
  create_main_menu_with_upgrade(w);
}

// ---- paint-shop entry ----

int menu_button_paintshop::press_sound() const { return snd::sound_menu_click; }

void menu_button_paintshop::created() {
  text_scale = 0.7;
  text_blob = 0;
  arrow_scale = 1;
  if (g().paintshop_attention == 1) {
    text_scale = 0.8;
    timers.set(1, 15);
  }
}

void menu_button_paintshop::other_timer(int k) {
  if (k != 1) return;
  text_blob = text_blob == 0 ? 1 : 0;
  timers.set(1, 15);
}

void menu_button_paintshop::on_step() {
  if (g().paintshop_attention != 1) return;
  text_scale += text_blob == 0 ? -0.015 : 0.015;
}

void menu_button_paintshop::on_draw_screen(rt::Draw& d) {
  const State& s = g();
  d.text(s.font_text, s.text("text_paintshop"), x + 110, y + 40, rt::HAlign::center, rt::VAlign::middle, text_scale);
  d.sprite(world().assets().find_sprite("menu_button_arrow_sprite"), 0, x + 226, y + 36, arrow_scale, arrow_scale);
}

void menu_button_paintshop::act() {
  rt::World& w = world();
  w.destroy_all<menu_button_mission>();
  w.destroy_all<menu_button_play>();
  w.destroy_all<menu_button_scores>();
  w.destroy_all<menu_button_extra>();
  destroy_upgrade_plate(w);
  w.destroy_all<menu_button_quit>();
  save_setting(g(), &State::paintshop_attention, "misc", "paintshop_attention", 0);
  create_back_to_main(w);
  w.create<paintshop_screen>(vw(w) / 2, vy(w) + vh(w) / 2 - 190);
}

}  // namespace game
