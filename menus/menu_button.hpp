// The menu button model: a button shows one sprite in the world and reacts to
// a touch press on it (and, for some, to the back key). The standard press
// feedback shrinks it to 0.75, plays its sound and runs its action 2 frames
// later at full size; a further press in between plays the sound again and
// starts the 2 frames again, and the action still runs once.
#pragma once

#include <string_view>

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

template <class T>
class menu_button : public object<T> {
 public:
  void on_create() override {
    this->pausable = false;
    this->sprite = this->world().assets().find_sprite(sprite_name());
    created();
  }
  void on_touch_press() override {
    if (accepts_press()) press();
  }
  void on_back_key() override {
    if (answers_back() && accepts_press()) press();
  }
  void on_timer(int k) override {
    if (k == 0) {
      this->image_xscale = this->image_yscale = 1;
      if (acts_at_press()) {
        feedback_over();
        return;
      }
      act();
      if (!restarts_room() && this->alive()) this->destroy();
      return;
    }
    other_timer(k);
  }

 protected:
  // The button's look and sound; whether the back key presses it.
  virtual std::string_view sprite_name() const = 0;
  virtual int press_sound() const = 0;
  virtual bool answers_back() const { return false; }
  // A button whose action restarts the room (or ends the game) stays until
  // the restart removes it.
  virtual bool restarts_room() const { return false; }
  virtual bool accepts_press() const { return true; }
  virtual void created() {}
  virtual void act() = 0;
  virtual void other_timer(int) {}

  // Variants of the feedback. A press_sound() below 0 plays nothing at the
  // press. press_delay() is the frames from the press to the action.
  // shrinks() false keeps the button at full size (the half plates show
  // the press on their arrow instead). pressed() runs at every accepted
  // press, after the feedback.
  virtual double press_delay() const { return 2; }
  virtual bool shrinks() const { return true; }
  virtual void pressed() {}
  // A button that acts at the press (the switches): act() runs at the press,
  // timer 0 only brings the size back and then calls feedback_over(), and
  // the button stays on its screen.
  virtual bool acts_at_press() const { return false; }
  virtual void feedback_over() {}

  void press() {
    if (shrinks()) this->image_xscale = this->image_yscale = 0.75;
    if (int s = press_sound(); s >= 0) this->world().audio().play(s);
    this->timers.set(0, press_delay());
    if (acts_at_press()) {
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

}  // namespace game
