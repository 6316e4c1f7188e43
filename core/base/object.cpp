/*
 * Halts an instance for a pause and later gives its motion back from one saved set.
 */
#include "core/base/object.hpp"

namespace game {

void freeze(rt::Instance& inst, pause_fields& p) {
  // A second freeze before a restore would save the zeros and lose the motion.
  p.prev_image_speed = inst.image_speed;
  p.prev_vspeed = inst.vspeed;
  p.prev_hspeed = inst.hspeed;
  p.prev_gravity = inst.gravity;
  inst.image_speed = inst.vspeed = inst.hspeed = inst.gravity = 0;
}

void restore(rt::Instance& inst, pause_fields& p) {
  inst.image_speed = p.prev_image_speed;
  inst.vspeed = p.prev_vspeed;
  inst.hspeed = p.prev_hspeed;
  inst.gravity = p.prev_gravity;
}

}  // namespace game
