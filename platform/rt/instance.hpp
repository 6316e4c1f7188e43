// Instances of entity types, the per-type registry and how a type declares
// its name, drawing depth and collision handlers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "rt/timers.hpp"
#include "rt/types.hpp"

namespace rt {

class World;
class Draw;
class Instance;

using TypeId = int;

struct CollisionDecl {
  std::vector<TypeId> partners;
  std::function<void(Instance& self, Instance& other)> call;
};

// What the frame loop needs to know of a type. Filled once, the first time an
// instance of the type is created.
struct TypeInfo {
  TypeId id = -1;
  std::string name;
  int z = 0;
  bool declared = false;
  bool has_begin_step = true, has_timer = true, has_touch = true, has_back = true;
  bool has_step = true, has_end_step = true, has_screen_draw = true, has_animation_end = true;
  std::vector<CollisionDecl> collisions;
};

class TypeRegistry {
 public:
  static TypeRegistry& get();
  TypeId allocate(std::string_view fallback_name);
  TypeInfo& info(TypeId id) { return *types_.at(static_cast<size_t>(id)); }
  size_t size() const { return types_.size(); }

 private:
  std::vector<std::unique_ptr<TypeInfo>> types_;
};

class Instance {
 public:
  Instance() = default;
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  virtual ~Instance() = default;

  // Built-in fields.
  double x = 0, y = 0;
  double hspeed = 0, vspeed = 0, gravity = 0;
  SpriteId sprite = kNoSprite;
  double image_index = 0, image_speed = 0;
  double image_xscale = 1, image_yscale = 1, image_angle = 0, image_alpha = 1;
  Rgb image_blend{};
  bool visible = true;
  int z = 0;
  Timers timers;

  // Motion helpers: speed and direction derived from hspeed and vspeed.
  double speed() const;
  double direction() const;
  void set_motion(double speed, double direction);
  void set_speed(double speed);
  void set_direction(double direction);
  void motion_towards(double px, double py, double speed);

  bool alive() const { return alive_; }
  Serial serial() const { return serial_; }
  TypeId type() const { return type_; }
  const std::string& type_name() const;
  World& world() const { return *world_; }
  // Marks the instance dead at once and runs its destroy handler; its memory
  // stays valid until the end of the frame. Destroying a dead instance does nothing.
  void destroy();

  // Events. Defaults do nothing, except the world drawing, which draws the
  // instance's own sprite.
  virtual void on_create() {}
  virtual void on_after_create() {}  // after the creation motion was applied
  virtual void on_game_start() {}
  virtual void on_begin_step() {}
  virtual void on_timer(int) {}
  virtual void on_touch_press() {}
  virtual void on_back_key() {}
  virtual void on_step() {}
  virtual void on_end_step() {}
  virtual void on_animation_end() {}
  virtual void on_user_event(int) {}
  virtual void on_draw(Draw& d);
  virtual void on_draw_screen(Draw&) {}
  virtual void on_destroy() {}  // game-code destruction only, never at a room restart

 private:
  friend class World;
  World* world_ = nullptr;
  Serial serial_ = 0;
  TypeId type_ = -1;
  bool alive_ = true;
};

template <class T>
class TypeDecl {
 public:
  explicit TypeDecl(TypeInfo& info) : info_(info) {}
  TypeDecl& name(std::string_view n) {
    info_.name = std::string(n);
    return *this;
  }
  TypeDecl& z(int depth) {
    info_.z = depth;
    return *this;
  }
  // One handler for one or several partner types, taking the partner as an Instance.
  template <class... Partners>
  TypeDecl& on_collision(void (T::*fn)(Instance&)) {
    static_assert(sizeof...(Partners) > 0, "name at least one partner type");
    info_.collisions.push_back(
        {{Partners::type_id()...}, [fn](Instance& self, Instance& other) { (static_cast<T&>(self).*fn)(other); }});
    return *this;
  }
  // A handler for one partner type, taking the partner as its own type.
  template <class Partner>
  TypeDecl& on_collision(void (T::*fn)(Partner&)) {
    info_.collisions.push_back({{Partner::type_id()}, [fn](Instance& self, Instance& other) {
                                  (static_cast<T&>(self).*fn)(static_cast<Partner&>(other));
                                }});
    return *this;
  }

 private:
  TypeInfo& info_;
};

namespace detail {
template <class T, class = void>
struct has_declare : std::false_type {};
template <class T>
struct has_declare<T, std::void_t<decltype(T::declare(std::declval<TypeDecl<T>&>()))>> : std::true_type {};
}  // namespace detail

// Base of every entity type: Entity<T> gives T its type id and registration.
template <class Self>
class Entity : public Instance {
 public:
  static TypeId type_id() {
    static const TypeId id = TypeRegistry::get().allocate(typeid(Self).name());
    return id;
  }
  // Runs Self::declare once and records which handlers Self overrides, so the
  // frame loop can skip types without them.
  static TypeInfo& ensure_declared() {
    TypeInfo& info = TypeRegistry::get().info(type_id());
    if (!info.declared) {
      info.declared = true;
      TypeDecl<Self> d(info);
      if constexpr (detail::has_declare<Self>::value) Self::declare(d);
      info.has_begin_step = !std::is_same_v<decltype(&Self::on_begin_step), void (Instance::*)()>;
      info.has_timer = !std::is_same_v<decltype(&Self::on_timer), void (Instance::*)(int)>;
      info.has_touch = !std::is_same_v<decltype(&Self::on_touch_press), void (Instance::*)()>;
      info.has_back = !std::is_same_v<decltype(&Self::on_back_key), void (Instance::*)()>;
      info.has_step = !std::is_same_v<decltype(&Self::on_step), void (Instance::*)()>;
      info.has_end_step = !std::is_same_v<decltype(&Self::on_end_step), void (Instance::*)()>;
      info.has_screen_draw = !std::is_same_v<decltype(&Self::on_draw_screen), void (Instance::*)(Draw&)>;
      info.has_animation_end = !std::is_same_v<decltype(&Self::on_animation_end), void (Instance::*)()>;
    }
    return info;
  }
};

}  // namespace rt
