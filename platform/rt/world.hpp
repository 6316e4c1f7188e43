// The one room: its instances, the frame loop, the view and access through a
// type's name.
#pragma once

#include <cassert>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "rt/assets.hpp"
#include "rt/audio.hpp"
#include "rt/draw.hpp"
#include "rt/input.hpp"
#include "rt/instance.hpp"
#include "rt/random.hpp"
#include "rt/services.hpp"

namespace rt {

struct View {
  double x = 0, y = 0;  // x is always 0: the view never moves sideways
  int w = 1280, h = 720;
};

// What the room is made of: the instances placed in it, and the creation code
// that runs at every room start (display sizing lives there).
struct Room {
  std::function<void(World&)> place;
  std::function<void(World&)> creation_code;
  Rgb background{0, 0, 0};
};

// The display the game sees and what the backend does when the view is resized.
class Display {
 public:
  virtual ~Display() = default;
  virtual Size display_size() const = 0;
  virtual void set_view_size(int w, int h) = 0;
  // The device language: two lower-case letters, or "" when unknown.
  virtual std::string language() = 0;
};

enum class Phase { idle, create, begin_step, timers, touch, back, step, motion, collisions, end_step, draw,
                   animation, end };

class World {
 public:
  World(Assets& assets, Audio& audio, Random& rng, GameServices& services, Display& display, Room room);
  ~World();

  // --- launch and frames ---
  // Places the room's instances, runs their game-start handlers, then the room
  // creation code. Room frame 0 is the next frame run.
  void launch();
  void set_input(const InputFrame& in) { input_ = in; }
  void run_frame();
  void restart_room() { restart_asked_ = true; }
  void quit() { quit_asked_ = true; }
  bool quit_requested() const { return quit_; }

  std::uint64_t frame() const { return frame_; }  // global, never resets
  int room_frame() const { return room_frame_; }
  Phase phase() const { return phase_; }

  // --- instances ---
  template <class T>
  T& create(double x, double y, std::optional<Motion> m = std::nullopt) {
    TypeInfo& info = T::ensure_declared();
    auto up = std::make_unique<T>();
    T& ref = *up;
    ref.x = x;
    ref.y = y;
    enroll(std::move(up), info);
    ref.on_create();
    if (m) {
      ref.hspeed = m->speed * dcos(m->direction);
      ref.vspeed = -m->speed * dsin(m->direction);
    }
    ref.on_after_create();
    return ref;
  }

  template <class T>
  T* first() {
    for (Instance* i : list(T::type_id()))
      if (i->alive()) return static_cast<T*>(i);
    return nullptr;
  }
  // A field of the first live instance of T (declared in T or in a base of
  // T; T is the field's own class when not given).
  template <class T = void, class V, class C>
  V value_of(V C::*field, V fallback) {
    using U = std::conditional_t<std::is_void_v<T>, C, T>;
    static_assert(std::is_base_of_v<C, U>);
    U* t = first<U>();
    return t ? static_cast<C&>(*t).*field : fallback;
  }
  template <class T>
  bool exists() {
    return first<T>() != nullptr;
  }
  template <class T>
  int count() {
    int n = 0;
    for (Instance* i : list(T::type_id()))
      if (i->alive()) ++n;
    return n;
  }
  // Calls f on a snapshot of the live instances of T, in creation order.
  template <class T, class F>
  void each(F&& f) {
    std::vector<Instance*> snap = list(T::type_id());
    for (Instance* i : snap)
      if (i->alive()) f(static_cast<T&>(*i));
  }
  template <class T>
  void destroy_all() {
    each<T>([](T& t) { t.destroy(); });
  }
  // n: a number, or the type's own enum of its user events.
  template <class T, class E>
  void user_event(E e) {
    const int n = static_cast<int>(e);
    each<T>([n](T& t) { t.on_user_event(n); });
  }
  template <class T, class K>
  void set_timer_all(K k, double n) {
    each<T>([k, n](T& t) { t.timers.set(k, n); });
  }
  // Every live instance of every type, in creation order (a snapshot).
  template <class F>
  void each_instance(F&& f) {
    std::vector<Instance*> snap;
    snap.reserve(all_.size());
    for (auto& p : all_)
      if (p->alive()) snap.push_back(p.get());
    for (Instance* i : snap)
      if (i->alive()) f(*i);
  }
  template <class T>
  bool collides(const Instance& a) {
    for (Instance* i : list(T::type_id()))
      if (i->alive() && i != &a && touches_pair(a, *i)) return true;
    return false;
  }
  int count_type(TypeId t);
  // The serial the next instance made will take: instances made from now on
  // have serials from this one up.
  Serial next_serial() const { return next_serial_; }
  // Live count per type name, for the dump.
  std::vector<std::pair<std::string, int>> census();

  // --- services ---
  View& view() { return view_; }
  const View& view() const { return view_; }
  const InputFrame& input() const { return input_; }
  bool touch_held() const { return input_.held; }
  bool touch_pressed() const { return input_.pressed; }
  bool touch_released() const { return input_.released; }
  double touch_x() const { return input_.x + view_.x; }
  double touch_y() const { return input_.y + view_.y; }
  bool back_pressed() const { return input_.back; }
  bool suspended() const { return input_.suspended; }
  Audio& audio() { return audio_; }
  Random& rng() { return rng_; }
  Assets& assets() { return assets_; }
  GameServices& services() { return services_; }
  Display& display() { return display_; }
  const DrawList& draws() const { return draws_; }
  const Room& room() const { return room_; }
  // The game's own state, set once by the game; the runtime never looks inside.
  void set_context(void* c) { context_ = c; }
  void* context() const { return context_; }

  // Applies the display sizing rule to the current display and resizes the
  // view, the viewport and the screen layer.
  void size_view_from_display();

  // Used by Instance::destroy.
  void on_destroyed(Instance& inst);

 private:
  void enroll(std::unique_ptr<Instance> inst, TypeInfo& info);
  const std::vector<Instance*>& list(TypeId t);
  bool touches_pair(const Instance& a, const Instance& b) const;
  void place_room();
  void free_dead();
  void do_restart();
  void run_collisions();
  void run_draw();
  void run_animation();
  template <class F>
  void walk(Phase p, F&& f);

  Assets& assets_;
  Audio& audio_;
  Random& rng_;
  GameServices& services_;
  Display& display_;
  Room room_;
  View view_;
  InputFrame input_;
  DrawList draws_;

  std::vector<std::unique_ptr<Instance>> all_;   // creation order
  std::vector<std::vector<Instance*>> by_type_;  // creation order per type
  Serial next_serial_ = 1;
  std::uint64_t frame_ = 0;
  int room_frame_ = 0;
  Phase phase_ = Phase::idle;
  bool restart_asked_ = false, quit_asked_ = false, quit_ = false;
  bool dead_pending_ = false;
  void* context_ = nullptr;
};

}  // namespace rt
