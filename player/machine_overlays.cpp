/*
 * Creates the machine's two overlays and ties them to a leader, whose position and tilt they copy
 * at the end of each unpaused step. The helpers switch the leader or the visibility of both at
 * once, so the pair stays in agreement.
 */
#include "player/machine_overlays.hpp"

#include "player/player.hpp"

namespace game {

template <class Self>
void machine_overlay<Self>::on_create() {
  this->pausable = true;
  this->sprite = this->world().assets().find_sprite(Self::rest_picture);
  this->image_index = 0;
  this->image_speed = 0;
}

template <class Self>
void machine_overlay<Self>::on_end_step() {
  if (this->g().pause == pause_state::paused) return;
  rt::World& w = this->world();
  rt::Instance* leader = nullptr;
  if (follow == follow_state::master) {
    // Any value of follow other than master means the player.
    leader = run_control(w).controller_instance(w);
  } else {
    leader = w.first<player>();
  }
  // Without a leader the overlay stays where it was.
  if (!leader) return;
  this->x = leader->x;
  this->y = leader->y;
  this->image_angle = leader->image_angle;
}

// The template's bodies live in this source file, so each overlay type must be instantiated here
// or its methods won't link.
template class machine_overlay<machine_animation>;
template class machine_overlay<machine_propeller>;

void create_machine_overlays(rt::World& w, double x, double y) {
  w.create<machine_animation>(x, y);
  w.create<machine_propeller>(x, y);
}

void machine_overlays_follow(rt::World& w, double leader) {
  w.each<machine_animation>([leader](machine_animation& m) { m.follow = leader; });
  w.each<machine_propeller>([leader](machine_propeller& p) { p.follow = leader; });
}

void set_machine_overlays_visible(rt::World& w, bool shown) {
  set_overlay_visible<machine_animation>(w, shown);
  set_overlay_visible<machine_propeller>(w, shown);
}

}  // namespace game
