// The two overlays drawn over the machine: its moving parts and its
// propeller. They follow master at the quay and the player during a run.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

class machine_animation final : public object<machine_animation> {
 public:
  static void declare(rt::TypeDecl<machine_animation>& d) { d.name("machine_animation").z(depth::machine_animation); }
  void on_create() override;
  void on_end_step() override;
  double follow = 2;  // 2 follows master, 1 follows player
};

class machine_propeller final : public object<machine_propeller> {
 public:
  static void declare(rt::TypeDecl<machine_propeller>& d) { d.name("machine_propeller").z(depth::machine_propeller); }
  void on_create() override;
  void on_end_step() override;
  double follow = 2;
};

}  // namespace game
