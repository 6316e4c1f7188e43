/*
 * Turns each contact of the mine into one of three outcomes: a death with its cause, a new speed
 * factor, or plain removal. Its movement is left to air_drift, which gets the mine once on_create
 * has filled its fields, then on each unpaused step and at both rocking timers.
 */
#include "hazards/mine.hpp"

#include "hazards/enemy_debris.hpp"
#include "hazards/pickup.hpp"
#include "hazards/pickup_scrap.hpp"
#include "hazards/saucer.hpp"
#include "player/drops.hpp"
#include "player/effects.hpp"
#include "player/shots.hpp"

namespace game {

namespace {

constexpr double kRockTurn = 0.2;
// On a saucer it takes the saucer's factor less a sixth, so the saucer draws ahead.
constexpr double kBehindASaucer = 1.2;

}  // namespace

void mine::declare(rt::TypeDecl<mine>& d) {
  d.name("mine").z(depth::enemy);
  d.on_collision<bullet>(&mine::touch_bullet);
  d.on_collision<erosive_gase>(&mine::touch_gas);
  d.on_collision<saucer_scrap, mine_scrap>(&mine::touch_debris);
  d.on_collision<player>(&mine::touch_machine);
  d.on_collision<saucer>(&mine::touch_saucer);
  d.on_collision<pickup, pickup_scrap>(&mine::touch_collectible);
}

void mine::on_create() {
  rt::World& w = world();
  sprite = w.assets().find_sprite("mine_sprite");
  image_index = 0;
  image_speed = 0.25;
  image_angle = -6;
  snurr = snurr_state::counterclockwise;
  liv = 1;
  skapad = skapad_state::fresh;
  dying = enemy_dying_state::alive;
  egenhastighet = 0.8 + w.rng().random(0.5);
  // The ground scrolls left, so hastighet7 is negative and its sign is turned here: -5 is kept as
  // 5.
  prev_hastighet7 = -g().hastighet7;
  air_drift::start(*this);
  timers.set(timer::settled, kSpawnWindow);
  join_pause(*this, *this);
}

void mine::on_step() {
  if (paused()) return;
  air_drift::step(*this, kRockTurn);
}

void mine::on_timer(int k) {
  switch (static_cast<timer>(k)) {
    case timer::rock_back:
    case timer::rock_forth:
      air_drift::turn(*this, static_cast<timer>(k));
      break;
    case timer::settled:
      skapad = skapad_state::settled;
      break;
    case timer::death:
      die();
      break;
  }
}

void mine::touch_bullet(rt::Instance&) { lose_life(kill_cause::bullet, 1); }

// Any cloud sets it off, lethal or not, and stays as it is.
void mine::touch_gas(erosive_gase&) {
  if (!paused()) start_death(kill_cause::gas, 4);
}

void mine::touch_debris(rt::Instance&) {
  if (!paused()) start_death(kill_cause::debris, 1);
}

// The machine sets it off until its mission plate is up.
void mine::touch_machine(player& p) {
  if (!paused() && p.dying < dying_state::plate) start_death(kill_cause::machine, 1);
}

// Replaces the share drawn in on_create, and the new one stays after the contact ends. A saucer at
// 1.2 leaves the mine at 1.0.
void mine::touch_saucer(saucer& s) { egenhastighet = s.egenhastighet / kBehindASaucer; }

// Calls destroy directly, not start_death, so no kill cause is passed on. Once the settled timer
// has fired, the contact does nothing.
void mine::touch_collectible(rt::Instance&) {
  if (skapad == skapad_state::fresh) destroy();
}

void mine::death_effects() {
  rt::World& w = world();
  scatter<electrics>(w, 5, x, y, 20, 20, 12, 20);
  scatter<sparks>(w, 5, x, y, 20, 20, 4, 20);
  // These pieces carry the chain: another mine they reach dies through touch_debris.
  scatter<mine_scrap>(w, 5, x, y, 50, 50, 15, 15);
  plume<steam_large>(w, 7, x, y, 8, 4);
}

}  // namespace game
