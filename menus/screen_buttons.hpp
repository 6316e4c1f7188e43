// The buttons of the main menu and of the screens that open from it, the
// back-to-main button that returns from them, and the four plate pieces that
// screens build their menu plate from.
#pragma once

#include <initializer_list>
#include <string_view>

#include "menus/menu_button.hpp"
#include "menus/pulse.hpp"

namespace game {

// The extra screen: the credits plate, the two switches, the delete button
// and the way back to the main menu.
void create_extra_screen(rt::World& w);
// The main menu together with the workshop entry plate in its corner.
void create_main_menu_with_upgrade(rt::World& w);
// Destroys the four plate pieces, wherever they stand.
void destroy_plate_pieces(rt::World& w);
// Destroys every live instance of the entity types of these names: for the
// screens' buttons that are known here only by name.
void destroy_named(rt::World& w, std::initializer_list<std::string_view> names);

// ---- plate pieces: each shows its sprite where it stands ----

template <class T>
class menu_plate_piece : public object<T> {
 public:
  void on_create() override {
    this->pausable = false;
    this->sprite = this->world().assets().find_sprite(T::kSprite);
  }
};

class menu_plate_head final : public menu_plate_piece<menu_plate_head> {
 public:
  static constexpr const char* kSprite = "menu_plate_head_sprite";
  static void declare(rt::TypeDecl<menu_plate_head>& d) { d.name("menu_plate_head").z(depth::menu_plate); }
};

class menu_plate_row1 final : public menu_plate_piece<menu_plate_row1> {
 public:
  static constexpr const char* kSprite = "menu_plate_row1_sprite";
  static void declare(rt::TypeDecl<menu_plate_row1>& d) { d.name("menu_plate_row1").z(depth::menu_plate); }
};

class menu_plate_row2 final : public menu_plate_piece<menu_plate_row2> {
 public:
  static constexpr const char* kSprite = "menu_plate_row2_sprite";
  static void declare(rt::TypeDecl<menu_plate_row2>& d) { d.name("menu_plate_row2").z(depth::menu_plate); }
};

class menu_plate_bottom final : public menu_plate_piece<menu_plate_bottom> {
 public:
  static constexpr const char* kSprite = "menu_plate_bottom_sprite";
  static void declare(rt::TypeDecl<menu_plate_bottom>& d) { d.name("menu_plate_bottom").z(depth::menu_plate); }
};

// ---- the main menu's buttons ----

// Opens the mission screen: the briefing with the play button in this
// button's place.
class menu_button_mission final : public menu_button<menu_button_mission> {
 public:
  static void declare(rt::TypeDecl<menu_button_mission>& d) { d.name("menu_button_mission").z(depth::menu_button); }
  static constexpr button_options options{.sprite = "menu_button_play_sprite", .sound = snd::sound_menu_start};

 protected:
  void act() override;
};

// Starts the run at the press while the machine still idles at the quay;
// 2 frames after the last press it leaves the pause button in its place.
// The run start plays its own sounds.
class menu_button_play final : public menu_button<menu_button_play> {
 public:
  static void declare(rt::TypeDecl<menu_button_play>& d) { d.name("menu_button_play").z(depth::menu_button); }
  static constexpr button_options options{.sprite = "menu_button_play_sprite"};

 protected:
  void pressed() override;
  void act() override;
};

// Opens the scores screen.
class menu_button_scores final : public menu_button<menu_button_scores> {
 public:
  static void declare(rt::TypeDecl<menu_button_scores>& d) { d.name("menu_button_scores").z(depth::menu_button); }
  static constexpr button_options options{.sprite = "menu_button_score_sprite", .sound = snd::sound_menu_click};

 protected:
  void act() override;
};

// Opens the extra screen: credits, the switches and the delete button.
class menu_button_extra final : public menu_button<menu_button_extra> {
 public:
  static void declare(rt::TypeDecl<menu_button_extra>& d) { d.name("menu_button_extra").z(depth::menu_button); }
  static constexpr button_options options{.sprite = "menu_button_extra_sprite", .sound = snd::sound_menu_click};

 protected:
  void act() override;
};

// Opens the delete-progress warning from the extra screen.
class menu_button_delete final : public menu_button<menu_button_delete> {
 public:
  static void declare(rt::TypeDecl<menu_button_delete>& d) { d.name("menu_button_delete").z(depth::menu_button); }
  static constexpr button_options options{.sprite = "menu_button_delete_sprite", .sound = snd::sound_menu_click};

 protected:
  void act() override;
};

// Opens the quit warning; the main menu's back-key receiver.
class menu_button_quit final : public menu_button<menu_button_quit> {
 public:
  static void declare(rt::TypeDecl<menu_button_quit>& d) { d.name("menu_button_quit").z(depth::menu_button); }
  static constexpr button_options options{
      .sprite = "menu_button_exit_sprite", .sound = snd::sound_menu_back, .answers_back = true};

 protected:
  void act() override;
};

// Leaves the mission, scores, extra, paint-shop and workshop screens for the
// main menu; the back-key receiver of those screens.
class menu_button_back_to_main final : public menu_button<menu_button_back_to_main> {
 public:
  static void declare(rt::TypeDecl<menu_button_back_to_main>& d) {
    d.name("menu_button_back_to_main").z(depth::menu_button);
  }
  static constexpr button_options options{
      .sprite = "menu_button_exit_sprite", .sound = snd::sound_menu_back, .answers_back = true};

 protected:
  void act() override;
};

// The paint-shop entry: a half plate in the bottom-left corner whose label
// pulses until the paint shop has been opened once; the press shows on its
// arrow and acts 1 frame later.
class menu_button_paintshop final : public menu_button<menu_button_paintshop> {
 public:
  static void declare(rt::TypeDecl<menu_button_paintshop>& d) {
    d.name("menu_button_paintshop").z(depth::menu_plate);
  }
  static constexpr button_options options{
      .sprite = "menu_plate_row2_sprite", .sound = snd::sound_menu_click, .delay = 1, .shrinks = false};
  enum class timer { action = 0, pulse_turn = 1 };
  static_assert(static_cast<int>(timer::action) == static_cast<int>(menu_button::timer::action));

  void on_step() override;
  void on_draw_screen(rt::Draw& d) override;

  double text_scale = 0.7;
  pulse text_pulse{0.015, 15};
  double arrow_scale = button_scale::rest;

 protected:
  void created() override;
  void pressed() override { arrow_scale = button_scale::pressed; }
  void act() override;
  void other_timer(int k) override;
};

}  // namespace game
