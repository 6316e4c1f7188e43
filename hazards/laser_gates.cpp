/*
 * Builds a gate for one band out of five separate instances sharing one x, with each spark exactly
 * on its ball.
 */
#include "hazards/laser_gates.hpp"

namespace game {

namespace {

template <class Beam>
void gate(rt::World& w, double top, double bottom, double beam_y) {
  w.create<laserball_up>(kGateX, top);
  w.create<laserball_up_spark>(kGateX, top);
  w.create<laserball_down>(kGateX, bottom);
  w.create<laserball_down_spark>(kGateX, bottom);
  w.create<Beam>(kGateX, beam_y);
}

}  // namespace

void create_laser_gate(rt::World& w, gate_band band) {
  switch (band) {
    case gate_band::air:
      // The beam sits midway between the balls: (80 + 570) / 2 = 325.
      gate<laserball_laser_long>(w, 80, 570, 325);
      break;
    case gate_band::water:
      gate<laserball_laser_medium>(w, 710, 1050, 880);
      break;
    case gate_band::underground:
      // The exact middle would be 1389, so this beam lies one pixel lower.
      gate<laserball_laser>(w, 1194, 1584, 1390);
      break;
  }
}

}  // namespace game
