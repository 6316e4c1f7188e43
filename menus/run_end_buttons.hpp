// The buttons that leave or replay a run, and the back buttons that return
// from the screens reached from a run's end, a completed mission and the
// final credits.
#pragma once

#include "menus/menu_button.hpp"

namespace game {

// Replay on the result plate: hides itself, sets autostart and restarts the
// room 2 frames later.
class menu_button_replay final : public menu_button<menu_button_replay> {
 public:
  static void declare(rt::TypeDecl<menu_button_replay>& d) { d.name("menu_button_replay").z(depth::menu_button); }
  static constexpr button_options options{
      .sprite = "menu_button_replay_sprite", .sound = snd::sound_menu_start, .shrinks = false, .restarts_room = true};

 protected:
  void pressed() override;
  void act() override;
};

// Replay in the pause menu: as the result plate's, and it stops the songs.
class menu_button_replay_small final : public menu_button<menu_button_replay_small> {
 public:
  static void declare(rt::TypeDecl<menu_button_replay_small>& d) {
    d.name("menu_button_replay_small").z(depth::menu_button);
  }
  static constexpr button_options options{.sprite = "menu_button_replay_small_sprite",
                                          .sound = snd::sound_menu_start,
                                          .shrinks = false,
                                          .restarts_room = true};

 protected:
  void pressed() override;
  void act() override;
};

// Exit from the pause menu or the result plate: stops the songs at the press
// and restarts the room 2 frames later. Answers the back key.
class menu_button_exit final : public menu_button<menu_button_exit> {
 public:
  static void declare(rt::TypeDecl<menu_button_exit>& d) { d.name("menu_button_exit").z(depth::menu_button); }
  static constexpr button_options options{
      .sprite = "menu_button_exit_sprite", .sound = snd::sound_menu_back, .answers_back = true, .restarts_room = true};

 protected:
  void pressed() override;
  void act() override;
};

// The values of `fungerande` ("working") of the way back from the reward.
namespace fungerande_state {
inline constexpr double deaf = 0, working = 1;
}

// Leaves the reward panel or the game-completed plate for the main menu;
// hidden and deaf for its first 15 frames.
class menu_button_back_from_reward final : public menu_button<menu_button_back_from_reward> {
 public:
  static void declare(rt::TypeDecl<menu_button_back_from_reward>& d) {
    d.name("menu_button_back_from_reward").z(depth::menu_button);
  }
  static constexpr button_options options{
      .sprite = "menu_button_exit_sprite", .sound = snd::sound_menu_back, .answers_back = true};
  enum class timer { action = 0, wake = 1 };
  static_assert(static_cast<int>(timer::action) == static_cast<int>(menu_button::timer::action));

  double fungerande = fungerande_state::deaf;  // Swedish "working": whether it takes presses yet

 protected:
  bool accepts_press() const override { return fungerande == fungerande_state::working; }
  void created() override;
  void other_timer(int k) override;
  void act() override;
};

// Leaves the achievement list for the highscore plate (the scores screen, or
// the pause menu with it during a run).
class menu_button_back_to_highscore final : public menu_button<menu_button_back_to_highscore> {
 public:
  static void declare(rt::TypeDecl<menu_button_back_to_highscore>& d) {
    d.name("menu_button_back_to_highscore").z(depth::menu_button);
  }
  static constexpr button_options options{
      .sprite = "menu_button_exit_sprite", .sound = snd::sound_menu_back, .answers_back = true};

 protected:
  void act() override;
};

// Leaves the workshop or the achievement list for the result plate.
class menu_button_back_to_results final : public menu_button<menu_button_back_to_results> {
 public:
  static void declare(rt::TypeDecl<menu_button_back_to_results>& d) {
    d.name("menu_button_back_to_results").z(depth::menu_button);
  }
  static constexpr button_options options{
      .sprite = "menu_button_exit_sprite", .sound = snd::sound_menu_back, .answers_back = true};

 protected:
  void act() override;
};

// From the boss reward panel to the end credits.
class menu_button_to_credits final : public menu_button<menu_button_to_credits> {
 public:
  static void declare(rt::TypeDecl<menu_button_to_credits>& d) {
    d.name("menu_button_to_credits").z(depth::menu_button);
  }
  static constexpr button_options options{.sprite = "menu_button_play_small_sprite", .sound = snd::sound_menu_back};

 protected:
  void act() override;
};

// Leaves the end credits: stops the final song and restarts the room.
class menu_button_exit_from_credits final : public menu_button<menu_button_exit_from_credits> {
 public:
  static void declare(rt::TypeDecl<menu_button_exit_from_credits>& d) {
    d.name("menu_button_exit_from_credits").z(depth::menu_button);
  }
  static constexpr button_options options{
      .sprite = "menu_button_exit_sprite", .sound = snd::sound_menu_back, .answers_back = true, .restarts_room = true};

 protected:
  void act() override;
};

// Builds the result plate's set as the end of a run does when no workshop
// hint is due: workshop plate, exit, the result plate and, while the run's
// mission is open, replay.
void create_result_set(rt::World& w);

// Builds what the end of a run shows once the run's scrap is banked: replay
// (while the run's mission is open) and exit, or in their place a due
// workshop hint with inert pictures of them, the result plate then ignoring
// touches; then the workshop entry plate and the result plate.
void create_run_end_set(rt::World& w);

}  // namespace game
