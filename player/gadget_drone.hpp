// The surveillance drone: a prop with no effect on play that the surveillance
// mission launches from beside the machine.
//
// STAND-IN: it only exists where it is made, with no motion, and takes part in
// the pause; its flight, steam puffs, sounds, picture and removal come with the
// gadgets' weapons.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

class gadget_drone final : public object<gadget_drone> {
 public:
  static void declare(rt::TypeDecl<gadget_drone>& d) { d.name("gadget_drone").z(depth::invisible); }
  void on_create() override { join_pause(*this, *this); }
};

}  // namespace game
