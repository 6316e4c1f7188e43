#include "player/machine_overlays.hpp"

#include "player/player.hpp"

namespace game {

namespace {
template <class Overlay>
void follow_leader(Overlay& o) {
  if (o.g().pause == 1) return;
  rt::Instance* leader = nullptr;
  if (o.follow == 2) {
    leader = run_control(o.world()).controller_instance(o.world());
  } else {
    leader = o.world().template first<player>();
  }
  if (!leader) return;
  o.x = leader->x;
  o.y = leader->y;
  o.image_angle = leader->image_angle;
}
}  // namespace

void machine_animation::on_create() {
  pausable = true;
  sprite = world().assets().find_sprite("machine_animation_start");
  image_index = 0;
  image_speed = 0;
}

void machine_animation::on_end_step() { follow_leader(*this); }

void machine_propeller::on_create() {
  pausable = true;
  sprite = world().assets().find_sprite("machine_propeller_off");
  image_index = 0;
  image_speed = 0;
}

void machine_propeller::on_end_step() { follow_leader(*this); }

}  // namespace game
