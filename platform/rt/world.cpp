/*
 * Owns the instances of a room and drives them through the fixed phases of a frame: begin step,
 * timers, touch and back key, step, motion, collisions, end step, drawing and animation. Instances
 * sit in one owning list in creation order, with raw pointers to them grouped by type. Destroying
 * one only marks it dead, so pointers held during a frame stay valid until the dead are freed at
 * its end. Quit and restart requests are likewise acted on only there. launch() sets up the room
 * before the first frame.
 */
#include "rt/world.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "rt/collision.hpp"
#include "rt/display.hpp"

namespace rt {

// ---- Instance ----

double Instance::speed() const { return std::hypot(hspeed, vspeed); }
double Instance::direction() const { return point_direction(hspeed, vspeed); }
void Instance::set_motion(double s, double d) {
  hspeed = s * dcos(d);
  // Negative because y grows downward while angles run counterclockwise: direction 90 moves up.
  vspeed = -s * dsin(d);
}
// At rest direction() is 0, so a stopped instance given a speed heads right.
void Instance::set_speed(double s) { set_motion(s, direction()); }
void Instance::set_direction(double d) { set_motion(speed(), d); }
void Instance::motion_towards(double px, double py, double s) { set_motion(s, point_direction(px - x, py - y)); }
const std::string& Instance::type_name() const { return TypeRegistry::get().info(type_).name; }

void Instance::destroy() {
  if (!alive_) return;
  // Cleared before the handler runs, so a destroy() from within on_destroy() returns at once.
  alive_ = false;
  if (world_) world_->on_destroyed(*this);
  on_destroy();
}

void Instance::on_draw(Draw& d) { d.self(*this); }

TypeRegistry& TypeRegistry::get() {
  static TypeRegistry r;
  return r;
}

TypeId TypeRegistry::allocate(std::string_view fallback_name) {
  auto info = std::make_unique<TypeInfo>();
  // The id is the index in types_, so entries must keep their places.
  info->id = static_cast<TypeId>(types_.size());
  info->name = std::string(fallback_name);
  types_.push_back(std::move(info));
  return types_.back()->id;
}

// ---- World ----

World::World(Assets& assets, Audio& audio, Random& rng, GameServices& services, Display& display, Room room)
    : assets_(assets), audio_(audio), rng_(rng), services_(services), display_(display), room_(std::move(room)) {}

World::~World() = default;

void World::enroll(std::unique_ptr<Instance> inst, TypeInfo& info) {
  assert(phase_ != Phase::draw && "instances are not created while drawing");
  inst->world_ = this;
  inst->serial_ = next_serial_++;
  inst->type_ = info.id;
  inst->z = info.z;
  inst->timers.bind_clock(&frame_);
  if (by_type_.size() <= static_cast<size_t>(info.id)) by_type_.resize(static_cast<size_t>(info.id) + 1);
  // The raw pointer is taken before the move below empties inst.
  by_type_[static_cast<size_t>(info.id)].push_back(inst.get());
  all_.push_back(std::move(inst));
}

const std::vector<Instance*>& World::list(TypeId t) {
  // Growing by_type_ moves its lists, so a reference returned earlier does not survive a lookup
  // that resizes. The list may still hold dead instances.
  if (by_type_.size() <= static_cast<size_t>(t)) by_type_.resize(static_cast<size_t>(t) + 1);
  return by_type_[static_cast<size_t>(t)];
}

int World::count_type(TypeId t) {
  int n = 0;
  for (Instance* i : list(t))
    if (i->alive()) ++n;
  return n;
}

std::vector<std::pair<std::string, int>> World::census() {
  std::vector<std::pair<std::string, int>> out;
  for (size_t t = 0; t < by_type_.size(); ++t) {
    int n = count_type(static_cast<TypeId>(t));
    if (n > 0) out.emplace_back(TypeRegistry::get().info(static_cast<TypeId>(t)).name, n);
  }
  std::sort(out.begin(), out.end());
  return out;
}

void World::on_destroyed(Instance&) { dead_pending_ = true; }

bool World::touches_pair(const Instance& a, const Instance& b) const { return touches(a, b, assets_); }

void World::size_view_from_display() {
  Size s = size_view_for_display(display_.display_size(), {view_.w, view_.h});
  view_.w = s.w;
  view_.h = s.h;
  display_.set_view_size(s.w, s.h);
}

void World::place_room() {
  phase_ = Phase::create;
  if (room_.place) room_.place(*this);
}

void World::launch() {
  view_.y = 0;
  place_room();
  // A copy, because on_game_start() may create instances and so reallocate all_. Those newcomers
  // do not get the call themselves.
  std::vector<Instance*> placed;
  for (auto& p : all_)
    if (p->alive()) placed.push_back(p.get());
  for (Instance* i : placed)
    if (i->alive()) i->on_game_start();
  if (room_.creation_code) room_.creation_code(*this);
  phase_ = Phase::idle;
}

void World::do_restart() {
  // Instances are discarded without any handler: nothing is counted or sounded.
  for (auto& p : all_) p->alive_ = false;
  // Serial numbers and frame_ run on across a restart; only room_frame_ starts again.
  all_.clear();
  for (auto& l : by_type_) l.clear();
  dead_pending_ = false;
  view_.y = 0;
  room_frame_ = 0;
  place_room();
  if (room_.creation_code) room_.creation_code(*this);
  phase_ = Phase::idle;
}

void World::free_dead() {
  if (!dead_pending_) return;
  dead_pending_ = false;
  // The type lists go first: their test reads the instances, which the next line frees.
  for (auto& l : by_type_) std::erase_if(l, [](Instance* i) { return !i->alive(); });
  std::erase_if(all_, [](const std::unique_ptr<Instance>& p) { return !p->alive(); });
}

template <class F>
void World::walk(Phase p, F&& f) {
  phase_ = p;
  size_t n = all_.size();  // instances made during the phase join the next one
  // Indexed because a handler may grow all_ and invalidate iterators; the instance itself stays
  // put on the heap.
  for (size_t i = 0; i < n; ++i) {
    Instance* inst = all_[i].get();
    if (inst->alive()) f(*inst, TypeRegistry::get().info(inst->type_));
  }
}

void World::run_frame() {
  walk(Phase::begin_step, [](Instance& i, TypeInfo& t) {
    if (t.has_begin_step) i.on_begin_step();
  });
  walk(Phase::timers, [](Instance& i, TypeInfo&) {
    // Alive is tested again for each timer, as on_timer() may destroy the instance. take_due()
    // stops the timer first, so the handler can set it anew.
    for (int k = 0; k < Timers::kCount && i.alive(); ++k)
      if (i.timers.take_due(k)) i.on_timer(k);
  });
  if (input_.pressed) {
    // Read once, so one press is tested at the same point for every instance.
    double px = touch_x(), py = touch_y();
    walk(Phase::touch, [&](Instance& i, TypeInfo& t) {
      if (t.has_touch && i.visible && press_hits(i, assets_, px, py)) i.on_touch_press();
    });
  }
  if (input_.back) {
    walk(Phase::back, [](Instance& i, TypeInfo& t) {
      if (t.has_back) i.on_back_key();
    });
  }
  walk(Phase::step, [](Instance& i, TypeInfo& t) {
    if (t.has_step) i.on_step();
  });
  walk(Phase::motion, [](Instance& i, TypeInfo&) {
    // Position moves by the old speed, then gravity acts: from rest with gravity 1, y moves by 0,
    // 1, 2 in successive frames.
    i.x += i.hspeed;
    i.y += i.vspeed;
    i.vspeed += i.gravity;
  });
  run_collisions();
  walk(Phase::end_step, [](Instance& i, TypeInfo& t) {
    if (t.has_end_step) i.on_end_step();
  });
  run_draw();
  run_animation();

  phase_ = Phase::end;
  free_dead();
  ++frame_;
  ++room_frame_;
  // Quitting wins over a restart asked for in the same frame.
  if (quit_asked_) quit_ = true;
  if (restart_asked_ && !quit_) {
    restart_asked_ = false;
    do_restart();
  }
  phase_ = Phase::idle;
}

namespace {

// Uniform grid over the boxes of one partner type, rebuilt each frame.
struct Grid {
  static constexpr double kCell = 128;
  std::unordered_map<std::int64_t, std::vector<size_t>> cells;
  std::vector<Instance*> items;
  std::vector<Box> boxes;
  std::vector<std::uint32_t> stamp;  // last query that saw each item
  static std::int64_t key(long cx, long cy) {
    // The unsigned cast keeps a negative cy from sign-extending over the bits of cx.
    return (static_cast<std::int64_t>(cx) << 32) ^ static_cast<std::uint32_t>(cy);
  }
  template <class F>
  void cells_of(const Box& b, F&& f) const {
    // Floor, not truncation, keeps cells even across zero: a box from -5 to 130 covers cells -1, 0
    // and 1.
    long x0 = static_cast<long>(std::floor(b.l / kCell)), x1 = static_cast<long>(std::floor(b.r / kCell));
    long y0 = static_cast<long>(std::floor(b.t / kCell)), y1 = static_cast<long>(std::floor(b.b / kCell));
    for (long cy = y0; cy <= y1; ++cy)
      for (long cx = x0; cx <= x1; ++cx) f(key(cx, cy));
  }
  void add(Instance* inst, const Box& b) {
    size_t idx = items.size();
    items.push_back(inst);
    boxes.push_back(b);
    stamp.push_back(0);
    cells_of(b, [&](std::int64_t k) { cells[k].push_back(idx); });
  }
};

// Strict comparisons, so boxes that only share an edge do not overlap.
bool overlap(const Box& a, const Box& b) { return a.l < b.r && b.l < a.r && a.t < b.b && b.t < a.b; }

}  // namespace

void World::run_collisions() {
  phase_ = Phase::collisions;
  TypeRegistry& reg = TypeRegistry::get();
  size_t n = all_.size();

  // Grids for every type that some live instance declares as a partner.
  std::unordered_map<TypeId, Grid> grids;
  for (size_t i = 0; i < n; ++i) {
    Instance* a = all_[i].get();
    if (!a->alive()) continue;
    for (const CollisionDecl& d : reg.info(a->type_).collisions)
      for (TypeId p : d.partners) grids.try_emplace(p);
  }
  if (grids.empty()) return;
  for (auto& [type, grid] : grids) {
    for (Instance* b : list(type)) {
      if (!b->alive()) continue;
      // Boxes are measured before any collision handler runs, so all pairs are judged on the same
      // positions.
      Box box = shape_box(*b, assets_);
      if (!box.empty()) grid.add(b, box);
    }
  }

  struct Contact {
    Instance* a;
    const CollisionDecl* decl;
    Instance* b;
  };
  std::vector<Contact> contacts;
  std::vector<std::pair<Serial, Instance*>> found;
  std::uint32_t mark = 0;
  for (size_t i = 0; i < n; ++i) {
    Instance* a = all_[i].get();
    if (!a->alive()) continue;
    const TypeInfo& ti = reg.info(a->type_);
    if (ti.collisions.empty()) continue;
    Box ba = shape_box(*a, assets_);
    if (ba.empty()) continue;
    for (const CollisionDecl& d : ti.collisions) {
      found.clear();
      for (TypeId p : d.partners) {
        Grid& g = grids[p];
        if (g.items.empty()) continue;
        // A fresh mark for each query: a partner whose box spans several cells turns up in each of
        // them but is tested once. Marks start at 1, so the stamp 0 means not yet seen.
        ++mark;
        g.cells_of(ba, [&](std::int64_t k) {
          auto it = g.cells.find(k);
          if (it == g.cells.end()) return;
          for (size_t idx : it->second) {
            if (g.stamp[idx] == mark) continue;
            g.stamp[idx] = mark;
            Instance* b = g.items[idx];
            if (b == a || !overlap(ba, g.boxes[idx])) continue;
            // The cheap box test comes first, leaving the full touch test for near pairs.
            if (touches(*a, *b, assets_)) found.emplace_back(b->serial(), b);
          }
        });
      }
      // Sorting by serial puts partners of all types in creation order, whatever order the hash
      // map and cells gave.
      std::sort(found.begin(), found.end());
      for (auto& [s, b] : found) contacts.push_back({a, &d, b});
    }
  }
  // The contact list is fixed for the frame; a destroyed partner is still passed.
  for (const Contact& c : contacts)
    if (c.a->alive()) c.decl->call(*c.a, *c.b);
}

void World::run_draw() {
  phase_ = Phase::draw;
  draws_.reset();
  draws_.clear = room_.background;
  std::vector<Instance*> order;
  order.reserve(all_.size());
  for (auto& p : all_)
    if (p->alive() && p->visible) order.push_back(p.get());
  // Lower z is drawn first; the stable sort keeps creation order among equals.
  std::stable_sort(order.begin(), order.end(), [](const Instance* a, const Instance* b) { return a->z < b->z; });
  Draw world(draws_, assets_, Pass::world, -view_.x, -view_.y);
  for (Instance* i : order)
    if (i->alive() && i->visible) i->on_draw(world);
  // A second pass over the same order, so screen drawing starts only after the whole world pass.
  Draw screen(draws_, assets_, Pass::screen, 0, 0);
  TypeRegistry& reg = TypeRegistry::get();
  for (Instance* i : order)
    if (i->alive() && i->visible && reg.info(i->type_).has_screen_draw) i->on_draw_screen(screen);
}

void World::run_animation() {
  walk(Phase::animation, [this](Instance& i, TypeInfo&) {
    if (i.image_speed == 0 || !assets_.valid(i.sprite)) return;
    double frames = std::max(1, assets_.sprite(i.sprite).frame_count);
    i.image_index += i.image_speed;
    if (i.image_speed > 0 && i.image_index >= frames) {
      // Subtracting keeps the fraction: with 4 frames, 3.75 + 0.5 wraps to 0.25 rather than 0.
      i.image_index -= frames;
      i.on_animation_end();
    } else if (i.image_speed < 0 && i.image_index < 0) {
      i.image_index += frames;
      i.on_animation_end();
    }
  });
}

}  // namespace rt
