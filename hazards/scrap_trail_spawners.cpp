/*
 * Moves an unseen spawner along a bending path, leaving scrap behind it. One template body serves
 * three spawner types, which differ in name and in the band that holds them. Creation sets the
 * speed, first curve and both timers; each unpaused step then bends the path and drops a piece.
 */
#include "hazards/scrap_trail_spawners.hpp"

#include <algorithm>

#include "hazards/laser_gates.hpp"
#include "hazards/pickup_scrap.hpp"

namespace game {

namespace {

// From -50 up to 50, so a trail may bend either way.
double new_curve(rt::World& w) { return -50 + w.rng().random(100); }

// A trail's shape is a scrap piece's, and it draws nothing.
template <class Self>
void declare_trail(rt::TypeDecl<Self>& d, const char* name) {
  d.name(name).z(depth::invisible);
  on_gate_spark_or_beam(d, &Self::touch_gate);
}

}  // namespace

void pickup_scrap_air_spawner::declare(rt::TypeDecl<pickup_scrap_air_spawner>& d) {
  declare_trail(d, "pickup_scrap_air_spawner");
}
void pickup_scrap_water_spawner::declare(rt::TypeDecl<pickup_scrap_water_spawner>& d) {
  declare_trail(d, "pickup_scrap_water_spawner");
}
void pickup_scrap_dirt_spawner::declare(rt::TypeDecl<pickup_scrap_dirt_spawner>& d) {
  declare_trail(d, "pickup_scrap_dirt_spawner");
}

template <class Self>
void scrap_trail_spawner<Self>::on_create() {
  rt::World& w = this->world();
  this->sprite = w.assets().find_sprite("pickup_scrap_trail_sprite");
  this->hspeed = speed;
  join_pause(*this, *this);
  double life = 5 + w.rng().irandom(3);
  this->timers.set(timer::end_of_trail, life);
  random_curve = new_curve(w);
  // Not set again when it fires, so a trail has at most two curves: a life of 6 changes curve at
  // 3.
  this->timers.set(timer::new_curve, life / 2);
}

template <class Self>
void scrap_trail_spawner<Self>::on_step() {
  if (this->g().pause == pause_state::paused) return;
  this->vspeed += random_curve;
  // Clamped before the piece is created, so no scrap starts outside the band.
  this->y = std::clamp(this->y, Self::band_top, Self::band_bottom);
  this->world().template create<pickup_scrap>(this->x, this->y);
}

template <class Self>
void scrap_trail_spawner<Self>::on_timer(int k) {
  switch (static_cast<timer>(k)) {
    case timer::end_of_trail:
      this->destroy();
      break;
    case timer::new_curve:
      random_curve = new_curve(this->world());
      break;
  }
}

// Also while paused: a gate that stands on a trail ends it.
template <class Self>
void scrap_trail_spawner<Self>::touch_gate(rt::Instance&) {
  this->destroy();
}

// The template's bodies are in this source file, so a new spawner type needs its own instantiation
// here to link.
template class scrap_trail_spawner<pickup_scrap_air_spawner>;
template class scrap_trail_spawner<pickup_scrap_water_spawner>;
template class scrap_trail_spawner<pickup_scrap_dirt_spawner>;

}  // namespace game
