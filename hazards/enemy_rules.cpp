/*
 * Carries out the steps of an enemy's death and the rules enemies share, driven by one constant
 * table with a row for each kind. A killing contact picks its weapon counter at once; when the
 * death timer fires, the row from rule_of goes through count_kill, check_kill_mission,
 * play_death_sound and pay_out in turn. The count must rise before the mission check, which reads
 * it back from the player. Run counters and auto-fire flags live on the player, lifetime totals
 * and the score in the game state.
 */
#include "hazards/enemy_rules.hpp"

#include "core/base/sounds.hpp"
#include "hazards/bonus_score.hpp"
#include "missions/completion.hpp"
#include "missions/counters.hpp"
#include "player/player.hpp"

namespace game {

// The flag is set, not counted, so ten enemies of one medium leave it the same as one.
void raise_fire_flag(rt::World& w, fire_flag f) {
  w.each<player>([f](player& p) {
    switch (f) {
      case fire_flag::bullets:
        p.fire_bullets = 1;
        break;
      case fire_flag::torpedos:
        p.fire_torpedos = 1;
        break;
      case fire_flag::ground_mines:
        p.fire_ground_mines = 1;
        break;
    }
  });
}

namespace {

// The trackers' side of the three kinds whose death can complete a mission:
// the mine takes the detonate counter away at once, the jellyfish and the
// enemy shot leave theirs for the 30 frames before the panel.
void remove_detonate_now(rt::World& w) { w.destroy_all<counter_detonate>(); }
void remove_catching_later(rt::World& w) {
  w.each<counter_catching>([](counter_catching& c) { c.remove_in(kTrackerRemoval); });
}
void remove_mole_later(rt::World& w) {
  w.each<counter_mole>([](counter_mole& c) { c.remove_in(kTrackerRemoval); });
}

using E = enemy_kind;
using D = death_sound;
using P = payout;

// The kind table: the run's and the lifetime counter, the death sound, the
// points and when they are paid, and the mission a death checks.
constexpr kind_rule kKinds[kEnemyKinds] = {
    {E::saucer, "saucer", &player::kills_ufos, total_kills_ufos, D::air_explosion, 10, P::before_the_plate, 0, 0,
     nullptr},
    {E::mine, "mine", &player::kills_mines, total_kills_mines, D::air_explosion, 5, P::before_the_plate,
     mission_of("detonate"), 5, &remove_detonate_now},
    {E::enemy_drill, "enemy_drill", &player::kills_drills, total_kills_drills, D::air_explosion, 15,
     P::before_the_plate, 0, 0, nullptr},
    {E::enemy_bullet, "enemy_bullet", &player::kills_bullets, total_kills_bullets, D::air_explosion, 20, P::always,
     mission_of("mole"), 10, &remove_mole_later},
    {E::enemy_jellyfish, "enemy_jellyfish", &player::kills_jellyfishes, total_kills_jellyfishes,
     D::water_explosion_3_4, 5, P::always, mission_of("catching"), 3, &remove_catching_later},
    {E::enemy_shark, "enemy_shark", &player::kills_sharks, total_kills_sharks, D::water_explosion_1_2, 20,
     P::before_the_plate, 0, 0, nullptr},
};

// rule_of uses the enum value as the index, so a row out of place would give an enemy another
// kind's points and mission. A forgotten row fails too: it is zero-filled and reads as kind 0, the
// saucer.
constexpr bool kinds_in_order() {
  for (int i = 0; i < kEnemyKinds; ++i)
    if (static_cast<int>(kKinds[i].kind) != i) return false;
  return true;
}
static_assert(kinds_in_order(), "the kind table lists every enemy once, in the order of enemy_kind");

}  // namespace

const kind_rule& rule_of(enemy_kind k) { return kKinds[static_cast<int>(k)]; }

// A null result makes start_death skip the weapon counter; the kill still counts for its kind in
// die().
double player::*weapon_counter(kill_cause c) {
  switch (c) {
    case kill_cause::gas:
      return &player::kills_with_gas;
    case kill_cause::ground_mine:
      return &player::kills_with_mines;
    case kill_cause::gadget_drill:
      return &player::kills_with_drills;
    case kill_cause::net:
      return &player::kills_with_nets;
    case kill_cause::torpedo:
      return &player::kills_with_torpedoes;
    case kill_cause::debris:
      return &player::kills_indirectly;
    case kill_cause::bullet:
    case kill_cause::machine:
    case kill_cause::boost:
      return nullptr;
  }
  return nullptr;
}

double paced_hspeed(const State& s, double egenhastighet, double prev_hastighet7) {
  double f = pace_factor(s.hastighet);
  if (s.meny_hastighet == 0) return prev_hastighet7 * (1 - egenhastighet * f);
  // For example, a ground speed of -10, an own factor of 1.2 and pace 7 give -10 * 1.2 * 1.48 =
  // -17.76.
  return s.hastighet7 * egenhastighet * f;
}

void count_kill(rt::World& w, const kind_rule& k) {
  w.each<player>([&k](player& p) { p.*k.kills += 1; });
  state_of(w).total[k.total] += 1;
}

// The count has just risen; under the mission guard the goal completes the
// mission, and the tracker gets its part.
void check_kill_mission(rt::World& w, const kind_rule& k) {
  if (k.mission == 0) return;
  // With no player the count reads 0, so no goal is met. The test is "at least", so kills past the
  // goal get through as well; the result of complete_mission then decides whether the tracker is
  // touched.
  if (w.value_of<player>(k.kills, 0.0) < k.goal) return;
  if (complete_mission(w, k.mission)) k.tracker_action(w);
}

void play_death_sound(rt::World& w, death_sound s) {
  rt::Audio& a = w.audio();
  rt::Random& r = w.rng();
  switch (s) {
    case death_sound::air_explosion:
      // One in three takes the first sound; the other two thirds are halved below, which makes a
      // third for each.
      if (r.chance(3)) {
        a.play(snd::sound_explosion_air1);
      } else {
        a.play(r.chance(2) ? snd::sound_explosion_air2 : snd::sound_explosion_air3);
      }
      break;
    case death_sound::water_explosion_1_2:
      a.play(r.chance(2) ? snd::sound_explosion_water1 : snd::sound_explosion_water2);
      break;
    case death_sound::water_explosion_3_4:
      a.play(r.chance(2) ? snd::sound_explosion_water3 : snd::sound_explosion_water4);
      break;
  }
}

void pay_out(rt::World& w, const kind_rule& k, double x, double y) {
  // Only the points and the pop-up are withheld here: die() has already counted the kill and
  // checked the mission. With no player the default is alive, so the points are paid.
  if (k.pays == payout::before_the_plate &&
      w.value_of<player>(&player::dying, dying_state::alive) >= dying_state::plate)
    return;
  state_of(w).score += k.points;
  create_bonus_score(w, k.points, x, y);
}

}  // namespace game
