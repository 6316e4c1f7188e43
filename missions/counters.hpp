// The counter trackers: missions whose goal is one of the machine's own
// counters reaching a number (kills of a kind, kills by a weapon, mines set
// off by debris, scrap pieces, underground weapons used). Each shows its icon,
// a colon and the count at the bottom centre of the screen. Thirteen test
// their goal every frame and complete the mission themselves; for the other
// five the object of the run whose death or take meets the goal does.
//
// Counters keep no state of their own and take no part in the pause: their
// removal timer runs on while the game is paused, and so does the goal test
// (the counts cannot change then).
#pragma once

#include "missions/completion.hpp"
#include "missions/goal_display.hpp"
#include "missions/tracker_base.hpp"

namespace game {

// The icon beside a count.
enum class counter_icon {
  saucer, shark, enemy_drill, mine, scrap_bit, nut, jellyfish, enemy_bullet, gas_gadget, net_gadget,
  mines_gadget, mole_drill_gadget, torpedo_gadget, underground_gadgets, mine_and_debris
};
// What the goal shows: the icon with the count, or only the icon, faint until
// the first kill and lit from then on.
enum class counter_shows { count, first_kill };
// Whether the goal stays hidden while the first-run tutorial is on screen.
enum class in_tutorial { shown, hidden };

// X(mission name, counter of player, target, completed by, icon, shows, in tutorial)
#define SCRAPDIVE_COUNTERS(X)                                                                       \
  X(ufohunt, kills_ufos, 3, tracker, saucer, count, hidden)                                         \
  X(sharkattack, kills_sharks, 1, tracker, shark, first_kill, hidden)                               \
  X(drill, kills_drills, 5, tracker, enemy_drill, count, shown)                                     \
  X(detonate, kills_mines, 5, mine, mine, count, shown)                                             \
  X(maintenance, pickups_nuts, 50, pickup_scrap, scrap_bit, count, shown)                           \
  X(catching, kills_jellyfishes, 3, enemy_jellyfish, jellyfish, count, shown)                       \
  X(mole, kills_bullets, 10, enemy_bullet, enemy_bullet, count, shown)                              \
  X(gas, kills_with_gas, 5, tracker, gas_gadget, count, shown)                                      \
  X(dolphin, kills_sharks, 20, tracker, shark, count, shown)                                        \
  X(nets, kills_with_nets, 5, tracker, net_gadget, count, shown)                                    \
  X(sensitivity, kills_indirectly, 15, tracker, mine_and_debris, count, shown)                      \
  X(mines, kills_with_mines, 5, tracker, mines_gadget, count, shown)                                \
  X(lotsofbolts, pickups_nuts, 172, pickup_scrap, nut, count, shown)                                \
  X(pigeon, kills_ufos, 30, tracker, saucer, count, shown)                                          \
  X(attackdrills, kills_with_drills, 20, tracker, mole_drill_gadget, count, shown)                  \
  X(torpedoes, kills_with_torpedoes, 10, tracker, torpedo_gadget, count, shown)                     \
  X(soilwar, session_underground_weapons, 150, tracker, underground_gadgets, count, shown)          \
  X(worm, kills_drills, 30, tracker, enemy_drill, count, shown)

// One row of the table.
struct counter_rule {
  int mission;
  double player::*count;
  double target;
  completed_by completer;
  counter_icon icon;
  counter_shows shows;
  in_tutorial tutorial;
};

goal::picture counter_picture(counter_icon icon);
void draw_counter(rt::Draw& d, rt::World& w, const counter_rule& r, const goal::extent& room);

template <class Self>
class counter_tracker : public object<Self> {
 public:
  enum class timer { removal = 0 };

  void on_create() override {
    this->pausable = false;
    room_ = goal::measure(this->world().assets(), counter_picture(Self::kRule.icon));
  }
  void on_step() override {
    const counter_rule& r = Self::kRule;
    if (r.completer != completed_by::tracker) return;
    rt::World& w = this->world();
    if (w.value_of<player>(r.count, 0.0) >= r.target && complete_mission(w, r.mission)) remove_in(30);
  }
  void on_timer(int k) override {
    if (static_cast<timer>(k) == timer::removal) this->destroy();
  }
  void on_draw_screen(rt::Draw& d) override { draw_counter(d, this->world(), Self::kRule, room_); }

  // The removal after a completion: the tracker goes `frames` frames from now.
  void remove_in(double frames) { this->timers.set(timer::removal, frames); }

 private:
  goal::extent room_;
};

#define SCRAPDIVE_COUNTER_TYPE(stem, count, target, by, icon, shows, tutorial)                       \
  class counter_##stem final : public counter_tracker<counter_##stem> {                              \
   public:                                                                                          \
    static constexpr counter_rule kRule{mission_of(#stem), &player::count,      target,             \
                                        completed_by::by,  counter_icon::icon,  counter_shows::shows, \
                                        in_tutorial::tutorial};                                     \
    static void declare(rt::TypeDecl<counter_##stem>& d) {                                          \
      d.name("counter_" #stem).z(depth::mission_tracker);                                           \
    }                                                                                               \
  };
SCRAPDIVE_COUNTERS(SCRAPDIVE_COUNTER_TYPE)
#undef SCRAPDIVE_COUNTER_TYPE

}  // namespace game
