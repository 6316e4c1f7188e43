// The collector trackers: missions whose goal is a set of things gathered in
// one run. The recipe shows as a row of icons at the bottom centre of the
// screen, each faint until its thing is gathered and lit from then on. Twelve
// test their recipe every frame and complete the mission themselves; for the
// other three (one item each, or the first of three) the pickup's take does.
//
// Collectors count nothing: they read the machine's counters. They take no
// part in the pause: the removal timer runs on while the game is paused, and
// so does the recipe test.
#pragma once

#include <array>
#include <initializer_list>

#include "missions/completion.hpp"
#include "missions/goal_display.hpp"
#include "missions/tracker_base.hpp"

namespace game {

// The things of a recipe: the six pickup kinds (their frames of the pickup
// sprite) and the six enemies whose kills one recipe asks for.
enum class thing { spring, battery, gas_can, barrel, safe, engine, saucer, mine, shark, jellyfish, enemy_drill,
                   enemy_bullet };
// The machine's counter of a thing.
double player::* counter_of(thing t);

// What a slot needs to light: a recipe asking for k things of a kind has k
// slots of that kind, the i-th lit from i things on; or every slot needs the
// same number.
enum class needs { by_rank, two_each, five_each };

struct recipe {
  int mission = 0;
  completed_by completer = completed_by::tracker;
  needs need = needs::by_rank;
  std::array<thing, 6> slots{};
  int size = 0;
};
constexpr recipe make_recipe(int mission, completed_by by, needs need, std::initializer_list<thing> slots) {
  recipe r{mission, by, need, {}, 0};
  for (thing t : slots) r.slots[static_cast<size_t>(r.size++)] = t;
  return r;
}

// X(mission name, completed by, needs, slots from left to right...)
#define SCRAPDIVE_COLLECTORS(X)                                                                     \
  X(stockpile, pickup, by_rank, spring, battery, gas_can)                                           \
  X(engine, pickup, by_rank, engine)                                                                \
  X(secret, pickup, by_rank, safe)                                                                  \
  X(festivity, tracker, by_rank, battery, barrel, spring)                                           \
  X(drone, tracker, by_rank, barrel, safe, gas_can, engine)                                         \
  X(showdown, tracker, five_each, saucer, mine, shark, jellyfish, enemy_drill, enemy_bullet)       \
  X(apples, tracker, by_rank, barrel, barrel)                                                       \
  X(dog, tracker, by_rank, spring, spring, gas_can, barrel)                                         \
  X(gasstorage, tracker, by_rank, gas_can, gas_can)                                                 \
  X(digger, tracker, by_rank, spring, battery, gas_can, safe, safe, engine)                         \
  X(robot, tracker, by_rank, spring, barrel, barrel, safe, engine, engine)                          \
  X(supply, tracker, two_each, spring, battery, gas_can, barrel, safe, engine)                      \
  X(reverb, tracker, by_rank, spring, spring, spring)                                               \
  X(battery, tracker, by_rank, battery, battery, battery, safe)                                     \
  X(newengine, tracker, by_rank, engine, engine, engine, engine)

// How many things slot i needs to light.
int slot_need(const recipe& r, int i);
// Whether every slot of the recipe is lit in this run.
bool recipe_met(rt::World& w, const recipe& r);
void draw_collector(rt::Draw& d, rt::World& w, const recipe& r);

template <class Self>
class collector_tracker : public object<Self> {
 public:
  enum class timer { removal = 0 };

  void on_create() override { this->pausable = false; }
  void on_step() override {
    const recipe& r = Self::kRecipe;
    if (r.completer != completed_by::tracker) return;
    rt::World& w = this->world();
    if (recipe_met(w, r) && complete_mission(w, r.mission)) remove_in(30);
  }
  void on_timer(int k) override {
    if (static_cast<timer>(k) == timer::removal) this->destroy();
  }
  void on_draw_screen(rt::Draw& d) override { draw_collector(d, this->world(), Self::kRecipe); }

  // The removal after a completion: the tracker goes `frames` frames from now.
  void remove_in(double frames) { this->timers.set(timer::removal, frames); }
};

#define SCRAPDIVE_COLLECTOR_TYPE(stem, by, need, ...)                                               \
  class collector_##stem final : public collector_tracker<collector_##stem> {                        \
   public:                                                                                          \
    static constexpr recipe kRecipe = [] {                                                          \
      using enum thing;                                                                             \
      return make_recipe(mission_of(#stem), completed_by::by, needs::need, {__VA_ARGS__});          \
    }();                                                                                            \
    static void declare(rt::TypeDecl<collector_##stem>& d) {                                        \
      d.name("collector_" #stem).z(depth::mission_tracker);                                         \
    }                                                                                               \
  };
SCRAPDIVE_COLLECTORS(SCRAPDIVE_COLLECTOR_TYPE)
#undef SCRAPDIVE_COLLECTOR_TYPE

}  // namespace game
