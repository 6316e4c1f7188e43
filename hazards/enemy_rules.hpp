// The rules every enemy of a run shares, told once: how it dies and pays out
// (the death protocol and the kind table), which weapon a killing contact is
// counted for, how its speed follows the game pace, which auto-fire flag of
// the machine it raises, how a fresh enemy clears an overlap, and how it
// takes part in the pause. Each enemy type adds only its own numbers.
#pragma once

#include "core/base/object.hpp"
#include "player/player.hpp"
#include "rt/world.hpp"

namespace game {

// The machine's three auto-fire flags, one per medium.
enum class fire_flag { bullets, torpedos, ground_mines };

// The auto-fire rule: every step of an enemy that is not skipped for the
// pause raises its medium's flag of `player` (saucers and mines the bullets,
// jellyfish and sharks the torpedoes, enemy drills the ground mines), dying
// ones too. The machine clears the flags at the start of its own step, which
// runs first, so a flag stands while at least one enemy of its kind is about.
void raise_fire_flag(rt::World& w, fire_flag f);

// The values of an enemy's `dying`.
namespace enemy_dying_state {
inline constexpr double alive = 0;
inline constexpr double dying = 1;  // a killing contact has armed the death; no second kill
}  // namespace enemy_dying_state

// The values of `skapad` ("created") of the enemies that have the
// spawn-overlap window: 0 for their first 2 frames, then 1.
namespace skapad_state {
inline constexpr double fresh = 0, settled = 1;
}
// The spawn-overlap window: a fresh enemy that lands on certain things in
// these first frames removes itself without dying (the mine on a pickup or
// a scrap piece; the jellyfish on those or on a shark; the enemy drill,
// still hidden, on an up arrow or another drill). The saucer and the shark
// have none.
inline constexpr double kSpawnWindow = 2;

// The six enemies, in the order of the kind table.
enum class enemy_kind { saucer, mine, enemy_drill, enemy_bullet, enemy_jellyfish, enemy_shark };
inline constexpr int kEnemyKinds = 6;

// The sound of a death: one of the three air explosions (a third each), or
// one of two water explosions (a half each).
enum class death_sound { air_explosion, water_explosion_1_2, water_explosion_3_4 };
// When a death pays its points and shows its pop-up.
enum class payout { before_the_plate, always };  // `dying` of player below 2, or whatever it is

// One row of the kind table.
struct kind_rule {
  enemy_kind kind;
  const char* name;
  double player::*kills;  // the run's counter of the kind
  Total total;            // its lifetime counter
  death_sound sound;
  double points;
  payout pays;
  // The mission whose goal a death of the kind checks, and the count it needs
  // (0: none); what the completion does to that mission's tracker.
  int mission;
  double goal;
  void (*tracker_action)(rt::World&);
};
const kind_rule& rule_of(enemy_kind k);

// What a killing contact came from; all but the bullet, the machine's touch
// and the boost raise a weapon counter of the machine at that contact.
enum class kill_cause { bullet, gas, ground_mine, gadget_drill, net, torpedo, debris, machine, boost };
// The machine's counter for a cause, or null when it has none.
double player::*weapon_counter(kill_cause c);

// The pace factor 0.92 + 0.08 x pace: 1 at pace 1, 1.48 at pace 7.
inline double pace_factor(double hastighet) { return 0.92 + 0.08 * hastighet; }
// The pace rule (saucer, mine, shark): the ground speed times the enemy's own
// factor and the pace factor; once the world has stopped, the motion it had
// relative to the ground, measured at the ground speed of its creation.
double paced_hspeed(const State& s, double egenhastighet, double prev_hastighet7);

// The steps of a death after the counters (the protocol in enemy<Self>::die).
void count_kill(rt::World& w, const kind_rule& k);
void check_kill_mission(rt::World& w, const kind_rule& k);
void play_death_sound(rt::World& w, death_sound s);
void pay_out(rt::World& w, const kind_rule& k, double x, double y);

// A uniform draw in [c - r, c + r): a point within r of c on one axis.
inline double within(rt::Random& rng, double c, double r) { return c - r + rng.random(2 * r); }
// The motion of an entity made moving at a horizontal speed.
inline rt::Motion horizontal_motion(double hspeed) { return rt::Motion{hspeed, 0}; }

// What every enemy type stands on: `dying` and `liv` (lives), the death
// protocol and the pause test. Self names its kind (`kind`), its death timer
// (`timer::death`, 9) and its death effects (`death_effects()`).
template <class Self>
class enemy : public object<Self> {
 public:
  double dying = enemy_dying_state::alive;
  double liv = 1;  // lives left

  // Step 1 of the death protocol: a killing contact acts only while the
  // enemy is alive; it marks it dying, raises the weapon counter of its cause
  // at once and arms the death `delay` frames on. False when it did nothing.
  bool start_death(kill_cause c, double delay) {
    if (dying != enemy_dying_state::alive) return false;
    dying = enemy_dying_state::dying;
    if (double player::*counter = weapon_counter(c))
      this->world().template each<player>([counter](player& p) { p.*counter += 1; });
    this->timers.set(Self::timer::death, delay);
    return true;
  }

  // The death itself, when the death timer fires: the kind's counters, its
  // mission check, its sound, the enemy's own effects, the payout, removal.
  void die() {
    rt::World& w = this->world();
    const kind_rule& k = rule_of(Self::kind);
    count_kill(w, k);
    check_kill_mission(w, k);
    play_death_sound(w, k.sound);
    static_cast<Self&>(*this).death_effects();
    pay_out(w, k, this->x, this->y);
    this->destroy();
  }

 protected:
  bool paused() const { return this->g().pause == pause_state::paused; }
};

}  // namespace game
