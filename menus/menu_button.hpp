// The menu button model: a button shows one sprite in the world and reacts to
// a touch press on it (and, for some, to the back key). The standard press
// feedback shrinks it to 0.75, plays its sound and runs its action 2 frames
// later at full size; a further press in between plays the sound again and
// starts the 2 frames again, and the action still runs once.
//
// A button type says what it is in one `static constexpr button_options
// options` and overrides only the hooks that carry its behaviour.
#pragma once

#include <string_view>

#include "core/base/depth.hpp"
#include "core/base/object.hpp"
#include "core/base/sounds.hpp"

namespace game {

// The sizes of a pressed button, arrow or picture and of one at rest.
namespace button_scale {
inline constexpr double pressed = 0.75, rest = 1;
}

// What tells one menu button from another, apart from its action.
struct button_options {
  std::string_view sprite;     // its look
  int sound = -1;              // played at the press; -1 plays nothing there
  double delay = 2;            // frames from the press to the action
  bool shrinks = true;         // false keeps it at full size (the half plates show the press on their arrow)
  bool answers_back = false;   // the back key presses it too
  bool restarts_room = false;  // its action restarts the room (or ends the game): it stays until then
  // A switch: the action runs at the press, the timer only brings the size
  // back and then calls feedback_over(), and the button stays on its screen.
  bool acts_at_press = false;
};

template <class T>
class menu_button : public object<T> {
 public:
  // A type with timers of its own declares its own `timer` with `action = 0`.
  enum class timer { action = 0 };

  void on_create() override {
    this->pausable = false;
    this->sprite = this->world().assets().find_sprite(T::options.sprite);
    created();
  }
  void on_touch_press() override {
    if (accepts_press()) press();
  }
  void on_back_key() override {
    if (T::options.answers_back && accepts_press()) press();
  }
  void on_timer(int k) override {
    if (static_cast<timer>(k) != timer::action) {
      other_timer(k);
      return;
    }
    this->image_xscale = this->image_yscale = button_scale::rest;
    if (T::options.acts_at_press) {
      feedback_over();
      return;
    }
    act();
    if (!T::options.restarts_room && this->alive()) this->destroy();
  }

 protected:
  // Whether a press counts now.
  virtual bool accepts_press() const { return true; }
  // At the creation, once the sprite is set.
  virtual void created() {}
  // The button's action: at the end of the feedback, or at the press for a
  // switch.
  virtual void act() = 0;
  // At every accepted press, after the feedback (not for a switch).
  virtual void pressed() {}
  // A switch's feedback has ended.
  virtual void feedback_over() {}
  // The type's own timers.
  virtual void other_timer(int) {}

  void press() {
    if (T::options.shrinks) this->image_xscale = this->image_yscale = button_scale::pressed;
    if (int s = T::options.sound; s >= 0) this->world().audio().play(s);
    this->timers.set(timer::action, T::options.delay);
    if (T::options.acts_at_press) {
      act();
    } else {
      pressed();
    }
  }
};

// Shorthands for screen positions: the view's width, height and top.
inline double vw(const rt::World& w) { return w.view().w; }
inline double vh(const rt::World& w) { return w.view().h; }
inline double vy(const rt::World& w) { return w.view().y; }

// Creates a button in the way back's place, the same on every screen: the
// right edge, above the bottom corner's half plate.
template <class B>
B& create_in_way_back_place(rt::World& w) {
  return w.create<B>(vw(w) - 102, vy(w) + vh(w) - 158);
}

}  // namespace game
